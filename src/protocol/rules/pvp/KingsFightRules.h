#pragma once
// King war: the request with its request id by the war's kind.

#include <cstdint>
#include <memory>

#include "protocol/pvp/KingsFight.h"
#include "protocol/rules/RequestIds.h"

namespace protocol::rules::pvp {

struct KingsFightSend {
    int16_t requestId = 0;
    std::shared_ptr<com::varn::messages::KingsFightRequest> request;
};

// All five fields are set, zeros included. Kind 0 is the server's own king war (request 80),
// any other kind the cross-server one (request 82).
KingsFightSend makeKingsFightRequest(uint8_t reqType, int32_t againstId, int32_t betUserId, int32_t betMoney,
                                     int32_t kind, int32_t betUserServerId = 0);

} // namespace protocol::rules::pvp
