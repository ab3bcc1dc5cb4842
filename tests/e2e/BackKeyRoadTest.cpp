// The back key on a screen the HUD's function list opens in the scene range (the arena): the
// screen stays and the game asks whether to leave; the player stays and leaves the arena by its
// own back button.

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

}  // namespace
