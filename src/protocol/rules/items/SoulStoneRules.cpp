#include "protocol/rules/items/SoulStoneRules.h"

#include <algorithm>
#include <vector>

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

std::optional<int32_t> soulStoneAttribute(const LivingStoneDetailResponse& stone) {
    switch (stone.Kind()) {
    case 1: return stone.PhysicsAttack();
    case 2: return stone.MagicAttack();
    case 3: return stone.SkillAttack();
    case 4: return stone.PhysicsDefense();
    case 5: return stone.MagicDefense();
    case 6: return stone.SkillDefense();
    default: return std::nullopt;
    }
}

std::optional<int32_t> soulStoneSlotWidget(const LivingStoneOnBodyDetailResponse& worn) {
    if (worn.Pos() < 1) return std::nullopt;
    return worn.Pos() - 1;
}

SoulStoneSetBonus soulStoneSetBonus(const PlayerLivingStoneBagResponse& bag) {
    std::vector<int32_t> levels;
    if (bag.LivingStoneOnBody()) {
        for (const auto& worn : *bag.LivingStoneOnBody()) {
            if (worn && worn->LivingStoneDetail() && worn->LivingStoneDetail()->Level() >= 5) {
                levels.push_back(worn->LivingStoneDetail()->Level());
            }
        }
    }
    std::sort(levels.begin(), levels.end());
    SoulStoneSetBonus bonus;
    if (levels.size() == 2) {
        bonus.twoStoneLevel = levels[0];
    } else if (levels.size() == 3) {
        bonus.twoStoneLevel = levels[1];
        if (bag.PercentAdd() >= 1) bonus.threeStoneLevel = levels[0];
    }
    return bonus;
}

std::pair<std::string, std::string> soulStoneGoodsTexts(const LivingStoneGoodsResponse& goods) {
    std::string text = goods.Description().value_or("");
    auto bar = text.find('|');
    if (bar == std::string::npos) return {text, {}};
    auto next = text.find('|', bar + 1);
    return {text.substr(0, bar), text.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1)};
}

} // namespace protocol::rules::items
