#pragma once
// Shared operations on object trees: layers, render queues, preparing loaded effects for
// drawing, restarting and thinning out particles, and flat distances.

#include "platform/core/Math.h"

namespace platform {
class Node;
}

namespace com::oru::ai {

class TGFC_Utils {
public:
    // Stops at objects already on the layer.
    static void SetLayer(platform::Node& go, int layer);
    // Also stops at objects on layer `skip`.
    static void SetLayerSkip(platform::Node& go, int layer, int skip);
    static void SetLayerForce(platform::Node& go, int layer);
    static void SetRenderQueue(platform::Node& go, int renderQ);
    // Re-binds by name the shaders of every material (with `materials`) or of each
    // renderer's main material in the tree.
    static void PrepareShader(platform::Node& o, bool materials);
    // Layer, render queue and (with `shader`) a re-bound shader for the enabled particle
    // systems and every mesh renderer.
    static void PrepareParticle(platform::Node& o, int layer, int renderQ, bool shader, bool isAll);
    static void ReplayParticle(platform::Node& o);
    // Caps the total particle count of the enabled particle systems.
    static void ReduceParticle(platform::Node& o, int maxParticles, bool isAll);
    static float GetParticleDuration(platform::Node& o);
    // The enabled particle systems and every old-style emitter keep running on real time while
    // the game stands still.
    static void IgnoreParticleTimeScale(platform::Node& o);
    static float DistanceIgnoreY(platform::Vec3 a, platform::Vec3 b);
    static float DistanceX(platform::Vec3 a, platform::Vec3 b);
};

}  // namespace com::oru::ai
