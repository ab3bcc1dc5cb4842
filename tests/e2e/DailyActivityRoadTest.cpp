// The daily activity degree and the dice game end to end: tkclient, headless, against the local
// test server on loopback. The HUD's activity button opens the daily screen, whose claim is
// answered with the claimed tier; from the general trial the get-feat button opens the dice
// game, whose throw the server answers with the faces and their award. A screenshot of each
// screen; the requests are read back from the server's log. Its own port and folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class DailyActivityRoad : public tk::e2e::DemoRoad {};

// The HUD's left-bar button of the activity row (the function table's fifth left entry).
constexpr const char* kActivityButton = "UI Root/ConquerMap/MainUI/Left/Left5";

const std::vector<std::string> kSteps = tk::e2e::fromTheMainScreen({
    std::string(R"({"tap": ")") + kActivityButton + R"("})",
    R"({"waitFor": "UI Root/DialySceneView/Box2/Need"})",
    R"({"wait": 1})",
    R"({"screenshot": "@/01-daily.png"})",
    R"({"tap": "UI Root/DialySceneView/Claim/BtnLingJiang"})",
    R"({"wait": 1})",
    R"({"screenshot": "@/02-daily-claimed.png"})",
    R"({"wait": 1.5})",  // the claim's message closes by itself
    R"({"tap": "UI Root/DialySceneView/BtnBack"})",
    R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
    R"({"wait": 1})",
    R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom4"})",
    R"({"waitFor": "UI Root/GeneralTrial/Stage/BtnGetFeat"})",
    R"({"wait": 1})",
    R"({"tap": "UI Root/GeneralTrial/Stage/BtnGetFeat"})",
    R"({"waitFor": "UI Root/TouZiView/BtnThrow"})",
    R"({"wait": 1})",
    R"({"screenshot": "@/03-dice.png"})",
    R"({"tap": "UI Root/TouZiView/BtnThrow"})",
    // The award lines come up once the dice have landed on the server's faces.
    R"({"waitFor": "UI Root/TouZiView/Award2", "timeout": 15})",
    R"({"wait": 1})",
    R"({"screenshot": "@/04-dice-thrown.png"})",
    R"({"quit": true})",
});

TEST_F(DailyActivityRoad, TheDailyScreenFromTheHudClaimsABoxAndTheDiceThrowShowsItsAward) {
    const int status = runClient(kSteps);
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"01-daily.png", "02-daily-claimed.png", "03-dice.png", "04-dice-thrown.png"})
        EXPECT_TRUE(written(shot)) << shot;
    EXPECT_EQ(requestsOf(90), (std::vector<Json>{Json::parse(R"({"reqType": 0})"), Json::parse(R"({"reqType": 1})")}));
    EXPECT_EQ(requestsOf(75), (std::vector<Json>{Json::parse(R"({"type": 0})"), Json::parse(R"({"type": 1})")}));
}

}  // namespace
