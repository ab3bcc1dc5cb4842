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

TEST(CoolDown, RequestBytes) {
    EXPECT_EQ(wireHex(*makeCDTimeRequest(2, 999)), "030001020800020000" "03e7" "00");
}

TEST(City, UpgradeTypeFromTheButtonArgument) {
    EXPECT_EQ(makeBuildingUpgradeRequest(1, 5)->Type(), 1);
    EXPECT_EQ(makeBuildingUpgradeRequest(0, 5)->Type(), 4);
    EXPECT_EQ(makeBuildingUpgradeRequest(2, 5)->ConstructType(), 5);
    EXPECT_EQ(wireHex(*makePlayerCityRequest(0, 0)), "0300010003000200" "00");
}

TEST(Purchase, BothFieldsAndNoLoadingOverlay) {
    auto r = makeBuyRequest(0, 0);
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

} // namespace
