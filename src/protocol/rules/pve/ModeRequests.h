#pragma once
// Request builders of the smaller PvE modes: tollgate run, doors, pick-peach, team and
// group dungeons, altar mine and farmland.

#include <cstdint>
#include <memory>

#include "protocol/pve/AltarMine.h"
#include "protocol/pve/Doors.h"
#include "protocol/pve/Farmland.h"
#include "protocol/pve/GroupDungeon.h"
#include "protocol/pve/PersonsDungeon.h"
#include "protocol/pve/PickPeach.h"
#include "protocol/pve/ThroughDungeon.h"

namespace protocol::rules::pve {

// Tollgate run: all four fields are set on every request.
std::shared_ptr<com::varn::messages::ThroughDungeonRequest> makeThroughDungeonRequest(uint8_t type, int32_t dungeonId,
                                                                                      int32_t dungeonMapID,
                                                                                      int32_t generalId);
std::shared_ptr<com::varn::messages::DoorsRequest> makeDoorsRequest(uint8_t type);
std::shared_ptr<com::varn::messages::PickPeachRequest> makePickPeachRequest(uint8_t type);

// Team dungeon: all four fields set, zeros included.
std::shared_ptr<com::varn::messages::PersonsDungeonRequest> makePersonsDungeonRequest(uint8_t type,
                                                                                      int32_t instanceId,
                                                                                      int32_t dungeonId,
                                                                                      int32_t userId);
// Group dungeon: all seven fields set, zeros and false included.
std::shared_ptr<com::varn::messages::GVE_FightCreateRequest> makeGveFightCreateRequest(
    uint8_t type, int32_t instanceId, int32_t id, int16_t lvlLimit, bool clanLimit, bool gangLimit, int32_t userId);
// Altar mine: all three fields set.
std::shared_ptr<com::varn::messages::MiningRequest> makeMiningRequest(uint8_t type, uint8_t win, int32_t mineId);

// A farmland or silver-mine request with the given values; all five fields are set.
std::shared_ptr<com::varn::messages::FarmlandOreRequest> makeFarmlandOreRequest(uint8_t type, int32_t cityId,
                                                                                int32_t areaType, int32_t areaId,
                                                                                uint8_t index);

} // namespace protocol::rules::pve
