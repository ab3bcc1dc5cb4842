// The back key on the screens the HUD's function list opens in the scene range (ordnance
// hunting, the arena, the lane battle): each closes on it and the HUD takes the next tap, where
// the exit question would have caught it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"

namespace {

class BackKeyRoad : public tk::e2e::DemoRoad {};

TEST_F(BackKeyRoad, OrdnanceHuntingTheArenaAndTheLaneBattleCloseOnTheBackKey) {
    struct Screen {
        const char* item;   // its entry in the function list
        const char* shown;  // a node that is there once it is up
    };
    const std::vector<Screen> screens{{"Item21", "UI Root/WeiPaiView/Found/Grid/WeiPaiFound-803"},
                                      {"Item27", "UI Root/Arena/BtnHeroes"},
                                      {"Item26", "UI Root/GvgScene/Grid/GvgDefender1"}};
    std::vector<std::string> steps;
    int shot = 0;
    for (const Screen& s : screens) {
        const std::string item = std::string("UI Root/FunctionList/Panel/Grid/") + s.item;
        for (const std::string& step : std::vector<std::string>{
                 R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
                 R"({"waitFor": ")" + item + R"("})",
                 R"({"wait": 0.5})",
                 R"({"tap": ")" + item + R"("})",
                 R"({"waitFor": ")" + std::string(s.shown) + R"(", "timeout": 20})",
                 // The screen opens behind the loading overlay, which runs to its end.
                 R"({"wait": 3})",
                 R"({"back": true})",
                 R"({"wait": 1.5})",
                 R"({"screenshot": "@/back-)" + std::to_string(++shot) + R"(.png"})",
             })
            steps.push_back(step);
    }
    // The HUD answers a tap: nothing is left over it.
    steps.push_back(R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom0"})");
    steps.push_back(R"({"waitFor": "UI Root/GeneralAdvanced/BtnBack"})");
    steps.push_back(R"({"quit": true})");
    const int status = runClient(tk::e2e::fromTheMainScreen(steps));
    ASSERT_EQ(status, 0) << clientLog();
    for (int i = 1; i <= shot; ++i) EXPECT_TRUE(written("back-" + std::to_string(i) + ".png"));
}

}  // namespace
