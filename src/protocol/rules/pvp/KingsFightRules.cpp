/*
 * Packs a king war request and picks its request id; the war's kind goes into the id alone and
 * into no field of the request, so both parts of the result belong together.
 */
#include "protocol/rules/pvp/KingsFightRules.h"

namespace protocol::rules::pvp {

using namespace com::varn::messages;

KingsFightSend makeKingsFightRequest(uint8_t reqType, int32_t againstId, int32_t betUserId, int32_t betMoney,
                                     int32_t kind, int32_t betUserServerId) {
    auto r = std::make_shared<KingsFightRequest>();
    r->setReqType(reqType);
    r->setAgainst_id(againstId);
    r->setBet_user_id(betUserId);
    r->setBet_money(betMoney);
    r->setBet_user_server_id(betUserServerId);
    return {kind == 0 ? requests::kKingsFight : requests::kCrossKingsFight, std::move(r)};
}

} // namespace protocol::rules::pvp
