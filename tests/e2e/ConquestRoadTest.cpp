// The conquest map end to end: tkclient, headless, against the local test server on loopback.
// The current city opens its points, a point opens its enemy generals, the first of them is
// fought and beaten, and back on the map the city's points show the point captured; the win
// raises the player to the expedition's level, so the map's expedition entry opens the
// expedition map, whose current stage opens the expedition menu, and the way back leads to the
// conquest map. A player who has moved on finds city 1 to be his home city: the home city screen
// with its row of buildings behind the loading overlay, a building's button its building screen,
// the houses' levy and the barracks' conscription. A screenshot of each screen; what the labels read is
// waited for; every request on the wire is read back from the server's log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class ConquestRoad : public tk::e2e::DemoRoad {};

TEST_F(ConquestRoad, ACitysPointFoughtAndStampedThenTheExpeditionMenu) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"screenshot": "@/01-conquest-map.png"})",
        R"({"tap": "UI Root/ConquerMap/MapPanel/ScaleRoot/City1"})",
        R"({"waitFor": "UI Root/NewConquerMap/Points/Grid/Point2"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/02-points.png"})",
        R"({"tap": "UI Root/NewConquerMap/Points/Grid/Point0"})",
        R"({"waitFor": "UI Root/DungeonGeneral5/Layout2/Slot0/DungeonGeneralItem5"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/03-generals.png"})",
        R"({"tap": "UI Root/DungeonGeneral5/Layout2/Slot0/DungeonGeneralItem5"})",
        R"({"waitFor": "UI Root/FightResultView/Victory/BtnBack", "timeout": 120})",
        R"({"wait": 3})",
        R"({"screenshot": "@/04-won.png"})",
        R"({"tap": "UI Root/FightResultView/Victory/BtnBack"})",
        R"({"waitFor": "UI Root/DungeonGeneral5/BtnBack"})",
        R"({"wait": 2.5})",
        R"({"tap": "UI Root/DungeonGeneral5/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/GoWorld"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/ConquerMap/MapPanel/ScaleRoot/City1"})",
        R"({"waitFor": "UI Root/NewConquerMap/Points/Grid/Point0/Offset/Captured"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/05-point-stamped.png"})",
        R"({"tap": "UI Root/NewConquerMap/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/ConquerMap/GoWorld"})",
        R"({"waitFor": "UI Root/WorldMap/MapPanel/Root/Stage1"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/06-expedition-map.png"})",
        R"({"tap": "UI Root/WorldMap/MapPanel/Root/Stage1"})",
        R"({"waitFor": "UI Root/WorldMenu/BtnBack"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/07-expedition-menu.png"})",
        R"({"tap": "UI Root/WorldMenu/BtnBack"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/WorldMap/GoConquer"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-conquest-map.png", "02-points.png", "03-generals.png", "04-won.png",
                             "05-point-stamped.png", "06-expedition-map.png", "07-expedition-menu.png"})
        EXPECT_TRUE(written(shot)) << shot;

    const auto dungeon = requestsOf(32);
    ASSERT_EQ(dungeon.size(), 4u) << log;
    const auto asked = [](int type, int mapId, int general) {
        return Json::parse(R"({"award_id": 0, "dungeonId": 1, "dungeonMapID": )" + std::to_string(mapId) +
                           R"(, "event_award": 0, "general_id": )" + std::to_string(general) +
                           R"(, "ischecked": false, "type": )" + std::to_string(type) + "}");
    };
    EXPECT_EQ(dungeon[0], asked(0, 0, 0)) << "the city's points";
    EXPECT_EQ(dungeon[1], asked(1, 101, 0)) << "the point's generals";
    EXPECT_EQ(dungeon[2], asked(2, 101, 7101)) << "the fight";
    EXPECT_EQ(dungeon[3], asked(0, 0, 0)) << "the points again";
    const auto states = requestsOf(65);
    ASSERT_GE(states.size(), 2u) << "at the opening and after the point's update";
    for (const auto& s : states) EXPECT_EQ(s, Json::parse(R"({"collectType": 3})"));
    const auto expedition = requestsOf(74);
    ASSERT_EQ(expedition.size(), 1u) << log;
    EXPECT_EQ(expedition[0], Json::parse(R"({"map_id": 1, "type": 0})"));
}

TEST_F(ConquestRoad, TheHomeCityOpensItsRowOfBuildingsTheLevyAndTheConscription) {
    // The player has moved on to city 2: city 1, conquered and no longer current, is his home city.
    for (auto& rule : m_script["rules"])
        if (rule["on"] == 6)
            for (auto& answer : rule["send"])
                if (answer.contains("fields") && answer["fields"].contains("player")) answer["fields"]["player"]["map_id"] = 2;
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MapPanel/ScaleRoot/City1"})",
        R"({"waitFor": "UI Root/Loading/LoadingSwitch", "timeout": 2})",
        R"({"waitFor": "UI Root/HomeCity/Buildings/Building1/Label - Level", "text": "35"})",
        R"({"waitFor": "UI Root/HomeCity/Buildings/Building5/Label - Level", "text": "30"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/209-home-city.png"})",
        R"({"tap": "UI Root/HomeCity/Buildings/Building1"})",
        R"({"waitFor": "UI Root/BuildInfo/Info/Title", "text": "主城升级"})",
        R"({"waitFor": "UI Root/BuildInfo/Level/Value", "text": "35"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/209-home-main-building.png"})",
        R"({"tap": "UI Root/BuildInfo/FrameWork/Tabs/Tab3"})",
        R"({"waitFor": "UI Root/BuildInfo/Info/Title", "text": "民居升级"})",
        R"({"waitFor": "UI Root/BuildInfo/Level/Value", "text": "30"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/210-home-houses.png"})",
        R"({"tap": "UI Root/BuildInfo/Functions/Function0"})",
        R"({"waitFor": "UI Root/Collection/Rows/Times", "text": "剩余征收次数:3/5"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/211-levy.png"})",
        R"({"tap": "UI Root/Collection/BtnCollect"})",
        R"({"waitFor": "UI Root/Collection/Rows/Times", "text": "剩余征收次数:2/5"})",
        R"({"waitFor": "UI Root/Collection/Rows/People", "text": "83"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/212-levied.png"})",
        // The levy's cool-down runs: the button takes no second levy.
        R"({"tap": "UI Root/Collection/BtnCollect"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/Collection/BtnBack"})",
        R"({"waitFor": "UI Root/HomeCity/Buildings/Building7"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/HomeCity/Buildings/Building7"})",
        R"({"waitFor": "UI Root/BuildInfo/Info/Title", "text": "兵营升级"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/213-home-camp.png"})",
        R"({"tap": "UI Root/BuildInfo/Functions/Function0"})",
        R"({"waitFor": "UI Root/CollectSolider/Desc", "text": "征兵1000需消耗粮草2000"})",
        R"({"waitFor": "UI Root/CollectSolider/Force", "text": "3000/8000"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/214-conscription.png"})",
        R"({"tap": "UI Root/CollectSolider/BtnCollect"})",
        R"({"waitFor": "UI Root/CollectSolider/Force", "text": "4000/8000"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/215-conscripted.png"})",
        R"({"tap": "UI Root/CollectSolider/BtnBack"})",
        R"({"waitFor": "UI Root/HomeCity/FrameWork/Back"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/HomeCity/FrameWork/Back"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"209-home-city.png", "209-home-main-building.png", "210-home-houses.png", "211-levy.png", "212-levied.png", "213-home-camp.png",
                             "214-conscription.png", "215-conscripted.png"})
        EXPECT_TRUE(written(shot)) << shot;
    // The city is asked for at game entry; the levy screen asks for its state, then levies once.
    const auto city = requestsOf(24);
    ASSERT_EQ(city.size(), 1u) << log;
    EXPECT_EQ(city[0], Json::parse(R"({"constructType": 0, "type": 0})"));
    const std::vector<Json> levy = {Json::parse(R"({"type": 0})"), Json::parse(R"({"type": 1})")};
    EXPECT_EQ(requestsOf(34), levy);
    const std::vector<Json> conscription = {Json::parse(R"({"type": 0})"), Json::parse(R"({"type": 2})")};
    EXPECT_EQ(requestsOf(36), conscription);
    EXPECT_TRUE(requestsOf(32).empty()) << "city 1 opened its points";
}

}  // namespace
