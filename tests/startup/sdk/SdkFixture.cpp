#include "SdkFixture.h"

#include "startup/sdk/KWGameSdkCallback.h"
#include "startup/sdk/SDKInfo.h"
#include "startup/sdk/TrakingIOMonitor.h"

#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"

namespace sdktest {

using com::oru::sdk::KWGameSdkPlugin;

void SdkFixture::SetUp() {
    com::oru::data::SDKInfo::resetInstance();
    com::varn::data::cache::GameCache::Reset();
    com::varn::data::cache::PlayerManager::resetInstance();
    com::varn::data::cache::CacheHooks::ResetAll();
    com::oru::sdk::KWGameSdkCallback::Reset();
    com::oru::sdk::TrakingIOMonitor::Reset();
    KWGameSdkPlugin::Services services;
    services.bridge = &bridge;
    services.shell = &shell;
    services.deviceId = [] { return std::string("dev-7"); };
    services.ruleExtraValue = [this](std::int32_t id) -> std::optional<std::string> {
        auto it = rules.find(id);
        if (it == rules.end()) return std::nullopt;
        return it->second;
    };
    KWGameSdkPlugin::Install(std::move(services));
    bridge.setValue("getVersionName", "versionName", "1.4.2");
}

void SdkFixture::TearDown() {
    KWGameSdkPlugin::Reset();
    com::oru::sdk::KWGameSdkCallback::Reset();
    com::oru::sdk::TrakingIOMonitor::Reset();
    com::oru::data::SDKInfo::resetInstance();
    com::varn::data::cache::CacheHooks::ResetAll();
    com::varn::data::cache::GameCache::Reset();
    com::varn::data::cache::PlayerManager::resetInstance();
}

void SdkFixture::setChannel(const std::string& sdkConfig) {
    bridge.setValue("getActivityMetaData", "sdkConfig", sdkConfig);
}

std::vector<std::string> SdkFixture::callTexts() const {
    std::vector<std::string> out;
    for (const auto& c : bridge.calls()) {
        using Arg = platform::sdk::DesktopSdkBridge::Call::Arg;
        if (c.arg == Arg::None) out.push_back(c.method);
        else if (c.arg == Arg::Text) out.push_back(c.method + "(" + c.text + ")");
        else out.push_back(c.method + "(" + std::to_string(c.number) + ")");
    }
    return out;
}

std::optional<std::string> SdkFixture::lastText(const std::string& method) const {
    for (auto it = bridge.calls().rbegin(); it != bridge.calls().rend(); ++it)
        if (it->method == method) return it->text;
    return std::nullopt;
}

}  // namespace sdktest
