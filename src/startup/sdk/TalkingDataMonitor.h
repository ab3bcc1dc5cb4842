#pragma once
// The game's general event hook (requests, responses, screens, guide steps, key presses,
// recharges, errors). Called from many places; in this build none of its operations reports
// anything.

#include "platform/core/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace com::oru::sdk {

enum class TalkingDataAction : std::int32_t {
    NULL_ = 0,
    SendRequest = 10,
    ReceiveResponse = 11,
    Guide = 20,
    OpenScene = 30,
    CloseScene = 31,
    TopScene = 32,
    PressKey = 40,
    DungeonGeneralId = 51,
    Task = 61,
    RechargeOpenScene = 71,
    RechargeRequest = 72,
    RechargeSuccSdk = 73,
    RechargeSuccServ = 74,
    RechargeUserCancel = 75,
    RechargeError = 76,
    UnknowError = 81,
    BadNet = 255,
};

class TalkingDataMonitor final : public platform::Component {
public:
    static constexpr const char* PaymentType_PublisherSdk = "PublisherSdk";
    static constexpr const char* PaymentType_IapSdk = "IapSdk";
    static constexpr const char* PaymentType_IapWeb = "IapWeb";
    static constexpr const char* PaymentType_IwsfWeb = "IwsfWeb";
    static constexpr const char* PaymentType_IpfbWeb = "IpfbWeb";
    static constexpr const char* Currency = "RMB";

    static void SendEvent(TalkingDataAction, const std::vector<std::string>& = {}) {}
    static void RechareRequest(const std::string&, std::int32_t, float, const std::string&) {}
    static void RechargeSucc() {}
    static bool IsNeedSendEvent(TalkingDataAction) { return false; }
    static bool IsEnable() { return false; }
    // The device id cut to 64 characters.
    static std::string DeviceId64(const std::string& deviceId) { return deviceId.substr(0, 64); }

protected:
    void awake() override;
};

}  // namespace com::oru::sdk
