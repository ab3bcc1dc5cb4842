/*
 * Runs the boss battlefield for three modes: a fight led by the server, a synopsis replayed from a
 * prepared list, and the world boss. Players and their harm arrive as separate messages, are
 * paired by user id and become fighters on a line; whoever finds the field full waits in
 * playerList and listHarm until OnDelPlayer frees a place. Figures report each finished round to
 * FightEnd, which picks the rule for enemies, reserve soldiers or fighters. A non-null
 * synopsisList marks the replay and isBossEnd the end, but the end panel waits until
 * fightPlayerNum is 0. The menu answer must build the lines before fighters can be added.
 */
#include "pve/boss/BossFightViewScript.h"

#include <algorithm>
#include <cmath>

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Logger.h"
#include "framework/SceneManager.h"
#include "framework/dialog/DialogManager.h"
#include "framework/sound/BackgroundMusic.h"
#include "framework/widgets/SceneEffects.h"
#include "framework/widgets/UIEffects.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/ui/ScrollView.h"
#include "protocol/pve/BossFight.h"
#include "protocol/pve/Expedition.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"
#include "protocol/rules/pve/BossFightRules.h"

namespace com::varn::pve::boss {

using com::oru::data::ComponentPrefabManager;
using com::oru::data::ConstDict;
using data::cache::GameCache;
using data::cache::PlayerManager;
using data::cache::Property;
using manager::Utils;

namespace {
// Registering and unregistering walk this same list, so a property added here is also released. It
// needs its own branch in UpdatePlayerProperty to be shown.
constexpr Property kWatched[] = {Property::recruit_money, Property::gold};
// First delay and period of the repeated ranking request, in seconds; the pair below does the same
// for CheckBossPlayer.
constexpr float kRankFirst = 2, kRankPeriod = 5;
constexpr float kCheckFirst = 5, kCheckPeriod = 5;
constexpr float kAutoFirst = 1, kTipsFirst = 2;
constexpr float kSkillHit = 0.4f;
constexpr float kSpring = 13;
constexpr std::uint8_t kLockStyle = 8;

using com::oru::data::constText;

// The figure a line's fighters march to and strike. The result is null both for an empty line and
// for a reference whose figure is gone, so callers need one test.
BossEnemyInfoScript* front(const std::vector<platform::ComponentRef<BossEnemyInfoScript>>& line) {
    return line.empty() ? nullptr : line.front().get();
}
}  // namespace

// Maps the position a boss skill was cast at to the lines it hits. The table is written out
// because neighbouring positions overlap: 4 strikes 3, 1 and 2, while 5 strikes 3, 4 and 2.
std::vector<int> struckLines(int skillLine) {
    switch (skillLine) {
        case 0:
        case 1:
        case 2: return {0, 1, 2};
        case 4: return {3, 1, 2};
        case 5: return {3, 4, 2};
        case 6: return {5, 6, 7};
        case 7: return {6, 7, 8};
        case 8: return {3, 4, 5};
        default: return {};
    }
}

// A percentage cut, not rounded, to two decimals: 1234 of 100000 gives 123.4, cut to 123, then
// 1.23. A maximum of 0 gives 0, which avoids a division by zero before the boss's HP is known.
float BossFightViewScript::GetDate(double date, double maxDate) {
    if (maxDate == 0) return 0;
    return static_cast<float>(std::trunc(date * 10000 / maxDate) / 100);
}

// Harm and percentage are set together, so the ranking never shows a percentage that belongs to an
// older harm.
void BossFightViewScript::AutoBossFightRankInfo::setHarm(float value) {
    m_harm = value;
    HarmPercent = GetDate(value, MaxBossHp);
}

// ---- Start and lifecycle ----

void BossFightViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    // Cleared for each new screen, because the ranking entries read it without a screen object and
    // a value from an earlier boss would distort their percentages.
    MaxBossHp = 0;
    labelTips = ComponentPrefabManager::Instance().LoadPrefab(kHarmTip);
    // The panel calls back into the screen, so its parent is set here, before _OnStart hands it
    // any answer.
    if (bossViewInfo_) bossViewInfo_->parentView = this;
}

void BossFightViewScript::_OnStart() {
    SceneViewer::_OnStart();
    if (manager::BackgroundMusic* music = manager::BackgroundMusic::Live()) music->PlaySound(kMusic, true);
    auto& players = PlayerManager::instance();
    // The own id, icon and name are kept from the start: OnStartFight builds the own fighter from
    // them, and InputFight compares ids to recognise it.
    playerUserId = static_cast<std::int32_t>(data::cache::PropertyAsInt64(players.GetProperty(Property::user_id)));
    playerUserIcon = players.Icon();
    playerUserName = data::cache::PropertyAsText(players.GetProperty(Property::userName));
    if (IsWorldBoss) {
        if (bossWorldInfo) bossWorldInfo->node().setActive(true);
        io::RequestFactory::SendExpeditionRequest(3, 0, std::nullopt);
    }
    // Answers that came before the screen existed wait in GameCache. Each is taken and cleared in
    // one step, so the next visit doesn't replay it. The synopsis goes first, so the replay mode
    // is already set when the others are handled.
    if (auto s = std::exchange(GameCache::bossFightSynopsisListResponse, nullptr)) setBossFightSynopsis(s);
    if (auto s = std::exchange(GameCache::bossFightPeopleNumberResponse, nullptr)) setBossFightPeopleNumber(s);
    if (auto s = std::exchange(GameCache::bossFightMenuResponse, nullptr)) BossFightMenu(s);
}

void BossFightViewScript::_OnEable() {
    SceneViewer::_OnEable();
    watchProperties(true);
}

void BossFightViewScript::_OnDisable() {
    watchProperties(false);
    SceneViewer::_OnDisable();
}

// m_watching makes repeated calls harmless: registering twice or unregistering without a
// registration returns at once. _OnDisable relies on this to leave no listener behind.
void BossFightViewScript::watchProperties(bool on) {
    if (on == m_watching) return;
    m_watching = on;
    for (Property p : kWatched) {
        if (on)
            PlayerManager::instance().Regist(p, this, true);
        else
            PlayerManager::instance().Unregist(p, this);
    }
}

void BossFightViewScript::UpdatePlayerProperty(Property p, const data::cache::PropertyValue& value) {
    const std::string shown = Utils::GetValString(data::cache::PropertyAsInt64(&value), 999999);
    if (p == Property::recruit_money && Yushi) Yushi->setText(shown);
    if (p == Property::gold && YuanBao) YuanBao->setText(shown);
}

// ---- Responses ----

void BossFightViewScript::BossFightMenu(std::shared_ptr<msg::BossFightMenuResponse> menu) {
    if (!menu) return;
    if (bossViewInfo_) bossViewInfo_->setResponse(menu);
    if (!isFirstGame) return;
    playerUserIcon = PlayerManager::instance().Icon();
    // Icon 0 falls back to a default template. The skill value then selects the boss's skill
    // effect and also decides whether the low-HP overlay may appear.
    bossIcon = menu->Icon() == 0 ? kDefaultBossIcon : menu->Icon();
    bossSkillValue = menu->Icon() == kStrongBossIcon ? 7 : 5;
    if (textureBack) {
        textureBack->shader = "Unlit/Texture";
        textureBack->texturePath = "Ui/BossZhan_" + std::to_string(menu->Icon());
    }
    if (ObjBossShakerMParnt) {
        auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(bossIcon);
        if (platform::Node* n = Utils::getInst(tmpl, ObjBossShakerMParnt.get())) bossShaker = n->getComponent<BossShakerScript>();
    }
    InitBossShaker();
    isFirstGame = false;
    GetBossNum();
    // The lines in front share nine tenths of the full HP; the remaining tenth is kept for the
    // last figures. The product is formed in 64 bits because, for example, 500,000,000 times 9
    // would not fit into 32.
    InitBossHp(static_cast<std::int32_t>(static_cast<long long>(menu->MaxHp()) * 9 / 10));
    StartBossTalk();
}

// Starts the replay mode. From here on a non-null synopsisList, even an empty one, keeps the own
// fight's requests from being sent and makes StartBossGame use the prepared entries.
void BossFightViewScript::setBossFightSynopsis(std::shared_ptr<msg::BossFightSynopsisListResponse> list) {
    if (!list) return;
    if (buttonBack) buttonBack->setActive(false);
    // Null entries are left out while copying, so AutoBossFight and the join tips can read an
    // entry without testing it.
    synopsisList = std::make_shared<std::vector<std::shared_ptr<msg::BossFightSynopsisResponse>>>();
    if (const auto& entries = list->SynopsisList())
        for (const auto& e : *entries)
            if (e) synopsisList->push_back(e);
    if (const auto& menu = list->BossResponse()) {
        BossFightMenu(menu);
        // Gives the ranking its base for percentages. Without it GetDate divides by nothing and
        // returns 0 for everyone.
        MaxBossHp = menu->MaxHp();
    }
    if (bossViewInfo_) bossViewInfo_->IsColstAutoFightCd = true;
}

// Updates both panels that show the number, and announces a joining player only if the answer
// carries a name.
void BossFightViewScript::setBossFightPeopleNumber(std::shared_ptr<msg::BossFightPeopleNumberResponse> r) {
    if (!r) return;
    if (bossFightInfo_) bossFightInfo_->SetBossFightPlayerNum(r->Number_of_people());
    if (bossViewInfo_ && bossViewInfo_->waitInfo) bossViewInfo_->waitInfo->setBossFightPeopleNumber(r->Number_of_people());
    if (r->Name()) AddHurt(tranPlayerInputFight.get(), manager::compositeFormat(constText(kJoinText), {*r->Name()}));
    if (bossViewInfo_ && bossViewInfo_->labelRewardAddition)
        bossViewInfo_->labelRewardAddition->setText(r->AddRate().value_or(""));
}

void BossFightViewScript::setExpedition(std::shared_ptr<msg::ExpeditionResponse> value) { Expedition(std::move(value)); }

void BossFightViewScript::Expedition(std::shared_ptr<msg::ExpeditionResponse> response) {
    if (!bossWorldInfo || !response) return;
    bossWorldInfo->node().setActive(true);
    bossWorldInfo->setResponse(response);
    // The world boss's game starts with its first state: its bosses attack and the
    // ranking panel shows.
    StartBossGame();
}

// Fighters are not placed here. They wait in playerList until a harm message with the same user id
// arrives.
void BossFightViewScript::setListPlayerBossFight(std::shared_ptr<msg::ListPlayerBossFightResponse> value) {
    if (!value || !value->BossPlayer()) return;
    for (const auto& p : *value->BossPlayer())
        if (p) queuePlayer(p);
}

void BossFightViewScript::setbossPlayerResponse(std::shared_ptr<msg::PlayerBossFightResponse> value) {
    if (value) queuePlayer(std::move(value));
}

// Players beyond maxListPlayerNum are dropped, which keeps the queue bounded in a crowded fight.
// Harm that later arrives for a dropped player finds no partner and is ignored.
void BossFightViewScript::queuePlayer(std::shared_ptr<msg::PlayerBossFightResponse> player) {
    if (playerList.size() < maxListPlayerNum) playerList.push_back(std::move(player));
}

void BossFightViewScript::setPlayerBossfightharm(std::shared_ptr<msg::PlayerBossFightHarmResponse> value) {
    if (value) matchHarm(std::move(value));
}

// Pairs a harm with its waiting player. If the field is not built or is full, the harm is kept in
// listHarm while the player stays in playerList, so OnDelPlayer can join the two later.
void BossFightViewScript::matchHarm(std::shared_ptr<msg::PlayerBossFightHarmResponse> harm) {
    if (!bossShaker || fightPlayerNum >= maxFightPlayerNum) {
        if (listHarm.size() < maxListPlayerNum) listHarm.push_back(std::move(harm));
        return;
    }
    auto it = std::find_if(playerList.begin(), playerList.end(),
                           [&](const auto& p) { return p->User_id() == harm->User_id(); });
    if (it == playerList.end()) return;
    // Copied before the erase, because erasing invalidates the iterator and the entry is still
    // needed to make the fighter and the join tip.
    auto entry = *it;
    playerList.erase(it);
    AddPlayer(entry, harm->Harm(), harm->Hp());
    if (!IsWorldBoss)
        AddHurt(tranPlayerInputFight.get(), manager::compositeFormat(constText(kJoinText), {entry->Signals().value_or("")}));
}

// One world boss event carries both player and harm. The player must be queued first, since
// matchHarm searches the queue for it. When too many are waiting, the attack is not shown as a
// fighter and just lowers the HP bar.
void BossFightViewScript::setExpeditionFight(std::shared_ptr<msg::ExpeditionFightResponse> event) {
    if (!event) return;
    if (playerList.size() < maxPlayerListCount) {
        auto [player, harm] = protocol::rules::pve::bossAttackFromExpedition(*event);
        queuePlayer(std::move(player));
        matchHarm(std::move(harm));
        return;
    }
    lowerShownHp(event->Harm());
}

// The shown HP runs ahead of the server's value and falls with each blow. It may stay above RealHP
// by up to kHpSnap; if it lags further behind, it jumps to RealHP, so the bar can't drift away
// from the true state.
void BossFightViewScript::lowerShownHp(std::int32_t harm) {
    if (!bossViewInfo_) return;
    bossViewInfo_->HP -= harm;
    bossViewInfo_->SetHp(false);
    if (bossViewInfo_->HP > bossViewInfo_->RealHP + kHpSnap) bossViewInfo_->HP = bossViewInfo_->RealHP;
}

// The result is kept until the field is empty. With fighters still there, OnDelPlayer opens the
// result panel when the last one leaves.
void BossFightViewScript::setExpeditionFightResult(std::shared_ptr<msg::ExpeditionFightResultResponse> value) {
    isBossEnd = true;
    expeditionFightResult = std::move(value);
    if (fightPlayerNum == 0) endWorldBoss();
}

// Shows a short text under the given parent. The template is loaded on first use and kept for the
// later tips; a missing parent or a failed instance just shows nothing.
void BossFightViewScript::AddHurt(platform::Node* parent, const std::string& tipText) {
    if (!parent) return;
    if (!objPlayerInput) objPlayerInput = ComponentPrefabManager::Instance().LoadPrefab(kJoinTip);
    platform::Node* tip = Utils::getInst(objPlayerInput, parent);
    if (!tip) return;
    tip->setActive(true);
    if (auto* label = tip->getComponentInChildren<platform::ui::Label>(true)) {
        label->markup = false;  // carries a player's name
        label->setText(tipText);
        label->color = manager::Color_::GetTraitColor(5);
    }
}

// ---- The own fighter ----

bool BossFightViewScript::OnStartFight() {
    if (bossPlayer || !bossShaker || isBossEnd) return false;
    const auto& menu = bossViewInfo_ ? bossViewInfo_->Response() : nullptr;
    auto resp = std::make_shared<msg::PlayerBossFightResponse>();
    resp->setUser_id(playerUserId);
    resp->setSignals(playerUserName);
    resp->setEffect(menu ? menu->Effect() : 0);
    // The harm is not known yet, so -1 is passed. Until it is replaced, a round's integer division
    // of -1 by 3 gives 0 and the fighter takes nothing off the HP bar.
    BossPlayerInfoScript* fighter = AddPlayer(resp, -1, menu ? menu->Player_hp() : 0);
    if (!fighter) return false;
    bossPlayer = fighter;
    fighter->SetIcon(playerUserIcon);
    if (synopsisList) {
        // In the replay no server answers, so the harm is drawn here and added to the own total.
        // With a DefferHarm of 100000, a blow by an enemy costs the fighter between 26667 and
        // 39999.
        const int a = Utils::GetRand(5000, 15000);
        meBossFightHarm += a;
        fighter->setHarm(a);
        fighter->DefferHarm = 100000;
        if (bossFightInfo_) bossFightInfo_->SetMeBossFightHarm(meBossFightHarm, GetDate(meBossFightHarm, MaxBossHp));
        if (bossViewInfo_) bossViewInfo_->SetWaitTime(30);
    } else {
        io::RequestFactory::SendBossFightRequest(4, menu ? menu->ActivityId() : 0);
    }
    return true;
}

// The server is told about the own fighter alone, and neither in the replay nor at the world boss.
// The fighter starts fighting in every case.
void BossFightViewScript::InputFight(BossPlayerInfoScript& player) {
    if (!IsWorldBoss && player.ID == playerUserId && !synopsisList) {
        const auto& menu = bossViewInfo_ ? bossViewInfo_->Response() : nullptr;
        io::RequestFactory::SendBossFightRequest(5, menu ? menu->ActivityId() : 0);
    }
    player.BeFight();
}

// Type 0 reports the harm of the own fighter; any other type takes the fighter off the field. The
// waiting time applies in both cases, even if no own fighter is present.
void BossFightViewScript::setPlayerBossFightResult(std::shared_ptr<msg::BossFightResultResponse> result) {
    if (!result) return;
    if (BossPlayerInfoScript* own = bossPlayer.get()) {
        if (result->Type() != 0) {
            auto& line = fightLine[own->LineIndex];
            // The fighter is taken out of its line and the count by hand, because clearing its
            // parent below means OnDelPlayer won't do it. Leaving out the count would keep the
            // game from ever ending.
            std::erase_if(line, [&](const auto& f) { return f.get() == own; });
            --fightPlayerNum;
            // Cleared before the node is destroyed, so that OnStartFight can place a new fighter
            // afterwards.
            bossPlayer = {};
            own->MParntBossView = nullptr;  // gone at once, no fade and no leave
            own->node().destroyNow();
        } else {
            own->setHarm(result->Harm());
            const std::size_t line = own->LineIndex;
            if (line < mmTransEnemy.size())
                if (BossEnemyInfoScript* enemy = front(mmTransEnemy[line])) enemy->AddHurtNum(labelTips, result->Harm());
        }
    }
    if (bossViewInfo_) bossViewInfo_->SetWaitTime(result->ForcesTime());
}

// ---- Game start, synopsis and end ----

void BossFightViewScript::StartBossGame() {
    if (isStartBossGame) return;
    isStartBossGame = true;
    if (synopsisList) {
        invoke("AutoBossFight", kAutoFirst, [this] { AutoBossFight(); });
        invoke("AutoAddPlayerInputFightTips", kTipsFirst, [this] { AutoAddPlayerInputFightTips(); });
    } else if (!IsWorldBoss) {
        invokeRepeating("GetRankList", kRankFirst, kRankPeriod, [this] { GetRankList(); });
    }
    if (bossFightInfo_) bossFightInfo_->node().setActive(true);
    invokeRepeating("CheckBossPlayer", kCheckFirst, kCheckPeriod, [this] { CheckBossPlayer(); });
}

void BossFightViewScript::GetRankList() {
    const auto& menu = bossViewInfo_ ? bossViewInfo_->Response() : nullptr;
    io::RequestFactory::SendBossFightRequest(6, menu ? menu->ActivityId() : 0);
}

// Plays one prepared entry and schedules the next. The entry is removed first, so the list shrinks
// by one each time, and an empty or cleared list stops the chain. The delay is in milliseconds:
// 1500 waits 1.5 seconds, and a negative one counts as 0.
void BossFightViewScript::AutoBossFight() {
    if (!synopsisList || synopsisList->empty()) return;
    auto entry = synopsisList->front();
    synopsisList->erase(synopsisList->begin());
    if (entry->PlayerBossFight()) {
        const auto& harm = entry->PlayerBossFightHarm();
        AddPlayer(entry->PlayerBossFight(), harm ? harm->Harm() : 0, harm ? harm->Hp() : 0);
    }
    if (!isBossEnd) invoke("AutoBossFight", std::max(0, entry->Delay()) / 1000.0, [this] { AutoBossFight(); });
}

void BossFightViewScript::AutoAddPlayerInputFightTips() {
    if (!synopsisList || synopsisList->empty() || isBossEnd) return;
    const auto& pick = (*synopsisList)[static_cast<std::size_t>(
        Utils::GetRand(0, static_cast<int>(synopsisList->size()) - 1))];
    const std::string name = pick->PlayerBossFight() ? pick->PlayerBossFight()->Signals().value_or("") : "";
    AddHurt(tranPlayerInputFight.get(), name + "加入战斗");
    if (bossFightInfo_) bossFightInfo_->SetBossFightPlayerNum(playerInFightIndex);
    ++playerInFightIndex;
    if (!isBossEnd)
        invoke("AutoAddPlayerInputFightTips", Utils::GetRand(200, 700) / 1000.0,
               [this] { AutoAddPlayerInputFightTips(); });
}

// Keeps one ranking entry per fighter id, adds to it and rewrites the visible rows. This is the
// replay's own ranking, which stands in for the one the server would send.
void BossFightViewScript::UpdateAutoBossFightRank(BossObjectUpdateScript& fighter) {
    auto it = std::find_if(bossFightRankInfo.begin(), bossFightRankInfo.end(),
                           [&](const auto& r) { return r.UserId == fighter.ID; });
    if (it != bossFightRankInfo.end()) {
        it->setHarm(it->Harm() + static_cast<float>(fighter.Harm()));
    } else {
        AutoBossFightRankInfo info;
        auto* p = dynamic_cast<BossPlayerInfoScript*>(&fighter);
        info.Name = p && p->Respone() ? p->Respone()->Signals().value_or("") : std::string{};
        info.UserId = fighter.ID;
        info.setHarm(static_cast<float>(fighter.Harm()));
        bossFightRankInfo.push_back(std::move(info));
    }
    // The sort is stable, so two players with equal harm keep their places and don't swap from
    // round to round.
    std::stable_sort(bossFightRankInfo.begin(), bossFightRankInfo.end(),
                     [](const auto& a, const auto& b) { return a.Harm() > b.Harm(); });
    if (!bossFightInfo_) return;
    const std::size_t n = std::min<std::size_t>(bossFightRankInfo.size(), kRankRows);
    for (std::size_t i = 0; i < n; ++i)
        bossFightInfo_->SetFightInfo(static_cast<int>(i), bossFightRankInfo[i].Name, bossFightRankInfo[i].Harm(),
                                     bossFightRankInfo[i].HarmPercent);
}

// Marks the end and keeps the text. If fighters are still on the field, the end panel waits for
// OnDelPlayer; otherwise it opens right here.
void BossFightViewScript::AddBossResultTips(const std::optional<std::string>& value) {
    isBossEnd = true;
    strEndGameTips = value.value_or("");
    if (BossPlayerInfoScript* own = bossPlayer.get()) own->setHarm(Utils::GetRand(500, 5000));
    if (fightPlayerNum == 0) EndBossGame(strEndGameTips);
}

void BossFightViewScript::EndBossGame(const std::string& msg) {
    // The timers must stop before the field is hidden, otherwise they would go on adding fighters
    // and sending requests. The names have to match those used in StartBossGame.
    for (const char* name : {"AutoBossFight", "AutoAddPlayerInputFightTips", "CheckBossPlayer", "GetRankList"})
        cancelInvoke(name);
    if (objBossFightEnd) objBossFightEnd->setActive(true);
    if (labelBossFightEndTips) labelBossFightEndTips->setText(msg);
    if (objBossFightParnt) objBossFightParnt->setActive(false);
}

void BossFightViewScript::endWorldBoss() {
    if (!bossWorldResult) return;
    bossWorldResult->node().setActive(true);
    bossWorldResult->setResponse(expeditionFightResult);
}

// ---- Leaving and the world boss's requests ----

void BossFightViewScript::OnBack() {
    if (IsWorldBoss) {
        manager::dialog::DialogManager::instance().OpenDialog(constText(kLeaveWorldText), &node(), "OnApplyOk", "OnCancelOk");
        return;
    }
    const auto& menu = bossViewInfo_ ? bossViewInfo_->Response() : nullptr;
    io::RequestFactory::SendBossFightRequest(7, menu ? menu->ActivityId() : 0);
    if (auto* sm = manager::SceneManager::Instance()) sm->AddLockScene(0, kLockStyle);
}

void BossFightViewScript::OnBackWorld() {
    if (auto* sm = manager::SceneManager::Instance()) sm->AddLockScene(screens::kWorldMap, kLockStyle);
}

void BossFightViewScript::OnApplyOk() { io::RequestFactory::SendExpeditionRequest(5, 0, std::nullopt); }
void BossFightViewScript::OnWorldFight() { io::RequestFactory::SendExpeditionRequest(4, 0, std::nullopt); }
void BossFightViewScript::OnWorldFight2() { io::RequestFactory::SendExpeditionRequest(3, 0, std::nullopt); }
void BossFightViewScript::OnWorldEndFight() { io::RequestFactory::SendExpeditionRequest(5, 0, std::nullopt); }

// ---- The battlefield ----

void BossFightViewScript::InitBossShaker() {
    mmTransEnemy.clear();
    mmTransWaitEnemy.clear();
    if (!bossShaker) return;
    auto byName = [](auto& list) {
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return platform::Node::nameLess(a->node().name(), b->node().name());
        });
    };
    // Lines and figures are ordered by node name, so the position in the sorted list becomes the
    // line number that playerTrans and struckLines go by.
    auto sortedChildren = [](platform::Node* root) {
        std::vector<platform::Node*> out = root ? root->children() : std::vector<platform::Node*>{};
        std::stable_sort(out.begin(), out.end(),
                         [](platform::Node* a, platform::Node* b) { return platform::Node::nameLess(a->name(), b->name()); });
        return out;
    };
    int lineIndex = 0;
    for (platform::Node* lineNode : sortedChildren(bossShaker->objectEnemy.get())) {
        std::vector<BossEnemyInfoScript*> found;
        for (platform::Node* c : lineNode->children())
            for (auto* e : c->getComponentsInChildren<BossEnemyInfoScript>(true)) found.push_back(e);
        byName(found);
        Line line;
        for (std::size_t k = 0; k < found.size(); ++k) {
            found[k]->MParntBossView = this;
            found[k]->LineIndex = static_cast<std::uint8_t>(lineIndex);
            found[k]->ID = lineIndex * 100000 + static_cast<int>(k) + 1000000;
            // -1 marks the last figure of a line. GetBossByHp leaves it out when sharing the HP,
            // so it keeps the mark as long as it is last.
            if (k + 1 == found.size()) found[k]->maxHp = -1;
            line.emplace_back(found[k]);
        }
        mmTransEnemy.push_back(std::move(line));
        ++lineIndex;
    }
    int running = 0, reserve = 0;
    for (platform::Node* lineNode : sortedChildren(bossShaker->objectEnemyWait.get())) {
        std::vector<BossEnemyInfoScript*> found;
        for (platform::Node* c : lineNode->children())
            for (auto* e : c->getComponentsInChildren<BossEnemyInfoScript>(true)) found.push_back(e);
        Line line;
        for (auto* e : found) {
            e->MParntBossView = this;
            e->maxHp = -1;
            // Reserve lines are numbered from 50 up, which is how the round and removal code tells
            // them from front lines. The index into mmTransWaitEnemy is the line number minus 50.
            e->LineIndex = static_cast<std::uint8_t>(50 + reserve);
            e->ID = 50000 + running++;
        }
        byName(found);
        for (auto* e : found) line.emplace_back(e);
        mmTransWaitEnemy.push_back(std::move(line));
        ++reserve;
    }
    AddNpcPlayers();
}

// Tries four reserve lines. AddNpcPlayer skips those the template doesn't have.
void BossFightViewScript::AddNpcPlayers() {
    for (int line = 50; line <= 53; ++line) AddNpcPlayer(line);
}

// Loads each fighter template once and keeps it for the next fighter. An effect outside the array
// gives null, and then no fighter is made.
TemplatePtr BossFightViewScript::fighterTemplate(int effect) {
    if (effect < 0 || effect >= static_cast<int>(pfrabsPlayer.size())) return nullptr;
    auto& slot = pfrabsPlayer[static_cast<std::size_t>(effect)];
    if (!slot) slot = ComponentPrefabManager::Instance().LoadPrefab(kFighterBase + effect);
    return slot;
}

// The same lazy loading for skill effects, which both the enemies' blows and the boss skill draw
// from.
TemplatePtr BossFightViewScript::skillTemplate(int index) {
    if (index < 0 || index >= static_cast<int>(enemySkill.size())) return nullptr;
    auto& slot = enemySkill[static_cast<std::size_t>(index)];
    if (!slot) slot = ComponentPrefabManager::Instance().LoadPrefab(kSkillBase + index);
    return slot;
}

// Sends a figure from its start point to its target. The target hangs under another parent, so its
// world position is converted into the figure's parent space; using its local position directly
// would aim at the wrong spot. Without a march tween or one of the two points the figure stays
// where it is.
void BossFightViewScript::placeMarch(BossObjectUpdateScript& figure, platform::Node* from, platform::Node* to) {
    auto* march = figure.node().getComponent<manager::TweenPositionStep>();
    if (!march || !from || !to) return;
    march->from = from->localPosition();
    march->to = to->parent() && figure.node().parent() ? figure.node().parent()->inverseTransformPoint(to->position())
                                                       : to->localPosition();
    march->mesgEventPrent = &figure.node();
    if (march->mesgEventName.empty()) march->mesgEventName = "OnToTarget";  // what the fighter answers on arrival
    march->resetToBeginning();
    march->playForward();
}

// Places one soldier against a reserve line. Such soldiers are kept in npcPlayer and not in
// fightLine, so they don't count in fightPlayerNum and can't hold up the end of the game.
void BossFightViewScript::AddNpcPlayer(int lineIndex) {
    const std::size_t r = static_cast<std::size_t>(lineIndex - 50);
    if (r >= mmTransWaitEnemy.size() || mmTransWaitEnemy[r].empty()) return;
    TemplatePtr tmpl = fighterTemplate(bossSkillValue == 5 ? 0 : 3);
    auto* soldier = Utils::getInst<BossPlayerInfoScript>(tmpl, objBossFightParnt.get());
    if (!soldier) return;
    soldier->LineIndex = static_cast<std::uint8_t>(lineIndex);
    soldier->IsPlayer = true;
    soldier->MParntBossView = this;
    // All reserve soldiers share this id, so they can be told apart by line number alone, as
    // enemyRound does.
    soldier->ID = kReserveSoldierId;
    soldier->setHarm(-1);
    placeMarch(*soldier, r < playerNpcTrans.size() ? playerNpcTrans[r].get() : nullptr,
               mmTransWaitEnemy[r].front() ? &mmTransWaitEnemy[r].front()->node() : nullptr);
    npcPlayer.emplace_back(soldier);
}

// Counts bosses and ordinary enemies, leaving out the last figure of each line because it takes no
// share of the HP.
void BossFightViewScript::GetBossNum() {
    maxEnemy = maxEnemyBoss = 0;
    for (const auto& line : mmTransEnemy)
        for (std::size_t k = 0; k + 1 < line.size(); ++k)
            if (line[k]) (line[k]->isBoss ? maxEnemyBoss : maxEnemy) += 1;
}

// Shares the HP among the figures in front of the last ones: each boss gets a twentieth and the
// others split the rest. With 9000 HP, 2 bosses and 27 enemies, a boss gets 450 and an enemy (9000
// - 900) / 27 = 300. If bosses alone are left, they split everything. Negative input counts as 0.
void BossFightViewScript::GetBossByHp(std::int32_t maxBossHp) {
    // Counted anew each time because figures fall during the fight and the shares depend on how
    // many are left.
    GetBossNum();
    const std::int64_t t = std::max<std::int32_t>(maxBossHp, 0);
    std::int64_t a = t / 20;
    std::int64_t b = 0;
    if (maxEnemy > 0)
        b = (t - maxEnemyBoss * a) / maxEnemy;
    else if (maxEnemyBoss > 0)
        a = t / maxEnemyBoss;
    for (auto& line : mmTransEnemy)
        for (std::size_t k = 0; k + 1 < line.size(); ++k)
            if (line[k]) line[k]->maxHp = static_cast<int>(line[k]->isBoss ? a : b);
}

// Shows the damage done before the player came in. Front figures are removed line by line in turn
// until their HP covers the loss: if 9000 are shared out, 6000 remain and each figure holds 300,
// ten figures go.
void BossFightViewScript::InitBossHp(std::int32_t maxBossHp) {
    GetBossByHp(maxBossHp);
    if (mmTransEnemy.empty()) return;
    const auto& menu = bossViewInfo_ ? bossViewInfo_->Response() : nullptr;
    std::int64_t x = static_cast<std::int64_t>(maxBossHp) - (menu ? menu->Hp() : 0);
    int skips = 0;
    std::size_t line = 0;
    // The last figure of a line is never removed. Meeting such a line counts as a skip, and the
    // limit on skips ends the loop when the loss is larger than all removable figures together.
    while (x > 0 && skips < 9) {
        auto& l = mmTransEnemy[line];
        if (l.size() > 1) {
            if (BossEnemyInfoScript* e = l.front().get()) {
                x -= e->maxHp;
                e->node().setActive(false);
            }
            l.erase(l.begin());
        } else {
            ++skips;
        }
        line = (line + 1) % mmTransEnemy.size();
    }
}

// Chooses the line for a fighter. Lines that still have more than their last figure go into a
// pool; while more than two are in it, one is drawn and taken out, so new fighters spread over
// different lines before any repeats.
BossPlayerInfoScript* BossFightViewScript::AddPlayer(std::shared_ptr<msg::PlayerBossFightResponse> resp, int harm,
                                                     int bHarm) {
    if (listLine.empty())
        for (std::size_t i = 0; i < mmTransEnemy.size(); ++i)
            if (mmTransEnemy[i].size() > 1) listLine.push_back(static_cast<std::uint8_t>(i));
    int line = 0;
    if (listLine.size() > 2) {
        const std::size_t pick = static_cast<std::size_t>(Utils::GetRand(0, static_cast<int>(listLine.size()) - 1));
        line = listLine[pick];
        listLine.erase(listLine.begin() + static_cast<std::ptrdiff_t>(pick));
    } else {
        // A line that exists: the field is made for eight, but a template may hold fewer.
        const int count = std::min<int>(kMinFrontLines, static_cast<int>(mmTransEnemy.size()));
        line = count > 0 ? Utils::GetRand(0, count - 1) : 0;
    }
    return AddPlayer(std::move(resp), harm, bHarm, line);
}

// Makes the fighter, fills it, sends it to the front figure of the line and counts it. It returns
// null for a missing answer, a line that doesn't exist or a failed instance, and in those cases
// neither list nor count changes.
BossPlayerInfoScript* BossFightViewScript::AddPlayer(std::shared_ptr<msg::PlayerBossFightResponse> resp, int harm,
                                                     int bHarm, int lineIndex) {
    if (!resp || lineIndex < 0 || static_cast<std::size_t>(lineIndex) >= mmTransEnemy.size()) return nullptr;
    auto* fighter = Utils::getInst<BossPlayerInfoScript>(fighterTemplate(resp->Effect()), objBossFightParnt.get());
    if (!fighter) return nullptr;
    fighter->LineIndex = static_cast<std::uint8_t>(lineIndex);
    fighter->IsPlayer = true;
    fighter->MParntBossView = this;
    fighter->ID = resp->User_id();
    fighter->setRespone(resp);
    fighter->setHarm(harm);
    fighter->DefferHarm = bHarm;
    const auto& line = mmTransEnemy[static_cast<std::size_t>(lineIndex)];
    placeMarch(*fighter,
               static_cast<std::size_t>(lineIndex) < playerTrans.size() ? playerTrans[static_cast<std::size_t>(lineIndex)].get()
                                                                        : nullptr,
               front(line) ? &front(line)->node() : nullptr);
    fightLine[static_cast<std::uint8_t>(lineIndex)].emplace_back(fighter);
    ++fightPlayerNum;
    return fighter;
}

// Returns a separate list of the living fighters, so callers don't walk fightLine itself, which
// OnDelPlayer erases from. Looking up with find avoids creating an entry for an empty line.
std::vector<BossPlayerInfoScript*> BossFightViewScript::fightersOn(int line) const {
    std::vector<BossPlayerInfoScript*> out;
    auto it = fightLine.find(static_cast<std::uint8_t>(line));
    if (it == fightLine.end()) return out;
    for (const auto& f : it->second)
        if (f) out.push_back(f.get());
    return out;
}

// Called when a figure finishes a round; one that is not in state 1 just goes back to waiting.
// Enemies are tested before the line number because reserve enemies also have a line of 50 or more
// and must not be handled as soldiers.
void BossFightViewScript::FightEnd(BossObjectUpdateScript& figure) {
    if (figure.FightState != 1) {
        figure.BeWait();
        return;
    }
    if (auto* enemy = dynamic_cast<BossEnemyInfoScript*>(&figure); enemy && !figure.IsPlayer) {
        enemyRound(*enemy);
        return;
    }
    if (figure.LineIndex >= 50) {
        reserveRound(figure);
        return;
    }
    if (auto* fighter = dynamic_cast<BossPlayerInfoScript*>(&figure)) fighterRound(*fighter);
    figure.BeWait();
}

// One blow by a fighter: hurt the front enemy, lower the HP bar, turn to the next enemy if this
// one died, then check how the battle stands.
void BossFightViewScript::fighterRound(BossPlayerInfoScript& fighter) {
    if (fighter.LineIndex >= mmTransEnemy.size()) return;
    auto& line = mmTransEnemy[fighter.LineIndex];
    BossEnemyInfoScript* target = front(line);
    if (!target) return;
    // A round deals a third of the fighter's harm: 9000 gives 3000 per blow. The fraction is cut
    // off.
    const int hit = fighter.Harm() / 3;
    target->AddHurtNum(labelTips, hit);
    if (bossViewInfo_) lowerShownHp(hit);
    const auto& menu = bossViewInfo_ ? bossViewInfo_->Response() : nullptr;
    // The front figure is the last of its line, so the shares of the others are worked out again
    // from the menu's HP less the tenth kept for the last figures.
    if (target->maxHp == -1 && menu) GetBossByHp(menu->Hp() - menu->MaxHp() / 10);
    // A dead enemy stays at the front until it is removed, so the next target is line[1]. The
    // fighter springs over to it, again with the position converted into its own parent's space.
    if (target->IsDead && line.size() > 1 && line[1]) {
        target = line[1].get();
        platform::Vec3 to = fighter.node().parent() ? fighter.node().parent()->inverseTransformPoint(target->node().position())
                                                   : target->node().localPosition();
        platform::ui::SpringPosition::begin(fighter.node(), to, kSpring);
    }
    if (!target->IsDead) target->BeAttacked();
    if (synopsisList) UpdateAutoBossFightRank(fighter);
    if (!bossViewInfo_) return;
    if (bossViewInfo_->HP < 1) {
        // In the replay the client decides the end itself. Clearing the list stops new fighters,
        // while the end panel waits until those on the field have left.
        if (synopsisList) {
            synopsisList->clear();
            isBossEnd = true;
            strEndGameTips = constText(kSynopsisEndText);
        }
    } else if (menu && bossViewInfo_->HP < menu->MaxHp() / 3 && !objPoCheng && bossSkillValue != 7) {
        createOverlay();
    }
}

void BossFightViewScript::createOverlay() {
    // Template and texture share one number, derived from the boss's icon. If the instance can't
    // be made, objPoCheng stays empty and the next round tries again.
    const int id = bossIcon == 0 ? 10290 : bossIcon + 100;
    platform::Node* parent = bossShaker ? bossShaker->node().parent() : nullptr;
    platform::Node* overlay = Utils::getInst(ComponentPrefabManager::Instance().LoadPrefab(id), parent);
    if (!overlay) return;
    objPoCheng = overlay;
    if (auto* tex = overlay->getComponentInChildren<platform::ui::Texture>(true)) {
        tex->shader = "Unlit/Texture";
        tex->texturePath = "Ui/BossZhan_" + std::to_string(id);
    }
}

// A reserve soldier strikes without HP being counted. Its enemy falls when DelBoss has set that
// enemy's maxHp to 0, and when the line is used up the soldier's animation ends.
void BossFightViewScript::reserveRound(BossObjectUpdateScript& soldier) {
    const std::size_t r = static_cast<std::size_t>(soldier.LineIndex - 50);
    if (r >= mmTransWaitEnemy.size() || mmTransWaitEnemy[r].empty()) {
        soldier.EndFrame();
        return;
    }
    auto& line = mmTransWaitEnemy[r];
    BossEnemyInfoScript* target = front(line);
    if (target && target->maxHp == 0) {
        // Taken out of the line before the node is destroyed, so the line never holds a figure on
        // its way out and the next front enemy can be picked right away.
        line.erase(line.begin());
        target->node().setActive(false);
        target->node().destroy();
        if (line.empty() || !front(line)) {
            soldier.EndFrame();
            return;
        }
        target = front(line);
        platform::Vec3 to = soldier.node().parent() ? soldier.node().parent()->inverseTransformPoint(target->node().position())
                                                   : target->node().localPosition();
        platform::ui::SpringPosition::begin(soldier.node(), to, kSpring);
    }
    if (target) target->BeAttacked();
    soldier.BeWait();
}

// One blow by an enemy. A boss also casts a skill, a reserve enemy just sets its soldier waiting,
// and a front enemy hits every fighter on its line that is already fighting.
void BossFightViewScript::enemyRound(BossEnemyInfoScript& enemy) {
    if (enemy.isBoss) AddSkill();
    if (enemy.LineIndex >= 50) {
        for (auto& s : npcPlayer)
            if (s && s->LineIndex == enemy.LineIndex) s->BeWait();
    } else {
        bool first = true;
        for (BossPlayerInfoScript* f : fightersOn(enemy.LineIndex)) {
            if (!f->IsFight) continue;
            f->BeAttacked();
            const int d = f->DefferHarm;
            // A third of DefferHarm, give or take a fifteenth: 3000 gives between 800 and 1200.
            f->AddHurtNum(labelTips, Utils::GetRand(d / 3 - d / 15, d / 3 + d / 15));
            // One effect per round is enough, so it goes on the first fighter struck. A boss shows
            // none here, as AddSkill has already made its own.
            if (first && !enemy.isBoss) {
                if (platform::Node* fx = Utils::getInst(skillTemplate(enemy.SkillType), skillParnt.get())) {
                    fx->setLocalPosition(f->node().localPosition());
                    fx->setLocalRotation({});
                    fx->setLocalScale({1, 1, 1});
                }
            }
            first = false;
        }
    }
    enemy.BeWait();
}

// Called by a figure that leaves. An enemy is taken out of its line; for a fighter the place is
// given to the next in the queue, the own fighter may start again and the end of the game is
// checked, in that order, so a replacement is counted before the check.
void BossFightViewScript::OnDelPlayer(BossObjectUpdateScript& player) {
    player.StopFrame();
    if (!player.IsPlayer) {
        if (player.LineIndex < 50)
            DelBoss(mmTransEnemy, player.ID, player.LineIndex, true);
        else
            DelBoss(mmTransWaitEnemy, player.ID, player.LineIndex - 50, true);
        return;
    }
    if (auto it = fightLine.find(player.LineIndex); it != fightLine.end()) {
        auto& list = it->second;
        const auto before = list.size();
        std::erase_if(list, [&](const auto& f) { return !f || f.get() == &player; });
        // The count goes down only if the list really got shorter, so a second report from the
        // same fighter doesn't count twice.
        if (list.size() != before) --fightPlayerNum;
        if (fightPlayerNum < maxFightPlayerNum && !playerList.empty()) {
            auto entry = playerList.front();
            playerList.erase(playerList.begin());
            // The harm that came while the field was full is fetched from listHarm now. The
            // newcomer takes over the DefferHarm of the fighter it replaces.
            AddPlayer(entry, GetHarm(entry->User_id()), player.DefferHarm);
        }
    }
    // Compared by pointer as well as by id, so another fighter that carries the same user id
    // doesn't release the own one.
    if (bossPlayer && bossPlayer->ID == player.ID && bossPlayer.get() == &player) {
        bossPlayer = {};
        if (bossViewInfo_) {
            bossViewInfo_->OpenClertCd();
            if (bossViewInfo_->CanFight() && bossViewInfo_->AutoFight()) OnStartFight();
        }
    }
    // The other half of the delayed end: isBossEnd was set while fighters were still on the field,
    // and the last of them has now gone.
    if (fightPlayerNum == 0 && isBossEnd) {
        if (IsWorldBoss)
            endWorldBoss();
        else
            EndBossGame(strEndGameTips);
    }
}

// Takes the stored harm out of the list, so it is used once. A player whose harm never arrived
// fights with 0.
int BossFightViewScript::GetHarm(std::int32_t userId) {
    auto it = std::find_if(listHarm.begin(), listHarm.end(), [&](const auto& h) { return h->User_id() == userId; });
    if (it == listHarm.end()) return 0;
    const int harm = (*it)->Harm();
    listHarm.erase(it);
    return harm;
}

// Removes a figure by id from a front or reserve line. With the flag set it also shares the
// remaining HP, less the last tenth, among the figures that are left.
void BossFightViewScript::DelBoss(std::vector<Line>& bossList, std::int32_t bossId, int lineIndex, bool IsUpdateBossHp) {
    if (lineIndex < 0 || static_cast<std::size_t>(lineIndex) >= bossList.size()) return;
    auto& line = bossList[static_cast<std::size_t>(lineIndex)];
    auto it = std::find_if(line.begin(), line.end(), [&](const auto& e) { return e && e->ID == bossId; });
    if (it != line.end()) line.erase(it);
    if (!IsUpdateBossHp) return;
    const auto& menu = bossViewInfo_ ? bossViewInfo_->Response() : nullptr;
    if (menu && bossViewInfo_) GetBossByHp(bossViewInfo_->HP - menu->MaxHp() / 10);
    if (mmTransEnemy.empty()) return;
    std::size_t m = mmTransEnemy[0].size();
    for (std::size_t i = 1; i < mmTransEnemy.size(); ++i)
        if (mmTransEnemy[i].size() > m) {
            m = mmTransEnemy[i].size();
            break;
        }
    // When the front lines have grown this short, the first enemy of each reserve line gets a
    // maxHp of 0. reserveRound takes that as the sign to let it fall, so the reserve thins out
    // along with the front.
    if (m >= 1 && m <= 3)
        for (auto& reserve : mmTransWaitEnemy)
            if (!reserve.empty() && reserve.front()) reserve.front()->maxHp = 0;
}

// Switches the bosses' attacks on when the first fighter is present and off when the field is
// empty. isOpenBossFight remembers the state, so the calls are made on a change and not at every
// check.
void BossFightViewScript::CheckBossPlayer() {
    auto forBosses = [&](auto fn) {
        for (auto& line : mmTransEnemy)
            for (auto& e : line)
                if (e && e->isBoss) fn(*e);
    };
    if (fightPlayerNum > 0 && !isOpenBossFight) {
        forBosses([](BossEnemyInfoScript& e) { e.AddBossAttack(); });
        isOpenBossFight = true;
    } else if (isOpenBossFight && fightPlayerNum == 0) {
        forBosses([](BossEnemyInfoScript& e) { e.CloseBossAttack(); });
        isOpenBossFight = false;
    }
}

// Casts the boss skill at one of eight positions. Each is taken out of the pool when drawn, so all
// eight are used before one repeats, and the pool is then filled again.
void BossFightViewScript::AddSkill() {
    if (skillLine.empty())
        for (int i = 0; i < 8; ++i) skillLine.push_back(i);
    const std::size_t pick = static_cast<std::size_t>(Utils::GetRand(0, static_cast<int>(skillLine.size()) - 1));
    const int L = skillLine[pick];
    skillLine.erase(skillLine.begin() + static_cast<std::ptrdiff_t>(pick));
    platform::Node* parent = objBossFightParnt.get();
    platform::Node* fx = Utils::getInst(skillTemplate(bossSkillValue), parent);
    if (!fx) return;
    fx->setLocalScale({1, 1, 1});
    if (parent) fx->setLayerRecursive(parent->layer());
    // The timer is what reports the hit: it carries the position and calls OnSkillEnd on this node
    // by name. If the effect's template has no timer, one is added, since the skill would
    // otherwise hurt nobody.
    auto* timer = fx->getComponent<manager::SM_destroyThisTimedC>();
    if (!timer) timer = &fx->addComponent<manager::SM_destroyThisTimedC>();
    timer->eventReceiver = &node();
    timer->callWhenFinish = "OnSkillEnd";
    timer->skill_wait_time = kSkillHit;
    timer->lineIndex = L;
    // kPoints holds x and y in turn, so position 3 reads entries 6 and 7. The offsets then shift
    // the effect from that point.
    const float x = static_cast<float>(kPoints[static_cast<std::size_t>(L) * 2]);
    const float y = static_cast<float>(kPoints[static_cast<std::size_t>(L) * 2 + 1]);
    fx->setLocalPosition({x - 19, y - 161, -300});
}

// Hurts the fighters on the struck lines who are not fighting yet; those in a fight are hit
// through enemyRound instead, so one attack doesn't count twice.
void BossFightViewScript::OnSkillEnd(int lineIndex) {
    for (int line : struckLines(lineIndex)) {
        // Position 7 reaches the ninth line, which a template with eight lines doesn't have.
        if (line == 8 && mmTransEnemy.size() <= 8) continue;
        for (BossPlayerInfoScript* f : fightersOn(line))
            if (!f->IsFight && f->isCanBossHurm) f->AddHurtNumByBossSkill(labelTips, Utils::GetRand(400, 1000));
    }
}

// Lets a random figure speak, provided it is not fighting. If the pick is unsuitable, this turn
// stays silent.
void BossFightViewScript::StartBossTalk() {
    if (!mmTransEnemy.empty()) {
        const auto& line = mmTransEnemy[static_cast<std::size_t>(Utils::GetRand(0, static_cast<int>(mmTransEnemy.size()) - 1))];
        if (!line.empty()) {
            BossEnemyInfoScript* e = line[static_cast<std::size_t>(Utils::GetRand(0, static_cast<int>(line.size()) - 1))].get();
            if (e && !e->IsFight) {
                // The list of talk lines is read once and kept for later bubbles.
                if (!sBossTalks) sBossTalks = ConstDict::Instance().GetArray(kTalkList);
                if (platform::Node* bubble = Utils::getInst(Utils::LoadResource(bossTalk), &e->node())) {
                    bubble->setLocalPosition({210, 120, 0});
                    auto* talk = bubble->getComponent<BossTalkScript>();
                    if (talk && talk->labelInfo && sBossTalks && !sBossTalks->empty())
                        talk->labelInfo->setText((*sBossTalks)[static_cast<std::size_t>(
                            Utils::GetRand(0, static_cast<int>(sBossTalks->size()) - 1))]);
                }
            }
        }
    }
    // Scheduled whether or not anyone spoke, so a silent turn doesn't end the chain. The wait is 3
    // to 7 seconds.
    invoke("StartBossTalk", Utils::GetRand(1, 5) + 2, [this] { StartBossTalk(); });
}

}  // namespace com::varn::pve::boss
