#pragma once
// Pools of ready copies of a template, keyed by a small id. Idle copies wait
// under the hidden holder "_cache"; a copy destroyed by anyone stays a dead
// entry until the next Push for its pool replaces it.

#include <map>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/res/Resources.h"
#include "startup/SigletonManager.h"

namespace com::oru::manager {

class PoolManager : public core::SigletonManager<PoolManager> {
    TK_MESSAGES(PoolManager, platform::Component) {}

    static constexpr const char* kObjectName = "PoolManager";
    using Source = std::shared_ptr<const platform::res::Template>;

    struct PoolObject {
        platform::NodeRef o;
        bool active = false;
    };
    struct PoolObjectList {
        std::vector<PoolObject> objs;
        Source source;
        int size = 0;
    };

    // Makes the pool, or replaces its dead copies with new copies of its own template.
    void Push(int id, const Source& tmpl, int size);
    platform::Node* Pop(int id);
    // Takes a handed-out copy back; anything else is destroyed.
    void Free(int id, platform::Node* o);
    void Clear(int id);

    static platform::Node* Instantiate(int id, platform::Node* parent);
    static void SetLayer(platform::Node& go, int layer) { go.setLayerRecursiveForced(layer); }

    platform::Node* cache() const { return m_cache.get(); }
    const PoolObjectList* pool(int id) const;

protected:
    void _OnAwake() override;

private:
    platform::Node* copyOf(const Source& tmpl);

    platform::NodeRef m_cache;
    std::map<int, PoolObjectList> m_pools;
};

// A pooled copy that returns itself to its pool, at once or after a delay of game time.
class SimplePoolObject : public platform::Component {
    TK_MESSAGES(SimplePoolObject, platform::Component) {}

    int poolId = 0;

    // Adds the component to `o` with that pool id; a delay above 0 schedules the return.
    static SimplePoolObject& Add(platform::Node& o, int poolId, float delay = 0);
    // Back to the pool (PoolManager::Free) now, or after `delay` seconds of game time.
    void Free(float delay = 0);

private:
    platform::Routine freeLater(float delay);
};

}  // namespace com::oru::manager
