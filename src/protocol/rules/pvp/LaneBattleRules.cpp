/*
 * Builds lane battle requests and converts between the attacker's frame used on the wire and the
 * defender's mirrored one. The overload for a whole state record exchanges the two sides and then
 * runs the unit and action overloads on its lists, and these take their columns through
 * laneWireColumn. Each conversion undoes itself when run again, so a record must pass through just
 * once.
 */
#include "protocol/rules/pvp/LaneBattleRules.h"

#include <utility>

namespace protocol::rules::pvp {

using namespace com::varn::messages;

std::shared_ptr<GVGFightRequest> makeGvgFightRequest(uint8_t reqType, int32_t skillId, uint8_t soldierType,
                                                     int32_t cellX, int32_t cellY) {
    auto r = std::make_shared<GVGFightRequest>();
    r->setReqType(reqType);
    if (reqType == 1) r->setSoldierType(soldierType);
    if (reqType == 2) r->setSkill_id(skillId);
    r->setCell_x(cellX);
    r->setCell_y(cellY);
    return r;
}

std::optional<int32_t> laneCellIndex(int32_t cellX, int32_t cellY) {
    if (cellX < 0 || cellX >= kLaneColumns || cellY < 0 || cellY >= kLaneRows) return std::nullopt;
    // Row 2, column 7 gives 2 * 50 + 7 = 107, and the last cell, row 2, column 49, gives 149.
    return cellY * kLaneColumns + cellX;
}

// For a defender column 7 becomes 42 and 42 becomes 7 again, so one function serves both
// directions.
int32_t laneWireColumn(int32_t column, bool isDefender) {
    if (!isDefender) return column;
    // Modular arithmetic, so that a column far off the field from the server cannot overflow
    // and mirroring twice still gives the column back.
    return static_cast<int32_t>(static_cast<uint32_t>(kLaneColumns - 1) - static_cast<uint32_t>(column));
}

void toDefenderView(GVGObjectResponse& unit) {
    unit.setCell_x(laneWireColumn(unit.Cell_x(), true));
    unit.setIsEnemy(!unit.IsEnemy());
}

void toDefenderView(GVGActionResponse& action) {
    action.setCell_x(laneWireColumn(action.Cell_x(), true));
    action.setMove_cell_x(laneWireColumn(action.Move_cell_x(), true));
}

void toDefenderView(GVGFightResponse& state) {
    // Values and flags of both sides are read before the first setter overwrites one of them. The
    // flags are written after the setters, so the exchanged flags decide what counts as present.
    const bool ownerPointSet = state.__isset.ownerPoint;
    const bool enemyPointSet = state.__isset.enemyPoint;
    const int32_t ownerPoint = state.OwnerPoint();
    const int32_t enemyPoint = state.EnemyPoint();
    state.setOwnerPoint(enemyPoint);
    state.setEnemyPoint(ownerPoint);
    state.__isset.ownerPoint = enemyPointSet;
    state.__isset.enemyPoint = ownerPointSet;

    const bool ownerMapSet = state.__isset.ownerPlayerMap;
    const bool enemyMapSet = state.__isset.enemyPlayerMap;
    auto ownerMap = state.OwnerPlayerMap();
    auto enemyMap = state.EnemyPlayerMap();
    state.setOwnerPlayerMap(std::move(enemyMap));
    state.setEnemyPlayerMap(std::move(ownerMap));
    state.__isset.ownerPlayerMap = enemyMapSet;
    state.__isset.enemyPlayerMap = ownerMapSet;

    if (const auto& units = state.ObjectList())
        for (const auto& unit : *units)
            if (unit) toDefenderView(*unit);
    if (const auto& actions = state.ActionList())
        for (const auto& action : *actions)
            if (action) toDefenderView(*action);
}

} // namespace protocol::rules::pvp
