#pragma once
// Two notice views that the notice host shows: the level-up notice and the
// broadcast line (trumpet) that drops in, stays two seconds and leaves.

#include <vector>

#include "framework/dialog/DialogViews.h"
#include "framework/widgets/iTweenGroup.h"
#include "platform/ui/UIRoot.h"

namespace com::varn::manager::dialog {

// Template 7107: tells the host "OnEndLevelUp" two seconds after it shows.
class LevelUpView : public AbstractDialogView {
    TK_MESSAGES(LevelUpView, AbstractDialogView) {
        t.on("activeEffect", &LevelUpView::activeEffect);
    }

    static constexpr int kCameraDepth = 330;
    static constexpr float kEffectSeconds = 0.5f;
    static constexpr float kShowSeconds = 2.0f;

    platform::ComponentRef<platform::ui::Label> labelLevel;
    platform::NodeRef effectRoot;
    platform::ComponentRef<platform::ui::UICamera> mCamera;

    void Init() override;
    void OnClose() override;
    void activeEffect();
};

// Templates 7118 and 7119: tells the host "OnNext" after the close animation. The open
// and close animations are tween groups; a template without one goes straight on.
class TrumpetView : public AbstractDialogView {
    TK_MESSAGES(TrumpetView, AbstractDialogView) {
        t.on("StartOpen", &TrumpetView::StartOpen);
        t.on("EndOpen", &TrumpetView::EndOpen);
        t.on("StartClose", &TrumpetView::StartClose);
        t.on("EndClose", &TrumpetView::EndClose);
    }

    static constexpr float kShowSeconds = 2.0f;

    platform::ComponentRef<platform::ui::Label> labelDesc;
    platform::ComponentRef<iTweenGroup> openAnimation;
    platform::ComponentRef<iTweenGroup> closeAnimation;
    platform::NodeRef parentParticle;

    void Init() override;
    void StartOpen();
    void EndOpen();
    void StartClose();
    void EndClose();

protected:
    void start() override;

private:
    // Starts the group, which reports its end to this view by `method`; without a group
    // the view goes on at once.
    void play(iTweenGroup* group, const char* method);
};

}  // namespace com::varn::manager::dialog
