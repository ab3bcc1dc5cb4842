#pragma once
// What the caches ask of the layers around them. The framework, the start-up services and the
// tutorial engine implement these; the app's composition root installs them at start-up. Until
// then (and in tests that install nothing) each call does nothing and each query gives its
// neutral answer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Seam.h"

namespace protocol {
class TBase;
}
namespace platform::store {
class KeyValueStore;
class ProtectedStore;
}  // namespace platform::store

namespace com::varn::data::cache {

// The scene manager, dialog queue and open screens, as far as the caches reach them.
class ICacheSceneListener {
public:
    virtual ~ICacheSceneListener() = default;
    // Queues the level-up notice (dialog type PlayerLevelUp, value 5) for the new level.
    virtual void LevelUp(std::int32_t level) = 0;
    // Refreshes the advance-notice banner of the main screen.
    virtual void UpdateTellInAdvance() = 0;
    // Tells the recruitment-by-soul screen, when it is open, that a general was recruited.
    virtual void OnGeneralRecruited(std::int32_t generalId) = 0;
};

// The install-tracking and event monitors.
class ICacheTelemetry {
public:
    virtual ~ICacheTelemetry() = default;
    // A successful recharge reported by the server.
    virtual void RechargeSucc() = 0;
    // One telemetry event (a TalkingDataAction value) with an optional value.
    virtual void SendEvent(std::int32_t action, std::optional<std::int32_t> value) = 0;
};

// The platform SDK's role log.
class ICacheSdk {
public:
    using Value = std::variant<std::int32_t, std::string>;
    using Pairs = std::vector<std::pair<std::string, Value>>;
    virtual ~ICacheSdk() = default;
    virtual bool LogData() = 0;
    virtual std::int32_t Publisher() = 0;
    virtual void enterUI(std::int32_t uiType, const Pairs& values) = 0;
    virtual void setJobConfig(const std::string& info) = 0;
};

// The request queue: a request struct with its request id, with or without the loading check.
class ICacheRequests {
public:
    virtual ~ICacheRequests() = default;
    virtual void sendRequest(std::int16_t requestId, std::shared_ptr<protocol::TBase> request,
                             bool checkLoading) = 0;
};

// The tutorial engine.
class ICacheGuide {
public:
    virtual ~ICacheGuide() = default;
    virtual void setTask(std::int32_t taskId, std::uint8_t state) = 0;
    // The player's level and VIP level as the server changes them in the game.
    virtual void setPlayerLevel(std::int16_t level) = 0;
    virtual void setVipLevel(std::uint8_t vip) = 0;
};

struct CacheHooks {
    static inline platform::Seam<ICacheSceneListener> scene{"CacheHooks.scene"};
    static inline platform::Seam<ICacheTelemetry> telemetry{"CacheHooks.telemetry"};
    static inline platform::Seam<ICacheSdk> sdk{"CacheHooks.sdk"};
    static inline platform::Seam<ICacheRequests> requests{"CacheHooks.requests"};
    static inline platform::Seam<ICacheGuide> guide{"CacheHooks.guide"};
    // The persistent key-value store and the protected store of secrets.
    static inline platform::Seam<platform::store::KeyValueStore> store{"CacheHooks.store"};
    static inline platform::Seam<platform::store::ProtectedStore> secrets{"CacheHooks.secrets"};

    // Uninstalls everything (tests).
    static void ResetAll();
};

}  // namespace com::varn::data::cache
