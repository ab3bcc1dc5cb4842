/*
 * Runs the frame phases of the node trees and carries out what they put off: destroys, removals
 * and scene loads. A phase that calls components first gathers handles and only then makes the
 * calls, so callbacks may change the trees while the list stays usable. Destroyed objects wait in
 * the dead lists until freeBuried() releases them, as the last step of processDestroys() and
 * within destroyAll().
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <exception>

#include "platform/core/Clock.h"
#include "platform/core/ComponentCall.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace platform {
namespace {

void collectEnabled(const Node& n, std::vector<ComponentHandle>& out) {
    if (!n.activeInHierarchy()) return;
    for (Component* c : n.components())
        if (c->isActiveAndEnabled()) out.push_back(c->ref());
    for (std::size_t i = 0; i < n.childCount(); ++i) collectEnabled(*n.child(i), out);
}

}  // namespace

Scene::Scene(const Clock& clock, Scheduler& scheduler) : m_clock(clock), m_scheduler(scheduler) {}

Scene::~Scene() { destroyAll(); }

Node& Scene::createRoot(std::string name) {
    m_roots.push_back(std::unique_ptr<Node>(new Node(*this, std::move(name), nullptr)));
    touchStructure();
    return *m_roots.back();
}

std::vector<Node*> Scene::roots() const {
    std::vector<Node*> out;
    out.reserve(m_roots.size());
    for (auto& r : m_roots) out.push_back(r.get());
    return out;
}

Node* Scene::find(std::string_view name) const {
    std::vector<Node*> stack;
    // Pushed in reverse so the first root is popped first; children follow the same rule below,
    // which gives depth-first order with earlier siblings first.
    for (std::size_t i = m_roots.size(); i-- > 0;) stack.push_back(m_roots[i].get());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (!n->activeInHierarchy()) continue;
        if (n->name() == name) return n;
        for (std::size_t i = n->childCount(); i-- > 0;) stack.push_back(n->child(i));
    }
    return nullptr;
}

void Scene::loadScene(std::string name) {
    m_pendingScene = std::move(name);
    m_loadPending = true;
}

void Scene::update() {
    std::vector<ComponentHandle> list;
    for (auto& r : m_roots) collectEnabled(*r, list);
    for (auto& h : list) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (!c->m_started) {
            c->m_started = true;
            guarded(*c, "start", [&] { c->start(); });
            // start() may destroy or disable its own component, so both are checked again before
            // update().
            if (!h || !c->isActiveAndEnabled()) continue;
        }
        guarded(*c, "update", [&] { c->update(); });
    }
}

void Scene::lateUpdate() {
    std::vector<ComponentHandle> list;
    for (auto& r : m_roots) collectEnabled(*r, list);
    for (auto& h : list) {
        Component* c = h.get();
        // A component that became active after this frame's update() list was built has not
        // started yet, and gets no lateUpdate() until it has.
        if (!c || !c->m_started || !c->isActiveAndEnabled()) continue;
        guarded(*c, "lateUpdate", [&] { c->lateUpdate(); });
    }
}

void Scene::scheduleDestroyAt(Node& node, double time) { m_timed.push_back({node.ref(), time}); }

void Scene::processDestroys() {
    double now = m_clock.time();
    std::vector<NodeRef> due;
    // Due nodes are only collected here; destroy() is called once erase_if has finished with
    // m_timed. An entry for 5.0 is due when the clock reads exactly 5.0.
    std::erase_if(m_timed, [&](const Timed& t) {
        if (!t.node) return true;
        if (t.time <= now) {
            due.push_back(t.node);
            return true;
        }
        return false;
    });
    for (auto& n : due)
        if (Node* node = n.get()) node->destroy();

    // A destroy handler may queue more; run until nothing is left.
    while (!m_pendingNodes.empty() || !m_pendingComponents.empty()) {
        // Moved to a local list because handlers may append to the member while this loop runs;
        // the outer loop picks those up.
        auto components = std::move(m_pendingComponents);
        m_pendingComponents.clear();
        for (auto& h : components)
            if (Component* c = h.get()) c->destroyNow();
        auto nodes = std::move(m_pendingNodes);
        m_pendingNodes.clear();
        for (auto& r : nodes)
            if (Node* n = r.get()) n->destroyNow();
    }

    if (m_loadPending) {
        // Cleared before the builder runs, so a loadScene() call made by the builder stays pending
        // for the next processDestroys().
        m_loadPending = false;
        std::vector<NodeRef> doomed;
        for (auto& r : m_roots)
            if (!r->isPersistent()) doomed.push_back(r->ref());
        for (auto& r : doomed)
            if (Node* n = r.get()) n->destroyNow();
        m_sceneName = std::move(m_pendingScene);
        m_pendingScene.clear();
        if (m_builder) m_builder(*this, m_sceneName);
    }
    freeBuried();
}

void Scene::freeBuried() {
    // Destructors may bury more (a component's members owning nodes): repeat.
    while (!m_deadComponents.empty() || !m_deadNodes.empty()) {
        // Destructors that bury more add to the emptied member vector, not to the one being
        // cleared.
        auto components = std::move(m_deadComponents);
        m_deadComponents.clear();
        components.clear();
        auto nodes = std::move(m_deadNodes);
        m_deadNodes.clear();
        nodes.clear();
    }
}

template <class F>
void Scene::forEachComponent(F&& f) const {
    // No activity check: inactive nodes and disabled components are included, while those
    // destroyed by an earlier call in the pass are skipped through their null handles.
    std::vector<ComponentHandle> list;
    for (auto& r : m_roots)
        for (Node* n : r->subtreeBreadthFirst())
            for (Component* c : n->components()) list.push_back(c->ref());
    for (auto& h : list)
        if (Component* c = h.get()) f(*c);
}

void Scene::sendApplicationPause(bool paused) {
    forEachComponent([&](Component& c) { guarded(c, "onApplicationPause", [&] { c.onApplicationPause(paused); }); });
}

void Scene::sendApplicationFocus(bool focused) {
    forEachComponent([&](Component& c) { guarded(c, "onApplicationFocus", [&] { c.onApplicationFocus(focused); }); });
}

void Scene::sendApplicationQuit() {
    forEachComponent([&](Component& c) { guarded(c, "onApplicationQuit", [&] { c.onApplicationQuit(); }); });
}

void Scene::destroyAll() {
    std::vector<NodeRef> all;
    for (auto& r : m_roots) all.push_back(r->ref());
    for (auto& r : all)
        if (Node* n = r.get()) n->destroyNow();
    m_roots.clear();
    freeBuried();
    // Cleared last, since handlers run above may still have queued entries.
    m_pendingNodes.clear();
    m_pendingComponents.clear();
    m_timed.clear();
}

std::unique_ptr<Node> Scene::takeRoot(Node& node) {
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](auto& p) { return p.get() == &node; });
    if (it == m_roots.end()) return nullptr;
    // Moved out before the erase, which would otherwise delete the node; the caller gets null when
    // the node is not a root.
    auto owned = std::move(*it);
    m_roots.erase(it);
    return owned;
}

void Scene::addRoot(std::unique_ptr<Node> node) { m_roots.push_back(std::move(node)); }

}  // namespace platform
