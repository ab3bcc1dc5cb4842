#pragma once
// Lane battle: the action requests, the cell layout and the defender's mirrored view.

#include <cstdint>
#include <memory>
#include <optional>

#include "protocol/pvp/LaneBattle.h"

namespace protocol::rules::pvp {

inline constexpr int32_t kLaneColumns = 50;
inline constexpr int32_t kLaneRows = 3;
inline constexpr int32_t kAttackerEntryColumn = 7;

// A lane-battle action (0 open, 1 put a soldier in, 2 cast a skill), its cell in the attacker's
// frame: reqType and the cell always, the soldier type only for operation 1 and the skill id
// only for operation 2.
std::shared_ptr<com::varn::messages::GVGFightRequest> makeGvgFightRequest(uint8_t reqType, int32_t skillId,
                                                                         uint8_t soldierType, int32_t cellX,
                                                                         int32_t cellY);

// Cell index on the screen, row by row; nothing for a cell outside the 50 columns and the
// three rows in use.
std::optional<int32_t> laneCellIndex(int32_t cellX, int32_t cellY);

// A column between the player's own view and the wire (the attacker's frame): a defender
// sees every column mirrored as 49 - column, both ways.
int32_t laneWireColumn(int32_t column, bool isDefender);

// The defender's view of a record, converted in place once as it arrives. A unit's column and
// an action's two columns are mirrored and a unit's isEnemy is flipped, all through their
// setters (an absent column is column 0 of the attacker's frame, an absent isEnemy the
// attacking side). A state record exchanges its two point fields and its two player maps
// together with their presence flags, so that a point the update did not carry is still not
// applied, and converts the units and actions it carries; its own isEnemy, which says whether
// the player is the defender, is left as it is.
void toDefenderView(com::varn::messages::GVGObjectResponse& unit);
void toDefenderView(com::varn::messages::GVGActionResponse& action);
void toDefenderView(com::varn::messages::GVGFightResponse& state);

} // namespace protocol::rules::pvp
