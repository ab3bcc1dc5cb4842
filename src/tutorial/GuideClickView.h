#pragma once
// The guide click pointer (screens::kGuideClick): a screen laid over the screen that asked for
// it, with a touch area of the place and shape of one widget. A press pulses, a click closes
// the pointer and passes the click on to the widget and its guide hook.

#include "framework/SceneViewer.h"
#include "framework/targets/ManagerTargets.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider.h"

namespace com::varn::tutorial {

class GuideClickView : public manager::SceneViewer, public manager::targets::IGuideClickView {
    TK_MESSAGES(GuideClickView, manager::SceneViewer) {
        t.on("OnFunction", &GuideClickView::OnFunction);
        t.on("ShowScaleAnim", &GuideClickView::ShowScaleAnim);
        t.on("OnEndScale1", &GuideClickView::OnEndScale1);
        t.on("OnEndScale2", &GuideClickView::OnEndScale2);
        t.on("HideScaleAnim", &GuideClickView::HideScaleAnim);
    }

    // What the touch area sends.
    static constexpr int kClick = 1;
    static constexpr int kPress = 2;
    // The pulse stays this long after its second beat.
    static constexpr double kPulseHold = 0.2;
    // The touch area lies this far in front of the widget.
    static constexpr float kInFront = -10;
    // The ring stands this far outside the widget's box.
    static constexpr float kRingGap = 6;
    // The tag stands this far outside the ring.
    static constexpr float kTagGap = 2;
    // The pulse swells to this share of the ring.
    static constexpr float kPulseSwell = 1.3f;

    // Template fields.
    platform::NodeRef offset;
    platform::ComponentRef<platform::tween::TweenScale> tScale;
    platform::ComponentRef<platform::ui::BoxCollider> col;
    // The ring round the widget: its parts Top, Bottom, Left and Right, fitted to the widget's box.
    platform::NodeRef ring;
    // The "click" tag beside the ring, at its corner towards the screen's middle (right of and
    // above a widget in the lower left quarter, and so on), so that it never leaves the screen;
    // its tip touches the ring's corner.
    platform::NodeRef finger;

    void setParentView(manager::SceneViewer* screen) override { m_parentView = screen; }
    manager::SceneViewer* parentView() const override { return m_parentView.get(); }
    platform::Node* Target() const override { return target.get(); }
    void SetTraget(platform::Node* widget, platform::ui::Vec2 point) override;

    void OnFunction(int keyEvent);
    // A widget that moves after the pointer came (a list springing to its place) takes the
    // pointer along.
    void lateUpdate() override;
    void ShowScaleAnim();
    void OnEndScale1();
    void OnEndScale2();
    void HideScaleAnim();

private:
    void beat(const char* then);
    // The ring, the pulse and the tag round the box (its centre and size in the pointer's units).
    void fitTo(platform::Vec3 centre, platform::Vec3 size, bool handLeft, bool handBelow);
    void passClick(platform::Node& widget);

    platform::ComponentRef<manager::SceneViewer> m_parentView;
    platform::NodeRef target;
    // Where the widget stood when the pointer was fitted to it.
    platform::Vec3 m_targetAt{};
};

}  // namespace com::varn::tutorial
