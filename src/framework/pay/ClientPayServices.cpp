#include "framework/pay/ClientPayServices.h"

#include "platform/core/Log.h"
#include "startup/sdk/KWGameSdkPlugin.h"

namespace com::varn::manager::pay {

ClientPayServices::~ClientPayServices() = default;

bool ClientPayServices::startExtraSdk(const IapSdkObj&, const std::string&, const std::string& tradeNo) {
    platform::Log::info("ClientPayServices:::startExtraSdk:::no payment SDK on this platform, order " + tradeNo);
    return false;
}

void ClientPayServices::post(const std::string& url, const platform::http::FormFields& form, float timeoutSeconds,
                             std::function<void(bool isError, const std::string& text)> done) {
    if (!m_pool) {
        done(true, com::varn::io::KWHttpClient::ErrorMessage_InvalidUrl);
        return;
    }
    com::varn::io::KWHttpClient::OnResponseCallback cb;
    cb.fn = [done = std::move(done)](bool isError, const std::string& text, const std::vector<std::uint8_t>*) {
        done(isError, text);
    };
    cb.name = "OnResponsePFBCallback";
    cb.target = m_alive.token();
    cb.targetName = "SceneManager";
    com::varn::io::KWHttpClient::doPost(*m_pool, url, form, std::move(cb), timeoutSeconds);
}

void ClientPayServices::openWebPage(const std::string& url) {
    if (m_openPage) m_openPage(url);
}

std::string ClientPayServices::deviceId() {
    const auto* services = com::oru::sdk::KWGameSdkPlugin::sdkServices.get();
    return services && services->deviceId ? services->deviceId() : std::string{};
}

}  // namespace com::varn::manager::pay
