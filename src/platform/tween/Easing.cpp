/*
 * Turns elapsed time into a linear factor and a linear factor into an eased one. The two halves
 * are independent: advance() uses up the delay, moves the factor and applies the style's rule at
 * the ends, while ease() is a pure function to be applied to the result.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace platform::tween {

namespace {

float bounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    // Four parabolas that meet at 1. The first reaches 1 at t = 1/2.75, since 7.5625 is 2.75
    // squared; the others dip to 0.75, 0.9375 and 0.984375 and climb back to 1.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float ease(Method method, float t, bool steeper) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float p = steeper ? 3.0f : 2.0f;
    switch (method) {
        case Method::Linear: return t;
        case Method::EaseIn: return std::pow(t, p);
        case Method::EaseOut: return 1 - std::pow(1 - t, p);
        // Two mirrored halves joined at 0.5: with p = 2, t = 0.25 gives 0.125 and t = 0.75 gives
        // 0.875.
        case Method::EaseInOut:
            return t < 0.5f ? 0.5f * std::pow(2 * t, p) : 1 - 0.5f * std::pow(2 * (1 - t), p);
        case Method::BounceIn: return 1 - bounceOut(1 - t);
        case Method::BounceOut: return bounceOut(t);
    }
    return t;
}

Method methodFromCode(int code) {
    return code >= 0 && code <= 5 ? static_cast<Method>(code) : Method::Linear;
}

void TweenTimeline::setFactor(float f) { m_factor = std::clamp(f, 0.0f, 1.0f); }

// Leaves the factor alone, so a tween turned round midway runs back from where it is.
void TweenTimeline::play(bool forward) {
    m_forward = forward;
    m_waited = 0;
    m_started = false;
}

void TweenTimeline::reset() {
    m_factor = m_forward ? 0.0f : 1.0f;
    m_waited = 0;
    m_started = false;
}

bool TweenTimeline::advance(float dt) {
    if (dt < 0) dt = 0;
    if (!m_started) {
        // With a delay of 0.5 and 0.4 already waited, a dt of 0.3 makes 0.7, and 0.2 of it goes on
        // to move the factor.
        m_waited += dt;
        if (m_waited < m_delay) return false;
        // Only the time past the delay moves the factor.
        dt = m_waited - m_delay;
        m_started = true;
    }
    const float step = m_duration > 0 ? dt / m_duration : 1.0f;
    float f = m_factor + (m_forward ? step : -step);
    switch (m_style) {
        case Style::Once:
            if ((m_forward ? f >= 1 : f <= 0) || m_duration <= 0) {
                m_factor = m_forward ? 1.0f : 0.0f;
                return true;
            }
            m_factor = f;
            return false;
        case Style::Loop:
            if (m_duration <= 0) {
                m_factor = m_forward ? 1.0f : 0.0f;
                return false;
            }
            // Keeps the fraction in both directions: 1.3 becomes 0.3 and -0.2 becomes 0.8.
            f -= std::floor(f);
            m_factor = f;
            return false;
        case Style::PingPong:
            if (m_duration <= 0) {
                m_factor = m_forward ? 1.0f : 0.0f;
                return false;
            }
            // Reflect at the ends, as often as the step asks.
            while (f > 1 || f < 0) {
                // A factor of 2.3 folds to -0.3 and then to 0.3, turning the direction twice, so
                // it ends up running forward again.
                if (f > 1) {
                    f = 2 - f;
                    m_forward = false;
                } else {
                    f = -f;
                    m_forward = true;
                }
            }
            m_factor = f;
            return false;
    }
    return false;
}

}  // namespace platform::tween
