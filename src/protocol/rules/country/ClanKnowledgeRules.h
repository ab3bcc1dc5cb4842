#pragma once
// Country technology and officer seat requests.

#include <cstdint>
#include <memory>

#include "protocol/country/ClanKnowledge.h"
#include "protocol/country/ClanRanking.h"

namespace protocol::rules::country {

// reqType 0 lists the technologies (knowLedgeType 0); 1 invests, 2 starts research and 3
// speeds it up for the technology whose type is knowLedgeType. speedType stays unset.
std::shared_ptr<com::varn::messages::ClanKnowledgeRequest> makeClanKnowledgeRequest(uint8_t reqType,
                                                                                   int32_t knowLedgeType);

// All three fields are set, zeros included.
std::shared_ptr<com::varn::messages::ClanRankingRequest> makeClanRankingRequest(uint8_t type, int32_t clanId,
                                                                               int32_t clanRankingId);

} // namespace protocol::rules::country
