#pragma once
// Scene colliders and ray casts: boxes in their node's local space (so they turn and scale
// with it); a cast hits the nearest enabled collider on an active node of the layer mask.

#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/world/Camera3D.h"

namespace platform {
class Scene;
}

namespace platform::world {

class BoxCollider3D : public Component {
    TK_MESSAGES(BoxCollider3D, Component) {}

    // Template fields, in the node's local units.
    Vec3 center;
    Vec3 size{1, 1, 1};

    // Distance along the ray to the box, when the ray meets it within maxDistance.
    std::optional<float> intersect(const Ray& ray, float maxDistance) const;
};

struct RaycastHit {
    Node* node = nullptr;  // the collider's node
    BoxCollider3D* collider = nullptr;
    Vec3 point;
    float distance = 0;
};

std::optional<RaycastHit> Raycast(const Scene& scene, const Ray& ray, float maxDistance = 1e30f,
                                  std::uint32_t layerMask = ~0u);

}  // namespace platform::world
