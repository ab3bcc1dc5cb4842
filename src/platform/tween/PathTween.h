#pragma once
// The path tween: moves its node along a uniform Catmull-Rom spline through given points at
// a constant path speed, shaped by one of the easing curves, and calls a method by name on a
// receiver once it arrives. The position is applied before the step's advance, so each frame
// shows where the previous one ended and the arrival call comes on the frame after the
// tween reaches the end, with the node at the last point.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace platform::tween {

class TGFC_nTween : public Component {
    TK_MESSAGES(TGFC_nTween, Component) {}

    using EasingFunction = float (*)(float start, float end, float value);

    enum class EaseType : int {
        easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic,
        easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint,
        easeInSine, easeOutSine, easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo,
        easeInCirc, easeOutCirc, easeInOutCirc, linear, spring, easeInBounce, easeOutBounce,
        easeInOutBounce, easeInBack, easeOutBack, easeInOutBack, easeInElastic, easeOutElastic,
        easeInOutElastic, punch
    };

    class CRSpline {
    public:
        CRSpline() = default;
        explicit CRSpline(std::vector<Vec3> pts) : pts(std::move(pts)) {}
        // The point at t clamped to 0..1.
        Vec3 Interp(float t) const;
        std::vector<Vec3> pts;
    };

    // Set by the caller before Play.
    std::vector<Vec3> suppliedPath;
    float speed = 2;
    EaseType easeType = EaseType::linear;
    bool useRealTime = false;
    bool IsLocal = false;
    NodeRef EventReceiver;
    std::string CallFunctionName;

    // State (readable for tests and callers).
    CRSpline path;
    std::vector<Vec3> vector3s;
    float runningTime = 0;
    float time = 0;
    Vec3 preUpdate, postUpdate;
    float percentage = 0;
    EasingFunction ease = nullptr;
    float lastRealTime = 0;
    bool sendMsg = false;

    // Builds the curve from where the node stands and starts moving. A type without an
    // easing function (punch, or an unknown value) is refused: nothing moves.
    void Play();

    // The easing function of a type; none for punch and unknown values.
    static EasingFunction easingOf(EaseType type);

    static float linear(float start, float end, float value);
    static float spring(float start, float end, float value);
    static float easeInQuad(float start, float end, float value);
    static float easeOutQuad(float start, float end, float value);
    static float easeInOutQuad(float start, float end, float value);
    static float easeInCubic(float start, float end, float value);
    static float easeOutCubic(float start, float end, float value);
    static float easeInOutCubic(float start, float end, float value);
    static float easeInQuart(float start, float end, float value);
    static float easeOutQuart(float start, float end, float value);
    static float easeInOutQuart(float start, float end, float value);
    static float easeInQuint(float start, float end, float value);
    static float easeOutQuint(float start, float end, float value);
    static float easeInOutQuint(float start, float end, float value);
    static float easeInSine(float start, float end, float value);
    static float easeOutSine(float start, float end, float value);
    static float easeInOutSine(float start, float end, float value);
    static float easeInExpo(float start, float end, float value);
    static float easeOutExpo(float start, float end, float value);
    static float easeInOutExpo(float start, float end, float value);
    static float easeInCirc(float start, float end, float value);
    static float easeOutCirc(float start, float end, float value);
    static float easeInOutCirc(float start, float end, float value);
    static float easeInBounce(float start, float end, float value);
    static float easeOutBounce(float start, float end, float value);
    static float easeInOutBounce(float start, float end, float value);
    static float easeInBack(float start, float end, float value);
    static float easeOutBack(float start, float end, float value);
    static float easeInOutBack(float start, float end, float value);
    static float easeInElastic(float start, float end, float value);
    static float easeOutElastic(float start, float end, float value);
    static float easeInOutElastic(float start, float end, float value);
    // Not an easing function: a decaying shake of the amplitude.
    static float punch(float amplitude, float value);

    // The end-extended (or, for a closed path, wrapped) control points of a path of at
    // least two points.
    static std::vector<Vec3> PathControlPointGenerator(const std::vector<Vec3>& path);
    // The curve's length through the control points of `path`, sampled in 20 steps per point.
    static float PathLength(const std::vector<Vec3>& path);
    static Vec3 Interp(const std::vector<Vec3>& pts, float t);

protected:
    void update() override;

private:
    bool m_playing = false;
};

}  // namespace platform::tween
