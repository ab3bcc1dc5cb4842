/*
 * Builds the harem and belle requests and derives the gold total, the critical touch and the bar
 * fill from harem answers. Each function works only on its arguments.
 */
#include "protocol/rules/generals/HaremRules.h"

#include <algorithm>
#include <cmath>

namespace protocol::rules::generals {

using namespace com::varn::messages;

std::shared_ptr<HaremRequest> makeHaremRequest(uint8_t type, int32_t haremId) {
    auto r = std::make_shared<HaremRequest>();
    r->setType(type);
    r->setHaremId(haremId);
    return r;
}

int64_t haremTotalGold(const HaremListResponse& harem) {
    int64_t sum = 0;
    if (harem.HaremList()) {
        for (const auto& girl : *harem.HaremList()) {
            if (girl) sum += girl->Gold();
        }
    }
    if (!harem.__isset.discount) return sum;
    // The discount is applied once to the whole sum, not girl by girl: gold 5 and 5 at 0.5 gives
    // 5, while truncating each girl's share would give 4.
    double scaled = std::trunc(static_cast<double>(sum) * harem.Discount());
    // A discount that is not a number or pushes the total out of range gives no total.
    if (!std::isfinite(scaled) || scaled < -9.2e18 || scaled > 9.2e18) return 0;
    // The check above keeps the value inside the int64_t range, outside of which this conversion
    // is undefined.
    return static_cast<int64_t>(scaled);
}

bool haremNextTouchCritical(const HaremResponse& girl) {
    return int32_t{girl.Progress()} + 1 == int32_t{girl.Total_progress()};
}

double haremProgressFill(const HaremResponse& girl) {
    if (girl.Total_progress() == 0) return 0.0;
    // The cast comes before the division so that 3 of 4 gives 0.75 rather than 0; progress beyond
    // the total is held at 1.
    return std::min(1.0, static_cast<double>(girl.Progress()) / girl.Total_progress());
}

std::shared_ptr<PlayerBelleRequest> makePlayerBelleRequest(uint8_t reqType, int32_t itemId, int32_t eventId) {
    auto r = std::make_shared<PlayerBelleRequest>();
    r->setReqType(reqType);
    if (reqType == 2 || reqType == 3) r->setItem_id(itemId);
    if (reqType == 4) r->setEventId(eventId);
    return r;
}

} // namespace protocol::rules::generals
