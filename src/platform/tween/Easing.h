#pragma once
// Easing maths and the time line every toolkit tween runs on: delay, duration,
// direction, style (Once, Loop, PingPong) and the factor they give.

namespace platform::tween {

// Codes 0 to 5 in this order.
enum class Method { Linear = 0, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
enum class Style { Once = 0, Loop, PingPong };

// Maps a linear factor in [0, 1] to the eased one. `steeper` uses cubic
// instead of quadratic curves for the ease methods.
float ease(Method method, float t, bool steeper = false);

// Method from its code; unknown codes give Linear.
Method methodFromCode(int code);

// Time line of one tween. The factor starts at 0 (the "from" end); advancing
// through the delay changes nothing; then the factor moves by dt / duration
// in the current direction. A Once line stops at either end and reports that
// it finished; Loop wraps around; PingPong turns around; neither finishes.
class TweenTimeline {
public:
    float duration() const { return m_duration; }
    // Zero or negative durations jump straight to the end on the next step.
    void setDuration(float seconds) { m_duration = seconds; }
    float delay() const { return m_delay; }
    void setDelay(float seconds) { m_delay = seconds; }
    Style style() const { return m_style; }
    void setStyle(Style s) { m_style = s; }

    // Linear factor in [0, 1].
    float factor() const { return m_factor; }
    void setFactor(float f);
    bool forward() const { return m_forward; }
    // Sets the direction; the delay starts again.
    void play(bool forward);
    void toggle() { play(!m_forward); }
    // Back to the factor where the current direction starts, delay again.
    void reset();

    // Whether the line has moved past its delay since the last play or reset.
    bool started() const { return m_started; }

    // Advances by `dt` seconds. Returns true when a Once line reaches its end
    // on this step (it has then finished; the caller disables the tween).
    bool advance(float dt);

private:
    float m_duration = 1;
    float m_delay = 0;
    Style m_style = Style::Once;
    float m_factor = 0;
    float m_waited = 0;
    bool m_forward = true;
    bool m_started = false;
};

}  // namespace platform::tween
