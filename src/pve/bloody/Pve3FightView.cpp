/*
 * Drives the checkpoint fight screen: a player line-up facing three enemy groups in a sliding
 * grid. Work moves along chains of steps in which an animation, tween or timer names the method to
 * run next, so those method names in strings must match. A checkpoint state enters through
 * setResponse, a line-up change through setEmbattleResponse and a fight record through
 * setFightResponse, which replays it round by round. The steps share mCurrentEnemyIndex, the group
 * being fought, and fightActionIndex, the round being shown. Input is locked while the screen
 * comes in and when a fight starts.
 */
#include "pve/bloody/Pve3FightView.h"

#include "data/cache/CDTimeManager.h"
#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Logger.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "game/GeneralListItemViewScript.h"
#include "game/GeneralsListScript.h"
#include "game/FunctionManager.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/ui/Panel.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/pve/BloodyBattle.h"
#include "protocol/pve/FightRecord.h"
#include "protocol/rules/pve/BloodyBattleRules.h"

namespace com::varn::pve::bloody {

using com::oru::data::ConstDict;
using data::cache::GameCache;
using data::cache::PlayerManager;
using data::cache::Property;
using manager::Utils;
namespace tw = platform::tween;

namespace {
// The first four values are request codes, passed as the first argument of
// sendBloodyBattleRequest.
constexpr std::uint8_t kRestoreLineUp = 7;
constexpr std::uint8_t kResetCheckpoint = 8;
constexpr std::uint8_t kPve3FightViewPlaceGeneral = 9;
constexpr std::uint8_t kFight = 5;
// A site id that stands for no cell: sent to take a general off the line-up, and recognised in the
// answer by setEmbattleResponse.
constexpr std::uint8_t kOffLineUp = 255;
constexpr std::size_t kGroups = 3;
// Serves both as the index of the boss's group, the third, and as the number of groups that stand
// before it.
constexpr std::size_t kBossGroup = 2;
constexpr float kSkillDelay = 0.8f, kRoundPause = 1.6f, kDestroyPause = 0.5f;
constexpr float kSlide = 0.4f, kResetSlide = 0.5f, kArrowTurn = 0.1f, kArrowBack = 0.4f;
constexpr float kSpringStrength = 8;
constexpr float kRosterOffset = 160;
const platform::Vec3 kResetFrom{600, 0, 0};
constexpr int kBounceIn = 4;

// The two tests overlap: a figure with 0 of 500 HP is hurt but not alive, one with 200 of 500 is
// both, and one with 500 of 500 is only alive.
bool alive(const Pve3FightGeneralItem& f) { return f.hp > 0; }
bool hurt(const Pve3FightGeneralItem& f) { return f.hp < f.hpMax; }

// Starts an animation group and names the handler to run at its end. Without a group the handler's
// message is sent straight away, so a chain of steps goes on even when its animation is not wired
// up. An empty message means that nothing follows.
void play(const platform::ComponentRef<manager::iTweenGroup>& control, platform::Node& receiver,
          const std::string& message) {
    manager::iTweenGroup* g = control.get();
    if (!g) {
        if (!message.empty()) receiver.sendMessage(message);
        return;
    }
    // Receiver and name are written on each start because the same group is played from several
    // places; a leftover name would call a handler from an earlier use.
    g->Receiver = &receiver;
    g->functionName = message;
    g->OnStart(false);
}
}  // namespace

// ---- Creation and the header ----

void Pve3FightView::_OnAwake() {
    SceneViewer::_OnAwake();
    cdType = kCdType;
    // -1 means not worked out yet; currentEnemyIndex() fills it in from the response.
    mCurrentEnemyIndex = -1;
    m_effects.clear();
    SKILL_IDS = {kSkillId};
    if (generalList) generalList->setParentViewer(this);
}

void Pve3FightView::_OnEable() {
    SceneViewer::_OnEable();
    watchProperties(true);
}

void Pve3FightView::_OnDisable() {
    watchProperties(false);
    SceneViewer::_OnDisable();
}

void Pve3FightView::watchProperties(bool on) {
    // Makes repeated calls harmless, so that each registration is matched by one removal.
    if (on == m_watching) return;
    m_watching = on;
    for (Property p : {Property::gold, Property::food}) {
        if (on)
            PlayerManager::instance().Regist(p, this, true);
        else
            PlayerManager::instance().Unregist(p, this);
    }
}

void Pve3FightView::UpdatePlayerProperty(Property p, const data::cache::PropertyValue& value) {
    const std::string shown = std::to_string(data::cache::PropertyAsInt64(&value));
    if (p == Property::food && labelFood) labelFood->setText(shown);
    if (p == Property::gold && labelGold) labelGold->setText(shown);
}

void Pve3FightView::UpdateItem(const data::cache::ItemPtr& item, data::cache::UpdateType) {
    // Cooldown updates of other types arrive here too, so the item's kind, its cast and its type
    // are all checked before the label is touched.
    if (!item || item->GetUpdateItemType() != data::cache::UpdateItemType::CDTime) return;
    auto* cd = dynamic_cast<data::cache::CDTimeItem*>(item.get());
    if (!cd || !cd->Response || cd->Response->Type() != cdType || !labelCDTime) return;
    labelCDTime->setText(Utils::GetDurationTimeString(cd->Response->CdTime()));
    labelCDTime->setColor(manager::Color_::GetCdColor(cd->Response->Color()));
}

void Pve3FightView::UpdateItemList(const data::cache::ItemListPtr& items) {
    if (!items) return;
    for (const auto& item : *items) {
        // The cast gives null both for a null entry and for an item of another kind, so either is
        // skipped. The first item with the view's type is used and the rest are ignored.
        auto* cd = dynamic_cast<data::cache::CDTimeItem*>(item.get());
        if (cd && cd->Response && cd->Response->Type() == cdType) {
            UpdateItem(item, data::cache::UpdateType::Update);
            return;
        }
    }
}

// ---- A checkpoint state ----

void Pve3FightView::setResponse(std::shared_ptr<messages::BloodyBattleResponse> value) {
    if (!value) return;
    response = std::move(value);
    // Done for all response types, before the switch; a type other than 2 or 3 therefore refreshes
    // the player's side and nothing else.
    if (response->PlayerEmbattleList() && attackerCells) {
        attackerCells->setMatrix(*response->PlayerEmbattleList());
        attackerCells->checkResetButton(true);
    }
    // Type 2 fills the whole screen and plays its entrance. Type 3 swaps the enemy side in place,
    // and its new monsters are set later, in endDestroyLastEnemy, once the old groups are gone.
    switch (response->RespType()) {
        case 2: {
            if (labelDungeonName) {
                labelDungeonName->markup = false;
                labelDungeonName->setText(response->CheckPointName().value_or(""));
            }
            if (const auto& monsters = response->MonsterEmbattleList()) {
                // Stops at the shortest of the three limits: with two monsters in the list, the
                // third cell group is left as it is.
                for (std::size_t i = 0; i < kGroups && i < monsters->size() && i < enemyCells.size(); ++i)
                    if (enemyCells[i]) enemyCells[i]->setMonster((*monsters)[i]);
                // The boss's talk line; a list without a boss leaves the bubble empty.
                if (Pve3FightGeneralCellGroup* boss = enemyGroup(kBossGroup); boss && boss->labelTalk) {
                    const bool hasBoss = monsters->size() > kBossGroup && (*monsters)[kBossGroup];
                    boss->labelTalk->markup = false;
                    boss->labelTalk->setText(hasBoss ? (*monsters)[kBossGroup]->GeneralDesc().value_or("") : "");
                    // The boss speaks while the screen comes in.
                    if (boss->parentTalk) boss->parentTalk->setActive(hasBoss);
                }
            }
            firstIn();
            break;
        }
        case 3: replaceEnemies(); break;
        default: break;
    }
}

void Pve3FightView::firstIn() {
    for (std::size_t i = 0; i < buttons.size(); ++i) setButton(i, false);
    // Called for its side effect: it stores the index that currentMonster() later reads without
    // working it out.
    currentEnemyIndex();
    lockLineUp(true);
    lockScene(true);
    play(firstInSceneAnimationControl, node(), "EndFirstInSceneAnimation");
    const auto& point = GameCache::currentBloodBattlePoint;
    // The reset button is highlighted once progress has reached the maximum, for example 5 of 5
    // but not 4 of 5. resetCheckpoint removes the highlight.
    if (point && point->Progress_num() == point->Max_num() && buttons.size() > 1 && buttons[1])
        if (auto* sm = manager::SceneManager::Instance()) sm->createHighLight(kResetHighlight, &buttons[1]->node(), 0, 0, 0);
}

// Works out the group once and then keeps it. A later response does not change the stored index:
// advance() moves it up by one and endDestroyLastEnemy sets it back to 0. If no current group is
// found it stays -1, and the next call tries again.
int Pve3FightView::currentEnemyIndex() {
    if (mCurrentEnemyIndex != -1) return mCurrentEnemyIndex;
    if (!response) return -1;
    if (const auto group = protocol::rules::pve::currentEnemyGroup(*response))
        mCurrentEnemyIndex = static_cast<int>(*group);
    return mCurrentEnemyIndex;
}

// Gives a pointer into the response's own list, so it must not be kept after response is replaced.
// Null covers a missing list, an index still at -1, an index past the end and an empty entry.
const std::shared_ptr<messages::BloodyBattleEmbattleListResponse>* Pve3FightView::currentMonster() const {
    if (!response || !response->MonsterEmbattleList() || mCurrentEnemyIndex < 0) return nullptr;
    const auto& groups = *response->MonsterEmbattleList();
    const auto at = static_cast<std::size_t>(mCurrentEnemyIndex);
    return at < groups.size() && groups[at] ? &groups[at] : nullptr;
}

void Pve3FightView::EndFirstInSceneAnimation() {
    if (Pve3FightGeneralCellGroup* boss = enemyGroup(kBossGroup); boss && boss->parentTalk)
        boss->parentTalk->setActive(false);
    if (auto* panel = transformMatrix ? transformMatrix->getComponent<platform::ui::Panel>() : nullptr)
        panel->setClipping(platform::ui::Clipping::SoftClip);
    // The line-up can be changed here only while the first group is still to be fought. When the
    // screen is entered at group 1 or 2 it stays locked, and the fight buttons are not animated
    // in.
    const bool active = currentEnemyIndex() == 0;
    if (active) {
        play(showFightButtonAnimationControl, node(), "");
        lockLineUp(false);
    } else if (manager::iTweenGroup* show = showFightButtonAnimationControl.get()) {
        show->Receiver = &node();
        // Cleared so that stopping the group cannot report to a handler set by an earlier play.
        show->functionName = "";
        show->StopImmediate(false, true);
    }
    m_active = active;
    // Dragging the scene is allowed again in both cases, unlike the line-up.
    lockScene(false);
    checkButtonState(active);
    checkFightButton(true);
    if (buttons.size() > 3 && buttons[3]) buttons[3]->node().setActive(true);
}

// An index with no button behind it is ignored, which lets callers use fixed numbers without
// checking.
void Pve3FightView::setButton(std::size_t index, bool enabled) {
    if (index >= buttons.size() || !buttons[index]) return;
    // A button turned off by its own handler stays off: its tap lock would turn it on again.
    if (!enabled) buttons[index]->cancelInvoke("unlock");
    buttons[index]->setEnable(enabled);
    buttons[index]->setState(enabled);
}

bool Pve3FightView::anyPlaced(bool (*test)(const Pve3FightGeneralItem&)) const {
    if (!attackerCells) return false;
    for (Pve3FightGeneralItem* f : attackerCells->figures())
        if (test(*f)) return true;
    return false;
}

// Button 0 needs a hurt figure in the line-up, button 2 at least one log entry, and button 4
// nothing more than active. Buttons 1 and 3 have their own rules in checkFightButton, as they are
// refreshed at moments when these are not.
void Pve3FightView::checkButtonState(bool active) {
    setButton(0, active && anyPlaced(hurt));
    setButton(2, active && response && response->FightLogIdMap() && !response->FightLogIdMap()->empty());
    setButton(4, active);
}

void Pve3FightView::checkFightButton(bool active) {
    // Stays off until a fight record has arrived, since setFightResponse clears the flag and
    // resetCheckpoint sets it again.
    setButton(1, active && !GameCache::isFirstBloodyBattle);
    // A fight needs both a known enemy group and at least one placed figure with HP left.
    setButton(3, active && currentEnemyIndex() != -1 && anyPlaced(alive));
}

void Pve3FightView::lockLineUp(bool locked) {
    // Both ends of a drag are locked together: the cells of the line-up and the cards of the
    // roster.
    if (attackerCells) attackerCells->setLocked(locked);
    if (generalList) generalList->setDragDropable(!locked);
}

void Pve3FightView::lockScene(bool locked) {
    for (const auto& d : dragSceneContents)
        if (d) d->setEnabled(!locked);
}

// ---- The line-up ----

Pve3FightGeneralItem* Pve3FightView::findFigure(std::int32_t objectId) const {
    // The player's figures are searched before the enemies, so they win if an id occurs on both
    // sides.
    std::vector<Pve3FightGeneralCellGroup*> groups;
    if (attackerCells) groups.push_back(attackerCells.get());
    for (const auto& g : enemyCells)
        if (g) groups.push_back(g.get());
    for (Pve3FightGeneralCellGroup* g : groups)
        for (Pve3FightGeneralItem* f : g->figures())
            if (f->generalId == objectId) return f;
    return nullptr;
}

void Pve3FightView::setEmbattleResponse(std::shared_ptr<messages::BloodyBattleEmbattleResponse> u) {
    if (!u || !attackerCells) return;
    Pve3FightGeneralItem* existing = findFigure(u->ObjectID());
    // Leaving the line-up is the mirror of joining it: the cell is emptied and the general's card
    // comes back in the roster, while in the other branch the card is hidden.
    if (u->Site_id() == kOffLineUp) {
        if (existing && existing->Cell()) existing->Cell()->clear();
        if (generalList) generalList->WakeByInstanceId(u->InstanceId());
    } else {
        if (generalList) generalList->HideByInstanceId(u->InstanceId());
        // The HP gained is worked out before the old cell is cleared, while the old figure can
        // still be read. Going from 300 to 450 HP gives 150. A figure that was at 0, or another
        // instance, gives no gain and so no animation.
        int gain = 0;
        if (existing && existing->Response() && existing->Response()->InstanceId() == u->InstanceId() &&
            existing->hp > 0 && existing->hp < u->Hp())
            gain = u->Hp() - existing->hp;
        // The old cell is emptied before the new one is filled, so a general that moves does not
        // appear twice. This also handles an answer for the same cell, which is simply rebuilt.
        if (existing && existing->Cell()) existing->Cell()->clear();
        if (Pve3FightGeneralCellItem* target = attackerCells->getCellItem(u->Site_id())) {
            target->clear();
            target->createGeneralItem(u);
            if (gain > 0 && target->General()) target->General()->createHpAnim(gain);
        }
        if (buttons.size() > 3 && buttons[3] && !buttons[3]->enabled()) setButton(3, true);
    }
    attackerCells->checkResetButton(true);
}

void Pve3FightView::UpdateGeneralList(
    std::shared_ptr<std::vector<platform::ComponentRef<generals::GeneralListItemViewScript>>>) {
    // Cards of generals already in the response's line-up are hidden, so that they cannot be
    // picked a second time.
    if (!response || !response->PlayerEmbattleList() || !generalList) return;
    for (const auto& unit : *response->PlayerEmbattleList())
        if (unit) generalList->HideByInstanceId(unit->InstanceId());
}

void Pve3FightView::SetGeneralToList(generals::GeneralListItemViewScript* card) {
    if (!card || !card->Response()) return;
    // Nothing changes on screen yet. The figure leaves its cell when setEmbattleResponse gets an
    // answer with the same site id.
    io::RequestFactory::sendBloodyBattleRequest(kPve3FightViewPlaceGeneral, {card->Response()->General_instance_id(), kOffLineUp});
}

// ---- Buttons ----

void Pve3FightView::OnFunction(int value) {
    // The values run one ahead of the button indexes: value 2 leads to resetCheckpoint, which
    // turns off button 1, and value 3 to openLog, which turns off button 2.
    switch (value) {
        case 1: io::RequestFactory::sendBloodyBattleRequest(kRestoreLineUp, {}); break;
        case 2: resetCheckpoint(); break;
        case 3: openLog(); break;
        case 4: startFight(); break;
        case 5: toggleGeneralList(); break;
        default: break;
    }
}

// ---- Fight ----

void Pve3FightView::startFight() {
    if (attackerCells) attackerCells->checkResetButton(false);
    play(hideFightButtonAnimationControl, node(), "");
    for (std::size_t i = 0; i < buttons.size(); ++i) setButton(i, false);
    // Locked before the first step of the chain, so the line-up cannot change between the tap and
    // the request that EndReadyFightAnimation sends.
    lockLineUp(true);
    lockScene(true);
    checkDeadEnemy();
    if (buttons.size() > 3 && buttons[3]) buttons[3]->node().setActive(true);
}

// Beaten groups are cleared away one at a time, each followed by a slide of the grid.
void Pve3FightView::checkDeadEnemy() {
    // One group is handled per call, and endDestroyDeadEnemy leads back here. With current at 2:
    // group 0 is destroyed and the grid slides, then group 1 likewise, and the third call finds
    // nothing left and moves on. This relies on IsDestroyed() being true after the animation;
    // otherwise the same group would be picked again and again.
    const int current = currentEnemyIndex();
    for (int i = 0; i < current && static_cast<std::size_t>(i) < enemyCells.size(); ++i) {
        Pve3FightGeneralCellGroup* g = enemyCells[static_cast<std::size_t>(i)].get();
        if (g && !g->IsDestroyed()) {
            g->startDestroyAnim(&node(), "endDestroyDeadEnemy");
            return;
        }
    }
    // With the beaten groups gone, the scene springs back to its origin before the fight, undoing
    // any drag. Without the node there is no movement to wait for, so the next step is called
    // directly.
    platform::Node* matrix = transformMatrix.get();
    if (!matrix) {
        EndStartFightMovePosition();
        return;
    }
    auto& spring = platform::ui::SpringPosition::begin(*matrix, {0, 0, 0}, kSpringStrength);
    // A node reference, not a raw pointer, because the spring may end after the view has gone.
    platform::NodeRef self = &node();
    spring.onFinished = [self] {
        if (platform::Node* n = self.get()) n->sendMessage("EndStartFightMovePosition");
    };
}

void Pve3FightView::endDestroyDeadEnemy() {
    // slideGrid sends no message when there is no grid, so the chain is carried on by hand.
    if (!gridEnemy) {
        checkDeadEnemy();
        return;
    }
    const platform::Vec3 at = gridEnemy->node().localPosition();
    slideGrid(at, {at.x - gridEnemy->cellWidth, at.y, at.z}, kSlide, "checkDeadEnemy");
}

void Pve3FightView::EndStartFightMovePosition() {
    // Clipping is off from here on, and EndResetEnemy turns it on again after the enemy side has
    // been replaced.
    if (auto* panel = transformMatrix ? transformMatrix->getComponent<platform::ui::Panel>() : nullptr)
        panel->setClipping(platform::ui::Clipping::None);
    play(readyFightAnimationControl, node(), "EndReadyFightAnimation");
}

void Pve3FightView::EndReadyFightAnimation() {
    if (buttons.size() > 3 && buttons[3]) buttons[3]->node().setActive(true);
    sendFight();
}

void Pve3FightView::sendFight() {
    // The request names the group at mCurrentEnemyIndex, so the index must be right before this is
    // called. Without a group nothing is sent.
    const auto* monster = currentMonster();
    if (!monster) return;
    io::RequestFactory::sendBloodyBattleRequest(
        kFight, {(*monster)->DungeonId(), (*monster)->DungeonMapID(), (*monster)->Dungeon_general_id()});
}

void Pve3FightView::slideGrid(platform::Vec3 from, platform::Vec3 to, float duration, const char* then) {
    // Without a grid nothing moves and the message in then is not sent.
    if (!gridEnemy) return;
    platform::Node& grid = gridEnemy->node();
    // Placed at the start before the tween begins, so that the grid does not show for a moment at
    // its old position.
    grid.setLocalPosition(from);
    auto& t = tw::beginTween<tw::TweenPosition>(grid, duration, to);
    t.from = from;
    t.method = kBounceIn;
    t.eventReceiver = &node();
    t.callWhenFinished = then;
    t.play(true);
}

// ---- A fight record ----

void Pve3FightView::setFightResponse(std::shared_ptr<messages::PlayerFightResponse> f) {
    if (!f) return;
    mFightResponse = f;
    GameCache::isFirstBloodyBattle = false;
    setButton(1, true);
    if (response) {
        // The map may be missing before the first fight; it is created here because the entry
        // below needs somewhere to go.
        if (!response->FightLogIdMap()) response->setFightLogIdMap(std::make_shared<::protocol::OrderedMap<std::int32_t, std::string>>());
        // Read before advance() raises the index, so the log names the group that this record was
        // fought against.
        const auto* monster = currentMonster();
        const std::string groupName = monster ? (*monster)->General_name().value_or("") : "";
        addLogEntry(*response->FightLogIdMap(), f->Id(),
                    manager::compositeFormat(ConstDict::Instance().Get(kLogText),
                                             {response->CheckPointName().value_or(""), groupName}));
    }
    // The last record is not replayed: its harm is applied at once and the buttons return. The
    // flag leaves the boss's destruction to OnForceground.
    if (f->IsLast()) {
        isLastBossFight = true;
        if (f->FightActionList()) applyHarm(*f->FightActionList(), false);
        EndEndFightAnimation();
        return;
    }
    platform::Node* offset = offsetAllTransform.get();
    // An x other than 0 means that the roster panel is out. It slides back first, and the replay
    // starts when that tween ends.
    if (offset && offset->localPosition().x != 0) {
        auto& t = tw::beginTween<tw::TweenPosition>(*offset, kSlide, {0, 0, 0});
        platform::ComponentRef<Pve3FightView> self = this;
        t.onFinished = [self](tw::Tweener&) {
            if (Pve3FightView* v = self.get()) v->replayAfterRoster();
        };
        return;
    }
    cutRecord();
}

// The roster panel slid back before a replay: the group panel goes back to its origin first.
void Pve3FightView::replayAfterRoster() {
    if (platform::Node* matrix = transformMatrix.get()) {
        if (auto* panel = matrix->getComponent<platform::ui::Panel>()) {
            auto r = panel->clipRange();
            r.x = 0;
            panel->setClipRange(r);
        }
        matrix->setLocalPosition({0, 0, 0});
    }
    cutRecord();
}

void Pve3FightView::cutRecord() {
    if (!mFightResponse) return;
    // The record is split into rounds and the actions left over after them. A record without
    // rounds goes straight from processFight to endFight.
    CutRecord cut = cutRounds(*mFightResponse);
    m_fightBounds = std::move(cut.rounds);
    m_trailing = std::move(cut.trailing);
    fightActionIndex = 0;
    processFight();
}

void Pve3FightView::processFight() {
    // Also the normal way out. With two rounds the index runs 0, 1, 2, and at 2 the replay ends.
    if (fightActionIndex < 0 || static_cast<std::size_t>(fightActionIndex) >= m_fightBounds.size()) {
        cancelInvoke("processFight");
        endFight();
        return;
    }
    const FightBound& round = m_fightBounds[static_cast<std::size_t>(fightActionIndex)];
    const ClashIndexes clash = clashIndexes(round);
    // Only the player's side reports the collision; the enemy group gets no receiver. Two reports
    // would apply the harm and raise the index twice in one round.
    if (attackerCells) attackerCells->startFight(&node(), "EndFightCollide", clash.player);
    // The clamp keeps an index of -1 from turning into a huge unsigned number; it falls back to
    // group 0.
    if (Pve3FightGeneralCellGroup* enemy = enemyGroup(static_cast<std::size_t>(std::max(0, mCurrentEnemyIndex))))
        enemy->startFight(nullptr, "", clash.enemy);
    invoke("createSkill", kSkillDelay);
}

void Pve3FightView::createSkill() {
    if (SKILL_IDS.empty() || !skillRoot) return;
    const std::int32_t id = SKILL_IDS[static_cast<std::size_t>(Utils::GetRand(0, static_cast<int>(SKILL_IDS.size()) - 1))];
    // Templates are loaded once per id and reused. A failed load leaves an empty entry, so the
    // next round tries again.
    auto& tmpl = m_effects[id];
    if (!tmpl) tmpl = Utils::LoadResource("skill/" + std::to_string(id));
    if (!tmpl) return;
    if (platform::Node* n = Utils::getInst(tmpl, skillRoot.get())) {
        n->setLocalPosition({0, 0, 0});
        n->setLocalEulerAngles({0, 0, 0});
        n->setLocalScale({1, 1, 1});
    }
}

void Pve3FightView::EndFightCollide() {
    // The harm uses the index of the round just shown, so it has to come before the increment. The
    // pause then gives the HP change time to be seen before the next round.
    if (fightActionIndex >= 0 && static_cast<std::size_t>(fightActionIndex) < m_fightBounds.size())
        applyHarm(m_fightBounds[static_cast<std::size_t>(fightActionIndex)].actions, true);
    ++fightActionIndex;
    invoke("processFight", kRoundPause);
}

void Pve3FightView::applyHarm(const ActionList& actions, bool animated) {
    // Hits are summed per target first, so a figure hit several times in a round changes its HP
    // once. Targets no longer on the field are skipped.
    for (const auto& [target, sum] : harmSums(actions)) {
        Pve3FightGeneralItem* f = findFigure(target);
        if (!f) continue;
        if (animated)
            f->setDamageHp(sum);
        else
            f->setDamageHpImmediate(sum);
    }
}

void Pve3FightView::endFight() {
    // The hits after the last killing action have no round of their own: their HP changes
    // are shown as they stand, so the figures end where the server left them.
    if (!m_trailing.empty()) applyHarm(m_trailing, false);
    m_trailing.clear();
    if (!mFightResponse) return;
    // A lost fight, or one against the boss group at index 2, ends the sequence and brings the
    // buttons back. A win at index 0 or 1 goes on to the next group without a tap.
    if (!mFightResponse->IsSucc() || mCurrentEnemyIndex > 1) {
        play(endFightAnimationControl, node(), "EndEndFightAnimation");
        return;
    }
    invoke("destroyEnemy", kDestroyPause);
}

// A won fight against group 0 or 1: the beaten group flies apart, then the screen advances.
void Pve3FightView::destroyEnemy() {
    Pve3FightGeneralCellGroup* g = enemyGroup(static_cast<std::size_t>(std::max(0, mCurrentEnemyIndex)));
    if (!g) {
        advance();
        return;
    }
    g->startDestroyAnim(&node(), "endDestroyAnim");
}

void Pve3FightView::endDestroyAnim() { advance(); }

// The grid's slide after an advance has ended.
void Pve3FightView::EndPositionEnemyAnimation() { checkFightButton(true); }

void Pve3FightView::advance() {
    // Kept because the index is raised on the next line, while the boss tip depends on the group
    // just beaten: leaving 1 means that the boss at 2 comes next.
    const int beaten = mCurrentEnemyIndex;
    ++mCurrentEnemyIndex;
    if (beaten == 1 && bossTipAimationControl) {
        const auto& styles = bossTipAimationControl->itStyles;
        // The tip's node is shown just before its animation, and EndBossTipAnimation hides it
        // again.
        if (!styles.empty())
            if (platform::Node* target = styles.front().target.get()) target->setActive(true);
        play(bossTipAimationControl, node(), "EndBossTipAnimation");
    }
    // Sent after the increment, so it asks for the new group, and without waiting for the slide or
    // the boss tip to end.
    sendFight();
    if (!gridEnemy) return;
    const platform::Vec3 at = gridEnemy->node().localPosition();
    slideGrid(at, {at.x - gridEnemy->cellWidth, at.y, at.z}, kSlide, "EndPositionEnemyAnimation");
}

void Pve3FightView::EndBossTipAnimation() {
    if (!bossTipAimationControl || bossTipAimationControl->itStyles.empty()) return;
    if (platform::Node* target = bossTipAimationControl->itStyles.front().target.get()) target->setActive(false);
}

// Reached after the closing animation of a replayed fight, or directly from setFightResponse for
// the last record, which has no replay.
void Pve3FightView::EndEndFightAnimation() {
    m_active = true;
    checkButtonState(true);
    checkFightButton(true);
    for (const auto& g : enemyCells)
        if (g) g->node().setActive(true);
    if (attackerCells) attackerCells->checkResetButton(true);
    play(showFightButtonAnimationControl, node(), "");
}

void Pve3FightView::readyAgainFight() { play(hideFightButtonAnimationControl, node(), ""); }

// ---- The boss ----

void Pve3FightView::OnForceground(bool topViewerIsfullScreen) {
    SceneViewer::OnForceground(topViewerIsfullScreen);
    if (!mFightResponse || !mFightResponse->IsSucc() || !mFightResponse->IsLast() || !isLastBossFight) return;
    // Cleared at once so that the boss is destroyed a single time, not on each later return to
    // this screen.
    isLastBossFight = false;
    play(hidePointNameAnimationControl, node(), "EndHidePointName");
    // The groups before the boss are hidden without an animation, so only the current group is
    // seen flying apart.
    for (std::size_t i = 0; i < kBossGroup; ++i)
        if (Pve3FightGeneralCellGroup* g = enemyGroup(i)) g->node().setActive(false);
    if (Pve3FightGeneralCellGroup* g = enemyGroup(static_cast<std::size_t>(std::max(0, mCurrentEnemyIndex))))
        g->startDestroyAnim(&node(), "endDestroyLastEnemy");
    else
        endDestroyLastEnemy();
}

void Pve3FightView::EndHidePointName() {
    // The text is changed between the hiding and the showing animation, while the old name is out
    // of view.
    if (labelDungeonName && response) labelDungeonName->setText(response->CheckPointName().value_or(""));
    play(changePointNameAnimationControl, node(), "");
}

// ---- Replacing the enemy side ----

void Pve3FightView::resetCheckpoint() {
    // Set before the request, so that a checkFightButton call in the meantime cannot turn the
    // reset button on again.
    GameCache::isFirstBloodyBattle = true;
    setButton(1, false);
    manager::SceneManager::closeHightLight(kResetHighlight);
    const auto& point = GameCache::currentBloodBattlePoint;
    io::RequestFactory::sendBloodyBattleRequest(kResetCheckpoint, {point ? point->DungeonId() : 0});
}

void Pve3FightView::replaceEnemies() {
    play(hidePointNameAnimationControl, node(), "EndHidePointName");
    bool first = true;
    for (const auto& g : enemyCells) {
        // Groups already hidden are passed over; they have no animation to wait for.
        if (!g || !g->node().activeSelf()) continue;
        // The groups fly apart together, but only the first one reports back, so
        // endDestroyLastEnemy runs once and not once per group.
        g->startDestroyAnim(first ? &node() : nullptr, first ? "endDestroyLastEnemy" : "");
        first = false;
    }
    // No group was active, so no animation will report and the next step is called here.
    if (first) endDestroyLastEnemy();
}

void Pve3FightView::endDestroyLastEnemy() {
    // Type 3 brings new monsters: the index returns to the first group and the cells are filled
    // again. With another type both are left alone and only the slide below takes place.
    if (response && response->RespType() == 3) {
        mCurrentEnemyIndex = 0;
        // The grid is moved aside before the groups are shown, so the new monsters come in with
        // the slide instead of appearing in place.
        if (gridEnemy) gridEnemy->node().setLocalPosition(kResetFrom);
        if (const auto& monsters = response->MonsterEmbattleList()) {
            for (std::size_t i = 0; i < kGroups && i < monsters->size() && i < enemyCells.size(); ++i) {
                if (!enemyCells[i]) continue;
                // Groups may have been hidden by OnForceground, so they are made active before
                // they are filled.
                enemyCells[i]->node().setActive(true);
                enemyCells[i]->IsEnemy = true;
                enemyCells[i]->setMonster((*monsters)[i]);
            }
            // Laid out last, when the groups are active again.
            if (gridEnemy) gridEnemy->reposition();
        }
    }
    slideGrid(kResetFrom, {0, 0, 0}, kResetSlide, "EndResetEnemy");
}

void Pve3FightView::EndResetEnemy() {
    if (auto* panel = transformMatrix ? transformMatrix->getComponent<platform::ui::Panel>() : nullptr)
        panel->setClipping(platform::ui::Clipping::SoftClip);
    // Undoes the locks set by startFight, so the player can rearrange the line-up against the new
    // groups.
    lockLineUp(false);
    lockScene(false);
    m_active = true;
    if (attackerCells) attackerCells->checkResetButton(true);
    checkFightButton(true);
    play(showFightButtonAnimationControl, node(), "");
}

// ---- The fight log ----

void Pve3FightView::openLog() {
    if (!response || !response->FightLogIdMap()) {
        if (auto* sm = manager::SceneManager::Instance()) sm->AddTips(ConstDict::Instance().Get(kEmptyLogText));
        return;
    }
    if (parentLog) parentLog->setActive(true);
    if (parentHideLog) parentHideLog->setActive(true);
    play(showFightLogPanelAnimationControl, node(), "EndShowFightLogPanel");
    // Off while the panel is open; EndHideFightLogPanel turns it on again.
    setButton(2, false);
}

// Rows are filled only after the panel has opened, so they do not show during its animation.
void Pve3FightView::EndShowFightLogPanel() { showLogRows(); }

void Pve3FightView::showLogRows() {
    if (!response || !response->FightLogIdMap()) return;
    std::size_t row = 0;
    for (const auto& [id, text] : *response->FightLogIdMap()) {
        // The rows are a fixed set. With 10 rows and 12 entries, the first 10 in the map's order
        // are shown.
        if (row >= logs.size()) break;
        if (Pve3FightLogItem* item = logs[row].get()) {
            item->node().setActive(true);
            item->ParentView = &node();
            item->init(text, id);
        }
        // Counted outside the check, so an empty row slot uses up its entry and the later rows
        // keep their places.
        ++row;
    }
}

void Pve3FightView::hideFightLogPanel() {
    // The rows go before the closing animation starts, while their parent nodes stay active until
    // it has ended.
    for (const auto& row : logs)
        if (row) row->node().setActive(false);
    play(hideFightLogPanelAnimationControl, node(), "EndHideFightLogPanel");
}

void Pve3FightView::EndHideFightLogPanel() {
    if (parentLog) parentLog->setActive(false);
    if (parentHideLog) parentHideLog->setActive(false);
    setButton(2, true);
}

// ---- The roster panel ----

void Pve3FightView::toggleGeneralList() {
    platform::Node* offset = offsetAllTransform.get();
    if (!offset) return;
    // The state is read from the position, not from a flag. A tap in mid-slide, at x = 80 say,
    // counts as shown: the panel jumps to 160 and slides back to 0.
    const bool shown = offset->localPosition().x != 0;
    const platform::Vec3 from = shown ? platform::Vec3{kRosterOffset, 0, 0} : platform::Vec3{0, 0, 0};
    offset->setLocalPosition(from);
    auto& t = tw::beginTween<tw::TweenPosition>(*offset, kSlide, shown ? platform::Vec3{0, 0, 0} : platform::Vec3{kRosterOffset, 0, 0});
    t.from = from;
    t.eventReceiver = &node();
    t.callWhenFinished = shown ? "EndHideGeneralListPanel" : "EndShowGeneralListPanel";
    t.play(true);
}

void Pve3FightView::turnArrow(platform::Vec3 from, platform::Vec3 to, float duration) {
    platform::Node* arrow = generalListButtonTransform.get();
    if (!arrow) return;
    // Set to the start angle first, so the turn looks the same even if an earlier one was cut
    // short.
    arrow->setLocalEulerAngles(from);
    auto& r = tw::beginTween<tw::TweenRotation>(*arrow, duration, to);
    r.from = from;
    r.play(true);
}

void Pve3FightView::EndShowGeneralListPanel() {
    turnArrow({0, 0, 0}, {0, 0, 180}, kArrowTurn);
    platform::Node* matrix = transformMatrix.get();
    if (!matrix) return;
    // The node's position and the panel's clip offset are both reset, because a drag of the scene
    // may have moved them; resetting one alone would leave the visible window out of line with its
    // content.
    matrix->setLocalPosition({0, 0, 0});
    if (auto* panel = matrix->getComponent<platform::ui::Panel>()) {
        auto r = panel->clipRange();
        r.x = 0;
        r.y = 0;
        panel->setClipRange(r);
    }
}

void Pve3FightView::EndHideGeneralListPanel() { turnArrow({0, 0, 180}, {0, 0, 0}, kArrowBack); }

// ---- Leaving ----

void Pve3FightView::OnBack() {
    SceneViewer::OnBack();
    data::function::FunctionManager::instance().OnFunction(kLeaveFunction);
}

}  // namespace com::varn::pve::bloody
