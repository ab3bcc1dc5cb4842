#pragma once
// Equipment synthesis, intensify, refining and exclusive equipment: request builders and
// the readings of their answers that need no screen or cache.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "protocol/OrderedMap.h"
#include "protocol/items/ExclusiveEquipment.h"
#include "protocol/items/Intensify.h"
#include "protocol/items/Refining.h"
#include "protocol/items/Synthesis.h"

namespace protocol::rules::items {

inline constexpr uint16_t kItemSynthesizeMaterialResponseId = 64;
inline constexpr uint16_t kEquipmentIntensifyResponseId = 13;
inline constexpr uint16_t kEquipmentWashResponseId = 227;
inline constexpr uint16_t kPlayerDebrisBagResponseId = 233;
inline constexpr uint16_t kSpecialEquipmentPanelResponseId = 234;

// ---- Synthesis

inline constexpr std::size_t kShownMaterialCount = 4;

// Both fields are set.
std::shared_ptr<com::varn::messages::EquipmentSynthesizeRequest> makeEquipmentSynthesizeRequest(
    uint8_t type, int32_t instanceId);

// The materials the production screen shows: the first four of the recipe.
std::vector<std::shared_ptr<com::varn::messages::MaterialResponse>> shownMaterials(
    const com::varn::messages::ItemSynthesizeMaterialResponse& recipe);

// A material is short while the bag holds fewer of its kind than the synthesis needs.
bool materialShort(const com::varn::messages::MaterialResponse& material, int64_t bagCount);

// The description's pieces separated by "#": the first and, when present, the second.
std::pair<std::string, std::optional<std::string>> materialDescriptionLines(
    const com::varn::messages::MaterialResponse& material);

// ---- Intensify

// Both fields are set.
std::shared_ptr<com::varn::messages::EquipmentIntensifyRequest> makeEquipmentIntensifyRequest(uint8_t type,
                                                                                             int32_t instanceId);
// The intensify type of a screen action's event argument: 5 gives 1, 6 gives 2, any other 0.
uint8_t intensifyTypeForEvent(int32_t eventArgument);

// ---- Refining

// Passed as the batch row when none is chosen: batchWashLockIndex stays off the wire.
inline constexpr uint8_t kNoBatchRow = 255;

// reqType is always set; every type but 0 sets instanceId; type 2 sets lockTrough, type 4
// lockTrough and (unless kNoBatchRow) batchWashLockIndex, type 5 batchWashLockIndex (unless
// kNoBatchRow), type 7 buyWashStoneShopIndex. lockTrough travels even when empty; a null set
// is sent as an empty one.
std::shared_ptr<com::varn::messages::EquipmentWashRequest> makeEquipmentWashRequest(
    uint8_t reqType, int32_t instanceId, std::shared_ptr<protocol::OrderedSet<uint8_t>> lockTrough,
    uint8_t batchWashLockIndex, uint8_t buyWashStoneShopIndex);

// The stone offer bought by the buy popup's keys 1, 2 and 3: indexes 0, 1 and 2.
std::optional<uint8_t> washStoneShopIndexForKey(int32_t key);
// The price of an offer index: priceBy1, priceBy10 or priceBy100.
std::optional<int32_t> washStonePrice(const com::varn::messages::WashStoneShopResponse& shop, uint8_t index);

// Stones of one refining paid with stones: 1 + locked x lockTroughGoodNum.
int64_t washStoneCost(int32_t lockedTroughs, int32_t lockTroughGoodNum);
// Stones of a batch that uses `paidRefinings` paid refinings: a + locked x a x lockTroughGoodNum.
int64_t batchWashStoneCost(int32_t paidRefinings, int32_t lockedTroughs, int32_t lockTroughGoodNum);

// The new bag record of a reply of type 1, 2, 3 or 5, for the bag cache; null for other types or
// when the sub-struct that resType names, or its bagResponse, is missing.
std::shared_ptr<com::varn::messages::BagResponse> washReplyBagRecord(
    const com::varn::messages::EquipmentWashResponse& reply);

// ---- Exclusive equipment

// All three fields are set.
std::shared_ptr<com::varn::messages::SpecialEquipmentRequest> makeSpecialEquipmentRequest(uint8_t type,
                                                                                         int32_t generalId,
                                                                                         int32_t debrisId);

} // namespace protocol::rules::items
