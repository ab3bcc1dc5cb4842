// The events and the silver-ingot shop end to end: tkclient, headless, against the local test
// server on loopback. The HUD's activity button opens the activity quests, cached since login;
// the finished quest's claim is answered with its reward and the quest's removal. The exclusive
// equipment screen's third tab lists the silver-ingot offers; an exchange is answered with the
// exchanged offer, whose button then takes no second press. Its own port and folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class ActivityRoad : public tk::e2e::DemoRoad {};

constexpr const char* kQuests = "UI Root/WonderfulActivity/";
constexpr const char* kShop = "UI Root/ExclusiveEquipmentView/Anchor/SilverIngotShop/Offers/Grid/";

std::string step(const char* action, const std::string& path, const char* extra = "") {
    return std::string("{\"") + action + "\": \"" + path + "\"" + extra + "}";
}

const std::vector<std::string> kSteps = tk::e2e::fromTheMainScreen({
    R"({"tap": "UI Root/ConquerMap/MainUI/Left/Left4"})",
    // The finished quest comes first and is the one selected.
    step("waitFor", std::string(kQuests) + "List/Grid/2"),
    R"({"wait": 0.5})",
    R"({"screenshot": "@/01-quests.png"})",
    step("tap", std::string(kQuests) + "Detail/BtnClaim"),
    R"({"waitFor": "UI Root/Reward/BtnGet"})",
    R"({"wait": 0.5})",
    R"({"screenshot": "@/02-reward.png"})",
    R"({"tap": "UI Root/Reward/BtnGet"})",
    R"({"wait": 1})",
    R"({"screenshot": "@/03-quests-after.png"})",
    step("tap", std::string(kQuests) + "BtnBack"),
    R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
    R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom3"})",
    R"({"waitFor": "UI Root/ExclusiveEquipmentView/Tabs/Tab2"})",
    R"({"wait": 1})",
    R"({"tap": "UI Root/ExclusiveEquipmentView/Tabs/Tab2"})",
    step("waitFor", std::string(kShop) + "Offer2/BtnBuy"),
    R"({"wait": 1})",
    R"({"screenshot": "@/04-shop.png"})",
    step("tap", std::string(kShop) + "Offer1/BtnBuy"),
    R"({"wait": 1})",
    R"({"screenshot": "@/05-exchanged.png"})",
    // The exchanged offer's button takes no second press.
    step("tap", std::string(kShop) + "Offer1/BtnBuy"),
    R"({"wait": 1})",
    R"({"tap": "UI Root/ExclusiveEquipmentView/Close"})",
    R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
    // Opened again from the cache: the claimed quest's row is gone, so the run ends here.
    R"({"tap": "UI Root/ConquerMap/MainUI/Left/Left4"})",
    step("waitFor", std::string(kQuests) + "List/Grid/1"),
    step("waitFor", std::string(kQuests) + "List/Grid/2", ", \"timeout\": 1"),
    R"({"quit": true})",
});

TEST_F(ActivityRoad, AQuestRewardClaimedAndAnIngotOfferExchanged) {
    const int status = runClient(kSteps);
    EXPECT_EQ(status, 3) << clientLog();
    EXPECT_NE(clientLog().find(std::string("no node at ") + kQuests + "List/Grid/2"), std::string::npos) << clientLog();
    for (const char* shot : {"01-quests.png", "02-reward.png", "03-quests-after.png", "04-shop.png", "05-exchanged.png"})
        EXPECT_TRUE(written(shot)) << shot;

    std::vector<Json> claims;
    for (const auto& r : requestsOf(38))
        if (r.value("type", -1) == 1) claims.push_back(r);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0], Json::parse(R"({"questID": 803, "questType": 8, "type": 1})"));

    const auto shop = requestsOf(99);
    ASSERT_EQ(shop.size(), 2u);
    EXPECT_EQ(shop[0], Json::parse(R"({"pos": 0, "type": 0})"));
    EXPECT_EQ(shop[1], Json::parse(R"({"pos": 9002, "type": 2})"));
}

}  // namespace
