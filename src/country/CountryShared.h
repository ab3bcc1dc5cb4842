#pragma once
// What the country screens share: the player's own country and user id, the country names,
// small widget helpers and the looping idle motion of a king's or officer's figure.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/widgets/RefSetters.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"

namespace com::oru::ai {
class AIOrder;
}

namespace com::varn::country {

// The player's country (0: none) and user id.
std::int32_t ownCountry();
std::int32_t ownUserId();

// "魏", "蜀" or "吴" for the countries 1 to 3, empty for any other id.
std::string countryName(std::int32_t countryId);

// Plays the motion of that behaviour state on the figure and starts it again each time it ends.
void playLoopingMotion(com::oru::ai::AIOrder& figure, int behaviourState);
// The holder's equipment buffs on the figure as its own effects.
void applyFigureBuffs(com::oru::ai::AIOrder& figure, const std::optional<std::vector<std::int32_t>>& buffIds);

inline constexpr int kIdleInCity = 21;
inline constexpr int kIdlePlayful = 30;
inline constexpr int kFigureRenderQueue = 3000;

using com::varn::manager::setActive;
using com::varn::manager::setPlayerText;
using com::varn::manager::setText;

}  // namespace com::varn::country
