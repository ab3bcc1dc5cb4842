/*
 * Hands out ready copies of templates and takes them back instead of building and destroying them
 * each time. Push fills a pool, Pop or Instantiate marks an idle copy as handed out, and Free puts
 * it back under the holder made at wake-up. SimplePoolObject lets a copy return itself, at once or
 * through a routine that waits first. The active flag of an entry is the record of who holds the
 * copy, so code that moves a copy by hand does not return it.
 */
#include "startup/PoolManager.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/res/Templates.h"

namespace com::oru::manager {

void PoolManager::_OnAwake() {
    // A second wake-up must not make a second holder, since idle copies already hang under the
    // first.
    if (m_cache) return;
    platform::Node& holder = node().createChild("_cache");
    holder.setLocalScale({1, 1, 1});
    holder.setActive(false);
    m_cache = &holder;
}

platform::Node* PoolManager::copyOf(const Source& tmpl) {
    platform::App* app = scene().app();
    if (!tmpl || !app || !m_cache) return nullptr;
    return app->templates().instantiate(*tmpl, m_cache.get());
}

// For a known id, tmpl and size are ignored: the pool keeps its first template and gets as many
// new copies as it lost. With 3 entries and 1 destroyed, dead is 1, that entry is erased and one
// idle copy is added. Live copies, handed out or not, are untouched.
void PoolManager::Push(int id, const Source& tmpl, int size) {
    auto it = m_pools.find(id);
    if (it == m_pools.end()) {
        PoolObjectList list;
        list.source = tmpl;
        list.size = size;
        for (int i = 0; i < size; ++i)
            if (platform::Node* c = copyOf(tmpl)) list.objs.push_back({c, false});
        m_pools.emplace(id, std::move(list));
        return;
    }
    auto& list = it->second;
    const auto dead = static_cast<int>(std::count_if(list.objs.begin(), list.objs.end(), [](const PoolObject& p) { return !p.o; }));
    if (dead == 0) return;
    std::erase_if(list.objs, [](const PoolObject& p) { return !p.o; });
    for (int i = 0; i < dead; ++i)
        if (platform::Node* c = copyOf(list.source)) list.objs.push_back({c, false});
}

// Gives the first idle copy, or null when the id is unknown or all copies are out; the pool does
// not grow here. The copy is still under the holder, so the caller has to move it.
platform::Node* PoolManager::Pop(int id) {
    auto it = m_pools.find(id);
    if (it == m_pools.end()) return nullptr;
    for (auto& p : it->second.objs)
        if (!p.active && p.o && !p.o->isDestroying()) {
            p.active = true;
            return p.o.get();
        }
    return nullptr;
}

void PoolManager::Free(int id, platform::Node* o) {
    if (!o) return;
    if (auto it = m_pools.find(id); it != m_pools.end())
        for (auto& p : it->second.objs)
            if (p.active && p.o.get() == o) {
                // Moving it under the inactive holder is what hides it; its own active flag and
                // local transform stay as the last user left them.
                o->setParent(m_cache.get(), false);
                p.active = false;
                return;
            }
    o->setActive(false);
    o->destroy();
}

// Destroys handed-out copies as well as idle ones.
void PoolManager::Clear(int id) {
    auto it = m_pools.find(id);
    if (it == m_pools.end()) return;
    for (auto& p : it->second.objs)
        if (p.o) p.o->destroy();
    m_pools.erase(it);
}

const PoolManager::PoolObjectList* PoolManager::pool(int id) const {
    auto it = m_pools.find(id);
    return it == m_pools.end() ? nullptr : &it->second;
}

platform::Node* PoolManager::Instantiate(int id, platform::Node* parent) {
    if (!IsActive()) return nullptr;
    platform::Node* o = Instance()->Pop(id);
    // A returned copy keeps its old transform, so it is reset here. Without a parent the copy
    // counts as handed out but stays under the holder.
    if (o && parent) {
        o->setParent(parent, false);
        o->setLocalPosition({0, 0, 0});
        o->setLocalEulerAngles({0, 0, 0});
        o->setLocalScale({1, 1, 1});
        SetLayer(*o, parent->layer());
    }
    return o;
}

SimplePoolObject& SimplePoolObject::Add(platform::Node& o, int poolId, float delay) {
    auto& self = o.addComponent<SimplePoolObject>();
    self.poolId = poolId;
    if (delay > 0) self.Free(delay);
    return self;
}

void SimplePoolObject::Free(float delay) {
    if (delay > 0) {
        startRoutine(freeLater(delay));
        return;
    }
    if (PoolManager* pools = PoolManager::Instance()) pools->Free(poolId, &node());
}

platform::Routine SimplePoolObject::freeLater(float delay) {
    // The wait is over, so this passes 0; passing the delay again would only schedule another
    // wait.
    co_await platform::wait::seconds(delay);
    Free(0);
}

}  // namespace com::oru::manager
