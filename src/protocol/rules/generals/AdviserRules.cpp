/*
 * Builds adviser requests and turns adviser, altar and mine records into what a screen shows:
 * button states, tips, a fill level, a clock and log lines. The functions keep no state. For a
 * condition, conditionOffersFind decides whether there is a target to go to, conditionFindTarget
 * returns its text, and findTargetParts can split such a text into numbers.
 */
#include "protocol/rules/generals/AdviserRules.h"

#include <algorithm>
#include <array>
#include <charconv>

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

// A missing or empty condition list counts as fulfilled, but a null entry in the list counts as
// not met.
bool adviserCanLearn(const ArmyAdviserResponse& adviser) {
    const auto& conditions = adviser.ConditionList();
    if (!conditions) return true;
    return std::all_of(conditions->begin(), conditions->end(), [](const auto& c) { return c && c->State() != 0; });
}

bool conditionOffersFind(const ArmyAdviserConditionResponse& condition) {
    if (condition.State() != 0) return false;
    const auto& target = condition.FindMap();
    // A target text containing a dollar sign is not offered, nor is a missing or empty one.
    return target && !target->empty() && target->find('$') == std::string::npos;
}

std::optional<std::string> conditionFindTarget(const ArmyAdviserConditionResponse& condition) {
    if (!condition.__isset.findMap || !conditionOffersFind(condition)) return std::nullopt;
    return condition.FindMap();
}

// All or nothing: "12#3" gives 12 and 3, while an empty text, "12#" and "1##2" give nothing
// because each has an empty part.
std::optional<std::vector<int32_t>> findTargetParts(std::string_view target) {
    std::vector<int32_t> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t hash = target.find('#', start);
        const std::string_view part = target.substr(start, hash == std::string_view::npos ? std::string_view::npos : hash - start);
        int32_t value = 0;
        const char* end = part.data() + part.size();
        const auto [p, ec] = std::from_chars(part.data(), end, value);
        // Requiring p to reach the end refuses trailing characters such as "12a"; ec catches text
        // that is no number and values too large for int32_t.
        if (part.empty() || ec != std::errc() || p != end) return std::nullopt;
        parts.push_back(value);
        if (hash == std::string_view::npos) return parts;
        // A hash at the very end makes start equal to the size, which substr still accepts; the
        // empty part is then refused in the next round.
        start = hash + 1;
    }
}

// The first adviser in state 2 wins; otherwise the first place is chosen, even if its entry is
// null.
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
    // Even statuses enable the button and odd ones disable it: 2 gives an enabled button with the
    // third label.
    return AltarButton{status % 2 == 0, kLabels[static_cast<std::size_t>(status)]};
}

std::optional<AltarTip> altarUpgradeTip(int32_t upgradeStatus) {
    if (upgradeStatus < 1) return std::nullopt;
    // Only 2 means success; 1 and anything above 2 give the failure tip.
    if (upgradeStatus == 2) return AltarTip{true, "升级成功"};
    return AltarTip{false, "升级失败"};
}

std::optional<std::string> altarEffectName(int32_t effectId) {
    if (effectId <= 0) return std::nullopt;
    return "skill/" + std::to_string(effectId);
}

double altarLuckFill(const ArmyUnitsResponse& altar) {
    // Returning here avoids a division by zero. Otherwise 30 of 120 gives 0.25, and luck above the
    // maximum is held at 1.
    if (altar.Max_luck() <= 0) return 0.0;
    return std::clamp(static_cast<double>(altar.Current_luck()) / altar.Max_luck(), 0.0, 1.0);
}

bool altarMaterialsSuffice(const ArmyUnitsResponse& altar) { return altar.Bag_material() >= altar.Num(); }

std::string mineClock(int32_t seconds) {
    const int32_t t = std::max(seconds, 0);
    // The digits are worked out one by one: 754 seconds gives 1, 2, 3 and 4, shown as "12:34".
    // From 100 minutes on the first number has two digits, so 6000 gives "100:00".
    return std::to_string(t / 600) + std::to_string(t % 600 / 60) + ":" + std::to_string(t % 60 / 10) +
           std::to_string(t % 10);
}

std::optional<std::string_view> mineStatusText(int32_t image) {
    static constexpr std::array<std::string_view, 4> kTexts{"个人矿点开采中", "1级矿点开采中", "2级矿点开采中",
                                                            "3级矿点开采中"};
    if (image < 0 || image >= static_cast<int32_t>(kTexts.size())) return std::nullopt;
    return kTexts[static_cast<std::size_t>(image)];
}

std::string mineLogLine(uint8_t atType, int32_t isSuccess, const std::string& targetName) {
    static constexpr std::string_view kAttackLost = "您 抢夺&矿点   [ff0000]失败[-][-]。";
    static constexpr std::string_view kAttackWin = "您 抢夺&矿点   [00ff00]成功，您 获得了矿点[-]。";
    static constexpr std::string_view kDefLost = "&抢夺  您  的矿点  对方抢夺[ff0000]失败[-]。";
    static constexpr std::string_view kDefWin = "&抢夺  您  的矿点  对方抢夺[00ff00]成功[-]，您 失去了矿点。";
    // For atType 0 any non-zero isSuccess picks the winning text. For other types exactly 1 picks
    // the text in which the other side's attempt failed.
    const std::string_view chosen =
        atType == 0 ? (isSuccess != 0 ? kAttackWin : kAttackLost) : (isSuccess == 1 ? kDefLost : kDefWin);
    std::string line;
    // The byte value of '&' does not occur inside a multi-byte UTF-8 character, so going byte by
    // byte splits none. The inserted name is not scanned, so an '&' in it stays as it is.
    for (char c : chosen) {
        if (c == '&')
            line += targetName;
        else
            line += c;
    }
    return line;
}

} // namespace protocol::rules::generals
