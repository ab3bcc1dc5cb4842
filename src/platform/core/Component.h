#pragma once
// Behaviour attached to a node.
//
// Lifecycle, in order: awake once, when the node is first active in the hierarchy;
// onEnable each time the component becomes active and enabled; start once, before
// its first update; update every frame while active and enabled; lateUpdate after
// every update of the frame; onDisable; onDestroy (after onDisable, only for a
// component that woke). Application pause, focus and quit reach every component.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Message.h"
#include "platform/core/Routine.h"
#include "platform/core/Scheduler.h"

namespace platform {

class Node;
class Scene;
class Clock;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& node() const { return *m_node; }
    Scene& scene() const;
    const Clock& clock() const;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Enabled, and its node active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool hasStarted() const { return m_started; }
    bool isDestroying() const { return m_destroying; }

    ComponentHandle ref() const { return ComponentHandle(this); }

    // Removed at the end of the frame / at once (onDisable and onDestroy run first;
    // after destroyNow the handles read null and the memory goes at the end of the frame).
    void destroy();
    void destroyNow();

    // Calls by name: this class's table (see TK_MESSAGES).
    static const MessageTable& staticMessageTable();
    virtual const MessageTable& messageTable() const { return staticMessageTable(); }

    // Delayed calls. Without `fn` the name is called through the table.
    void invoke(std::string name, double delay, TimeKind kind = TimeKind::Scaled);
    void invoke(std::string name, double delay, std::function<void()> fn, TimeKind kind = TimeKind::Scaled);
    void invokeRepeating(std::string name, double firstDelay, double period, TimeKind kind = TimeKind::Scaled);
    void invokeRepeating(std::string name, double firstDelay, double period, std::function<void()> fn,
                         TimeKind kind = TimeKind::Scaled);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    // Timed routines; refused (empty handle, warning) on a node that is not active.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool paused) {}
    virtual void onApplicationFocus(bool focused) {}
    virtual void onApplicationQuit() {}
    // After setParent moved this component's node or one of its ancestors.
    virtual void onTransformParentChanged() {}
    // After setParent moved a direct child of this node in or out.
    virtual void onTransformChildrenChanged() {}

private:
    friend class Node;
    friend class Scene;
    friend const std::shared_ptr<ObjectTable>& componentTable(const Component&);
    friend ObjectTable::Key componentKey(const Component&);

    void attach(Node& node);
    Scheduler& scheduler() const;

    Node* m_node = nullptr;
    std::shared_ptr<ObjectTable> m_table;
    ObjectTable::Key m_key;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableCalled = false;  // onEnable ran and onDisable did not yet
    bool m_destroying = false;
};

// A callable bound to an owner; calling it does nothing once the owner is gone.
template <class Sig>
class BoundCallback;

template <class R, class... A>
class BoundCallback<R(A...)> {
public:
    BoundCallback() = default;
    BoundCallback(ComponentHandle owner, std::function<R(A...)> fn) : m_component(owner), m_fn(std::move(fn)) {}
    BoundCallback(NodeRef owner, std::function<R(A...)> fn) : m_node(owner), m_fn(std::move(fn)) {}

    bool alive() const { return m_fn && (m_component ? true : static_cast<bool>(m_node)); }
    explicit operator bool() const { return alive(); }
    // Returns whether it ran.
    bool operator()(A... args) const {
        if (!alive()) return false;
        m_fn(std::forward<A>(args)...);
        return true;
    }

private:
    ComponentHandle m_component;
    NodeRef m_node;
    std::function<R(A...)> m_fn;
};

}  // namespace platform
