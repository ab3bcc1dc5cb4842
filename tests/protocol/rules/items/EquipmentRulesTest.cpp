// Synthesis, intensify, refining and exclusive equipment.

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/items/EquipmentRules.h"

namespace {

using namespace protocol::rules::items;
using namespace com::varn::messages;
using rules_test::wireHex;

std::shared_ptr<MaterialResponse> material(int32_t id) {
    auto m = std::make_shared<MaterialResponse>();
    m->setMaterialId(id);
    return m;
}

// A recipe with no list and one with an empty list both show nothing, so the screen code needs no
// null check on the result. A longer list is cut to its first four materials in their own order.
TEST(Synthesis, RequestAndRecipeReadings) {
    EXPECT_EQ(wireHex(*makeEquipmentSynthesizeRequest(1, 300)), "03000101" "0800020000012c" "00");

    using List = std::vector<std::shared_ptr<MaterialResponse>>;
    ItemSynthesizeMaterialResponse recipe;
    EXPECT_TRUE(shownMaterials(recipe).empty());
    recipe.setMaterialList(std::make_shared<List>());
    EXPECT_TRUE(shownMaterials(recipe).empty());

    recipe.setMaterialList(std::make_shared<List>(
        List{material(11), material(12), material(13), material(14), material(15), material(16)}));
    auto shown = shownMaterials(recipe);
    // Stops the test on a wrong size, because shown[3] would otherwise read past the end.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[3]->MaterialId(), 14);

    auto m = material(11);
    // Nums is the amount needed and the second argument the amount held: 2 of 3 is short, while
    // exactly 3 is enough.
    m->setNums(3);
    EXPECT_TRUE(materialShort(*m, 2));
    EXPECT_FALSE(materialShort(*m, 3));
}

// The description is split at '#'. Only the first two parts are used, so "a#b#c" loses its "c",
// and without a '#' there is no second line at all.
TEST(Synthesis, MaterialDescriptionLines) {
    const struct {
        std::optional<std::string> description;
        std::string first;
        std::optional<std::string> second;
    } cases[] = {{std::nullopt, "", std::nullopt},
                 {"铁矿", "铁矿", std::nullopt},
                 {"铁矿#副本掉落", "铁矿", "副本掉落"},
                 {"a#b#c", "a", "b"},
                 {"a#", "a", ""}};
    for (const auto& c : cases) {
        MaterialResponse m;
        if (c.description) m.setDescription(c.description);
        auto [first, second] = materialDescriptionLines(m);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

// Only the arguments 5 and 6 have a type of their own. Everything else, negative values included,
// falls back to 0 instead of being computed from the argument.
TEST(Intensify, TypeOfTheEventArgument) {
    const struct {
        int32_t argument;
        uint8_t type;
    } cases[] = {{5, 1}, {6, 2}, {0, 0}, {7, 0}, {-5, 0}};
    for (const auto& c : cases) EXPECT_EQ(intensifyTypeForEvent(c.argument), c.type) << c.argument;
    EXPECT_EQ(wireHex(*makeEquipmentIntensifyRequest(2, 9)), "03000102" "08000200000009" "00");
}

// Every row passes a batch row, a shop index and mostly locks, so a row also proves which
// arguments its operation leaves out. Locks travel for types 2 and 4, the batch row for 4 and 5,
// the shop index for 7. Type 0 sends nothing but itself.
TEST(Refining, RequestFieldsByOperation) {
    auto locks = [] { return std::make_shared<protocol::OrderedSet<uint8_t>>(protocol::OrderedSet<uint8_t>{0, 2}); };
    const std::string id = "08000200000007";
    // Field 3 is a set: type 0e, the field id, the element type 03 and a four-byte count, followed
    // by the elements. Type 2 without locks still sends the set with a count of 0 instead of
    // dropping the field.
    const std::string noLocks = "0e0003" "03" "00000000";
    const std::string twoLocks = "0e0003" "03" "00000002" "0002";
    const struct {
        uint8_t reqType;
        bool withLocks;
        uint8_t batchRow, shopIndex;
        std::string hex;
    } cases[] = {
        {0, true, 3, 1, "03000100" "00"},
        {1, true, 3, 1, "03000101" + id + "00"},
        {2, false, 3, 1, "03000102" + id + noLocks + "00"},
        {2, true, 3, 1, "03000102" + id + twoLocks + "00"},
        {3, true, 3, 1, "03000103" + id + "00"},
        {4, true, kNoBatchRow, 1, "03000104" + id + twoLocks + "00"},
        {4, true, 3, 1, "03000104" + id + twoLocks + "03000403" "00"},
        {5, true, 3, 1, "03000105" + id + "03000403" "00"},
        {7, true, 3, 1, "03000107" + id + "03000501" "00"},
        {8, true, 3, 1, "03000108" + id + "00"},
    };
    for (const auto& c : cases) {
        auto r = makeEquipmentWashRequest(c.reqType, 7, c.withLocks ? locks() : nullptr, c.batchRow, c.shopIndex);
        EXPECT_EQ(wireHex(*r), c.hex) << int(c.reqType);
        // Although field 1 holds an operation type, this request reports no type byte.
        EXPECT_EQ(r->requestTypeByte(), std::nullopt);
    }
}

TEST(Refining, StoneOfferAndCosts) {
    WashStoneShopResponse shop;
    shop.setPriceBy1(10);
    shop.setPriceBy10(90);
    shop.setPriceBy100(800);
    const int32_t prices[] = {10, 90, 800};
    for (int32_t key = 1; key <= 3; ++key) {
        auto index = washStoneShopIndexForKey(key);
        // Keys count from 1 and indexes from 0. The assertion also guards the dereference of index
        // on the next line.
        ASSERT_EQ(index, key - 1);
        EXPECT_EQ(washStonePrice(shop, *index), prices[key - 1]);
    }
    EXPECT_EQ(washStoneShopIndexForKey(0), std::nullopt);
    EXPECT_EQ(washStoneShopIndexForKey(4), std::nullopt);
    EXPECT_EQ(washStonePrice(shop, 3), std::nullopt);

    // One stone is the base cost, and the product of the two arguments is added: 1 + 2 x 5 = 11. A
    // batch multiplies that by its count, 10 x 11 = 110.
    EXPECT_EQ(washStoneCost(0, 5), 1);
    EXPECT_EQ(washStoneCost(2, 5), 11);
    EXPECT_EQ(batchWashStoneCost(10, 2, 5), 110);
    // The expected value is far above the 32-bit range, so the cost must be widened before
    // multiplying; the LL suffix does the same for the expectation.
    EXPECT_EQ(batchWashStoneCost(10, 2, 2147483647), 10 + 20LL * 2147483647);
}

// resType decides which sub-struct is looked at, and the bag record is then taken from inside it.
// Each of these steps can come up empty, and the result is then null.
TEST(Refining, TheBagRecordOfAReply) {
    auto record = std::make_shared<BagResponse>();
    EquipmentWashResponse reply;
    reply.setResType(2);
    EXPECT_EQ(washReplyBagRecord(reply), nullptr);  // no sub-struct: the bag cache gets nothing
    auto normal = std::make_shared<EquipmentNormalWashResponse>();
    reply.setEquipmentNormalWashResponse(normal);
    EXPECT_EQ(washReplyBagRecord(reply), nullptr);
    // The reply shares the sub-struct, so setting the record on it now is visible through the
    // reply without setting the field again.
    normal->setBagResponse(record);
    EXPECT_EQ(washReplyBagRecord(reply), record);

    // A sub-struct in another field than resType names is not taken.
    reply.setResType(3);
    EXPECT_EQ(washReplyBagRecord(reply), nullptr);
    // Types that bring no piece.
    for (int type : {0, 4, 6, 7, 8, 9, 255}) {
        reply.setResType(static_cast<std::uint8_t>(type));
        EXPECT_EQ(washReplyBagRecord(reply), nullptr) << type;
    }
    auto opened = std::make_shared<EquipmentWashOpenResponse>();
    opened->setBagResponse(record);
    reply.setEquipmentWashOpenResponse(opened);
    reply.setResType(1);
    EXPECT_EQ(washReplyBagRecord(reply), record);
}

TEST(ExclusiveEquipment, RequestCarriesAllThreeFields) {
    EXPECT_EQ(wireHex(*makeSpecialEquipmentRequest(3, 0, 0)), "03000103" "08000200000000" "08000300000000" "00");
}

} // namespace
