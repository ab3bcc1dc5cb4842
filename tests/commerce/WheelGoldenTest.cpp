// The lottery wheel with the server's prizes, pools and rankings, and the award wheel resting
// on its last result, drawn by the software renderer. TK_UPDATE_GOLDEN=1 writes the pictures
// instead of comparing.

#include <filesystem>

#include "CommerceFixture.h"
#include "commerce/WheelAwardScript.h"
#include "commerce/WheelLotteryScript.h"
#include "framework/Utils.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

using com::varn::commerce::TurntableAwardScript;
using com::varn::commerce::TurntableViewScript;

// Draws two wheel screens through the real fonts and compares each picture with a stored one. The
// fixture opens the fonts before the base set-up runs and hands them over through glyphs(), then
// fixes the clear colour, UI height and random seed so that runs can be compared. The test fills
// each screen with a hand-made response, lets half a second pass, looks for key texts in the last
// drawn frame, and only then compares the picture.
class WheelGoldenTest : public CommerceTest {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        CommerceTest::SetUp();
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
        com::varn::manager::Utils::seed(3);
    }
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    platform::render::FontLibrary fonts;
};

TEST_F(WheelGoldenTest, TheLotteryWheelWithItsPrizesAndTheAwardWheelAtRest) {
    auto* lottery = open<TurntableViewScript>(screens::kTurntableViewScript);
    ASSERT_NE(lottery, nullptr);
    auto state = std::make_shared<msg::TurnplateResponse>();
    state->setMoeny_pond(120000);
    state->setGold_pond(3400);
    auto prizes = std::make_shared<std::vector<std::shared_ptr<msg::TurnplateResourceResponse>>>();
    // One prize per sector, with the type equal to the index and amounts of 0, 5000, 10000 and so
    // on. Each has the same resource name, but only type 0 is expected to show it: type 1 reads
    // 铜钱+5000 and type 3, with 15000, is looked for as 军功+1万.
    for (int i = 0; i < 8; ++i) {
        auto p = std::make_shared<msg::TurnplateResourceResponse>();
        p->setType(static_cast<std::uint8_t>(i == 0 ? 0 : i));
        p->setResource("青龙刀");
        p->setNum(i * 5000);
        p->setIcon(20000 + i);
        prizes->push_back(p);
    }
    state->setAward(prizes);
    auto first = std::make_shared<msg::TurnplateRankingResponse>();
    first->setName("韩青锋");
    first->setNum(9000);
    state->setMoney_award(first);
    lottery->setResponse(state);
    app->advance(0.5);
    for (const char* shown : {"120000", "3400", "青龙刀", "铜钱+5000", "元宝+10000", "军功+1万", "铜钱大奖:韩青锋 抽中9000铜钱"})
        EXPECT_NE(renderer.last().find(shown), nullptr) << shown;
    // An empty string means that the picture matches; otherwise the returned text becomes the
    // failure message.
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_COMMERCE_GOLDEN_DIR) / "lottery_wheel.png"), "");

    sm->RemoveScene(screens::kTurntableViewScript);
    app->stepFrames(2);
    auto* award = open<TurntableAwardScript>(screens::kTurntableAwardScript);
    ASSERT_NE(award, nullptr);
    auto table = std::make_shared<msg::TurntableResponse>();
    table->setRespType(0);
    table->setAwardList(std::make_shared<std::vector<std::string>>(
        std::vector<std::string>{"铜钱1000", "元宝10", "体力5", "粮草500", "铜钱5000", "元宝50", "将魂20", "元宝100"}));
    // Results count from 1 here, so 3 rests the pointer in the third sector.
    table->setResualt(3);
    table->setTimes(2);
    table->setMaxTimes(3);
    award->setResponse(table);
    app->advance(0.5);
    EXPECT_NE(renderer.last().find("2/3"), nullptr);
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_COMMERCE_GOLDEN_DIR) / "award_wheel.png"), "");
}

}  // namespace
}  // namespace tk::test
