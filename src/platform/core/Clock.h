#pragma once
// The frame clock. Nothing reads the system clock behind its back: the app steps
// it once per frame with the real frame time, tests step it by hand.

#include <cstdint>
#include <functional>

namespace platform {

class Clock {
public:
    using WallClock = std::function<std::int64_t()>;

    // Starts a frame that lasted `unscaledDt` seconds (negative counts as 0).
    void step(double unscaledDt);

    // Scaled (game) time: stands still at time scale 0.
    double deltaTime() const { return m_delta; }
    double time() const { return m_time; }
    // Unscaled frame time.
    double unscaledDeltaTime() const { return m_unscaledDelta; }
    double unscaledTime() const { return m_unscaledTime; }
    // Real time since start-up, untouched by the scale. It also advances
    // between frames through advanceRealTime (for long blocking work).
    double realtimeSinceStartup() const { return m_real; }
    void advanceRealTime(double seconds);

    double timeScale() const { return m_scale; }
    // 0 is valid (pauses game time); a negative value counts as 0.
    void setTimeScale(double scale);

    // The fixed step, also used as "a frame's worth" of unscaled time.
    double fixedDeltaTime() const { return m_fixed; }
    void setFixedDeltaTime(double seconds);

    // Frames started so far (the first step makes it 1).
    std::uint64_t frameCount() const { return m_frames; }

    // Milliseconds since 1970; the host's clock unless one is injected.
    std::int64_t wallClockMs() const;
    void setWallClock(WallClock clock) { m_wall = std::move(clock); }

    static constexpr double kDefaultFixedStep = 0.02;

private:
    double m_delta = 0, m_time = 0;
    double m_unscaledDelta = 0, m_unscaledTime = 0;
    double m_real = 0;
    double m_scale = 1;
    double m_fixed = kDefaultFixedStep;
    std::uint64_t m_frames = 0;
    WallClock m_wall;
};

}  // namespace platform
