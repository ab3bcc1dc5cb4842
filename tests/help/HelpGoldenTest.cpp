// The help popup over the lottery wheel and the function list over the conquest map, drawn by the
// software renderer. TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include "HelpFixture.h"
#include "support/Golden.h"

#include <filesystem>

namespace tk::test {
namespace {

TEST_F(HelpGoldenTest, TheHelpPopupOfTheLotteryWheel) {
    ASSERT_NE(open<SceneViewer>(screens::kTurntableViewScript), nullptr);
    tap("TurntableView/BtnHelp");
    app->advance(0.5);
    for (const char* shown : {"帮助", "咨询客服", "关闭"}) EXPECT_NE(renderer.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_HELP_GOLDEN_DIR) / "help_popup.png"), "");
}

TEST_F(HelpGoldenTest, TheFunctionListOverTheConquestMap) {
    table = R"({"function": [
  {"type": 0, "eventId": 60130, "icon": 330, "notify": 0, "scene": 60130, "description": "更多"},
  {"type": 5, "eventId": 60042, "icon": 542, "notify": 0, "scene": 60042, "description": "客服"},
  {"type": 5, "eventId": 60094, "icon": 543, "notify": 0, "scene": 60094, "description": "转盘"},
  {"type": 5, "eventId": 60401, "icon": 544, "notify": 0, "scene": 60401, "description": "活跃度"}]})";
    com::varn::data::cache::GameCache::lastestGuideId = 219;  // a returning player: no cloud cover over the map
    ASSERT_NE(openMain(), nullptr);
    app->advance(1.0);
    tap("ConquerMap/MainUI/More");
    ASSERT_NE(shown<SceneViewer>(screens::kFunctionList), nullptr);
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_HELP_GOLDEN_DIR) / "function_list.png"), "");
}

}  // namespace
}  // namespace tk::test
