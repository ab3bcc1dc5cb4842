/*
 * Declares components that take a response through a setter and show it on widgets wired in from a
 * template. Button and clip messages reach their handlers by the strings registered in
 * TK_MESSAGES, while the owning code calls the public setters directly. The two panels that count
 * time implement ISecondUpdate and remember in m_ticker which SecondUpdater they registered with.
 * Control goes back up by two routes: the status panel holds a raw pointer to its view, and the
 * world boss panel sends named messages to a node.
 */
#pragma once
// The panels of the boss fight screen: the status panel (boss HP with its 10 % floor, the
// start countdown, the player's own wait and its clear button, start, auto fight and inspire),
// its waiting panel, the harm ranking, and the two panels of the world boss (time left,
// revival cool-down and the result with its awards).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SecondUpdater.h"
#include "framework/targets/PveTargets.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace com::varn::messages {
// These two appear below only as reference parameters, so a declaration is enough here; code that
// reads their fields must include the full message header.
class BossFightRankingResponse;
class ResourceResponse;
}

namespace com::varn::pve::boss {

namespace msg = com::varn::messages;

// Only a pointer to this class is stored below, so its full type is not needed and this header
// does not depend on the view's header.
class BossFightViewScript;

// Registers no messages and has no field for the menu: its owner drives it through the two
// setters, and what it shows lives in the labels alone. The status panel reaches it through
// waitInfo.
class BossWaitInfoScript : public platform::Component {
    TK_MESSAGES(BossWaitInfoScript, platform::Component) {}
    static constexpr int kPeopleText = 10050;

    platform::ComponentRef<platform::ui::Label> labelPlayerNum;
    platform::ComponentRef<platform::ui::Label> labelBossNum;
    platform::ComponentRef<platform::ui::Label> labelBossName;

    void setResponse(const msg::BossFightMenuResponse& menu);
    void setBossFightPeopleNumber(std::int32_t n);
};

// Combines three roles: an engine component, a receiver of OnUpdate through ISecondUpdate, and the
// interface through which other code sets the HP without knowing this class. Whether a fight may
// start depends on two separate counters, see CanFight.
class BossViewInfoScript : public platform::Component,
                           public com::oru::core::ISecondUpdate,
                           public manager::targets::IBossFightViewScriptBossViewInfo {
    TK_MESSAGES(BossViewInfoScript, platform::Component) {
        // The strings are what senders use. A method can be renamed freely, but a changed string
        // cuts off its senders without a compile error, so odd spellings such as
        // "ClostAutoResetCdTime" have to stay.
        t.on("OnStartFight", &BossViewInfoScript::OnStartFight);
        t.on("OnAutoFight", &BossViewInfoScript::OnAutoFight);
        t.on("OnResultFight", &BossViewInfoScript::OnResultFight);
        t.on("OnGuWu", &BossViewInfoScript::OnGuWu);
        t.on("CloseAutoFunction", &BossViewInfoScript::CloseAutoFunction);
        t.on("ClostAutoResetCdTime", &BossViewInfoScript::ClostAutoResetCdTime);
    }

    static constexpr int kHpText = 1005;
    static constexpr int kWaitOverText = 10049;
    static constexpr int kInspireText = 10048;
    static constexpr int kFightEffect = 10220;
    static constexpr int kJoinWait = 30;
    static constexpr float kEffectDelay = 1.0f;
    static constexpr float kColourSwing = 0.6f;

    // Template fields.
    platform::ComponentRef<BossWaitInfoScript> waitInfo;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelHP;
    platform::ComponentRef<platform::ui::Label> labelTime;
    platform::ComponentRef<platform::ui::Label> labelFight1;
    platform::ComponentRef<platform::ui::Label> blFightWaitTime;
    platform::ComponentRef<platform::ui::Slider> sliderHP;
    platform::NodeRef objTime;
    platform::NodeRef clearCDFight;
    platform::NodeRef oG1;
    platform::NodeRef objAutoFight;
    platform::NodeRef notifStartFight;  // the start button
    platform::NodeRef startFightInfo;
    platform::NodeRef objButtonAutoFight;
    platform::ComponentRef<platform::ui::Label> labelRewardAddition;
    std::vector<platform::NodeRef> objFight;

    // Not owned and null until the owner sets it, so it must be checked before use and must not
    // outlive the view.
    BossFightViewScript* parentView = nullptr;
    // Raised by the "ClostAutoResetCdTime" message; that handler never lowers it again.
    bool IsColstAutoFightCd = false;
    // HP is the value that IsEnd tests, RealHP the one that setRealHP stores. The two can differ,
    // so writing one does not replace writing the other.
    std::int32_t HP = 0;
    std::int32_t RealHP = 0;

    // Returns a reference to the member itself, null before the first setResponse and changed by
    // the next one. A caller that needs the menu for longer copies the pointer.
    const std::shared_ptr<msg::BossFightMenuResponse>& Response() const { return response; }
    // Takes the pointer by value and so shares ownership: the menu stays alive while the panel
    // holds it, even if the sender lets go.
    void setResponse(std::shared_ptr<msg::BossFightMenuResponse> menu);
    // HP is a whole number, so 1 still counts as alive and 0 or less as dead. RealHP plays no part
    // here.
    bool IsEnd() const { return HP < 1; }
    // Both counters must be exactly 0. With fight_wait_Time 0 and bl_wait_Time 12 the answer is
    // false, and a negative counter would block the fight too, so a countdown has to stop at 0.
    bool CanFight() const { return fight_wait_Time == 0 && bl_wait_Time == 0; }
    // The active flag of the objAutoFight node is itself the state; there is no separate bool.
    // Hiding that node for a mere visual reason would therefore switch auto fight off, and an
    // unset reference reads as off.
    bool AutoFight() const { return objAutoFight && objAutoFight->activeSelf(); }
    std::int32_t fightWaitTime() const { return fight_wait_Time; }
    std::int32_t waitTime() const { return bl_wait_Time; }
    bool colourAnimated() const { return setHpTweenColor; }

    // Stores the number only: neither the bar nor the label is touched, and IsEnd keeps answering
    // from HP. Showing a change takes a separate call such as SetHp.
    void setRealHP(std::int32_t value) override { RealHP = value; }
    void SetHp(bool isImmediate) override;
    void SetWaitTime(std::int32_t time);
    void OpenClertCd();
    void ReduceHp(std::int32_t harm);

    void OnStartFight();
    void OnAutoFight();
    void OnResultFight();
    void OnGuWu(int index);
    void CloseAutoFunction();
    void ClostAutoResetCdTime() { IsColstAutoFightCd = true; }
    void OnUpdate() override;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void KillBoss1();
    void KillBoss2();
    void showFightEffect();
    void setSliderHpColorAnim();
    void setStartButton(bool shown, bool highlighted);
    void regist(bool on);

    std::shared_ptr<msg::BossFightMenuResponse> response;
    // Both counters start at 0, so CanFight is already true before a menu has been set; callers
    // that need a menu must test Response() as well.
    std::int32_t fight_wait_Time = 0;
    std::int32_t bl_wait_Time = 0;
    bool skill1 = false;
    bool skill2 = false;
    bool setHpTweenColor = false;
    platform::ComponentRef<com::oru::core::SecondUpdater> m_ticker;  // the one registered with
};

// Reached in two ways: the interface hands over a whole response, and the public setters fill
// single lines.
class BossFightInfoListScript : public platform::Component,
                                public manager::targets::IBossFightViewScriptBossFightInfo {
    TK_MESSAGES(BossFightInfoListScript, platform::Component) {
        t.on("OnCloseFightInfo", &BossFightInfoListScript::OnCloseFightInfo);
    }

    static constexpr int kPeopleText = 10041;
    static constexpr int kOwnText = 10042;
    static constexpr int kNoPercentText = 10043;
    static constexpr int kRowText = 10044;

    // Template fields.
    std::vector<platform::ComponentRef<platform::ui::Label>> fightInfos;
    platform::ComponentRef<platform::ui::Label> labelPlayerNum;
    platform::ComponentRef<platform::ui::Label> labelFight;
    platform::ComponentRef<platform::tween::TweenPosition> tween;

    const std::shared_ptr<msg::BossFightResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<msg::BossFightResponse> value) override;
    void SetBossFightPlayerNum(std::int32_t num);
    // Own harm is a 32-bit whole number here, while SetFightInfo takes a double, so harm above
    // 2,147,483,647 fits only a ranking row.
    void SetMeBossFightHarm(std::int32_t harm, double harmPercent);
    void ClearList();
    void SetFightInfo(int rank, const std::string& name, double harm, double harmPercent);
    void OnCloseFightInfo();

private:
    std::shared_ptr<msg::BossFightResponse> response;
    // Starts true, so the panel counts as open before the first "OnCloseFightInfo".
    bool isOpen = true;
};

// Knows its screen only as the node parentView and talks to it by message name, so it needs no
// screen type. It receives OnUpdate through ISecondUpdate like the status panel.
class BossWorldInfoScript : public platform::Component, public com::oru::core::ISecondUpdate {
    TK_MESSAGES(BossWorldInfoScript, platform::Component) {
        t.on("OnFight", &BossWorldInfoScript::OnFight);
        t.on("OnSetAutoFight", &BossWorldInfoScript::OnSetAutoFight);
        t.on("OnStopAutoFight", &BossWorldInfoScript::OnStopAutoFight);
        t.on("ShowMoneyTip", &BossWorldInfoScript::ShowMoneyTip);
        t.on("HideMoneyTip", &BossWorldInfoScript::HideMoneyTip);
    }

    static constexpr int kRemainText = 10051;
    static constexpr int kReliveText = 10052;
    static constexpr int kGoldCostText = 2102;
    static constexpr int kMoneyCostText = 2104;
    static constexpr int kTipText = 1012;
    static constexpr int kStopAutoText = 50003;
    static constexpr int kNoClearWindow = 5;
    static constexpr float kAutoAfter = 1.0f;
    static constexpr float kTipShown = 1.0f;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelRemainCdTime;
    platform::ComponentRef<platform::ui::Label> labelReliveCdTime;
    platform::ComponentRef<platform::ui::Label> labelConsume;
    platform::NodeRef parentFightButton;
    platform::ComponentRef<platform::ui::Slider> sliderRemainTime;
    platform::ComponentRef<platform::ui::Label> labelMoneyTip;
    platform::NodeRef parentView;  // told "OnWorldFight", "OnWorldFight2" and "OnWorldEndFight"

    const std::shared_ptr<msg::ExpeditionResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<msg::ExpeditionResponse> value);
    bool isAutoFight() const { return m_isAutoFight; }

    void OnUpdate() override;
    void OnFight();
    // Only stores the flag and starts no fight by itself. The private OnAutoFight is a different
    // method and is not in the message table.
    void OnSetAutoFight(bool isActivate) { m_isAutoFight = isActivate; }
    void OnStopAutoFight();
    void ShowMoneyTip();
    void HideMoneyTip();

protected:
    void start() override;
    void onDestroy() override;

private:
    void Init();
    void OnEnd();
    void OnAutoFight();
    void send(const char* message);

    std::shared_ptr<msg::ExpeditionResponse> response;
    // Each countdown is paired with a maximum of its own; all four start at 0, so a division by a
    // maximum needs a check first.
    std::int32_t remainTime = 0, maxRemainTime = 0;
    std::int32_t reliveTime = 0, maxReliveTime = 0;
    bool sendFight = false;
    bool sendClearCD = false;
    bool sendEndFight = false;
    bool isInst = false;
    bool m_isAutoFight = false;
    bool lockSendFight = false;
    platform::ComponentRef<com::oru::core::SecondUpdater> m_ticker;
};

// The text of one award of the world boss: a resource as its amount and name, an item by its
// name (with its count from 2 up).
std::string worldAwardText(const msg::ResourceResponse& award, bool winAward);

class BossWorldResultScript : public platform::Component {
    TK_MESSAGES(BossWorldResultScript, platform::Component) {}
    static constexpr int kRankText = 10053;
    static constexpr int kNoWinTitle = 10054;

    platform::ComponentRef<platform::ui::Label> labelTitle;
    // These three lists are wired separately and nothing in their types ties their lengths
    // together, so an index has to be checked against each list.
    std::vector<platform::ComponentRef<platform::ui::Label>> labelRanks;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelNames;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelHarms;
    platform::ComponentRef<platform::ui::Label> labelAward1;
    platform::ComponentRef<platform::ui::Label> labelAward1T;
    platform::ComponentRef<platform::ui::Label> labelAward2;
    platform::ComponentRef<platform::ui::Label> labelAward2T;

    const std::shared_ptr<msg::ExpeditionFightResultResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<msg::ExpeditionFightResultResponse> value);
    // Static and without access to the response, so a rank can be turned into text without a
    // panel.
    static std::string getRankString(int rank);

private:
    void row(std::size_t i, const msg::BossFightRankingResponse& entry);
    std::shared_ptr<msg::ExpeditionFightResultResponse> response;
};

}  // namespace com::varn::pve::boss
