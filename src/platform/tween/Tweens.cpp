/*
 * Runs a tween's timeline each frame and writes the result to its target. Each update passes the
 * current fields to the timeline, advances it, eases its linear factor and hands the eased value
 * to the subclass's onUpdate, which blends between from and to. The public fields are the source
 * of truth, and the timeline holds only copies of them plus its own progress.
 */
#include "platform/tween/Tweens.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Message.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace platform::tween {

void Tweener::syncTimeline() {
    m_timeline.setDuration(duration);
    m_timeline.setDelay(delay);
    m_timeline.setStyle(styleKind());
}

void Tweener::play(bool forward) {
    syncTimeline();
    m_timeline.play(forward);
    setEnabled(true);
}

void Tweener::resetToBeginning() {
    syncTimeline();
    m_timeline.reset();
}

void Tweener::sample(float factor, bool finished) {
    onUpdate(ease(methodKind(), factor, steeperCurves), finished);
}

void Tweener::update() {
    // Duration and style may change while running (also inside a loop).
    syncTimeline();
    const double dt = ignoreTimeScale ? clock().unscaledDeltaTime() : clock().deltaTime();
    const bool finished = m_timeline.advance(static_cast<float>(dt));
    if (!m_timeline.started()) return;
    sample(m_timeline.factor(), finished);
    if (!finished) return;

    // Switched off before the callbacks run, so a handler that calls play() again leaves the tween
    // enabled.
    setEnabled(false);
    // Applies the easing at exactly 1 once more, so onUpdate runs twice with finished set in this
    // frame. A reverse run gets no such extra step.
    if (setOnFinish && m_timeline.forward()) sample(1, true);
    // The callbacks may destroy this tween or its node: take what is needed first.
    const ComponentHandle self = ref();
    const std::string methodName = callWhenFinished;
    NodeRef receiver = eventReceiver ? eventReceiver : node().ref();
    if (onFinished) {
        // Called through a copy, since the handler may replace onFinished or destroy the tween
        // that holds it.
        auto cb = onFinished;
        cb(*this);
    }
    if (!self || methodName.empty()) return;
    if (Node* r = receiver.get()) sendMessage(*r, methodName, Arg(self));
}

float TweenAlpha::current() const {
    if (auto* p = node().getComponent<ui::Panel>()) return p->alpha;
    // Reads the first widget only, while onUpdate writes to all of them, so a tween begun from the
    // current value starts every widget at the first one's alpha.
    if (auto* w = node().getComponent<ui::Widget>()) return w->color.a;
    return 1;
}

void TweenAlpha::onUpdate(float f, bool) {
    const float a = from + (to - from) * f;
    if (auto* p = node().getComponent<ui::Panel>()) {
        p->alpha = a;
        return;
    }
    for (auto* w : node().getComponents<ui::Widget>()) w->color.a = a;
}

Color TweenColor::current() const {
    if (auto* w = node().getComponent<ui::Widget>()) return w->color;
    return {};
}

void TweenColor::onUpdate(float f, bool) {
    const Color c{from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
                  from.a + (to.a - from.a) * f};
    for (auto* w : node().getComponents<ui::Widget>()) w->color = c;
}

float TweenVolume::current() const {
    if (auto* s = node().getComponent<audio::AudioSource>()) return s->volume();
    return 1;
}

void TweenVolume::onUpdate(float f, bool) {
    if (auto* s = node().getComponent<audio::AudioSource>()) s->setVolume(from + (to - from) * f);
}

}  // namespace platform::tween
