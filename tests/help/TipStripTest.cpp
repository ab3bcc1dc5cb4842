// The tip strip of the conquest map: tips pushed by the server (response 27 of type 6) scroll
// one by one while the map is on top, wait while another screen covers it, and tips that came
// while no map was open show once it is.

#include "HelpFixture.h"

#include "protocol/account/Confirmation.h"

namespace tk::test {
namespace {

std::shared_ptr<com::varn::messages::WarningResponse> tip(const std::string& text) {
    auto w = std::make_shared<com::varn::messages::WarningResponse>();
    w->setType(6);
    w->setWarningContent(text);
    return w;
}

class TipStripTest : public HelpTest {
protected:
    void SetUp() override {
        HelpTest::SetUp();
        ASSERT_NE(openMain(), nullptr);
        auto* map = sm->getSceneViewer(screens::kConquerMap);
        ASSERT_NE(map, nullptr);
        strip = map->node().getComponentInChildren<HelpMMScript>(true);
        ASSERT_NE(strip, nullptr);
        rest = strip->labelTips[1]->node().localPosition();
    }
    bool showing() const { return strip->objTips->activeInHierarchy(); }
    std::string text() const { return strip->labelTips[0]->text; }
    float rise() const { return strip->labelTips[0]->node().localPosition().y - rest.y; }

    HelpMMScript* strip = nullptr;
    platform::Vec3 rest;
};

TEST_F(TipStripTest, QueuedTipsScrollInStandAndScrollOutOneAfterAnother) {
    EXPECT_FALSE(showing());
    // The first starts 0.1 s after it came, its steps run every 0.1 s from 0.3 s later.
    for (const char* t : {"第一条", "第二条", "第三条"}) push(27, tip(t));
    app->advance(0.8);
    ASSERT_TRUE(showing());
    EXPECT_EQ(text(), "第一条");
    EXPECT_EQ(HelpMMScript::listTips().size(), 2u);
    EXPECT_FLOAT_EQ(rise(), 36) << "in by 36 units in four steps";
    app->advance(1.8);
    EXPECT_FLOAT_EQ(rise(), 36) << "it stands";
    app->advance(0.58);
    EXPECT_FLOAT_EQ(rise(), 72) << "and goes out by 36 more";
    // 3.4 s after the first, the second takes the strip from the rest position.
    app->advance(0.3);
    EXPECT_EQ(text(), "第二条");
    EXPECT_FLOAT_EQ(rise(), 0);
    app->advance(3.4);
    EXPECT_EQ(text(), "第三条");
    app->advance(4.0);
    EXPECT_FALSE(showing()) << "the strip hides when the queue is empty";
    EXPECT_TRUE(HelpMMScript::listTips().empty());
    EXPECT_FLOAT_EQ(rise(), 0);
}

TEST_F(TipStripTest, ATipWaitsWhileAnotherScreenCoversTheMapAndShowsWhenItIsBack) {
    ASSERT_NE(open<SceneViewer>(screens::kTurntableViewScript), nullptr);
    push(27, tip("等待中的提示"));
    app->advance(1.0);
    EXPECT_FALSE(showing());
    EXPECT_EQ(HelpMMScript::listTips().size(), 1u) << "the tip is kept, not dropped";

    sm->RemoveScene(screens::kTurntableViewScript);
    app->advance(0.6);
    EXPECT_TRUE(showing());
    EXPECT_EQ(text(), "等待中的提示");
}

TEST_F(TipStripTest, TipsThatCameWithoutAMapShowOnTheNextStrip) {
    HelpMMScript::addPendingTip("离线提示");
    sm->RemoveScene(screens::kConquerMap);
    app->stepFrames(2);
    auto* map = sm->loadScene(screens::kConquerMap);
    ASSERT_NE(map, nullptr);
    app->advance(0.6);
    EXPECT_TRUE(strip->objTips->activeInHierarchy());
    EXPECT_EQ(text(), "离线提示");
}

}  // namespace
}  // namespace tk::test
