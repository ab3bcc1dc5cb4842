/*
 * Checks how an effect's materials move from the shaders their content brought to the engine's
 * own, and how preparing particles also sets layer and render queue. The fixture builds one node
 * tree with live, switched-off and inactive renderers; TGFC_Utils changes it, and the helpers read
 * the result back by child name. build() has to run before those helpers, as they go through root.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/actors/TGFC_Utils.h"
#include "platform/render/Material.h"
#include "platform/world/Particles.h"
#include "platform/world/Renderer3D.h"
#include "startup/ShaderHandler.h"
#include "support/TestApp.h"

using com::oru::ai::TGFC_Utils;
using platform::Node;
using platform::world::Renderer3D;

namespace {

class EffectPrepTest : public ::testing::Test {
protected:
    tk::test::TestApp t;
    Node* root = nullptr;

    // The library is made from the app in t, so TearDown drops it while that app still exists.
    void SetUp() override { ShaderHandler::library.install(std::make_shared<ShaderHandler::Library>(t.app())); }
    void TearDown() override { ShaderHandler::library.reset(); }

    template <class R>
    R& renderer(Node& n, std::initializer_list<const char*> shaders) {
        auto& r = n.addComponent<R>();
        for (const char* s : shaders) {
            auto m = std::make_shared<platform::render::Material>();
            m->setLoadedShader(s);
            r.materials.push_back(std::move(m));
        }
        return r;
    }
    // An effect as loaded: a mesh with two materials, a live and a switched-off particle
    // system, and an inactive mesh.
    void build() {
        root = &t.scene().createRoot("Effect");
        renderer<platform::world::MeshRenderer>(root->createChild("Body"), {"Mobile/Particles/Additive", "KW/UnlitCutoutEtcHalf"});
        auto& sparks = root->createChild("Sparks");
        sparks.addComponent<platform::world::ParticleSystem>();
        renderer<platform::world::ParticleSystemRenderer>(sparks, {"Mobile/Particles/Alpha Blended"});
        auto& off = root->createChild("Off");
        off.addComponent<platform::world::ParticleSystem>();
        // Just the renderer component is off here and the node stays active; Hidden below is the
        // reverse, an enabled renderer on an inactive node.
        renderer<platform::world::ParticleSystemRenderer>(off, {"Mobile/Particles/Additive"}).setEnabled(false);
        auto& hidden = root->createChild("Hidden");
        renderer<platform::world::MeshRenderer>(hidden, {"Mobile/Particles/Additive"});
        hidden.setActive(false);
    }
    // "engine:NAME" for a material bound to the engine's shader, "loaded:NAME" for one still on
    // the shader its content brought.
    std::string state(const char* child, std::size_t index = 0) {
        const auto* s = root->findChild(child)->getComponent<Renderer3D>()->materials.at(index)->shader();
        // Compares shader pointers, not names: a loaded shader that shares its name with an engine
        // one still counts as loaded, as KW/UnlitCutoutEtcHalf does.
        return (s == t.app().shaders().find(s->name) ? "engine:" : "loaded:") + s->name;
    }
    int queue(const char* child) {
        return root->findChild(child)->getComponent<Renderer3D>()->materials.at(0)->renderQueue();
    }
};

TEST_F(EffectPrepTest, PrepareShaderRebindsMainOrEveryMaterial) {
    build();
    // With false, Body's first material is rebound and its second keeps the loaded shader until
    // the call with true.
    TGFC_Utils::PrepareShader(*root, false);
    EXPECT_EQ(state("Body", 0), "engine:Particles/Additive");
    EXPECT_EQ(state("Body", 1), "loaded:KW/UnlitCutoutEtcHalf");
    EXPECT_EQ(state("Off"), "engine:Particles/Additive");  // every renderer, enabled or not
    EXPECT_EQ(state("Hidden"), "engine:Particles/Additive");
    TGFC_Utils::PrepareShader(*root, true);
    EXPECT_EQ(state("Body", 1), "engine:KW/UnlitCutoutEtcHalf");
}

TEST_F(EffectPrepTest, PrepareParticleTouchesLiveParticlesAndMeshes) {
    // shader decides whether materials are rebound, isAll whether the inactive Hidden node is
    // reached: the second case gives Hidden layer 7 but leaves its shader loaded.
    struct Case {
        bool shader;
        bool isAll;
        const char* sparks;
        const char* hidden;
        int hiddenLayer;
    } cases[] = {
        {true, false, "engine:Particles/Alpha Blended", "loaded:Mobile/Particles/Additive", 0},
        {false, true, "loaded:Mobile/Particles/Alpha Blended", "loaded:Mobile/Particles/Additive", 7},
        {true, true, "engine:Particles/Alpha Blended", "engine:Particles/Additive", 7},
    };
    for (const auto& c : cases) {
        build();
        TGFC_Utils::PrepareParticle(*root, 7, 3100, c.shader, c.isAll);
        EXPECT_EQ(root->layer(), 7);
        EXPECT_EQ(state("Sparks"), c.sparks);
        EXPECT_EQ(queue("Sparks"), 3100);
        EXPECT_EQ(root->findChild("Sparks")->layer(), 7);
        EXPECT_EQ(state("Body", 0), c.shader ? "engine:Particles/Additive" : "loaded:Mobile/Particles/Additive");
        // Holds for isAll true as well: that flag widens the walk to inactive nodes, not to a
        // renderer's further materials.
        EXPECT_EQ(state("Body", 1), "loaded:KW/UnlitCutoutEtcHalf");
        EXPECT_EQ(state("Hidden"), c.hidden);
        EXPECT_EQ(root->findChild("Hidden")->layer(), c.hiddenLayer);
        // A particle system whose renderer is off is left as it was.
        EXPECT_EQ(state("Off"), "loaded:Mobile/Particles/Additive");
        EXPECT_NE(queue("Off"), 3100);
        EXPECT_EQ(root->findChild("Off")->layer(), 0);
        // The tree goes before the next case builds its own, so no layer, queue or shader carries
        // over.
        root->destroyNow();
        t.step();
    }
}

}  // namespace
