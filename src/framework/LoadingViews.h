#pragma once
// The loading screen and its overlays. The screen hosts one
// overlay, chosen by the style of the lock item it is given; the scene manager
// sends it two events, the awaited answer has come (UnLockNet) and the target
// screen has opened (UnLockScene), and the overlay closes the screen when it
// is done. Every overlay also closes, with an error line, once it has been up
// for its longest time.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/LockSceneManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/BattleTargets.h"
#include "framework/targets/GeneralsTargets.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/pve/FightRecord.h"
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
    // Hands an arriving fight record to the shown overlay when it is a battle overlay that has
    // not started its battle yet; false when there is none to take it.
    bool takeFight(std::shared_ptr<com::varn::messages::PlayerFightResponse> record);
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

// What the battle overlays share: the fight record they show and the battle screen they open
// and wait for. An overlay put up by the scene manager for a record that has arrived shows that
// record; one put up by a lock row, while its fight request is still on its way, shows none
// until the fight routing hands it the record that answers the request (Fight, takeFight), and
// gives up and closes after the row's MinTime (kRecordWaitSeconds when the row has none). The
// wait for the battle screen is bounded too: after kMaxPolls polls 0.2 s apart the overlay
// gives up and closes its screen.
class LoadingFightBase : public LoadingTypeViewer {
    TK_MESSAGES(LoadingFightBase, LoadingTypeViewer) {}

public:
    using FightPtr = std::shared_ptr<com::varn::messages::PlayerFightResponse>;
    static constexpr double kPollSeconds = 0.2;
    static constexpr int kMaxPolls = 25;
    static constexpr float kRecordWaitSeconds = 10.0f;

    bool unlockScene = false, unlockNet = false, playEnd = false, setData = false;
    int polls() const { return m_polls; }

    void Init(const LockSceneItem& value) override;
    // The record shown, null while the overlay waits for it.
    const FightPtr& Fight() const { return m_fight; }
    // A record has arrived for the battle behind this overlay. False (and the record not taken)
    // once the overlay has handed its record to the battle screen.
    bool takeFight(FightPtr record);
    // The awaited answer has come (the scene manager's UnLockNet): an overlay still without a
    // record closes on the next frame unless the record came with the answer.
    void answered();

protected:
    // Runs `then` at once when the record is there, else when it arrives.
    void whenFight(std::function<void()> then);
    // The open screen of the item's id, or null.
    SceneViewer* battleScreen() const;
    // Polls again in 0.2 s; false (and the overlay closed) once the wait is over.
    bool pollAgain(const char* handler, std::function<void()> again);
    // The battle screen is not of the kind the overlay hands the fight to: close.
    void wrongScreen(const char* expected);
    // The background fades to black, then "OnBlack".
    void fadeToBlack(const platform::ComponentRef<platform::tween::TweenAlpha>& background);
    platform::Routine openBattleAfter(double seconds, std::function<void()> then = nullptr);

private:
    void recordTimedOut(float waited);

    int m_polls = 0;
    FightPtr m_fight;
    std::vector<std::function<void()>> m_onFight;
};

// Two panels slide in over black with a logo; the 3D battle screen gets its record as soon
// as it is open and the overlay closes once the slide has ended.
class LoadingFightViewer : public LoadingFightBase {
    TK_MESSAGES(LoadingFightViewer, LoadingFightBase) {
        t.on("OnBlack", &LoadingFightViewer::OnBlack);
        t.on("PlayEnd", &LoadingFightViewer::PlayEnd);
    }

public:
    platform::ComponentRef<platform::tween::TweenAlpha> tweenAlphaBackground, tweenAlphaLogo;
    platform::ComponentRef<platform::tween::TweenPosition> tweenPositionLeft, tweenPositionRight;

    void Init(const LockSceneItem& value) override;
    void UnLockNet() override;
    void UnLockScene() override;
    void OnBlack();
    void PlayEnd();
    void BackToFight();

private:
    void handOver(targets::IFightView& view);
};

// One side's line-up: portraits, trait-coloured slot backgrounds and star rows on the
// 3x3 grid, and the side's name.
class loadingFightPlayerItem : public platform::Component {
    TK_MESSAGES(loadingFightPlayerItem, platform::Component) {}

public:
    static constexpr int kStarRowComponent = 8106;
    static constexpr int kDefaultIcon = 11600;

    platform::NodeRef fontTrans, backTrans, starTrans;
    platform::ComponentRef<platform::ui::Label> labelName;
    std::vector<platform::ui::Texture*> frontTextures;
    std::vector<platform::ui::Sprite*> spriteBackgrounds;
    std::vector<platform::Node*> spriteStars;

    void InitView();
    void SetGeneralIcon(int index, int icon, platform::Color color, int starLv);
    static bool SortByNameTrans(const platform::ui::Texture* a, const platform::ui::Texture* b);
    static bool SortByNameTrans2(const platform::ui::Sprite* a, const platform::ui::Sprite* b);
    static bool SortByNameTrans3(const platform::Node* a, const platform::Node* b);
};

// Both line-ups slide in, then the versus mark; the battle screen opens 0.4 s later and
// starts when it is open.
class LoadingFightViewer2 : public LoadingFightBase {
    TK_MESSAGES(LoadingFightViewer2, LoadingFightBase) {
        t.on("OnBlack", &LoadingFightViewer2::OnBlack);
        t.on("PlayEnd", &LoadingFightViewer2::PlayEnd);
    }

public:
    static constexpr int kVersusRenderQueue = 8500;
    static constexpr std::uint8_t kLastCell = 8;
    static constexpr std::uint8_t kFirstAdviserKey = 13;

    platform::ComponentRef<platform::tween::TweenPosition> tweenPositionAttacker, tweenPositionDefender;
    platform::ComponentRef<platform::tween::TweenAlpha> tweenAlphaBackground;
    platform::ComponentRef<platform::ui::Texture> IOSLoadingTexture;
    platform::NodeRef IOSLoadingLabel;
    platform::ComponentRef<loadingFightPlayerItem> playerItem, monsterItem;
    platform::NodeRef vsParent;

    void Init(const LockSceneItem& value) override;
    void UnLockScene() override;
    void OnBlack();
    void PlayEnd();
    void EndPlayerMove();
    void BackToFight();
    using FriendMap = protocol::OrderedMap<std::uint8_t, std::shared_ptr<com::varn::messages::FightFriendDataResponse>>;
    void SetPlayerItemDetail(loadingFightPlayerItem* pItem, const std::shared_ptr<FriendMap>& dis,
                             const std::string& name, bool isAttacker);

protected:
    void awake() override;
};

// The two sides' strategy cards drive in and the restraint between them is shown; then the
// 2D replay opens and starts.
class LoadingFightJunCheViewer : public LoadingFightBase {
    TK_MESSAGES(LoadingFightJunCheViewer, LoadingFightBase) {
        t.on("OnBlack", &LoadingFightJunCheViewer::OnBlack);
        t.on("PlayEnd", &LoadingFightJunCheViewer::PlayEnd);
    }

public:
    static constexpr double kStartDelay = 2.0;

    // The frames' objects (0 the animated frame, 1 the final one); their tween groups start
    // when they are shown.
    std::vector<platform::NodeRef> JunCeMeFrame, JunCeEmenyFram;
    std::vector<platform::ComponentRef<platform::tween::TweenPosition>> tweenPositionCar;
    platform::ComponentRef<platform::tween::TweenAlpha> tweenAlphaBackground;
    platform::ComponentRef<platform::ui::Sprite> spriteStrategy;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteCards;
    int maxValue = 0;
    int value = 0;
    int strategy = -1;

    void Init(const LockSceneItem& value) override;
    void UnLockNet() override;
    void UnLockScene() override;
    void OnBlack();
    void PlayEnd();
    void BackToFight();
    void StartFightGame();

private:
    void showCards();
    void cardsArrived();
    platform::Routine showFrames();
    bool m_restrained = false;
    bool m_arrived = false;
    bool m_started = false;
};

void registerLoadingClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::manager
