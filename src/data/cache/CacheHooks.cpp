#include "data/cache/CacheHooks.h"

namespace com::varn::data::cache {

ICacheSceneListener* CacheHooks::scene = nullptr;
ICacheTelemetry* CacheHooks::telemetry = nullptr;
ICacheSdk* CacheHooks::sdk = nullptr;
ICacheRequests* CacheHooks::requests = nullptr;
ICacheGuide* CacheHooks::guide = nullptr;
platform::store::KeyValueStore* CacheHooks::store = nullptr;
platform::store::ProtectedStore* CacheHooks::secrets = nullptr;

void CacheHooks::ResetAll() {
    scene = nullptr;
    telemetry = nullptr;
    sdk = nullptr;
    requests = nullptr;
    guide = nullptr;
    store = nullptr;
    secrets = nullptr;
}

}  // namespace com::varn::data::cache
