// The opening's choice with its three figures and the gold coins bursting out of the purse,
// drawn by the software renderer. TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include "GuideAnimFixture.h"
#include "support/Golden.h"

#include <algorithm>
#include <filesystem>

#include "battle/actors/AIOrder.h"
#include "framework/Utils.h"
#include "tutorial/GuideAnimationViews.h"
#include "tutorial/SixSecView.h"

namespace tk::test {
namespace {

using namespace platform::render;

std::filesystem::path golden(const char* name) { return std::filesystem::path(TK_TUTORIAL_GOLDEN_DIR) / name; }

// The empty subclass gives the picture tests a suite name of their own while they share the
// fixture unchanged.
class GuideAnimGoldenTest : public GuideAnimTest {};

TEST_F(GuideAnimGoldenTest, ChoiceOfTheFirstGeneral) {
    auto* view = openStep<com::varn::tutorial::SixSecView>(step(20, 20001), screens::kSixSec, true);
    ASSERT_NE(view, nullptr);
    app->advance(0.5);
    const DrawList& drawn = recorder.last();
    for (const char* text : {"选择你的第一位武将", "周子衡", "陈伯言", "吴文远"}) EXPECT_NE(drawn.find(text), nullptr) << text;
    for (const auto& slot : view->generals) {
        ASSERT_NE(slot->order(), nullptr);
        const std::string figure = slot->order()->node().path();
        // Drawn figures carry node paths, so a prefix match accepts the order's own node as well
        // as any part below it.
        EXPECT_TRUE(std::any_of(drawn.figures.begin(), drawn.figures.end(),
                                [&](const FigureCommand& f) { return f.node.starts_with(figure); }))
            << "each candidate's figure is drawn";
    }
    // Each slot's badge says what it marks.
    for (int i = 0; i < 3; ++i) {
        // The index is part of the path, giving Slot0/Special to Slot2/Special. The lookup yields
        // null when nothing was drawn for that node, so the assertion must come before the caption
        // is read.
        const DrawCommand* badge = drawn.findByNode("Manager/UI Root/SixSec/Slot" + std::to_string(i) + "/Special");
        ASSERT_NE(badge, nullptr) << i;
        EXPECT_FALSE(badge->caption.empty()) << badge->node;
    }
    // An empty result means the pictures agree; any other text appears in the failure message.
    EXPECT_EQ(compareWithGolden(app->app(), golden("sixsec-choice.png")), "");
}

TEST_F(GuideAnimGoldenTest, GoldCoinsBurstingOut) {
    // Fixes the random sequence before the tap sets off the burst, so that the picture can repeat
    // from run to run.
    com::varn::manager::Utils::seed(11);
    ASSERT_NE(openStep<com::varn::tutorial::GuideMoneyView>(step(25, 401), screens::kGuideMoney), nullptr);
    ASSERT_EQ(app->tap("UI Root/GuideMoney/Purse"), "");
    // The stored picture belongs to this moment, 0.9 seconds after the tap; another duration calls
    // for a new picture.
    app->advance(0.9);
    for (const char* text : {"新手奖励", "点击领取，元宝将飞入你的库房"}) EXPECT_NE(recorder.last().find(text), nullptr) << text;
    EXPECT_EQ(recorder.last().find("领取元宝"), nullptr) << "the purse has gone";
    EXPECT_EQ(compareWithGolden(app->app(), golden("guide-money.png")), "");
}

// The purse, the box and the city each stand on their shadow: it lies under their lower edge,
// not apart from them as an empty bar.
TEST_F(GuideAnimGoldenTest, EachRewardStandsOnItsShadow) {
    struct Case {
        int type, id, screen;
        const char* object;
    };
    const Case cases[] = {{25, 401, screens::kGuideMoney, "GuideMoney/Purse"},
                          {26, 402, screens::kGuideBox, "GuideBox/Button"},
                          {27, 403, screens::kGuideCity, "GuideCity/Button"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // The purse's screen has a different view class from the other two, so the type passed to
        // openStep depends on the case.
        if (c.type == 25) ASSERT_NE(openStep<com::varn::tutorial::GuideMoneyView>(step(c.type, c.id), c.screen), nullptr);
        else ASSERT_NE(openStep<com::varn::tutorial::GuideGroupView>(step(c.type, c.id), c.screen), nullptr);
        app->advance(0.2);
        const DrawList& drawn = recorder.last();
        const std::string root = std::string("Manager/UI Root/") + c.object;
        const DrawCommand* back = drawn.findByNode(root + "/Back");
        const DrawCommand* shadow = drawn.findByNode(root + "/Shadow");
        ASSERT_TRUE(back && shadow);
        // Screen y grows downwards. With an object ending at 400, a shadow from 390 to 410 passes
        // both checks, one from 405 to 415 fails the first and one from 380 to 400 fails the
        // second.
        EXPECT_LT(shadow->dst.y, back->dst.bottom()) << "the shadow begins under the object";
        EXPECT_GT(shadow->dst.bottom(), back->dst.bottom()) << "and shows below it";
        // Nothing was tapped, so the step has not closed its screen. It is removed by hand and
        // given two frames to go before the next case opens.
        sm->RemoveScene(c.screen);
        app->stepFrames(2);
    }
}

}  // namespace
}  // namespace tk::test
