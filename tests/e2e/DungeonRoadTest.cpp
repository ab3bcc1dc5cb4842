// The normal dungeon end to end: tkclient, headless, against the local test server on
// loopback. From the main screen the HUD's dungeon button opens the level screen; its token
// purchase is answered with the award of map -1, which brings up the award box popup; its
// claim closes it, and the level screen's back button returns to the main screen. A
// screenshot of each screen; the requests are read back from the server's log. Its own port
// and folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class DungeonRoad : public tk::e2e::DemoRoad {};

const std::vector<std::string> kSteps = tk::e2e::fromTheMainScreen({
    R"({"screenshot": "@/01-main.png"})",
    // The HUD's dungeon button (the function table's row) opens the level screen.
    R"({"tap": "UI Root/ConquerMap/MainUI/Right/Right0"})",
    R"({"waitFor": "UI Root/NormalLevel/Token/BtnBuy"})",
    R"({"wait": 0.5})",
    R"({"screenshot": "@/02-level.png"})",
    // Buying tokens: the server answers with the award of map -1.
    R"({"tap": "UI Root/NormalLevel/Token/BtnBuy"})",
    R"({"waitFor": "UI Root/Reward/BtnGet"})",
    R"({"wait": 0.5})",
    R"({"screenshot": "@/03-award.png"})",
    R"({"tap": "UI Root/Reward/BtnGet"})",
    R"({"wait": 1})",
    R"({"screenshot": "@/04-level-again.png"})",
    R"({"tap": "UI Root/NormalLevel/BtnBack"})",
    R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
    R"({"wait": 1})",
    R"({"screenshot": "@/05-main-again.png"})",
    R"({"quit": true})",
});

TEST_F(DungeonRoad, FromTheMainScreenIntoTheLevelItsAwardAndBack) {
    const int status = runClient(kSteps);
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"01-main.png", "02-level.png", "03-award.png", "04-level-again.png", "05-main-again.png"})
        EXPECT_TRUE(written(shot)) << shot;
    const auto buys = requestsOf(54);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0], Json::parse(R"({"buyType": 0, "number": 0})"));
    EXPECT_TRUE(requestsOf(32).empty()) << "the claim of map -1 only closes the popup";
}

// The hero dungeon: the HUD's hero dungeon button opens its level screen, whose first request
// the server answers with a map of five generals; the first general's fight is answered with a
// fight record, which plays to the result screen with its rewards; back on the level screen the
// beaten general carries its stamp and the next one is fought from there.
const std::vector<std::string> kHeroSteps = tk::e2e::fromTheMainScreen({
    R"({"tap": "UI Root/ConquerMap/MainUI/Right/Right1"})",
    R"({"waitFor": "UI Root/HeroLevel/Enemies/Grid/Enemy4/Name"})",
    R"({"wait": 1.5})",
    R"({"screenshot": "@/01-hero-map.png"})",
    R"({"tap": "UI Root/HeroLevel/Enemies/Grid/Enemy0"})",
    R"({"waitFor": "UI Root/FightView/Top/AttName", "timeout": 60})",
    R"({"wait": 2})",
    R"({"screenshot": "@/02-hero-fight.png"})",
    R"({"waitFor": "UI Root/FightResultView/Victory/BtnBack", "timeout": 120})",
    R"({"wait": 3})",
    R"({"screenshot": "@/03-hero-award.png"})",
    R"({"tap": "UI Root/FightResultView/Victory/BtnBack"})",
    R"({"waitFor": "UI Root/HeroLevel/Enemies/Grid/Enemy0/Po"})",
    R"({"wait": 1})",
    R"({"screenshot": "@/04-hero-map-again.png"})",
    R"({"tap": "UI Root/HeroLevel/BtnBack"})",
    R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
    R"({"wait": 1})",
    R"({"screenshot": "@/05-main-after-hero.png"})",
    R"({"quit": true})",
});

TEST_F(DungeonRoad, IntoTheHeroDungeonAFightItsAwardAndBackToTheMap) {
    const int status = runClient(kHeroSteps);
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot :
         {"01-hero-map.png", "02-hero-fight.png", "03-hero-award.png", "04-hero-map-again.png", "05-main-after-hero.png"})
        EXPECT_TRUE(written(shot)) << shot;
    const auto hero = requestsOf(42);
    ASSERT_EQ(hero.size(), 2u);
    EXPECT_EQ(hero[0], Json::parse(R"({"borrow_general_id": 0, "dungeonId": 10000, "dungeonMapID": 0,
                                       "general_id": 0, "isSell": false, "ischecked": false, "type": 1})"));
    EXPECT_EQ(hero[1], Json::parse(R"({"borrow_general_id": 0, "dungeonId": 10000, "dungeonMapID": 2,
                                       "general_id": 8801, "isSell": false, "ischecked": false, "type": 2})"));
    for (const char* fault : {"still up after", "could not be made", "had no report for", "no role acts in"})
        EXPECT_EQ(log.find(fault), std::string::npos) << fault;
}

}  // namespace
