#include <gtest/gtest.h>

#include "platform/world/Particles.h"
#include "support/TestApp.h"

using namespace platform;
using namespace platform::world;

namespace {

class ParticlesTest : public ::testing::Test {
protected:
    tk::test::TestApp t;
    Node& effect = t.scene().createRoot("Effect");

    ParticleSystem& system(Node& n, bool unscaled = false) {
        auto& ps = n.addComponent<ParticleSystem>();
        ps.emissionRate = 10;
        ps.startLifetime = 1;
        ps.duration = 2;
        ps.loop = false;
        ps.useUnscaledTime = unscaled;
        return ps;
    }
};

}  // namespace

TEST_F(ParticlesTest, EmitsAfterItsDelayForItsDurationWithinTheCap) {
    auto& ps = system(effect);
    ps.startDelay = 0.5f;
    ps.maxParticles = 8;
    t.step(0.1);  // wakes and plays
    t.advance(0.4, 0.1);
    EXPECT_EQ(ps.particleCount(), 0);  // still in its delay
    t.advance(0.5, 0.1);
    EXPECT_GE(ps.particleCount(), 4);
    EXPECT_LE(ps.particleCount(), 5);
    t.advance(1.0, 0.1);
    EXPECT_EQ(ps.particleCount(), 8);  // capped
    t.advance(2.0, 0.1);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isStopped());  // the last ones lived out their lifetime
}

TEST_F(ParticlesTest, StepSimulationMovesASystemThatGameTimeHoldsStill) {
    auto& scaled = system(effect);
    Node& other = t.scene().createRoot("RealTime");
    auto& real = system(other, true);
    t.clock().setTimeScale(0);
    t.advance(0.5, 0.1);
    EXPECT_EQ(scaled.particleCount(), 0);
    EXPECT_EQ(real.particleCount(), 5);  // advanced by real time

    // Stepped by hand without a restart: it goes on from where it stood.
    scaled.Simulate(0.3f);
    EXPECT_EQ(scaled.particleCount(), 3);
    scaled.Simulate(0.2f);
    EXPECT_EQ(scaled.particleCount(), 5);
    scaled.Simulate(0.1f, true);  // with a restart: from nothing
    EXPECT_EQ(scaled.particleCount(), 1);
}

TEST_F(ParticlesTest, RestartAllReplaysEveryEnabledSystemUnderANode) {
    auto& a = system(effect);
    Node& child = effect.createChild("Spark");
    auto& b = system(child);
    Node& off = effect.createChild("Off");
    auto& c = system(off);
    c.setEnabled(false);
    c.Stop();
    t.step(0.1);
    t.advance(2.5, 0.1);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());
    ParticleSystem::restartAll(effect);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
    EXPECT_FALSE(c.isPlaying());
    EXPECT_FLOAT_EQ(a.time(), 0);
}

TEST_F(ParticlesTest, OldStyleEmittersLiveByEnergyAndFollowTheirSwitch) {
    auto& e = effect.addComponent<ParticleEmitter>();
    e.minEmission = 8;
    e.maxEmission = 12;  // 10 a second
    e.minEnergy = 0.5f;
    e.maxEnergy = 1.0f;
    t.stepFrames(5, 0.1);
    EXPECT_EQ(e.particleCount(), 5);
    // From one second on every particle is at most a second old: between 5 and 10 live.
    t.stepFrames(20, 0.1);
    EXPECT_GE(e.particleCount(), 5);
    EXPECT_LE(e.particleCount(), 10);

    // Switched off it sends no more and the last ones die out by their energy.
    e.emit = false;
    t.step(0.45);
    EXPECT_GT(e.particleCount(), 0);  // none lives less than half a second
    t.step(0.56);
    EXPECT_EQ(e.particleCount(), 0);

    // The game's time scale holds it still; Simulate moves it by hand.
    e.emit = true;
    t.clock().setTimeScale(0);
    t.stepFrames(10, 0.1);
    EXPECT_EQ(e.particleCount(), 0);
    e.Simulate(0.3f);
    EXPECT_EQ(e.particleCount(), 3);
}
