// The bloody battle from the main screen: the challenge list's entry asks for the checkpoint
// menu, the open checkpoint enters the fight screen, and one press of Fight runs the three
// enemy groups: the server answers each fight request with its record, the screen replays the
// first two in rounds (their HP numbers float over the line-up and enemy cells) and asks for
// the next fight by itself, and the boss fight plays in the battle presentation. Leaving the
// fight screen asks for the menu again. Its own port and folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class BloodyBattleRoad : public tk::e2e::DemoRoad {};

constexpr const char* kField = "UI Root/Pve3Fight/Offset/Field/";

std::string numberOn(const std::string& group, int cell, int value) {
    return std::string(R"({"waitFor": ")") + kField + group + "/Cells/Cell" + std::to_string(cell) + "/Figure/HpNumber" +
           std::to_string(value) + R"(", "timeout": 30})";
}

TEST_F(BloodyBattleRoad, ThroughTheChallengeListIntoAThreeGroupRunAndBackToTheMenu) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Right/Right2"})",
        R"({"waitFor": "UI Root/ChallengeList/Grid/Challenge4/Name"})",
        R"({"tap": "UI Root/ChallengeList/Grid/Challenge4"})",
        R"({"waitFor": "UI Root/Pve3Menu/Scroll/Grid/Checkpoint2"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/01-menu.png"})",
        R"({"tap": "UI Root/Pve3Menu/Scroll/Grid/Checkpoint1"})",  // locked: nothing goes out
        R"({"tap": "UI Root/Pve3Menu/Scroll/Grid/Checkpoint0"})",
        R"({"waitFor": "UI Root/Pve3Fight/Offset/Field/Attacker/Cells/Cell7/Figure"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/02-fight-screen.png"})",
        R"({"tap": "UI Root/Pve3Fight/Buttons/Fight"})",
        // The first group's rounds: its front unit falls, 张飞 (cell 4) takes 150.
        numberOn("Enemies/Matrix/Grid/Group0", 1, -600),
        numberOn("Attacker", 4, -150),
        R"({"screenshot": "@/03-first-group.png"})",
        // The second group's, asked for by the screen itself: 张飞 takes 200 this time.
        numberOn("Enemies/Matrix/Grid/Group1", 1, -600),
        numberOn("Attacker", 4, -200),
        numberOn("Attacker", 7, -90),
        R"({"screenshot": "@/04-second-group.png"})",
        R"({"waitFor": "UI Root/FightResultView/Victory/BtnBack", "timeout": 120})",
        R"({"wait": 2})",
        R"({"tap": "UI Root/FightResultView/Victory/BtnBack"})",
        R"({"wait": 4})",  // the way back from the battle fades
        R"({"waitFor": "UI Root/Pve3Fight/Buttons/Fight"})",
        R"({"wait": 3})",
        R"({"screenshot": "@/05-boss-beaten.png"})",
        R"({"tap": "UI Root/Pve3Fight/BtnBack"})",
        R"({"waitFor": "UI Root/Pve3Menu/Scroll/Grid/Checkpoint0"})",
        R"({"tap": "UI Root/Pve3Menu/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-menu.png", "02-fight-screen.png", "03-first-group.png", "04-second-group.png",
                             "05-boss-beaten.png"})
        EXPECT_TRUE(written(shot)) << shot;
    const auto bloody = requestsOf(88);
    const std::vector<Json> expected = {
        Json::parse(R"({"reqType": 1})"),
        Json::parse(R"({"dungeonId": 301, "reqType": 4})"),
        Json::parse(R"({"dungeonId": 301, "dungeonMapID": 10, "dungeon_general_id": 900, "reqType": 5})"),
        Json::parse(R"({"dungeonId": 301, "dungeonMapID": 11, "dungeon_general_id": 901, "reqType": 5})"),
        Json::parse(R"({"dungeonId": 301, "dungeonMapID": 12, "dungeon_general_id": 902, "reqType": 5})"),
        Json::parse(R"({"reqType": 1})"),
    };
    EXPECT_EQ(bloody, expected);
    EXPECT_TRUE(requestsOf(23).empty()) << "no replay was asked for";
}

}  // namespace
