#pragma once
// The scrolling text notice (template 7106): the strip opens, the text slides
// in, rests, scrolls line by line when it has more than one, then the view
// rises and fades and tells its host "OnNext".

#include "framework/dialog/DialogViews.h"
#include "platform/core/Math.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::social {

class NoticeView : public com::varn::manager::dialog::AbstractDialogView {
    TK_MESSAGES(NoticeView, com::varn::manager::dialog::AbstractDialogView) {
        t.on("Play", &NoticeView::Play);
        t.on("scaleH", &NoticeView::scaleH);
        t.on("moveToCenter", &NoticeView::moveToCenter);
        t.on("holdCenter", &NoticeView::holdCenter);
        t.on("AddTipMove", &NoticeView::AddTipMove);
        t.on("moveToLeft", &NoticeView::moveToLeft);
    }

    static constexpr platform::Vec3 kStripClosed{4, 48, 1};
    static constexpr platform::Vec3 kStripOpen{700, 48, 1};
    static constexpr float kOpenSeconds = 0.2f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSlideToX = 25;
    static constexpr float kHoldSeconds = 4;
    static constexpr float kLineStep = 32;
    static constexpr float kLeaveRise = 50;
    static constexpr float kLeaveSeconds = 0.5f;
    static constexpr float kLeaveAlpha = 0.01f;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelDesc;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;
    platform::Vec3 from;
    platform::Vec3 center;
    platform::Vec3 to;
    int backgroundWidth = 48;
    int line = 1;
    float lineMoveTime = 1.5f;
    float lineWaitTime = 1;

    void Init() override;
    void Play();
    void scaleH();
    void moveToCenter();
    void holdCenter();
    void AddTipMove();
    void moveToLeft();
    // Tells the host "OnNext" with this view.
    void OnClose() override;
};

}  // namespace com::varn::social
