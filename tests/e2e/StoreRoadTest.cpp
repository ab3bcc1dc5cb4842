// The general store end to end: tkclient, headless, against the local test server on loopback.
// The player logs in with the demo's role, opens the store from the HUD's store button, picks
// a tab, buys ten pieces through the quantity panel and comes back to the main screen, whose
// money the server's answer has lowered. The test reads the store requests back from the
// server's log; the screenshots show each screen. Own port and folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"

namespace {

class StoreRoad : public tk::e2e::DemoRoad {
protected:
    // The store requests the server saw, as (type, instanceID, num).
    std::vector<std::vector<int>> storeRequests() const {
        std::vector<std::vector<int>> out;
        for (const auto& r : m_server->requests())
            if (r.id == 59 && r.fields.is_object())
                out.push_back({r.fields.value("type", -1), r.fields.value("instanceID", -1), r.fields.value("num", -1)});
        return out;
    }
};

TEST_F(StoreRoad, BuysTenPiecesThroughTheQuantityPanel) {
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"screenshot": "@/01-main.png"})",
        // The HUD's store button; the store opens on its selected tab and asks for its offers.
        R"({"waitFor": "UI Root/ConquerMap/MainUI/Top/Top0"})",
        R"({"tap": "UI Root/ConquerMap/MainUI/Top/Top0"})",
        R"({"waitFor": "UI Root/ShopView/Items/Grid/Item3/BtnBuy"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/02-store.png"})",
        R"({"tap": "UI Root/ShopView/Items/Grid/Item1/BtnBuy"})",
        R"({"waitFor": "UI Root/ShopNumBuyPanel/Row2/Buy"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/03-quantity.png"})",
        R"({"tap": "UI Root/ShopNumBuyPanel/Row2/Buy"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/ShopView/Menu/Tab5"})",
        R"({"waitFor": "UI Root/ShopView/Items/Grid/Item0/BtnBuy"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/04-store-tab.png"})",
        R"({"tap": "UI Root/ShopView/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/05-main-after.png"})",
        R"({"quit": true})",
    });
    const int status = runClient(steps);
    std::string seen;
    for (const auto& r : m_server->requests()) seen += std::to_string(r.id) + " " + r.fields.dump() + "\n";
    ASSERT_EQ(status, 0) << clientLog() << "\nrequests:\n" << seen;
    for (const char* shot : {"01-main.png", "02-store.png", "03-quantity.png", "04-store-tab.png", "05-main-after.png"})
        EXPECT_TRUE(written(shot)) << shot;
    EXPECT_EQ(storeRequests(), (std::vector<std::vector<int>>{{3, 0, 0}, {2, 7102, 10}, {5, 0, 0}}));
}

}  // namespace

namespace {

// The HUD's sign-in button opens the calendar; today's cell signs in, and the server's answers
// stamp the day and make the second box ready.
TEST_F(StoreRoad, SignsInTodayFromTheCalendar) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"waitFor": "UI Root/ConquerMap/MainUI/Top/Top1"})",
        R"({"tap": "UI Root/ConquerMap/MainUI/Top/Top1"})",
        R"({"waitFor": "UI Root/QianDaoView/Day5/Button"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/02-sign-in.png"})",
        R"({"tap": "UI Root/QianDaoView/Day5/Button"})",
        R"({"waitFor": "UI Root/QianDaoView/Day5/Stamp"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/03-signed.png"})",
        R"({"tap": "UI Root/QianDaoView/Box2"})",
        R"({"waitFor": "UI Root/QianDaoItemDetail/Attributes"})",
        R"({"screenshot": "@/04-box-detail.png"})",
        R"({"quit": true})",
    }));
    std::string seen;
    for (const auto& r : m_server->requests()) seen += std::to_string(r.id) + " " + r.fields.dump() + "\n";
    ASSERT_EQ(status, 0) << clientLog() << "\nrequests:\n" << seen;
    for (const char* shot : {"02-sign-in.png", "03-signed.png", "04-box-detail.png"}) EXPECT_TRUE(written(shot)) << shot;
    std::vector<std::vector<int>> signIns;
    for (const auto& r : m_server->requests())
        if (r.id == 60 && r.fields.is_object()) signIns.push_back({r.fields.value("type", -1), r.fields.value("number", -1)});
    EXPECT_EQ(signIns, (std::vector<std::vector<int>>{{0, 0}, {1, 5}}));
}

}  // namespace
