// The back key on the screens the HUD's function list opens in the scene range (ordnance
// hunting, the lane battle, the arena): each closes on it as by its back button, and the HUD
// takes the next tap, where the exit question would have caught it.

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
    // The arena last: leaving it, the demo's server brings the king war's ranking.
    const std::vector<Screen> screens{{"Item21", "UI Root/WeiPaiView/Found/Grid/WeiPaiFound-803"},
                                      {"Item26", "UI Root/GvgScene/Grid/GvgDefender1"},
                                      {"Item27", "UI Root/Arena/BtnHeroes"}};
    std::vector<std::string> steps;
    int shot = 0;
    for (const Screen& s : screens) {
        const std::string item = std::string("UI Root/FunctionList/Panel/Grid/") + s.item;
        // The HUD answers the tap on its list of features: nothing is left over it.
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
    steps.push_back(R"({"quit": true})");
    const int status = runClient(tk::e2e::fromTheMainScreen(steps));
    ASSERT_EQ(status, 0) << clientLog();
    for (int i = 1; i <= shot; ++i) EXPECT_TRUE(written("back-" + std::to_string(i) + ".png"));
    // The arena left by its own back: the ranking request that says so (type 3).
    int leaves = 0;
    for (const auto& r : requestsOf(40)) leaves += r.value("type", -1) == 3;
    EXPECT_EQ(leaves, 1);
}

}  // namespace
