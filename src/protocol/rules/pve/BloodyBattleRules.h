#pragma once
// Bloody battle: the request by operation, and which enemy group is to be fought next.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "protocol/pve/BloodyBattle.h"

namespace protocol::rules::pve {

// A grid cell of 255 takes a general off the line-up.
inline constexpr uint8_t kOffLineUpSite = 255;

// The values an operation may carry; each operation copies only its own.
struct BloodyBattleArgs {
    int32_t dungeonId = 0;
    int32_t dungeonMapID = 0;
    int32_t dungeonGeneralId = 0;
    int32_t generalId = 0;
    uint8_t site = 0;
};

// reqType is always set; 2, 4 and 8 add dungeonId; 5 dungeonId, dungeonMapID and
// dungeon_general_id; 6 general_id; 9 general_id and site; every other operation nothing.
std::shared_ptr<com::varn::messages::BloodyBattleRequest> makeBloodyBattleRequest(uint8_t reqType,
                                                                                  const BloodyBattleArgs& args);

// Index in monsterEmbattleList of the first group that still holds a living unit (hp above 0
// and its dead flag down); nothing when no group does (the fight action is then disabled).
std::optional<std::size_t> currentEnemyGroup(const com::varn::messages::BloodyBattleResponse& response);

} // namespace protocol::rules::pve
