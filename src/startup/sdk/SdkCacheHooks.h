#pragma once
// The SDK bridge and the monitors as the player caches reach them: role logs and job
// settings go to the platform SDK, recharges and events to the monitors. Install with
// CacheHooks::sdk.install(&hooks) and CacheHooks::telemetry.install(&hooks).

#include "data/cache/CacheHooks.h"

namespace com::oru::sdk {

class SdkCacheHooks final : public com::varn::data::cache::ICacheSdk,
                            public com::varn::data::cache::ICacheTelemetry {
public:
    bool LogData() override;
    std::int32_t Publisher() override;
    void enterUI(std::int32_t uiType, const Pairs& values) override;
    void setJobConfig(const std::string& info) override;
    void RechargeSucc() override;
    void SendEvent(std::int32_t action, std::optional<std::int32_t> value) override;
};

}  // namespace com::oru::sdk
