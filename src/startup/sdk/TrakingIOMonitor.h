#pragma once
// Install attribution and analytics through TrackingIO: registration, login, payment start
// and payment success.
//
// Nothing is collected before the player has agreed to the privacy notice: the monitor
// starts (init with app id and channel) only once consent is recorded (SetConsent(true));
// a refusal leaves collection off. Every operation does nothing until the monitor started.
// A payment success is reported as such, once per order: the remembered order is cleared
// once it has been reported.

#include "platform/core/Component.h"
#include "platform/core/Seam.h"
#include "platform/sdk/Analytics.h"

#include <optional>
#include <string>

namespace com::oru::sdk {

class TrakingIOMonitor final : public platform::Component {
public:
    static constexpr const char* Currency = "CNY";

    TrakingIOMonitor() = default;
    explicit TrakingIOMonitor(std::string id) : appId(std::move(id)) {}

    // A per-build setting of the template; empty means that tracking is off.
    std::string appId;

    // The install-attribution SDK (the composition root installs the desktop stand-in).
    static inline platform::Seam<platform::sdk::Analytics> analytics{"TrakingIOMonitor.analytics"};
    // Back to the first state, the installed SDK aside (tests).
    static void Reset();

    // The privacy prompt's outcome, also when an earlier run's acceptance is on record and the
    // prompt is skipped. False (a refusal or a withdrawal) stops collection.
    static void SetConsent(bool granted);

    static void Register(const std::string& account = {});
    static void Login(const std::string& account = {});
    static void RechareRequest(const std::string& tradeNo, float mount, const std::string& paymentType);
    static void RechargeSucc();

    // A channel value of the platform SDK (nothing registers it yet). While no channel is
    // known, value type 1002 (the publisher) becomes the channel, and a started monitor
    // starts TrackingIO with it.
    void OnGetChannelValue(int valueType, const std::string& value);

    static std::string channel;
    static std::string cacheAppID;
    static std::string cacheTradeNo;
    static std::string cachePaymentType;
    static float cacheMount;

protected:
    void awake() override;

private:
    static void startTracking();
};

}  // namespace com::oru::sdk
