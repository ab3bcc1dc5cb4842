#pragma once
// The loading screen and its overlays. The screen hosts one
// overlay, chosen by the style of the lock item it is given; the scene manager
// sends it two events, the awaited answer has come (UnLockNet) and the target
// screen has opened (UnLockScene), and the overlay closes the screen when it
// is done. Every overlay also closes, with an error line, once it has been up
// for its longest time.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/LockSceneManager.h"
#include "framework/SceneViewer.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "protocol/rules/ScreenIds.h"

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::manager {

class LoadingTypeViewer;

class LoadingViewScript : public SceneViewer {
    TK_MESSAGES(LoadingViewScript, SceneViewer) {}

    using LockSceneItem = com::varn::data::cache::lockscene::LockSceneItem;

    // Component ids of the overlay templates by style.
    static int componentIdForStyle(std::uint8_t style);

    const std::optional<LockSceneItem>& lockSceneItem() const { return lsi; }
    void setLockSceneItem(const LockSceneItem& item);
    void UnLockNet();
    void UnLockScene();
    void setTip(const std::string& text);
    LoadingTypeViewer* Viewer() const { return viewer.get(); }
    std::uint8_t Style() const { return style; }

    void _OnAwake() override;
    void PrepareDestroy() override;
    void OnForceground(bool) override {}

private:
    platform::ComponentRef<LoadingTypeViewer> viewer;
    std::uint8_t style = 255;
    std::optional<LockSceneItem> lsi;
};

class LoadingTypeViewer : public platform::Component {
    TK_MESSAGES(LoadingTypeViewer, platform::Component) {}

public:
    using LockSceneItem = com::varn::data::cache::lockscene::LockSceneItem;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> label;
    // Seconds after which the overlay gives up and closes its screen.
    float maxShowTime = 30.0f;

    LoadingViewScript* ParentViewer() const { return parentViewer.get(); }
    void setParentViewer(LoadingViewScript* parent) { parentViewer = parent; }
    const std::optional<LockSceneItem>& Item() const { return item; }
    void setItem(const LockSceneItem& value);
    void setTip(const std::string& text);

    virtual void loadNecessaryScene();
    virtual void removeOtherScene() {}
    virtual void Init(const LockSceneItem& value);
    virtual void UnLockNet() {}
    virtual void UnLockScene() {}

protected:
    void closeParent();

private:
    void overlayTimedOut();

    platform::ComponentRef<LoadingViewScript> parentViewer;
    std::optional<LockSceneItem> item;
};

// A plain lock: closes on the answer or after the item's MinTime.
class LoadingLockView : public LoadingTypeViewer {
    TK_MESSAGES(LoadingLockView, LoadingTypeViewer) {}

public:
    platform::NodeRef sprite;

    void Init(const LockSceneItem& value) override;
    void UnLockNet() override;
    void Timeout();
};

// A progress bar for a screen opened behind the overlay: 0.1 while waiting,
// 0.7 after one event, 1.0 after both, then the overlay closes.
class LoadingSwitchView : public LoadingTypeViewer {
    TK_MESSAGES(LoadingSwitchView, LoadingTypeViewer) {}

public:
    platform::ComponentRef<platform::ui::ProgressBar> slider;
    platform::ComponentRef<platform::ui::Label> labelProgress;
    float waitAdditionValue = 0.01f;
    int maxUnlockTick = 10;
    float currentValue = 0.1f;
    float additionValue = 0.01f;
    float duration = 0.1f;

    void Init(const LockSceneItem& value) override;
    void UnLockNet() override;
    void UnLockScene() override;
    float Value() const { return m_value; }
    bool IsRunning() const { return isRunning; }

protected:
    void start() override;
    void update() override;

private:
    void setGoal(float goal);

    float m_value = 0;
    double last = 0;
    bool unlockScene = false;
    bool unlockNet = false;
    bool isRunning = false;
};

// Leaving a battle: fades to black, closes the battle screens behind the black,
// opens the item's screen (or goes back one screen) and fades back.
class LoadingBackViewer : public LoadingTypeViewer {
    TK_MESSAGES(LoadingBackViewer, LoadingTypeViewer) {
        t.on("OnBlack", &LoadingBackViewer::OnBlack);
        t.on("OnWhite", &LoadingBackViewer::OnWhite);
    }

public:
    // The battle, boss fight, fight result and legion screens, closed in this
    // order (their review-mode ids name the same screens).
    static const std::vector<int>& battleScreens();

    // The full-screen background's alpha tween, clear to black when played forward.
    platform::ComponentRef<platform::tween::TweenAlpha> tweenAlphaBackground;

    void Init(const LockSceneItem& value) override;
    void UnLockScene() override;
    void OnBlack();
    void OnWhite();

private:
    platform::Routine loadScene();
    void fadeBack();
};

void registerLoadingClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::manager
