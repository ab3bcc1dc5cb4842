// The bag operation request, item descriptions, and readings of the general record.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/account/BagRules.h"
#include "protocol/rules/account/GeneralRecordRules.h"

namespace {

using namespace protocol::rules::account;
using rules_test::overTheWire;
using rules_test::wireHex;

// In the hex, each field is a type byte, a two-byte id and the value: 03 0001 01 is byte field 1
// with value 1, and 06 0005 0000 is a 16-bit num of 0. Zero is thus a real value for num, and -1
// is what keeps it off the wire.
TEST(BagRequest, NumOnlyWhenNotMinusOne) {
    // Ask for the whole bag after entering the game: num 0 is on the wire.
    EXPECT_EQ(wireHex(*makePlayerBagRequest(1, 0, 0, 0, 0)),
              "03000101" "08000200000000" "08000300000000" "0600040000" "0600050000" "00");
    // Leaving out the last argument has the same effect as passing -1 below. The other fields are
    // sent even when they are 0.
    auto noNum = overTheWire(*makePlayerBagRequest(5, 0, 0, 0));
    EXPECT_FALSE(noNum->__isset.num);
    EXPECT_TRUE(noNum->__isset.general_id && noNum->__isset.instance_id && noNum->__isset.index);

    auto buy = overTheWire(*makePlayerBagRequest(10, 301, 20501, 0, -1));
    EXPECT_EQ(buy->Instance_id(), 20501) << "code 10 carries an item kind";
    EXPECT_FALSE(buy->__isset.num);

    EXPECT_EQ(makePlayerBagRequest(6, 301, 9, 4, 3)->requestTypeByte(), std::optional<uint8_t>(6));
}

TEST(ItemDetail, VocationCheck) {
    msg::ItemDetailResponse item;
    EXPECT_TRUE(vocationAllows(item, 1)) << "absent allows every soldier type";
    item.setRequiedVocation(std::string());
    EXPECT_TRUE(vocationAllows(item, 1));

    // The list is split at commas and compared as whole numbers, so "5,6" does not match 56, nor
    // "12" match 1. Spaces are accepted. A part that is no number is skipped, not read as 0, and
    // 256 must not wrap round to byte 0. Once the text is not empty, a list without a usable
    // number allows nobody.
    const struct {
        const char* vocations;
        uint8_t soldiersType;
        bool allowed;
    } cases[] = {{"5,6", 5, true}, {"5,6", 6, true},  {"5,6", 7, false}, {"5,6", 56, false},
                 {"5, 6", 6, true}, {"x,3", 3, true}, {"x", 0, false},   {",", 0, false},
                 {"12", 1, false}, {"256", 0, false}};
    for (const auto& c : cases) {
        item.setRequiedVocation(std::string(c.vocations));
        EXPECT_EQ(vocationAllows(item, c.soldiersType), c.allowed) << c.vocations << " / " << int(c.soldiersType);
    }
}

TEST(ItemDetail, DescriptionAndIntensifyCosts) {
    msg::ItemDetailResponse item;
    EXPECT_EQ(itemDescriptionText(item), "");
    // The # marks are dropped and the text between them is kept.
    item.setDescription(std::string("锋利#无比#"));
    EXPECT_EQ(itemDescriptionText(item), "锋利无比");

    EXPECT_FALSE(intensifyCosts(item).copper);
    auto attributes = std::make_shared<protocol::OrderedMap<uint8_t, int32_t>>();
    // Key 16 holds the copper cost and key 21 the gold cost. A stored 0 counts as no cost, so gold
    // comes back as nullopt until it is raised to 20 below.
    attributes->insert_or_assign(16, 5000);
    attributes->insert_or_assign(21, 0);
    item.setAttributeMap(attributes);
    auto costs = intensifyCosts(item);
    EXPECT_EQ(costs.copper, 5000);
    EXPECT_EQ(costs.gold, std::nullopt);
    // The item shares this map with the test, so the change is seen without calling
    // setAttributeMap again.
    attributes->insert_or_assign(21, 20);
    EXPECT_EQ(intensifyCosts(item).gold, 20);
}

// Without an initiative the advanced properties stay unset, which is a different case from an
// initiative of 0.
std::shared_ptr<msg::GeneralResponse> general(uint8_t cell, std::optional<int32_t> initiative) {
    auto g = std::make_shared<msg::GeneralResponse>();
    g->setCell(cell);
    if (initiative) {
        auto adv = std::make_shared<msg::AdvPropertyResponse>();
        adv->setInitiative(*initiative);
        g->setAdvProp(adv);
    }
    return g;
}

TEST(General, FormationCellsAndInitiative) {
    // The values are the edges of the ranges: 0 to 8 is the grid, 9 to 11 the assist cells, and
    // 255 means not placed.
    const std::pair<uint8_t, FormationCell> cells[] = {{0, FormationCell::Grid},      {8, FormationCell::Grid},
                                                       {9, FormationCell::Assist},    {11, FormationCell::Assist},
                                                       {12, FormationCell::Unknown},  {254, FormationCell::Unknown},
                                                       {255, FormationCell::NotPlaced}};
    for (const auto& [cell, kind] : cells) EXPECT_EQ(formationCell(cell), kind) << int(cell);

    // Only the generals on grid cells 0 and 8 count, and 100 + 2147483647 = 2147483747 no longer
    // fits in 32 bits, so the sum must be 64-bit. The assist general, the unplaced one, the one
    // without properties and the null entry add nothing.
    const std::vector<std::shared_ptr<msg::GeneralResponse>> roster{
        general(0, 100), general(8, INT32_MAX), general(9, 1000), general(255, 1000), general(4, std::nullopt), nullptr};
    EXPECT_EQ(formationInitiative(roster), 100 + int64_t{INT32_MAX});
    EXPECT_EQ(formationInitiative({}), 0);
}

// Equal values mean the limit is reached, except for 0 and 0: a limit of zero is treated as no
// limit to reach.
TEST(General, PotentialLimit) {
    EXPECT_TRUE(potentialLimitReached(12, 12));
    EXPECT_FALSE(potentialLimitReached(0, 0));
    EXPECT_FALSE(potentialLimitReached(11, 12));
}

TEST(General, TrialStageDisplay) {
    msg::GeneralPeirasmosResponse stage;
    EXPECT_FALSE(trialShowsReachedStage(stage));
    EXPECT_FALSE(trialShowsNextStage(stage));
    // A "total" value makes the reached stage show and a "next" value the following one. With
    // neither set, nothing is shown.
    stage.setTotal_skillAttack(5);
    stage.setNext_add_hp(10);
    EXPECT_TRUE(trialShowsReachedStage(stage));
    EXPECT_TRUE(trialShowsNextStage(stage));
}

TEST(General, NextCategoryPreviewSetsOnlyTwoFields) {
    msg::GeneralResponse g;
    g.setGeneral_id(5);
    g.setImage(2001);
    g.setChartlet_index(1);
    // The preview takes its chartlet_index from this field, not from the general's current index
    // of 1. On the wire it is c8, which is 200, in byte field 0x29; the image is 7d1, which is
    // 2001. The general's id is not copied.
    g.setNext_level_chartlet_index(200);
    auto preview = makeNextCategoryPreview(g);
    // image 2001 and chartlet_index 200, nothing else.
    EXPECT_EQ(wireHex(*preview), "08001a000007d1" "030029c8" "00");
}

} // namespace
