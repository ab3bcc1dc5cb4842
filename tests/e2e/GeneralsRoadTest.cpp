// The client program against the test server on the generals' road: from the main screen the
// HUD's generals button opens the roster, whose cards come from the demo's general list, and
// the back key asks whether to leave.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"

namespace {


class GeneralsRoad : public tk::e2e::DemoRoad {};

TEST_F(GeneralsRoad, TheHudOpensTheRosterWithTheDemoGenerals) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom0"})",
        R"({"waitFor": "UI Root/GeneralAdvanced/ListRoot/GeneralsList/Scroll/Grid/GeneralCard"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/generals.png"})",
        R"({"tap": "UI Root/GeneralAdvanced/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        // The back key on the main screen asks whether to leave; staying closes the dialog.
        R"({"back": true})",
        R"({"waitFor": "UI Root/ExitView/BtnCancel"})",
        R"({"screenshot": "@/exit.png"})",
        R"({"tap": "UI Root/ExitView/BtnCancel"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("generals.png"));
    EXPECT_TRUE(written("exit.png"));
    for (const auto& r : m_server->requests()) EXPECT_NE(r.id, 9) << "staying sends no exit request";
}

// The tavern: the hand comes in, start turns and shuffles it, a touched card is answered with
// its general, and recruiting it adds it to the roster.
TEST_F(GeneralsRoad, ATavernRecruitAddsAGeneralToTheRoster) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom1"})",
        R"({"waitFor": "UI Root/GeneralRecruit/Cards/GeneralRecruitCard"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/tavern.png"})",
        R"({"tap": "UI Root/GeneralRecruit/BtnStart"})",
        R"({"wait": 2})",
        R"({"tap": "UI Root/GeneralRecruit/Cards/GeneralRecruitCard"})",
        R"({"waitFor": "UI Root/GeneralRecruit/Cards/GeneralRecruitCard/Buttons/Recruit"})",
        R"({"wait": 2})",
        R"({"screenshot": "@/tavern-pick.png"})",
        R"({"tap": "UI Root/GeneralRecruit/Cards/GeneralRecruitCard/Buttons/Recruit"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/GeneralRecruit/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom0"})",
        R"({"waitFor": "UI Root/GeneralAdvanced/ListRoot/GeneralsList/Scroll/Grid/GeneralCard"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/roster-after.png"})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"tavern.png", "tavern-pick.png", "roster-after.png"}) EXPECT_TRUE(written(shot)) << shot;
    std::vector<int> types;
    for (const auto& r : m_server->requests())
        if (r.id == 70 && r.fields.is_object()) types.push_back(r.fields.value("type", -1));
    EXPECT_EQ(types, (std::vector<int>{0, 2, 3})) << "query, pick, recruit";
}

// The soul exchange from the tavern's exchange button: the offers come grouped by price, and
// exchanging the first one brings its general into the roster, which marks the offer as owned.
TEST_F(GeneralsRoad, ASoulExchangeMarksTheNewGeneralAsOwned) {
    const char* first = "UI Root/RecruitView/Scroll/Groups/Group0/Items/RecruitItem";
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom1"})",
        R"({"waitFor": "UI Root/GeneralRecruit/Cards/GeneralRecruitCard"})",
        R"({"wait": 1.5})",
        R"({"tap": "UI Root/GeneralRecruit/BtnExchange"})",
        R"({"waitFor": "UI Root/RecruitView/Scroll/Groups/Group1/Items/RecruitItem"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/exchange.png"})",
        std::string(R"({"tap": ")") + first + R"(/BtnExchange"})",
        std::string(R"({"waitFor": ")") + first + R"(/Owned"})",
        R"({"screenshot": "@/exchange-owned.png"})",
        R"({"tap": "UI Root/RecruitView/BtnBack"})",
        R"({"waitFor": "UI Root/GeneralRecruit/BtnBack"})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("exchange.png"));
    EXPECT_TRUE(written("exchange-owned.png"));
    std::vector<std::pair<int, int>> exchange;
    for (const auto& r : m_server->requests())
        if (r.id == 70 && r.fields.is_object() && r.fields.value("type", -1) >= 5)
            exchange.emplace_back(r.fields.value("type", -1), r.fields.value("general_id", -1));
    EXPECT_EQ(exchange, (std::vector<std::pair<int, int>>{{5, 0}, {6, 401}})) << "the list, then the exchange";
}

}  // namespace
