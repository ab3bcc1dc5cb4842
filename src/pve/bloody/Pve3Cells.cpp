/*
 * Runs the pieces of the battlefield: groups build figures in their cells from a unit list,
 * figures show HP changes, and drags become placement requests. Data flows down from setMonster or
 * setMatrix through Init to createGeneralItem and the figure's setResponse, and the unit objects
 * are shared on the way, so damage written by a figure is also seen in the group's list. Control
 * comes back up by messages: animations call a method by name on a node when they end. Those names
 * must match the ones registered in TK_MESSAGES. Drops and resets change nothing on the screen by
 * themselves; they send requests.
 */
#include "pve/bloody/Pve3Cells.h"

#include "data/cache/GameCache.h"
#include "framework/Color_.h"
#include "framework/Param.h"
#include "framework/Utils.h"
#include "game/GeneralListItemViewScript.h"
#include "game/GeneralsListScript.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/pve/BloodyBattle.h"
#include "protocol/rules/pve/BloodyBattleRules.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::pve::bloody {

using com::oru::data::ComponentPrefabManager;
using data::cache::GameCache;
using manager::Utils;
namespace rules = ::protocol::rules::pve;

namespace {
constexpr std::uint8_t kResetGeneral = 6;
constexpr std::uint8_t kPve3CellsPlaceGeneral = 9;
constexpr std::uint8_t kPve3CellsRerunType = 0;
constexpr float kFlyDelayStep = 0.1f, kFlyDuration = 0.4f, kFlyTail = 0.6f;
constexpr float kFadeDelay = 0.2f, kFadeDuration = 0.2f;
constexpr float kFlyX = 800, kFlyY = 640;
const platform::Color kRed{1, 0.2f, 0.2f, 1};
const platform::Color kGreen{0.3f, 1, 0.3f, 1};

platform::Node* instantiate(int templateId, platform::Node& parent) {
    return Utils::getInst(ComponentPrefabManager::Instance().LoadPrefab(templateId), &parent);
}

// Switches the node off before destroying it and empties the reference, so that later tests of it
// read as absent and the mark or button can be made again.
void destroyNode(platform::NodeRef& ref) {
    if (platform::Node* n = ref.get()) {
        n->setActive(false);
        n->destroy();
    }
    ref = nullptr;
}

void place(std::int32_t instanceId, std::uint8_t site) {
    io::RequestFactory::sendBloodyBattleRequest(kPve3CellsPlaceGeneral, {instanceId, site});
}

// Gives 0 for a card that has no response yet.
std::int32_t cardInstance(const generals::GeneralListItemViewScript& card) {
    return card.Response() ? card.Response()->General_instance_id() : 0;
}

// Climbs from the node itself through its parents to the nearest UIRoot; null means the node hangs
// under none.
platform::ui::UISystem* systemOf(const platform::Node& n) {
    for (const platform::Node* p = &n; p; p = p->parent())
        if (auto* r = p->getComponent<platform::ui::UIRoot>()) return r->system();
    return nullptr;
}
}  // namespace

// ---- HP number ----

void Pve3Hp::startHpAnim(int hp, bool isEnemy, platform::Node* eventReceiver, std::string callWhenFinished) {
    // Receiver and message are stored first, because without a position tween this call goes
    // straight on to EndPosition.
    m_receiver = eventReceiver;
    m_callWhenFinished = std::move(callWhenFinished);
    // Named by its number, so that a script can find the number a figure shows.
    node().setName("HpNumber" + std::to_string(hp));
    if (labelHp) {
        labelHp->setText(std::to_string(hp));
        labelHp->setColor(hp < 0 ? kRed : kGreen);
    }
    // Mirrors the flight in the tween itself, for example from 40 to -40. A second call on the
    // same number would turn it back, which is why createHpAnim makes a new number for each
    // change.
    if (tweenPosition && isEnemy) tweenPosition->to.x = -tweenPosition->to.x;
    if (tweenScale) tweenScale->playForward();
    if (tweenPosition) {
        tweenPosition->eventReceiver = &node();
        tweenPosition->callWhenFinished = "EndPosition";
        tweenPosition->playForward();
    } else {
        EndPosition();
    }
}

// The chain is position, a pause of waitTime, fade, report. beginAlpha is reached by name after
// the pause.
void Pve3Hp::EndPosition() { invoke("beginAlpha", waitTime); }

void Pve3Hp::beginAlpha() {
    if (!tweenAlpha) {
        // With no fade to wait for, the end is called directly; otherwise the receiver would not
        // hear back and the number would stay.
        EndAlpha();
        return;
    }
    tweenAlpha->eventReceiver = &node();
    tweenAlpha->callWhenFinished = "EndAlpha";
    tweenAlpha->playForward();
}

void Pve3Hp::EndAlpha() {
    // The receiver is told before the number destroys itself, and may be gone by now, hence the
    // check on the reference.
    if (platform::Node* r = m_receiver.get(); r && !m_callWhenFinished.empty()) r->sendMessage(m_callWhenFinished);
    node().setActive(false);
    node().destroy();
}

// ---- Log row ----

void Pve3FightLogItem::init(const std::string& log, std::int32_t id) {
    // The id is taken even when the row has no label, since OnActive depends on it.
    fightId = id;
    if (!labelLog) return;
    labelLog->markup = false;
    labelLog->setText(log);
}

void Pve3FightLogItem::OnActive() {
    if (platform::Node* view = ParentView.get()) view->sendMessage("hideFightLogPanel");
    // The id is stored before the request goes out, so it is already in place when the answer
    // comes.
    GameCache::bloodBattleFightLogId = fightId;
    io::RequestFactory::sendInquiresFightRequest(fightId, kPve3CellsRerunType);
}

// ---- Cell ----

Pve3FightGeneralItem* Pve3FightGeneralCellItem::General() const { return mGeneral.get(); }

void Pve3FightGeneralCellItem::createGeneralItem(const UnitPtr& unit) {
    platform::Node* n = instantiate(kFigureTemplate, node());
    auto* figure = n ? n->getComponent<Pve3FightGeneralItem>() : nullptr;
    if (!figure) return;
    mGeneral = figure;
    // The cell must be set before the response: setResponse runs Init, which asks the cell for its
    // side and puts the dead mark on it. In the other order an enemy would be drawn like a
    // player's unit and a dead one would get no mark.
    figure->setCell(this);
    if (Group && Group->IsEnemy)
        if (auto* c = n->getComponent<platform::ui::BoxCollider>()) c->setEnabled(false);
    figure->setResponse(unit);
}

// Empties the cell but leaves the cell node itself, so the group can fill it again.
void Pve3FightGeneralCellItem::clear() {
    hideResetButton();
    resetAlive();
    destroyGeneralItem();
}

void Pve3FightGeneralCellItem::destroyGeneralItem() {
    if (Pve3FightGeneralItem* g = mGeneral.get()) {
        g->node().setActive(false);
        g->node().destroy();
    }
    mGeneral = nullptr;
}

void Pve3FightGeneralCellItem::createDeadAnim() {
    // updateHarm calls this after each change to a dead unit, so an existing mark is kept instead
    // of stacking a second.
    if (!parentDead) parentDead = instantiate(kDeadMarkTemplate, node());
}

void Pve3FightGeneralCellItem::resetAlive() { destroyNode(parentDead); }

void Pve3FightGeneralCellItem::showResetButton() {
    if (parentReset) return;
    parentReset = instantiate(kResetButtonTemplate, node());
    // The button reports to this cell, where OnFunction acts on the value 1 and ignores others.
    if (platform::Node* n = parentReset.get())
        if (auto* button = n->getComponentInChildren<manager::UIButtonEventScript>(true)) button->receiver = &node();
}

void Pve3FightGeneralCellItem::hideResetButton() { destroyNode(parentReset); }

void Pve3FightGeneralCellItem::OnFunction(int value) {
    if (value != 1) return;
    if (Pve3FightGeneralItem* g = General(); g && g->Response())
        io::RequestFactory::sendBloodyBattleRequest(kResetGeneral, {g->Response()->InstanceId()});
}

void Pve3FightGeneralCellItem::doDrop(manager::DraggableItem* dragItem) {
    if (!dragItem) return;
    if (auto* figure = dynamic_cast<Pve3FightGeneralItem*>(dragItem)) {
        // A dead figure, or one dropped on its own cell, goes back. A living figure from another
        // cell is left alone here, because its own Drop sends the placement.
        if (figure->IsDead() || figure->Cell() == this) figure->Back();
        return;
    }
    if (auto* card = dynamic_cast<generals::GeneralListItemViewScript*>(dragItem))
        place(cardInstance(*card), static_cast<std::uint8_t>(index));
}

// ---- Figure ----

bool Pve3FightGeneralItem::inEnemyGroup() const {
    Pve3FightGeneralCellItem* cell = Cell();
    return cell && cell->Group && cell->Group->IsEnemy;
}

void Pve3FightGeneralItem::setResponse(UnitPtr unit) {
    m_response = std::move(unit);
    Init();
}

void Pve3FightGeneralItem::setIconName(const std::string& name) {
    // The old icon is released while iconName still holds its name; setting the same name again
    // releases nothing.
    if (name != iconName && !iconName.empty()) Utils::DelGeneralSpriteIcon(&iconName);
    iconName = name;
    if (spriteIcon) Utils::ChangeGeneralSpriteIcon(*spriteIcon, iconName);
}

void Pve3FightGeneralItem::Init() {
    if (!m_response) return;
    // The default icon is written into the shared unit, so the group's list has it too.
    if (m_response->Icon() == 0) m_response->setIcon(kDefaultIcon);
    // The quality comes from the server: one out of the frames' range gets the first frame.
    const auto& frames = manager::Param::GeneralBackGroundSpriteNames;
    const std::uint8_t trait = m_response->Trait();
    if (spriteBackground) spriteBackground->setSpriteName(frames[trait < frames.size() ? trait : 0]);
    setIconName(std::to_string(m_response->Icon()));
    hp = m_response->Hp();
    hpMax = m_response->MaxHp();
    generalId = m_response->ObjectID();
    // Reads hp and hpMax, so it has to follow the lines that copy them.
    updateHarm();
    // An enemy has no name plate: without its pictures its figure's frame names it (a portrait
    // without art draws nothing, the frame draws its box).
    if (spriteBackground) spriteBackground->setCaption(inEnemyGroup() ? m_response->General_name().value_or("") : "");
    if (!labelName) return;
    // The label's parent is the plate, and it is switched as a whole: off for an enemy, on for the
    // player.
    if (platform::Node* plate = labelName->node().parent()) plate->setActive(!inEnemyGroup());
    if (inEnemyGroup()) return;
    labelName->markup = false;
    labelName->setText(m_response->General_name().value_or(""));
    labelName->setColor(manager::Color_::GetTraitColor(trait));
}

// HP is kept twice, in the shared unit and in the figure, and both must change together. From 50,
// a v of -60 gives -10 at once, so IsDead is true immediately, while the bar and the dead mark
// wait for EndHpAnim.
void Pve3FightGeneralItem::setDamageHp(int v) {
    if (m_response) m_response->setHp(m_response->Hp() + v);
    hp += v;
    createHpAnim(v);
}

void Pve3FightGeneralItem::setDamageHpImmediate(int v) {
    if (m_response) m_response->setHp(m_response->Hp() + v);
    hp += v;
    updateHarm();
}

void Pve3FightGeneralItem::createHpAnim(int v) {
    platform::Node* n = instantiate(kHpNumberTemplate, node());
    auto* number = n ? n->getComponent<Pve3Hp>() : nullptr;
    // If no number can be made, no EndHpAnim will come, so the bar is updated now.
    if (!number) {
        updateHarm();
        return;
    }
    number->startHpAnim(v, inEnemyGroup(), &node(), "EndHpAnim");
}

void Pve3FightGeneralItem::EndHpAnim() { updateHarm(); }

// Brings bar and dead mark in line with hp: 30 of 120 sets the slider to 0.25, and a unit raised
// to 1 or more loses its mark. A figure without a cell gets just the bar.
void Pve3FightGeneralItem::updateHarm() {
    // A unit without a maximum shows an empty bar.
    if (sliderHp) sliderHp->setValue(hpMax > 0 ? static_cast<float>(hp) / static_cast<float>(hpMax) : 0.0f);
    Pve3FightGeneralCellItem* cell = Cell();
    if (!cell) return;
    if (hp < 1)
        cell->createDeadAnim();
    else
        cell->resetAlive();
}

void Pve3FightGeneralItem::Drop() {
    platform::ui::UISystem* sys = systemOf(node());
    platform::Node* hit = sys ? sys->lastHit() : nullptr;
    const std::int32_t instance = m_response ? m_response->InstanceId() : 0;
    // The node last hit decides. A roster card or the roster itself takes the unit out of the
    // line-up; a cell gives its index; another figure stands for the cell it occupies. Anything
    // else, or no hit, sends the figure back without a request.
    if (hit) {
        if (hit->getComponent<generals::GeneralListItemViewScript>() || hit->getComponent<generals::GeneralsListScript>()) {
            place(instance, rules::kOffLineUpSite);
            return;
        }
        if (auto* cell = hit->getComponent<Pve3FightGeneralCellItem>()) {
            place(instance, static_cast<std::uint8_t>(cell->index));
            return;
        }
        if (auto* other = hit->getComponent<Pve3FightGeneralItem>(); other && other->Cell()) {
            place(instance, static_cast<std::uint8_t>(other->Cell()->index));
            return;
        }
    }
    Back();
}

// A roster card dropped on a figure is placed as if dropped on the cell beneath it, since the
// figure may be what receives the drop.
void Pve3FightGeneralItem::OnDrop(platform::Node* go) {
    if (!go || !Cell()) return;
    if (auto* card = go->getComponent<generals::GeneralListItemViewScript>())
        place(cardInstance(*card), static_cast<std::uint8_t>(Cell()->index));
}

// ---- Group ----

void Pve3FightGeneralCellGroup::awake() {
    if (spriteSolider)
        if (auto* anim = spriteSolider->node().getComponent<platform::ui::SpriteAnimation>()) {
            anim->framesPerSecond = kFramesPerSecond;
            // Each side starts in its looping standby: prefix 0 for the player, 1 for the enemy.
            // The frame list is rebuilt after the prefix is set because it depends on it.
            anim->namePrefix = SpriteAnimPrefixes[IsEnemy ? 1 : 0];
            anim->loop = true;
            anim->RebuildSpriteList();
            anim->ResetToBeginning();
        }
    cacheCells();
}

void Pve3FightGeneralCellGroup::cacheCells() {
    // Both awake and Init come here, and the first call does the work. The home positions must be
    // read before a fly-apart moves the cells, as Init puts them back from this list.
    if (!m_positions.empty()) return;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Pve3FightGeneralCellItem* cell = cells[i].get();
        // An empty slot still takes an entry, so that position i keeps belonging to cell i.
        m_positions.push_back(cell ? cell->node().localPosition() : platform::Vec3{});
        if (!cell) continue;
        cell->Group = this;
        cell->index = static_cast<int>(i);
    }
}

void Pve3FightGeneralCellGroup::setMonster(std::shared_ptr<messages::BloodyBattleEmbattleListResponse> monster) {
    mMonster = std::move(monster);
    // A null monster is remembered, but the name and figures shown stay as they are. A monster
    // without a unit list, in contrast, clears the figures.
    if (!mMonster) return;
    if (labelName) {
        labelName->markup = false;
        labelName->setText(mMonster->General_name().value_or(""));
    }
    const auto& units = mMonster->MonsterEmbattleResponseList();
    setMatrix(units ? *units : UnitList{});
}

void Pve3FightGeneralCellGroup::setMatrix(UnitList units) {
    mMatrix = std::move(units);
    Init();
}

// The fade, its clean-up and the reset in Init use this same list, so a widget added here is faded
// and restored alike.
std::vector<platform::ui::Widget*> Pve3FightGeneralCellGroup::fadingWidgets() const {
    std::vector<platform::ui::Widget*> out;
    for (const auto& s : spriteBackground)
        if (s) out.push_back(s.get());
    if (spriteSolider) out.push_back(spriteSolider.get());
    if (labelName) out.push_back(labelName.get());
    return out;
}

// Rebuilds the side from mMatrix and undoes a fly-apart, finished or not: tweens are removed
// before positions and alpha are restored, or they could go on changing them. Cells are cleared
// before new figures are made. A null unit, or one whose site has no cell, is skipped.
void Pve3FightGeneralCellGroup::Init() {
    cacheCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Pve3FightGeneralCellItem* cell = cells[i].get();
        if (!cell) continue;
        if (auto* t = cell->node().getComponentExact<platform::tween::TweenPosition>()) {
            t->setEnabled(false);
            t->destroy();
        }
        cell->clear();
        cell->node().setLocalPosition(m_positions[i]);
    }
    for (platform::ui::Widget* w : fadingWidgets()) {
        if (auto* t = w->node().getComponentExact<platform::tween::TweenAlpha>()) {
            t->setEnabled(false);
            t->destroy();
        }
        w->setAlpha(1);
    }
    for (const auto& unit : mMatrix)
        if (unit)
            if (Pve3FightGeneralCellItem* cell = getCellItem(unit->Site_id())) cell->createGeneralItem(unit);
    // A fly-apart cut short must not report its end later, after the side has been rebuilt.
    cancelInvoke("endDestroyAnim");
}

Pve3FightGeneralCellItem* Pve3FightGeneralCellGroup::getCellItem(int site) const {
    for (const auto& c : cells)
        if (c && c->index == site) return c.get();
    return nullptr;
}

std::vector<Pve3FightGeneralItem*> Pve3FightGeneralCellGroup::figures() const {
    std::vector<Pve3FightGeneralItem*> out;
    for (const auto& c : cells)
        if (c && c->General()) out.push_back(c->General());
    return out;
}

void Pve3FightGeneralCellGroup::checkResetButton(bool active) {
    for (const auto& c : cells) {
        if (!c || !c->General()) continue;
        // Passing false removes the buttons from living and dead alike; passing true also removes
        // one from a unit that lives again.
        if (active && c->General()->IsDead())
            c->showResetButton();
        else
            c->hideResetButton();
    }
}

void Pve3FightGeneralCellGroup::setLocked(bool locked) {
    for (const auto& c : cells) {
        if (!c) continue;
        c->setSkipDragSelf(locked);
        // Reaches just the figures present now. Init makes new ones, so the lock has to be applied
        // again after a rebuild.
        if (c->General()) c->General()->setSkipDragSelf(locked);
    }
}

void Pve3FightGeneralCellGroup::setAnimation(int prefix, bool loop) {
    if (!spriteSolider) return;
    auto* anim = spriteSolider->node().getComponent<platform::ui::SpriteAnimation>();
    if (!anim) return;
    anim->namePrefix = SpriteAnimPrefixes[prefix];
    anim->loop = loop;
    anim->RebuildSpriteList();
    anim->ResetToBeginning();
}

void Pve3FightGeneralCellGroup::startFight(platform::Node* eventReceiver, std::string callWhenFinished,
                                           int animationIndex) {
    // startDestroyAnim uses the same two fields, so starting one animation replaces the receiver
    // of the other.
    m_receiver = eventReceiver;
    m_callWhenFinished = std::move(callWhenFinished);
    if (spriteSolider) {
        if (auto* t = spriteSolider->node().getComponentExact<platform::tween::TweenAlpha>()) {
            t->setEnabled(false);
            t->destroy();
        }
        spriteSolider->setAlpha(1);
    }
    setAnimation(IsEnemy ? 3 : 2, false);
    // An index outside the list, such as 2 with two entries, gives null like an empty entry does.
    // The clash is then skipped and EndStartFight runs at once, so the caller still gets its
    // message.
    manager::iTweenGroup* clash =
        animationIndex >= 0 && static_cast<std::size_t>(animationIndex) < fightColliderAnimationControls.size()
            ? fightColliderAnimationControls[static_cast<std::size_t>(animationIndex)].get()
            : nullptr;
    if (!clash) {
        EndStartFight();
        return;
    }
    clash->Receiver = &node();
    clash->functionName = "EndStartFight";
    clash->OnStart(false);
}

void Pve3FightGeneralCellGroup::EndStartFight() {
    // The standby loop is back before the receiver is told, so a fight started from that message
    // is not overwritten by it.
    setAnimation(IsEnemy ? 1 : 0, true);
    if (platform::Node* r = m_receiver.get(); r && !m_callWhenFinished.empty()) r->sendMessage(m_callWhenFinished);
}

void Pve3FightGeneralCellGroup::startDestroyAnim(platform::Node* eventReceiver, std::string callWhenFinished) {
    m_receiver = eventReceiver;
    m_callWhenFinished = std::move(callWhenFinished);
    mIsDestroyed = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Pve3FightGeneralCellItem* cell = cells[i].get();
        if (!cell) continue;
        const platform::Vec3 to{kFlyX + static_cast<float>(Utils::GetRand(0, 100)),
                                kFlyY + static_cast<float>(Utils::GetRand(0, 100)), 0};
        auto& t = platform::tween::beginTween<platform::tween::TweenPosition>(cell->node(), kFlyDuration, to);
        // Cells leave one after another: the first after 0.1 s, the ninth after 0.9 s, landing at
        // 1.3 s.
        t.delay = kFlyDelayStep * static_cast<float>(i + 1);
        t.play(true);
    }
    for (platform::ui::Widget* w : fadingWidgets()) {
        auto& t = platform::tween::beginTween<platform::tween::TweenAlpha>(w->node(), kFadeDuration, 0.0f);
        t.from = 1;
        t.delay = kFadeDelay;
        t.play(true);
    }
    // Timed from the number of cells rather than reported by a tween: nine cells give 0.1 * 10 +
    // 0.6 = 1.6 s, after the last landing. A change to the fly constants must keep this the later
    // of the two.
    invoke("endDestroyAnim", kFlyDelayStep * static_cast<double>(cells.size() + 1) + kFlyTail);
}

void Pve3FightGeneralCellGroup::endDestroyAnim() {
    // Set before the message goes out, so a receiver that asks IsDestroyed gets true. Cells stay
    // where they flew and widgets stay faded until Init restores them.
    mIsDestroyed = true;
    for (const auto& c : cells)
        if (c)
            if (auto* t = c->node().getComponentExact<platform::tween::TweenPosition>()) {
                t->setEnabled(false);
                t->destroy();
            }
    for (platform::ui::Widget* w : fadingWidgets())
        if (auto* t = w->node().getComponentExact<platform::tween::TweenAlpha>()) {
            t->setEnabled(false);
            t->destroy();
        }
    if (platform::Node* r = m_receiver.get(); r && !m_callWhenFinished.empty()) r->sendMessage(m_callWhenFinished);
}

}  // namespace com::varn::pve::bloody
