// Recharge end to end: tkclient, headless, against the local test server on loopback. From the
// HUD's recharge button the player reaches the VIP screen and the recharge screen, pays through
// the desktop SDK stand-in, opens the record, and the VIP screen follows the properties the
// server then sends: the new level's reward becomes claimable and is claimed. A player who never
// recharged gets the first-recharge offer instead. The test reads the requests back from the
// server's log. The granary from the HUD buys food at the server's price, and the server's
// answer lowers the money. Own port and folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DemoRoad.h"
#include "E2eSupport.h"

namespace {

using platform::lang::Json;

// A request's fields as an unordered object, to compare with the expected text.
nlohmann::json fields(const Json& j) { return nlohmann::json::parse(j.dump()); }
nlohmann::json expected(const char* text) { return nlohmann::json::parse(text); }

class RechargeRoad : public tk::e2e::DemoRoad {
protected:
    std::string seen() const {
        std::string out;
        for (const auto& r : m_server->requests()) out += std::to_string(r.id) + " " + r.fields.dump() + "\n";
        return out;
    }
    // The player's recharged gold and claimable VIP reward as the enter-game record carries them.
    void playerStartsWith(int payGold, int questId) {
        for (auto& rule : m_script["rules"]) {
            if (rule.value("on", 0) != 6) continue;
            auto& list = rule["send"][0]["fields"]["player"]["attributeList"];
            for (auto& entry : list) {
                if (entry["attribute_id"] == 68) entry["attribute_value"] = payGold;
                if (entry["attribute_id"] == 69) entry["attribute_value"] = questId;
            }
        }
    }
};

TEST_F(RechargeRoad, PaysThroughTheDesktopSdkAndTheVipScreenFollowsTheServer) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"waitFor": "UI Root/ConquerMap/MainUI/Top/Top2"})",
        R"({"tap": "UI Root/ConquerMap/MainUI/Top/Top2"})",
        R"({"waitFor": "UI Root/VipView/Progress/BtnRecharge"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/46-vip.png"})",
        R"({"tap": "UI Root/VipView/Progress/BtnRecharge"})",
        R"({"waitFor": "UI Root/PayView/Methods/Method0"})",
        R"({"tap": "UI Root/PayView/Methods/Method0"})",
        R"({"waitFor": "UI Root/PayView/Fees/Fee30"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/47-recharge.png"})",
        R"({"tap": "UI Root/PayView/BtnPay"})",
        R"({"wait": 10.5})",
        R"({"tap": "UI Root/PayView/BtnLog"})",
        R"({"waitFor": "UI Root/PayLog/Lines/Grid/Log1"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/48-record.png"})",
        R"({"tap": "UI Root/PayLog/BtnBack"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/PayView/BtnBack"})",
        R"({"waitFor": "UI Root/VipView/Progress/BtnRecharge"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/49-vip-after.png"})",
        R"({"tap": "UI Root/VipView/PagesRoot/Pages/Grid/Page4/BtnAccept"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/VipView/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog() << "\nrequests:\n" << seen();
    for (const char* shot : {"46-vip.png", "47-recharge.png", "48-record.png", "49-vip-after.png"})
        EXPECT_TRUE(written(shot)) << shot;
    // The pay settings at login and again from the recharge screen, with this build's publisher.
    const auto pays = requestsOf(104);
    ASSERT_EQ(pays.size(), 2u) << seen();
    EXPECT_EQ(fields(pays[1]), expected(R"({"reqType": 0, "publisher_id": 4015})"));
    // The amount went to the platform SDK's pay call, not to the game server.
    EXPECT_NE(clientLog().find("SdkBridge: "), std::string::npos);
    EXPECT_NE(clientLog().find(".pay"), std::string::npos) << clientLog();
    // The record asks for the list alone: no card field travels on the game connection.
    ASSERT_EQ(requestsOf(68).size(), 1u);
    EXPECT_EQ(fields(requestsOf(68)[0]), expected(R"({"payType": 2})"));
    // Level 4's reward became claimable with the server's properties after the recharge.
    EXPECT_EQ(fields(requestsOf(38).back()), expected(R"({"type": 1, "questType": 7, "questID": 40004})"));
    int claims = 0;
    for (const auto& q : requestsOf(38)) claims += q.value("type", -1) == 1;
    EXPECT_EQ(claims, 1);
}

TEST_F(RechargeRoad, AFirstTimePlayerClaimsTheOfferAndThenReachesRecharge) {
    playerStartsWith(0, 40000);
    m_script["rules"].push_back(Json::parse(R"({"on": 38, "fields": {"type": 1, "questType": 7, "questID": 40000}, "send": [
        {"id": 37, "class": "com.varn.messages.UpdatePlayerAttributeResponse", "fields": {"attribute_id": 69, "attribute_value": 0}}]})"));
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"waitFor": "UI Root/ConquerMap/MainUI/Top/Top2"})",
        R"({"tap": "UI Root/ConquerMap/MainUI/Top/Top2"})",
        R"({"waitFor": "UI Root/FirstVipView/BtnRecharge"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/first-recharge.png"})",
        R"({"tap": "UI Root/FirstVipView/BtnRecharge"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/FirstVipView/BtnRecharge"})",
        R"({"waitFor": "UI Root/PayView/Methods/Method1"})",
        R"({"tap": "UI Root/PayView/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog() << "\nrequests:\n" << seen();
    EXPECT_TRUE(written("first-recharge.png"));
    EXPECT_EQ(fields(requestsOf(38).back()), expected(R"({"type": 1, "questType": 7, "questID": 40000})"));
    EXPECT_EQ(requestsOf(104).size(), 2u) << "the recharge screen asked for the pay settings";
}

// The HUD's granary button: the market at the server's price; the quick buy's minimum is 100
// units, which the player's money covers, and the server answers with the lowered money and
// the raised food.
TEST_F(RechargeRoad, BuysFoodAtTheGranary) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"waitFor": "UI Root/ConquerMap/MainUI/Left/Left0"})",
        R"({"tap": "UI Root/ConquerMap/MainUI/Left/Left0"})",
        R"({"waitFor": "UI Root/Garin/Quick/Btn"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/Garin/Quick/Min"})",
        R"({"tap": "UI Root/Garin/Quick/Btn"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/granary.png"})",
        R"({"tap": "UI Root/Garin/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/main-after-granary.png"})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog() << "\nrequests:\n" << seen();
    EXPECT_TRUE(written("granary.png"));
    EXPECT_TRUE(written("main-after-granary.png"));
    std::vector<nlohmann::json> trades;
    for (const auto& r : requestsOf(37)) trades.push_back(fields(r));
    EXPECT_EQ(trades, (std::vector<nlohmann::json>{expected(R"({"type": 0, "number": 0})"),
                                                   expected(R"({"type": 3, "number": 100})")}));
}

}  // namespace
