// Star stones: the star-stone request, the routing of bag answers and the stone readings.

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/generals/StarStoneRules.h"

namespace {

using namespace protocol::rules::generals;
using namespace com::varn::messages;
using rules_test::fromWire;
using rules_test::wireHex;

// Field ids are hexadecimal, so the last field, 000a, is number 10. The two false arguments become
// the boolean fields 8 and 9.
TEST(PlayerStarBagRequest, QueryCarriesAllTenFieldsAsZeros) {
    auto r = makePlayerStarBagRequest(0, 0, 0, 0, 0, 0, 0, false, false, 0);
    EXPECT_EQ(wireHex(*r), "03000100"
                           "08000200000000" "08000300000000" "08000400000000" "08000500000000"
                           "08000600000000" "08000700000000"
                           "02000800" "02000900"
                           "08000a00000000"
                           "00");
    EXPECT_EQ(r->requestTypeByte(), 0);
}

// A whole bag goes to one screen, and synthesis wins when both are open. A single entry is judged
// for each screen on its own and may reach both.
TEST(StarBagRouting, WholeBagAndSingleEntries) {
    EXPECT_EQ(starBagTarget(true, true), StarBagTarget::SynthesisScreen);
    EXPECT_EQ(starBagTarget(false, true), StarBagTarget::UpgradeScreen);
    EXPECT_EQ(starBagTarget(false, false), StarBagTarget::Dropped);

    // General id 0 marks a stone lying in the bag, and any other id one that is worn. A worn stone
    // never reaches the synthesis screen here, even when that is the only one open.
    StarBagResponse inBag;
    inBag.setGeneral_id(0);
    StarBagResponse worn;
    worn.setGeneral_id(12);
    const struct {
        const StarBagResponse* entry;
        bool synthesisOpen, upgradeOpen, toSynthesis, toUpgrade;
    } cases[] = {
        {&inBag, true, true, true, true},   {&inBag, true, false, true, false}, {&inBag, false, true, false, true},
        {&worn, true, true, false, true},   {&worn, true, false, false, false},
    };
    for (const auto& c : cases) {
        auto t = starEntryTargets(*c.entry, c.synthesisOpen, c.upgradeOpen);
        EXPECT_EQ(t.synthesisScreen, c.toSynthesis);
        EXPECT_EQ(t.upgradeScreen, c.toUpgrade);
    }
}

// The number in the name is 999999 minus the level, so level 3 gives 999996 and sorts before lower
// levels in ascending name order. An entry without detail is named as if its level were 0.
TEST(StarStoneReadings, RowNameSortsHigherLevelsFirst) {
    StarBagResponse entry;
    EXPECT_EQ(starRowName(entry), "star999999");
    auto detail = std::make_shared<StarDetailResponse>();
    detail->setStar_lvl(3);
    entry.setStarDetail(detail);
    EXPECT_EQ(starRowName(entry), "star999996");
}

TEST(StarStoneReadings, MergeCountAndChance) {
    // Whole merges only: 10 / 3 gives 3 and 2 / 3 gives 0. A divisor of 0 must yield 0 before any
    // division happens.
    EXPECT_EQ(automaticMergeCount(10, 3), 3);
    EXPECT_EQ(automaticMergeCount(10, 0), 0);
    EXPECT_EQ(automaticMergeCount(2, 3), 0);

    // The chance is the first value times the second, plus the third when the flag is set: 20 x 3
    // = 60, then 75. It is capped at 100, as with 40 x 3 + 15 = 135. The last product, 4000000000,
    // would turn negative in 32 bits and slip under the cap, so it has to be computed wider.
    EXPECT_EQ(starMergeChance(20, 3, 15, false), 60);
    EXPECT_EQ(starMergeChance(20, 3, 15, true), 75);
    EXPECT_EQ(starMergeChance(40, 3, 15, true), 100);
    EXPECT_EQ(starMergeChance(2000000000, 2, 0, false), 100);
}

TEST(StarStoneReadings, CombatValuesAreKeysSevenToTwelve) {
    // attributeMap {6: 50, 7: 1, 12: 6, 7: 2}: key 6 is not a combat value, a repeated key keeps the later value.
    auto stone = fromWire<StarDetailResponse>("0d000b" "0308" "00000004"
                                              "06" "00000032" "07" "00000001" "0c" "00000006" "07" "00000002"
                                              "00");
    // The stone is dereferenced next, so a failed parse has to end the test here.
    ASSERT_TRUE(stone);
    auto values = starCombatValues(*stone);
    // A value lands at its key minus 7: key 7 at index 0, key 12 at index 5. Keys missing from the
    // map read as 0.
    EXPECT_EQ(values, (std::array<int32_t, 6>{2, 0, 0, 0, 0, 6}));
    EXPECT_EQ(starCombatValues(StarDetailResponse{}), (std::array<int32_t, 6>{}));
}

} // namespace
