/*
 * Shortens the lists of a fight record and counts what was dropped. boundFightRecord walks the
 * actions, the schemes and then both sides, handing one FightCuts to the helpers, which add to it,
 * so the result is the total over the whole record. Null lists and null entries are passed over.
 */
#include "protocol/rules/battle/FightBounds.h"

#include <memory>
#include <vector>

namespace protocol::rules::battle {

namespace msg = ::com::varn::messages;

namespace {

// The first `limit` entries of a list, or the list itself when it fits; adds what was cut.
template <typename T>
std::shared_ptr<std::vector<T>> firstOf(const std::shared_ptr<std::vector<T>>& list, std::size_t limit,
                                        std::size_t& cut) {
    if (!list || list->size() <= limit) return list;
    // Adds to the running count instead of setting it: a list of 100 hits with a limit of 64 adds
    // 36.
    cut += list->size() - limit;
    // The kept entries go into a new vector, so another holder of the old list still sees it at
    // full length.
    return std::make_shared<std::vector<T>>(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(limit));
}

// An action or a scheme: its hits, and the buffers of each hit it keeps.
template <typename Owner>
void boundHits(Owner& owner, FightCuts& cuts) {
    const auto& hits = owner.HarmTargetList();
    if (!hits) return;
    if (hits->size() > kMaxHitsPerAction) owner.setHarmTargetList(firstOf(hits, kMaxHitsPerAction, cuts.hits));
    // The list is read from the owner again because it may just have been replaced. Buffers of
    // hits that were dropped are therefore neither cut nor counted.
    for (const auto& hit : *owner.HarmTargetList())
        if (hit && hit->BufferList() && hit->BufferList()->size() > kMaxBuffersPerHit)
            hit->setBufferList(firstOf(hit->BufferList(), kMaxBuffersPerHit, cuts.buffers));
}

// The side is taken as const, yet its units are changed, since they are reached through pointers.
// The number of units is not limited here.
template <typename Side>
void boundUnits(const Side& side, FightCuts& cuts) {
    if (!side) return;
    for (const auto& [grid, unit] : *side)
        if (unit && unit->Equipment_buff() && unit->Equipment_buff()->size() > kMaxEffectsPerUnit)
            unit->setEquipment_buff(firstOf(unit->Equipment_buff(), kMaxEffectsPerUnit, cuts.effects));
}

} // namespace

std::string FightCuts::describe() const {
    return "hits " + std::to_string(hits) + ", buffers " + std::to_string(buffers) + ", effects " +
           std::to_string(effects);
}

FightCuts boundFightRecord(msg::PlayerFightResponse& fight) {
    FightCuts cuts;
    if (const auto& actions = fight.FightActionList())
        for (const auto& action : *actions)
            if (action) boundHits(*action, cuts);
    if (const auto& schemes = fight.FightActionSchemeList())
        for (const auto& scheme : *schemes)
            if (scheme) boundHits(*scheme, cuts);
    boundUnits(fight.AttackerFriend(), cuts);
    boundUnits(fight.TargetFriend(), cuts);
    return cuts;
}

} // namespace protocol::rules::battle
