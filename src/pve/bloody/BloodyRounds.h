#pragma once
// The bloody battle's own compact replay of a fight record: the record is cut into rounds, a
// round ending with each action that kills, and each round shows one clash per side and the HP
// changes of its hits summed per unit. The fight log keeps the last three fights.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/OrderedMap.h"

namespace com::varn::messages {
class FightActionResponse;
class PlayerFightResponse;
}  // namespace com::varn::messages

namespace com::varn::pve::bloody {

using ActionList = std::vector<std::shared_ptr<messages::FightActionResponse>>;

// One round of a replay: the units each side lost in the round's last action, and its actions
// in record order.
struct FightBound {
    int killAttacker = 0;
    int killDefender = 0;
    ActionList actions;
};

struct CutRecord {
    std::vector<FightBound> rounds;
    // The actions after the last killing one: shown as HP changes once the rounds are over.
    ActionList trailing;
};

// Cuts the record into rounds. The units' HP is followed on a copy, so the record stays as it
// came; a unit counts as killed once, when its HP falls from 1 or more to below 1.
CutRecord cutRounds(const messages::PlayerFightResponse& record);

// The clash animation of each side for a round: 2 when that side lost a unit, else 1 when the
// other side lost exactly one, else 0.
struct ClashIndexes {
    int player = 0;
    int enemy = 0;
};
ClashIndexes clashIndexes(const FightBound& round);

// The HP change of every hit target of the actions, summed per target id in the order the
// targets first appear; hits of 0 are left out.
::protocol::OrderedMap<std::int32_t, std::int32_t> harmSums(const ActionList& actions);

// Enters a fight into the log so that it holds the last three fights: the oldest entries go
// first, and a fight already in the log moves to the end with its new text.
void addLogEntry(::protocol::OrderedMap<std::int32_t, std::string>& log, std::int32_t fightId, std::string text);

}  // namespace com::varn::pve::bloody
