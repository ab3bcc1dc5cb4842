/*
 * Routes pushed hints by their own fields and picks the next feature to announce from the held
 * notices. The functions keep no state; storing, deleting or showing a hint is left to the caller.
 */
#include "protocol/rules/items/NoticeRules.h"

#include <algorithm>

namespace protocol::rules::items {

using namespace com::varn::messages;

int32_t hintListScreen(int32_t uiID, bool reviewMode) {
    // Applies in and out of review mode, so it is tested first.
    if (uiID == screens::kDungeon) return screens::kReward;
    if (reviewMode && (uiID == screens::kFirstVip || uiID == screens::kVip)) return screens::reviewId(screens::kVip);
    return uiID;
}

// Tests whether the fields were set, not what they contain.
bool uiHintQueuesTip(const UIHintResponse& hint) { return hint.__isset.warningContent || hint.__isset.icon; }

SkipHintAction skipHintAction(const SkipHintResponse& hint) {
    if (hint.Type() == 10) return SkipHintAction::EventDialog;
    if (hint.Type() == 2) return SkipHintAction::Delete;
    return SkipHintAction::Store;
}

std::shared_ptr<OprationRequest> makeOprationRequest(uint8_t type, int32_t oprationId, int32_t id) {
    auto r = std::make_shared<OprationRequest>();
    r->setType(type);
    r->setOpration_id(oprationId);
    r->setId(id);
    return r;
}

int32_t nextAnnouncedFeature(const std::vector<std::shared_ptr<OprationNotifyResponse>>& notices) {
    std::vector<const OprationNotifyResponse*> sorted;
    for (const auto& n : notices) {
        if (n) sorted.push_back(n.get());
    }
    // Null notices are already gone, as the comparison dereferences both sides. The stable sort
    // lets the earlier notice win when two share a sequence.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return a->Sequence() < b->Sequence(); });
    for (const auto* n : sorted) {
        if (n->State() != 0) return n->Opration_id();
    }
    return kDefaultAnnouncedFeature;
}

} // namespace protocol::rules::items
