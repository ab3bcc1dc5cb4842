#pragma once
// Standings and arena: the requests, and the readings that pick a screen or a text.

#include <cstdint>
#include <memory>

#include "protocol/pvp/Arena.h"
#include "protocol/pvp/Standings.h"
#include "protocol/rules/ScreenIds.h"

namespace protocol::rules::pvp {

// kind 0 asks for the list of kinds; any other kind for its rows. The field is set also
// when it is 0.
std::shared_ptr<com::varn::messages::TopRequest> makeTopRequest(uint8_t kind);

// The screen that a response 183 goes to when that screen is open: the country's two
// contribution kinds (13 and 14) go to the country affairs screen, every other kind to the
// standings screen.
int32_t topTypeScreen(const com::varn::messages::TopTypeResponse& kind);

// One arena operation. All three fields are set, zeros included.
std::shared_ptr<com::varn::messages::RankingRequest> makeRankingRequest(uint8_t type, int32_t targetUserId,
                                                                       int32_t targetUserRanking);

// The text of an arena fight log line: 10001 (type 0, won), 10002 (type 0, lost), 10003
// (other type, won), 10004 (other type, lost).
int32_t rankingFightLogTextId(const com::varn::messages::RankingFightLogResponse& line);

} // namespace protocol::rules::pvp
