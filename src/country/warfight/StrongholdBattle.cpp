/*
 * Replays the server's duel records on two rows of fighters and keeps the side panels in step with
 * them. Inside records fill the waiting lists, and fill moves players from there onto the rows;
 * duel records queue in fDatas, guard duels in fDatas2. startNextDuel matches the front record to
 * the two front fighters and sets them walking. A death comes back through DeadFightPlayer, which
 * slides the row one place; the end of that slide calls InFight for the next duel. waitFight is
 * true while no duel is on, and then new data starts one itself. Groups and revive points must be
 * set before players are added or removed.
 */
#include "country/warfight/StrongholdBattle.h"

#include <algorithm>

#include "country/warfight/WarFightShared.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::country::warfight {

using io::RequestFactory;
using manager::Utils;

namespace {

// Turns a missing list into an empty one, so that build and resync can copy and walk it without a
// null check.
std::shared_ptr<PlayerList> listOf(const std::shared_ptr<PlayerList>& list) { return list ? list : std::make_shared<PlayerList>(); }

bool lists(const PlayerList& list, std::int32_t uid) {
    return std::any_of(list.begin(), list.end(), [uid](const auto& p) { return p && p->Uid() == uid; });
}

// Hides and destroys a panel entry at once, so that it is gone before the grid is laid out again.
// The caller still has to erase its reference from the list.
void drop(platform::Component* c) {
    if (!c) return;
    c->node().setActive(false);
    c->node().destroyNow();
}

// A fighter goes at the end of the frame: its own death effect may be what reports it.
void dropFigure(CountryFightPointPlayer* f) {
    if (!f) return;
    f->node().setActive(false);
    f->node().destroy();
}

}  // namespace

// ---- side panel --------------------------------------------------------------------------

std::string CountryFightDetailInfo::GetPlayerListName(int position, const std::string& name) {
    // Positions count from 0 and the shown number from 1: position 0 with name "A" gives "1、A".
    return std::to_string(position + 1) + "、" + name;
}

// Must run again whenever an entry's position or Response changes, since both go into the text.
// The offset of 10000 keeps node names equally long, so their text order is the list order:
// "10002" sorts before "10010", while "2" would sort after "10".
void CountryFightDetailInfo::name(CountryFightDetailInfoItem& entry, int position) {
    entry.node().setName(std::to_string(10000 + position));
    const std::string text = GetPlayerListName(position, entry.Response ? entry.Response->PlayerName().value_or("") : "");
    setPlayerText(entry.labelPlayerName, text);
    if (entry.Response && entry.Response->Uid() == ownUserId()) setPlayerText(labelPlayerSelf, text);
}

void CountryFightDetailInfo::showCount(bool self) {
    setText(labelPlayerNum, Utils::replace(self ? kOwnCount : kEnemyCount, "&", std::to_string(players.size())));
}

// Returns null when the template, the grid or the instance is missing. The new entry is not yet in
// players: the caller adds it. Response is set before name() because name() reads it.
CountryFightDetailInfoItem* CountryFightDetailInfo::CreatePlayer(const std::shared_ptr<msg::ClanFightPlayerResponse>& player, int position) {
    auto tmpl = prefabItem.empty() ? nullptr : Utils::LoadResource(prefabItem);
    if (!tmpl || !grid) return nullptr;
    auto* entry = Utils::getInst<CountryFightDetailInfoItem>(tmpl, &grid->node());
    if (!entry) return nullptr;
    entry->Response = player;
    name(*entry, position);
    return entry;
}

void CountryFightDetailInfo::setPlayerResponse(const std::shared_ptr<PlayerList>& list) {
    if (!list) {
        for (auto& entry : players) drop(entry.get());
        players.clear();
        return;
    }
    // Surplus entries can go from the front because the loop below rewrites the ones that stay.
    // With 5 entries and 3 players, the first two go and the other three take players 0 to 2.
    while (players.size() > list->size()) {
        drop(players.front().get());
        players.erase(players.begin());
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const int position = static_cast<int>(i);
        if (i < players.size() && players[i]) {
            players[i]->Response = (*list)[i];
            name(*players[i], position);
        } else if (auto* entry = CreatePlayer((*list)[i], position)) {
            players.emplace_back(entry);
        }
    }
    showCount(isSelf);
    if (grid) grid->reposition();
}

int CountryFightDetailInfo::UpdatePlyer(const std::shared_ptr<msg::ClanFightPlayerResponse>& player, bool isAdd, bool self) {
    if (isAdd) {
        // The size before the entry is added is its position: with 3 players listed, the new one
        // gets position 3 and shows as number 4.
        if (auto* entry = CreatePlayer(player, static_cast<int>(players.size()))) players.emplace_back(entry);
        if (grid) grid->reposition();
    } else if (player) {
        RemovePlayer(player->Uid());
    }
    showCount(self);
    return static_cast<int>(players.size());
}

int CountryFightDetailInfo::RemovePlayer(std::int32_t uid) {
    auto it = std::find_if(players.begin(), players.end(), [uid](const auto& e) { return e && e->Response && e->Response->Uid() == uid; });
    if (it == players.end()) return static_cast<int>(players.size());
    drop(it->get());
    players.erase(it);
    if (grid) grid->reposition();
    // Entries behind the removed one have moved up, so their numbers and node names are written
    // again. An unknown uid has returned above with nothing changed.
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i]) name(*players[i], static_cast<int>(i));
    return static_cast<int>(players.size());
}

int CountryFightDetailInfo::GetFightIndex(std::int32_t uid) const {
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i] && players[i]->Response && players[i]->Response->Uid() == uid) return static_cast<int>(i);
    return -1;
}

// ---- the battle --------------------------------------------------------------------------

std::string CountryFightWarViewer::GetKillNum(int n) { return Utils::replace(kKillTip, "&", std::to_string(n)); }

std::vector<CountryFightPointPlayer*> CountryFightWarViewer::figures() const {
    std::vector<CountryFightPointPlayer*> out;
    for (const auto& f : attackPlayers)
        if (f) out.push_back(f.get());
    for (const auto& f : defencePlayers)
        if (f) out.push_back(f.get());
    if (bossPlayer) out.push_back(bossPlayer.get());
    return out;
}

void CountryFightWarViewer::_OnStart() {
    SceneViewer::_OnStart();
    // Cancelling first leaves one pending reminder at most, even if the start runs again.
    cancelInvoke("BackTip");
    invoke("BackTip", kFirstReminder);
}

// The first record builds the rows; later ones go through resync, so that fighters already on
// screen survive. A null record changes nothing, and the test for the first one has to come before
// the assignment.
void CountryFightWarViewer::setResponse(std::shared_ptr<msg::ClanfightPointInsideResponse> value) {
    if (!value) return;
    const bool first = !response;
    response = std::move(value);
    if (first) build();
    else resync();
}

void CountryFightWarViewer::build() {
    const auto attack = listOf(response->AttackPlayerList());
    const auto defend = listOf(response->DefendPlayerList());
    // These are copies of the lists: fill takes players out of them, while the stored record keeps
    // its full lists.
    AttackPlayerList = *attack;
    DefencePlayerList = *defend;
    if (FightList.size() > 0 && FightList[0]) FightList[0]->setPlayerResponse(response->AttackPlayerList());
    if (FightList.size() > 1 && FightList[1]) FightList[1]->setPlayerResponse(response->DefendPlayerList());
    fill(own());
    fill(enemy());
    SetFightTip();
}

void CountryFightWarViewer::resync() {
    // The server's record of who is inside: listed players keep their fighters, idle fighters of
    // players no longer listed leave the row, and listed players without a fighter wait in order.
    const auto attack = listOf(response->AttackPlayerList());
    const auto defend = listOf(response->DefendPlayerList());
    if (FightList.size() > 0 && FightList[0]) FightList[0]->setPlayerResponse(response->AttackPlayerList());
    if (FightList.size() > 1 && FightList[1]) FightList[1]->setPlayerResponse(response->DefendPlayerList());
    for (auto [side, listed] : {std::pair{own(), attack}, std::pair{enemy(), defend}}) {
        // Counting down keeps the indexes still to be visited valid when removeQuietly erases at
        // i.
        for (std::size_t i = side.figures->size(); i-- > 0;) {
            CountryFightPointPlayer* f = (*side.figures)[i].get();
            if (!f) continue;
            // With waitFight set no duel is on, so a fighter in any state may leave. During a duel
            // only those still in kWaiting may, which keeps the two duelists on the row.
            const bool idle = f->AttackState() == CountryFightPointPlayer::kWaiting || waitFight;
            if (idle && !lists(*listed, f->uid())) removeQuietly(side, i);
        }
        // The queue is rebuilt from the record. Players who already have a fighter are left out,
        // otherwise fill would put them on the row a second time.
        side.waiting->clear();
        for (const auto& p : *listed) {
            if (!p) continue;
            const bool shown = std::any_of(side.figures->begin(), side.figures->end(), [&](const auto& f) { return f && f->uid() == p->Uid(); });
            if (!shown) side.waiting->push_back(p);
        }
        fill(side);
    }
    SetFightTip();
    if (waitFight) InFight();
}

// Afterwards players are left waiting only if the row holds kMaxFigures: of 6 players, 4 get
// fighters and 2 wait. A player leaves the queue before his fighter is made, so the loop ends even
// when CreateFightPlayer returns null.
void CountryFightWarViewer::fill(Side side) {
    while (side.figures->size() < kMaxFigures && !side.waiting->empty()) {
        auto player = side.waiting->front();
        side.waiting->erase(side.waiting->begin());
        CreateFightPlayer(side, player);
    }
}

void CountryFightWarViewer::copySettings(CountryFightPointPlayer& figure) const {
    figure.moveSpeed = moveSpeed;
    figure.fightSpeed = fightSpeed;
    figure.hpSpeed = hpSpeed;
    figure.FramesPerSecond = FramesPerSecond;
}

CountryFightPointPlayer* CountryFightWarViewer::CreateFightPlayer(Side side, const std::shared_ptr<msg::ClanFightPlayerResponse>& player) {
    auto tmpl = figureTemplate.empty() ? nullptr : Utils::LoadResource(figureTemplate);
    if (!tmpl || !side.root || !player) return nullptr;
    auto* figure = Utils::getInst<CountryFightPointPlayer>(tmpl, side.root.get());
    if (!figure) return nullptr;
    figure->setMParnt(this);
    figure->setIsEnemy(side.enemy);
    figure->setPlayerResponse(player);
    figure->setPlayerType(player->PlayerType());
    figure->setAttackState(CountryFightPointPlayer::kWaiting);
    // Counts places handed out, not fighters on the row. The first fighter stands at 0, the third
    // has n = 2 and stands at -500 on the own side or 500 on the enemy side. The failure checks
    // come earlier, so a fighter that could not be made leaves no gap.
    const int n = (*side.created)++;
    figure->node().setName(std::string(side.enemy ? "敌人" : "我方") + std::to_string(100000 + *side.created));
    figure->node().setLocalPosition({side.enemy ? kPlace * static_cast<float>(n) : -kPlace * static_cast<float>(n), 0, 0});
    copySettings(*figure);
    side.figures->emplace_back(figure);
    return figure;
}

void CountryFightWarViewer::InFight() {
    // Each step either starts a duel, waits, or takes a fighter that does not fit off the row.
    while (startNextDuel()) {
    }
}

// True means that a record or a fighter was discarded and the next pair should be tried. False
// covers both a started duel and a wait; waitFight tells them apart. Each true uses up a record or
// a fighter, and replacements come from a finite queue, so the loop in InFight ends.
bool CountryFightWarViewer::startNextDuel() {
    // Whenever no duel starts, the next one that arrives starts at once.
    waitFight = true;
    if (attackPlayers.empty()) return false;
    if (defencePlayers.empty()) {
        if (fDatas2.empty()) {
            setText(labelFightTip, kAllBeatenTip);
            highlightBack();
            return false;
        }
        if (!bossPlayer) {
            if (!isInBossFight) setActive(BossLoad, true);
            return false;
        }
        startBossDuel();
        return false;
    }
    if (fDatas.empty()) return false;
    auto d = fDatas.front();
    CountryFightPointPlayer* a = attackPlayers.front().get();
    CountryFightPointPlayer* e = defencePlayers.front().get();
    if (!a || !e || !d) {
        fDatas.pop_front();
        return true;
    }
    // Group 1 is the attacker in the duel record. If the own front fighter is in another group,
    // his id, health and kill count come from the defender's fields.
    const bool attackerSide = a->PlayerResponse() && a->PlayerResponse()->Group() == 1;
    const std::int32_t ownId = attackerSide ? d->AttackerId() : d->DefendId();
    const std::int32_t enemyId = attackerSide ? d->DefendId() : d->AttackerId();
    // The record stays in the queue so that the next pass can test it against the new front. With
    // fighters 7 and 9 on the row and a duel naming 9, 7 goes first, then 9 matches.
    if (a->uid() != ownId) {
        removeQuietly(own(), 0);
        SetFightTip();
        return true;
    }
    if (e->uid() != enemyId) {
        removeQuietly(enemy(), 0);
        return true;
    }
    fDatas.pop_front();
    // Every duel ends with the loser's death.
    if (d->Winner() != 0) d->setAttackerEndHp(0);
    else d->setDefendEndHp(0);
    const int attackerKills = d->Winner() == 0 ? d->WinnerKillNum() : 0;
    const int defenderKills = d->Winner() == 1 ? d->WinnerKillNum() : 0;
    a->setKillPlayer(e);
    e->setKillPlayer(a);
    if (attackerSide) {
        a->SetPlayerHP(d->AttackerStartHp(), d->AttackerEndHp(), d->AttackerMaxHp(), attackerKills);
        e->SetPlayerHP(d->DefendStartHp(), d->DefendEndHp(), d->DefendMaxHp(), defenderKills);
    } else {
        a->SetPlayerHP(d->DefendStartHp(), d->DefendEndHp(), d->DefendMaxHp(), defenderKills);
        e->SetPlayerHP(d->AttackerStartHp(), d->AttackerEndHp(), d->AttackerMaxHp(), attackerKills);
    }
    // Speeds are copied again before each duel, so that values changed on the screen since the
    // fighter was made still reach him.
    copySettings(*a);
    copySettings(*e);
    a->node().setActive(true);
    e->node().setActive(true);
    a->setIsFirstAttack(true);
    a->setAttackState(CountryFightPointPlayer::kWalking);
    e->setAttackState(CountryFightPointPlayer::kWalking);
    waitFight = false;
    return false;
}

// Expects at least one own fighter and one record in fDatas2; startNextDuel checks both. Unlike an
// ordinary duel, no ids are compared: whoever stands in front on the own side takes the attacker's
// values.
void CountryFightWarViewer::startBossDuel() {
    CountryFightPointPlayer* a = attackPlayers.front().get();
    CountryFightPointPlayer* boss = bossPlayer.get();
    auto d = fDatas2.front();
    fDatas2.pop_front();
    if (!a || !boss || !d) return;
    a->setKillPlayer(boss);
    boss->setKillPlayer(a);
    setPlayerText(boss->labelName, d->DefendIdName().value_or(""));
    boss->setBossPlayerId(d->DefendId());
    boss->setIsBigCityBoss(IsCityPoint);
    if (d->Winner() != 0) d->setAttackerEndHp(0);
    else d->setDefendEndHp(0);
    a->SetPlayerHP(d->AttackerStartHp(), d->AttackerEndHp(), d->AttackerMaxHp(), d->Winner() == 0 ? d->WinnerKillNum() : 0);
    boss->SetPlayerHP(d->DefendStartHp(), d->DefendEndHp(), d->DefendMaxHp(), d->Winner() == 1 ? d->WinnerKillNum() : 0);
    copySettings(*a);
    copySettings(*boss);
    a->setIsFirstAttack(true);
    a->setAttackState(CountryFightPointPlayer::kWalking);
    boss->setAttackState(CountryFightPointPlayer::kWalking);
    waitFight = false;
}

// During a duel the record only queues up; when none is on, it is tried at once. Each record also
// restarts the reminder, which therefore appears kDuelReminder seconds after the last one.
void CountryFightWarViewer::setFightDateResponse(std::shared_ptr<msg::ClanFightSimpleFightDataResponse> value) {
    if (!value) return;
    fDatas.push_back(std::move(value));
    if (waitFight) {
        waitFight = false;
        InFight();
    }
    cancelInvoke("BackTip");
    invoke("BackTip", kDuelReminder);
}

// Guard duels come after ordinary ones: while fDatas or the enemy row still holds something, the
// record just waits. With both empty, an existing boss fights on, and without one BossLoad is
// shown until InBossFight makes him.
void CountryFightWarViewer::setFightData2(std::shared_ptr<msg::ClanFightSimpleFightDataResponse> value) {
    if (!value) return;
    fDatas2.push_back(std::move(value));
    if (fDatas.empty() && defencePlayers.empty()) {
        if (bossPlayer) {
            if (waitFight) InFight();
        } else if (!isInBossFight) {
            setActive(BossLoad, true);
        }
    }
}

void CountryFightWarViewer::InBossFight() {
    // The boss is made once, and only with an own fighter in front, because his player type is
    // copied from that fighter.
    if (isInBossFight || attackPlayers.empty() || !attackPlayers.front()) return;
    isInBossFight = true;
    setActive(BossLoad, false);
    if (platform::Node* row = defenceRoot.get()) row->setLocalPosition(kBossRow);
    auto tmpl = figureTemplate.empty() ? nullptr : Utils::LoadResource(figureTemplate);
    if (tmpl && defenceRoot) {
        if (auto* boss = Utils::getInst<CountryFightPointPlayer>(tmpl, defenceRoot.get())) {
            boss->node().setName("Boss");
            boss->setMParnt(this);
            boss->setIsEnemy(true);
            boss->setPlayerType(attackPlayers.front()->PlayerType());
            boss->setAttackState(CountryFightPointPlayer::kWaiting);
            setActive(boss->objName, false);
            copySettings(*boss);
            bossPlayer = boss;
        }
    }
    InFight();
}

// Takes a fighter off without a death and without sliding the row; those behind him step forward
// instead.
void CountryFightWarViewer::removeQuietly(Side side, std::size_t p) {
    auto& list = *side.figures;
    if (p >= list.size()) return;
    // Goes from the back so that each fighter reads the place ahead before that one changes. With
    // places 0, -250, -500 and -750 and p = 1, the last moves to -500 and the third to -250.
    for (std::size_t i = list.size() - 1; i > p; --i)
        if (list[i] && list[i - 1]) list[i]->node().setLocalPosition(list[i - 1]->node().localPosition());
    CountryFightPointPlayer* figure = list[p].get();
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(p));
    // Gives the last place back before fill runs. In that example the count drops from 4 to 3, so
    // the newcomer stands at -750, right behind the others.
    --*side.created;
    fill(side);
    dropFigure(figure);
}

void CountryFightWarViewer::DeadFightPlayer(CountryFightPointPlayer& figure) {
    const auto& player = figure.PlayerResponse();
    if (selfResponse && player && player->Uid() == ownUserId()) {
        // The countdown was right when selfResponse arrived, so the time since then is taken off,
        // with 1 as the lowest value: 30 after 12 seconds gives 18, 10 after 15 gives 1. The
        // change is made on a copy, and clearing selfResponse keeps OnBack from handing it to the
        // map as well.
        const int elapsed = static_cast<int>(clock().time() - currentResurrecionTime);
        auto self = std::make_shared<msg::ClanFightPlayerSelfResponse>(*selfResponse);
        self->setReviveCountdown(static_cast<std::int16_t>(std::max(1, selfResponse->ReviveCountdown() - elapsed)));
        selfResponse = nullptr;
        if (auto* sm = scenes()) {
            if (auto* revive = sm->loadScene<manager::targets::ICountryFightResurrection>(screens::kCountryFightScreen60905)) {
                revive->setSelfResponse(self);
                auto* map = openWarMap();
                revive->setResurrectionPrice(map ? map->RevivePrice() : 0);
            }
        }
        return;
    }
    if (figure.IsEnemy()) {
        // The boss is held apart from defencePlayers, so his reference is cleared here and the
        // erase below finds nothing for him.
        if (bossPlayer.get() == &figure) bossPlayer = nullptr;
        std::erase_if(defencePlayers, [&](const auto& f) { return f.get() == &figure; });
        fill(enemy());
        for (auto& f : defencePlayers)
            if (f) f->InitMoveAtcion();
        // Here the row moves instead of its fighters, so the place count is not lowered: after 4
        // fighters and one death, the newcomer stands at 1000 in the row, and the slide of -250
        // brings him to where the fourth stood.
        AddMove(defenceRoot.get(), "DefencePlayerInFight", -kPlace);
        if (player && FightList.size() > 1 && FightList[1]) FightList[1]->UpdatePlyer(player, false, false);
    } else {
        std::erase_if(attackPlayers, [&](const auto& f) { return f.get() == &figure; });
        fill(own());
        for (auto& f : attackPlayers)
            if (f) f->InitMoveAtcion();
        AddMove(attackRoot.get(), "AttackPlayerInFight", kPlace);
        if (player && !FightList.empty() && FightList[0]) FightList[0]->UpdatePlyer(player, false, true);
        SetFightTip();
    }
    dropFigure(&figure);
}

// The handler is called by name on this screen's node, so the text must match a name registered in
// the class's message table. Without that call the next duel would not start after a death.
void CountryFightWarViewer::AddMove(platform::Node* row, const char* handler, float dx) {
    if (!row) return;
    const platform::Vec3 from = row->localPosition();
    auto& move = platform::tween::beginTween<platform::tween::TweenPosition>(*row, kRowMoveSeconds, {from.x + dx, from.y, from.z});
    move.eventReceiver = node().ref();
    move.callWhenFinished = handler;
}

// The finished tween is removed and the fighters are told to stand before InFight may set the
// front one walking again.
void CountryFightWarViewer::rowArrived(Side side) {
    if (platform::Node* row = side.root.get())
        if (auto* move = row->getComponentExact<platform::tween::TweenPosition>()) move->destroy();
    for (auto& f : *side.figures)
        if (f) f->InitShand();
    InFight();
}

void CountryFightWarViewer::AttackPlayerInFight() { rowArrived(own()); }
void CountryFightWarViewer::DefencePlayerInFight() { rowArrived(enemy()); }

void CountryFightWarViewer::setAddPlayer(std::shared_ptr<msg::ClanFightPlayerResponse> value) {
    if (!value) return;
    const bool self = isOwn(*value);
    const std::size_t panel = self ? 0 : 1;
    if (panel < FightList.size() && FightList[panel]) FightList[panel]->UpdatePlyer(value, true, self);
    Side side = self ? own() : enemy();
    const bool wasEmpty = side.waiting->empty();
    side.waiting->push_back(value);
    fill(side);
    if (self) SetFightTip();
    // A duel being replayed goes on; the newcomer fights when it is over.
    if (wasEmpty && waitFight) InFight();
}

void CountryFightWarViewer::RemovePlayer(const std::shared_ptr<msg::ClanFightPlayerMoveResponse>& move) {
    if (!move || !move->PlayerResponse()) return;
    // A defeated player goes to a revive point; the duel's replay takes him off.
    if (const auto& target = move->TargetSeat(); target && (target->SeatId() == AttackRevivePoint || target->SeatId() == DefendRevivePoint)) return;
    const auto& player = move->PlayerResponse();
    const bool self = isOwn(*player);
    const std::size_t panel = self ? 0 : 1;
    if (panel < FightList.size() && FightList[panel]) FightList[panel]->UpdatePlyer(player, false, self);
    // The panel drops the player at once, but his fighter may have to stay for a duel still to be
    // replayed; DelWaitPlayer decides that.
    DelWaitPlayer(player);
    if (self) SetFightTip();
}

void CountryFightWarViewer::DelWaitPlayer(const std::shared_ptr<msg::ClanFightPlayerResponse>& player) {
    const std::int32_t uid = player->Uid();
    // A queued duel still needs this player, and startNextDuel would throw other fighters off the
    // row if it could not find him in front.
    if (std::any_of(fDatas.begin(), fDatas.end(), [uid](const auto& d) { return d && (d->AttackerId() == uid || d->DefendId() == uid); })) return;
    for (Side side : {own(), enemy()}) {
        auto& list = *side.figures;
        for (std::size_t p = 0; p < list.size(); ++p) {
            if (!list[p] || list[p]->uid() != uid) continue;
            // A fighter who is past kWaiting is in a duel and leaves through his death or a later
            // record.
            if (list[p]->AttackState() != CountryFightPointPlayer::kWaiting) return;
            removeQuietly(side, p);
            return;
        }
    }
    for (PlayerList* waiting : {&AttackPlayerList, &DefencePlayerList}) {
        auto it = std::find_if(waiting->begin(), waiting->end(), [uid](const auto& p) { return p && p->Uid() == uid; });
        if (it != waiting->end()) waiting->erase(it);
    }
}

void CountryFightWarViewer::setPlayerSelfResponse(std::shared_ptr<msg::ClanFightPlayerSelfResponse> value) {
    selfResponse = std::move(value);
    // DeadFightPlayer measures the elapsed revive time from this moment, so the two values must be
    // set together.
    currentResurrecionTime = clock().time();
}

// Reads the own panel, which must be updated first. The index equals the number of players ahead:
// index 2 shows 2, and -1, when the player is not listed, shows kInBattleTip.
void CountryFightWarViewer::SetFightTip() {
    const int i = FightList.empty() || !FightList[0] ? -1 : FightList[0]->GetFightIndex(ownUserId());
    setText(labelFightTip, i < 0 ? std::string(kInBattleTip) : Utils::replace(kQueueTip, "&", std::to_string(i)));
}

void CountryFightWarViewer::highlightBack() {
    // 0 means that no id has been chosen yet. Later calls reuse the first one, so that repeated
    // reminders refer to the same highlight.
    if (buttonBackMapLightId == 0) buttonBackMapLightId = static_cast<int>(Utils::getCurrentTime());
    if (auto* sm = scenes(); sm && buttonBackMap) sm->createHighLight(buttonBackMapLightId, buttonBackMap.get(), 0, 0, 0);
}

void CountryFightWarViewer::BackTip() {
    if (auto* sm = scenes()) sm->AddTips(kBackTip);
    highlightBack();
}

void CountryFightWarViewer::OnBack() {
    RequestFactory::SendClanFightRequest(kLeaveBattle, response ? response->TargetPointId() : 0, 0, 0);
    cancelInvoke("BackTip");
    SceneViewer::OnBack();
    // Still set only if no death has passed it to the revive screen; in that case the map takes it
    // over.
    if (!selfResponse) return;
    if (auto* map = openWarMap()) {
        map->setSendPointFight_Id(0);
        map->setTempSelfResponse(selfResponse);
    }
}

void CountryFightWarViewer::OnOperacion(int keyEvent) {
    switch (keyEvent) {
    case 1:
    case 2: {
        bool& open = keyEvent == 1 ? openAttackList : openDefenceList;
        open = !open;
        // Events 1 and 2 select panels 0 and 1, and each has its own flag, so one can be open
        // while the other is closed.
        const std::size_t panel = static_cast<std::size_t>(keyEvent - 1);
        if (panel < FightList.size() && FightList[panel])
            if (auto* slide = FightList[panel]->tMove.get()) slide->play(open);
        break;
    }
    case 3:
        OnBack();
        break;
    case 4:
        if (auto* sm = scenes()) sm->AddTips("功能暂未开放");
        break;
    default:
        break;
    }
}

}  // namespace com::varn::country::warfight
