/*
 * Runs a whole-second countdown for a screen that owns the counter: starting replaces any running
 * tick, and each tick draws, decrements and cancels itself at zero.
 */
#include "pvp/cross/Countdown.h"

#include "pvp/cross/CrossText.h"

namespace com::varn::pvp::cross {

namespace {

constexpr std::int32_t kRedFrom = 59;
constexpr const char* kTickName = "UpdateCountryFightTime";

}  // namespace

void tickCountdown(platform::Component& screen, std::int32_t& seconds, const platform::ComponentRef<platform::ui::Label>& label,
                   CountdownText text) {
    setPlayerText(label, text(seconds));
    --seconds;
    if (seconds <= kRedFrom) setColor(label, kRed);
    if (seconds < 1) {
        screen.cancelInvoke(kTickName);
        // The count ends on no time left rather than on its last second.
        setPlayerText(label, text(0));
    }
}

void startCountdown(platform::Component& screen, const std::int32_t& seconds, const std::function<void()>& tick) {
    screen.cancelInvoke(kTickName);
    tick();
    // The first tick has already lowered the referenced counter, so a start from 1 reaches 0 and
    // schedules nothing.
    if (seconds >= 1) screen.invokeRepeating(kTickName, 1.0, 1.0, tick);
}

}  // namespace com::varn::pvp::cross
