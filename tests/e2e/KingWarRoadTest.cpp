// The king war end to end: tkclient, headless, against the local test server on loopback. When
// the player leaves the arena, the server answers with the king war's first-round bracket; a
// bet on the fourth match is placed from its bet screen (the default stake on the first
// fighter), the bracket comes back with the bet marked, and the first match's fight logs open,
// the first of which is replayed to its result. Screenshots of each screen; the king-war
// requests go out under the server's own king-war id (80) and are read back field by field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class KingWarRoad : public tk::e2e::DemoRoad {};

TEST_F(KingWarRoad, ABetPlacedAndAFightLogReplayed) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item27"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item27"})",
        R"({"waitFor": "UI Root/Arena/BtnBack"})",
        R"({"wait": 4})",
        R"({"tap": "UI Root/Arena/BtnBack"})",
        R"({"waitFor": "UI Root/KingWarRank/KingWarRound3/Row3/BtnMatch"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/01-bracket.png"})",
        R"({"tap": "UI Root/KingWarRank/KingWarRound3/Row3/BtnMatch"})",
        R"({"waitFor": "UI Root/KingWarBet/BtnConfirm"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/02-bet.png"})",
        R"({"tap": "UI Root/KingWarBet/BtnConfirm"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/03-bet-placed.png"})",
        R"({"tap": "UI Root/KingWarRank/KingWarRound3/Row0/BtnMatch"})",
        R"({"waitFor": "UI Root/KingWarFightLog/Rows/Grid/KingFightLogRow/BtnReplay"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/04-fight-logs.png"})",
        R"({"tap": "UI Root/KingWarFightLog/Rows/Grid/KingFightLogRow/BtnReplay"})",
        R"({"waitFor": "UI Root/FightView/Top/AttName", "timeout": 60})",
        R"({"waitFor": "UI Root/FightResultView/Victory/BtnBack", "timeout": 120})",
        R"({"wait": 2})",
        R"({"screenshot": "@/05-replay-result.png"})",
        R"({"tap": "UI Root/FightResultView/Victory/BtnBack"})",
        R"({"wait": 2})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-bracket.png", "02-bet.png", "03-bet-placed.png", "04-fight-logs.png", "05-replay-result.png"})
        EXPECT_TRUE(written(shot)) << shot;
    const auto kings = requestsOf(80);
    ASSERT_EQ(kings.size(), 3u) << log;
    EXPECT_EQ(kings[0], Json::parse(R"({"against_id": 4, "bet_money": 0, "bet_user_id": 20103, "bet_user_server_id": 0, "reqType": 6})"));
    EXPECT_EQ(kings[1], Json::parse(R"({"against_id": 4, "bet_money": 10000, "bet_user_id": 20103, "bet_user_server_id": 1, "reqType": 7})"));
    EXPECT_EQ(kings[2], Json::parse(R"({"against_id": 1, "bet_money": 0, "bet_user_id": 0, "bet_user_server_id": 0, "reqType": 13})"));
    EXPECT_TRUE(requestsOf(82).empty()) << "this server's war never goes out as the cross-server one";
    const auto replays = requestsOf(23);
    ASSERT_EQ(replays.size(), 1u) << log;
    EXPECT_EQ(replays[0], Json::parse(R"({"id": 7101, "rerun_type": 0})"));
}

}  // namespace
