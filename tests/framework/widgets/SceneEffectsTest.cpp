#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/widgets/SceneEffects.h"
#include "framework/widgets/WidgetsFixture.h"

namespace tk::test {
namespace {

using namespace com::varn::manager;

class SceneEffectsTest : public WidgetsTest {};

TEST_F(SceneEffectsTest, AspectScaleFollowsTheScreenShape) {
    struct Case {
        int w, h;
        float rx, ry;
    };
    const Case cases[] = {{1136, 640, 1.0f, 1136.0f / 960.0f}, {960, 640, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        t.app().setScreenSize(c.w, c.h);
        platform::Node& n = root->createChild("Scaled");
        n.setActive(false);
        auto& s = n.addComponent<ScaleScript>();
        s.screenWidth = 960;
        s.screenHeight = 640;
        n.setActive(true);
        t.step();
        EXPECT_NEAR(n.localScale().x, c.rx, 1e-3) << c.w;
        EXPECT_NEAR(n.localScale().y, c.ry, 1e-3) << c.w;
    }
}

TEST_F(SceneEffectsTest, RotationTurnsOverFiveFramesAndIgnoresClicksMeanwhile) {
    platform::Node& n = root->createChild("Turn");
    auto& r = n.addComponent<Rotation>();
    r._to = {0, 0, 90};
    r.OnClick();
    r.OnClick();  // ignored while turning
    t.stepFrames(7);
    EXPECT_NEAR(n.localEulerAngles().z, 90, 0.01);
    EXPECT_FALSE(r.busy());
    r.OnClick();  // back again
    t.stepFrames(7);
    EXPECT_NEAR(std::fmod(n.localEulerAngles().z + 360, 360), 0, 0.01);
}

TEST_F(SceneEffectsTest, TimedComponentsCallActivateAndDestroyOnTime) {
    platform::Node& effect = root->createChild("Effect");
    effect.setActive(false);
    auto& timed = effect.addComponent<SM_destroyThisTimedC>();
    timed.eventReceiver = receiver;
    timed.callWhenFinish = "OnIndex";
    timed.skill_wait_time = 0.5f;
    timed.lineIndex = 3;
    timed.destroyTime = 1;
    platform::Node& later = root->createChild("Later");
    later.setActive(false);
    auto& activator = effect.addComponent<SM_ActiveThisTimedC>();
    activator.activeTime = 0.8f;
    activator.activeTarget = &later;
    effect.setActive(true);
    t.advance(0.6);
    EXPECT_EQ(log, std::vector<std::string>{"OnIndex 3"});
    EXPECT_FALSE(later.activeSelf());
    t.advance(0.3);
    EXPECT_TRUE(later.activeSelf());
    t.advance(0.3);
    EXPECT_EQ(root->find("Effect"), nullptr) << "destroyed after destroyTime";

    platform::Node& hidden = root->createChild("Hidden");
    hidden.addComponent<HideAndDestroy>();
    t.step();
    EXPECT_FALSE(hidden.activeSelf());
    t.step();
    EXPECT_EQ(hidden.getComponent<HideAndDestroy>(), nullptr);
}

}  // namespace
}  // namespace tk::test
