#pragma once
// The sweep screens: fights of dungeon enemies that the server fights without a battle on
// screen. Each fight is one request; its answer is written into a growing log and scrolled
// into view before the next fight goes out, so one request is in flight at a time.
//
// DungeonAutoFightViewScript (screens::kDungeonAutoFight) sweeps one enemy of a campaign
// dungeon map 1, 5 or 10 times or as often as the tokens allow;
// DungeonAutoFight_HeroViewScript (screens::kDungeonAutoFightHero) sweeps every fightable
// enemy of one hero dungeon map once, in list order.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/PveTargets.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace com::varn::messages {
class DungeonFightResponse;
class DungeonGeneralResponse;
}  // namespace com::varn::messages

namespace com::varn::manager {
class UIButtonEventScript;
}

namespace com::varn::pve {

namespace msg = com::varn::messages;
class DungeonNormalItemScript;

class DungeonAutoFightViewScript : public manager::SceneViewer, public manager::targets::IDungeonAutoFightView {
    TK_MESSAGES(DungeonAutoFightViewScript, manager::SceneViewer) {
        t.on("OnAutoFight", &DungeonAutoFightViewScript::OnAutoFightKey);
        t.on("CanAutoFight", &DungeonAutoFightViewScript::CanAutoFight);
        t.on("SendAutoFihgt", &DungeonAutoFightViewScript::SendAutoFihgt);
        t.on("EndAutoFight", &DungeonAutoFightViewScript::EndAutoFight);
    }

public:
    static constexpr const char* kNoTokens = "体力不足，无法刷怪";
    static constexpr const char* kBagFull = "背包已满，继续刷怪将自动出售所获得物品，确认继续？";
    static constexpr double kStep = 0.2;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<platform::ui::Label> labelFightInfo;
    platform::ComponentRef<platform::ui::Label> labelFightTip;
    std::vector<platform::ComponentRef<manager::UIButtonEventScript>> buttons;
    platform::ComponentRef<platform::ui::ScrollView> panelInfo;

    void setResponse(std::shared_ptr<msg::DungeonGeneralResponse> value);
    const std::shared_ptr<msg::DungeonGeneralResponse>& Response() const { return response; }
    void setFResponse(std::shared_ptr<msg::DungeonFightResponse> value) override;

    // The four sweep buttons pass 1 (once), 2 (5 times), 3 (10 times) or 4 (every token).
    void OnAutoFight(int keyEvent);
    virtual void CanAutoFight(int token);
    virtual void SendAutoFihgt();
    void EndAutoFight();

    bool isRunning() const { return isStartFight; }
    int FightNum() const { return fightNum; }

protected:
    virtual void SetFightInfo(const msg::DungeonFightResponse& r);
    virtual void SendFightRequst();
    // The running state: buttons greyed, the progress text stepping every 0.2 s from
    // `firstStep` on (0: at once).
    void startRunning(double firstStep);
    void UpdateFightTip();
    void setButtonsState(bool normal);

    int fightNum = 0;
    std::string fightInitTip = "刷怪次数";
    int fightTipCount = 0;
    int lineH = 380;
    bool isStartFight = false;
    int allFightNum = 0;
    std::shared_ptr<msg::DungeonGeneralResponse> response;

private:
    void OnAutoFightKey(int keyEvent) { OnAutoFight(keyEvent); }
};

class DungeonAutoFight_HeroViewScript : public DungeonAutoFightViewScript {
    TK_MESSAGES(DungeonAutoFight_HeroViewScript, DungeonAutoFightViewScript) {
        t.on("OnAutoFight", &DungeonAutoFight_HeroViewScript::OnAutoFight);
        t.on("OnAutoSell", &DungeonAutoFight_HeroViewScript::OnAutoSell);
        t.on("SendBuyToke", &DungeonAutoFight_HeroViewScript::SendBuyToke);
        t.on("SendAutoFihgt2", &DungeonAutoFight_HeroViewScript::SendAutoFihgt2);
    }

public:
    static constexpr const char* kNoEnemy = "木有可刷怪的英雄副本";
    static constexpr const char* kBuyTokens = "您的体力为0，是否购买体力，确认继续？";
    static constexpr const char* kFewTokens = "您的体力在全部英雄副本刷怪，确认继续？";
    static constexpr const char* kAllBeaten = "已全部击败";  // the target list with no enemy left

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelMonster;
    platform::ComponentRef<platform::ui::UICheckbox> boxAutoSell;

    std::int32_t DungeonId = 0;
    std::int32_t CurrentDungeonMapId = 0;
    void setTitleName(const std::string& text);
    // Keeps the rows whose enemy can be fought, in the given order.
    void setEnemyList(const std::vector<platform::ComponentRef<DungeonNormalItemScript>>& rows);
    const std::vector<std::shared_ptr<msg::DungeonGeneralModelResponse>>& enemyList() const { return m_enemyList; }

    void OnAutoFight();
    // The auto-sell box reports its state: the fights sell what they win while it is ticked.
    void OnAutoSell(bool isChecked);
    void SendBuyToke();
    void SendAutoFihgt2();
    void CanAutoFight(int token) override;
    void SendAutoFihgt() override;
    bool isAutoSell() const { return isAutoSellItem; }

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void SetFightInfo(const msg::DungeonFightResponse& r) override;
    void SendFightRequst() override;

private:
    void SetEnemyListInfo();

    bool isAutoSellItem = false;
    // The enemies still to sweep; the rows' own models.
    std::vector<std::shared_ptr<msg::DungeonGeneralModelResponse>> m_enemyList;
    // The general of the fight in flight, 0 when none.
    std::int32_t m_sentGeneralId = 0;
};

// The log entry of one answered fight, numbered `entry`.
std::string sweepLogEntry(int entry, const msg::DungeonFightResponse& r);

}  // namespace com::varn::pve
