// The cool-down, city and economy requests.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/account/CityRules.h"

namespace {

using namespace protocol::rules::account;
using rules_test::overTheWire;
using rules_test::wireHex;

TEST(CoolDown, ClearTypeFollowsTheTimerState) {
    msg::CDTimeResponse timer;
    timer.setId(700);
    for (const auto& [state, type] : {std::pair<uint8_t, uint8_t>{0, 0}, {1, 0}, {2, 1}}) {
        timer.setState(state);
        auto r = makeClearCoolDownRequest(timer);
        EXPECT_EQ(r->Type(), type) << int(state);
        EXPECT_EQ(r->Id(), 700);
    }
    EXPECT_EQ(wireHex(*makeCDTimeRequest(kCoolDownRefresh, 999)), "030001020800020000" "03e7" "00");
}

TEST(City, UpgradeTypeFromTheButtonArgument) {
    EXPECT_EQ(makeBuildingUpgradeRequest(1, 5)->Type(), 1);
    EXPECT_EQ(makeBuildingUpgradeRequest(0, 5)->Type(), 4);
    EXPECT_EQ(makeBuildingUpgradeRequest(2, 5)->ConstructType(), 5);
    EXPECT_EQ(wireHex(*makePlayerCityRequest(0, 0)), "0300010003000200" "00");
}

TEST(Stamina, AlwaysTypeZeroAndNumberZero) {
    auto r = makeStaminaBuyRequest();
    EXPECT_EQ(wireHex(*r), "03000100080002000000" "0000");
    EXPECT_EQ(r->requestTypeByte(), std::nullopt) << "no Type property: never a loading overlay";
}

TEST(Food, TheNumberGoesOutAsGiven) {
    // The granary turns a quick buy of nothing into one itself; the request does not.
    EXPECT_EQ(makeFoodRequest(3, 0)->Number(), 0);
    EXPECT_EQ(makeFoodRequest(3, 40)->Number(), 40);
    EXPECT_EQ(makeFoodRequest(1, 0)->Number(), 0);
    EXPECT_EQ(makeFoodRequest(0, 0)->Number(), 0);
    EXPECT_TRUE(overTheWire(*makeFoodRequest(0, 0))->__isset.number);
}

TEST(Economy, OperationRequestsCarryTheirType) {
    EXPECT_EQ(wireHex(*makeCollectRequest(2)), "03000102" "00");
    EXPECT_EQ(makeConscriptRequest(1)->requestTypeByte(), std::optional<uint8_t>(1));
    EXPECT_EQ(makeFightDrumRequest(1)->requestTypeByte(), std::optional<uint8_t>(1));
}

std::shared_ptr<msg::FightDrumResponse> drumLevel(int32_t level, std::optional<int32_t> cost) {
    auto d = std::make_shared<msg::FightDrumResponse>();
    d->setLevel(level);
    if (cost) {
        auto entry = std::make_shared<msg::ResourceResponse>();
        entry->setNum(*cost);
        d->setUpgradeConditionList(std::make_shared<std::vector<std::shared_ptr<msg::ResourceResponse>>>(
            std::vector<std::shared_ptr<msg::ResourceResponse>>{entry, std::make_shared<msg::ResourceResponse>()}));
    }
    return d;
}

TEST(Drum, UpgradeCostOfTheCurrentLevel) {
    msg::FightDrumAllResponse drum;
    drum.setMax_level(3);
    drum.setLevel(1);
    EXPECT_EQ(drumUpgradeDecision(drum, 1000), DrumUpgrade::NoCost);
    drum.setDrumList(std::make_shared<std::vector<std::shared_ptr<msg::FightDrumResponse>>>(
        std::vector<std::shared_ptr<msg::FightDrumResponse>>{drumLevel(2, 500), nullptr, drumLevel(1, 200),
                                                             drumLevel(3, std::nullopt)}));
    EXPECT_EQ(drumUpgradeCost(drum), 200);
    EXPECT_EQ(drumUpgradeDecision(drum, 200), DrumUpgrade::Send);
    EXPECT_EQ(drumUpgradeDecision(drum, 199), DrumUpgrade::NotEnoughGold);
    drum.setLevel(3);
    EXPECT_EQ(drumUpgradeCost(drum), std::nullopt);
    EXPECT_EQ(drumUpgradeDecision(drum, 1000), DrumUpgrade::AtMaxLevel);
    drum.setLevel(5);
    EXPECT_EQ(drumUpgradeCost(drum), std::nullopt);
}

TEST(Drum, PurchasePrice) {
    msg::FightDrumAllResponse drum;
    drum.setGoods_id(13);
    EXPECT_EQ(drumPurchasePrice(drum).price, 60);
    EXPECT_EQ(drumPurchasePrice(drum).oldPrice, std::nullopt);
    drum.setGoods_id(14);
    EXPECT_EQ(drumPurchasePrice(drum).price, 30);
    EXPECT_EQ(drumPurchasePrice(drum).oldPrice, 60);
}

} // namespace
