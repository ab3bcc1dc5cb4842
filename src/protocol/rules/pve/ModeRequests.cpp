/*
 * Builds one request per call for each of the smaller modes by copying the parameters into a new
 * message. Nothing is checked, defaulted or remembered, so operands an operation does not use must
 * be chosen by the caller. Several builders take neighbouring parameters of the same type, where
 * swapped arguments still compile.
 */
#include "protocol/rules/pve/ModeRequests.h"


namespace protocol::rules::pve {

using namespace com::varn::messages;

// The dungeon comes before its map here, while the team dungeon builder takes an instance id
// first.
std::shared_ptr<ThroughDungeonRequest> makeThroughDungeonRequest(uint8_t type, int32_t dungeonId, int32_t dungeonMapID,
                                                                 int32_t generalId) {
    auto r = std::make_shared<ThroughDungeonRequest>();
    r->setType(type);
    r->setDungeonId(dungeonId);
    r->setDungeonMapID(dungeonMapID);
    r->setGeneral_id(generalId);
    return r;
}

// The type is the whole message, so it alone tells the operations of this mode apart.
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

// The clan and gang limits are adjacent bools, so their order at the call matters. lvlLimit is 16
// bits wide; a wider value is narrowed before it gets here.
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

// mineId travels in the request's plain id field.
std::shared_ptr<MiningRequest> makeMiningRequest(uint8_t type, uint8_t win, int32_t mineId) {
    auto r = std::make_shared<MiningRequest>();
    r->setType(type);
    r->setWin(win);
    r->setId(mineId);
    return r;
}

// City, area type and area id are three int32_t in a row; keep this order at each call.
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

} // namespace protocol::rules::pve
