// Soul stones.

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/items/SoulStoneRules.h"

namespace {

using namespace protocol::rules::items;
using namespace com::varn::messages;
using rules_test::wireHex;

TEST(LivingStoneRequest, CarriesAllSixFields) {
    EXPECT_EQ(wireHex(*makeLivingStoneRequest(0, 0, 0, 12, 0, 0)),
              "03000100" "08000200000000" "08000300000000" "0800040000000c" "08000500000000" "08000600000000" "00");
}

TEST(SoulStoneMenus, KeysToKinds) {
    EXPECT_EQ(mergeMenuKind(11), 1);
    EXPECT_EQ(mergeMenuKind(16), 6);
    EXPECT_EQ(mergeMenuKind(10), std::nullopt);
    EXPECT_EQ(mergeMenuKind(17), std::nullopt);
    EXPECT_EQ(shopMenuKind(3), 3);
    EXPECT_EQ(shopMenuKind(0), std::nullopt);
}

TEST(SoulStoneReadings, AttributeOfTheKind) {
    LivingStoneDetailResponse stone;
    stone.setPhysicsAttack(1);
    stone.setMagicAttack(2);
    stone.setSkillAttack(3);
    stone.setPhysicsDefense(4);
    stone.setMagicDefense(5);
    stone.setSkillDefense(6);
    for (int32_t kind = 1; kind <= 6; ++kind) {
        stone.setKind(kind);
        EXPECT_EQ(soulStoneAttribute(stone), kind);
    }
    for (int32_t kind : {0, 7}) {
        stone.setKind(kind);
        EXPECT_EQ(soulStoneAttribute(stone), std::nullopt) << kind;
    }
}

TEST(SoulStoneReadings, SlotWidgetCountsFromZero) {
    LivingStoneOnBodyDetailResponse worn;
    EXPECT_EQ(soulStoneSlotWidget(worn), std::nullopt);
    worn.setPos(1);
    EXPECT_EQ(soulStoneSlotWidget(worn), 0);
    worn.setPos(6);
    EXPECT_EQ(soulStoneSlotWidget(worn), 5);
}

PlayerLivingStoneBagResponse wearing(std::vector<int32_t> levels, int32_t percentAdd) {
    using List = std::vector<std::shared_ptr<LivingStoneOnBodyDetailResponse>>;
    auto list = std::make_shared<List>();
    for (int32_t level : levels) {
        auto detail = std::make_shared<LivingStoneDetailResponse>();
        detail->setLevel(level);
        auto worn = std::make_shared<LivingStoneOnBodyDetailResponse>();
        worn->setLivingStoneDetail(detail);
        list->push_back(worn);
    }
    PlayerLivingStoneBagResponse bag;
    bag.setLivingStoneOnBody(list);
    bag.setPercentAdd(percentAdd);
    return bag;
}

TEST(SoulStoneReadings, SetBonuses) {
    const struct {
        std::vector<int32_t> levels;
        int32_t percentAdd;
        std::optional<int32_t> two, three;
    } cases[] = {
        {{8, 5, 6}, 1, 6, 5},
        {{8, 5, 6}, 0, 6, std::nullopt},
        {{7, 4, 9}, 1, 7, std::nullopt},
        {{5}, 1, std::nullopt, std::nullopt},
        {{5, 5, 5, 5}, 1, std::nullopt, std::nullopt},
        {{}, 1, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        auto bonus = soulStoneSetBonus(wearing(c.levels, c.percentAdd));
        EXPECT_EQ(bonus.twoStoneLevel, c.two) << c.levels.size();
        EXPECT_EQ(bonus.threeStoneLevel, c.three) << c.levels.size();
    }
    EXPECT_EQ(soulStoneSetBonus(PlayerLivingStoneBagResponse{}).twoStoneLevel, std::nullopt);
}

TEST(SoulStoneReadings, GoodsTextsSplitAtTheBar) {
    LivingStoneGoodsResponse goods;
    EXPECT_EQ(soulStoneGoodsTexts(goods), (std::pair<std::string, std::string>{"", ""}));
    goods.setDescription(std::string("武攻+10|可镶嵌"));
    EXPECT_EQ(soulStoneGoodsTexts(goods), (std::pair<std::string, std::string>{"武攻+10", "可镶嵌"}));
    goods.setDescription(std::string("a|b|c"));
    EXPECT_EQ(soulStoneGoodsTexts(goods), (std::pair<std::string, std::string>{"a", "b"}));
}

} // namespace
