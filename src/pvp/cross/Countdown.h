#pragma once
// The countdown of whole seconds that the entry and the knockout table show before the next
// fight: a tick a second under the screen, red in its last minute, ending on no time left.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Label.h"

namespace com::varn::pvp::cross {

// The label's text for a number of seconds left.
using CountdownText = std::string (*)(std::int32_t seconds);

// One tick: the label shows what is left and the count goes down by one; from 59 seconds left
// the label is red; when no whole second is left the tick stops and the label shows 0.
void tickCountdown(platform::Component& screen, std::int32_t& seconds, const platform::ComponentRef<platform::ui::Label>& label,
                   CountdownText text);
// (Re)starts the countdown: one tick at once, then one a second while time is left.
void startCountdown(platform::Component& screen, const std::int32_t& seconds, const std::function<void()>& tick);

}  // namespace com::varn::pvp::cross
