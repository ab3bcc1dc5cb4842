/*
 * Gives the login code one replaceable way to reach the socket client, the SDK, the help screen
 * and the application's settings and device data. Callers go through instance(), which returns the
 * installed subclass or else the built-in defaults, and the defaults forward to the real
 * singletons. SdkLoginRoad takes the same path for its connection, so an installed subclass sees
 * an SDK login's disconnect and connect too.
 */
#include "login/account/AccountServices.h"

#include "login/account/LoginManagerScript.h"

#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/QueueCache.h"
#include "net/SocketClient.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/lang/Text.h"
#include "platform/core/Node.h"
#include "startup/ClientApp.h"
#include "startup/sync/URLSelector.h"

namespace com::varn::login {

std::optional<ServerAddress> parseServerAddress(std::string_view text) {
    auto address = platform::lang::parseHostPort(text);
    if (!address) return std::nullopt;
    return ServerAddress{std::move(address->host), address->port};
}

// The seam is read on each call, so a reference kept from an earlier call can miss services
// installed since. The defaults are built once, on the first call, even when a subclass is
// installed.
AccountServices& AccountServices::instance() {
    static AccountServices defaults;
    AccountServices* installed = seam;
    return installed ? *installed : defaults;
}

std::optional<ServerAddress> AccountServices::loginServer() {
    // The endpoint set in use, with the "loginServer" setting applied over it.
    auto endpoint = com::oru::data::URLSelector::Instance().LoginServer();
    if (!endpoint) return std::nullopt;
    return ServerAddress{endpoint->host, endpoint->port};
}

void AccountServices::connect(const std::string& host, int port) { manager::Utils::ConnectToServer(host, port); }

void AccountServices::disconnect() { io::SocketClient::instance().Disconnect(); }

void AccountServices::resetSessionId() { io::QueueCache::instance().setSessionId(0); }

void AccountServices::sdkLogin() { com::oru::sdk::KWGameSdkPlugin::login(); }

void AccountServices::sdkLogin(std::int32_t loginType, std::int32_t sendReq) {
    com::oru::sdk::KWGameSdkPlugin::login(loginType, sendReq);
}

// No list and an empty list are different values here, and both are passed on unchanged.
void AccountServices::enterUI(std::int32_t uiType, const std::optional<std::vector<std::string>>& keys,
                              const std::optional<std::vector<com::oru::sdk::KWGameSdkPlugin::BoxedValue>>& values) {
    com::oru::sdk::KWGameSdkPlugin::enterUI(uiType, keys, values);
}

// Does nothing when there is no scene manager or the screen fails to load, and the caller is not
// told.
void AccountServices::openHelp(const std::string& text) {
    manager::SceneManager* sm = manager::SceneManager::Instance();
    manager::SceneViewer* help = sm ? sm->loadScene(screens::kHelpText) : nullptr;
    if (!help) return;
    // The help screen takes these by name: its question panel closes, then it shows the text.
    help->node().sendMessage("ClostAsk");
    help->node().sendMessage("setHelpText", text);
}

// Also empty while there is no client application, so a caller can't tell that from an unset key.
std::string AccountServices::setting(std::string_view key) {
    platform::App* app = com::oru::core::clientApp();
    return app ? app->settings().value(key) : std::string{};
}

std::string AccountServices::deviceId() {
    platform::App* app = com::oru::core::clientApp();
    return app ? app->device().deviceUniqueIdentifier : std::string{};
}

std::string AccountServices::deviceModel() {
    platform::App* app = com::oru::core::clientApp();
    return app ? app->device().deviceModel : std::string{};
}

// The old connection is closed before the address is looked up. With no address the client
// therefore stays disconnected, and only the log tells why.
void SdkLoginRoad::ConnectToLoginServer() {
    AccountServices& services = AccountServices::instance();
    services.disconnect();
    if (auto address = services.loginServer()) services.connect(address->host, address->port);
    else platform::Log::error("SdkLoginRoad: no login server in the endpoint set");
}

void SdkLoginRoad::SendLoginRequest(std::uint8_t type, const std::string& userName, const std::string& password,
                                    const std::string& newPassword) {
    sendLoginRequest(type, userName, password, newPassword, 0, std::nullopt);
}

}  // namespace com::varn::login
