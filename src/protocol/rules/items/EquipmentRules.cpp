/*
 * Builds the requests for synthesis, intensify, refining and exclusive equipment, and reads
 * material lists, stone prices and bag records out of the answers. The functions keep no state.
 * For refining, the request type decides which arguments are used at all, and the reply type
 * decides which sub-struct is read. Missing data comes back as null, an empty optional or an empty
 * list.
 */
#include "protocol/rules/items/EquipmentRules.h"

namespace protocol::rules::items {

using namespace com::varn::messages;

std::shared_ptr<EquipmentSynthesizeRequest> makeEquipmentSynthesizeRequest(uint8_t type, int32_t instanceId) {
    auto r = std::make_shared<EquipmentSynthesizeRequest>();
    r->setType(type);
    r->setInstanceId(instanceId);
    return r;
}

std::vector<std::shared_ptr<MaterialResponse>> shownMaterials(const ItemSynthesizeMaterialResponse& recipe) {
    std::vector<std::shared_ptr<MaterialResponse>> shown;
    if (!recipe.MaterialList()) return shown;
    for (const auto& m : *recipe.MaterialList()) {
        // Tested before each push, so a shorter recipe is returned whole. Null entries are not
        // filtered out and count towards the limit.
        if (shown.size() == kShownMaterialCount) break;
        shown.push_back(m);
    }
    return shown;
}

// The comparison is strict: with 5 needed, 5 in the bag is enough and 4 is short.
bool materialShort(const MaterialResponse& material, int64_t bagCount) { return bagCount < material.Nums(); }

std::pair<std::string, std::optional<std::string>> materialDescriptionLines(const MaterialResponse& material) {
    std::string text = material.Description().value_or("");
    auto first = text.find('#');
    if (first == std::string::npos) return {text, std::nullopt};
    auto second = text.find('#', first + 1);
    // "a#b#c" gives "a" and "b" and drops the rest. "a#" gives "a" and a second line that is
    // present but empty, which differs from the missing second line of a text without "#".
    return {text.substr(0, first), text.substr(first + 1, second == std::string::npos ? std::string::npos
                                                                                        : second - first - 1)};
}

std::shared_ptr<EquipmentIntensifyRequest> makeEquipmentIntensifyRequest(uint8_t type, int32_t instanceId) {
    auto r = std::make_shared<EquipmentIntensifyRequest>();
    r->setType(type);
    r->setInstanceId(instanceId);
    return r;
}

uint8_t intensifyTypeForEvent(int32_t eventArgument) {
    if (eventArgument == 5) return 1;
    if (eventArgument == 6) return 2;
    return 0;
}

std::shared_ptr<EquipmentWashRequest> makeEquipmentWashRequest(
    uint8_t reqType, int32_t instanceId, std::shared_ptr<protocol::OrderedSet<uint8_t>> lockTrough,
    uint8_t batchWashLockIndex, uint8_t buyWashStoneShopIndex) {
    auto r = std::make_shared<EquipmentWashRequest>();
    r->setReqType(reqType);
    // Type 0 ends here, so the item and all later arguments are ignored for it.
    if (reqType == 0) return r;
    r->setInstanceId(instanceId);
    if (reqType == 2 || reqType == 4) {
        // The parameter is moved from here, so it must not be read further down.
        r->setLockTrough(lockTrough ? std::move(lockTrough) : std::make_shared<protocol::OrderedSet<uint8_t>>());
    }
    // Only the marker value is held back; row 0 is a real choice and is set.
    if ((reqType == 4 || reqType == 5) && batchWashLockIndex != kNoBatchRow) {
        r->setBatchWashLockIndex(batchWashLockIndex);
    }
    if (reqType == 7) r->setBuyWashStoneShopIndex(buyWashStoneShopIndex);
    return r;
}

std::optional<uint8_t> washStoneShopIndexForKey(int32_t key) {
    // The range is tested before the cast, because key 0 would otherwise turn into index 255.
    if (key < 1 || key > 3) return std::nullopt;
    return static_cast<uint8_t>(key - 1);
}

std::optional<int32_t> washStonePrice(const WashStoneShopResponse& shop, uint8_t index) {
    switch (index) {
    case 0: return shop.PriceBy1();
    case 1: return shop.PriceBy10();
    case 2: return shop.PriceBy100();
    default: return std::nullopt;
    }
}

int64_t washStoneCost(int32_t lockedTroughs, int32_t lockTroughGoodNum) {
    // One operand is widened first so the product is computed in 64 bits. With 2 locked troughs at
    // 3 stones each the cost is 1 + 2 x 3 = 7.
    return 1 + int64_t{lockedTroughs} * lockTroughGoodNum;
}

int64_t batchWashStoneCost(int32_t paidRefinings, int32_t lockedTroughs, int32_t lockTroughGoodNum) {
    // Equals washStoneCost times the paid refinings: 10 paid with 2 locked at 3 give 10 + 60 = 70.
    // With 0 paid the cost is 0, whatever is locked.
    return int64_t{paidRefinings} + int64_t{lockedTroughs} * paidRefinings * lockTroughGoodNum;
}

std::shared_ptr<BagResponse> washReplyBagRecord(const EquipmentWashResponse& reply) {
    // Only the sub-struct belonging to the reply's type is looked at, so one filled in under a
    // different type is ignored. Each is tested for null before its record is read.
    switch (reply.ResType()) {
    case 1: return reply.EquipmentWashOpenResponse() ? reply.EquipmentWashOpenResponse()->BagResponse() : nullptr;
    case 2: return reply.EquipmentNormalWashResponse() ? reply.EquipmentNormalWashResponse()->BagResponse() : nullptr;
    case 3: return reply.EquipmentWashUpgradeResponse() ? reply.EquipmentWashUpgradeResponse()->BagResponse() : nullptr;
    case 5:
        return reply.EquipmentCompleteBatchWashResponse() ? reply.EquipmentCompleteBatchWashResponse()->BagResponse()
                                                          : nullptr;
    default: return nullptr;
    }
}

std::shared_ptr<SpecialEquipmentRequest> makeSpecialEquipmentRequest(uint8_t type, int32_t generalId,
                                                                     int32_t debrisId) {
    auto r = std::make_shared<SpecialEquipmentRequest>();
    r->setType(type);
    r->setGeneral_id(generalId);
    r->setDebris_id(debrisId);
    return r;
}

} // namespace protocol::rules::items
