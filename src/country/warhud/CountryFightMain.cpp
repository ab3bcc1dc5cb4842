/*
 * Turns the war's server records into the display over the war map and sends the player's button
 * presses back as fight requests. Named timers, not a per-frame update, drive the countdown, the
 * chat ticker and the buff announcements. A buff that arrives alone waits in a queue, gets an
 * announcement effect and takes a row in the bar through BuffResponse2, while a full buff list
 * fills the bar directly. The first part scores are kept as they come and later ones are merged
 * into them, so the part-score screen can be given a complete record whenever it opens.
 */
#include "country/warhud/CountryFightMain.h"

#include <algorithm>
#include <cstdlib>

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogItem.h"
#include "framework/dialog/DialogManager.h"
#include "framework/targets/PveTargets.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Message.h"
#include "protocol/account/Social.h"
#include "protocol/country/ClanFightEvent.h"
#include "protocol/country/ClanFightMap.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/ScenePrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::country::warhud {

namespace {

using com::varn::manager::setText;

using com::oru::data::ComponentPrefabManager;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::io::RequestFactory;
using com::varn::manager::Param;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;
namespace tg = com::varn::manager::targets;
namespace dlg = com::varn::manager::dialog;

constexpr platform::Color kGreen{0, 1, 0, 1};
constexpr platform::Color kRed{1, 0, 0, 1};
// Seconds left at which the countdown turns red: a count of 31 starts green, one of 30 starts red.
constexpr int kRedFrom = 30;
// This code and the next three go out as the first argument of SendClanFightRequest; this one is
// sent when the countdown to the war runs out.
constexpr std::uint8_t kEnterWar = 0;
constexpr std::uint8_t kAskSkills = 2;
constexpr std::uint8_t kJoinFight = 12;
constexpr std::uint8_t kSeventhAction = 14;
// Goes into the requestType of a buff's trumpet notice; it is not a fight request.
constexpr std::uint8_t kTrumpetRequest = 69;
constexpr int kChatTab = 2;


// The banner sprite of a country id; none outside 1 to 3.
const std::string* bannerOf(std::int32_t clanId) {
    const auto& names = GameCache::bannerName;
    // Id 0 would pass the size test and then index one before the start, so the lower bound is
    // tested by itself.
    if (clanId < 1 || static_cast<std::size_t>(clanId) > names.size()) return nullptr;
    return &names[static_cast<std::size_t>(clanId - 1)];
}

}  // namespace

void CountryFightMain::start() {
    if (auto* l = labelChat.get()) l->markup = false;
    if (auto* store = com::varn::manager::mainui::MainHooks::chat.get()) {
        store->regist(this, true);
        // Remembered so that onDestroy takes back only a registration that was really made.
        chatRegistered = true;
    }
}

// The store was given this object's raw pointer, so it must be taken back here; a chat line
// delivered later would reach a destroyed listener.
void CountryFightMain::onDestroy() {
    chatQueue.clear();
    if (!chatRegistered) return;
    if (auto* store = com::varn::manager::mainui::MainHooks::chat.get()) store->unregist(this);
    chatRegistered = false;
}

// ---- the map record ----

void CountryFightMain::setResponse(std::shared_ptr<messages::ClanFightMapResponse> value) {
    // A null record is stored too, and a countdown may still be running then, which is why
    // countdownTick tests the record before reading it.
    response = std::move(value);
    if (!response) return;
    if (const auto& self = response->ClanFightPlayerSelfResponse()) setKillNum(self->WinnerKillNum());
    const std::int32_t sides[2] = {response->AttackClanId(), response->DefendClanId()};
    // Index 0 is the attacker and 1 the defender, as in the score labels. An id without a banner
    // leaves its sprite as it was.
    for (std::size_t i = 0; i < 2 && i < spriteBanners.size(); ++i)
        if (const std::string* banner = bannerOf(sides[i]))
            if (auto* s = spriteBanners[i].get()) s->setSpriteName(*banner);
    // A record that carries no count leaves a running countdown alone; one that does restarts it
    // from the new number.
    if (response->__isset.count_down) {
        fightTimeValue = response->Count_down();
        if (auto* l = lableFightTime.get()) l->setColor(fightTimeValue > kRedFrom ? kGreen : kRed);
        // The suffix announces the coming start of the war, so it must go before the first tick
        // writes the text. Nothing in this class sets it again.
        if (response->Re_type() == 0) timeTie.clear();
        cancelInvoke("CountDown");
        // The first tick runs at once, so the number shows without a second's delay, and it
        // already counts one down. A count of 1 is therefore used up here and needs no timer,
        // hence the test that follows.
        countdownTick();
        if (fightTimeValue >= 1) invokeRepeating("CountDown", 1, 1, [this] { countdownTick(); });
    }
    if (auto* s = spritePlayerIcon.get())
        s->setSpriteName(com::varn::data::cache::PropertyAsText(PlayerManager::instance().GetProperty(Property::icon)));
}

// Shows the count first and lowers it afterwards. From 3 the label reads 3, 2, 1 at seconds 0, 1
// and 2, and the end is handled in the same tick that shows 1, so a 0 appears only if the record
// itself brought one.
void CountryFightMain::countdownTick() {
    setText(lableFightTime, Utils::GetDurationTimeString(fightTimeValue) + timeTie);
    --fightTimeValue;
    if (fightTimeValue < 1) {
        cancelInvoke("CountDown");
        // Only a countdown of Re_type 1 asks to enter the war at its end. The timer has just been
        // cancelled, so the request goes out once per countdown.
        if (response && response->Re_type() == 1) RequestFactory::SendClanFightRequest(kEnterWar, 0, 0, 0);
    }
    // Equality is enough because the count falls by one per tick; a count that began at 30 or less
    // was already coloured in setResponse.
    if (fightTimeValue == kRedFrom)
        if (auto* l = lableFightTime.get()) l->setColor(kRed);
}

// The number can only rise: after 7, a late record with 5 leaves it at 7.
void CountryFightMain::setKillNum(std::int32_t value) { killNum = std::max(killNum, value); }

void CountryFightMain::SetFightScore(std::int32_t attackIntegral, std::int32_t defendIntegral) {
    if (labelFightScore.size() > 0) setText(labelFightScore[0], std::to_string(attackIntegral));
    if (labelFightScore.size() > 1) setText(labelFightScore[1], std::to_string(defendIntegral));
}

// ---- own HP ----

void CountryFightMain::setPlayerHpValue(float value) {
    // An unchanged value does nothing visible: no floating number, no tip, and no redraw of the
    // bar even if the maximum has changed since.
    if (value != playerHp) {
        // The first value is only a starting point; without this test the whole HP would float up
        // as a gain from 0.
        if (isInit) {
            // The cast drops the fraction. Going from 800 to 650 gives -150 and uses tranAddHp2; a
            // rise of less than 1 gives 0 and goes there too.
            const int change = static_cast<int>(value - playerHp);
            platform::Node* anchor = change >= 1 ? tranAddHp.get() : tranAddHp2.get();
            if (auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(kHpNumberTemplate))
                if (platform::Node* n = Utils::getInst(tmpl, anchor))
                    for (platform::Component* c : n->components())
                        if (auto* number = dynamic_cast<tg::IPve3Hp*>(c)) {
                            number->startHpAnim(change, false, &node(), "EndHpAnim");
                            break;
                        }
        }
        playerHp = value;
        // A maximum of 0 (not yet told) shows an empty bar.
        if (auto* bar = sliderHp.get()) bar->setValue(playerMaxHp > 0 ? playerHp / playerMaxHp : 0.0f);
        if (platform::Node* tip = objAddHpTip.get()) tip->setActive(true);
        // Each change restarts the wait, so the tip closes closeAddHpTime after the last change,
        // not the first.
        cancelInvoke("CloseAddHpTip");
        invoke("CloseAddHpTip", closeAddHpTime, [this] { closeAddHpTip(); });
    }
    // Set even when the first value equals the initial 0, so that the next change already floats.
    isInit = true;
}

void CountryFightMain::closeAddHpTip() {
    if (platform::Node* tip = objAddHpTip.get()) tip->setActive(false);
}

void CountryFightMain::setInspireTexts(const std::string& playerInspire, const std::string& deadInspire) {
    setText(LabelInspire, playerInspire);
    setText(LabelInspire2, deadInspire);
}

// ---- part scores ----

void CountryFightMain::setScoreResponse(std::shared_ptr<messages::ClanfightPartScoreResponse> value) {
    if (!value) return;
    if (!scoreResponse) {
        // The first response becomes the kept record itself. No number floats, as there is no
        // earlier contribution to compare with.
        scoreResponse = std::move(value);
        setText(labelGongXian, std::to_string(scoreResponse->Contribute()));
    } else {
        auto& kept = *scoreResponse;
        const auto& r = *value;
        // Must be read before the merge overwrites it, since the floating change is measured from
        // it.
        const std::int32_t before = kept.Contribute();
        // Only fields that the message really carries are copied, so a partial update cannot reset
        // the others to their defaults. A field added to the message needs its own line here, or
        // later updates of it are lost.
        if (r.__isset.attackScore) kept.setAttackScore(r.AttackScore());
        if (r.__isset.defendScore) kept.setDefendScore(r.DefendScore());
        if (r.__isset.attackMaxKillNumName) kept.setAttackMaxKillNumName(r.AttackMaxKillNumName());
        if (r.__isset.attackMaxKillNum) kept.setAttackMaxKillNum(r.AttackMaxKillNum());
        if (r.__isset.defendMaxKillNumName) kept.setDefendMaxKillNumName(r.DefendMaxKillNumName());
        if (r.__isset.defendMaxKillNum) kept.setDefendMaxKillNum(r.DefendMaxKillNum());
        if (r.__isset.attackEnergy) kept.setAttackEnergy(r.AttackEnergy());
        if (r.__isset.defendEnergy) kept.setDefendEnergy(r.DefendEnergy());
        if (r.__isset.attackContribute) kept.setAttackContribute(r.AttackContribute());
        if (r.__isset.defendContribute) kept.setDefendContribute(r.DefendContribute());
        if (r.__isset.win_money) kept.setWin_money(r.Win_money());
        if (r.__isset.draw_money) kept.setDraw_money(r.Draw_money());
        if (r.__isset.contribute) kept.setContribute(r.Contribute());
        if (r.__isset.scoreSource) kept.setScoreSource(r.ScoreSource());
        // With 120 kept and 150 arriving the change is 30: a green +30 floats while the label
        // still reads 120, and OnEffect then writes 150.
        const std::int32_t change = r.__isset.contribute ? r.Contribute() - before : 0;
        platform::Node* parent = labelGongXian ? labelGongXian->node().parent() : nullptr;
        auto tmpl = change != 0 && parent ? ComponentPrefabManager::Instance().LoadPrefab(Param::COUNTRY_FIGHT_GONGXIAN) : nullptr;
        platform::Node* number = tmpl ? Utils::getInst(tmpl, parent) : nullptr;
        // When the total did not change, or no number could be made, nothing will call OnEffect
        // later, so the label is written now.
        if (!number) {
            setText(labelGongXian, std::to_string(kept.Contribute()));
        } else {
            number->setActive(true);
            if (auto* l = number->getComponentInChildren<platform::ui::Label>(true)) {
                // Widened before taking the absolute value, because the lowest 32-bit number has
                // no positive counterpart in 32 bits.
                l->setText((change > 0 ? "+" : "-") + std::to_string(std::abs(static_cast<long long>(change))));
                l->setColor(change > 0 ? kGreen : kRed);
            }
            if (auto* tween = number->getComponentInChildren<platform::tween::Tweener>(true)) {
                // The tween reports its end by method name to this node, so OnEffect must stay
                // registered under that name in the message table.
                tween->eventReceiver = &node();
                tween->callWhenFinished = "OnEffect";
            } else {
                OnEffect();
            }
        }
    }
    if (auto* sm = SceneManager::Instance())
        if (auto* screen = sm->getSceneViewer<tg::ICountryPartScore>(screens::kCountryFightScreen60909))
            screen->setResponse(scoreResponse);
}

// Reads the kept record rather than the number that floated, so overlapping changes still end on
// the latest total.
void CountryFightMain::OnEffect() {
    if (scoreResponse) setText(labelGongXian, std::to_string(scoreResponse->Contribute()));
}

void CountryFightMain::OnPlayerDetailInfo() {
    // Until the first part scores have come, the press does nothing.
    if (!scoreResponse) return;
    auto* sm = SceneManager::Instance();
    auto* screen = sm ? sm->loadScene<tg::ICountryPartScore>(screens::kCountryFightScreen60909) : nullptr;
    if (!screen) return;
    screen->SetCountryname(mParnt ? mParnt->SelfPlayerCamp() : 0, attackCountryName, defenceCountryName);
    screen->setResponse(scoreResponse);
}

// ---- fight state and notices ----

void CountryFightMain::CloseFightLight() {
    // This also stops button 3, which asks to join a fight only while the flag is set.
    isFightState = false;
    SceneManager::closeHightLight(fightLightId);
}

void CountryFightMain::setCountryFightNotice(const std::string& text) {
    auto* sm = SceneManager::Instance();
    auto* map = sm ? sm->getSceneViewer(screens::kWarMap) : nullptr;
    // The notice hangs on the map screen's own node, so it is dropped when that screen is not
    // open.
    if (map) map->AddViewTip2(Param::COUNTRY_FIGHT_NOTICE, &map->node(), text);
}

// ---- the button row ----

void CountryFightMain::OnInspire(int keyEvent) {
    switch (keyEvent) {
    case 1:
        RequestFactory::SendClanFightRequest(kAskSkills, 0, 0, 0);
        break;
    case 2:
        if (auto* sm = SceneManager::Instance()) sm->AddTips("功能暂未开放");
        break;
    case 3:
        if (isFightState)
            RequestFactory::SendClanFightRequest(kJoinFight, mParnt ? mParnt->CurrentPlayerStrongholdId() : 0, 0, 0);
        break;
    case 4:
        // The tween is given the state to move to, so the flag flips after the call. Closing hides
        // the tip at once; opening leaves it to OnChatMove.
        if (auto* tween = tweenChat.get()) tween->play(!chatOpen);
        chatOpen = !chatOpen;
        if (!chatOpen)
            if (auto* tip = labelChatTip.get()) tip->node().setActive(false);
        break;
    case 5:
        if (com::oru::data::ScenePrefabManager::Instance().GetItem(screens::kChat)) {
            // The tab is chosen before the load, so that it is in place when the chat screen
            // opens.
            GameCache::SceneNavipaneIndexs[screens::kChat] = kChatTab;
            if (auto* sm = SceneManager::Instance()) sm->loadScene(screens::kChat);
        }
        break;
    case 6:
        if (mParnt) mParnt->ResetCountryFight();
        break;
    case 7:
        RequestFactory::SendClanFightRequest(kSeventhAction, 0, 0, 0);
        break;
    default:
        break;
    }
}

void CountryFightMain::OnChatMove() {
    // Follows the panel's present state, so a panel closed again in the meantime does not get its
    // tip back.
    if (auto* tip = labelChatTip.get()) tip->node().setActive(chatOpen);
}

void CountryFightMain::OnOpenUi() {
    // Lights from 10 kills on. A later setKillNum does not touch the fire until this handler runs
    // again.
    if (platform::Node* fire = KillFireEffect.get()) fire->setActive(killNum > 9);
}

// ---- the chat ticker ----

void CountryFightMain::UpdateChat(const std::shared_ptr<messages::ChatResponse>& chat) {
    if (!chat) return;
    // A message without content becomes an empty line and still takes its turn.
    std::string line = chat->Content().value_or("");
    // The ticker is free only when it shows nothing and waits for no next line: a line that
    // comes in the pause after a scroll waits for the pause's end like any other.
    if (labelChat && labelChat->text.empty() && !isInvoking("NextChat")) {
        showChat(line);
        return;
    }
    // With 50 lines waiting, the next one pushes out the oldest, so the queue never grows past the
    // cap.
    if (chatQueue.size() >= kMaxChatLines) chatQueue.pop_front();
    chatQueue.push_back(std::move(line));
}

// Shows one line and arranges its end. Text of one or two rows stands for 2.5 seconds; longer text
// scrolls. Four rows wait 4 seconds, then rise 4 x 30 = 120 units in 4 x 1.2 = 4.8 seconds.
void CountryFightMain::showChat(const std::string& text) {
    auto* label = labelChat.get();
    if (!label) return;
    // Players write these lines: no colour mark-up.
    label->markup = false;
    label->setText(text);
    const int lines = label->lineCount();
    if (lines < 3) {
        invoke("NextChat", kShortLineTime, [this] { nextChat(); });
        return;
    }
    platform::Node& n = label->node();
    // Saved once, before the first scroll moves the label, so that endChatScroll can bring it back
    // to the same place each time.
    if (!vInitChat) vInitChat = n.localPosition();
    const platform::Vec3 from = n.localPosition();
    auto& tween = platform::tween::beginTween<platform::tween::TweenPosition>(
        n, static_cast<float>(lines) * kScrollSecondsPerLine, from + platform::Vec3{0, static_cast<float>(lines) * kLineHeight, 0});
    tween.delay = kScrollDelay;
    tween.play(true);
    tween.onFinished = [this](platform::tween::Tweener&) { endChatScroll(); };
}

void CountryFightMain::endChatScroll() {
    auto* label = labelChat.get();
    if (!label) return;
    label->setText("");
    if (auto* tween = label->node().getComponentExact<platform::tween::TweenPosition>()) {
        // The finished tween is switched off and removed before the label moves back, so that it
        // cannot go on holding the scrolled position.
        tween->setEnabled(false);
        tween->destroy();
    }
    if (vInitChat) label->node().setLocalPosition(*vInitChat);
    // The pending timer also keeps the ticker marked as busy although its text is already empty.
    invoke("NextChat", kAfterScroll, [this] { nextChat(); });
}

void CountryFightMain::nextChat() {
    // Clearing comes before the queue test: with nothing waiting, the empty label is what lets
    // UpdateChat show the next line directly.
    setText(labelChat, "");
    if (chatQueue.empty()) return;
    std::string line = std::move(chatQueue.front());
    chatQueue.pop_front();
    showChat(line);
}

// ---- the buff bar ----

void CountryFightMain::setBuffListResponse(std::shared_ptr<messages::ClanFightPlayerBuffListResponse> value) {
    // The list replaces the whole bar, so the old rows go first; a null or empty list just clears
    // it.
    for (auto& row : buffRows)
        if (auto* r = row.get()) {
            r->node().setActive(false);
            r->node().destroyNow();
        }
    buffRows.clear();
    if (value && value->BuffList())
        for (const auto& buff : *value->BuffList()) {
            if (barFull()) break;
            if (buff) InitFightBuff(buff, false);
        }
    // Rows were added without a layout of their own, so one layout here serves them all.
    if (auto* grid = gridBuff.get()) grid->reposition();
}

// More than a query: the first call that finds the bar full also writes the log line, and the flag
// keeps later calls quiet.
bool CountryFightMain::barFull() {
    if (buffRows.size() < kMaxBuffRows) return false;
    if (!buffCapLogged)
        platform::Log::info("war buffs: the bar holds " + std::to_string(kMaxBuffRows) + " rows; further buffs are left out");
    buffCapLogged = true;
    return true;
}

void CountryFightMain::InitFightBuff(const BuffPtr& buff, bool reposition) {
    if (barFull()) return;
    auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(Param::COUNTRY_FIGHT_MAIN_BUFF_ITEM);
    if (!tmpl) return;
    auto* row = Utils::getInst<CountryFightBufferItem>(tmpl, gridBuff ? &gridBuff->node() : &node());
    if (!row) return;
    // The row is set up before it receives its buff, and joins buffRows only once it is complete.
    row->setIsFlicker(true);
    row->setIsCallBack(true);
    row->setMParnt(&node());
    row->setResponse(buff);
    buffRows.emplace_back(row);
    if (reposition)
        if (auto* grid = gridBuff.get()) grid->reposition();
}

// Handles whose effect is already gone are passed over, so the result can be used at once.
CountryBuffAddEffect* CountryFightMain::playingEffect(std::int32_t buffId) const {
    if (!buuEffects) return nullptr;
    for (const auto& e : *buuEffects)
        if (auto* effect = e.get(); effect && effect->Response() && effect->Response()->Id() == buffId) return effect;
    return nullptr;
}

// Re_type 1 withdraws a buff. Otherwise a buff that already has a row is refreshed in place,
// without an announcement; one without a row is queued for its announcement if its Re_type is 0.
// An open detail screen is told in either case.
void CountryFightMain::setBuffResponse(BuffPtr value) {
    if (!value) return;
    const std::int32_t id = value->Id();
    const bool withdrawn = value->Re_type() == 1;
    bool handled = false;
    for (auto& row : buffRows) {
        auto* r = row.get();
        if (!r || r->BuffId() != id) continue;
        if (!withdrawn) {
            r->setResponse(value);
            handled = true;
        } else {
            removeBuffRow(buffRows, id, gridBuff.get());
            // A remaining time of 0 makes BuffResponse2 turn the buff away, should the effect
            // still hand it over.
            if (auto* effect = playingEffect(id); effect && effect->Response()) effect->Response()->setRemainingTime(0);
        }
        // The loop must stop here, as removing a row changes the list it walks.
        break;
    }
    if (withdrawn) {
        if (auto* effect = playingEffect(id)) {
            effect->IsDel = true;
            std::erase_if(*buuEffects, [effect](const auto& e) { return e.get() == effect; });
        }
        // A buff withdrawn before its announcement played never gets one.
        if (tempBuffs) std::erase_if(*tempBuffs, [id](const BuffPtr& b) { return b && b->Id() == id; });
    }
    if (!handled && value->Re_type() == 0) {
        if (!tempBuffs) tempBuffs.emplace();
        if (!buuEffects) buuEffects.emplace();
        tempBuffs->push_back(value);
        // While a chain of announcements is running, its next step picks up the new buff; starting
        // a second chain would make them overlap.
        if (!isAddBuff) AddBuffEffect();
    }
    if (auto* sm = SceneManager::Instance())
        if (auto* detail = sm->getSceneViewer<tg::ICountryFightBufferDetailViewer>(screens::kCountryFightScreen60901)) {
            if (withdrawn)
                detail->setDelBuffCd(id);
            else
                detail->setBuffResponse(value);
        }
}

void CountryFightMain::AddBuffEffect() {
    if (!tempBuffs || tempBuffs->empty()) {
        isAddBuff = false;
        return;
    }
    isAddBuff = true;
    BuffPtr buff = tempBuffs->front();
    tempBuffs->pop_front();
    const std::string& path = buff->RemainingTime() != 0 ? prfabsBuffEffect : prfabsBuffEffect2;
    if (platform::Node* n = Utils::getInst(Utils::LoadResource(path), transBuffEffect ? transBuffEffect.get() : &node()))
        if (auto* effect = n->getComponent<CountryBuffAddEffect>()) {
            // The effect needs the way back to this display for BuffResponse2 and DelBuffEffect,
            // so it is set before the buff.
            effect->FightMain = this;
            effect->setResponse(buff);
            if (!buuEffects) buuEffects.emplace();
            buuEffects->emplace_back(effect);
        }
    if (buff->Occupy_detail()) {
        auto* sm = SceneManager::Instance();
        if (auto* host = sm ? dynamic_cast<dlg::INoticeHost*>(sm->noticeViewComponent()) : nullptr) {
            auto item = std::make_shared<dlg::DialogItem>();
            item->dialogType = dlg::DialogType::TrumpetCountry;
            item->requestType = kTrumpetRequest;
            item->confirmType = 0;
            item->content = *buff->Occupy_detail();
            host->OpenDialog(item);
        }
    }
    // Scheduled even if the effect could not be created; otherwise isAddBuff would stay set and
    // later buffs would wait for good.
    invoke("AddBuffEffect", maxBuffTime, [this] { AddBuffEffect(); });
}

void CountryFightMain::BuffResponse2(BuffPtr value) {
    if (!value || value->RemainingTime() == 0) return;
    InitFightBuff(value, true);
}

void CountryFightMain::DelBuffEffect(CountryBuffAddEffect* effect) {
    if (!buuEffects || !effect) return;
    // Taken off the list before it is destroyed, so playingEffect cannot return it in between.
    std::erase_if(*buuEffects, [effect](const auto& e) { return e.get() == effect; });
    effect->node().setActive(false);
    effect->node().destroy();
}

void CountryFightMain::OnDelCd(CountryFightBufferItem* row) {
    if (row) removeBuffRow(buffRows, row->BuffId(), gridBuff.get());
}

void CountryFightMain::OnPlayerInfo(int keyEvent) {
    if (keyEvent != 1) return;
    auto* sm = SceneManager::Instance();
    auto* detail = sm ? sm->loadScene<tg::ICountryFightBufferDetailViewer>(screens::kCountryFightScreen60901) : nullptr;
    if (!detail) return;
    // The detail screen opens with the buffs now in the bar; later changes reach it through
    // setBuffResponse.
    for (const auto& row : buffRows)
        if (auto* r = row.get()) detail->setBuffResponse(r->Response());
}

}  // namespace com::varn::country::warhud
