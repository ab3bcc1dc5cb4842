// Advisers and the adviser altar.

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/generals/AdviserRules.h"

namespace {

using namespace protocol::rules::generals;
using namespace com::varn::messages;
using rules_test::wireHex;

// The map text is set only when given, so a case can tell an unset findMap from an empty one.
std::shared_ptr<ArmyAdviserConditionResponse> condition(uint8_t state, std::optional<std::string> findMap) {
    auto c = std::make_shared<ArmyAdviserConditionResponse>();
    c->setState(state);
    if (findMap) c->setFindMap(findMap);
    return c;
}

// The altar request takes just its type, so its bytes end after the first field; the list request
// writes its second field even when it is 0.
TEST(AdviserRequests, ListCarriesBothFieldsAltarOnlyType) {
    EXPECT_EQ(wireHex(*makeArmyAdviserRequest(0, 0)), "03000100" "08000200000000" "00");
    EXPECT_EQ(wireHex(*makeAltarAdviserRequest(1)), "03000101" "00");
}

// An adviser without a condition list has nothing left to meet and can learn. In a list, state 0
// blocks learning, while 1 and 7 both count as met, so the rule must not test for exactly 1.
TEST(Advisers, LearnWhenEveryConditionIsMet) {
    using List = std::vector<std::shared_ptr<ArmyAdviserConditionResponse>>;
    ArmyAdviserResponse adviser;
    EXPECT_TRUE(adviserCanLearn(adviser));
    adviser.setConditionList(std::make_shared<List>(List{condition(0, std::nullopt)}));
    EXPECT_FALSE(adviserCanLearn(adviser));
    adviser.setConditionList(std::make_shared<List>(List{condition(1, std::nullopt), condition(7, std::nullopt)}));
    EXPECT_TRUE(adviserCanLearn(adviser));
}

// A search is offered only for state 0 with a well-formed target. The target is handed back as the
// whole text, so "60005#2" keeps its suffix, and whatever is not offered yields nullopt rather
// than an unusable string.
TEST(Advisers, FindActionOfAnUnmetCondition) {
    const struct {
        uint8_t state;
        std::optional<std::string> findMap;
        bool offered;
    } cases[] = {{0, "60005", true},         {0, "60005#2", true}, {0, "600$05", false},
                 {1, "60005", false},        {0, "", false},       {0, std::nullopt, false}};
    for (const auto& c : cases) {
        auto cond = condition(c.state, c.findMap);
        EXPECT_EQ(conditionOffersFind(*cond), c.offered) << c.findMap.value_or("<unset>");
        EXPECT_EQ(conditionFindTarget(*cond), c.offered ? c.findMap : std::nullopt);
    }
    // A findMap that arrived without its flag offers nothing to run.
    auto unflagged = condition(0, "60005");
    // Clears the flag but leaves the text in place, which shows that presence is read from the
    // flag and not from the content.
    unflagged->__isset.findMap = false;
    EXPECT_EQ(conditionFindTarget(*unflagged), std::nullopt);
}

// State 2 is what the selection looks for. With states 1, 2, 2 it takes index 1, the earlier of
// the two; with no 2 it falls back to index 0, and an empty list selects nothing.
TEST(Advisers, SelectionPrefersTheFirstFightingAdviser) {
    auto with = [](uint8_t state) {
        auto a = std::make_shared<ArmyAdviserResponse>();
        a->setState(state);
        return a;
    };
    EXPECT_EQ(initialAdviserSelection({}), std::nullopt);
    EXPECT_EQ(initialAdviserSelection({with(0), with(1)}), 0u);
    EXPECT_EQ(initialAdviserSelection({with(1), with(2), with(2)}), 1u);
}

TEST(Altar, ButtonAndTipByStatus) {
    const struct {
        int32_t status;
        bool coloured;
        const char* label;
    } buttons[] = {{0, true, "升级"}, {1, false, "不可升级"}, {2, true, "升阶"}, {3, false, "不可升阶"}};
    for (const auto& b : buttons) {
        auto button = altarButton(b.status);
        // Stops the test if there is no button, since the next lines dereference the optional.
        ASSERT_TRUE(button) << b.status;
        EXPECT_EQ(button->coloured, b.coloured);
        EXPECT_EQ(button->label, b.label);
    }
    EXPECT_EQ(altarButton(4), std::nullopt);
    EXPECT_EQ(altarButton(-1), std::nullopt);

    // Status 0 shows no tip and 2 reports success; 1 and 5 both report failure, so an unfamiliar
    // status is not taken for a success.
    EXPECT_EQ(altarUpgradeTip(0), std::nullopt);
    EXPECT_TRUE(altarUpgradeTip(2)->success);
    EXPECT_EQ(altarUpgradeTip(2)->text, "升级成功");
    EXPECT_FALSE(altarUpgradeTip(1)->success);
    EXPECT_EQ(altarUpgradeTip(5)->text, "升级失败");
}

TEST(Altar, Readings) {
    ArmyUnitsResponse altar;
    // With nothing set the bar is empty instead of dividing by a missing maximum. Later 30 of 120
    // gives 0.25, and 500 of 120 is capped at 1.0 so the bar cannot overrun.
    EXPECT_EQ(altarLuckFill(altar), 0.0);
    altar.setCurrent_luck(30);
    altar.setMax_luck(120);
    EXPECT_DOUBLE_EQ(altarLuckFill(altar), 0.25);
    altar.setCurrent_luck(500);
    EXPECT_DOUBLE_EQ(altarLuckFill(altar), 1.0);

    // Num is the amount needed and Bag_material the amount held; holding exactly enough suffices.
    altar.setNum(3);
    altar.setBag_material(3);
    EXPECT_TRUE(altarMaterialsSuffice(altar));
    altar.setBag_material(2);
    EXPECT_FALSE(altarMaterialsSuffice(altar));
}

// Parts are separated by # and each must be a complete 32-bit integer. One bad part rejects the
// whole target: an empty piece, a space, a plus sign, an exponent or a number too large such as
// 99999999999. A leading minus is accepted, so "60005#2#-3" gives three parts.
TEST(Advisers, FindTargetIsIntegersOnly) {
    using Parts = std::optional<std::vector<int32_t>>;
    const struct {
        const char* target;
        Parts parts;
    } cases[] = {{"60005", Parts{{60005}}},   {"60005#2#-3", Parts{{60005, 2, -3}}}, {"", std::nullopt},
                 {"60005#", std::nullopt},   {"#60005", std::nullopt},             {" 60005", std::nullopt},
                 {"60005#x", std::nullopt},  {"6e4", std::nullopt},                {"99999999999", std::nullopt},
                 {"+60005", std::nullopt},   {"60005##1", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(findTargetParts(c.target), c.parts) << c.target;
}

TEST(Altar, EffectNamesComeFromPositiveIdsOnly) {
    EXPECT_EQ(altarEffectName(70040), "skill/70040");
    EXPECT_EQ(altarEffectName(0), std::nullopt);
    EXPECT_EQ(altarEffectName(-7), std::nullopt);
}

// Minutes are not carried into hours, so 6000 seconds reads 100:00, and a negative time shows as
// 00:00.
TEST(Mines, ClockStatusAndLogLines) {
    const struct {
        int32_t seconds;
        const char* clock;
    } clocks[] = {{0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {3599, "59:59"}, {6000, "100:00"}, {-5, "00:00"}};
    for (const auto& c : clocks) EXPECT_EQ(mineClock(c.seconds), c.clock) << c.seconds;

    // Status 0 is the personal mine, 3 is put into the text as the level, and values outside the
    // range give no text.
    EXPECT_EQ(mineStatusText(0), "个人矿点开采中");
    EXPECT_EQ(mineStatusText(3), "3级矿点开采中");
    EXPECT_EQ(mineStatusText(4), std::nullopt);
    EXPECT_EQ(mineStatusText(-1), std::nullopt);

    // The success value is the attacker's. For type 0 the reader attacks, so 1 is a win; for type
    // 1 the reader is attacked, so 1 means the mine was held and needs the line where the other
    // side failed. Type 2 with success 2 gets the same line as a lost mine. Spaces and colour tags
    // are compared exactly.
    const struct {
        uint8_t atType;
        int32_t success;
        const char* line;
    } lines[] = {{0, 1, "您 抢夺张三矿点   [00ff00]成功，您 获得了矿点[-]。"},
                 {0, 0, "您 抢夺张三矿点   [ff0000]失败[-][-]。"},
                 {1, 1, "张三抢夺  您  的矿点  对方抢夺[ff0000]失败[-]。"},
                 {1, 0, "张三抢夺  您  的矿点  对方抢夺[00ff00]成功[-]，您 失去了矿点。"},
                 {2, 2, "张三抢夺  您  的矿点  对方抢夺[00ff00]成功[-]，您 失去了矿点。"}};
    for (const auto& l : lines) EXPECT_EQ(mineLogLine(l.atType, l.success, "张三"), l.line) << int(l.atType) << l.success;
}

} // namespace
