// Plunder, treasury and the conquest map: request fields and the readings of plunder amounts
// and banners.

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/pvp/PlunderRules.h"

namespace {

using namespace protocol::rules::pvp;
using namespace com::varn::messages;
using rules_test::compact;
using rules_test::wireHex;

// Both ids are written even when 0; the slogan, the optional fourth argument, is left unset when
// it is not passed.
TEST(PlunderRequest, IdsAlwaysSloganOnlyWhenGiven) {
    EXPECT_EQ(wireHex(*makeNewPlunderRequest(0, 0, 0)),
              compact("03 0001 00  08 0002 00000000  08 0003 00000000  00"));
    auto slogan = makeNewPlunderRequest(1, 0, 0, "来战");
    ASSERT_TRUE(slogan->Slogan());
    EXPECT_EQ(*slogan->Slogan(), "来战");
    EXPECT_FALSE(makeNewPlunderRequest(6, 42, 3)->__isset.slogan);
}

// User 77 is passed for all six types, but just type 3 sends it; the resource type is sent for
// each.
TEST(TreasuryRequest, UserOnlyForARaid) {
    for (uint8_t type = 0; type <= 5; ++type) {
        auto r = makePlayerTreasuryRequest(type, 2, 77);
        EXPECT_TRUE(r->__isset.resource_type);
        EXPECT_EQ(r->__isset.user_id, type == 3) << int(type);
    }
}

// Zero and negative amounts are left out, here food and exploit. The order is the function's own,
// not that of the setters: the general soul is set last and listed first.
TEST(PlunderEntrance, AmountsAboveZeroInEntranceOrder) {
    NewPlunderResponse e;
    e.setMoney(10);
    e.setFood(0);
    e.setExploit(-3);
    e.setForces(4);
    e.setPrestige(2);
    e.setGeneral_soul(1);
    const std::vector<ResourceAmount> expected{
        {resource::kGeneralSoul, 1}, {resource::kMoney, 10}, {resource::kForces, 4}, {resource::kPrestige, 2}};
    EXPECT_EQ(plunderEntranceAmounts(e), expected);
}

BannerResponse banner(int32_t icon, int32_t score) {
    BannerResponse b;
    b.setBanner_icon(icon);
    b.setUpgrade_score(score);
    return b;
}

// A higher picture or a higher score is an upgrade. Going from 500 to 0 on picture 5 looks like a
// loss but counts as one too, since 0 marks the last grade; 0 to 0 changes nothing.
TEST(PlunderBanner, UpgradeDetection) {
    const struct {
        const char* name;
        BannerResponse held, next;
        bool upgrade;
    } cases[] = {
        {"higher picture", banner(2, 100), banner(3, 100), true},
        {"higher score", banner(2, 100), banner(2, 200), true},
        {"last grade reached", banner(5, 500), banner(5, 0), true},
        {"both at the last grade", banner(5, 0), banner(5, 0), false},
        {"same banner again", banner(2, 100), banner(2, 100), false},
    };
    for (const auto& c : cases) EXPECT_EQ(isBannerUpgrade(c.held, c.next), c.upgrade) << c.name;
}

// The held banner's keys are walked in their given order, 7 before 3. Key 7 is missing from the
// next banner and counts as 0 there: 0 - 10 = -10; key 3 gives 9 - 5 = 4. Key 8, which the held
// banner lacks, is not reported, so an empty held banner gives no changes. The 64-bit result has
// room for the difference of two 32-bit values.
TEST(PlunderBanner, BonusChangesPerHeldKey) {
    BannerResponse held, next;
    held.setAttributeMap(std::make_shared<protocol::OrderedMap<uint8_t, int32_t>>(
        protocol::OrderedMap<uint8_t, int32_t>{{7, 10}, {3, 5}}));
    next.setAttributeMap(std::make_shared<protocol::OrderedMap<uint8_t, int32_t>>(
        protocol::OrderedMap<uint8_t, int32_t>{{3, 9}, {8, 1}}));
    const std::vector<std::pair<uint8_t, int64_t>> expected{{7, -10}, {3, 4}};
    EXPECT_EQ(bannerBonusChanges(held, next), expected);
    EXPECT_TRUE(bannerBonusChanges(BannerResponse{}, next).empty());
}

// Point 9 is passed each time; types 0 and 2 send it, 1 and 3 leave it out. The map request below
// has no such rule and writes its last field even as 0.
TEST(WorldCollectRequest, PointOnlyForSinglePointOperations) {
    for (uint8_t type = 0; type <= 3; ++type) {
        auto r = makeWorldCollectRequest(type, 9);
        EXPECT_EQ(r->__isset.mapID, type == 0 || type == 2) << int(type);
    }
    EXPECT_EQ(wireHex(*makeWordMapRequest(1, 4, 0)), compact("03 0001 01  08 0002 00000004  08 0003 00000000  00"));
}

} // namespace
