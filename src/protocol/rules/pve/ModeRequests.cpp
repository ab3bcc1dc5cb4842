#include "protocol/rules/pve/ModeRequests.h"

#include "protocol/rules/pvp/PlunderRules.h"

namespace protocol::rules::pve {

using namespace com::varn::messages;

std::shared_ptr<ThroughDungeonRequest> makeThroughDungeonRequest(uint8_t type, int32_t dungeonId, int32_t dungeonMapID,
                                                                 int32_t generalId) {
    auto r = std::make_shared<ThroughDungeonRequest>();
    r->setType(type);
    r->setDungeonId(dungeonId);
    r->setDungeonMapID(dungeonMapID);
    r->setGeneral_id(generalId);
    return r;
}

std::shared_ptr<ThroughDungeonRequest> throughDungeonOpenRequest() {
    return makeThroughDungeonRequest(1, kThroughDungeonId, 0, 0);
}

std::shared_ptr<ThroughDungeonRequest> throughDungeonGateRequest(int32_t gateMapId, int32_t gateGeneralId) {
    return makeThroughDungeonRequest(2, kThroughDungeonId, gateMapId, gateGeneralId);
}

std::shared_ptr<ThroughDungeonRequest> throughDungeonMapRequest(uint8_t type, int32_t currentMapId) {
    return makeThroughDungeonRequest(type, currentMapId, currentMapId, 0);
}

std::shared_ptr<DoorsRequest> makeDoorsRequest(uint8_t type) {
    auto r = std::make_shared<DoorsRequest>();
    r->setType(type);
    return r;
}

std::shared_ptr<PickPeachRequest> makePickPeachRequest(uint8_t type) {
    auto r = std::make_shared<PickPeachRequest>();
    r->setType(type);
    return r;
}

std::shared_ptr<PersonsDungeonRequest> makePersonsDungeonRequest(uint8_t type, int32_t instanceId, int32_t dungeonId,
                                                                 int32_t userId) {
    auto r = std::make_shared<PersonsDungeonRequest>();
    r->setType(type);
    r->setInstance_id(instanceId);
    r->setDungeon_id(dungeonId);
    r->setUser_id(userId);
    return r;
}

std::shared_ptr<PersonsDungeonRequest> createTeamRequest(const DungeonWarResponse& picked) {
    return makePersonsDungeonRequest(1, 0, picked.Dungeon_id(), 0);
}

std::shared_ptr<GVE_FightCreateRequest> makeGveFightCreateRequest(uint8_t type, int32_t instanceId, int32_t id,
                                                                  int16_t lvlLimit, bool clanLimit, bool gangLimit,
                                                                  int32_t userId) {
    auto r = std::make_shared<GVE_FightCreateRequest>();
    r->setType(type);
    r->setInstance_id(instanceId);
    r->setId(id);
    r->setLvl_limit(lvlLimit);
    r->setClan_limit(clanLimit);
    r->setGang_limit(gangLimit);
    r->setUser_id(userId);
    return r;
}

std::shared_ptr<GVE_FightCreateRequest> gveActivityRequest(const DungeonModelResponse& point) {
    return makeGveFightCreateRequest(0, 0, point.DungeonMapID(), 0, false, false, 0);
}

std::shared_ptr<GVE_FightCreateRequest> gveCreateTeamRequest(int32_t activityId, int16_t level, bool noLevelLimit,
                                                             bool sameCountry, bool sameLegion) {
    return makeGveFightCreateRequest(1, 0, activityId, noLevelLimit ? int16_t{0} : level, sameCountry, sameLegion, 0);
}

std::shared_ptr<GVE_FightCreateRequest> gveJoinTeamRequest(int32_t activityId, const Player_GVE_InfoResponse& team) {
    return makeGveFightCreateRequest(2, team.Instance_id(), activityId, team.Lvl_limit(), team.Clan_limit(),
                                     team.Gang_limit(), 0);
}

bool isTeamDissolved(const GVE_DissolutionResponse& response) { return response.Type() != 1; }

std::shared_ptr<MiningRequest> makeMiningRequest(uint8_t type, uint8_t win, int32_t mineId) {
    auto r = std::make_shared<MiningRequest>();
    r->setType(type);
    r->setWin(win);
    r->setId(mineId);
    return r;
}

std::shared_ptr<FarmlandOreRequest> makeFarmlandOreRequest(uint8_t type, int32_t cityId, int32_t areaType,
                                                           int32_t areaId, uint8_t index) {
    auto r = std::make_shared<FarmlandOreRequest>();
    r->setType(type);
    r->setCity_id(cityId);
    r->setArea_type(areaType);
    r->setArea_id(areaId);
    r->setIndex(index);
    return r;
}

std::shared_ptr<FarmlandOreRequest> makeFarmlandOreRequest(uint8_t type, int32_t cityId, int32_t areaType,
                                                           int32_t positionIndex) {
    return makeFarmlandOreRequest(type, cityId, areaType, areaType - 1,
                                  type == 0 ? uint8_t{0}
                                            : static_cast<uint8_t>(static_cast<uint32_t>(positionIndex) & 0xFFu));
}

std::shared_ptr<WordMapRequest> materialListRequest(int32_t regionId) {
    return pvp::makeWordMapRequest(1, regionId, 0);
}

std::shared_ptr<WordMapRequest> collectMaterialRequest(int32_t regionId, int32_t itemId) {
    return pvp::makeWordMapRequest(2, regionId, itemId);
}

std::shared_ptr<WordMapRequest> repeatCollectRequest(const PlayerMapItemsResponse& last) {
    return pvp::makeWordMapRequest(2, last.Map_id(), last.Item_id());
}

} // namespace protocol::rules::pve
