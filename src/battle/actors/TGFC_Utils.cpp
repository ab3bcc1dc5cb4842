/*
 * Walks a node tree and changes the layers, materials or particle systems found in it. The
 * particle functions share one filter, liveSystems, so a system whose renderer is missing or
 * disabled is neither prepared, replayed, thinned out, timed nor kept running. The distance
 * functions at the end work on plain vectors and touch no node.
 */
#include "battle/actors/TGFC_Utils.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/TavStudioTimeScale.h"
#include "platform/core/Node.h"
#include "platform/world/Particles.h"
#include "platform/world/Renderer3D.h"
#include "startup/ShaderHandler.h"

namespace com::oru::ai {

using platform::Node;
using platform::world::ParticleSystem;
using platform::world::ParticleSystemRenderer;

namespace {
// The return ends the whole branch, not just this node: with target layer 8, a child already on 8
// keeps its own children as they are, even if those are on layer 0. SetLayerForce is the way to
// reach them.
void layerSkip(Node& go, int layer, int skip, bool useSkip) {
    if (go.layer() == layer || (useSkip && go.layer() == skip)) return;
    go.setLayer(layer);
    for (Node* c : go.children()) layerSkip(*c, layer, skip, useSkip);
}

// Particle systems whose renderer exists and is enabled.
std::vector<ParticleSystem*> liveSystems(Node& o, bool includeInactive) {
    std::vector<ParticleSystem*> out;
    for (auto* ps : o.getComponentsInChildren<ParticleSystem>(includeInactive)) {
        auto* r = ps->node().getComponent<ParticleSystemRenderer>();
        if (r && r->enabled()) out.push_back(ps);
    }
    return out;
}
}  // namespace

void TGFC_Utils::SetLayer(Node& go, int layer) { layerSkip(go, layer, 0, false); }
void TGFC_Utils::SetLayerSkip(Node& go, int layer, int skip) { layerSkip(go, layer, skip, true); }
void TGFC_Utils::SetLayerForce(Node& go, int layer) { go.setLayerRecursiveForced(layer); }

// Inactive objects are included, so an effect part switched on later already has the queue.
void TGFC_Utils::SetRenderQueue(Node& go, int renderQ) {
    for (auto* r : go.getComponentsInChildren<platform::world::Renderer3D>(true))
        for (auto& m : r->materials)
            if (m) m->setRenderQueue(renderQ);
}

void TGFC_Utils::PrepareShader(Node& o, bool materials) {
    for (auto* r : o.getComponentsInChildren<platform::world::Renderer3D>(true)) {
        if (materials) {
            for (auto& m : r->materials)
                if (m) ShaderHandler::ReplaceShader(*m);
        } else if (!r->materials.empty() && r->materials.front()) {
            ShaderHandler::ReplaceShader(*r->materials.front());
        }
    }
}

void TGFC_Utils::PrepareParticle(Node& o, int layer, int renderQ, bool shader, bool isAll) {
    o.setLayer(layer);
    auto prepare = [&](platform::world::Renderer3D& r) {
        r.node().setLayer(layer);
        platform::render::Material& m = r.material();
        m.setRenderQueue(renderQ);
        if (shader) ShaderHandler::ReplaceShader(m);
    };
    // The renderer can be dereferenced unchecked because liveSystems returns only systems that
    // have one.
    for (auto* ps : liveSystems(o, isAll)) prepare(*ps->node().getComponent<ParticleSystemRenderer>());
    for (auto* mr : o.getComponentsInChildren<platform::world::MeshRenderer>(isAll)) prepare(*mr);
}

void TGFC_Utils::ReplayParticle(Node& o) {
    for (auto* ps : liveSystems(o, false)) {
        if (ps->isPlaying()) ps->Stop();
        ps->Play();
    }
}

// Scales the systems by one common factor, so their proportions stay. With a cap of 1000 and
// systems of 1500 and 500, the sum is 2000, the factor 0.5 and the results 750 and 250. A cap of 0
// means no limit, and a system that had particles keeps at least 1.
void TGFC_Utils::ReduceParticle(Node& o, int maxParticles, bool isAll) {
    if (maxParticles == 0) return;
    auto systems = liveSystems(o, isAll);
    long long sum = 0;
    for (auto* ps : systems) sum += ps->maxParticles;
    if (sum <= maxParticles) return;
    const double f = static_cast<double>(maxParticles) / static_cast<double>(sum);
    for (auto* ps : systems)
        if (ps->maxParticles > 0) ps->maxParticles = std::max(1, static_cast<int>(ps->maxParticles * f));
}

// Looping systems have no end and are left out. A delay of 0.5 with a duration of 2 counts as 2.5;
// the result is 0 when nothing qualifies.
float TGFC_Utils::GetParticleDuration(Node& o) {
    float longest = 0;
    for (auto* ps : liveSystems(o, false))
        if (!ps->loop) longest = std::max(longest, ps->startDelay + ps->duration);
    return longest;
}

// The checks for an existing helper let this be called repeatedly: two helpers on one node would
// each advance the effect by the full frame time.
void TGFC_Utils::IgnoreParticleTimeScale(Node& o) {
    for (auto* ps : liveSystems(o, false))
        if (!ps->node().getComponent<UnpauseParticleSystem>()) ps->node().addComponent<UnpauseParticleSystem>();
    for (auto* e : o.getComponentsInChildren<platform::world::ParticleEmitter>(false))
        if (!e->node().getComponent<UnpauseParticleEmitter>()) e->node().addComponent<UnpauseParticleEmitter>();
}

float TGFC_Utils::DistanceIgnoreY(platform::Vec3 a, platform::Vec3 b) {
    a.y = 0;
    b.y = 0;
    return (a - b).length();
}

float TGFC_Utils::DistanceX(platform::Vec3 a, platform::Vec3 b) { return std::fabs(a.x - b.x); }

}  // namespace com::oru::ai
