/*
 * Builds the soul-stone request, maps menu keys to the kind it carries, and picks the levels that
 * set bonuses are named by. Keys outside a menu's range and too few stones both come back as an
 * empty optional, which callers must test before use.
 */
#include "protocol/rules/items/SoulStoneRules.h"

#include <algorithm>

namespace protocol::rules::items {

using namespace com::varn::messages;

std::shared_ptr<LivingStoneRequest> makeLivingStoneRequest(uint8_t type, int32_t kind, int32_t id, int32_t generalId,
                                                           int32_t stoneId, int32_t pos) {
    auto r = std::make_shared<LivingStoneRequest>();
    r->setType(type);
    r->setKind(kind);
    r->setId(id);
    r->setGeneral_id(generalId);
    r->setStone_id(stoneId);
    r->setPos(pos);
    return r;
}

std::optional<int32_t> mergeMenuKind(int32_t key) {
    if (key < 11 || key > 16) return std::nullopt;
    return key - 10;
}

std::optional<int32_t> shopMenuKind(int32_t key) {
    if (key < 1 || key > 3) return std::nullopt;
    return key;
}

// The list is taken by value, so sorting leaves the caller's order alone. Levels are not checked
// against kSoulStoneBonusLevel here; the caller filters first. Example: {7, 5, 9, 6} sorts to 5,
// 6, 7, 9 and gives 7 and 6.
std::optional<SoulStoneSetBonus> soulStoneSetBonus(std::vector<int32_t> bonusLevels) {
    const std::size_t n = bonusLevels.size();
    if (n < 2) return std::nullopt;
    std::sort(bonusLevels.begin(), bonusLevels.end());
    if (n == 2) return SoulStoneSetBonus{bonusLevels[0], 0};
    // Three or more: the best three count, so a fourth stone keeps both bonuses.
    return SoulStoneSetBonus{bonusLevels[n - 2], bonusLevels[n - 3]};
}

} // namespace protocol::rules::items
