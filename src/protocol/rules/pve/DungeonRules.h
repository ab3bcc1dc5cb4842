#pragma once
// Campaign and hero-dungeon requests, the packed outcome of a point event, and the award
// boxes of a map point.

#include <cstdint>
#include <memory>
#include <optional>

#include "protocol/pve/Dungeon.h"
#include "protocol/pve/HeroDungeon.h"

namespace protocol::rules::pve {

// Operations of DungeonRequest.
enum class DungeonOp : uint8_t {
    Map = 0,
    Generals = 1,
    Fight = 2,
    Sweep = 3,
    OpenBox = 6,
    CompletionAward = 7,
    EventResult = 9,
};

// A campaign request with the given values: fields 1 to 6 are always set, field 8 only when
// eventAward is given, field 7 never.
std::shared_ptr<com::varn::messages::DungeonRequest> makeDungeonRequest(uint8_t type, int32_t dungeonId,
                                                                        int32_t dungeonMapID, int32_t generalId,
                                                                        bool ischecked, int32_t awardId,
                                                                        std::optional<int32_t> eventAward);
// A campaign request by operation, with the fields set as above; ischecked is true exactly
// for the sweep and the event result.
std::shared_ptr<com::varn::messages::DungeonRequest> makeDungeonRequest(DungeonOp op, int32_t dungeonId,
                                                                        int32_t dungeonMapID, int32_t generalId,
                                                                        int32_t awardId,
                                                                        std::optional<int32_t> eventAward);

// Event kinds of the point-event table.
inline constexpr uint8_t kEventDiceOrBox = 1;
inline constexpr uint8_t kEventFingerGuess = 2;

// The packed event outcome: kind, then three values, most significant byte first.
int32_t packEventAward(uint8_t kind, uint8_t first, uint8_t second, uint8_t third);
// The dice or box game's three faces.
int32_t diceEventAward(uint8_t face1, uint8_t face2, uint8_t face3);
// A won finger-guessing game with its prize index.
int32_t fingerGuessEventAward(uint8_t prize);

// Map-point type of the dungeon's completion award.
inline constexpr uint8_t kCompletionAwardDungeonType = 3;

// The one box the client builds for a dungeon's completion award entry.
std::shared_ptr<com::varn::messages::AwardBoxRensponse> completionAwardBox(
    const com::varn::messages::DungeonModelResponse& entry);

// What claiming an award box sends: nothing for a display-only box (map point -1), the
// completion award (type 7, without the loading lock) for award id 0, otherwise the box
// (type 6, with the lock). Only the sender that can skip the lock serves type 7, and it
// always sets event_award (to 0), so both claims carry event_award 0.
struct AwardBoxClaim {
    std::shared_ptr<com::varn::messages::DungeonRequest> request;
    bool loadingLock = false;
};
std::optional<AwardBoxClaim> claimAwardBox(const com::varn::messages::AwardBoxRensponse& box);

// True when a list of award boxes shows awards already granted (map point -1).
bool isGrantedAwardList(const com::varn::messages::AwardBoxListRensponse& list);

// Operations of BossDungeonRequest.
enum class HeroDungeonOp : uint8_t {
    Map = 1,
    Fight = 2,
    Reset = 3,
    AutoFight = 5,
};

// The hero dungeon's own id, sent with every map request.
inline constexpr int32_t kHeroDungeonId = 10000;

// A hero-dungeon request with the given values; all seven fields are set.
std::shared_ptr<com::varn::messages::BossDungeonRequest> makeBossDungeonRequest(uint8_t type, int32_t dungeonId,
                                                                                int32_t dungeonMapID, int32_t generalId,
                                                                                bool ischecked, int32_t borrowGeneralId,
                                                                                bool isSell);
// A hero-dungeon request by operation with all seven fields set: ischecked is always false,
// isSell can be true only for the automatic fight.
std::shared_ptr<com::varn::messages::BossDungeonRequest> makeBossDungeonRequest(HeroDungeonOp op, int32_t dungeonId,
                                                                                int32_t dungeonMapID, int32_t generalId,
                                                                                int32_t borrowGeneralId, bool isSell);
// A map's list: dungeon 10000, the map (0 for the default one) and the general a quest link
// points at (0 without one).
std::shared_ptr<com::varn::messages::BossDungeonRequest> heroDungeonMapRequest(int32_t dungeonMapID,
                                                                               int32_t generalId);
// Fight, reset and automatic fight on the map of the last list.
std::shared_ptr<com::varn::messages::BossDungeonRequest> heroDungeonFightRequest(
    const com::varn::messages::BossDungeonGeneralListResponse& list, int32_t generalId);
std::shared_ptr<com::varn::messages::BossDungeonRequest> heroDungeonResetRequest(
    const com::varn::messages::BossDungeonGeneralListResponse& list);
std::shared_ptr<com::varn::messages::BossDungeonRequest> heroDungeonAutoFightRequest(
    const com::varn::messages::BossDungeonGeneralListResponse& list, int32_t generalId, bool isSell);
// The saved fight request sent again with a borrowed general; the saved one is unchanged.
std::shared_ptr<com::varn::messages::BossDungeonRequest> withBorrowedGeneral(
    const com::varn::messages::BossDungeonRequest& saved, int32_t borrowGeneralId);

} // namespace protocol::rules::pve
