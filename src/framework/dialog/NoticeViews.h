#pragma once
// Two notice views that the notice host shows: the level-up notice and the
// broadcast line (trumpet) that drops in, stays two seconds and leaves.

#include <vector>

#include "framework/dialog/DialogViews.h"
#include "platform/tween/Tweens.h"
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

// The tweens on an animation node and below it, played together; the end is
// reported by name to a receiver once every tween that ends has ended.
class TweenSet {
public:
    void play(platform::Node* root, platform::Node* receiver, const std::string& method);

private:
    int m_generation = 0;
    int m_running = 0;
};

// Templates 7118 and 7119: tells the host "OnNext" after the close animation.
class TrumpetView : public AbstractDialogView {
    TK_MESSAGES(TrumpetView, AbstractDialogView) {
        t.on("StartOpen", &TrumpetView::StartOpen);
        t.on("EndOpen", &TrumpetView::EndOpen);
        t.on("StartClose", &TrumpetView::StartClose);
        t.on("EndClose", &TrumpetView::EndClose);
    }

    static constexpr float kShowSeconds = 2.0f;

    platform::ComponentRef<platform::ui::Label> labelDesc;
    platform::NodeRef openAnimation;
    platform::NodeRef closeAnimation;
    platform::NodeRef parentParticle;

    void Init() override;
    void StartOpen();
    void EndOpen();
    void StartClose();
    void EndClose();

protected:
    void start() override;

private:
    TweenSet m_open;
    TweenSet m_close;
};

}  // namespace com::varn::manager::dialog
