#pragma once
// The 3D view: every active game camera, lowest depth first, sees the enabled mesh renderers
// on its layers; each one in front of it becomes a placeholder figure in the draw list, with
// its node's position, facing, layer, scale, alpha (the material colour's), the clip its
// animation plays and the scene's fog. Renderers that some camera starts or stops seeing get
// "OnBecameVisible" / "OnBecameInvisible" by name.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/render/DrawList.h"

namespace platform {
class Scene;
}

namespace platform::world {

class Camera3D;
class Renderer3D;

class WorldView {
public:
    explicit WorldView(Scene& scene) : m_scene(scene) {}

    // Appends the figures of this frame (far to near per camera) and sends the notices.
    void fill(render::DrawList& list);

    // The active, enabled cameras, lowest depth first.
    std::vector<Camera3D*> cameras() const;

private:
    Scene& m_scene;
    // The renderers some camera saw in the last frame.
    std::vector<ComponentRef<Renderer3D>> m_shown;
};

}  // namespace platform::world
