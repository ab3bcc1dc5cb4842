// The military strategies end to end: tkclient, headless, against the local test server on
// loopback. The list of further features opens the strategies screen, which asks for the list;
// a panel's level-up is answered with the strategy's next level, and the stamina is exchanged
// into knowledge through the amount picker at its maximum. The secret-manual store, from the same
// list, exchanges an offer through the picker. The hero dungeon carries the strategy panel. A
// screenshot of each screen; every request on the wire is read back from the server's log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class StrategyRoad : public tk::e2e::DemoRoad {};

TEST_F(StrategyRoad, AStrategyRaisedStaminaExchangedAStoreOfferBoughtAndThePanelOnTheHeroDungeon) {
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
        R"({"tap": "UI Root/HeroLevel/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-strategies.png", "02-raised.png", "03-exchange.png", "04-store-exchange.png",
                             "05-hero-strategy-panel.png"})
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
    EXPECT_FALSE(requestsOf(42).empty()) << "the hero dungeon asked for its map";
}

}  // namespace
