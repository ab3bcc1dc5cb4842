/*
 * Finds the nearest box along a ray by walking the active nodes and clipping the ray against each
 * collider's box in local space. Raycast hands BoxCollider3D::intersect the best distance so far
 * as its limit, so a hit shortens the search for later boxes.
 */
#include "platform/world/Physics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Scene.h"

namespace platform::world {

std::optional<float> BoxCollider3D::intersect(const Ray& ray, float maxDistance) const {
    // In local space the box is axis-aligned; the ray's parameter stays world distance
    // because the local direction is not normalised.
    const Node& n = node();
    const Vec3 o = n.inverseTransformPoint(ray.origin);
    // Subtracting two transformed points cancels the node's translation but keeps its scale: under
    // a scale of 2 a unit direction becomes 0.5 long, so t still counts world units.
    const Vec3 d = n.inverseTransformPoint(ray.origin + ray.direction) - o;
    const Vec3 half = size.scaled({0.5f, 0.5f, 0.5f});
    const Vec3 lo = center - Vec3{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    const Vec3 hi = center + Vec3{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    // Starting at 0 leaves out what lies behind the origin; a ray that begins inside the box hits
    // at 0.
    float tmin = 0, tmax = maxDistance;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, so it must already lie between
        // them; dividing would blow up.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < los[i] || os[i] > his[i]) return std::nullopt;
            continue;
        }
        float t1 = (los[i] - os[i]) / ds[i], t2 = (his[i] - os[i]) / ds[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return std::nullopt;
    }
    return tmin;
}

std::optional<RaycastHit> Raycast(const Scene& scene, const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::optional<RaycastHit> best;
    for (Node* root : scene.roots()) {
        for (BoxCollider3D* c : root->getComponentsInChildren<BoxCollider3D>(false)) {
            if (!c->isActiveAndEnabled()) continue;
            const int layer = c->node().layer();
            // Shifting by 32 or more is undefined, hence the range test first. Layer 3 passes a
            // mask of 8.
            if (layer < 0 || layer >= 32 || (layerMask >> layer & 1u) == 0) continue;
            auto t = c->intersect(ray, best ? best->distance : maxDistance);
            if (!t || (best && *t >= best->distance)) continue;
            best = RaycastHit{&c->node(), c, ray.point(*t), *t};
        }
    }
    return best;
}

}  // namespace platform::world
