#pragma once
// Equipment synthesis, intensify, refining and exclusive equipment: request builders and
// the readings of their answers that need no screen or cache.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/OrderedMap.h"
#include "protocol/items/ExclusiveEquipment.h"
#include "protocol/items/Intensify.h"
#include "protocol/items/Refining.h"
#include "protocol/items/SpecialEquipmentDetail.h"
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

// The item kind that decides the upgrade marker: the first material's. Nothing for a recipe
// without materials, which leaves the marker unchanged.
std::optional<int32_t> upgradeMarkerMaterial(const com::varn::messages::ItemSynthesizeMaterialResponse& recipe);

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

// A reply's resType of 9 or more is ignored; of the others, 1, 2, 3 and 5 bring the piece's
// new bag record for the bag cache.
bool washReplyKnown(const com::varn::messages::EquipmentWashResponse& reply);
bool washReplyUpdatesBag(const com::varn::messages::EquipmentWashResponse& reply);
// The sub-struct that resType names (field resType + 2); null when it is absent or resType
// is 9 or more.
const protocol::TBase* washReplyPart(const com::varn::messages::EquipmentWashResponse& reply);
// The new bag record of a reply of type 1, 2, 3 or 5; null for other types or when the
// sub-struct or its bagResponse is missing.
std::shared_ptr<com::varn::messages::BagResponse> washReplyBagRecord(
    const com::varn::messages::EquipmentWashResponse& reply);

// ---- Exclusive equipment

// All three fields are set.
std::shared_ptr<com::varn::messages::SpecialEquipmentRequest> makeSpecialEquipmentRequest(uint8_t type,
                                                                                         int32_t generalId,
                                                                                         int32_t debrisId);

// The panel's view by which levels are present.
enum class SpecialEquipmentView { Sealed, Upgrade, TopLevel, Nothing };
SpecialEquipmentView specialEquipmentView(const com::varn::messages::SpecialEquipmentPanelResponse& panel);

// The action button sends type 1 (unseal) while specialEquipmentId is 0, else 2 (upgrade).
uint8_t specialEquipmentActionType(const com::varn::messages::SpecialEquipmentPanelResponse& panel);

// The owned count of a fragment kind: amount of the first playerDebrisBag entry with that
// debris_id, 0 when none has it.
int32_t ownedDebris(const com::varn::messages::SpecialEquipmentPanelResponse& panel, int32_t debrisId);

// The first entry received of a material map; only it is shown and counted.
std::shared_ptr<com::varn::messages::DebrisDetailResponse> firstDebris(
    const std::shared_ptr<protocol::OrderedMap<int32_t, std::shared_ptr<com::varn::messages::DebrisDetailResponse>>>&
        materials);

// One shown material slot of the upgrade view: its fragment and the count the upgrade needs.
// Slots whose count is below 1 are hidden.
struct MaterialSlot {
    int slot = 0; // 1 to 4
    std::shared_ptr<com::varn::messages::DebrisDetailResponse> debris;
    int32_t need = 0;
};
std::vector<MaterialSlot> upgradeMaterialSlots(const com::varn::messages::SpecialEquipmentDetailResponse& level);

// Whether the action button is enabled: sealed, when the making fragment owned reaches
// madeNum; upgrade, when every shown slot's owned count reaches its need; otherwise never.
bool specialEquipmentActionEnabled(const com::varn::messages::SpecialEquipmentPanelResponse& panel);

// The combat lines of a level: name and value of every value above 0, in field order, at
// most four.
std::vector<std::pair<std::string_view, int32_t>> combatLines(
    const com::varn::messages::SpecialEquipmentDetailResponse& level);

// The name colour of a colour grade 1 to 4; nothing for another grade.
std::optional<std::string_view> efficiencyColour(int32_t efficiencyId);

} // namespace protocol::rules::items
