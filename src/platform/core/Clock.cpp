/*
 * Adds each frame's length to the running times: game time takes it multiplied by the scale,
 * unscaled and real time take it as it is.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace platform {

void Clock::step(double unscaledDt) {
    // The negated test also turns NaN into 0, which would otherwise stay in the sums for good.
    if (!(unscaledDt > 0)) unscaledDt = 0;
    ++m_frames;
    m_unscaledDelta = unscaledDt;
    m_unscaledTime += unscaledDt;
    m_real += unscaledDt;
    m_delta = unscaledDt * m_scale;
    m_time += m_delta;
}

void Clock::advanceRealTime(double seconds) {
    if (seconds > 0) m_real += seconds;
}

void Clock::setTimeScale(double scale) { m_scale = scale > 0 ? scale : 0; }

void Clock::setFixedDeltaTime(double seconds) {
    if (seconds > 0) m_fixed = seconds;
}

std::int64_t Clock::wallClockMs() const {
    if (m_wall) return m_wall();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace platform
