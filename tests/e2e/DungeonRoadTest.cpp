// The normal dungeon end to end: tkclient, headless, against the local test server on
// loopback. From the main screen the HUD's dungeon button opens the level screen; its token
// purchase is answered with the award of map -1, which brings up the award box popup; its
// claim closes it, and the level screen's back button returns to the main screen. A
// screenshot of each screen; the requests are read back from the server's log. Its own port
// and folder.

#include <gtest/gtest.h>

#include <algorithm>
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
    R"({"wait": 2})",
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

// The challenges: the HUD's challenge button opens the list of challenge modes; its Hua Rong
// Dao row opens that challenge, whose state the server gives; its fight is answered with a
// fight record and a raised difficulty, shown with its notice when the result screen closes.
TEST_F(DungeonRoad, FromTheChallengeListIntoHuaRongDaoItsFightAndTheRaisedDifficulty) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Right/Right2"})",
        R"({"waitFor": "UI Root/ChallengeList/Grid/Challenge1/Name"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/01-challenges.png"})",
        R"({"tap": "UI Root/ChallengeList/Grid/Challenge0"})",
        R"({"waitFor": "UI Root/HuaRongDao/BtnFight"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/02-hua-rong-dao.png"})",
        R"({"tap": "UI Root/HuaRongDao/BtnFight"})",
        R"({"waitFor": "UI Root/FightResultView/Victory/BtnBack", "timeout": 120})",
        R"({"wait": 2})",
        R"({"tap": "UI Root/FightResultView/Victory/BtnBack"})",
        R"({"waitFor": "UI Root/DialogHost/Root/ConfirmDialog/Apply"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/03-raised.png"})",
        R"({"tap": "UI Root/DialogHost/Root/ConfirmDialog/Apply"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/HuaRongDao/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-challenges.png", "02-hua-rong-dao.png", "03-raised.png"}) EXPECT_TRUE(written(shot)) << shot;
    const auto peach = requestsOf(76);
    ASSERT_EQ(peach.size(), 2u);
    EXPECT_EQ(peach[0], Json::parse(R"({"type": 0})"));
    EXPECT_EQ(peach[1], Json::parse(R"({"type": 1})"));
}

// The team screens: nothing in this client sends the group dungeon's or the team dungeon's
// opening request, so this server answers the sign-in's opening request with the group
// dungeon's teams and the team dungeon's open teams. The team list opens over the group
// screen; a team's join button sends the join, and leaving says so; on the group screen a
// team is created and the screen is left.
TEST_F(DungeonRoad, TheTeamScreensFromTheServerJoinCreateAndLeave) {
    bool replaced = false;
    for (auto& rule : m_script["rules"]) {
        if (rule.value("on", 0) == 60 && rule.contains("fields") && rule["fields"].value("type", -1) == 0) {
            rule["send"] = Json::parse(R"([
              {"id": 48, "class": "com.varn.messages.Player_GVE_InfoListResponse",
               "fields": {"id": 41, "name": "黄巾之乱", "lvl": 30, "exploit": "战功300", "max_people": 4, "min_people": 2,
                          "max_winningStreak": 6, "target_people": 5, "itemName": "太平要术", "probability": 1,
                          "player_GVE_InfoList": [
                            {"instance_id": 600, "name": "张角的队伍", "lvl_limit": 30,
                             "playerInfo": [{"user_id": 600, "name": "张角", "lvl": 35}]}]}},
              {"id": 123, "class": "com.varn.messages.PersonsDungeonListResponse",
               "fields": {"is_activity": true, "listPersonsDungeon": [
                 {"dungeon_id": 31, "dungeon_instance_id": 7001, "dungeon_name": "虎牢关", "total_number": 3,
                  "number": 2, "user_id": 5501, "user_name": "[ff0000]吕布[-]", "prestige": 300, "money": 0},
                 {"dungeon_id": 32, "dungeon_instance_id": 7002, "dungeon_name": "长坂坡", "total_number": 3,
                  "number": 3, "user_id": 5502, "user_name": "赵子龙", "prestige": 0, "money": 8000}]}}])");
            replaced = true;
        }
    }
    ASSERT_TRUE(replaced) << "the demo answers the sign-in's opening request";
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Top/Top1"})",
        R"({"waitFor": "UI Root/TeamList/Teams/Grid/Team7001/BtnJoin"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/01-team-list.png"})",
        R"({"tap": "UI Root/TeamList/Teams/Grid/Team7001/BtnJoin"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/TeamList/BtnBack"})",
        R"({"waitFor": "UI Root/Group/List/Grid/Team600/BtnJoin"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/02-group.png"})",
        R"({"tap": "UI Root/Group/Create/BtnCreate"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/Group/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"01-team-list.png", "02-group.png"}) EXPECT_TRUE(written(shot)) << shot;
    const auto team = requestsOf(61);
    ASSERT_EQ(team.size(), 2u);
    EXPECT_EQ(team[0], Json::parse(R"({"dungeon_id": 31, "instance_id": 7001, "type": 2, "user_id": 0})"));
    EXPECT_EQ(team[1], Json::parse(R"({"dungeon_id": 0, "instance_id": 0, "type": 8, "user_id": 0})"));
    const auto group = requestsOf(33);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0], Json::parse(R"({"clan_limit": false, "gang_limit": false, "id": 41, "instance_id": 0,
                                        "lvl_limit": 0, "type": 1, "user_id": 0})"));
    EXPECT_EQ(group[1], Json::parse(R"({"clan_limit": false, "gang_limit": false, "id": 41, "instance_id": 0,
                                        "lvl_limit": 0, "type": 8, "user_id": 0})"));
}

// The exclusive levels: the HUD's button asks for the map, which opens on the chapter's route;
// the next level's point opens the door screen, whose chosen door the server reveals and then
// answers with a fight record; closing the fight's result asks for the map again.
TEST_F(DungeonRoad, IntoTheExclusiveLevelsThroughADoorsFightAndBackToTheMap) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Top/Top4"})",
        R"({"waitFor": "UI Root/ExclusiveLevel/Anchor/Route1/Points/Point2/Num"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/01-exclusive-map.png"})",
        R"({"tap": "UI Root/ExclusiveLevel/Anchor/Route1/Points/Point2"})",
        R"({"waitFor": "UI Root/ExclusiveLevelSelect/Root/Doors/Door2"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/02-exclusive-doors.png"})",
        R"({"tap": "UI Root/ExclusiveLevelSelect/Root/Doors/Door2"})",
        R"({"waitFor": "UI Root/FightResultView/Victory/BtnBack", "timeout": 120})",
        R"({"wait": 3})",
        R"({"screenshot": "@/03-exclusive-result.png"})",
        R"({"tap": "UI Root/FightResultView/Victory/BtnBack"})",
        R"({"waitFor": "UI Root/ExclusiveLevel/BtnBack"})",
        R"({"wait": 2})",
        R"({"screenshot": "@/04-exclusive-map-again.png"})",
        R"({"tap": "UI Root/ExclusiveLevel/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-exclusive-map.png", "02-exclusive-doors.png", "03-exclusive-result.png",
                             "04-exclusive-map-again.png"})
        EXPECT_TRUE(written(shot)) << shot;
    std::vector<Json> doors;
    for (const auto& r : requestsOf(100)) doors.push_back(r);
    ASSERT_EQ(doors.size(), 4u);
    for (std::size_t i = 0; i < doors.size(); ++i) {
        static const int kTypes[] = {0, 1, 2, 0};
        EXPECT_EQ(doors[i], Json::parse("{\"type\": " + std::to_string(kTypes[i]) + "}")) << i;
    }
    for (const char* fault : {"still up after", "could not be made", "could not be placed", "had no report for"})
        EXPECT_EQ(log.find(fault), std::string::npos) << fault;
}

}  // namespace

// The hero dungeon's sweep, bounded by the player's tokens: with 3 tokens for a map of five
// generals the sweep screen asks first; confirmed, it fights one general at a time, each
// answer (its rewards and the tokens left) logged before the next request, and ends when the
// tokens are gone, so that a new sweep offers to buy tokens. The information button shows
// the map's drops.
TEST_F(DungeonRoad, TheHeroSweepFightsUntilTheTokensRunOutAndTheDropsShow) {
    bool player = false;
    int answers = 0;
    for (auto& rule : m_script["rules"]) {
        if (!rule.contains("send")) continue;
        for (auto& send : rule["send"])
            if (send.contains("fields") && send["fields"].contains("player") &&
                send["fields"]["player"].contains("token")) {
                send["fields"]["player"]["token"] = 3;
                player = true;
            }
        if (rule.value("on", 0) != 42 || !rule.contains("fields") || rule["fields"].value("type", 0) != 5) continue;
        // 8801 leaves 2 tokens, 8802 one, 8803 none.
        const int left = 8803 - rule["fields"].value("general_id", 0);
        for (auto& send : rule["send"])
            if (send.value("id", 0) == 37) send["fields"]["attribute_value"] = std::max(0, left);
        ++answers;
    }
    ASSERT_TRUE(player && answers == 5) << "the demo's player record and its five sweep answers";
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Right/Right1"})",
        R"({"waitFor": "UI Root/HeroLevel/Enemies/Grid/Enemy4/Name"})",
        R"({"wait": 1.5})",
        R"({"tap": "UI Root/HeroLevel/BtnInfo"})",
        R"({"waitFor": "UI Root/DungeonInfo/Text/Content"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/01-hero-drops.png"})",
        R"({"tap": "UI Root/DungeonInfo/BtnBack"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/HeroLevel/BtnSweep"})",
        R"({"waitFor": "UI Root/DungeonAutoFightHero/BtnAuto"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/DungeonAutoFightHero/BtnAuto"})",
        R"({"waitFor": "UI Root/DialogHost/Root/ConfirmDialog/Apply"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/02-hero-sweep-asks.png"})",
        R"({"tap": "UI Root/DialogHost/Root/ConfirmDialog/Apply"})",
        R"({"wait": 5})",
        R"({"screenshot": "@/03-hero-swept.png"})",
        // The answers took the last token: a new sweep offers to buy tokens instead.
        R"({"tap": "UI Root/DungeonAutoFightHero/BtnAuto"})",
        R"({"waitFor": "UI Root/DialogHost/Root/ConfirmDialog/Cancel"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/04-hero-no-tokens.png"})",
        R"({"tap": "UI Root/DialogHost/Root/ConfirmDialog/Cancel"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/DungeonAutoFightHero/BtnBack"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/HeroLevel/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-hero-drops.png", "02-hero-sweep-asks.png", "03-hero-swept.png", "04-hero-no-tokens.png"})
        EXPECT_TRUE(written(shot)) << shot;
    const auto hero = requestsOf(42);
    ASSERT_EQ(hero.size(), 4u) << "the map, then one fight per token";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(hero[1 + i], Json::parse(R"({"borrow_general_id": 0, "dungeonId": 10000, "dungeonMapID": 2,
                                               "general_id": )" + std::to_string(8801 + i) +
                                           R"(, "isSell": false, "ischecked": false, "type": 5})"));
    EXPECT_TRUE(requestsOf(54).empty()) << "the offer to buy was cancelled";
}
