/*
 * Implements the scene tree: nodes own their children and components, while the scene owns the
 * roots. NodeRef and component handles look their target up by key in a shared table, so they turn
 * empty once the key is removed. Callbacks such as awake or onDisable can change the tree, so the
 * code takes handles first and checks them again after each call. Activity changes set flags
 * before any callback runs. Destruction disables, marks, notifies, unregisters and detaches, in
 * that order, and leaves the release of memory to the scene.
 */
#include "platform/core/Node.h"

#include <algorithm>
#include <deque>
#include <exception>

#include "platform/core/Clock.h"
#include "platform/core/ComponentCall.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"

namespace platform {
namespace {

// Keeps a when the divisor is zero, so a parent flattened on one axis gives no infinite local
// scale.
float safeDiv(float a, float b) { return b == 0 ? a : a / b; }

}  // namespace

NodeRef::NodeRef(const Node* node) {
    if (node) {
        m_table = node->m_table;
        m_key = node->m_key;
    }
}

Node* NodeRef::get() const {
    if (!m_table) return nullptr;
    return static_cast<Node*>(m_table->get(m_key));
}

Node::Node(Scene& scene, std::string name, Node* parent)
    : m_scene(&scene), m_parent(parent), m_table(scene.m_table), m_name(std::move(name)) {
    // The key must exist before ref() can give out a working handle to this node.
    m_key = m_table->add(this);
    m_activeInHierarchy = parent ? parent->m_activeInHierarchy : true;
}

Node::~Node() {
    m_components.clear();
    m_children.clear();
    m_table->remove(m_key);
}

void Node::setLayer(int layer) {
    if (layer >= 0 && layer < Layers::kCount) m_layer = layer;
}

// Stops at a node that already has the layer and leaves everything below it alone. With layer 5
// set on a root whose child is already on 5, a grandchild on 0 stays on 0; the forced variant
// changes it too.
void Node::setLayerRecursive(int layer) {
    if (layer < 0 || layer >= Layers::kCount || m_layer == layer) return;
    m_layer = layer;
    for (auto& c : m_children) c->setLayerRecursive(layer);
}

void Node::setLayerRecursiveForced(int layer) {
    if (layer < 0 || layer >= Layers::kCount) return;
    m_layer = layer;
    for (auto& c : m_children) c->setLayerRecursiveForced(layer);
}

// Under an inactive parent only the node's own flag changes: its effective state stays off, so no
// callback runs until the parent becomes active.
void Node::setActive(bool active) {
    if (m_activeSelf == active || m_freeing) return;
    m_activeSelf = active;
    touchParent();
    refreshActive(m_parent ? m_parent->m_activeInHierarchy : true);
}

void Node::refreshActive(bool parentActive) {
    // Every flag of the subtree first, so callbacks see the whole new state;
    // then the callbacks, parents before children.
    std::vector<NodeRef> changed;
    collectActivity(parentActive, changed);
    for (auto& r : changed) {
        Node* n = r.get();
        if (!n) continue;
        // Reads the flag as it is now, not as it was collected, since an earlier callback may have
        // switched the node again.
        if (n->m_activeInHierarchy)
            n->activateComponents();
        else
            n->deactivateComponents();
    }
}

// Adds only nodes whose effective state changes. A node that keeps its state ends the descent,
// because its descendants depend on nothing above it but that state.
void Node::collectActivity(bool parentActive, std::vector<NodeRef>& changed) {
    bool now = m_activeSelf && parentActive && !m_freeing;
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    changed.push_back(ref());
    for (auto& c : m_children) c->collectActivity(now, changed);
}

void Node::activateComponents() {
    // Goes by index and reads the size each time, because awake and onEnable may add components
    // and so move the vector's storage.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        if (!m_activeInHierarchy) return;
        Component* c = m_components[i].get();
        if (c->m_destroying) continue;
        ComponentHandle h = c->ref();
        if (!c->m_awoken) {
            // Set before the call, so a nested activation from inside awake cannot run awake a
            // second time.
            c->m_awoken = true;
            guarded(*c, "awake", [&] { c->awake(); });
            if (!h) continue;
        }
        // awake may have disabled the component or switched the node off, so all conditions are
        // tested afresh. m_enableCalled keeps onEnable and onDisable in pairs.
        if (c->m_enabled && !c->m_enableCalled && m_activeInHierarchy) {
            c->m_enableCalled = true;
            guarded(*c, "onEnable", [&] { c->onEnable(); });
        }
    }
}

void Node::deactivateComponents() {
    std::vector<ComponentHandle> list;
    for (auto& c : m_components) list.push_back(c->ref());
    for (auto& h : list) {
        Component* c = h.get();
        if (!c) continue;
        // Runs for disabled components too. cancelAll is not called here; that waits for
        // callDestroyHandlers.
        m_scene->m_scheduler.stopAll(*c);
        if (c->m_enableCalled) {
            c->m_enableCalled = false;
            guarded(*c, "onDisable", [&] { c->onDisable(); });
        }
    }
}

void Node::setPersistent(bool persistent) {
    // Only a root stays persistent: setParent clears the flag when a node gains a parent, so a
    // child is moved to the top first, keeping its world pose.
    if (persistent && m_parent) setParent(nullptr, true);
    m_persistent = persistent;
}

void Node::refreshWorld() const {
    // Unturned (nearly every UI node): the rotation would hand each axis back unchanged.
    const bool unturned = m_localRotation.x == 0 && m_localRotation.y == 0 && m_localRotation.z == 0;
    const Affine local =
        unturned ? Affine{{{m_localScale.x, 0, 0}, {0, m_localScale.y, 0}, {0, 0, m_localScale.z}}, m_localPosition}
                 : Affine::trs(m_localPosition, m_localRotation, m_localScale);
    // world() of the parent comes first in the product, so a point goes through the local
    // transform and then through the ancestors'.
    m_world = m_parent ? m_parent->world() * local : local;
    m_worldStale = false;
    // The parent lists this child once, guarded by m_listedFresh. detach takes the entry out
    // again, so the old parent keeps no pointer to a child that has left.
    if (m_parent && !m_listedFresh) {
        m_parent->m_freshChildren.push_back(const_cast<Node*>(this));
        m_listedFresh = true;
    }
}

// Needs only the parent's matrix, so it does not refresh this node's own.
Vec3 Node::position() const { return m_parent ? m_parent->world().apply(m_localPosition) : m_localPosition; }

void Node::setPosition(Vec3 world) {
    setLocalPosition(m_parent ? m_parent->world().inverse().apply(world) : world);
}

Quat Node::rotation() const { return m_parent ? (m_parent->rotation() * m_localRotation).normalized() : m_localRotation; }

void Node::setRotation(Quat world) {
    m_localRotation = m_parent ? (m_parent->rotation().inverse() * world).normalized() : world.normalized();
    invalidateWorld();
}

// Multiplies the scales axis by axis and ignores rotation: a parent of (2, 1, 1) and a child of
// (3, 1, 1) give (6, 1, 1). Under a turned parent with uneven scale this is only an approximation.
Vec3 Node::lossyScale() const { return m_parent ? m_parent->lossyScale().scaled(m_localScale) : m_localScale; }

Vec3 Node::inverseTransformPoint(Vec3 world) const { return this->world().inverse().apply(world); }

bool Node::isChildOf(const Node& ancestor) const {
    for (const Node* n = m_parent; n; n = n->m_parent)
        if (n == &ancestor) return true;
    return false;
}

// Returns true without any callback when the parent is already the right one. Refuses a move that
// would form a cycle, cross scenes, or involve a node being freed; nothing has changed at that
// point.
bool Node::setParent(Node* parent, bool keepWorldPose) {
    if (parent == m_parent) return true;
    if (parent && (parent == this || parent->isChildOf(*this) || parent->m_scene != m_scene)) return false;
    if (m_freeing || (parent && parent->m_freeing)) return false;
    // The world pose depends on the old parent, so it is read before detach cuts the link.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    NodeRef oldParent = m_parent;
    attachTo(parent, detach());
    if (parent) m_persistent = false;
    if (keepWorldPose) {
        setPosition(pos);
        setRotation(rot);
        if (parent) {
            // The world scale is turned back into a local one: a scale of 6 under a parent scale
            // of 2 becomes 3.
            Vec3 ps = parent->lossyScale();
            setLocalScale({safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)});
        } else {
            setLocalScale(scale);
        }
    }
    // refreshActive runs callbacks that may destroy this node or either parent, so all three are
    // held by handle across it.
    NodeRef self = ref(), newParent = parent;
    refreshActive(parent ? parent->m_activeInHierarchy : true);
    if (self) notifyMoved(oldParent.get(), newParent.get());
    return true;
}

// Tells every component in the moved subtree that its parent chain changed, then those of the old
// and the new parent that their children did. The node list is complete before the first callback.
void Node::notifyMoved(Node* oldParent, Node* newParent) {
    auto notify = [](Node* n, bool children) {
        std::vector<ComponentHandle> list;
        for (Component* c : n->components()) list.push_back(c->ref());
        for (auto& h : list) {
            Component* c = h.get();
            if (!c) continue;
            if (children)
                guarded(*c, "onTransformChildrenChanged", [&] { c->onTransformChildrenChanged(); });
            else
                guarded(*c, "onTransformParentChanged", [&] { c->onTransformParentChanged(); });
        }
    };
    std::vector<NodeRef> moved;
    for (Node* n : subtreeBreadthFirst()) moved.push_back(n->ref());
    NodeRef from = oldParent, to = newParent;
    for (auto& r : moved)
        if (Node* n = r.get()) notify(n, false);
    if (Node* n = from.get()) notify(n, true);
    if (Node* n = to.get()) notify(n, true);
}

// Hands ownership of the node to the caller, who must keep the result: dropping it deletes the
// node together with its subtree. A root is taken from the scene's list instead.
std::unique_ptr<Node> Node::detach() {
    std::unique_ptr<Node> self;
    if (m_parent) {
        auto& v = m_parent->m_children;
        auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == this; });
        self = std::move(*it);
        v.erase(it);
        ++m_parent->m_childEdits;
        if (m_listedFresh) {
            std::erase(m_parent->m_freshChildren, this);
            m_listedFresh = false;
        }
    } else {
        self = m_scene->takeRoot(*this);
    }
    m_parent = nullptr;
    // The cached world matrix still contains the old parent's transform.
    invalidateWorld();
    return self;
}

void Node::attachTo(Node* parent, std::unique_ptr<Node> self) {
    m_parent = parent;
    invalidateWorld();
    touchParent();
    m_scene->touchStructure();
    if (parent)
        parent->m_children.push_back(std::move(self));
    else
        m_scene->addRoot(std::move(self));
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> out;
    out.reserve(m_children.size());
    for (auto& c : m_children) out.push_back(c.get());
    return out;
}

std::size_t Node::siblingIndex() const {
    if (!m_parent) {
        auto roots = m_scene->roots();
        return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), this) - roots.begin());
    }
    auto& v = m_parent->m_children;
    return static_cast<std::size_t>(
        std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == this; }) - v.begin());
}

// The index counts after the node has been taken out. With children A, B, C, moving A to 2 gives
// B, C, A, and any larger index is cut to 2. Roots are left where they are.
void Node::setSiblingIndex(std::size_t index) {
    if (!m_parent) return;
    auto& v = m_parent->m_children;
    std::size_t from = siblingIndex();
    if (index >= v.size()) index = v.size() - 1;
    auto self = std::move(v[from]);
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(from));
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    ++m_parent->m_childEdits;
}

Node& Node::createChild(std::string name) {
    m_children.push_back(std::unique_ptr<Node>(new Node(*m_scene, std::move(name), this)));
    Node& n = *m_children.back();
    // The new child takes over the layer here; its activity was taken from the parent in the
    // constructor.
    n.m_layer = m_layer;
    ++m_childEdits;
    m_scene->touchStructure();
    return n;
}

Node* Node::findChild(std::string_view name) const {
    for (auto& c : m_children)
        if (c->m_name == name) return c.get();
    return nullptr;
}

// Walks down one name per step, relative to this node; an empty path gives the node itself. Each
// step takes the first child of that name and never goes back, so "a/b" fails if the first "a" has
// no "b", even when a second "a" has one.
Node* Node::find(std::string_view path) const {
    const Node* n = this;
    while (n && !path.empty()) {
        auto slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        n = n->findChild(step);
    }
    return const_cast<Node*>(n);
}

std::vector<Node*> Node::findChildren(std::string_view name) const {
    std::vector<Node*> out;
    for (auto& c : m_children)
        if (c->m_name == name) out.push_back(c.get());
    return out;
}

std::vector<Node*> Node::subtreeBreadthFirst() const {
    std::vector<Node*> out{const_cast<Node*>(this)};
    // The output doubles as the queue: children go on the end while the index moves through it,
    // which yields level after level.
    for (std::size_t i = 0; i < out.size(); ++i)
        for (auto& c : out[i]->m_children) out.push_back(c.get());
    return out;
}

std::string Node::path() const { return m_parent ? m_parent->path() + "/" + m_name : m_name; }

bool Node::nameLess(std::string_view a, std::string_view b) {
    // Byte-wise: std::string_view compares with char_traits<char>, which compares
    // as unsigned char, so UTF-8 text orders by code point.
    return a.compare(b) < 0;
}

void Node::sortChildrenByName() {
    // Stable, so children with equal names keep their order.
    std::stable_sort(m_children.begin(), m_children.end(),
                     [](const auto& a, const auto& b) { return nameLess(a->m_name, b->m_name); });
    ++m_childEdits;
}

Component& Node::addComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The component must know its node before awake can use it.
    c.attach(*this);
    m_components.push_back(std::move(component));
    m_scene->touchStructure();
    // On an active node awake and onEnable run before this method returns. On an inactive one both
    // wait for activateComponents.
    if (m_activeInHierarchy && !m_freeing) {
        ComponentHandle h = c.ref();
        c.m_awoken = true;
        guarded(c, "awake", [&] { c.awake(); });
        if (h && c.m_enabled && !c.m_enableCalled && m_activeInHierarchy) {
            c.m_enableCalled = true;
            guarded(c, "onEnable", [&] { c.onEnable(); });
        }
    }
    return c;
}

std::vector<Component*> Node::components() const {
    std::vector<Component*> out;
    for (auto& c : m_components)
        if (!c->m_destroying) out.push_back(c.get());
    return out;
}

// Only queues the node; the flag keeps a second call from queuing it twice. m_freeing is still off
// here, so until destroyNow runs the node can still be moved or switched.
void Node::destroy() {
    if (m_destroying || m_freeing) return;
    m_destroying = true;
    m_scene->queueDestroy(*this);
}

// m_freeing blocks setActive, setParent and further destruction for the whole subtree before any
// onDestroy runs.
void Node::markDestroying() {
    m_destroying = true;
    m_freeing = true;
    for (auto& c : m_children) c->markDestroying();
}

void Node::callDestroyHandlers() {
    std::vector<ComponentHandle> list;
    for (auto& c : m_components) list.push_back(c->ref());
    for (auto& h : list) {
        Component* c = h.get();
        if (!c) continue;
        // From here on components() leaves this one out, so messages sent by later handlers no
        // longer reach it.
        c->m_destroying = true;
        m_scene->m_scheduler.cancelAll(*c);
        m_scene->m_scheduler.stopAll(*c);
        // A component that never got its awake gets no onDestroy either.
        if (c->m_awoken) guarded(*c, "onDestroy", [&] { c->onDestroy(); });
    }
    std::vector<NodeRef> kids;
    for (auto& c : m_children) kids.push_back(c->ref());
    for (auto& k : kids)
        if (Node* n = k.get()) n->callDestroyHandlers();
}

// Carries out the destruction at once, except for the release of memory. Each stage that runs
// callbacks is followed by a check of self, since a callback may already have destroyed this node.
void Node::destroyNow() {
    if (m_freeing) return;
    NodeRef self = ref();
    // Disable first (onDisable before onDestroy), then mark the subtree.
    if (m_activeInHierarchy) {
        bool wasActive = m_activeSelf;
        m_activeSelf = false;
        refreshActive(false);
        // The node's own flag is put back after the callbacks; the effective state stays off.
        m_activeSelf = wasActive;
    }
    // An onDisable may have called destroyNow on this node or an ancestor; that inner call has
    // then done the work.
    if (!self || m_freeing) return;
    markDestroying();
    callDestroyHandlers();
    if (!self) return;
    unregisterTree();
    // Gone from the tree and every handle now; the memory goes at the end of the
    // frame, so a caller still running inside one of its components is safe.
    m_scene->bury(detach());
}

// Removes the keys of the whole subtree, so handles to any node or component in it come up empty
// although the objects still exist.
void Node::unregisterTree() {
    for (auto& c : m_components) m_table->remove(c->m_key);
    m_table->remove(m_key);
    for (auto& c : m_children) c->unregisterTree();
}

void Node::destroyAfter(double seconds) {
    if (m_freeing) return;
    // A negative delay counts as zero: -2 at time 10 schedules for 10, not 8.
    m_scene->scheduleDestroyAt(*this, m_scene->clock().time() + (seconds > 0 ? seconds : 0));
}

void Node::destroyChildren() {
    // Handles are collected first because the onDisable callbacks below may alter the child list.
    std::vector<NodeRef> kids;
    for (auto& c : m_children) kids.push_back(c->ref());
    for (auto& k : kids) {
        if (Node* n = k.get()) {
            // Switching off runs onDisable now, while the destruction itself is only queued.
            n->setActive(false);
            n->destroy();
        }
    }
}

}  // namespace platform
