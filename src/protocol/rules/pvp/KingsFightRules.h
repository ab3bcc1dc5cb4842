#pragma once
// King war: the request with its request id by the war's kind, the screens a state response
// reaches, and the body-value text.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/pvp/KingsFight.h"
#include "protocol/rules/RequestIds.h"
#include "protocol/rules/ScreenIds.h"

namespace protocol::rules::pvp {

struct KingsFightSend {
    int16_t requestId = 0;
    std::shared_ptr<com::varn::messages::KingsFightRequest> request;
};

// All five fields are set, zeros included. Kind 0 is the server's own king war (request 80),
// any other kind the cross-server one (request 82).
KingsFightSend makeKingsFightRequest(uint8_t reqType, int32_t againstId, int32_t betUserId, int32_t betMoney,
                                     int32_t kind, int32_t betUserServerId = 0);

// One screen that a response 173 reaches: opened for it, or handed it only when open.
struct KingsRoute {
    int32_t screenId = 0;
    bool opens = false;
    bool operator==(const KingsRoute&) const = default;
};

// The screens of a response 173 in the order the dispatcher hands it on: first by
// fight_propress (when present), then by resType. The screen ids of the sign-up, match-table
// and champion screens follow kings_fight_type (0 own war, any other the cross-server one).
std::vector<KingsRoute> kingsFightRoutes(const com::varn::messages::KingsFightResponse& state);

// A body value counted in units of ten thousand: the quotient by 10000 with "亿" (left out
// when 0) and the remainder with "万" (left out when 0 after a "亿" amount).
std::string formatBodyValue(int32_t bodyPrice);

} // namespace protocol::rules::pvp
