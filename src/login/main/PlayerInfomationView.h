#pragma once
// The player's own information panel that screen templates carry: name, level, money,
// gold, VIP level, experience, icon, the game date taking turns with population and
// area, fighting capacity, prestige, challenges, rank and military merit, each live
// from the player properties. A press on it opens a small detail popup with the
// player's office, level and experience.

#include <string>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/SecondUpdater.h"
#include "framework/widgets/RollingLabels.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::manager::mainui {

class PlayerDetailViewer;

class PlayerInfomationViewScript : public ComponentViewer,
                                   public com::varn::data::cache::PlayerPropertyUpdater,
                                   public com::oru::core::ISecondUpdate {
    TK_MESSAGES(PlayerInfomationViewScript, ComponentViewer) {
        t.on("OnDetail", &PlayerInfomationViewScript::OnDetail);
        t.on("OnRecharge", &PlayerInfomationViewScript::OnRecharge);
        t.on("OnPlayerDetail", &PlayerInfomationViewScript::OnPlayerDetail);
        t.on("OnPlayerDetailDel", &PlayerInfomationViewScript::OnPlayerDetailDel);
        t.on("DelPlayerDetailScript", &PlayerInfomationViewScript::DelPlayerDetailScript);
    }

    static constexpr int kChallengeText = 10291;
    static constexpr int kOwnDetailScreen = 60001;
    static constexpr int kRechargeFunction = 90002;

    // Template fields; every widget is optional.
    platform::ComponentRef<platform::ui::Sprite> spritePlayerIcon;
    platform::ComponentRef<platform::ui::Label> labelPlayerName;
    platform::ComponentRef<platform::ui::Label> labelPlayerLevel;
    platform::ComponentRef<platform::ui::Label> labelCoin;
    platform::ComponentRef<platform::ui::Label> labelGold;
    platform::ComponentRef<LabelTickUpdater> ltuCoin;
    platform::ComponentRef<LabelTickUpdater> ltuGold;
    platform::ComponentRef<platform::ui::Label> labelVipLevel;
    platform::ComponentRef<platform::ui::Label> labelDate;
    platform::ComponentRef<LabelTickUpdater> ltuDate;
    platform::ComponentRef<platform::ui::Slider> exp_;
    platform::ComponentRef<platform::ui::Label> labelFight_CapaCity;
    platform::ComponentRef<platform::ui::Label> labelPretige;
    platform::ComponentRef<platform::ui::Label> labelcChallengeNum;
    platform::ComponentRef<platform::ui::Label> labelRank;
    platform::ComponentRef<platform::ui::Label> labelExploit;

    // State.
    float expf_ = 0;
    float nextExp = 0;
    int updateDateTime = 20;
    int lastUpdateDateTime = 0;
    int lastUpdateIndex = 0;  // 0 date, 1 population, 2 area
    std::string cacheDate;
    std::string cachePop;
    std::string cacheArea;

    PlayerDetailViewer* playerDetail() const;

    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;
    void OnUpdate() override;

    void OnDetail();
    void OnRecharge();
    void OnPlayerDetail();
    void OnPlayerDetailDel();
    // The popup finished closing.
    void DelPlayerDetailScript();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // An open popup goes with the panel.
    void onDestroy() override;

private:
    // The properties the present widgets stand for, in registration order.
    std::vector<com::varn::data::cache::Property> properties() const;
    bool hasDate() const { return labelDate || ltuDate; }
    void showDate(const std::string& text);
    // A new date, population or area: kept, shown at once, and its turn starts over.
    void keepTurn(std::string& cache, const std::string& text, int index);
    void refreshExp();

    platform::ComponentRef<PlayerDetailViewer> m_playerDetail;
};

// The popup: office, level and experience, scaled in when it starts and out when it closes.
class PlayerDetailViewer : public platform::Component {
    TK_MESSAGES(PlayerDetailViewer, platform::Component) {
        t.on("OnPlayerDetailDel", &PlayerDetailViewer::OnPlayerDetailDel);
        t.on("EndClose", &PlayerDetailViewer::EndClose);
    }

    static constexpr int kExpText = 1005;

    // Template fields.
    platform::ComponentRef<platform::tween::TweenScale> tween;
    platform::ComponentRef<platform::ui::Label> labelGZ;
    platform::ComponentRef<platform::ui::Label> labelJW;
    platform::ComponentRef<platform::ui::Label> labelJY;

    PlayerInfomationViewScript* Mviewer() const { return m_viewer.get(); }
    void setMviewer(PlayerInfomationViewScript* viewer) { m_viewer = viewer; }

    // The popup's own close control asks the panel, which plays the close.
    void OnPlayerDetailDel();
    void Close();
    void EndClose();

protected:
    void start() override;

private:
    platform::ComponentRef<PlayerInfomationViewScript> m_viewer;
};

}  // namespace com::varn::manager::mainui
