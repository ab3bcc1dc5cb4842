/*
 * Builds boss-fight and expedition requests and reshapes expedition answers into boss-fight
 * structs, so that one screen can serve both. The conversions only read their source and return
 * new objects. Requests for the country dungeon are handed to the pvp builder, and the variant's
 * alternative tells the caller which request it holds.
 */
#include "protocol/rules/pve/BossFightRules.h"

namespace protocol::rules::pve {

using namespace com::varn::messages;

BossFightOutgoing makeBossFightRequest(uint8_t type, uint8_t activityId, int32_t countryDungeonPos,
                                       int32_t countryDungeonLine) {
    // Position and line matter in this branch alone; for any other activity they are ignored.
    if (activityId == kCountryDungeonActivity)
        return pvp::makeNationFightRequest(type, kCountryDungeonActivity, countryDungeonPos, countryDungeonLine);
    auto r = std::make_shared<BossFightRequest>();
    r->setType(type);
    r->setActivityId(activityId);
    return r;
}

std::shared_ptr<ExpeditionRequest> makeExpeditionRequest(uint8_t type, int32_t mapId,
                                                         std::optional<std::vector<int32_t>> friendIds) {
    auto r = std::make_shared<ExpeditionRequest>();
    r->setType(type);
    r->setMap_id(mapId);
    // An empty list that was given is still set, which differs from giving none. The ids are moved
    // out of the by-value parameter.
    if (friendIds) r->setFriendList(std::make_shared<std::vector<int32_t>>(std::move(*friendIds)));
    return r;
}

std::shared_ptr<BossFightMenuResponse> bossMenuFromExpedition(const ExpeditionResponse& expedition) {
    auto m = std::make_shared<BossFightMenuResponse>();
    // Testing each flag keeps an absent value absent in the copy, so a missing hp is not mistaken
    // for 0 health.
    if (expedition.__isset.name) m->setBossName(expedition.Name());
    if (expedition.__isset.max_hp) m->setMaxHp(expedition.Max_hp());
    if (expedition.__isset.hp) m->setHp(expedition.Hp());
    if (expedition.__isset.effect) m->setEffect(expedition.Effect());
    if (expedition.__isset.player_hp) m->setPlayer_hp(expedition.Player_hp());
    m->setIcon(expedition.Icon());
    return m;
}

// The user id goes into both halves and is the one field they share; signals, effect and issue go
// to the first, harm and hp to the second.
std::pair<std::shared_ptr<PlayerBossFightResponse>, std::shared_ptr<PlayerBossFightHarmResponse>>
bossAttackFromExpedition(const ExpeditionFightResponse& attack) {
    auto player = std::make_shared<PlayerBossFightResponse>();
    player->setUser_id(attack.User_id());
    player->setSignals(attack.Signals());
    player->setEffect(attack.Effect());
    player->setIssue(attack.Issue());
    auto harm = std::make_shared<PlayerBossFightHarmResponse>();
    harm->setUser_id(attack.User_id());
    harm->setHarm(attack.Harm());
    harm->setHp(attack.Hp());
    return {std::move(player), std::move(harm)};
}

} // namespace protocol::rules::pve
