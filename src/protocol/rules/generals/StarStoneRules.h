#pragma once
// Star stones: the one star-stone request, the routing of the bag answers by their own
// fields, and the readings of a stone that the star screens share.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "protocol/generals/StarStone.h"

namespace protocol::rules::generals {

inline constexpr uint16_t kPlayerStarBagResponseId = 195;
inline constexpr uint16_t kStarDetailResponseId = 196;
inline constexpr uint16_t kStarBagResponseId = 197;

// Every field is set, so all ten travel, zeros and false included.
std::shared_ptr<com::varn::messages::PlayerStarBagRequest> makePlayerStarBagRequest(
    uint8_t type, int32_t instanceId, int32_t starId, int32_t generalId, int32_t synthetizeNum, int32_t protection,
    int32_t wish, bool isBuyProtection, bool isBuyWish, int32_t automaticNum);

// Where the whole bag (response 195) goes: the synthesis screen when it is open, else the
// upgrade screen when it is open, else nowhere.
enum class StarBagTarget { SynthesisScreen, UpgradeScreen, Dropped };
StarBagTarget starBagTarget(bool synthesisOpen, bool upgradeOpen);

// Where one bag entry (response 197) goes: the synthesis screen only for a stone in the bag
// (general_id 0), the upgrade screen whatever general_id is; each only while open.
struct StarEntryTargets {
    bool synthesisScreen = false;
    bool upgradeScreen = false;
};
StarEntryTargets starEntryTargets(const com::varn::messages::StarBagResponse& entry, bool synthesisOpen,
                                  bool upgradeOpen);

// Name of a bag row: "star" and 999999 - star_lvl, so that sorting by name puts higher star
// levels first. An entry without detail counts as star level 0.
std::string starRowName(const com::varn::messages::StarBagResponse& entry);

// Merges of an automatic run: the owned count divided by the stones per merge, rounded down;
// 0 when no stone is put in.
int32_t automaticMergeCount(int32_t ownedCount, int32_t synthetizeNum);

// Merge chance in percent: probability for each stone put in, plus the lucky charm's wish
// probability when it applies, capped at 100.
int32_t starMergeChance(int32_t probabilityPerStone, int32_t stonesPutIn, int32_t wishProbability,
                        bool wishApplies);

// The six attack and defence bonuses of a stone (attributeMap keys 7 to 12, in key order:
// physical attack, physical defence, magic attack, magic defence, skill attack, skill
// defence); a missing key is 0.
std::array<int32_t, 6> starCombatValues(const com::varn::messages::StarDetailResponse& stone);

} // namespace protocol::rules::generals
