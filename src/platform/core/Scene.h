#pragma once
// The node trees of the running scene and the persistent roots; drives the
// component lifecycle and deferred destruction.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Fog.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"

namespace platform {

class App;
class Clock;
class Scheduler;
namespace res {
class TextureAsset;
}

// One entry of a scene's lightmap set: its colour lightmap (none when the texture is missing).
struct LightmapData {
    std::shared_ptr<const res::TextureAsset> lightmapColor;
};

class Scene {
public:
    // The clock and the scheduler must outlive the scene (App owns all three).
    Scene(const Clock& clock, Scheduler& scheduler);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const Clock& clock() const { return m_clock; }
    Scheduler& scheduler() const { return m_scheduler; }
    // The owning application, when there is one (set by App).
    App* app() const { return m_app; }

    // Changes whenever a node is created or moved to another parent, or a component is added:
    // what a pass found by walking the tree is still complete while it stays the same (what was
    // destroyed meanwhile is seen through its handles).
    std::uint64_t structureVersion() const { return m_structureVersion; }
    void touchStructure() { ++m_structureVersion; }
    void setApp(App* app) { m_app = app; }

    // The fog of the 3D view.
    Fog& fog() { return m_fog; }
    const Fog& fog() const { return m_fog; }
    // The baked lightmaps of the 3D view, replaced as a whole; a renderer names its entry by
    // its lightmap index. The view does not draw them.
    const std::vector<LightmapData>& lightmaps() const { return m_lightmaps; }
    void setLightmaps(std::vector<LightmapData> set) { m_lightmaps = std::move(set); }
    // The entry at an index, null when the index is outside the set.
    const LightmapData* lightmap(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < m_lightmaps.size() ? &m_lightmaps[index] : nullptr;
    }

    // A new empty root node.
    Node& createRoot(std::string name);
    // Root nodes in order: the current scene's and the persistent ones.
    std::vector<Node*> roots() const;
    // First node of that name active in the hierarchy, depth first over every root
    // (persistent roots included).
    Node* find(std::string_view name) const;

    // The name of the current scene ("" before any load).
    const std::string& sceneName() const { return m_sceneName; }
    // Loads a scene at the end of this frame: every root that is not persistent
    // is destroyed, then the scene builder runs with the name (see setSceneBuilder).
    void loadScene(std::string name);
    using SceneBuilder = std::function<void(Scene&, const std::string& name)>;
    void setSceneBuilder(SceneBuilder builder) { m_builder = std::move(builder); }

    // Frame phases.
    void update();
    void lateUpdate();
    // Due timed destroys, every deferred destroy and removal, then a pending scene load.
    void processDestroys();

    // Application events to every component.
    void sendApplicationPause(bool paused);
    void sendApplicationFocus(bool focused);
    void sendApplicationQuit();

    // Every node and component now, roots first.
    void destroyAll();

private:
    friend class Node;
    friend class Component;

    template <class F>
    void forEachComponent(F&& f) const;
    void scheduleDestroyAt(Node& node, double time);
    void queueDestroy(Node& node) { m_pendingNodes.push_back(node.ref()); }
    void queueRemove(Component& c) { m_pendingComponents.push_back(c.ref()); }
    std::unique_ptr<Node> takeRoot(Node& node);
    void bury(std::unique_ptr<Node> node) { m_deadNodes.push_back(std::move(node)); }
    void bury(std::unique_ptr<Component> c) { m_deadComponents.push_back(std::move(c)); }
    void freeBuried();
    void addRoot(std::unique_ptr<Node> node);

    const Clock& m_clock;
    Scheduler& m_scheduler;
    App* m_app = nullptr;
    Fog m_fog;
    std::vector<LightmapData> m_lightmaps;
    std::shared_ptr<ObjectTable> m_table = std::make_shared<ObjectTable>();
    std::uint64_t m_structureVersion = 0;
    std::vector<std::unique_ptr<Node>> m_roots;
    // Destroyed at once, freed at the end of the frame.
    std::vector<std::unique_ptr<Node>> m_deadNodes;
    std::vector<std::unique_ptr<Component>> m_deadComponents;
    std::vector<NodeRef> m_pendingNodes;
    std::vector<ComponentHandle> m_pendingComponents;
    struct Timed {
        NodeRef node;
        double time;
    };
    std::vector<Timed> m_timed;
    std::string m_sceneName;
    std::string m_pendingScene;
    bool m_loadPending = false;
    SceneBuilder m_builder;
};

}  // namespace platform
