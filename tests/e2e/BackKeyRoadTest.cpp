// The back key on a screen the HUD's function list opens in the scene range (the arena): the
// screen stays and the game asks whether to leave; the player stays and leaves the arena by its
// own back button. The settings' account switch: its question answered with 离开 leaves the
// login screen alone on top, which answers taps and the back key. The back key on the trial's
// dice game goes back to the trial.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"

namespace {

class BackKeyRoad : public tk::e2e::DemoRoad {};

TEST_F(BackKeyRoad, OnTheArenaTheBackKeyAsksToLeaveTheGameAndTheArenaStays) {
    const std::vector<std::string> steps{
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item27"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item27"})",
        R"({"waitFor": "UI Root/Arena/BtnHeroes", "timeout": 20})",
        // The screen opens behind the loading overlay, which runs to its end.
        R"({"wait": 3})",
        R"({"back": true})",
        R"({"waitFor": "UI Root/ExitView/BtnCancel"})",
        R"({"screenshot": "@/back-arena.png"})",
        R"({"tap": "UI Root/ExitView/BtnCancel"})",
        R"({"wait": 1})",
        R"({"waitFor": "UI Root/Arena/BtnBack"})",
        R"({"tap": "UI Root/Arena/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"quit": true})",
    };
    const int status = runClient(tk::e2e::fromTheMainScreen(steps));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("back-arena.png"));
    // The arena left by its own back: the ranking request that says so (type 3).
    int leaves = 0;
    for (const auto& r : requestsOf(40)) leaves += r.value("type", -1) == 3;
    EXPECT_EQ(leaves, 1);
}

// 设置 → 切换账号 → 离开: the exit request goes out, the question closes and the login screen takes
// the taps (its saved account logs in again); its back key asks whether to leave the game, and
// 再玩一会 keeps the login screen.
TEST_F(BackKeyRoad, SwitchingAccountsFromTheSettingsLandsOnTheLoginScreenAlone) {
    const std::vector<std::string> steps{
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item24"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item24"})",
        R"({"waitFor": "UI Root/SettingView/ChangeUser"})",
        R"({"tap": "UI Root/SettingView/ChangeUser"})",
        R"({"waitFor": "UI Root/ExitView/BtnExit"})",
        R"({"tap": "UI Root/ExitView/BtnExit"})",
        R"({"waitFor": "UI Root/LoginView/LoginManager/LoginPanel/BtnLogin"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/switched.png"})",
        R"({"tap": "UI Root/LoginView/LoginManager/LoginPanel/BtnLogin"})",
        R"({"waitFor": "UI Root/LoginView/LoginManager/ServerPanel/BtnList", "timeout": 10})",
        R"({"back": true})",
        R"({"waitFor": "UI Root/ExitView/BtnCancel", "timeout": 10})",
        R"({"tap": "UI Root/ExitView/BtnCancel"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/LoginView/LoginManager/ServerPanel/BtnList"})",
        R"({"waitFor": "UI Root/ServerView/Scroll/Table/ServerItem", "timeout": 10})",
        R"({"quit": true})",
    };
    const int status = runClient(tk::e2e::fromTheMainScreen(steps));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("switched.png"));
    EXPECT_EQ(requestsOf(9).size(), 1u) << "one exit request for the switch";
}

// The trial's dice game opens over the trial: one back press closes the dice and the trial is
// there again, not the main screen.
TEST_F(BackKeyRoad, BackFromTheTrialsDiceGameLandsOnTheTrial) {
    const std::vector<std::string> steps{
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom4"})",
        R"({"waitFor": "UI Root/GeneralTrial/Stage/BtnGetFeat"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/GeneralTrial/Stage/BtnGetFeat"})",
        R"({"waitFor": "UI Root/TouZiView/BtnThrow"})",
        R"({"wait": 1})",
        R"({"back": true})",
        R"({"wait": 1})",
        R"({"waitFor": "UI Root/GeneralTrial/Stage/BtnGetFeat", "timeout": 5})",
        R"({"screenshot": "@/back-dice.png"})",
        R"({"quit": true})",
    };
    const int status = runClient(tk::e2e::fromTheMainScreen(steps));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("back-dice.png"));
}

}  // namespace
