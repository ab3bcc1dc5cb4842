// The arena end to end: tkclient, headless, against the local test server on loopback. The list
// of further features opens the arena, which asks for its state; a challenge of the fourth card
// plays the server's fight record to its result and comes back to the arena redrawn from the
// answer, and the heroes ranking opens from its button. Leaving sends the leave request. A
// screenshot of each screen; every request on the wire is read back from the server's log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class ArenaRoad : public tk::e2e::DemoRoad {};

// The strip's card of a rank: cards are named so that worse ranks sort first.
std::string card(int rank) { return "UI Root/Arena/Strip/Grid/" + std::to_string(2147483647LL - rank); }

TEST_F(ArenaRoad, AChallengePlayedToItsResultAndTheHeroesRanking) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item27"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item27"})",
        R"({"waitFor": ")" + card(101) + R"(/BtnFight"})",
        R"({"wait": 4})",
        R"({"screenshot": "@/01-arena.png"})",
        R"({"tap": ")" + card(101) + R"(/BtnFight"})",
        R"({"waitFor": "UI Root/FightView/Top/AttName", "timeout": 60})",
        R"({"wait": 1})",
        R"({"screenshot": "@/02-battle.png"})",
        R"({"waitFor": "UI Root/FightResultView/Victory/BtnBack", "timeout": 120})",
        R"({"wait": 2})",
        R"({"screenshot": "@/03-result.png"})",
        R"({"tap": "UI Root/FightResultView/Victory/BtnBack"})",
        R"({"waitFor": "UI Root/Arena/BtnHeroes"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/04-arena-after.png"})",
        R"({"tap": "UI Root/Arena/BtnHeroes"})",
        R"({"waitFor": "UI Root/ArenaHeroes/BtnBack"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/05-heroes.png"})",
        R"({"tap": "UI Root/ArenaHeroes/BtnBack"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-arena.png", "02-battle.png", "03-result.png", "04-arena-after.png", "05-heroes.png"})
        EXPECT_TRUE(written(shot)) << shot;
    const auto arena = requestsOf(40);
    ASSERT_EQ(arena.size(), 3u) << log;
    EXPECT_EQ(arena[0], Json::parse(R"({"target_user_id": 0, "target_user_ranking": 0, "type": 0})"));
    EXPECT_EQ(arena[1], Json::parse(R"({"target_user_id": 20013, "target_user_ranking": 101, "type": 1})"));
    EXPECT_EQ(arena[2], Json::parse(R"({"target_user_id": 0, "target_user_ranking": 0, "type": 4})"));
}

}  // namespace
