// Soul stones.

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/items/SoulStoneRules.h"

namespace {

using namespace protocol::rules::items;
using namespace com::varn::messages;
using rules_test::wireHex;

// The 12 arrives in field 4 as 0000000c, and the five zeros around it are written too, so the
// position of each argument can be checked.
TEST(LivingStoneRequest, CarriesAllSixFields) {
    EXPECT_EQ(wireHex(*makeLivingStoneRequest(0, 0, 0, 12, 0, 0)),
              "03000100" "08000200000000" "08000300000000" "0800040000000c" "08000500000000" "08000600000000" "00");
}

// Merge menu keys 11 to 16 stand for kinds 1 to 6, the key minus 10, with 10 and 17 just outside.
// The shop menu uses the kind itself as key, and 0 is not one.
TEST(SoulStoneMenus, KeysToKinds) {
    EXPECT_EQ(mergeMenuKind(11), 1);
    EXPECT_EQ(mergeMenuKind(16), 6);
    EXPECT_EQ(mergeMenuKind(10), std::nullopt);
    EXPECT_EQ(mergeMenuKind(17), std::nullopt);
    EXPECT_EQ(shopMenuKind(3), 3);
    EXPECT_EQ(shopMenuKind(0), std::nullopt);
}

// With the levels sorted from high to low, the second gives the two-stone level and the third the
// three-stone level. For 5, 8, 6, 7 that is 7 and 6; with two stones the third level is 0.
TEST(SoulStoneReadings, SetBonusLevels) {
    const struct {
        std::vector<int32_t> levels;
        std::optional<int32_t> two, three;
    } cases[] = {
        {{7, 5}, 5, 0},
        {{8, 5, 6}, 6, 5},
        {{5, 8, 6, 7}, 7, 6},  // a fourth stone: the best three count
        {{5}, std::nullopt, std::nullopt},
        {{}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto bonus = soulStoneSetBonus(c.levels);
        EXPECT_EQ(bonus.has_value(), c.two.has_value()) << c.levels.size();
        // A failed EXPECT does not stop the loop, so both optionals are checked again before they
        // are dereferenced.
        if (!bonus || !c.two) continue;
        EXPECT_EQ(bonus->twoStoneLevel, *c.two) << c.levels.size();
        EXPECT_EQ(bonus->threeStoneLevel, *c.three) << c.levels.size();
    }
}

}  // namespace
