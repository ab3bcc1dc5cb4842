#pragma once
// Renderers on nodes of the 3D view: materials (a render queue each), an enabled flag, a
// kind, and the visible / invisible notices ("OnBecameVisible", "OnBecameInvisible", called
// by name on the node when some camera starts or stops seeing it). Mesh renderers draw as
// placeholder figures (see WorldView). A template lists its renderer's materials
// ("materials", see WorldFields.h), each with the shader it was made with, to be bound to
// the running engine's shader of the same name. A renderer also keeps which
// entry of the scene's lightmap set it uses and where in it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace platform::world {

enum class RendererKind { Mesh, SkinnedMesh, Particle };

class Renderer3D : public Component {
    TK_MESSAGES(Renderer3D, Component) {}

    virtual RendererKind kind() const = 0;

    std::vector<std::shared_ptr<render::Material>> materials;
    // The first material, made on first use when there is none.
    render::Material& material();
    // Every material's queue at once.
    void setRenderQueue(int queue);

    // The entry of the scene's lightmaps (-1: none) and its scale (x, y) and offset (z, w).
    int lightmapIndex = -1;
    std::array<float, 4> lightmapScaleOffset{1, 1, 0, 0};

    // The figure's size in its node's units: a body `height` tall and `width` wide, feet at
    // the node's origin.
    float height = 2;
    float width = 0.8f;

    bool isVisible() const { return m_visible; }

private:
    friend class WorldView;
    bool m_visible = false;
};

class MeshRenderer : public Renderer3D {
    TK_MESSAGES(MeshRenderer, Renderer3D) {}
    RendererKind kind() const override { return RendererKind::Mesh; }
};

// An axis-aligned box: centre and full size.
struct Bounds {
    Vec3 center;
    Vec3 size;
};

class SkinnedMeshRenderer : public Renderer3D {
    TK_MESSAGES(SkinnedMeshRenderer, Renderer3D) {}
    RendererKind kind() const override { return RendererKind::SkinnedMesh; }
    // The mesh's own box, in its node's units (a template field).
    Bounds meshBounds;
};

class ParticleSystemRenderer : public Renderer3D {
    TK_MESSAGES(ParticleSystemRenderer, Renderer3D) {}
    RendererKind kind() const override { return RendererKind::Particle; }
    float lengthScale = 2;
    float velocityScale = 0;
    bool meshes = false;  // draws each particle as a mesh instead of a billboard
};

}  // namespace platform::world
