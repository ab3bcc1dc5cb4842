#pragma once
// The runtime library's value tweens: once enabled, a factor runs from 0 to 1
// (or back) over `duration` after `delay`, is shaped by an easing method and a
// curve, and handed to the subclass every frame. Independent of the toolkit
// tweens; battle effects use it as well.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace com::varn::manager {

// A curve of Hermite keys, as the engine's animation curves evaluate them;
// before the first key and after the last it holds the end values.
struct AnimationCurve {
    struct Key {
        float time, value, inTangent, outTangent;
    };
    std::vector<Key> keys;

    // From (0, 0) leaving with tangent 1 to (1, 1) arriving with tangent 1.
    static AnimationCurve standard() { return {{{0, 0, 0, 1}, {1, 1, 1, 0}}}; }
    bool isSet() const { return !keys.empty(); }
    float Evaluate(float t) const;
};

class TavTween : public platform::Component {
    TK_MESSAGES(TavTween, platform::Component) {}

    enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };
    using OnFinished = std::function<void()>;

    // The tween whose finish notice is running, else null.
    static inline TavTween* current = nullptr;

    Method method = Method::Linear;
    Style style = Style::Once;
    AnimationCurve animationCurve = AnimationCurve::standard();
    bool ignoreTimeScale = false;
    float delay = 0;
    float duration = 1;
    bool steeperCurves = false;
    int tweenGroup = 0;
    OnFinished onFinished;

    float amountPerDelta();
    float tweenFactor() const { return mFactor; }
    void setTweenFactor(float v) { mFactor = std::clamp(v, 0.0f, 1.0f); }

    void Play() { Play(true); }
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    void ResetToBeginning();
    void Toggle();
    // Shapes the factor and hands it to the subclass.
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    static float bounce(float x);

    // Starts a T on the object: its first T of group 0 (added when there is
    // none), forward from 0 over `duration`, as a Once tween on the default curve.
    template <class T>
    static T* Begin(platform::Node& object, float duration) {
        T* comp = object.getComponent<T>();
        if (comp && comp->tweenGroup != 0) {
            comp = nullptr;
            for (T* c : object.getComponents<T>())
                if (c->tweenGroup == 0) {
                    comp = c;
                    break;
                }
        }
        if (!comp) comp = &object.addComponent<T>();
        TavTween& t = *comp;
        t.mStarted = false;
        t.duration = duration;
        t.mFactor = 0;
        t.mAmountPerDelta = std::fabs(t.amountPerDelta());
        t.style = Style::Once;
        t.animationCurve = AnimationCurve::standard();
        t.setEnabled(true);
        return comp;
    }

protected:
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    void start() override { step(); }
    void update() override { step(); }
    void onDisable() override { mStarted = false; }

    bool mStarted = false;
    float mStartTime = 0;
    bool mFinishedDisable = true;

private:
    void step();

    float mDuration = 0;
    float mAmountPerDelta = 1000;
    float mFactor = 0;
};

}  // namespace com::varn::manager
