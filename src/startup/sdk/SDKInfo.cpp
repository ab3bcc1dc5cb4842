/*
 * Holds the SDK settings of the running client, read once through KWGameSdkPlugin and then served
 * from memory. The first getter called triggers the load, which takes the version, then the
 * dash-separated config, then for some publishers a channel number that replaces the publisher. A
 * failure is logged and the getters return whatever was set up to then. As there is no second
 * attempt, the plugin's services must be installed before any getter runs.
 */
#include "startup/sdk/SDKInfo.h"

#include "startup/sdk/KWGameSdkPlugin.h"

#include "platform/core/Log.h"
#include "platform/lang/Text.h"
#include "platform/sdk/SdkBridge.h"

#include <memory>
#include <stdexcept>

namespace com::oru::data {

namespace {

// Being a function's static, the slot is created on first use, so it is ready even if another
// static's initialiser asks for the instance.
std::unique_ptr<SDKInfo>& sdkInfoSlot() {
    static std::unique_ptr<SDKInfo> info;
    return info;
}

// Throws for a missing or non-numeric part, which load() catches, ending the whole load there. The
// index counts from 0 but the message counts from 1: a bad parts[2] is reported as part 3.
std::int32_t part(const std::vector<std::string>& parts, std::size_t i) {
    if (i >= parts.size()) throw std::runtime_error("sdkConfig has only " + std::to_string(parts.size()) + " parts");
    auto v = platform::lang::tryParseInt32(parts[i]);
    if (!v) throw std::runtime_error("sdkConfig part " + std::to_string(i + 1) + " is not a number: " + parts[i]);
    return *v;
}

}  // namespace

// The reference dies with resetInstance(), so don't keep it across a reset.
SDKInfo& SDKInfo::instance() {
    auto& info = sdkInfoSlot();
    if (!info) info.reset(new SDKInfo());
    return *info;
}

// The next instance() call builds a new object, which reads the SDK again at its first getter.
void SDKInfo::resetInstance() { sdkInfoSlot().reset(); }


void SDKInfo::load() {
    isLoaded = true;  // one attempt only, also when it fails
    const auto reader = &sdk::KWGameSdkPlugin::GetSdkInfoValue;
    const std::string cls = platform::sdk::kSdkRootClass;
    try {
        // Read before the config, so a malformed config doesn't cost the version.
        if (auto version = reader("getVersionName", "versionName", cls); version && !version->empty())
            mClientVersion = *version;
        const std::string config = reader("getActivityMetaData", "sdkConfig", cls).value_or(std::string());
        platform::Log::info("activityMetaData=" + config);
        if (!config.empty()) {
            const auto parts = platform::lang::split(config, '-');
            // Fields are filled from left to right, so "1-20-3" sets the first three, then throws
            // at index 3; the later fields keep their defaults and the channel step is skipped.
            // Parts after the tenth are ignored. The dash is the separator, so no part can be
            // negative.
            mClientType = static_cast<std::uint8_t>(part(parts, 0));
            mPublisher = part(parts, 1);
            mSdkType = part(parts, 2);
            mLoginType = part(parts, 3);
            mPayType = part(parts, 4);
            mLoginRequestType = part(parts, 5);
            mUseSdkExitUI = part(parts, 6) > 0;
            mUserCenter = part(parts, 7) > 0;
            mChangeUserAccount = part(parts, 8) > 0;
            mIsLogData = part(parts, 9) > 0;
        }
        // Tests the publisher just read from the config, so it has to come after the parsing.
        if (mPublisher == 1083 || mPublisher == 999999 || mPublisher == 11078) {
            const std::string channel = reader("getApplicationMetaData", "KWChannel", cls).value_or(std::string());
            if (!channel.empty()) {
                // Drops the channel's first character and parses the rest: "x2001" makes the
                // publisher 2001. If the rest is not a number, the config's publisher stays. The
                // non-empty check above keeps substr(1) within range.
                if (auto id = platform::lang::tryParseInt32(std::string_view(channel).substr(1))) mPublisher = *id;
            }
        }
    } catch (const std::exception& e) {
        platform::Log::error(std::string("load sdk info error ") + e.what());
    }
}

// Each getter loads on demand and returns a copy, so no caller has to call load() first.
#define TK_SDKINFO_GETTER(type, name, field) \
    type SDKInfo::name() {                   \
        if (!isLoaded) load();               \
        return field;                        \
    }
TK_SDKINFO_GETTER(std::uint8_t, ClientType, mClientType)
TK_SDKINFO_GETTER(std::int32_t, Publisher, mPublisher)
TK_SDKINFO_GETTER(std::int32_t, SdkType, mSdkType)
TK_SDKINFO_GETTER(std::int32_t, LoginType, mLoginType)
TK_SDKINFO_GETTER(std::int32_t, PayType, mPayType)
TK_SDKINFO_GETTER(std::int32_t, LoginRequestType, mLoginRequestType)
TK_SDKINFO_GETTER(bool, UseSdkExitUI, mUseSdkExitUI)
TK_SDKINFO_GETTER(bool, UserCenter, mUserCenter)
TK_SDKINFO_GETTER(bool, ChangeUserAccount, mChangeUserAccount)
TK_SDKINFO_GETTER(bool, LogData, mIsLogData)
TK_SDKINFO_GETTER(std::string, ClientVersion, mClientVersion)
#undef TK_SDKINFO_GETTER

}  // namespace com::oru::data
