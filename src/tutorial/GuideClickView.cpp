#include "tutorial/GuideClickView.h"

#include <cmath>

#include "framework/Utils.h"
#include "framework/widgets/GuideNotify.h"
#include "framework/widgets/NavipaneItem.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace com::varn::tutorial {

using manager::Utils;

void GuideClickView::SetTraget(platform::Node* widget, platform::ui::Vec2 point) {
    target = widget;
    if (widget) m_targetAt = widget->position();
    // The UI camera looks at the origin: the right half of the screen is x above 0, the upper
    // half y above 0.
    bool right = false, upper = false;
    if (platform::Node* o = offset.get()) {
        platform::ui::UICamera* cam = UICam();
        auto* root = cam ? cam->node().findInParents<platform::ui::UIRoot>(1 << 20) : nullptr;
        if (root && root->system()) {
            const platform::Vec3 world = root->system()->screenToWorld(point);
            o->setPosition(world);
            const platform::Vec3 p = o->localPosition();
            o->setLocalPosition({p.x, p.y, 0});
            right = world.x > 0;
            upper = world.y > 0;
        }
    }
    auto* source = widget ? widget->getComponent<platform::ui::BoxCollider>() : nullptr;
    if (source && col) {
        // The widget's box is in its own units, which its scale (its size) stretches: the touch
        // area takes the box as it stands on screen, in the pointer's units, or a tap on the
        // widget's face away from its very centre would land on the full-screen block.
        const platform::Node& touch = col->node();
        const platform::Vec3 c = touch.inverseTransformPoint(widget->transformPoint({source->center.x, source->center.y, 0}));
        const platform::Vec3 k = touch.inverseTransformPoint(widget->transformPoint(
            {source->center.x + source->size.x / 2, source->center.y + source->size.y / 2, 0}));
        col->center = {c.x, c.y, kInFront};
        col->size = {2 * std::fabs(k.x - c.x), 2 * std::fabs(k.y - c.y), source->size.z};
    }
    // The ring and the hand mark the touch area, which stands where the widget is.
    if (col) fitTo(col->center, col->size, right, upper);
}

void GuideClickView::fitTo(platform::Vec3 centre, platform::Vec3 size, bool handLeft, bool handBelow) {
    const float halfW = size.x / 2 + kRingGap, halfH = size.y / 2 + kRingGap;
    if (platform::Node* r = ring.get()) {
        auto edge = [&](const char* name, platform::Vec3 at, bool across) {
            platform::Node* part = r->find(name);
            if (!part) return;
            const platform::Vec3 s = part->localScale();
            // Across: a bar along x, as long as the ring is wide and its corners.
            const float thick = across ? s.y : s.x;
            part->setLocalPosition({centre.x + at.x, centre.y + at.y, part->localPosition().z});
            part->setLocalScale(across ? platform::Vec3{2 * halfW + thick, thick, s.z}
                                       : platform::Vec3{thick, 2 * halfH, s.z});
        };
        edge("Top", {0, halfH, 0}, true);
        edge("Bottom", {0, -halfH, 0}, true);
        edge("Left", {-halfW, 0, 0}, false);
        edge("Right", {halfW, 0, 0}, false);
    }
    if (platform::tween::TweenScale* t = tScale.get()) {
        t->node().setLocalPosition({centre.x, centre.y, t->node().localPosition().z});
        t->from = {2 * halfW, 2 * halfH, 1};
        t->to = {2 * halfW * kPulseSwell, 2 * halfH * kPulseSwell, 1};
        t->node().setLocalScale(t->from);
    }
    platform::Node* hand = finger.get();
    if (!hand) return;
    // The tag stands outside the ring at its corner towards the screen's middle, clear of the
    // widget's name and of the arrow and its words, which the widget's hook puts beside the
    // widget's middle; its tip touches the ring's corner.
    platform::Node* tip = hand->find("Tip");
    platform::Node* palm = hand->find("Hand");
    const float hw = palm ? palm->localScale().x / 2 : 0, hh = palm ? palm->localScale().y / 2 : 0;
    float ringHalf = 0;
    if (platform::Node* r = ring.get())
        if (platform::Node* side = r->find("Left")) ringHalf = side->localScale().x / 2;
    auto* nudge = hand->getComponent<platform::tween::TweenPosition>();
    const float nx = nudge ? std::fabs(nudge->from.x - nudge->to.x) : 0;
    const float ny = nudge ? std::fabs(nudge->from.y - nudge->to.y) : 0;
    const float sx = handLeft ? -1.0f : 1.0f, sy = handBelow ? -1.0f : 1.0f;
    if (tip) tip->setLocalPosition({-sx * hw, -sy * hh, tip->localPosition().z});
    const platform::Vec3 place{centre.x + sx * (halfW + ringHalf + kTagGap + hw),
                               centre.y + sy * (halfH + ringHalf + kTagGap + hh), hand->localPosition().z};
    hand->setLocalPosition(place);
    if (nudge) {
        // The nudge taps away from the ring and back.
        nudge->from = place;
        nudge->to = {place.x + sx * nx, place.y + sy * ny, place.z};
    }
}

void GuideClickView::lateUpdate() {
    platform::Node* widget = target.get();
    manager::SceneViewer* parent = m_parentView.get();
    if (!widget || !parent) return;
    const platform::Vec3 at = widget->position();
    const float moved = std::fabs(at.x - m_targetAt.x) + std::fabs(at.y - m_targetAt.y);
    if (moved > 1e-4f) parent->RepostionGuideClickNotify();
}

void GuideClickView::OnFunction(int keyEvent) {
    if (keyEvent == kPress) {
        ShowScaleAnim();
        return;
    }
    if (keyEvent != kClick) return;
    if (manager::SceneViewer* parent = m_parentView.get()) parent->clearGuideClickView();
    OnBack();
    if (platform::Node* widget = target.get()) passClick(*widget);
}

void GuideClickView::passClick(platform::Node& widget) {
    const platform::NodeRef alive = &widget;
    if (auto* button = widget.getComponent<manager::UIButtonEventScript>(); button && button->receiver) {
        button->notifyMessage();
    } else if (auto* tab = widget.getComponent<manager::NavipaneItem>()) {
        tab->OnClick();
    } else {
        auto* box = widget.getComponent<platform::ui::UICheckbox>();
        widget.sendMessage(box && box->eventReceiver ? "OnClick" : "OnPress", platform::Arg(false));
    }
    if (!alive) return;
    // The widget's own hook, else the one it carries on a child (the quest tracker's).
    platform::ComponentHandle hook = manager::iGuideNotify::findOn(widget);
    for (platform::Node* child : widget.children())
        if (!hook.get()) hook = manager::iGuideNotify::findOn(*child);
    if (manager::iGuideNotify* notify = manager::iGuideNotify::of(hook)) notify->CallbackNotify();
}

void GuideClickView::beat(const char* then) {
    platform::tween::TweenScale* t = tScale.get();
    if (!t) return;
    t->resetToBeginning();
    t->eventReceiver = &node();
    t->callWhenFinished = then;
    t->play(true);
}

void GuideClickView::ShowScaleAnim() {
    cancelInvoke("HideScaleAnim");
    if (tScale) Utils::SetActive(&tScale->node(), true);
    beat("OnEndScale1");
}

void GuideClickView::OnEndScale1() { beat("OnEndScale2"); }

void GuideClickView::OnEndScale2() { invoke("HideScaleAnim", kPulseHold); }

void GuideClickView::HideScaleAnim() {
    if (tScale) Utils::SetActive(&tScale->node(), false);
}

}  // namespace com::varn::tutorial
