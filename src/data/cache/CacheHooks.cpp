/*
 * Empties all seven seams, so the caches fall back to their neutral answers.
 */
#include "data/cache/CacheHooks.h"

namespace com::varn::data::cache {

void CacheHooks::ResetAll() {
    scene.reset();
    telemetry.reset();
    sdk.reset();
    requests.reset();
    guide.reset();
    store.reset();
    secrets.reset();
}

}  // namespace com::varn::data::cache
