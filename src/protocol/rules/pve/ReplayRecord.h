#pragma once
// The replay record that the 3D fight screen plays, derived from the server's fight record.

#include <memory>

#include "protocol/pve/FightRecord.h"
#include "protocol/battle/UnitCopy.h"
#include "protocol/pve/ReplayRecord.h"

namespace protocol::rules::pve {

// Damage type that marks a healing hit in the replay record.
inline constexpr uint8_t kHealDamageType = 8;
// Action kind that sends the defending side off the field.
inline constexpr uint8_t kDefendersLeaveOpType = 3;

// Builds the replay record of one fight. Every action gets exactly one attack target that
// carries the action's hits; healing hits become damage type 8 and never kill; a hit's single
// buffer id becomes a one-element buffer list; when a hit kills the defending side's leader,
// one closing action (kind 3, attacker 1) follows the last action. The two line-up maps and
// the hits' buffer lists are shared with the server record, not copied. A missing action
// list or hit list counts as empty.
std::shared_ptr<com::varn::messages::RpgFightResponse> translateResponse(
    const com::varn::messages::PlayerFightResponse& server);

// Builds the battle copy of one combatant as it is placed. Starting HP, star level and the
// equipment buffers are taken only when the server entry has them; the state is 2, the role
// vanishes after death, and a missing texture index gives 1. The buffer list is shared.
std::shared_ptr<com::oru::message::FightFriendDataResponseL> translateResponse2(
    const com::varn::messages::FightFriendDataResponse& entry);

} // namespace protocol::rules::pve
