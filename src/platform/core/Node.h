#pragma once
// A node of the scene tree: name, layer, active flag, transform, ordered children
// (owned) and components (owned).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Affine.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Layers.h"
#include "platform/core/Math.h"

namespace platform {

class Scene;

class Node {
public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Scene& scene() const { return *m_scene; }
    NodeRef ref() const { return NodeRef(this); }

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    // Layer 0-31 (see Layers).
    int layer() const { return m_layer; }
    void setLayer(int layer);
    // This node and its subtree; stops descending at a node already on the layer.
    void setLayerRecursive(int layer);
    // This node and its whole subtree, whatever they are on.
    void setLayerRecursiveForced(int layer);

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);

    // Survives loadScene. Only a root can be persistent: a child is first moved
    // to the roots keeping its world pose.
    bool isPersistent() const { return m_persistent; }
    void setPersistent(bool persistent);

    // ---- transform (local values relative to the parent)
    Vec3 localPosition() const { return m_localPosition; }
    void setLocalPosition(Vec3 p) {
        m_localPosition = p;
        invalidateWorld();
        touchParent();
    }
    Vec3 localEulerAngles() const { return m_localRotation.toEuler(); }
    void setLocalEulerAngles(Vec3 degrees) {
        m_localRotation = Quat::fromEuler(degrees);
        invalidateWorld();
        touchParent();
    }
    Quat localRotation() const { return m_localRotation; }
    void setLocalRotation(Quat q) {
        m_localRotation = q.normalized();
        invalidateWorld();
        touchParent();
    }
    Vec3 localScale() const { return m_localScale; }
    void setLocalScale(Vec3 s) {
        m_localScale = s;
        invalidateWorld();
        touchParent();
    }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().toEuler(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::fromEuler(degrees)); }
    // World scale as the product of the scales up the tree.
    Vec3 lossyScale() const;

    // Points between this node's space and world space.
    Vec3 transformPoint(Vec3 local) const { return world().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const;
    // This node's space in world space; kept until a pose above or at this node changes.
    const Affine& world() const {
        if (m_worldStale) refreshWorld();
        return m_world;
    }

    // ---- hierarchy
    Node* parent() const { return m_parent; }
    // Moves under `parent` (null: to the roots), last among its children. With
    // keepWorldPose the world position, rotation and scale stay; otherwise the
    // local values stay. Refused (false) for a parent inside this node's subtree.
    bool setParent(Node* parent, bool keepWorldPose = true);
    bool isChildOf(const Node& ancestor) const;

    std::size_t childCount() const { return m_children.size(); }
    Node* child(std::size_t index) const { return index < m_children.size() ? m_children[index].get() : nullptr; }
    // In order, inactive ones included.
    std::vector<Node*> children() const;
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);

    // A new empty child, last in order, on this node's layer.
    Node& createChild(std::string name);

    // First direct child of that name.
    Node* findChild(std::string_view name) const;
    // A descendant by path "A/B/C" (each step a direct child); "" is this node.
    Node* find(std::string_view path) const;
    // Every direct child of that name.
    std::vector<Node*> findChildren(std::string_view name) const;
    // This node and every descendant, breadth first, root first.
    std::vector<Node*> subtreeBreadthFirst() const;
    // Changes whenever a child is added, removed, reordered, moved, turned or scaled, or shown
    // or hidden: a layout that placed the children can tell whether they still stand where it
    // put them.
    std::uint32_t childEdits() const { return m_childEdits; }
    // Path from the root of the tree ("Root/A/B").
    std::string path() const;

    // Children ordered by name, byte-wise (ordinal) comparison, stable.
    void sortChildrenByName();
    static bool nameLess(std::string_view a, std::string_view b);

    // ---- components
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        addComponent(std::unique_ptr<Component>(std::move(owned)));
        return ref;
    }
    Component& addComponent(std::unique_ptr<Component> component);

    // The first component of that class or a subclass.
    template <class T>
    T* getComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroying) return t;
        return nullptr;
    }
    // The first component of exactly that class.
    template <class T>
    T* getComponentExact() const {
        for (auto& c : m_components) {
            const Component& component = *c;
            if (!c->m_destroying && typeid(component) == typeid(T)) return static_cast<T*>(c.get());
        }
        return nullptr;
    }
    // Calls f(T&) for each component of that class or a subclass, in order, without a list.
    template <class T, class F>
    void forEachComponent(F&& f) const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroying) f(*t);
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroying) out.push_back(t);
        return out;
    }
    // This node first, then its descendants depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : m_children)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = true) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    // This node, then its parent and further ancestors: at most maxAncestors of
    // them, the first ancestor always.
    template <class T>
    T* findInParents(int maxAncestors) const {
        if (auto* t = getComponent<T>()) return t;
        int limit = maxAncestors < 1 ? 1 : maxAncestors;
        const Node* n = m_parent;
        for (int i = 0; n && i < limit; ++i, n = n->m_parent)
            if (auto* t = n->getComponent<T>()) return t;
        return nullptr;
    }
    // Components in order, those being removed left out.
    std::vector<Component*> components() const;

    // ---- destruction
    // At the end of the frame; until then the node stays usable and isDestroying().
    void destroy();
    // At once: onDisable and onDestroy run, the node leaves the tree and every
    // handle reads null. Its memory is released at the end of the frame, so this
    // may be called from inside one of its own components.
    void destroyNow();
    // After `seconds` of scaled time; with several, the earliest wins.
    void destroyAfter(double seconds);
    // Every child deactivated now, destroyed at the end of the frame.
    void destroyChildren();
    bool isDestroying() const { return m_destroying; }

    // Calls by name on this node (see Message.h).
    int sendMessage(std::string_view name, const Arg& arg = {}) { return platform::sendMessage(*this, name, arg); }
    int broadcastMessage(std::string_view name, const Arg& arg = {}) {
        return platform::broadcastMessage(*this, name, arg);
    }

private:
    friend class Scene;
    friend class Component;
    friend class NodeRef;

    Node(Scene& scene, std::string name, Node* parent);

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroying) out.push_back(t);
        for (auto& ch : m_children) ch->collectInChildren(out, includeInactive);
    }

    // A change of this node's place among its siblings (pose, activity, the list itself).
    void touchParent() {
        if (m_parent) ++m_parent->m_childEdits;
    }
    // Marks this node's world pose, and those below it, to be computed again. A stale node's
    // whole subtree is stale, so the walk stops at the first stale node, and it visits only the
    // children whose pose was computed since (a long list whose rows are not drawn costs
    // nothing when it moves).
    void invalidateWorld() {
        if (m_worldStale) return;
        m_worldStale = true;
        for (Node* c : m_freshChildren) {
            c->m_listedFresh = false;
            c->invalidateWorld();
        }
        m_freshChildren.clear();
    }
    void refreshWorld() const;
    void refreshActive(bool parentActive);
    void collectActivity(bool parentActive, std::vector<NodeRef>& changed);
    void notifyMoved(Node* oldParent, Node* newParent);
    void activateComponents();
    void deactivateComponents();
    void markDestroying();
    void unregisterTree();
    void callDestroyHandlers();
    std::unique_ptr<Node> detach();
    void attachTo(Node* parent, std::unique_ptr<Node> self);

    Scene* m_scene;
    Node* m_parent;
    std::shared_ptr<ObjectTable> m_table;
    ObjectTable::Key m_key;
    std::string m_name;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_persistent = false;
    bool m_destroying = false;
    bool m_freeing = false;
    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale = Vec3::one();
    mutable Affine m_world{};
    mutable bool m_worldStale = true;
    // Children whose world pose may be current (each listed once; a listed child may have gone
    // stale since).
    mutable std::vector<Node*> m_freshChildren;
    mutable bool m_listedFresh = false;
    std::uint32_t m_childEdits = 0;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace platform
