/*
 * Turns the scene into draw-list figures once per frame and tells renderers when they come into or
 * go out of view. WorldView::fill gathers the renderers once, then tests them against every
 * camera, so a renderer seen by two cameras gives two figures but at most one notice of each kind.
 * The `seen` flags join the cameras' results, and `m_shown` carries them to the next frame, where
 * the comparison shows what disappeared.
 */
#include "platform/world/WorldView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/world/Animation.h"
#include "platform/world/Camera3D.h"
#include "platform/world/Renderer3D.h"

namespace platform::world {

namespace {

// A steady colour per name, light enough to read the name on.
Color colorOfName(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a: the same colour on every machine
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    // Each channel takes one byte of the hash and maps it to 0.35 for 0 up to 0.85 for 255.
    auto channel = [&](int shift) { return 0.35f + static_cast<float>((h >> shift) & 0xff) / 255.0f * 0.5f; };
    return {channel(0), channel(8), channel(16), 1};
}

}  // namespace

std::vector<Camera3D*> WorldView::cameras() const {
    std::vector<Camera3D*> out;
    for (Node* root : m_scene.roots())
        for (Camera3D* c : root->getComponentsInChildren<Camera3D>(false))
            if (c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so cameras of equal depth keep the order of the scene walk.
    std::stable_sort(out.begin(), out.end(), [](Camera3D* a, Camera3D* b) { return a->depth < b->depth; });
    return out;
}

void WorldView::fill(render::DrawList& list) {
    // Only active objects can be seen, so the walk leaves inactive subtrees (pools, parked
    // copies) out: a frame costs what is live, not what the scene keeps.
    std::vector<Renderer3D*> renderers;
    for (Node* root : m_scene.roots())
        for (Renderer3D* r : root->getComponentsInChildren<Renderer3D>(false)) renderers.push_back(r);
    const auto cams = cameras();
    const Fog& fog = m_scene.fog();
    // Runs parallel to `renderers`: index i means the same renderer in both, so neither may be
    // reordered.
    std::vector<char> seen(renderers.size(), 0);

    for (Camera3D* cam : cams) {
        std::vector<render::FigureCommand> figures;
        const float w = static_cast<float>(cam->pixelWidth()), h = static_cast<float>(cam->pixelHeight());
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            Renderer3D* r = renderers[i];
            // The walk filters by active node only; a disabled component on an active node is
            // dropped here.
            if (!r->isActiveAndEnabled() || r->kind() == RendererKind::Particle) continue;
            const Node& n = r->node();
            if (!cam->sees(n.layer())) continue;
            const Vec3 feet = n.position();
            const Vec3 scale = n.lossyScale();
            const Vec3 headWorld = n.transformPoint({0, r->height, 0});
            const Vec3 a = cam->WorldToScreenPoint(feet);
            const Vec3 b = cam->WorldToScreenPoint(headWorld);
            // Depth is judged at the feet alone, so a figure whose origin is nearer than the near
            // plane is left out whole.
            if (a.z <= cam->nearClipPlane || a.z > cam->farClipPlane) continue;
            // Screen pixels with y down for the draw list.
            const float footY = h - a.y, headY = h - b.y;
            const float tall = std::fabs(footY - headY);
            // Width follows from the height on screen: 100 pixels tall with width 0.8, height 2
            // and an even scale gives 40 pixels, or 80 when scale x is twice scale y. The lower
            // limits prevent a division by zero.
            const float wide = tall * (r->width / std::max(r->height, 1e-3f)) *
                               std::fabs(scale.x / (std::fabs(scale.y) > 1e-6f ? scale.y : 1.0f));
            render::Rect bounds{a.x - wide / 2, std::min(footY, headY), wide, tall};
            // The seen flag is set only after this test, so a figure wholly off screen counts as
            // not visible; one that just touches the edge is kept.
            if (bounds.right() < 0 || bounds.x > w || bounds.bottom() < 0 || bounds.y > h) continue;
            seen[i] = 1;

            render::FigureCommand f;
            f.node = n.path();
            f.name = n.name();
            f.position = feet;
            // Facing: the node's forward in the horizontal plane.
            const Vec3 fwd = n.rotation().rotate({0, 0, scale.z < 0 ? -1.0f : 1.0f});
            // Degrees from +z towards +x: a forward of +z gives 0, +x gives 90. A negative z scale
            // flips the forward vector beforehand, because the rotation alone does not carry the
            // mirroring.
            f.facing = std::atan2(fwd.x, fwd.z) * 180.0f / 3.14159265f;
            const Vec3 tip = cam->WorldToScreenPoint(feet + fwd);
            // Negated because the draw list has y down: pointing right gives 0, pointing up the
            // screen gives -90.
            f.facingOnScreen = std::atan2(-(tip.y - a.y), tip.x - a.x) * 180.0f / 3.14159265f;
            f.layer = n.layer();
            f.scale = scale;
            Color tint{1, 1, 1, 1};
            // Used when the renderer has no first material.
            int queue = 2000;
            if (!r->materials.empty() && r->materials.front()) {
                tint = r->materials.front()->color();
                queue = r->materials.front()->renderQueue();
            }
            const Color base = colorOfName(n.name());
            f.color = {base.r * tint.r, base.g * tint.g, base.b * tint.b, 1};
            // The material's alpha travels here only; the alpha in `color` stays 1, so it is not
            // applied twice.
            f.alpha = tint.a;
            f.renderQueue = queue;
            // An animation on the node or below it comes first; failing that, only the direct
            // parent is asked, not higher ancestors.
            if (const Animation* anim = n.getComponentInChildren<Animation>()) f.clip = anim->currentClip();
            else if (const Node* p = n.parent()) {
                if (const Animation* up = p->getComponent<Animation>()) f.clip = up->currentClip();
            }
            f.bounds = bounds;
            f.depth = a.z;
            f.fog = fog.amount(a.z);
            f.fogColor = fog.color;
            figures.push_back(std::move(f));
        }
        // Lower queues go first, then farther figures: queue 2000 at depths 5 and 9 and queue 3000
        // at 20 come out as 9, 5, 20. Sorting before appending keeps each camera's figures
        // together, with later cameras after earlier ones.
        std::stable_sort(figures.begin(), figures.end(), [](const render::FigureCommand& x, const render::FigureCommand& y) {
            if (x.renderQueue != y.renderQueue) return x.renderQueue < y.renderQueue;
            return x.depth > y.depth;
        });
        list.figures.insert(list.figures.end(), figures.begin(), figures.end());
    }

    // What was seen last frame and is not now (out of view, disabled, or no longer walked
    // because its object went inactive) is told so; then what came into view.
    std::vector<Renderer3D*> now;
    for (std::size_t i = 0; i < renderers.size(); ++i)
        if (seen[i]) now.push_back(renderers[i]);
    // Sorted by address purely for the binary search below; the order has no other meaning.
    std::sort(now.begin(), now.end());
    for (auto& before : m_shown) {
        Renderer3D* r = before.get();
        // The reference can yield null, so it is tested before the renderer is touched.
        if (!r || !r->m_visible || std::binary_search(now.begin(), now.end(), r)) continue;
        r->m_visible = false;
        platform::sendMessage(r->node(), "OnBecameInvisible");
    }
    std::vector<ComponentRef<Renderer3D>> shown;
    shown.reserve(now.size());
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (!seen[i]) continue;
        shown.emplace_back(renderers[i]);
        Renderer3D* r = shown.back().get();
        if (!r || r->m_visible) continue;
        // The flag changes before the message goes out, so a handler that asks isVisible() gets
        // the new state.
        r->m_visible = true;
        platform::sendMessage(r->node(), "OnBecameVisible");
    }
    // Replaced last, since the loop over what left the view needs the previous frame's list.
    m_shown = std::move(shown);
}

}  // namespace platform::world
