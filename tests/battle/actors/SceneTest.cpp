/*
 * Checks scene-level helpers: playback on real time while the time scale is zero, fog copied to
 * the scene, a timed dissolve, and a controller that forwards role changes to a handler. The fog
 * and the controller are reached through static instances, so what a test puts there is shared
 * state.
 */
#include "ActorFixture.h"

#include "battle/actors/BattleScene.h"
#include "platform/world/Particles.h"

using namespace actors_test;

namespace {
class SceneTest : public ActorTest {};
}  // namespace

TEST_F(SceneTest, RealTimeKeepsRunningWhileTheGameStandsStill) {
    auto& fxNode = t.scene().createRoot("fx");
    auto& ps = fxNode.addComponent<platform::world::ParticleSystem>();
    fxNode.addComponent<UnpauseParticleSystem>();
    ps.Play();
    t.clock().setTimeScale(0);
    t.stepFrames(10, 0.1);
    EXPECT_GT(ps.particleCount(), 0);  // emitted on real time
    const float before = TGFC_RealTime::time(t.scene());
    t.step(0.1);
    t.clock().advanceRealTime(3);
    t.step(0.1);
    // Only the delta is capped: the three-second jump reads as 1, while the running time below
    // still moves on by more than 3.
    EXPECT_FLOAT_EQ(TGFC_RealTime::deltaTime(t.scene()), 1);  // a stall reads as one second
    EXPECT_GT(TGFC_RealTime::time(t.scene()), before + 3);

    // A clip played on real time loops while the game is frozen.
    auto& role = t.scene().createRoot("clip");
    auto& anim = role.addComponent<platform::world::Animation>();
    anim.AddClip(std::make_shared<platform::world::AnimationClip>("5", 1.0f, platform::world::WrapMode::Once));
    bool done = false;
    role.addComponent<AIAudio>().startRoutine(AnimationPlayIgnoreTimeScale::Play(anim, "5", true, [&] { done = true; }));
    t.stepFrames(5, 0.1);
    // Five frames of 0.1 reach the middle of the one-second clip; the tolerance allows about one
    // frame of offset. Twelve frames pass its end, and the callback fires.
    EXPECT_NEAR(anim.state("5")->normalizedTime(), 0.5f, 0.11f);
    EXPECT_FALSE(done);
    t.stepFrames(7, 0.1);
    EXPECT_TRUE(done);
}

TEST_F(SceneTest, FogAndDissolve) {
    auto& n = t.scene().createRoot("scene");
    auto& fog = n.addComponent<SelectFog>();
    fog.color = {0.1f, 0.2f, 0.3f, 1};
    fog.starfog = 10;
    fog.endfog = 40;
    EXPECT_EQ(SelectFog::Instance, &fog);
    t.step();
    EXPECT_TRUE(t.scene().fog().enabled);
    EXPECT_FLOAT_EQ(t.scene().fog().end, 40);

    auto r = makeRole("fade", roleTemplate({}));
    r.body->material().setFloat("_Amount", 1);
    auto& fade = r.model->addComponent<TGFC_Disappear>();
    fade.renders.emplace_back(r.body);
    fade.setEnabled(false);
    // Begin finds the fade component through the node and runs it although it was disabled; the
    // amount falls from 1 to 0 in one second, so half a second reads about 0.5.
    TGFC_Disappear::Begin(*r.model, 1.0f, 0.0f);
    t.advance(0.5, 0.05);
    EXPECT_NEAR(*r.body->material().getFloat("_Amount"), 0.5f, 0.08f);
    t.advance(0.6, 0.05);
    EXPECT_NEAR(*r.body->material().getFloat("_Amount"), 0.0f, 1e-4);

    struct Sim : TavStudioFightSimulateHandler {
        std::vector<int> added;
        void Simulate() override {}
        void AddRole(int id) override { added.push_back(id); }
        void UpdateRole(int) override {}
        void RemoveRole(int) override {}
    } sim;
    auto& controller = TavStudioFightSimulateController::Instance();
    controller.AddRole(1);  // no handler: dropped
    controller.handler = &sim;
    controller.AddRole(2);
    // The handler is a local object and the controller is static, so the pointer must be cleared
    // before sim goes out of scope.
    controller.handler = nullptr;
    EXPECT_EQ(sim.added, std::vector<int>{2});
}
