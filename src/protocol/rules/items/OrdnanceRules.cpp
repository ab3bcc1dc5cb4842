/*
 * Builds the ordnance requests and turns single fields of ordnance answers into a screen choice, a
 * mark count or a yes or no. Each function works on its arguments alone and keeps no state, so
 * calls may come in any order. The builders allocate a new request per call and pass values on
 * unchecked.
 */
#include "protocol/rules/items/OrdnanceRules.h"

#include <algorithm>

namespace protocol::rules::items {

using namespace com::varn::messages;

std::shared_ptr<PlayerOrdnanceBagRequest> makePlayerOrdnanceBagRequest(uint8_t type, int32_t generalId) {
    auto r = std::make_shared<PlayerOrdnanceBagRequest>();
    r->setType(type);
    r->setGeneralId(generalId);
    return r;
}

std::shared_ptr<PlayerOrdnanceRequest> makePlayerOrdnanceRequest(uint8_t type, uint8_t ordnanceBusinessman,
                                                                 int32_t instanceId, uint8_t index,
                                                                 int32_t ordnanceId, bool automaticSynthesis,
                                                                 uint8_t containerType, int32_t generalId) {
    auto r = std::make_shared<PlayerOrdnanceRequest>();
    r->setType(type);
    r->setOrdnanceBusinessman(ordnanceBusinessman);
    r->setInstanceId(instanceId);
    r->setIndex(index);
    r->setOrdnanceId(ordnanceId);
    r->setAutomaticSynthesis(automaticSynthesis);
    r->setContainerType(containerType);
    r->setGeneralId(generalId);
    return r;
}

OrdnanceScreen ordnanceScreenForContainer(uint8_t containerType) {
    return containerType == kOrdnanceFindList ? OrdnanceScreen::Hunting : OrdnanceScreen::Bag;
}

// Type 2 has no case of its own and lands on Bag, just as 0 or 4 does.
OrdnanceBagAnswerTarget ordnanceBagAnswerTarget(const PlayerOrdnanceBagResponse& answer) {
    switch (answer.Type()) {
    case 1: return OrdnanceBagAnswerTarget::Hunting;
    case 3: return OrdnanceBagAnswerTarget::HuntingResult;
    default: return OrdnanceBagAnswerTarget::Bag;
    }
}

// Both ends are inclusive: -3 gives 0, 10 stays 10 and 30 gives 24.
int32_t trainingFireMarks(int32_t multiple) { return std::clamp(multiple, 0, 24); }

// Equality is enough: a price of 50 passes with 50 held and fails with 49.
bool exchangeAffordable(const ExchangeOrdnanceResponse& row, int64_t held) { return held >= row.Exchange_num(); }

} // namespace protocol::rules::items
