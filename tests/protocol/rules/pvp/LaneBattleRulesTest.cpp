// Lane battle: request fields per operation and the defender's mirrored view.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/pvp/LaneBattleRules.h"

namespace {

using namespace protocol::rules::pvp;
using namespace com::varn::messages;
using rules_test::compact;
using rules_test::wireHex;

// Skill id 901 and soldier type 2 are passed each time, so the operation alone decides what is
// sent: 0 sends neither, 1 the soldier type, 2 the skill id (0x385).
TEST(GvgRequest, FieldsPerOperation) {
    // The screen opens with only the cell 0, 0.
    EXPECT_EQ(wireHex(*makeGvgFightRequest(0, 901, 2, 0, 0)),
              compact("03 0001 00  08 0003 00000000  08 0004 00000000  00"));

    // A defender puts a soldier into the second lane: the wire has column 42, no skill id,
    // and the soldier type (id 6) after the cells.
    auto soldier = makeGvgFightRequest(1, 901, 2, laneWireColumn(kAttackerEntryColumn, true), 1);
    EXPECT_EQ(wireHex(*soldier), compact("03 0001 01  08 0003 0000002a  08 0004 00000001  03 0006 02  00"));

    auto skill = makeGvgFightRequest(2, 901, 2, 12, 2);
    EXPECT_EQ(wireHex(*skill), compact("03 0001 02  08 0002 00000385  08 0003 0000000c  08 0004 00000002  00"));
}

// The index is lane * 50 + column, with columns 0 to 49 and lanes 0 to 2: 2 * 50 + 7 = 107, and
// 149 is the highest. A lane of INT32_MAX has to be refused before the multiplication, which would
// overflow.
TEST(GvgCells, IndexAndMirror) {
    EXPECT_EQ(laneCellIndex(7, 0), 7);
    EXPECT_EQ(laneCellIndex(7, 2), 107);
    EXPECT_EQ(laneCellIndex(49, 2), 149);
    EXPECT_EQ(laneCellIndex(50, 0), std::nullopt);
    EXPECT_EQ(laneCellIndex(-1, 1), std::nullopt);
    EXPECT_EQ(laneCellIndex(3, 3), std::nullopt);
    EXPECT_EQ(laneCellIndex(0, INT32_MAX), std::nullopt);
    // The mirror is 49 - column, and applying it twice gives the column back, so one function
    // serves both directions. This has to hold for INT32_MIN as well, where a plain signed
    // subtraction would overflow.
    for (int32_t column : {0, 7, 12, 37, 42, 49, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(laneWireColumn(column, false), column);
        EXPECT_EQ(laneWireColumn(laneWireColumn(column, true), true), column);
    }
    EXPECT_EQ(laneWireColumn(12, true), 37);
}

// The view is changed in place. Both columns of the action are mirrored, 49 - 12 = 37 and 49 - 20
// = 29, while the lane stays 2. A unit also has its side flipped.
TEST(GvgDefenderView, ActionAndUnitAreMirrored) {
    GVGActionResponse skill;
    skill.setActionType(6);
    skill.setCell_x(12);
    skill.setCell_y(2);
    skill.setMove_cell_x(20);
    toDefenderView(skill);
    EXPECT_EQ(skill.Cell_x(), 37);
    EXPECT_EQ(skill.Cell_y(), 2);
    EXPECT_EQ(skill.Move_cell_x(), 29);

    GVGObjectResponse unit;
    unit.setCell_x(7);
    unit.setIsEnemy(false);
    toDefenderView(unit);
    EXPECT_EQ(unit.Cell_x(), 42);
    EXPECT_TRUE(unit.IsEnemy());

    // A unit without isEnemy belongs to the attacking side, the defender's enemy.
    GVGObjectResponse attacker;
    attacker.setCell_x(10);
    toDefenderView(attacker);
    EXPECT_TRUE(attacker.__isset.isEnemy);
    EXPECT_TRUE(attacker.IsEnemy());
}

// Owner and enemy values trade places together with their flags: only the owner's points are set
// before, only the enemy's afterwards. The listed units and actions are changed through their
// shared pointers, so the local unit and action show the result.
TEST(GvgDefenderView, StateSwapsSidesWithTheirPresence) {
    GVGFightResponse state;
    state.setIsEnemy(true);
    state.setOwnerPoint(5);
    auto ownerMap = std::make_shared<protocol::OrderedMap<std::string, int32_t>>();
    ownerMap->insert_or_assign("a", 1);
    state.setOwnerPlayerMap(ownerMap);
    auto unit = std::make_shared<GVGObjectResponse>();
    unit->setCell_x(7);
    unit->setIsEnemy(false);
    state.setObjectList(std::make_shared<std::vector<std::shared_ptr<GVGObjectResponse>>>(1, unit));
    auto action = std::make_shared<GVGActionResponse>();
    action->setMove_cell_x(8);
    state.setActionList(std::make_shared<std::vector<std::shared_ptr<GVGActionResponse>>>(1, action));

    toDefenderView(state);

    // The state's own flag is left as it was, unlike the flag of each unit.
    EXPECT_TRUE(state.IsEnemy());
    EXPECT_FALSE(state.__isset.ownerPoint);
    ASSERT_TRUE(state.__isset.enemyPoint);
    EXPECT_EQ(state.EnemyPoint(), 5);
    EXPECT_FALSE(state.__isset.ownerPlayerMap);
    ASSERT_TRUE(state.EnemyPlayerMap());
    EXPECT_EQ(*state.EnemyPlayerMap()->find("a"), 1);
    EXPECT_EQ(unit->Cell_x(), 42);
    EXPECT_TRUE(unit->IsEnemy());
    EXPECT_EQ(action->Move_cell_x(), 41);
}

} // namespace
