#pragma once
// Request builders of the smaller PvE modes: tollgate run, doors, pick-peach, team and
// group dungeons, altar mine, farmland, and the region materials of the conquest map.

#include <cstdint>
#include <memory>

#include "protocol/pve/AltarMine.h"
#include "protocol/pve/Doors.h"
#include "protocol/pve/Dungeon.h"
#include "protocol/pve/DungeonWar.h"
#include "protocol/pve/Farmland.h"
#include "protocol/pve/GroupDungeon.h"
#include "protocol/pve/MapItems.h"
#include "protocol/pve/PersonsDungeon.h"
#include "protocol/pve/PickPeach.h"
#include "protocol/pve/ThroughDungeon.h"
#include "protocol/pvp/WorldCollect.h"

namespace protocol::rules::pve {

// Tollgate run. The run's own dungeon id, sent with operations 1 and 2.
inline constexpr int32_t kThroughDungeonId = 20000;
// All four fields are set on every request.
std::shared_ptr<com::varn::messages::ThroughDungeonRequest> makeThroughDungeonRequest(uint8_t type, int32_t dungeonId,
                                                                                      int32_t dungeonMapID,
                                                                                      int32_t generalId);
// Operation 1: open the run (20000, 0, 0).
std::shared_ptr<com::varn::messages::ThroughDungeonRequest> throughDungeonOpenRequest();
// Operation 2: fight a gate, with the map id the gate was laid out with.
std::shared_ptr<com::varn::messages::ThroughDungeonRequest> throughDungeonGateRequest(int32_t gateMapId,
                                                                                      int32_t gateGeneralId);
// Operations 3 and 4: the current map id in both id fields.
std::shared_ptr<com::varn::messages::ThroughDungeonRequest> throughDungeonMapRequest(uint8_t type,
                                                                                     int32_t currentMapId);

std::shared_ptr<com::varn::messages::DoorsRequest> makeDoorsRequest(uint8_t type);
std::shared_ptr<com::varn::messages::PickPeachRequest> makePickPeachRequest(uint8_t type);

// Team dungeon: all four fields set, zeros included.
std::shared_ptr<com::varn::messages::PersonsDungeonRequest> makePersonsDungeonRequest(uint8_t type,
                                                                                      int32_t instanceId,
                                                                                      int32_t dungeonId,
                                                                                      int32_t userId);
// Type 1: create a team for the dungeon picked in the team-dungeon list.
std::shared_ptr<com::varn::messages::PersonsDungeonRequest> createTeamRequest(
    const com::varn::messages::DungeonWarResponse& picked);

// Group dungeon: all seven fields set, zeros and false included.
std::shared_ptr<com::varn::messages::GVE_FightCreateRequest> makeGveFightCreateRequest(
    uint8_t type, int32_t instanceId, int32_t id, int16_t lvlLimit, bool clanLimit, bool gangLimit, int32_t userId);
// Type 0: ask for the group dungeon of a campaign map point (its map id).
std::shared_ptr<com::varn::messages::GVE_FightCreateRequest> gveActivityRequest(
    const com::varn::messages::DungeonModelResponse& point);
// Type 1: create a team; a ticked no-limit box sends level limit 0 whatever level is picked.
std::shared_ptr<com::varn::messages::GVE_FightCreateRequest> gveCreateTeamRequest(int32_t activityId, int16_t level,
                                                                                  bool noLevelLimit, bool sameCountry,
                                                                                  bool sameLegion);
// Type 2: join a team, sending back the team's own restrictions.
std::shared_ptr<com::varn::messages::GVE_FightCreateRequest> gveJoinTeamRequest(
    int32_t activityId, const com::varn::messages::Player_GVE_InfoResponse& team);

// Outcome of a GVE_DissolutionResponse: type 1 removes the player from a team that goes on;
// any other type dissolves the team.
bool isTeamDissolved(const com::varn::messages::GVE_DissolutionResponse& response);

// Altar mine: all three fields set.
std::shared_ptr<com::varn::messages::MiningRequest> makeMiningRequest(uint8_t type, uint8_t win, int32_t mineId);

// A farmland or silver-mine request with the given values; all five fields are set.
std::shared_ptr<com::varn::messages::FarmlandOreRequest> makeFarmlandOreRequest(uint8_t type, int32_t cityId,
                                                                                int32_t areaType, int32_t areaId,
                                                                                uint8_t index);
// Farmland (area type 1) and silver mine (2). All five fields are set: area_id is
// area_type - 1, index the low byte of the position's index for types 1 to 3 and 0 for type 0.
std::shared_ptr<com::varn::messages::FarmlandOreRequest> makeFarmlandOreRequest(uint8_t type, int32_t cityId,
                                                                                int32_t areaType,
                                                                                int32_t positionIndex);

// Region materials (world-map request types 1 and 2); all three fields set.
std::shared_ptr<com::varn::messages::WordMapRequest> materialListRequest(int32_t regionId);
std::shared_ptr<com::varn::messages::WordMapRequest> collectMaterialRequest(int32_t regionId, int32_t itemId);
// A repeated collection from the detail screen: region and item of the last outcome.
std::shared_ptr<com::varn::messages::WordMapRequest> repeatCollectRequest(
    const com::varn::messages::PlayerMapItemsResponse& last);

} // namespace protocol::rules::pve
