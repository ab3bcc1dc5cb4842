#include "protocol/rules/items/EquipmentRules.h"

#include <array>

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
        if (shown.size() == kShownMaterialCount) break;
        shown.push_back(m);
    }
    return shown;
}

std::optional<int32_t> upgradeMarkerMaterial(const ItemSynthesizeMaterialResponse& recipe) {
    const auto& list = recipe.MaterialList();
    if (!list || list->empty() || !list->front()) return std::nullopt;
    return list->front()->MaterialId();
}

bool materialShort(const MaterialResponse& material, int64_t bagCount) { return bagCount < material.Nums(); }

std::pair<std::string, std::optional<std::string>> materialDescriptionLines(const MaterialResponse& material) {
    std::string text = material.Description().value_or("");
    auto first = text.find('#');
    if (first == std::string::npos) return {text, std::nullopt};
    auto second = text.find('#', first + 1);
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
    if (reqType == 0) return r;
    r->setInstanceId(instanceId);
    if (reqType == 2 || reqType == 4) {
        r->setLockTrough(lockTrough ? std::move(lockTrough) : std::make_shared<protocol::OrderedSet<uint8_t>>());
    }
    if ((reqType == 4 || reqType == 5) && batchWashLockIndex != kNoBatchRow) {
        r->setBatchWashLockIndex(batchWashLockIndex);
    }
    if (reqType == 7) r->setBuyWashStoneShopIndex(buyWashStoneShopIndex);
    return r;
}

std::optional<uint8_t> washStoneShopIndexForKey(int32_t key) {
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
    return 1 + int64_t{lockedTroughs} * lockTroughGoodNum;
}

int64_t batchWashStoneCost(int32_t paidRefinings, int32_t lockedTroughs, int32_t lockTroughGoodNum) {
    return int64_t{paidRefinings} + int64_t{lockedTroughs} * paidRefinings * lockTroughGoodNum;
}

bool washReplyKnown(const EquipmentWashResponse& reply) { return reply.ResType() <= 8; }

bool washReplyUpdatesBag(const EquipmentWashResponse& reply) {
    switch (reply.ResType()) {
    case 1:
    case 2:
    case 3:
    case 5: return true;
    default: return false;
    }
}

const protocol::TBase* washReplyPart(const EquipmentWashResponse& reply) {
    switch (reply.ResType()) {
    case 0: return reply.EquipmentWashBaseDataResponse().get();
    case 1: return reply.EquipmentWashOpenResponse().get();
    case 2: return reply.EquipmentNormalWashResponse().get();
    case 3: return reply.EquipmentWashUpgradeResponse().get();
    case 4: return reply.EquipmentBatchWashResponse().get();
    case 5: return reply.EquipmentCompleteBatchWashResponse().get();
    case 6: return reply.WashStoneShopResponse().get();
    case 7: return reply.WashStoneBuyResponse().get();
    case 8: return reply.InEquipmentBatchWashResponse().get();
    default: return nullptr;
    }
}

std::shared_ptr<BagResponse> washReplyBagRecord(const EquipmentWashResponse& reply) {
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

SpecialEquipmentView specialEquipmentView(const SpecialEquipmentPanelResponse& panel) {
    bool current = panel.CurrentSpecialEquipmentDetailResponse() != nullptr;
    bool next = panel.NextSpecialEquipmentDetailResponse() != nullptr;
    if (!current && next) return SpecialEquipmentView::Sealed;
    if (current && next) return SpecialEquipmentView::Upgrade;
    if (current) return SpecialEquipmentView::TopLevel;
    return SpecialEquipmentView::Nothing;
}

uint8_t specialEquipmentActionType(const SpecialEquipmentPanelResponse& panel) {
    return panel.SpecialEquipmentId() == 0 ? 1 : 2;
}

int32_t ownedDebris(const SpecialEquipmentPanelResponse& panel, int32_t debrisId) {
    if (!panel.PlayerDebrisBag()) return 0;
    for (const auto& stack : *panel.PlayerDebrisBag()) {
        if (stack && stack->Debris_id() == debrisId) return stack->Amount();
    }
    return 0;
}

std::shared_ptr<DebrisDetailResponse> firstDebris(
    const std::shared_ptr<protocol::OrderedMap<int32_t, std::shared_ptr<DebrisDetailResponse>>>& materials) {
    if (!materials || materials->empty()) return nullptr;
    return materials->begin()->second;
}

std::vector<MaterialSlot> upgradeMaterialSlots(const SpecialEquipmentDetailResponse& level) {
    const std::array<std::pair<decltype(&level.MaterialId_1()), int32_t>, 4> raw{{
        {&level.MaterialId_1(), level.Num1()},
        {&level.MaterialId_2(), level.Num2()},
        {&level.MaterialId_3(), level.Num3()},
        {&level.MaterialId_4(), level.Num4()},
    }};
    std::vector<MaterialSlot> slots;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i].second < 1) continue;
        slots.push_back(MaterialSlot{static_cast<int>(i + 1), firstDebris(*raw[i].first), raw[i].second});
    }
    return slots;
}

bool specialEquipmentActionEnabled(const SpecialEquipmentPanelResponse& panel) {
    switch (specialEquipmentView(panel)) {
    case SpecialEquipmentView::Sealed: {
        const auto& next = *panel.NextSpecialEquipmentDetailResponse();
        auto fragment = firstDebris(next.MadeId());
        int32_t owned = fragment ? ownedDebris(panel, fragment->Debris_id()) : 0;
        return owned >= next.MadeNum();
    }
    case SpecialEquipmentView::Upgrade:
        for (const auto& slot : upgradeMaterialSlots(*panel.CurrentSpecialEquipmentDetailResponse())) {
            int32_t owned = slot.debris ? ownedDebris(panel, slot.debris->Debris_id()) : 0;
            if (owned < slot.need) return false;
        }
        return true;
    default:
        return false;
    }
}

std::vector<std::pair<std::string_view, int32_t>> combatLines(const SpecialEquipmentDetailResponse& level) {
    const std::array<std::pair<std::string_view, int32_t>, 17> values{{
        {"武力防御", level.PhysicsDefense()},
        {"技能防御", level.SkillDefense()},
        {"法术防御", level.MagicDefense()},
        {"武力攻击", level.PhysicsAttack()},
        {"技能攻击", level.SkillAttack()},
        {"法术攻击", level.MagicAttack()},
        {"生命", level.AddHp()},
        {"闪避", level.EviteRate()},
        {"暴击", level.CriticalHitRate()},
        {"格挡", level.TurnBackRate()},
        {"命中", level.HitRate()},
        {"韧性", level.TenacityRate()},
        {"破击", level.DestroyRate()},
        {"武力", level.Power()},
        {"战法", level.Skill()},
        {"法术", level.Magic()},
        {"士气", level.AddDander()},
    }};
    std::vector<std::pair<std::string_view, int32_t>> lines;
    for (const auto& v : values) {
        if (lines.size() == 4) break;
        if (v.second > 0) lines.push_back(v);
    }
    return lines;
}

std::optional<std::string_view> efficiencyColour(int32_t efficiencyId) {
    static constexpr std::array<std::string_view, 4> kColours{"[ffffff]", "[50f8ff]", "[ff00ff]", "[ffff00]"};
    if (efficiencyId < 1 || efficiencyId > 4) return std::nullopt;
    return kColours[static_cast<std::size_t>(efficiencyId - 1)];
}

} // namespace protocol::rules::items
