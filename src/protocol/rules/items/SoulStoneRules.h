#pragma once
// Soul stones: the one soul-stone request, the menu keys it sends, and the readings of a
// stone and of a general's worn stones that need no screen.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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

// The one attribute a stone shows, the value of its kind's field; nothing for a kind
// outside 1 to 6.
std::optional<int32_t> soulStoneAttribute(const com::varn::messages::LivingStoneDetailResponse& stone);

// The slot widget (from 0) of a worn stone, whose pos counts from 1.
std::optional<int32_t> soulStoneSlotWidget(const com::varn::messages::LivingStoneOnBodyDetailResponse& worn);

// The set bonuses shown for the worn stones of level 5 or higher: with exactly two, the
// two-stone bonus at the lower level; with exactly three, the two-stone bonus at the middle
// level and the three-stone bonus at the lowest (not attained while percentAdd is below 1);
// otherwise neither.
struct SoulStoneSetBonus {
    std::optional<int32_t> twoStoneLevel;
    std::optional<int32_t> threeStoneLevel;
};
SoulStoneSetBonus soulStoneSetBonus(const com::varn::messages::PlayerLivingStoneBagResponse& bag);

// A shop offer's description split at the first "|": the attribute line and the
// description (empty when there is no bar).
std::pair<std::string, std::string> soulStoneGoodsTexts(const com::varn::messages::LivingStoneGoodsResponse& goods);

} // namespace protocol::rules::items
