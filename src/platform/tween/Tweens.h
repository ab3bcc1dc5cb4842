#pragma once
// The toolkit tweens: one component kind per property (position, scale,
// rotation, alpha, colour, volume). A tween just added stands at its start
// and touches its target only when it updates after its delay. A Once tween
// at its end switches itself off, then calls its finish callback and the
// finish method by name (with itself as the argument). Loop and PingPong
// never finish. Tweens die with their node.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/tween/Easing.h"

namespace platform::tween {

class Tweener : public Component {
    TK_MESSAGES(Tweener, Component) {
        t.on("PlayForward", &Tweener::playForward);
        t.on("PlayReverse", &Tweener::playReverse);
    }

    // Template fields.
    int method = 0;  // Method codes 0-5
    int style = 0;   // Style codes 0-2
    float delay = 0;
    float duration = 1;
    bool ignoreTimeScale = false;
    bool steeperCurves = false;
    bool setOnFinish = true;
    NodeRef eventReceiver;  // the own node when unset
    std::string callWhenFinished;

    // Called when a Once tween reaches its end, before the method by name.
    std::function<void(Tweener&)> onFinished;

    // Switches the tween on and sets its direction; the delay runs again.
    void play(bool forward);
    void playForward() { play(true); }
    void playReverse() { play(false); }
    void toggle() { play(!m_timeline.forward()); }
    bool direction() const { return m_timeline.forward(); }
    // Back to the start of the current direction (applied on the next update).
    void resetToBeginning();
    // Puts the target at a linear factor now.
    void sample(float factor, bool finished = false);

    float factor() const { return m_timeline.factor(); }
    Method methodKind() const { return methodFromCode(method); }
    Style styleKind() const { return style >= 0 && style <= 2 ? static_cast<Style>(style) : Style::Once; }

protected:
    // Applies the eased factor to the target.
    virtual void onUpdate(float eased, bool finished) = 0;
    void update() override;

private:
    void syncTimeline();
    TweenTimeline m_timeline;
};

// Removes any tween of kind T on the node (switched off at once, gone at the
// end of the frame, so that this may run inside that tween's own finish
// handler), then adds one from the current value to `to` over `duration`,
// switched on and playing forward.
template <class T>
T& beginTween(Node& node, float duration, const typename T::Value& to) {
    if (T* old = node.getComponentExact<T>()) {
        old->setEnabled(false);
        old->destroy();
    }
    T& t = node.addComponent<T>();
    t.duration = duration;
    t.from = t.current();
    t.to = to;
    t.play(true);
    return t;
}

class TweenPosition : public Tweener {
    TK_MESSAGES(TweenPosition, Tweener) {}
    using Value = Vec3;
    Vec3 from, to;
    Vec3 current() const { return node().localPosition(); }

protected:
    void onUpdate(float f, bool) override { node().setLocalPosition(from + (to - from) * f); }
};

class TweenScale : public Tweener {
    TK_MESSAGES(TweenScale, Tweener) {}
    using Value = Vec3;
    Vec3 from{1, 1, 1}, to{1, 1, 1};
    Vec3 current() const { return node().localScale(); }

protected:
    void onUpdate(float f, bool) override { node().setLocalScale(from + (to - from) * f); }
};

class TweenRotation : public Tweener {
    TK_MESSAGES(TweenRotation, Tweener) {}
    using Value = Vec3;
    Vec3 from, to;  // Euler degrees
    Vec3 current() const { return node().localEulerAngles(); }

protected:
    void onUpdate(float f, bool) override { node().setLocalEulerAngles(from + (to - from) * f); }
};

// On a node with a panel, the panel's alpha; else its widgets' alpha.
class TweenAlpha : public Tweener {
    TK_MESSAGES(TweenAlpha, Tweener) {}
    using Value = float;
    float from = 1, to = 1;
    float current() const;

protected:
    void onUpdate(float f, bool) override;
};

// The colour of the node's widgets.
class TweenColor : public Tweener {
    TK_MESSAGES(TweenColor, Tweener) {}
    using Value = Color;
    Color from, to;
    Color current() const;

protected:
    void onUpdate(float f, bool) override;
};

// The volume of the node's audio source.
class TweenVolume : public Tweener {
    TK_MESSAGES(TweenVolume, Tweener) {}
    using Value = float;
    float from = 1, to = 1;
    float current() const;

protected:
    void onUpdate(float f, bool) override;
};

}  // namespace platform::tween
