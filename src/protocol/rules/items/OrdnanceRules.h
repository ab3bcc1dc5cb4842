#pragma once
// Ordnance: the container and operation requests, the routing of the item and container
// answers by their own fields, and the readings of them that need no screen.

#include <cstdint>
#include <memory>

#include "protocol/items/OrdnanceBag.h"
#include "protocol/items/OrdnanceOperation.h"

namespace protocol::rules::items {

inline constexpr uint16_t kOrdnanceBusinessmanResponseId = 68;
inline constexpr uint16_t kOrdnanceBagResponseId = 69;
inline constexpr uint16_t kPlayerOrdnanceBagResponseId = 70;
inline constexpr uint16_t kDeletePlayerOrdnanceResponseId = 71;
inline constexpr uint16_t kListExchangeOrdnanceResponseId = 72;
inline constexpr uint16_t kListDeletePlayerOrdnanceResponseId = 73;
inline constexpr uint16_t kPlayerYiJianOrdnanceBagResponseId = 74;
inline constexpr uint16_t kExclusiveOrdnanceTrainResponseId = 179;

// Containers.
inline constexpr uint8_t kOrdnanceBag = 0;
inline constexpr uint8_t kOrdnanceFindList = 1;
inline constexpr uint8_t kGeneralBody = 2;
// The body cell of exclusive ordnance.
inline constexpr int32_t kExclusiveBodyCell = 8;

// Both fields are set.
std::shared_ptr<com::varn::messages::PlayerOrdnanceBagRequest> makePlayerOrdnanceBagRequest(uint8_t type,
                                                                                           int32_t generalId);

// All eight fields are set, so unused operands travel as 0 and false.
std::shared_ptr<com::varn::messages::PlayerOrdnanceRequest> makePlayerOrdnanceRequest(
    uint8_t type, uint8_t ordnanceBusinessman, int32_t instanceId, uint8_t index, int32_t ordnanceId,
    bool automaticSynthesis, uint8_t containerType, int32_t generalId);

// Item answers (responses 69, 71, 73) go by their container: the find list to the hunting
// screen, every other container to the ordnance bag screen.
enum class OrdnanceScreen { Hunting, Bag };
OrdnanceScreen ordnanceScreenForContainer(uint8_t containerType);

// A container answer (response 70) by its type: 1 the hunting screen, 3 the totals of a
// timed run (the hunting result screen), any other the ordnance bag screen.
enum class OrdnanceBagAnswerTarget { Hunting, HuntingResult, Bag };
OrdnanceBagAnswerTarget ordnanceBagAnswerTarget(const com::varn::messages::PlayerOrdnanceBagResponse& answer);

// The fire marks of a pending training's multiple: at most 24, none below 0.
int32_t trainingFireMarks(int32_t multiple);

// An exchange row sends only while the player holds at least its price in its currency.
bool exchangeAffordable(const com::varn::messages::ExchangeOrdnanceResponse& row, int64_t held);

} // namespace protocol::rules::items
