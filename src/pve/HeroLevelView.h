#pragma once
// The hero dungeon's level screen (screens::kHeroLevel): one map of enemy generals at a time,
// flying in as a grid of ten to a row, with the map's name, its drops, the previous and next
// map, a reset for ingots and the fight on a tapped general. Every map, fight and reset is
// the server's answer to a hero-dungeon request; the screen only asks and lays out.

#include <functional>
#include <memory>
#include <vector>

#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace com::varn::manager {
class UIButtonEventScript;
}

#include "protocol/pve/Dungeon.h"

namespace com::varn::pve {

namespace msg = com::varn::messages;

// One enemy general of a dungeon's grid: portrait, name and fighting capacity, the lock until
// it has an enemy and the defeated mark. A touch sends "OnFight" with the enemy's model to the
// screen that holds the row; a row without an enemy sends nothing.
class DungeonNormalItemScript : public platform::Component {
    TK_MESSAGES(DungeonNormalItemScript, platform::Component) {
        t.on("OnFight", &DungeonNormalItemScript::OnFight);
    }

public:
    // Template fields.
    platform::NodeRef objPo;  // the defeated mark; templates may leave it out
    platform::ComponentRef<platform::ui::Texture> textureDungeonIcon;
    platform::ComponentRef<platform::ui::Label> labelDungeonFight;
    platform::ComponentRef<platform::ui::Label> labelDungeonName;
    platform::NodeRef spriteLock;

    // The screen object told "OnFight"; set by the creator.
    platform::NodeRef MParnt;
    std::int32_t generalId = 0;

    void setModeResponse(std::shared_ptr<msg::DungeonGeneralModelResponse> model);
    const std::shared_ptr<msg::DungeonGeneralModelResponse>& ModeResponse() const { return modeResponse; }
    std::int32_t GeneralId() const { return generalId; }
    void setHasFight(bool value);
    void OnFight();

protected:
    void awake() override;

private:
    void draw();
    std::shared_ptr<msg::DungeonGeneralModelResponse> modeResponse;
    bool hasFight = true;
};

class HerolLevelView : public manager::SceneViewer,
                       public manager::targets::IHerolLevelView,
                       public data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(HerolLevelView, manager::SceneViewer) {
        t.on("OnResetDungeonList", &HerolLevelView::OnResetDungeonList);
        t.on("OnGetDungeonList", &HerolLevelView::OnGetDungeonList);
        t.on("OnBuyToken", &HerolLevelView::OnBuyToken);
        t.on("OnFight", &HerolLevelView::OnFight);
        t.on("UpAutoFight", &HerolLevelView::UpAutoFight);
        t.on("OnDungeonInfo", &HerolLevelView::OnDungeonInfo);
    }

public:
    static constexpr double kFirstStep = 0.1;
    static constexpr double kStep = 0.05;
    static constexpr double kSettle = 0.5;
    static constexpr float kFlyIn = 0.2f;
    static constexpr int kPerRow = 10;
    static constexpr float kCellWidth = 150;
    static constexpr float kCellHeight = 275;
    static constexpr float kStartY = -600;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelUpdateHeroGoldData;
    platform::ComponentRef<platform::ui::Label> dungeonTitleName;
    platform::ComponentRef<platform::ui::Label> labelDiaoLuo;
    platform::NodeRef objPrevios;
    platform::NodeRef objNext;
    platform::NodeRef objTaskTarget;  // the quest-target marker, put on the target's item
    platform::ComponentRef<platform::ui::Panel> panelEnemyLisy;
    platform::NodeRef enemyGrid;      // the items' parent inside the panel
    std::string mPrefabsDungeon = "Prefabs/pve/DungeonNormalItemHero";
    platform::ComponentRef<manager::UIButtonEventScript> buttonBuyToken;
    // The player's stamina beside its buy button, as tokens "/" their maximum; optional.
    platform::ComponentRef<platform::ui::Label> labelToken;

    // The open hero screen, or none.
    static HerolLevelView* Instance;
    static bool Exit() { return Instance != nullptr; }

    void setBossDungeonListResponse(std::shared_ptr<msg::BossDungeonGeneralListResponse> value) override;
    void setBossDungeonResponse(std::shared_ptr<msg::BossDungeonGeneralResponse> value) override;

    void OnFight(std::shared_ptr<msg::DungeonGeneralModelResponse> dm);
    void OnResetDungeonList();
    void OnGetDungeonList(int index);
    void OnBuyToken();
    // The sweep of every fightable enemy of the map (the hero sweep screen).
    void UpAutoFight();
    // The map's drop text on the drop information screen; nothing without one.
    void OnDungeonInfo();
    // A 5 s highlight on the buy-token button, under one key for the screen's life.
    void OpenButButtonLight();
    int ButtonBuyTokenLightKey() const { return buttonBuyTokenLightKey; }
    void OnBack() override;
    void UpdatePlayerProperty(data::cache::Property p, const data::cache::PropertyValue& value) override;
    // Back in front: the strategy panel may light its notice.
    void OnForceground(bool topViewerIsfullScreen) override;

    const std::vector<platform::ComponentRef<DungeonNormalItemScript>>& enemyList() const { return m_enemyList; }
    bool IsFinshEnemyAnimation() const { return m_isFinshEnemyAnimation; }
    bool LockEnemy() const { return m_lockEnemy; }
    std::int32_t currentDungeonMapId() const { return m_currentDungeonMapId; }

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _InitData() override;
    void _OnEable() override;
    void _OnDestroy() override;

private:
    void layOut();
    void AddEnemy();
    void nextStep(double delay);
    void UpdateDungeon(const msg::BossDungeonGeneralResponse& update);
    DungeonNormalItemScript* AddGeneralDungeon(std::int32_t generalId,
                                               std::shared_ptr<msg::DungeonGeneralModelResponse> dm);
    void ClearEnemyList();
    void GeneralMove();
    bool IsCanFight() const;
    void CloseTaskTarger();
    void loadTemplate();

    std::vector<platform::ComponentRef<DungeonNormalItemScript>> m_enemyList;
    std::shared_ptr<const platform::res::Template> m_template;
    std::int32_t m_dungeonId = 0;
    std::int32_t m_currentDungeonMapId = 0;
    std::int32_t m_lastDungeonMapId = 0;
    std::int32_t m_nextDungeonMapId = 0;
    std::string m_dropContent;
    bool m_isSendDUngeonLis = false;
    platform::NodeRef m_tempObj;
    // Single updates that came during a layout or while hidden, in order of arrival.
    std::vector<std::shared_ptr<msg::BossDungeonGeneralResponse>> m_tempBossResponses;
    std::shared_ptr<msg::BossDungeonGeneralListResponse> m_tempBossResponseList;
    // The entries of the map being laid out, in order, still to add.
    std::vector<std::shared_ptr<msg::BossDungeonGeneralResponse>> m_pending;
    bool m_isOnEnable = false;
    double m_nextStep = 0;  // when the next entry step is due
    bool m_isInitEnemyList = false;
    platform::Vec3 m_vPanel;
    platform::ui::Panel::Range m_vPanelClip;
    bool m_lockEnemy = false;
    bool m_isFinshEnemyAnimation = false;
    bool m_watchingTokens = false;
    int buttonBuyTokenLightKey = 0;
};

}  // namespace com::varn::pve
