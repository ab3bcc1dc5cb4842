#include "protocol/rules/generals/AdviserRules.h"

#include <algorithm>
#include <array>

namespace protocol::rules::generals {

using namespace com::varn::messages;

std::shared_ptr<ArmyAdviserRequest> makeArmyAdviserRequest(uint8_t type, int32_t adviserId) {
    auto r = std::make_shared<ArmyAdviserRequest>();
    r->setType(type);
    r->setArmy_adviser_id(adviserId);
    return r;
}

std::shared_ptr<ArmyAdviserRequest> makeAltarAdviserRequest(uint8_t type) {
    auto r = std::make_shared<ArmyAdviserRequest>();
    r->setType(type);
    return r;
}

bool adviserCanLearn(const ArmyAdviserResponse& adviser) {
    const auto& conditions = adviser.ConditionList();
    if (!conditions) return true;
    return std::all_of(conditions->begin(), conditions->end(), [](const auto& c) { return c && c->State() != 0; });
}

bool conditionOffersFind(const ArmyAdviserConditionResponse& condition) {
    if (condition.State() != 0) return false;
    const auto& target = condition.FindMap();
    return target && !target->empty() && target->find('$') == std::string::npos;
}

std::optional<std::string> conditionFindTarget(const ArmyAdviserConditionResponse& condition) {
    if (!condition.__isset.findMap || !conditionOffersFind(condition)) return std::nullopt;
    return condition.FindMap();
}

std::optional<std::size_t> initialAdviserSelection(const std::vector<std::shared_ptr<ArmyAdviserResponse>>& advisers) {
    for (std::size_t i = 0; i < advisers.size(); ++i) {
        if (advisers[i] && advisers[i]->State() == 2) return i;
    }
    if (advisers.empty()) return std::nullopt;
    return std::size_t{0};
}

std::optional<AltarButton> altarButton(int32_t status) {
    static constexpr std::array<std::string_view, 4> kLabels{"升级", "不可升级", "升阶", "不可升阶"};
    if (status < 0 || status > 3) return std::nullopt;
    return AltarButton{status % 2 == 0, kLabels[static_cast<std::size_t>(status)]};
}

std::optional<AltarTip> altarUpgradeTip(int32_t upgradeStatus) {
    if (upgradeStatus < 1) return std::nullopt;
    if (upgradeStatus == 2) return AltarTip{true, "升级成功"};
    return AltarTip{false, "升级失败"};
}

std::string altarAbilityText(const ArmyUnitsResponse& altar) {
    std::string text = "技能能力提升&%";
    text.replace(text.find('&'), 1, std::to_string(altar.Att_range()));
    return text;
}

double altarLuckFill(const ArmyUnitsResponse& altar) {
    if (altar.Max_luck() <= 0) return 0.0;
    return std::clamp(static_cast<double>(altar.Current_luck()) / altar.Max_luck(), 0.0, 1.0);
}

bool altarMaterialsSuffice(const ArmyUnitsResponse& altar) { return altar.Bag_material() >= altar.Num(); }

} // namespace protocol::rules::generals
