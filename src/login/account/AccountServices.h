#pragma once
// What the login screens ask of the parts of the client around them: the login server's
// address, the game connection, the platform SDK, the help screen and the settings. The
// defaults talk to the real socket client, SDK bridge and scene manager; tests install a
// recording subclass.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Seam.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/sdk/KWGameSdkPlugin.h"
#include "startup/sdk/SdkHosts.h"

namespace com::varn::login {

struct ServerAddress {
    std::string host;
    int port = 0;
    bool operator==(const ServerAddress&) const = default;
};

// "host:port" with exactly one ':', a non-empty host and a port of 1 to 65535; none otherwise.
std::optional<ServerAddress> parseServerAddress(std::string_view text);

class AccountServices {
public:
    // Settings (AppSettings values) read by the login screens.
    static constexpr const char* kAccountServiceSetting = "accountServiceUrl";
    static constexpr const char* kAccountSignSetting = "accountSignKey";
    static constexpr const char* kPickerDefaultSetting = "loginServerPickerDefault";

    virtual ~AccountServices() = default;

    // The installed services; the defaults while none are.
    static inline platform::Seam<AccountServices> seam{"AccountServices"};
    static AccountServices& instance();

    // The login server of the current endpoint set (the "loginServer" setting overrides it).
    virtual std::optional<ServerAddress> loginServer();
    // The game connection (Utils::ConnectToServer) and its end (SocketClient::Disconnect).
    virtual void connect(const std::string& host, int port);
    virtual void disconnect();
    // A new session: the request frames stop carrying the previous session id.
    virtual void resetSessionId();
    // The platform SDK.
    virtual void sdkLogin();
    virtual void sdkLogin(std::int32_t loginType, std::int32_t sendReq);
    virtual void enterUI(std::int32_t uiType, const std::optional<std::vector<std::string>>& keys = std::nullopt,
                         const std::optional<std::vector<com::oru::sdk::KWGameSdkPlugin::BoxedValue>>& values =
                             std::nullopt);
    // The help text screen with its question panel off, showing the text.
    virtual void openHelp(const std::string& text);
    // An application setting; empty when unset.
    virtual std::string setting(std::string_view key);
    // The device's unique identifier and model, for the account service's registration.
    virtual std::string deviceId();
    virtual std::string deviceModel();
};

// An SDK login's road to the login server (the SDK callback's login seam).
class SdkLoginRoad final : public com::oru::sdk::ISdkLoginRoad {
public:
    void ConnectToLoginServer() override;
    void SendLoginRequest(std::uint8_t type, const std::string& userName, const std::string& password,
                          const std::string& newPassword) override;
};

}  // namespace com::varn::login
