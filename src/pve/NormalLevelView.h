#pragma once
// The level screen of a normal dungeon (screens::kNormalLevel): the player's stamina tokens
// and troops, the strategy panel, the simple-mode panel and the button that buys tokens.
// Opened from a quest's jump record it asks once for that dungeon map's generals, whose list
// goes to the dungeon map screen.

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "game/StrategyListScript.h"
#include "platform/ui/Label.h"

namespace com::varn::pve {

class NormalLevelView : public manager::SceneViewer, public data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(NormalLevelView, manager::SceneViewer) {
        t.on("OnSimpleMode", &NormalLevelView::OnSimpleMode);
        t.on("OnBuyToken", &NormalLevelView::OnBuyToken);
    }

    static constexpr int kMusic = 3;
    static constexpr int kTroopsThreshold = 9999;

    // Template fields.
    platform::NodeRef objSimpleMode;
    platform::ComponentRef<platform::ui::Label> labelToken;
    platform::ComponentRef<platform::ui::Label> labelExploit;  // the troops
    // The strategy panel among the screen's children, found when the screen starts; empty
    // when the template has none.
    platform::ComponentRef<com::varn::game::StrategyListScript> strategyList;

    void OnSimpleMode();
    void OnBuyToken();
    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;

    bool isSendDUngeonLis() const { return m_isSendDUngeonLis; }
    // Back in front: the strategy panel may light its notice.
    void OnForceground(bool topViewerIsfullScreen) override;

protected:
    void _OnStart() override;
    void _InitData() override;
    void _OnEable() override;
    void _OnDestroy() override;

private:
    bool m_isSendDUngeonLis = false;
    bool m_registered = false;
};

}  // namespace com::varn::pve
