/*
 * Builds the ranking requests and maps a received record to a screen id or a text id. Each
 * function works from its arguments alone, and codes without a case of their own fall into the
 * general one.
 */
#include "protocol/rules/pvp/StandingsRules.h"

namespace protocol::rules::pvp {

using namespace com::varn::messages;

std::shared_ptr<TopRequest> makeTopRequest(uint8_t kind) {
    auto r = std::make_shared<TopRequest>();
    r->setType(kind);
    return r;
}

int32_t topTypeScreen(const TopTypeResponse& kind) {
    return kind.Type() == 13 || kind.Type() == 14 ? screens::kCountryAffairs : screens::kStanding;
}

std::shared_ptr<RankingRequest> makeRankingRequest(uint8_t type, int32_t targetUserId, int32_t targetUserRanking) {
    auto r = std::make_shared<RankingRequest>();
    r->setType(type);
    r->setTarget_user_id(targetUserId);
    r->setTarget_user_ranking(targetUserRanking);
    return r;
}

int32_t rankingFightLogTextId(const RankingFightLogResponse& line) {
    int32_t base = line.Type() == 0 ? 10001 : 10003;
    // The text for a loss directly follows the one for a win, so each pair of ids must stay
    // adjacent.
    return line.IsSuccess() ? base : base + 1;
}

} // namespace protocol::rules::pvp
