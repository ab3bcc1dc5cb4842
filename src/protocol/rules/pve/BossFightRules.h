#pragma once
// Boss fight and expedition requests, and the boss-fight structs that the expedition boss
// screen is driven with.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "protocol/pve/BossFight.h"
#include "protocol/pve/Expedition.h"
#include "protocol/pvp/CountryDungeon.h"
#include "protocol/rules/pvp/CountryDungeonRules.h"

namespace protocol::rules::pve {

// The country dungeon's activity; its requests leave as NationFightRequest.
using pvp::kCountryDungeonActivity;

// The request for one boss-fight action: a BossFightRequest with both fields set, or for the
// country dungeon (activity 7) a NationFightRequest with the same type, activity 7 and the
// player's chosen country-dungeon position and line.
using BossFightOutgoing = std::variant<std::shared_ptr<com::varn::messages::BossFightRequest>,
                                       std::shared_ptr<com::varn::messages::NationFightRequest>>;
BossFightOutgoing makeBossFightRequest(uint8_t type, uint8_t activityId, int32_t countryDungeonPos,
                                       int32_t countryDungeonLine);

// An expedition request: type and map_id always set, friendList only when given.
std::shared_ptr<com::varn::messages::ExpeditionRequest> makeExpeditionRequest(
    uint8_t type, int32_t mapId, std::optional<std::vector<int32_t>> friendIds);

// The boss state built from an expedition boss state: name, health, full health, look and
// counter-damage only when set there, the icon always (0 when unset).
std::shared_ptr<com::varn::messages::BossFightMenuResponse> bossMenuFromExpedition(
    const com::varn::messages::ExpeditionResponse& expedition);

// One expedition attack as the boss screen's pair: the attacker that joins the queue and
// the attack that puts its figure on the field.
std::pair<std::shared_ptr<com::varn::messages::PlayerBossFightResponse>,
          std::shared_ptr<com::varn::messages::PlayerBossFightHarmResponse>>
bossAttackFromExpedition(const com::varn::messages::ExpeditionFightResponse& attack);

} // namespace protocol::rules::pve
