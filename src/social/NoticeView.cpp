/*
 * Plays one text notice as a chain of steps: Init(), Play(), scaleH(), moveToCenter(),
 * holdCenter(), AddTipMove() for longer texts, moveToLeft(), OnClose(). Steps after an animation
 * or a wait are started by name, through a tween's finish call or invoke(), so renaming one means
 * changing its string too. With strip and label present, a one-line notice takes 0.2 + 0.5 + 4 +
 * 0.5 = 5.2 seconds.
 */
#include "social/NoticeView.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider.h"

namespace com::varn::social {

namespace {

using platform::tween::TweenAlpha;
using platform::tween::TweenPosition;
using platform::tween::TweenScale;

template <class T>
void removeTween(platform::Node& node) {
    // Disabled before it is destroyed, so the old tween stops driving the node even if its removal
    // comes later.
    if (T* old = node.getComponentExact<T>()) {
        old->setEnabled(false);
        old->destroy();
    }
}

// Starts a tween whose end calls `method` on the view's object.
template <class T>
void tweenThen(platform::Node& target, float seconds, const typename T::Value& value, platform::Node& view,
               const char* method) {
    T& t = platform::tween::beginTween<T>(target, seconds, value);
    t.eventReceiver = &view;
    t.callWhenFinished = method;
}

}  // namespace

void NoticeView::Init() {
    if (labelDesc && DialogItem()) labelDesc->setText(DialogItem()->content);
    if (spriteIcon && DialogItem()) {
        spriteIcon->setSpriteName(DialogItem()->icon);
        spriteIcon->makePixelPerfect();
    }
    Play();
}

void NoticeView::Play() {
    // The text stays hidden while the strip opens; moveToCenter() shows it again.
    if (labelDesc) labelDesc->node().setActive(false);
    scaleH();
}

void NoticeView::scaleH() {
    // With no strip there is no tween to end, so the next step is called directly or the chain
    // would stop here.
    if (!spriteBackground) {
        moveToCenter();
        return;
    }
    platform::Node& back = spriteBackground->node();
    removeTween<TweenScale>(back);
    back.setLocalScale(kStripClosed);
    tweenThen<TweenScale>(back, kOpenSeconds, kStripOpen, node(), "moveToCenter");
}

void NoticeView::moveToCenter() {
    if (spriteBackground) removeTween<TweenScale>(spriteBackground->node());
    if (!labelDesc) {
        line = 1;
        holdCenter();
        return;
    }
    platform::Node& label = labelDesc->node();
    label.setActive(true);
    // The fitted height gives the line count below: 2.9995 plus the margin of 0.001 floors to 3.
    const platform::ui::BoxCollider& box = platform::ui::addFittedCollider(label);
    const platform::Vec3 p = label.localPosition();
    to = {kSlideToX, p.y, p.z};
    center = {0, p.y, p.z};
    tweenThen<TweenPosition>(label, kSlideSeconds, to, node(), "holdCenter");
    // The collider's height in the label's units is its number of lines; the
    // small margin keeps a float just under a whole number from losing a line.
    line = static_cast<int>(std::floor(box.size.y + 1e-3f));
}

void NoticeView::holdCenter() {
    if (spriteBackground) removeTween<TweenPosition>(spriteBackground->node());
    // A single line rests for the full 4 seconds; longer texts wait 1 second before their first
    // scroll.
    if (line < 2)
        invoke("moveToLeft", kHoldSeconds);
    else
        invoke("AddTipMove", lineWaitTime);
}

void NoticeView::AddTipMove() {
    if (labelDesc) removeTween<TweenPosition>(labelDesc->node());
    // With 3 lines, the first two calls leave 2 and 1 and each lift the text by 32; the third
    // leaves 0 and starts the exit after 1.5 seconds. The text thus moves one time fewer than it
    // has lines.
    --line;
    if (line < 1) {
        invoke("moveToLeft", lineMoveTime);
        return;
    }
    if (labelDesc) {
        platform::Node& label = labelDesc->node();
        platform::tween::beginTween<TweenPosition>(label, lineMoveTime, label.localPosition() + platform::Vec3{0, kLineStep, 0});
    }
    // The wait covers the move and the rest after it, 1.5 + 1 = 2.5 seconds, so a scroll ends
    // before the next begins.
    invoke("AddTipMove", lineMoveTime + lineWaitTime);
}

void NoticeView::moveToLeft() {
    platform::tween::beginTween<TweenPosition>(node(), kLeaveSeconds, node().localPosition() + platform::Vec3{0, kLeaveRise, 0});
    if (labelDesc) platform::tween::beginTween<TweenAlpha>(labelDesc->node(), kLeaveSeconds, kLeaveAlpha);
    // The strip's fade ends the notice; without a strip a timer of the same length does, so
    // OnClose() follows either way.
    if (spriteBackground)
        tweenThen<TweenAlpha>(spriteBackground->node(), kLeaveSeconds, kLeaveAlpha, node(), "OnClose");
    else
        invoke("OnClose", kLeaveSeconds);
}

void NoticeView::OnClose() {
    // The view passes itself along so that the host knows which one to drop.
    if (platform::Node* host = ParentViewer()) platform::sendMessage(*host, "OnNext", this);
}

}  // namespace com::varn::social
