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
    if (platform::Node* o = offset.get()) {
        platform::ui::UICamera* cam = UICam();
        auto* root = cam ? cam->node().findInParents<platform::ui::UIRoot>(1 << 20) : nullptr;
        if (root && root->system()) {
            const platform::Vec3 world = root->system()->screenToWorld(point);
            o->setPosition(world);
            const platform::Vec3 p = o->localPosition();
            o->setLocalPosition({p.x, p.y, 0});
            // The UI camera looks at the origin: the upper half of the screen is y above 0.
            if (platform::Node* hand = finger.get()) {
                const bool below = world.y > 0;
                // Its place, its nudge and its tip, on the side that faces the ring.
                auto side = [](platform::Vec3 v, bool down) {
                    return platform::Vec3{v.x, down ? -std::fabs(v.y) : std::fabs(v.y), v.z};
                };
                hand->setLocalPosition(side(hand->localPosition(), below));
                if (auto* nudge = hand->getComponent<platform::tween::TweenPosition>()) {
                    nudge->from = side(nudge->from, below);
                    nudge->to = side(nudge->to, below);
                }
                for (platform::Node* part : hand->children())
                    part->setLocalPosition(side(part->localPosition(), !below));
            }
        }
    }
    auto* source = widget ? widget->getComponent<platform::ui::BoxCollider>() : nullptr;
    if (!source || !col) return;
    col->center = {source->center.x, source->center.y, kInFront};
    col->size = source->size;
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
    if (manager::iGuideNotify* hook = manager::iGuideNotify::of(manager::iGuideNotify::findOn(widget))) hook->CallbackNotify();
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
