/*
 * Ties a component to its node and scene: enabling, timed calls, routines and removal. attach
 * stores the node and takes a key in the object table it shares with that node; handles resolve
 * through the key, so removing it makes them read null. Timed work goes to the scene's scheduler
 * with the component as owner, which needs an attached component. Removal is either queued by
 * destroy or run at once by destroyNow, where onDisable comes before onDestroy.
 */
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace platform {

Component* resolveComponent(const std::shared_ptr<ObjectTable>& table, ObjectTable::Key key) {
    return static_cast<Component*>(table->get(key));
}

const std::shared_ptr<ObjectTable>& componentTable(const Component& c) { return c.m_table; }

ObjectTable::Key componentKey(const Component& c) { return c.m_key; }

Component::~Component() {
    // The scheduler is reached through the node, so a component that was never attached has
    // nothing to cancel and must not ask for it.
    if (m_node) {
        Scheduler& s = scheduler();
        s.cancelAll(*this);
        s.stopAll(*this);
    }
    // After destroyNow this key is already stale, and the table ignores it.
    if (m_table) m_table->remove(m_key);
}

void Component::attach(Node& node) {
    m_node = &node;
    m_table = node.m_table;
    m_key = m_table->add(static_cast<Component*>(this));
}

Scene& Component::scene() const { return m_node->scene(); }

const Clock& Component::clock() const { return scene().clock(); }

Scheduler& Component::scheduler() const { return scene().scheduler(); }

const MessageTable& Component::staticMessageTable() {
    static const MessageTable table;
    return table;
}

void Component::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Only the flag changes while the component has not woken, is being destroyed or sits on an
    // inactive node.
    if (!m_node || !m_awoken || !m_node->activeInHierarchy() || m_destroying) return;
    if (enabled && !m_enableCalled) {
        // Set before the callback, so that an onEnable which disables the component again still
        // gets its matching onDisable.
        m_enableCalled = true;
        onEnable();
    } else if (!enabled && m_enableCalled) {
        m_enableCalled = false;
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const { return m_enableCalled && m_node && m_node->activeInHierarchy(); }

void Component::destroy() {
    if (m_destroying) return;
    m_destroying = true;
    scene().queueRemove(*this);
}

void Component::destroyNow() {
    if (!m_node) return;
    Node& node = *m_node;
    if (node.m_freeing) return;
    // The callbacks below may themselves destroy this component. The handle reads null once the
    // key is removed, and the checks on it end this outer call.
    ComponentHandle self = ref();
    m_destroying = true;
    if (m_enableCalled) {
        m_enableCalled = false;
        onDisable();
    }
    if (!self) return;
    scheduler().cancelAll(*this);
    scheduler().stopAll(*this);
    if (m_awoken) onDestroy();
    if (!self) return;
    // Handles read null from here on, although the object stays in memory until the scene frees
    // it.
    m_table->remove(m_key);
    auto& v = node.m_components;
    auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == this; });
    if (it == v.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    v.erase(it);
    // Freed at the end of the frame: the caller may be this component itself.
    node.scene().bury(std::move(owned));
}

void Component::invoke(std::string name, double delay, TimeKind kind) {
    invokeRepeating(std::move(name), delay, 0, kind);
}

void Component::invoke(std::string name, double delay, std::function<void()> fn, TimeKind kind) {
    scheduler().schedule(*this, std::move(name), delay, 0, std::move(fn), kind);
}

void Component::invokeRepeating(std::string name, double firstDelay, double period, TimeKind kind) {
    if (!messageTable().has(name)) Log::warning("Component: invoke of unknown method \"" + name + "\"");
    // Holds a handle instead of this, so a call that comes due after the component is gone does
    // nothing. The name is copied here because the original is moved away in the schedule call.
    auto fn = [h = ref(), name] {
        if (Component* c = h.get()) callByName(*c, name);
    };
    scheduler().schedule(*this, std::move(name), firstDelay, period, std::move(fn), kind);
}

void Component::invokeRepeating(std::string name, double firstDelay, double period, std::function<void()> fn,
                                TimeKind kind) {
    scheduler().schedule(*this, std::move(name), firstDelay, period, std::move(fn), kind);
}

void Component::cancelInvoke(std::string_view name) { scheduler().cancel(*this, name); }

void Component::cancelInvoke() { scheduler().cancelAll(*this); }

bool Component::isInvoking(std::string_view name) const { return scheduler().isPending(*this, name); }

bool Component::isInvoking() const { return scheduler().hasPending(*this); }

RoutineHandle Component::startRoutine(Routine routine) {
    if (!m_node || !m_node->activeInHierarchy() || m_destroying) {
        Log::warning("Component: routine not started, node " + (m_node ? m_node->path() : std::string("?")) +
                     " is not active");
        return {};
    }
    return scheduler().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) { scheduler().stop(handle); }

void Component::stopAllRoutines() { scheduler().stopAll(*this); }

}  // namespace platform
