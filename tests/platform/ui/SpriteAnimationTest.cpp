/*
 * Checks that a SpriteAnimation takes its frames from the atlas of the sprite on the same node and
 * writes the current frame's name into that sprite. The fixture gives the sprite its atlas before
 * a test adds the animation, and the virtual clock then drives the frames step by step.
 */
#include <gtest/gtest.h>

#include "platform/render/Atlas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "support/TestApp.h"

using namespace platform;
using namespace platform::ui;

namespace {

class SpriteAnimationTest : public ::testing::Test {
protected:
    tk::test::TestApp t;
    Node& node = t.scene().createRoot("Fire");
    Sprite& sprite = node.addComponent<Sprite>();

    void SetUp() override {
        auto atlas = std::make_shared<render::Atlas>("fx", nullptr);
        // Added out of order and with one foreign prefix, so both the name sort and the prefix
        // filter have work to do.
        for (const char* name : {"fire_03", "fire_01", "smoke_01", "fire_02"}) {
            render::SpriteData d;
            d.name = name;
            atlas->addSprite(d);
        }
        sprite.setAtlas(atlas);
    }
};

}  // namespace

TEST_F(SpriteAnimationTest, FramesByPrefixInNameOrderAtTheFrameRate) {
    auto& anim = node.addComponent<SpriteAnimation>();
    anim.namePrefix = "fire_";
    anim.framesPerSecond = 10;
    anim.startDelay = 0.2f;
    t.clock().setTimeScale(0);  // runs on unscaled time
    t.step(0.1);
    EXPECT_EQ(anim.frames(), (std::vector<std::string>{"fire_01", "fire_02", "fire_03"}));
    EXPECT_EQ(sprite.spriteName, "fire_01");
    t.step(0.1);  // the delay ends
    EXPECT_EQ(sprite.spriteName, "fire_01");
    t.step(0.1);
    EXPECT_EQ(sprite.spriteName, "fire_02");
    // At 10 frames a second each step of 0.1 moves one frame on: fire_03, then fire_01.
    t.stepFrames(2, 0.1);
    EXPECT_EQ(sprite.spriteName, "fire_01");  // looped round
    EXPECT_TRUE(anim.isPlaying());
}

TEST_F(SpriteAnimationTest, ASingleRunStopsOnTheLastFrameAndReports) {
    auto& anim = node.addComponent<SpriteAnimation>();
    anim.namePrefix = "fire_";
    anim.framesPerSecond = 10;
    anim.loop = false;
    int reports = 0;
    anim.onFinished = [&](SpriteAnimation&) { ++reports; };
    // Three frames last 0.3 seconds, so six steps run well past the end and would show up a second
    // report.
    t.stepFrames(6, 0.1);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(sprite.spriteName, "fire_03");
    EXPECT_EQ(reports, 1);
    anim.ResetToBeginning();
    EXPECT_EQ(sprite.spriteName, "fire_01");
    EXPECT_TRUE(anim.isPlaying());
    anim.namePrefix = "smoke_";
    anim.RebuildSpriteList();
    EXPECT_EQ(anim.frames(), (std::vector<std::string>{"smoke_01"}));
    EXPECT_EQ(sprite.spriteName, "smoke_01");
}
