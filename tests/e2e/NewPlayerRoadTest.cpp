// What a new player presses first, end to end: tkclient, headless, against the demo's test
// server on loopback. The quick start logs in as a guest; the roster, the bag's exclusive
// button and the tavern's refresh, start and pick each answer on the screen and on the wire.
// Its own port and folder, so it runs beside the other cases.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DemoRoad.h"

namespace {

class NewPlayerRoad : public tk::e2e::DemoRoad {
protected:
    // The requests of one id the server saw, as their type fields.
    std::vector<int> typesOf(int id) const {
        std::vector<int> out;
        for (const auto& r : requestsOf(id))
            if (r.is_object()) out.push_back(r.value("type", -1));
        return out;
    }
};

TEST_F(NewPlayerRoad, TheQuickStartLogsInAsAGuestAndOffersTheServer) {
    const int status = runClient({
        R"({"waitFor": "UI Root/LoginView/LoginManager/FastPanel/BtnPlay", "timeout": 120})",
        R"({"tap": "UI Root/LoginView/LoginManager/FastPanel/BtnPlay"})",
        R"({"waitFor": "UI Root/LoginView/LoginManager/ServerPanel/BtnList", "timeout": 5})",
        R"({"screenshot": "@/quick-start.png"})",
        R"({"quit": true})",
    });
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("quick-start.png"));
    EXPECT_EQ(typesOf(5), std::vector<int>{3});
}

TEST_F(NewPlayerRoad, TheRosterTheBagAndTheTavernAnswerTheirButtons) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        // A general of the roster opens in the attribute popup.
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom0"})",
        R"({"waitFor": "UI Root/GeneralAdvanced/ListRoot/GeneralsList/Scroll/Grid/GeneralCard"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/GeneralAdvanced/ListRoot/GeneralsList/Scroll/Grid/GeneralCard"})",
        R"({"waitFor": "UI Root/GeneralAttribute/Attributes", "timeout": 5})",
        R"({"screenshot": "@/roster-general.png"})",
        R"({"tap": "UI Root/GeneralAttribute/BtnBack"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/GeneralAdvanced/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        // The bag's exclusive button asks for its general's exclusive equipment; the bag stays.
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom2"})",
        R"({"waitFor": "UI Root/PackageView/BagPanel/Grid/pack-047/PackageItem"})",
        R"({"tap": "UI Root/PackageView/Buttons/Exclusive"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/bag-exclusive.png"})",
        R"({"tap": "UI Root/PackageView/Close"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        // The tavern deals a new hand, turns it down and takes a pick.
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom1"})",
        R"({"waitFor": "UI Root/GeneralRecruit/BtnRefresh"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/tavern.png"})",
        R"({"tap": "UI Root/GeneralRecruit/BtnRefresh"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/tavern-refreshed.png"})",
        R"({"tap": "UI Root/GeneralRecruit/BtnStart"})",
        R"({"wait": 2.5})",
        R"({"tap": "UI Root/GeneralRecruit/Cards/GeneralRecruitCard"})",
        R"({"wait": 2.5})",
        R"({"screenshot": "@/tavern-picked.png"})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"roster-general.png", "bag-exclusive.png", "tavern.png", "tavern-refreshed.png", "tavern-picked.png"})
        EXPECT_TRUE(written(shot)) << shot;
    // The bag asked for its general's exclusive equipment, once: no exclusive screen opened to ask again.
    const auto exclusive = requestsOf(98);
    ASSERT_EQ(exclusive.size(), 1u);
    EXPECT_EQ(exclusive.front(), (nlohmann::json{{"type", 0}, {"general_id", 102}, {"debris_id", 0}}));
    // The hand, the refresh, then the pick of the touched card.
    EXPECT_EQ(typesOf(70), (std::vector<int>{0, 1, 2}));
}

}  // namespace
