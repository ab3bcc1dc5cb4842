/*
 * Fills the boss battle's panels from server responses and keeps their countdowns running between
 * responses. The status and world boss panels register with the SceneManager's SecondUpdater, and
 * their OnUpdate takes one off each running counter, changes buttons and starts fights when a
 * counter runs out. Fight starts go through parentView, by direct call or by named message, while
 * the status panel also sends some requests itself. Counters and one-shot flags decide whether a
 * start may go out, so they must be set before the calls that test them. The ranking and result
 * panels only display what they are given.
 */
#include "pve/boss/BossPanels.h"

#include <cmath>
#include <cstdio>

#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Logger.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "game/MainHooks.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/pve/BossFight.h"
#include "protocol/pve/Expedition.h"
#include "startup/ComponentPrefabManager.h"
#include "pve/boss/BossFightViewScript.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::pve::boss {

using com::oru::data::ConstDict;
using manager::Utils;

namespace {

using com::varn::manager::setText;

using com::oru::data::constText;
std::string format(int id, std::initializer_list<std::string> args) { return manager::compositeFormat(constText(id), args); }

void show(const platform::NodeRef& node, bool on) {
    if (node) node->setActive(on);
}
void showLabel(const platform::ComponentRef<platform::ui::Label>& label, bool on) {
    if (label) label->node().setActive(on);
}

// A percentage as plain decimal text: no trailing zeros.
std::string plainDecimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    // For a percentage the dot stops the stripping before the whole part: 100.00 becomes 100,
    // 12.50 becomes 12.5 and 0.00 becomes 0.
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string twoDecimals(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

com::oru::core::SecondUpdater* ticker() {
    auto* sm = manager::SceneManager::Instance();
    return sm ? sm->SecondUpdater() : nullptr;
}

// Looks at the node's own components, not its children, and returns the first that implements the
// interface, or null.
manager::mainui::IFunctionNotify* notifyOn(platform::Node* node) {
    if (!node) return nullptr;
    for (platform::Component* c : node->components())
        if (auto* n = dynamic_cast<manager::mainui::IFunctionNotify*>(c)) return n;
    return nullptr;
}

}  // namespace

// ---- Waiting panel ----

void BossWaitInfoScript::setResponse(const msg::BossFightMenuResponse& menu) {
    setText(labelBossNum, std::to_string(menu.MaxHp()));
    if (labelBossName) {
        // Names are shown literally, so tags inside one don't change the label.
        labelBossName->markup = false;
        labelBossName->setText(menu.BossName().value_or(""));
    }
}

void BossWaitInfoScript::setBossFightPeopleNumber(std::int32_t n) { setText(labelPlayerNum, format(kPeopleText, {std::to_string(n)})); }

// ---- Status panel ----

void BossViewInfoScript::start() { regist(true); }
void BossViewInfoScript::onEnable() {
    // Until start has run, registration is left to it; after that each enable undoes the last
    // onDisable.
    if (hasStarted()) regist(true);
}
void BossViewInfoScript::onDisable() { regist(false); }
void BossViewInfoScript::onDestroy() { regist(false); }

void BossViewInfoScript::regist(bool on) {
    // m_ticker doubles as the registered flag. onDisable followed by onDestroy therefore
    // unregisters once, and if there was no ticker it stays empty and a later enable tries again.
    if (on == static_cast<bool>(m_ticker)) return;
    if (on) {
        if (auto* t = ticker()) {
            t->Regist(this);
            m_ticker = t;
        }
        return;
    }
    m_ticker->Unregist(this);
    m_ticker = {};
}

void BossViewInfoScript::setResponse(std::shared_ptr<msg::BossFightMenuResponse> menu) {
    response = std::move(menu);
    if (!response) return;
    if (waitInfo) waitInfo->setResponse(*response);
    // A response without the hp field keeps the HP counted so far.
    if (response->__isset.hp) HP = RealHP = response->Hp();
    if (labelName) {
        labelName->markup = false;
        labelName->setText(response->BossName().value_or(""));
    }
    setText(labelHP, std::to_string(HP) + "/" + std::to_string(response->MaxHp()));
    const bool world = parentView && parentView->isWorldBoss();
    if (!world) {
        const std::int32_t date = response->DateTime();
        if (date < 1) {
            show(objTime, false);
            show(objButtonAutoFight, true);
            show(startFightInfo, true);
        } else {
            show(objButtonAutoFight, false);
            show(startFightInfo, false);
            show(objTime, true);
            setText(labelTime, Utils::GetDurationTimeString(date));
        }
        // Must be stored before SetWaitTime, which can go straight into OnStartFight, and that
        // refuses while fight_wait_Time is 1 or more.
        fight_wait_Time = date;
        show(oG1, response->Inspire() != 100);
        setText(labelFight1, format(kInspireText, {std::to_string(response->Inspire())}));
        SetWaitTime(response->ForcesTime());
        if (fight_wait_Time < 1 && parentView) parentView->StartBossGame();
    }
    SetHp(true);
}

// Draws HP as text and bar and reveals the objFight objects. Outside a world boss fight the
// display has a floor: with maxHp 5000 and HP 300, it reads 500 of 5000 and the bar stands at 0.1,
// though the HP member stays 300. A maxHp of 0 gives an empty ratio instead of a division by zero.
void BossViewInfoScript::SetHp(bool isImmediate) {
    if (HP < 0) HP = 0;
    const std::int32_t maxHp = response ? response->MaxHp() : 0;
    const bool world = parentView && parentView->isWorldBoss();
    float v = 0;
    if (world || HP >= maxHp / 10) {
        setText(labelHP, format(kHpText, {std::to_string(HP), std::to_string(maxHp)}));
        v = maxHp > 0 ? static_cast<float>(static_cast<double>(HP) / maxHp) : 0.0f;
    } else {
        // Below a tenth the bar and the text stop at a tenth; the menu keeps the floor.
        if (response) response->setHp(maxHp / 10);
        setText(labelHP, format(kHpText, {std::to_string(maxHp / 10), std::to_string(maxHp)}));
        v = 0.1f;
        setSliderHpColorAnim();
    }
    if (sliderHP) sliderHP->setValue(v);
    if (objFight.size() >= 2) {
        // On a fresh response the objects that belong to the current HP appear at once, without
        // the effect; setting the flags keeps the effect from playing for them later.
        if (isImmediate) {
            if (v <= 0.3f) {
                skill1 = skill2 = true;
                KillBoss1();
            } else if (v <= 0.7f) {
                skill2 = true;
                KillBoss2();
            }
        } else if (v >= 0.39f && v <= 0.41f && !skill1) {
            skill1 = true;
            showFightEffect();
            invoke("KillBoss1", kEffectDelay, [this] { KillBoss1(); });
        } else if (v >= 0.69f && v <= 0.71f && !skill2) {
            skill2 = true;
            showFightEffect();
            invoke("KillBoss2", kEffectDelay, [this] { KillBoss2(); });
        }
    }
    // Reached mainly by a world boss, whose text shows the true HP while the bar still stops at a
    // tenth.
    if (v < 0.1f) {
        if (sliderHP) sliderHP->setValue(0.1f);
        setSliderHpColorAnim();
    }
}

void BossViewInfoScript::showFightEffect() {
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kFightEffect);
    if (platform::Node* n = Utils::getInst(tmpl, &node())) n->setActive(true);
}

void BossViewInfoScript::KillBoss1() {
    if (objFight.size() < 2) return;
    show(objFight[1], true);
    show(objFight[0], true);
}

void BossViewInfoScript::KillBoss2() {
    if (objFight.empty()) return;
    show(objFight[0], true);
}

void BossViewInfoScript::setSliderHpColorAnim() {
    if (setHpTweenColor) return;
    // Set before the null checks, so the setup is tried once per panel, however often SetHp runs
    // at low HP.
    setHpTweenColor = true;
    if (!sliderHP || !sliderHP->foreground) return;
    platform::Node& bar = sliderHP->foreground->node();
    auto* tween = bar.getComponentExact<platform::tween::TweenColor>();
    if (!tween) tween = &bar.addComponent<platform::tween::TweenColor>();
    tween->from = platform::Color{0, 1, 0, 1};
    tween->to = platform::Color{1, 0, 0, 1};
    tween->duration = kColourSwing;
    tween->style = 2;  // ping-pong
    tween->playForward();
}

void BossViewInfoScript::setStartButton(bool shown, bool highlighted) {
    if (!notifStartFight) return;
    if (auto* notify = notifyOn(notifStartFight.get())) {
        if (highlighted)
            notify->SetState(3, 0, true);
        else
            notify->CloseHightLight();
    }
    notifStartFight->setActive(shown);
}

// Sets the rest time between fights and the controls that go with it. At 0 or less, auto fight
// tries to start at once and the button is left as it was; otherwise the highlighted button
// appears. With time left, the button is hidden and clearCDFight shows if the view allows it.
void BossViewInfoScript::SetWaitTime(std::int32_t time) {
    bl_wait_Time = time;
    setText(blFightWaitTime, time <= 0 ? constText(kWaitOverText) : Utils::GetDurationTimeString(time));
    if (time < 1) {
        show(clearCDFight, false);
        if (AutoFight()) {
            OnStartFight();
            return;
        }
        setStartButton(true, true);
        showLabel(blFightWaitTime, true);
    } else {
        show(clearCDFight, parentView && parentView->CanClerCd());
        setStartButton(false, false);
        showLabel(blFightWaitTime, true);
    }
}

void BossViewInfoScript::OnUpdate() {
    if (fight_wait_Time > 0) {
        --fight_wait_Time;
        setText(labelTime, Utils::GetDurationTimeString(fight_wait_Time));
        // The battle opens on this tick. StartBossGame comes before the automatic start, which
        // OnStartFight still refuses if the rest time is running; in that case the second
        // countdown below starts the fight.
        if (fight_wait_Time == 0) {
            show(objTime, false);
            show(startFightInfo, true);
            if (parentView) parentView->StartBossGame();
            show(objButtonAutoFight, true);
            if (AutoFight()) OnStartFight();
        }
    }
    if (bl_wait_Time >= 1) {
        --bl_wait_Time;
        setText(blFightWaitTime, Utils::GetDurationTimeString(bl_wait_Time));
        if (bl_wait_Time == 0 && HP >= 0) {
            setText(blFightWaitTime, constText(kWaitOverText));
            setStartButton(true, true);
            if (AutoFight() && parentView && parentView->OnStartFight()) show(clearCDFight, false);
        }
    }
}

// Both counters must have run out and the view must accept before anything changes here.
void BossViewInfoScript::OnStartFight() {
    if (fight_wait_Time >= 1 || bl_wait_Time >= 1) return;
    if (!parentView || !parentView->OnStartFight()) return;
    if (IsColstAutoFightCd) return;
    // The join wait makes the first check refuse another start until it has counted down or
    // SetWaitTime replaces it.
    bl_wait_Time = kJoinWait;
    setStartButton(false, false);
    showLabel(blFightWaitTime, false);
}

void BossViewInfoScript::OnAutoFight() {
    // Flipped before AutoFight() is read, so the lines below work with the state after the click.
    // While a rest is running the button stays hidden and the countdown visible in either state.
    if (objAutoFight) objAutoFight->setActive(!objAutoFight->activeSelf());
    const bool on = AutoFight();
    if (bl_wait_Time < 1) {
        showLabel(blFightWaitTime, !on);
        if (notifStartFight) notifStartFight->setActive(!on);
    } else {
        showLabel(blFightWaitTime, true);
        if (notifStartFight) notifStartFight->setActive(false);
    }
    if (on) OnStartFight();
}

void BossViewInfoScript::OnResultFight() {
    // With this flag the rest is skipped locally, and under auto fight SetWaitTime(0) goes
    // straight on to the next start. Otherwise the server is asked.
    if (IsColstAutoFightCd) {
        SetWaitTime(0);
        return;
    }
    io::RequestFactory::SendBossFightRequest(3, response ? response->ActivityId() : 0);
}

void BossViewInfoScript::OnGuWu(int index) {
    io::RequestFactory::SendBossFightRequest(static_cast<std::uint8_t>(index), response ? response->ActivityId() : 0);
}

void BossViewInfoScript::CloseAutoFunction() { show(clearCDFight, false); }

void BossViewInfoScript::OpenClertCd() {
    if (bl_wait_Time != 0) show(clearCDFight, true);
}

void BossViewInfoScript::ReduceHp(std::int32_t harm) {
    HP -= harm;
    SetHp(false);
    // HP drops with the hits shown and RealHP is the reference. Once HP lags more than kHpSnap
    // above it, HP jumps down to it; as SetHp has already run, the jump is drawn by the next call.
    if (HP > RealHP + BossFightViewScript::kHpSnap) HP = RealHP;
}

// ---- Ranking panel ----

void BossFightInfoListScript::setResponse(std::shared_ptr<msg::BossFightResponse> value) {
    response = std::move(value);
    if (!response) return;
    SetBossFightPlayerNum(response->PlayerNum());
    SetMeBossFightHarm(response->Harm(), response->Harm_percent());
    // A response without a ranking leaves the old rows in place. With one, all rows are hidden
    // first, so a shorter list leaves no stale names and a null entry leaves its row hidden.
    if (const auto& ranking = response->Ranking()) {
        ClearList();
        for (std::size_t i = 0; i < ranking->size(); ++i)
            if ((*ranking)[i])
                SetFightInfo(static_cast<int>(i), (*ranking)[i]->Name().value_or(""), (*ranking)[i]->Harm(),
                             (*ranking)[i]->Harm_percent());
    }
}

void BossFightInfoListScript::SetBossFightPlayerNum(std::int32_t num) {
    setText(labelPlayerNum, format(kPeopleText, {std::to_string(num)}));
}

void BossFightInfoListScript::SetMeBossFightHarm(std::int32_t harm, double harmPercent) {
    const std::string percent = harmPercent == 0 ? constText(kNoPercentText) : plainDecimal(harmPercent);
    setText(labelFight, format(kOwnText, {Utils::GetValString(harm, 999999), percent}));
}

void BossFightInfoListScript::ClearList() {
    for (auto& row : fightInfos)
        if (row) row->node().setActive(false);
}

// rank counts from 0 and selects the row; ranks without a row are ignored. The text shows rank + 1
// and cuts the harm to a whole number, 1234.9 becoming 1234.
void BossFightInfoListScript::SetFightInfo(int rank, const std::string& name, double harm, double harmPercent) {
    if (rank < 0 || static_cast<std::size_t>(rank) >= fightInfos.size() || !fightInfos[static_cast<std::size_t>(rank)])
        return;
    auto& row = fightInfos[static_cast<std::size_t>(rank)];
    row->node().setActive(true);
    row->markup = false;  // other players' names
    const std::string percent = harmPercent == 0 ? constText(kNoPercentText) : twoDecimals(harmPercent);
    row->setText(format(kRowText, {std::to_string(rank + 1), name,
                                   std::to_string(static_cast<long long>(std::trunc(harm))), percent}));
    // The first five rows get 5 down to 1: rank 0 gives 5, rank 4 gives 1, and so does every later
    // one.
    row->color = manager::Color_::GetTraitColor(static_cast<std::uint8_t>(rank <= 4 ? 5 - rank : 1));
}

void BossFightInfoListScript::OnCloseFightInfo() {
    // isOpen is the direction of the next play, so it is used first and flipped afterwards.
    if (tween) tween->play(isOpen);
    isOpen = !isOpen;
}

// ---- World boss panel ----

void BossWorldInfoScript::start() {
    // Registered until onDestroy, with no break while disabled; isInst makes ticks before the
    // first response do nothing.
    if (auto* t = ticker()) {
        t->Regist(this);
        m_ticker = t;
    }
}

void BossWorldInfoScript::onDestroy() {
    if (m_ticker) m_ticker->Unregist(this);
    m_ticker = {};
}

void BossWorldInfoScript::send(const char* message) {
    if (parentView) parentView->sendMessage(message);
}

void BossWorldInfoScript::setResponse(std::shared_ptr<msg::ExpeditionResponse> value) {
    response = std::move(value);
    if (response) Init();
}

void BossWorldInfoScript::Init() {
    isInst = true;
    remainTime = response->Fight_surplus_time();
    // Arms OnEnd, so a fight that has already ended is reported on the next tick.
    if (remainTime == 0) sendEndFight = true;
    // The longest time seen counts as the full bar: after 600, a response with 450 left is drawn
    // as 450 / 600, or 0.75 on the next ticks, less the seconds counted.
    maxRemainTime = std::max(maxRemainTime, remainTime);
    setText(labelRemainCdTime, format(kRemainText, {Utils::GetDurationTimeString(remainTime)}));
    reliveTime = response->Resurrection_cd();
    maxReliveTime = std::max(maxReliveTime, reliveTime);
    if (reliveTime == 0) sendFight = true;
    sendClearCD = true;
    setText(labelReliveCdTime, format(kReliveText, {Utils::GetDurationTimeString(reliveTime)}));
    if (response->__isset.consume) {
        // The exact recruit money, not the abbreviated amount the screen shows.
        const auto money = data::cache::PropertyAsInt64(
            data::cache::PlayerManager::instance().GetProperty(data::cache::Property::recruit_money));
        if (money < response->Consume())
            setText(labelConsume, format(kGoldCostText, {std::to_string(response->ConsumeGold())}));
        else
            setText(labelConsume, format(kMoneyCostText, {std::to_string(response->Consume())}));
        // Built from the text just put into labelConsume, so it has to come after the price is
        // chosen.
        setText(labelMoneyTip, format(kTipText, {labelConsume ? labelConsume->text : std::string{}}));
    }
}

void BossWorldInfoScript::OnUpdate() {
    if (!isInst) return;
    if (remainTime < 1) {
        OnEnd();
    } else {
        --remainTime;
        // The tick that reaches 0 only arms the flag; the next one enters OnEnd, which sends the
        // message once and clears it.
        sendEndFight = remainTime == 0;
        setText(labelRemainCdTime, format(kRemainText, {Utils::GetDurationTimeString(remainTime)}));
        if (sliderRemainTime && maxRemainTime > 0)
            sliderRemainTime->setValue(static_cast<float>(remainTime) / static_cast<float>(maxRemainTime));
    }
    if (reliveTime > 0) {
        --reliveTime;
        sendFight = reliveTime == 0;
        setText(labelReliveCdTime, format(kReliveText, {Utils::GetDurationTimeString(reliveTime)}));
        // True while no more than kNoClearWindow has passed since the longest wait began. The
        // fight button stays hidden for that stretch, then appears, and auto fight queues one
        // OnAutoFight under lockSendFight.
        if (reliveTime + kNoClearWindow >= maxReliveTime) {
            show(parentFightButton, false);
        } else {
            show(parentFightButton, true);
            if (m_isAutoFight && !lockSendFight) {
                lockSendFight = true;
                invoke("OnAutoFight", kAutoAfter, [this] { OnAutoFight(); });
            }
        }
    }
    // Starts the next fight when the wait runs out. maxReliveTime stays 0 until a response has
    // carried a wait, so entering without one sends nothing by itself.
    if (reliveTime <= 0 && sendFight && maxReliveTime > 0) {
        sendFight = false;
        send("OnWorldFight2");
    }
}

void BossWorldInfoScript::OnEnd() {
    if (!sendEndFight) return;
    sendEndFight = false;
    send("OnWorldEndFight");
}

void BossWorldInfoScript::OnAutoFight() {
    // A manual OnFight in the meantime has cleared the lock, and the queued call then does
    // nothing.
    if (lockSendFight) OnFight();
}

// Sends OnWorldFight while the wait is still running and OnWorldFight2 once it is over. Each has
// its own flag, cleared before sending, so repeated clicks send nothing more until a response or
// the countdown arms it again.
void BossWorldInfoScript::OnFight() {
    lockSendFight = false;
    if (reliveTime >= 1) {
        if (!sendClearCD) return;
        sendClearCD = false;
        show(parentFightButton, false);
        send("OnWorldFight");
        return;
    }
    if (!sendFight || maxReliveTime < 1) return;
    sendFight = false;
    show(parentFightButton, false);
    send("OnWorldFight2");
}

void BossWorldInfoScript::OnStopAutoFight() {
    if (auto* sm = manager::SceneManager::Instance()) sm->AddTips(constText(kStopAutoText));
}

void BossWorldInfoScript::ShowMoneyTip() {
    if (!labelMoneyTip) return;
    platform::Node& tip = labelMoneyTip->node();
    tip.setActive(true);
    auto* pos = tip.getComponentExact<platform::tween::TweenPosition>();
    if (!pos) pos = &tip.addComponent<platform::tween::TweenPosition>();
    pos->from = {20, 280, -0.5f};
    pos->to = {20, 400, -0.5f};
    // The tweens are reused from one showing to the next, so they are rewound or a second tip
    // would start from where the last one ended.
    pos->resetToBeginning();
    pos->playForward();
    auto* scale = tip.getComponentExact<platform::tween::TweenScale>();
    if (!scale) scale = &tip.addComponent<platform::tween::TweenScale>();
    scale->from = {30, 30, 1};
    scale->to = {45, 45, 1};
    scale->resetToBeginning();
    scale->playForward();
    invoke("HideMoneyTip", kTipShown, [this] { HideMoneyTip(); });
}

void BossWorldInfoScript::HideMoneyTip() { showLabel(labelMoneyTip, false); }

// ---- World boss result ----

std::string worldAwardText(const msg::ResourceResponse& award, bool winAward) {
    const int type = award.Type();
    if (type != 0) {
        std::string name;
        const auto& names = manager::Param::SOURCE_NAME;
        if (type >= 1 && static_cast<std::size_t>(type - 1) < names.size()) name = names[static_cast<std::size_t>(type - 1)];
        if (!name.empty() && name.back() == '+') name.pop_back();
        return Utils::GetValString(award.Num(), 999999) + name;
    }
    const std::string item = award.Resource().value_or("");
    // The amount is added from 2 upwards; a single item shows just its name. winAward only chooses
    // between the two texts here.
    if (award.Num() >= 2) return format(winAward ? 1010 : 1011, {item, std::to_string(award.Num())});
    return item;
}

std::string BossWorldResultScript::getRankString(int rank) { return format(kRankText, {std::to_string(rank)}); }

// The label lists may differ in length, so each is checked on its own.
void BossWorldResultScript::row(std::size_t i, const msg::BossFightRankingResponse& entry) {
    if (i < labelRanks.size()) setText(labelRanks[i], getRankString(entry.RankingID()));
    if (i < labelNames.size() && labelNames[i]) {
        labelNames[i]->markup = false;
        labelNames[i]->setText(entry.Name().value_or(""));
    }
    if (i < labelHarms.size()) setText(labelHarms[i], std::to_string(entry.Harm()));
}

void BossWorldResultScript::setResponse(std::shared_ptr<msg::ExpeditionFightResultResponse> value) {
    response = std::move(value);
    if (!response) return;
    // Row 0 is the player's own result and rows 1 to 5 the top of the ranking, hence i + 1 below.
    if (const auto& self = response->Self_ranking()) row(0, *self);
    if (const auto& ranking = response->Fight_ranking())
        for (std::size_t i = 0; i < ranking->size() && i < 5; ++i)
            if ((*ranking)[i]) row(i + 1, *(*ranking)[i]);
    if (const auto& fail = response->Fail_award()) {
        setText(labelAward1, worldAwardText(*fail, false));
    } else {
        showLabel(labelAward1T, false);
        showLabel(labelAward1, false);
    }
    if (const auto& win = response->Win_award()) {
        setText(labelAward2, worldAwardText(*win, true));
    } else {
        showLabel(labelAward2T, false);
        showLabel(labelAward2, false);
        // Without a win award the title changes too, besides hiding the award and its caption.
        setText(labelTitle, constText(kNoWinTitle));
    }
}

}  // namespace com::varn::pve::boss
