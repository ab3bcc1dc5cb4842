/*
 * Builds the technology and officer seat requests by copying the arguments into new messages. No
 * value is checked or adjusted, so the caller must pass a type and ids that belong together.
 */
#include "protocol/rules/country/ClanKnowledgeRules.h"

namespace protocol::rules::country {

using namespace com::varn::messages;

std::shared_ptr<ClanKnowledgeRequest> makeClanKnowledgeRequest(uint8_t reqType, int32_t knowLedgeType) {
    auto r = std::make_shared<ClanKnowledgeRequest>();
    r->setReqType(reqType);
    r->setKnowLedgeType(knowLedgeType);
    return r;
}

std::shared_ptr<ClanRankingRequest> makeClanRankingRequest(uint8_t type, int32_t clanId, int32_t clanRankingId) {
    auto r = std::make_shared<ClanRankingRequest>();
    r->setType(type);
    r->setClan_id(clanId);
    r->setClan_ranking_id(clanRankingId);
    return r;
}

} // namespace protocol::rules::country
