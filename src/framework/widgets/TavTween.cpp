/*
 * Advances a factor between 0 and 1 over time, shapes it by an easing method and an optional
 * curve, and hands the result to the subclass through OnUpdate. The sign of mAmountPerDelta is the
 * direction, shared by Play, Toggle, ResetToBeginning and step. A step adds to mFactor, wraps or
 * reflects it by style, and passes it to Sample; a Once tween that runs past its end also raises
 * onFinished.
 */
#include "framework/widgets/TavTween.h"

#include <algorithm>
#include <numbers>

#include "platform/core/Clock.h"

namespace com::varn::manager {

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return t;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& k0 = keys[i - 1];
        const Key& k1 = keys[i];
        if (t > k1.time) continue;
        const float dt = k1.time - k0.time;
        if (dt <= 0) return k1.value;
        // Cubic Hermite between two keys, with tangents scaled by the key distance. From (0, 0) to
        // (1, 1) with flat tangents, t = 0.25 gives 0.15625.
        const float s = (t - k0.time) / dt;
        const float s2 = s * s, s3 = s2 * s;
        const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
        return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
    }
    return keys.back().value;
}

float TavTween::amountPerDelta() {
    // The rate is recomputed only when the duration has changed, and keeps its sign so that a
    // reversed tween stays reversed.
    if (duration != mDuration) {
        mDuration = duration;
        const float magnitude = duration > 0 ? 1.0f / duration : 1000.0f;
        mAmountPerDelta = mAmountPerDelta < 0 ? -magnitude : magnitude;
    }
    return mAmountPerDelta;
}

void TavTween::Play(bool forward) {
    mAmountPerDelta = std::fabs(amountPerDelta());
    if (!forward) mAmountPerDelta = -mAmountPerDelta;
    setEnabled(true);
    // The first step is taken within this call, so a Once tween of zero duration and no delay
    // finishes, notice included, before Play returns.
    step();
}

void TavTween::ResetToBeginning() {
    // Clearing mStarted makes the next step count the delay again.
    mStarted = false;
    mFactor = amountPerDelta() < 0 ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

void TavTween::Toggle() {
    if (mFactor > 0) mAmountPerDelta = -amountPerDelta();
    else mAmountPerDelta = std::fabs(amountPerDelta());
    setEnabled(true);
}

void TavTween::step() {
    const float delta = static_cast<float>(ignoreTimeScale ? clock().fixedDeltaTime() : clock().deltaTime());
    const float now = static_cast<float>(clock().time());
    if (!mStarted) {
        mStarted = true;
        mStartTime = now + delay;
    }
    if (now < mStartTime) return;
    mFactor += delta * amountPerDelta();
    if (style == Style::Loop) {
        if (mFactor > 1) mFactor -= std::floor(mFactor);
    } else if (style == Style::PingPong) {
        if (mFactor > 1) {
            // An overshoot is reflected: 1.2 becomes 0.8 and the direction turns.
            mFactor = 1 - (mFactor - std::floor(mFactor));
            mAmountPerDelta = -mAmountPerDelta;
        } else if (mFactor < 0) {
            mFactor = -mFactor;
            mFactor -= std::floor(mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        }
    }
    // Landing exactly on 0 or 1 is not yet the end; a Once tween finishes on the step that goes
    // beyond.
    if (style != Style::Once || (duration != 0 && mFactor >= 0 && mFactor <= 1)) {
        Sample(mFactor, false);
        return;
    }
    mFactor = std::clamp(mFactor, 0.0f, 1.0f);
    // The subclass and the notice may destroy this tween.
    const platform::ComponentHandle self = ref();
    Sample(mFactor, true);
    if (!self) return;
    if ((duration == 0 || (mFactor == 1 && mAmountPerDelta > 0) || (mFactor == 0 && mAmountPerDelta < 0)) &&
        mFinishedDisable)
        setEnabled(false);
    if (current == nullptr) {
        current = this;
        if (onFinished) {
            // The copy keeps the callable alive if the notice replaces onFinished or destroys this
            // tween.
            const OnFinished notice = onFinished;
            notice();
        }
        current = nullptr;
    }
}

float TavTween::bounce(float x) {
    if (x < 0.363636f) return 7.5685f * x * x;
    // This arc dips to 0.75 at its middle, x = 0.545454, and is back at about 1 at both edges.
    if (x < 0.727272f) {
        x -= 0.545454f;
        return 7.5625f * x * x + 0.75f;
    }
    if (x < 0.90909f) {
        x -= 0.818181f;
        return 7.5625f * x * x + 0.9375f;
    }
    x -= 0.9545454f;
    return 7.5625f * x * x + 0.984375f;
}

void TavTween::Sample(float factor, bool isFinished) {
    constexpr float pi = std::numbers::pi_v<float>;
    float v = std::clamp(factor, 0.0f, 1.0f);
    switch (method) {
        case Method::EaseIn:
            v = steeperCurves ? v * v : 1 - std::sin(pi / 2 * (1 - v));
            break;
        case Method::EaseOut:
            v = steeperCurves ? 1 - (1 - v) * (1 - v) : std::sin(pi / 2 * v);
            break;
        case Method::EaseInOut:
            if (steeperCurves) {
                float w = 2 * v - 1;
                const float sign = w >= 0 ? 1.0f : -1.0f;
                w = 1 - std::fabs(w);
                // With v = 0.25, w goes from -0.5 to 0.5 and the result is 0.5 - 0.75 * 0.5 =
                // 0.125.
                v = sign * (1 - w * w) * 0.5f + 0.5f;
            } else {
                v = v - std::sin(2 * pi * v) / (2 * pi);
            }
            break;
        case Method::BounceIn:
            v = bounce(v);
            break;
        case Method::BounceOut:
            v = 1 - bounce(1 - v);
            break;
        case Method::Linear:
            break;
    }
    // The curve is applied on top of the easing, and its result is not clamped, so OnUpdate may
    // receive values outside 0 to 1.
    if (animationCurve.isSet()) v = animationCurve.Evaluate(v);
    OnUpdate(v, isFinished);
}

}  // namespace com::varn::manager
