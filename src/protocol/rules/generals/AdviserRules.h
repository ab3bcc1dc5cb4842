#pragma once
// Advisers and the adviser altar: the two forms of ArmyAdviserRequest and the readings of
// the adviser list and the altar state that need no screen.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/generals/Adviser.h"
#include "protocol/generals/ArmyUnits.h"

namespace protocol::rules::generals {

inline constexpr uint16_t kArmyAdviserListResponseId = 186;
inline constexpr uint16_t kArmyUnitsResponseId = 241;

// Request 86: both fields are set, also for the list (type 0, adviser 0).
std::shared_ptr<com::varn::messages::ArmyAdviserRequest> makeArmyAdviserRequest(uint8_t type, int32_t adviserId);
// Request 102 (the altar): type alone, army_adviser_id stays off the wire.
std::shared_ptr<com::varn::messages::ArmyAdviserRequest> makeAltarAdviserRequest(uint8_t type);

// An adviser can be learned when it has no conditionList or every condition is met.
bool adviserCanLearn(const com::varn::messages::ArmyAdviserResponse& adviser);

// A condition offers its "find" action when it is not met and its findMap is not empty and
// holds no "$".
bool conditionOffersFind(const com::varn::messages::ArmyAdviserConditionResponse& condition);
// The target the find action navigates to: findMap, only when the action is offered and
// findMap's presence flag is set.
std::optional<std::string> conditionFindTarget(const com::varn::messages::ArmyAdviserConditionResponse& condition);

// A find target split at "#" into decimal integers, each part all digits (an optional leading
// "-") within 32 bits; none when the text is empty or any part is not such a number.
std::optional<std::vector<int32_t>> findTargetParts(std::string_view target);

// The adviser selected when a list arrives: the first fighting one (state 2), else the
// first of the list; nothing for an empty list.
std::optional<std::size_t> initialAdviserSelection(
    const std::vector<std::shared_ptr<com::varn::messages::ArmyAdviserResponse>>& advisers);

// The altar's upgrade button by status: coloured for 0 and 2, grey for 1 and 3, with the
// labels "升级", "不可升级", "升阶", "不可升阶". Nothing for any other status.
struct AltarButton {
    bool coloured = false;
    std::string_view label;
};
std::optional<AltarButton> altarButton(int32_t status);

// The tip of an upgrade outcome: "升级成功" for 2, "升级失败" for 1 and every other value
// above 2; nothing for 0 (no upgrade) and below.
struct AltarTip {
    bool success = false;
    std::string_view text;
};
std::optional<AltarTip> altarUpgradeTip(int32_t upgradeStatus);

// The template of an altar effect: "skill/" and the id in decimal, for an id above 0 only;
// none for any other id, so a server value never names anything but an effect.
std::optional<std::string> altarEffectName(int32_t effectId);

// Fill of the luck bar, current_luck / max_luck within 0 to 1; 0 when max_luck is not
// above 0.
double altarLuckFill(const com::varn::messages::ArmyUnitsResponse& altar);

// The material count shows green when the bag holds at least the materials an upgrade
// needs, red otherwise.
bool altarMaterialsSuffice(const com::varn::messages::ArmyUnitsResponse& altar);

// The mines' clock: the tens of minutes (as many digits as they take), the minutes, ":", the
// tens of seconds and the seconds, so 3599 shows "59:59" and 6000 "100:00". A negative count
// shows as 0.
std::string mineClock(int32_t seconds);

// The status line of the mine the player works, by level 0 to 3; none for any other level.
std::optional<std::string_view> mineStatusText(int32_t image);

// One line of the plunder log: the player's own robbery (atType 0) won or lost, or another
// player's robbery of the player's mine (success 1 means the robber failed), with every "&" of
// the template replaced by the other player's name.
std::string mineLogLine(uint8_t atType, int32_t isSuccess, const std::string& targetName);

} // namespace protocol::rules::generals
