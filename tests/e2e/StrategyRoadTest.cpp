// The military strategies end to end: tkclient, headless, against the local test server on
// loopback. The list of further features opens the strategies screen, which asks for the list;
// a panel's level-up is answered with the strategy's next level, and the stamina is exchanged
// into knowledge through the amount picker at its maximum. The secret-manual store, from the same
// list, exchanges an offer through the picker. The hero dungeon carries the strategy panel; its
// fight, with a strategy raised, waits behind the line-up overlay of the fight that answers it,
// and the battle shows both strategy panels. A screenshot of each screen; every request on the
// wire is read back from the server's log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class StrategyRoad : public tk::e2e::DemoRoad {};

TEST_F(StrategyRoad, AStrategyRaisedStaminaExchangedAStoreOfferBoughtAndAHeroFightWithBothStrategies) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        // Without announcements the list's first entries are the strategies and the store.
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item10"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item10"})",
        R"({"waitFor": "UI Root/StrategyView/Panels/Panel0/BtnUp"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/01-strategies.png"})",
        R"({"tap": "UI Root/StrategyView/Panels/Panel0/BtnUp"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/02-raised.png"})",
        R"({"tap": "UI Root/StrategyView/BtnToken"})",
        R"({"waitFor": "UI Root/TechniqueBuy/BtnMax"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/TechniqueBuy/BtnMax"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/03-exchange.png"})",
        R"({"tap": "UI Root/TechniqueBuy/BtnBuy"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/StrategyView/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item11"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item11"})",
        R"({"waitFor": "UI Root/BagShopCheats/Items/Grid/Item0/BtnBuy"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/BagShopCheats/Items/Grid/Item0/BtnBuy"})",
        R"({"waitFor": "UI Root/TechniqueBuy/BtnMax"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/TechniqueBuy/BtnMax"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/04-store-exchange.png"})",
        R"({"tap": "UI Root/TechniqueBuy/BtnBuy"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/BagShopCheats/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/ConquerMap/MainUI/Right/Right1"})",
        R"({"waitFor": "UI Root/HeroLevel/StrategyList/FightCapacity"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/05-hero-strategy-panel.png"})",
        // The stamina went into knowledge: bought back. With a strategy raised the fight is
        // answered with both sides' strategies: the line-up overlay shows that fight's sides,
        // then the battle both strategy panels.
        R"({"tap": "UI Root/HeroLevel/BtnToken"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/HeroLevel/Enemies/Grid/Enemy0"})",
        // The attacker is the player, under the name rolled at the creation.
        R"({"waitFor": "UI Root/Loading/LoadingFight2/Attacker/Name"})",
        R"({"waitFor": "UI Root/Loading/LoadingFight2/Defender/Name", "text": "黄巾头目"})",
        R"({"screenshot": "@/06-hero-line-up.png"})",
        R"({"waitFor": "UI Root/FightView/Strategy/Attacker"})",
        R"({"waitFor": "UI Root/FightView/Strategy/Defender"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/07-hero-battle-strategies.png"})",
        R"({"waitFor": "UI Root/FightResultView/Victory/BtnBack", "timeout": 120})",
        R"({"tap": "UI Root/FightResultView/Victory/BtnBack"})",
        R"({"waitFor": "UI Root/HeroLevel/Enemies/Grid/Enemy0/Po"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/HeroLevel/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-strategies.png", "02-raised.png", "03-exchange.png", "04-store-exchange.png",
                             "05-hero-strategy-panel.png", "06-hero-line-up.png", "07-hero-battle-strategies.png"})
        EXPECT_TRUE(written(shot)) << shot;
    const auto strategy = requestsOf(62);
    ASSERT_EQ(strategy.size(), 3u) << log;
    EXPECT_EQ(strategy[0], Json::parse(R"({"exchange_num": 0, "strategy_id": 0, "type": 0})"));
    EXPECT_EQ(strategy[1], Json::parse(R"({"exchange_num": 0, "strategy_id": 3101, "type": 1})"));
    EXPECT_EQ(strategy[2], Json::parse(R"({"exchange_num": 12, "strategy_id": 0, "type": 4})")) << "all 12 stamina";
    const auto store = requestsOf(59);
    ASSERT_EQ(store.size(), 2u) << log;
    EXPECT_EQ(store[0], Json::parse(R"({"instanceID": 0, "num": 0, "type": 4})"));
    EXPECT_EQ(store[1], Json::parse(R"({"instanceID": 7401, "num": 100, "type": 2})"));
    const auto hero = requestsOf(42);
    ASSERT_EQ(hero.size(), 2u) << log;
    EXPECT_EQ(hero[0]["type"], 1) << "the hero dungeon asked for its map";
    EXPECT_EQ(hero[1], Json::parse(R"({"borrow_general_id": 0, "dungeonId": 10000, "dungeonMapID": 2,
                                       "general_id": 8801, "isSell": false, "ischecked": false, "type": 2})"));
    for (const char* fault : {"no fight record", "still up after", "closing the overlay"})
        EXPECT_EQ(log.find(fault), std::string::npos) << fault;
}

}  // namespace
