#pragma once
// The harem and the belles: their requests and the readings of the harem answers that need
// no screen.

#include <cstdint>
#include <memory>

#include "protocol/generals/Belle.h"
#include "protocol/generals/Harem.h"

namespace protocol::rules::generals {

inline constexpr uint16_t kHaremResponseId = 94;
inline constexpr uint16_t kHaremListResponseId = 95;
inline constexpr uint16_t kHaremOperateResponseId = 96;
inline constexpr uint16_t kHaremOperateListResponseId = 97;

// Both fields are set.
std::shared_ptr<com::varn::messages::HaremRequest> makeHaremRequest(uint8_t type, int32_t haremId);

// The total of all girls' gold; when discount is present the sum times discount, truncated
// toward zero.
int64_t haremTotalGold(const com::varn::messages::HaremListResponse& harem);

// The next touch of a girl is critical (she shows the heart) when progress + 1 equals
// total_progress.
bool haremNextTouchCritical(const com::varn::messages::HaremResponse& girl);

// Fill of a girl's bar, progress / total_progress within 0 to 1; 0 when total_progress is 0.
double haremProgressFill(const com::varn::messages::HaremResponse& girl);

// reqType is always set; item_id only for codes 2 and 3, eventId only for code 4; belle_id
// never.
std::shared_ptr<com::varn::messages::PlayerBelleRequest> makePlayerBelleRequest(uint8_t reqType, int32_t itemId,
                                                                               int32_t eventId);

} // namespace protocol::rules::generals
