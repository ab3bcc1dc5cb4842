/*
 * Forwards calls from the player caches to the SDK bridge, SDKInfo and the two monitors, keeping
 * no state of its own. The two getters read the shared SDKInfo instance, and the role and job
 * calls go to KWGameSdkPlugin. A recharge success goes to both monitors.
 */
#include "startup/sdk/SdkCacheHooks.h"

#include "startup/sdk/KWGameSdkPlugin.h"
#include "startup/sdk/SDKInfo.h"
#include "startup/sdk/TalkingDataMonitor.h"
#include "startup/sdk/TrakingIOMonitor.h"

namespace com::oru::sdk {

bool SdkCacheHooks::LogData() { return data::SDKInfo::instance().LogData(); }

std::int32_t SdkCacheHooks::Publisher() { return data::SDKInfo::instance().Publisher(); }

// Splits the pairs into two parallel lists, so names[i] must stay the name of boxed[i]. The pairs
// ("level", 5) and ("roleName", "x") become names {"level", "roleName"} and values {5, "x"}. Order
// and duplicate names are kept.
void SdkCacheHooks::enterUI(std::int32_t uiType, const Pairs& values) {
    std::vector<std::string> names;
    std::vector<KWGameSdkPlugin::BoxedValue> boxed;
    for (const auto& [name, value] : values) {
        names.push_back(name);
        if (const auto* n = std::get_if<std::int32_t>(&value)) boxed.emplace_back(*n);
        else boxed.emplace_back(std::get<std::string>(value));
    }
    KWGameSdkPlugin::enterUI(uiType, names, boxed);
}

void SdkCacheHooks::setJobConfig(const std::string& info) { KWGameSdkPlugin::setJobConfig(info); }

// TrakingIOMonitor reports only an order that its RechareRequest has remembered, so repeated calls
// here do not report the same order twice.
void SdkCacheHooks::RechargeSucc() {
    TrakingIOMonitor::RechargeSucc();
    TalkingDataMonitor::RechargeSucc();
}

void SdkCacheHooks::SendEvent(std::int32_t action, std::optional<std::int32_t> value) {
    std::vector<std::string> values;
    // An absent value gives an empty list, while 0 is a present value and gives {"0"}.
    if (value) values.push_back(std::to_string(*value));
    TalkingDataMonitor::SendEvent(static_cast<TalkingDataAction>(action), values);
}

}  // namespace com::oru::sdk
