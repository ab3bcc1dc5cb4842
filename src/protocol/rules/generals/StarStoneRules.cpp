/*
 * Builds the star-stone request and works out from answers and plain counts which open screen gets
 * them, how a bag row is named, and what a merge yields. Every function works from its arguments
 * alone and shares no state with the others, so they can be called in any order. The caller
 * supplies which screens are open.
 */
#include "protocol/rules/generals/StarStoneRules.h"

#include <algorithm>

namespace protocol::rules::generals {

using namespace com::varn::messages;

std::shared_ptr<PlayerStarBagRequest> makePlayerStarBagRequest(uint8_t type, int32_t instanceId, int32_t starId,
                                                               int32_t generalId, int32_t synthetizeNum,
                                                               int32_t protection, int32_t wish, bool isBuyProtection,
                                                               bool isBuyWish, int32_t automaticNum) {
    auto r = std::make_shared<PlayerStarBagRequest>();
    r->setType(type);
    r->setInstance_id(instanceId);
    r->setStar_id(starId);
    r->setGeneral_id(generalId);
    r->setSynthetize_num(synthetizeNum);
    r->setProtection(protection);
    r->setWish(wish);
    r->setIsBuyProtection(isBuyProtection);
    r->setIsBuyWish(isBuyWish);
    r->setAutomatic_num(automaticNum);
    return r;
}

StarBagTarget starBagTarget(bool synthesisOpen, bool upgradeOpen) {
    if (synthesisOpen) return StarBagTarget::SynthesisScreen;
    if (upgradeOpen) return StarBagTarget::UpgradeScreen;
    return StarBagTarget::Dropped;
}

StarEntryTargets starEntryTargets(const StarBagResponse& entry, bool synthesisOpen, bool upgradeOpen) {
    // Both flags can be true at once, unlike starBagTarget, which picks a single screen.
    return StarEntryTargets{entry.General_id() == 0 && synthesisOpen, upgradeOpen};
}

std::string starRowName(const StarBagResponse& entry) {
    int64_t level = entry.StarDetail() ? entry.StarDetail()->Star_lvl() : 0;
    // For levels 0 to 899999 the number keeps six digits, so text order matches numeric order:
    // level 3 gives star999996, ahead of star999998 for level 1.
    return "star" + std::to_string(999999 - level);
}

int32_t automaticMergeCount(int32_t ownedCount, int32_t synthetizeNum) {
    // Also keeps the division below from dividing by zero; 7 owned at 3 per merge give 2.
    if (synthetizeNum < 1 || ownedCount < 1) return 0;
    return ownedCount / synthetizeNum;
}

int32_t starMergeChance(int32_t probabilityPerStone, int32_t stonesPutIn, int32_t wishProbability,
                        bool wishApplies) {
    // Widened to 64 bits so the product cannot overflow before the cap: 30 x 3 plus a wish of 15
    // is 105 and returns 100. A negative result is not raised to 0.
    int64_t chance = static_cast<int64_t>(probabilityPerStone) * stonesPutIn;
    if (wishApplies) chance += wishProbability;
    return static_cast<int32_t>(std::clamp<int64_t>(chance, INT32_MIN, 100));
}

std::array<int32_t, 6> starCombatValues(const StarDetailResponse& stone) {
    std::array<int32_t, 6> values{};
    const auto& map = stone.AttributeMap();
    if (!map) return values;
    // Key 7 fills index 0 and key 12 index 5; the array starts zeroed, so a key that is not found
    // leaves its 0.
    for (uint8_t key = 7; key <= 12; ++key) {
        if (const int32_t* v = map->find(key)) values[key - 7] = *v;
    }
    return values;
}

} // namespace protocol::rules::generals
