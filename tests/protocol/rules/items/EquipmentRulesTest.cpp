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

TEST(Synthesis, RequestAndRecipeReadings) {
    EXPECT_EQ(wireHex(*makeEquipmentSynthesizeRequest(1, 300)), "03000101" "0800020000012c" "00");

    using List = std::vector<std::shared_ptr<MaterialResponse>>;
    ItemSynthesizeMaterialResponse recipe;
    EXPECT_TRUE(shownMaterials(recipe).empty());
    EXPECT_EQ(upgradeMarkerMaterial(recipe), std::nullopt);
    recipe.setMaterialList(std::make_shared<List>());
    EXPECT_EQ(upgradeMarkerMaterial(recipe), std::nullopt);

    recipe.setMaterialList(std::make_shared<List>(
        List{material(11), material(12), material(13), material(14), material(15), material(16)}));
    auto shown = shownMaterials(recipe);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[3]->MaterialId(), 14);
    EXPECT_EQ(upgradeMarkerMaterial(recipe), 11);

    auto m = material(11);
    m->setNums(3);
    EXPECT_TRUE(materialShort(*m, 2));
    EXPECT_FALSE(materialShort(*m, 3));
}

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

TEST(Intensify, TypeOfTheEventArgument) {
    const struct {
        int32_t argument;
        uint8_t type;
    } cases[] = {{5, 1}, {6, 2}, {0, 0}, {7, 0}, {-5, 0}};
    for (const auto& c : cases) EXPECT_EQ(intensifyTypeForEvent(c.argument), c.type) << c.argument;
    EXPECT_EQ(wireHex(*makeEquipmentIntensifyRequest(2, 9)), "03000102" "08000200000009" "00");
}

TEST(Refining, RequestFieldsByOperation) {
    auto locks = [] { return std::make_shared<protocol::OrderedSet<uint8_t>>(protocol::OrderedSet<uint8_t>{0, 2}); };
    const std::string id = "08000200000007";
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
        ASSERT_EQ(index, key - 1);
        EXPECT_EQ(washStonePrice(shop, *index), prices[key - 1]);
    }
    EXPECT_EQ(washStoneShopIndexForKey(0), std::nullopt);
    EXPECT_EQ(washStoneShopIndexForKey(4), std::nullopt);
    EXPECT_EQ(washStonePrice(shop, 3), std::nullopt);

    EXPECT_EQ(washStoneCost(0, 5), 1);
    EXPECT_EQ(washStoneCost(2, 5), 11);
    EXPECT_EQ(batchWashStoneCost(10, 2, 5), 110);
    EXPECT_EQ(batchWashStoneCost(10, 2, 2147483647), 10 + 20LL * 2147483647);
}

TEST(Refining, ReplyTypes) {
    const struct {
        uint8_t resType;
        bool known, updatesBag;
    } cases[] = {{0, true, false}, {1, true, true},  {2, true, true},  {3, true, true},   {4, true, false},
                 {5, true, true},  {6, true, false}, {8, true, false}, {9, false, false}, {255, false, false}};
    for (const auto& c : cases) {
        EquipmentWashResponse reply;
        reply.setResType(c.resType);
        EXPECT_EQ(washReplyKnown(reply), c.known) << int(c.resType);
        EXPECT_EQ(washReplyUpdatesBag(reply), c.updatesBag) << int(c.resType);
    }
}

TEST(Refining, ReplyPartsByType) {
    auto record = std::make_shared<BagResponse>();
    EquipmentWashResponse reply;
    reply.setResType(2);
    EXPECT_EQ(washReplyPart(reply), nullptr);
    EXPECT_EQ(washReplyBagRecord(reply), nullptr);  // no sub-struct: the bag step has nothing to take
    auto normal = std::make_shared<EquipmentNormalWashResponse>();
    reply.setEquipmentNormalWashResponse(normal);
    EXPECT_EQ(washReplyPart(reply), normal.get());
    EXPECT_EQ(washReplyBagRecord(reply), nullptr);
    normal->setBagResponse(record);
    EXPECT_EQ(washReplyBagRecord(reply), record);

    // A sub-struct in another field than resType names is not taken.
    reply.setResType(3);
    EXPECT_EQ(washReplyPart(reply), nullptr);
    EXPECT_EQ(washReplyBagRecord(reply), nullptr);

    auto shop = std::make_shared<WashStoneShopResponse>();
    reply.setWashStoneShopResponse(shop);
    reply.setResType(6);
    EXPECT_EQ(washReplyPart(reply), shop.get());
    EXPECT_EQ(washReplyBagRecord(reply), nullptr);
    reply.setResType(9);
    EXPECT_EQ(washReplyPart(reply), nullptr);
}

using DebrisMap = protocol::OrderedMap<int32_t, std::shared_ptr<DebrisDetailResponse>>;

std::shared_ptr<DebrisDetailResponse> debris(int32_t id) {
    auto d = std::make_shared<DebrisDetailResponse>();
    d->setDebris_id(id);
    return d;
}

std::shared_ptr<DebrisBagResponse> stack(int32_t id, int32_t amount) {
    auto s = std::make_shared<DebrisBagResponse>();
    s->setDebris_id(id);
    s->setAmount(amount);
    return s;
}

TEST(ExclusiveEquipment, RequestCarriesAllThreeFields) {
    EXPECT_EQ(wireHex(*makeSpecialEquipmentRequest(3, 0, 0)), "03000103" "08000200000000" "08000300000000" "00");
}

TEST(ExclusiveEquipment, ViewAndActionByLevels) {
    auto level = std::make_shared<SpecialEquipmentDetailResponse>();
    const struct {
        bool current, next;
        SpecialEquipmentView view;
    } cases[] = {{false, true, SpecialEquipmentView::Sealed}, {true, true, SpecialEquipmentView::Upgrade},
                 {true, false, SpecialEquipmentView::TopLevel}, {false, false, SpecialEquipmentView::Nothing}};
    for (const auto& c : cases) {
        SpecialEquipmentPanelResponse panel;
        if (c.current) panel.setCurrentSpecialEquipmentDetailResponse(level);
        if (c.next) panel.setNextSpecialEquipmentDetailResponse(level);
        EXPECT_EQ(specialEquipmentView(panel), c.view);
        if (c.current && !c.next) {
            EXPECT_FALSE(specialEquipmentActionEnabled(panel));
        }
    }
    SpecialEquipmentPanelResponse panel;
    EXPECT_EQ(specialEquipmentActionType(panel), 1);
    panel.setSpecialEquipmentId(4);
    EXPECT_EQ(specialEquipmentActionType(panel), 2);
}

TEST(ExclusiveEquipment, MakingNeedsTheFirstFragmentOfTheMap) {
    using Bag = std::vector<std::shared_ptr<DebrisBagResponse>>;
    auto next = std::make_shared<SpecialEquipmentDetailResponse>();
    next->setMadeId(std::make_shared<DebrisMap>(DebrisMap{{7, debris(70)}, {8, debris(80)}}));
    next->setMadeNum(10);
    SpecialEquipmentPanelResponse panel;
    panel.setNextSpecialEquipmentDetailResponse(next);
    EXPECT_FALSE(specialEquipmentActionEnabled(panel));  // no bag: owns 0
    panel.setPlayerDebrisBag(std::make_shared<Bag>(Bag{stack(80, 50), stack(70, 9), stack(70, 40)}));
    EXPECT_EQ(ownedDebris(panel, 70), 9);  // the first matching stack counts
    EXPECT_EQ(ownedDebris(panel, 99), 0);
    EXPECT_FALSE(specialEquipmentActionEnabled(panel));
    next->setMadeNum(9);
    EXPECT_TRUE(specialEquipmentActionEnabled(panel));
}

TEST(ExclusiveEquipment, UpgradeNeedsEveryShownSlot) {
    using Bag = std::vector<std::shared_ptr<DebrisBagResponse>>;
    auto current = std::make_shared<SpecialEquipmentDetailResponse>();
    current->setMaterialId_1(std::make_shared<DebrisMap>(DebrisMap{{1, debris(10)}}));
    current->setNum1(5);
    current->setMaterialId_2(std::make_shared<DebrisMap>(DebrisMap{{2, debris(20)}}));
    current->setNum2(0);  // hidden: not needed
    current->setMaterialId_3(std::make_shared<DebrisMap>(DebrisMap{{3, debris(30)}, {4, debris(40)}}));
    current->setNum3(2);
    SpecialEquipmentPanelResponse panel;
    panel.setCurrentSpecialEquipmentDetailResponse(current);
    panel.setNextSpecialEquipmentDetailResponse(std::make_shared<SpecialEquipmentDetailResponse>());

    auto slots = upgradeMaterialSlots(*current);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].slot, 1);
    EXPECT_EQ(slots[1].slot, 3);
    EXPECT_EQ(slots[1].debris->Debris_id(), 30);

    panel.setPlayerDebrisBag(std::make_shared<Bag>(Bag{stack(10, 5), stack(30, 1), stack(40, 9)}));
    EXPECT_FALSE(specialEquipmentActionEnabled(panel));
    panel.setPlayerDebrisBag(std::make_shared<Bag>(Bag{stack(10, 5), stack(30, 2)}));
    EXPECT_TRUE(specialEquipmentActionEnabled(panel));
}

TEST(ExclusiveEquipment, CombatLinesAndColours) {
    SpecialEquipmentDetailResponse level;
    EXPECT_TRUE(combatLines(level).empty());
    level.setPhysicsDefense(0);
    level.setSkillDefense(3);
    level.setAddHp(100);
    level.setHitRate(-4);
    level.setPower(1);
    level.setMagic(8);
    level.setAddDander(9);
    auto lines = combatLines(level);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (std::pair<std::string_view, int32_t>{"技能防御", 3}));
    EXPECT_EQ(lines[1], (std::pair<std::string_view, int32_t>{"生命", 100}));
    EXPECT_EQ(lines[2], (std::pair<std::string_view, int32_t>{"武力", 1}));
    EXPECT_EQ(lines[3], (std::pair<std::string_view, int32_t>{"法术", 8}));

    EXPECT_EQ(efficiencyColour(1), "[ffffff]");
    EXPECT_EQ(efficiencyColour(4), "[ffff00]");
    EXPECT_EQ(efficiencyColour(0), std::nullopt);
    EXPECT_EQ(efficiencyColour(5), std::nullopt);
}

} // namespace
