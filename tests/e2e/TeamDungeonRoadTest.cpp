// The team dungeon end to end: tkclient, headless, against the local test server on loopback.
// The challenge list's team dungeon row opens the team list; the panel's create button opens
// the dungeon list, which asks for the dungeons; picking one creates the team, which the
// server answers with the team's row, its member list with the player as captain and a second
// member joining. The captain's fight is answered with a fight record that plays through the
// battle screen to its result, and back on the team list leaving names the team. A
// screenshot of each screen; every request on the wire is read back from the server's log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class TeamDungeonRoad : public tk::e2e::DemoRoad {};

TEST_F(TeamDungeonRoad, ATeamCreatedJoinedStartedAndFoughtToTheResultAndBack) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Right/Right2"})",
        R"({"waitFor": "UI Root/ChallengeList/Grid/Challenge2/Name"})",
        R"({"tap": "UI Root/ChallengeList/Grid/Challenge2"})",
        R"({"waitFor": "UI Root/TeamList/Panel/NoTeam/BtnCreate"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/TeamList/Panel/NoTeam/BtnCreate"})",
        R"({"waitFor": "UI Root/PropleDungeonList/Grid/Dungeon33/BtnPick"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/01-dungeons.png"})",
        R"({"tap": "UI Root/PropleDungeonList/Grid/Dungeon31/BtnPick"})",
        R"({"waitFor": "UI Root/TeamList/Panel/BtnFight"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/02-team.png"})",
        R"({"tap": "UI Root/TeamList/Panel/BtnFight"})",
        R"({"waitFor": "UI Root/FightView/Top/AttName", "timeout": 60})",
        R"({"wait": 2})",
        R"({"screenshot": "@/03-fight.png"})",
        R"({"waitFor": "UI Root/FightResultView/Victory/BtnBack", "timeout": 120})",
        R"({"wait": 3})",
        R"({"screenshot": "@/04-result.png"})",
        R"({"tap": "UI Root/FightResultView/Victory/BtnBack"})",
        R"({"waitFor": "UI Root/TeamList/Panel/BtnFight"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/05-team-again.png"})",
        R"({"tap": "UI Root/TeamList/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-dungeons.png", "02-team.png", "03-fight.png", "04-result.png", "05-team-again.png"})
        EXPECT_TRUE(written(shot)) << shot;
    const auto team = requestsOf(61);
    ASSERT_EQ(team.size(), 4u) << log;
    EXPECT_EQ(team[0], Json::parse(R"({"dungeon_id": 0, "instance_id": 0, "type": 0, "user_id": 0})"));
    EXPECT_EQ(team[1], Json::parse(R"({"dungeon_id": 31, "instance_id": 0, "type": 1, "user_id": 0})"));
    EXPECT_EQ(team[2], Json::parse(R"({"dungeon_id": 31, "instance_id": 7101, "type": 7, "user_id": 0})"));
    EXPECT_EQ(team[3], Json::parse(R"({"dungeon_id": 31, "instance_id": 7101, "type": 8, "user_id": 0})"));
    for (const char* fault : {"still up after", "could not be made", "had no report for", "no role acts in"})
        EXPECT_EQ(log.find(fault), std::string::npos) << fault;
}

}  // namespace
