#pragma once
// Soul stones: the one soul-stone request, the menu keys it sends, and the set bonuses of a
// general's worn stones.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "protocol/items/SoulStone.h"

namespace protocol::rules::items {

inline constexpr uint16_t kPlayerLivingStoneBagResponseId = 249;
inline constexpr uint16_t kLivingStoneShopResponseId = 250;
inline constexpr uint16_t kLivingStoneUpgradeListResponseId = 251;
inline constexpr uint16_t kLivingStoneBagResponseId = 252;

// All six fields are set, so unused operands travel as 0.
std::shared_ptr<com::varn::messages::LivingStoneRequest> makeLivingStoneRequest(uint8_t type, int32_t kind,
                                                                               int32_t id, int32_t generalId,
                                                                               int32_t stoneId, int32_t pos);

// The kind a menu entry of the exchange screen sends: merge menu keys 11 to 16 give kinds
// 1 to 6 (type 3); shop menu keys 1 to 3 are sent as they are (type 1).
std::optional<int32_t> mergeMenuKind(int32_t key);
std::optional<int32_t> shopMenuKind(int32_t key);

// The worn stones from this level on count for the set bonuses.
inline constexpr int32_t kSoulStoneBonusLevel = 5;

// The levels the set-bonus lines name, from the levels of the worn stones of level 5 or
// higher: with two, the lower for the two-stone bonus (the three-stone level stays 0); with
// three or more, of the best three the middle for the two-stone bonus and the lowest for the
// three-stone bonus. Nothing with fewer than two.
struct SoulStoneSetBonus {
    int32_t twoStoneLevel = 0;
    int32_t threeStoneLevel = 0;
};
std::optional<SoulStoneSetBonus> soulStoneSetBonus(std::vector<int32_t> bonusLevels);

} // namespace protocol::rules::items
