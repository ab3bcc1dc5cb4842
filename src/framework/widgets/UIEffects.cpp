/*
 * Runs short effects on nodes in two ways. The fades and the coin flight configure toolkit tweens
 * and leave the follow-up to a finish message sent by name, so those names have to match the
 * registered handlers. The blinker, the shake and the texture frames instead count steps in
 * `update` against the clock, and stop themselves through a flag that a later call sets again.
 */
#include "framework/widgets/UIEffects.h"

#include <random>

#include "framework/Utils.h"
#include "platform/core/Clock.h"
#include "platform/tween/Tweens.h"

namespace com::varn::manager {

namespace tw = platform::tween;

namespace {

// Replaces the node's alpha tween with one from `from` to `to`.
tw::TweenAlpha& fade(platform::Node& n, float from, float to, float duration, const char* finish) {
    auto& t = tw::beginTween<tw::TweenAlpha>(n, duration, to);
    t.from = from;
    // The finish message is addressed to the faded node, not to the node of the component that
    // asked for the fade.
    t.eventReceiver = &n;
    t.callWhenFinished = finish;
    t.play(true);
    return t;
}

}  // namespace

void TweenAnim::alphaDeactivate(float duration) {
    if (platform::Node* n = target.get()) fade(*n, 1, 0, duration, "Deactivate");
}

void TweenAnim::alphaAcivate(float duration) {
    platform::Node* n = target.get();
    if (!n) return;
    // The node is activated first because a tween on an inactive node would not be updated. The
    // finish name used here leads to an empty handler, so the node simply stays on.
    n->setActive(true);
    fade(*n, 0, 1, duration, "DestroyTween");
}

void TweenAnim::Deactivate() { Utils::SetActive(target.get(), false); }

// Removes at most one tween of each listed kind, skipping kinds that are absent, and then destroys
// itself.
void DestroyTween::EndTweenThenDestroy() {
    platform::Node& n = node();
    auto drop = [](tw::Tweener* t) {
        if (t) t->destroyNow();
    };
    drop(n.getComponentExact<tw::TweenAlpha>());
    drop(n.getComponentExact<tw::TweenColor>());
    drop(n.getComponentExact<tw::TweenScale>());
    drop(n.getComponentExact<tw::TweenPosition>());
    drop(n.getComponentExact<tw::TweenRotation>());
    destroy();
}

void SAlphaScript::setAlphaValue(float alpha) {
    for (auto& w : wids)
        if (w) w->setAlpha(alpha);
}

void AlphaScript::start() {
    if (!mWidget) mWidget = node().getComponentInChildren<platform::ui::Widget>();
}

void ShineScript::start() {
    // With a target set in the template, `widget` stays null, so such a blinker only switches on
    // and off and leaves colours alone.
    if (target) return;
    target = &node();
    widget = node().getComponentInChildren<platform::ui::Widget>();
    if (widget) tColor = widget->color;
}

void ShineScript::OnShine() {
    startFlag = true;
    _count = 0;
}

void ShineScript::update() {
    if (!startFlag) return;
    const float now = static_cast<float>(clock().time());
    if (now < last + duration) return;
    last = now;
    ++_count;
    // With a count of 10, steps 1 to 9 alternate, odd ones off and even ones on, and the tenth
    // ends the run shown and in the saved colour.
    if (_count < count) {
        show(_count % 2 == 0);
        if (widget && shineColor.size() >= 2) widget->setColor(shineColor[static_cast<std::size_t>(_count % 2)]);
        return;
    }
    show(true);
    if (widget) widget->setColor(tColor);
    startFlag = false;
}

void ShineScript::show(bool on) {
    platform::Node* t = target.get();
    if (!t) return;
    // A target that holds this blinker would stop it with itself, and stay off: it blinks by
    // its widgets instead.
    if (t == &node() || node().isChildOf(*t)) {
        for (platform::ui::Widget* w : t->getComponentsInChildren<platform::ui::Widget>()) w->setEnabled(on);
        return;
    }
    Utils::SetActive(t, on);
}

// `last` is kept, so a restart still waits out the interval since the previous step.
void OffsetMoveScript::OnShine(bool toLeft) {
    _count = 0;
    move = 0;
    left = toLeft;
    startFlag = true;
}

void OffsetMoveScript::update() {
    if (!startFlag) return;
    const float now = static_cast<float>(clock().time());
    if (now < last + duration) return;
    last = now;
    ++_count;
    platform::Node* t = target.get();
    if (_count < count) {
        move += left ? -speed : speed;
        // Overwrites the whole local position, so the target is expected to rest at its parent's
        // origin. With speed 10 and count 10 it reaches 90 to one side in nine steps, and the
        // tenth puts it back and notifies the receiver.
        if (t) t->setLocalPosition({move, 0, 0});
        return;
    }
    if (t) t->setLocalPosition({});
    startFlag = false;
    if (platform::Node* r = receiver.get()) r->sendMessage("OnUpdateOffset");
}

void SpriteChangeImage::OnChange() {
    if (!sprite) sprite = node().getComponentInChildren<platform::ui::Sprite>();
    if (spriteName.empty()) return;
    // Advances before showing: from index 0, three names appear in the order 1, 2, 0. A negative
    // preset can leave a negative remainder, which the next line turns into 0.
    index = (index + 1) % static_cast<int>(spriteName.size());
    if (index < 0) index = 0;
    if (sprite) sprite->setSpriteName(spriteName[static_cast<std::size_t>(index)]);
}

void TweenPositionStep::onUpdate(float eased, bool finished) {
    TweenPosition::onUpdate(eased, finished);
    if (eventFactor <= 0) return;
    const double f = factor();
    // For an `eventFactor` of 0.5 the window is 0.35 to 0.65. An update that jumps over the window
    // changes nothing and sends nothing.
    if (f < static_cast<double>(eventFactor) - kWindow || f > static_cast<double>(eventFactor) + kWindow) return;
    duration = kFastDuration;
    if (!isSendMesg) return;
    // Cleared before the send, so a handler that causes another update cannot trigger a second
    // message.
    isSendMesg = false;
    if (mesgEventPrent && !mesgEventName.empty()) mesgEventPrent->sendMessage(mesgEventName, this);
}

void MoneyAnimationNext::beginNextAnimation() {
    invoke("beginNextAnimationHelper", waitDuration, [this] { beginNextAnimationHelper(); });
}

void MoneyAnimationNext::beginNextAnimationHelper() {
    static std::mt19937 engine{std::random_device{}()};
    // The generator is shared by all instances, so copies started together draw different delays.
    // Move and shrink use the same `d` to stay in step.
    const float d = std::uniform_real_distribution<float>(0, 1)(engine) * positionDelay;
    auto& move = tw::beginTween<tw::TweenPosition>(node(), duration, positionTo);
    move.method = positionMethod;
    move.delay = d;
    if (eventReceiver && !callWhenFinished.empty()) {
        // Only the move reports its end, by way of `EndAnimation` on this node, which forwards the
        // call to the real receiver.
        move.eventReceiver = &node();
        move.callWhenFinished = "EndAnimation";
    }
    move.play(true);
    auto& shrink = tw::beginTween<tw::TweenScale>(node(), duration, platform::Vec3{0.01f, 0.01f, 1});
    shrink.delay = d;
    shrink.play(true);
}

void MoneyAnimationNext::EndAnimation() {
    if (eventReceiver && !callWhenFinished.empty()) eventReceiver->sendMessage(callWhenFinished);
}

void UIUVAnimation::start() {
    // Frame sizes are fractions of the texture: 0.25 by 0.5 gives 4 columns, 2 rows and 8 frames.
    // Sizes of 0 or less, or above 1, count as one frame, which keeps the divisors in `next` from
    // being 0.
    uvSizeX = uvWidth > 0 ? static_cast<int>(1 / uvWidth) : 1;
    uvSizeY = uvHeight > 0 ? static_cast<int>(1 / uvHeight) : 1;
    if (uvSizeX < 1) uvSizeX = 1;
    if (uvSizeY < 1) uvSizeY = 1;
    uvSize = uvSizeX * uvSizeY;
    // A `Once` animation waits for `ResetUIUV` before it runs.
    if (playtype == Once) isPlaying = false;
}

void UIUVAnimation::update() {
    if (!isPlaying) return;
    time += static_cast<float>(clock().deltaTime());
    if (time <= duration) return;
    // The overshoot is dropped, so a slow update advances one frame and does not catch up.
    time = 0;
    next();
}

void UIUVAnimation::next() {
    const int old = m_uvIndex++;
    if (old >= uvSize - 1) {
        if (playtype == Loop) {
            m_uvIndex = 0;
        } else {
            if (tex2D) tex2D->setAlpha(0);
            isPlaying = false;
        }
    }
    if (!isPlaying || !texture) return;
    platform::ui::Texture& t = *texture;
    // V counts from the bottom while frames start at the top, hence the reversed row: in a 4 by 2
    // sheet with frames 0.25 by 0.5, frame 0 lies at (0, 0.5) and frame 5 at (0.25, 0).
    t.setUvRect(uvWidth * static_cast<float>(m_uvIndex % uvSizeX),
                uvHeight * static_cast<float>(uvSizeY - 1 - m_uvIndex / uvSizeX), t.uvW, t.uvH);
}

void UIUVAnimation::ResetUIUV(float) {
    if (tex2D) tex2D->setAlpha(1);
    isPlaying = true;
    m_uvIndex = 0;
}

}  // namespace com::varn::manager
