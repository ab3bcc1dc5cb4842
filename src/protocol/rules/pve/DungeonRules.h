#pragma once
// Campaign and hero-dungeon requests, and the award boxes of a map point.

#include <cstdint>
#include <memory>
#include <optional>

#include "protocol/pve/Dungeon.h"
#include "protocol/pve/HeroDungeon.h"

namespace protocol::rules::pve {

// A campaign request with the given values: fields 1 to 6 are always set, field 8 only when
// eventAward is given, field 7 never.
std::shared_ptr<com::varn::messages::DungeonRequest> makeDungeonRequest(uint8_t type, int32_t dungeonId,
                                                                        int32_t dungeonMapID, int32_t generalId,
                                                                        bool ischecked, int32_t awardId,
                                                                        std::optional<int32_t> eventAward);

// Map-point type of the dungeon's completion award.
inline constexpr uint8_t kCompletionAwardDungeonType = 3;

// The one box the client builds for a dungeon's completion award entry: award id 0, with the
// entry's dungeon, map and resources.
std::shared_ptr<com::varn::messages::AwardBoxRensponse> completionAwardBox(
    const com::varn::messages::DungeonModelResponse& entry);

// What claiming an award box sends: nothing for a box of awards already granted (map point
// -1), the completion award (type 7, without the loading lock) for award id 0, otherwise the
// box (type 6 with its award id, with the lock). The claim carries the box's dungeon and map.
struct AwardBoxClaim {
    uint8_t type = 0;
    int32_t awardId = 0;
    bool loadingLock = false;
};
std::optional<AwardBoxClaim> claimAwardBox(const com::varn::messages::AwardBoxRensponse& box);

// The hero dungeon's own id, sent with every map request.
inline constexpr int32_t kHeroDungeonId = 10000;

// A hero-dungeon request with the given values; all seven fields are set.
std::shared_ptr<com::varn::messages::BossDungeonRequest> makeBossDungeonRequest(uint8_t type, int32_t dungeonId,
                                                                                int32_t dungeonMapID, int32_t generalId,
                                                                                bool ischecked, int32_t borrowGeneralId,
                                                                                bool isSell);

} // namespace protocol::rules::pve
