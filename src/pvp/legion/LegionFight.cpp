/*
 * Plays back a recorded legion fight as a list of actions, each naming a lane, an attacker and a
 * target. The screen builds the figures and then makes passes over the list, handing an action to
 * its lane once the lane is free, both players are idle and their earlier actions have begun. The
 * lane drives its figures, which advance step by step on a clock and report back to it through
 * callBack. When the lane has what it waits for, it marks players idle and frees itself, which
 * asks the screen for another pass. Once no action is left and the lanes are free, the result
 * screen opens, and PlayBack can run the same response again.
 */
#include "pvp/legion/LegionFight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/view/ui/CameraMaskControl.h"
#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/Logger.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/sound/BackgroundMusic.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/pvp/LegionFight.h"
#include "protocol/rules/ScreenIds.h"
#include "pvp/legion/LegionResult.h"

namespace com::varn::pvp::legion {

using com::oru::data::ConstDict;
using data::cache::GameCache;
using manager::KWLogger;
using manager::Utils;
namespace msg = com::varn::messages;
namespace tw = platform::tween;

namespace {

// Doubles as "nothing stored" in a lane's AttackPosition and DefendPosition, where it makes the
// lane fall back to its marker.
const platform::Vec3 kZero{};
const platform::Color kHealColor{0, 1, 0, 1};
const platform::Color kDamageColor{1, 0, 0, 1};

void hide(platform::Component* c) {
    if (c && c->node().activeSelf()) c->node().setActive(false);
}

// Missing nodes sort to the end and are then dropped. Names compare as text, so "10" comes before
// "2" and numbered markers need leading zeros to keep their numeric order.
std::vector<platform::NodeRef> sortedByName(std::vector<platform::Node*> nodes) {
    std::stable_sort(nodes.begin(), nodes.end(), [](platform::Node* a, platform::Node* b) {
        if (!a || !b) return a != nullptr;
        return a->name() < b->name();
    });
    std::vector<platform::NodeRef> out;
    for (platform::Node* n : nodes)
        if (n) out.push_back(n->ref());
    return out;
}

std::vector<platform::Node*> childrenOf(const platform::NodeRef& parent) {
    return parent ? parent->children() : std::vector<platform::Node*>{};
}

// An index outside the list gives null, so callers can pass a lane or reserve number without
// checking it against the markers.
platform::Node* at(const std::vector<platform::NodeRef>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

template <class T>
std::size_t legionFightCountOf(const std::shared_ptr<std::vector<std::shared_ptr<T>>>& list) {
    return list ? list->size() : 0;
}

}  // namespace

// ---- Figure ----

void LegionPlayerScript::setPlayer(std::shared_ptr<msg::LegionFightPlayerResponse> value) {
    // The record has to be in place before Init, which takes the name and the hit points from it.
    player = std::move(value);
    Init();
}

std::int32_t LegionPlayerScript::playerId() const { return player ? player->Role_instance_id() : kNoPlayer; }

void LegionPlayerScript::Init() {
    if (player && labelName) labelName->setText(player->Role_name().value_or(""));
    // A figure starts with full hit points; without a record both values are 0, which ProcessHarm
    // treats as having no maximum.
    hp = hpMax = player ? player->MaxHp() : 0;
    SetAction(LegionPlayerAction::Standby);
}

void LegionPlayerScript::setAtlas(const std::string& name, std::shared_ptr<platform::render::Atlas> value) {
    atlas = std::move(value);
    m_atlasName = name;
    for (auto& s : soliders) {
        if (!s) continue;
        // Without a loaded atlas the sprite is given the atlas name instead.
        if (atlas)
            s->setAtlas(atlas);
        else
            s->atlas = name;
    }
    // Frames count from 0 but sprite names from 1 with two digits, so frame 0 shows "01" and frame
    // 9 shows "10". Until this has run the names are empty, so it must come before the first
    // setSprite.
    for (int i = 0; i < kFrameCount; ++i) {
        char text[4];
        std::snprintf(text, sizeof text, "%02d", i + 1);
        m_spriteNames[static_cast<std::size_t>(i)] = text;
    }
}

void LegionPlayerScript::setPool(LegionPoolScript* lane) {
    pool = lane;
    // Without a lane the index is -1, which matches no lane's own index, so enter does not take
    // the figure for one already standing there.
    m_poolIndex = lane ? lane->Index() : -1;
}

int LegionPlayerScript::standing() const {
    int n = 0;
    for (std::size_t i = 0; i < soliders.size() && i < static_cast<std::size_t>(kSquad); ++i)
        if (soliders[i] && soliders[i]->node().activeSelf()) ++n;
    return n;
}

// A frame out of range changes nothing. Soldiers that are hidden are passed over, so one that is
// shown again keeps its old picture until the next call.
void LegionPlayerScript::setSprite() {
    if (frame < 0 || frame >= kFrameCount) return;
    for (auto& s : soliders)
        if (s && s->node().activeSelf()) s->setSpriteName(m_spriteNames[static_cast<std::size_t>(frame)]);
}

void LegionPlayerScript::setSprite(int frame_) {
    frame = frame_;
    setSprite();
}

// Sets the first picture of an action; step carries it on from there. The movement counters are
// not touched here, which is why the walking actions call Move or justMove as well.
void LegionPlayerScript::SetAction(LegionPlayerAction action) {
    m_action = action;
    switch (action) {
        case LegionPlayerAction::Standby:
        case LegionPlayerAction::Pitch:
        case LegionPlayerAction::Attack:
        case LegionPlayerAction::Descent:
        case LegionPlayerAction::JustMove:
            setSprite(0);
            break;
        case LegionPlayerAction::Harm:
            setSprite(kHarmFirstFrame);
            break;
        case LegionPlayerAction::Dead:
            break;
        case LegionPlayerAction::Win:
            setSprite(0);
            // Every call with Win counts one more victory, so it must be made once a duel. The
            // first victory has a text of its own without a number.
            ++killSum;
            if (labelKill) {
                labelKill->setText(killSum == 1 ? ConstDict::Instance().Get(kFirstWinText)
                                                : manager::compositeFormat(ConstDict::Instance().Get(kWinsText),
                                                                           {std::to_string(killSum)}));
                labelKill->node().setActive(true);
            }
            break;
    }
}

void LegionPlayerScript::update() {
    const double now = clock().time();
    if (now - last <= duration) return;
    // The time is taken from now and not advanced by duration, so a long gap yields one step and
    // the animation runs late instead of catching up.
    last = now;
    step();
}

// Advances the current action by one step. A finished action goes back to Standby before it
// reports, because the report can free the lane and start the figure's next action inside the same
// call; setting Standby afterwards would wipe that action out.
void LegionPlayerScript::step() {
    auto walk = [this] {
        platform::Vec3 p = node().position();
        node().setPosition({p.x + dx, p.y + dy, p.z});
    };
    switch (m_action) {
        case LegionPlayerAction::Standby:
        case LegionPlayerAction::Dead:
            return;
        case LegionPlayerAction::Pitch:
            setSprite();
            ++m_moveFrameIndex;
            if (m_moveFrameIndex < MOVE_FRAMES) {
                // Walks on every second step, while Move has made each stride twice as long. With
                // MOVE_FRAMES at 10 it walks at counts 2, 4, 6 and 8, covering four fifths of the
                // way, and count 10 puts the figure exactly on its target.
                if (m_moveFrameIndex % 2 == 0) walk();
            } else if (m_moveFrameIndex == MOVE_FRAMES) {
                SetAction(LegionPlayerAction::Standby);
                node().setPosition(m_moveTo);
                // A defender has left its place in the reserve by now, so those behind it in its
                // column can move up.
                if (!isAttacker) callBack2();
                callBack();
            }
            return;
        case LegionPlayerAction::Attack:
            ++frame;
            if (frame <= kAttackLastFrame) {
                setSprite();
            } else {
                SetAction(LegionPlayerAction::Standby);
                // The report comes a moment after the last picture. The lane cancels it by the
                // name "callBack" when it is freed, so the name here and in setIsFree must stay
                // the same.
                invoke("callBack", kReportDelay);
            }
            return;
        case LegionPlayerAction::Harm:
            ++frame;
            if (frame <= kHarmLastFrame) {
                setSprite();
            } else {
                SetAction(LegionPlayerAction::Standby);
                invoke("callBack", kReportDelay);
            }
            return;
        case LegionPlayerAction::Win:
            // Winning has no pictures to run through: SetAction has already done the visible part,
            // and the first step after it just schedules the report.
            SetAction(LegionPlayerAction::Standby);
            invoke("callBack", kReportDelay);
            return;
        case LegionPlayerAction::Descent: {
            setSprite();
            // The count is compared before it is raised, so a start frame of 0 fades on the first
            // step. Without a fight screen the value is -1, which no count reaches.
            const int fadeAt = legionFight ? legionFight->alphaSoliderStartFrame : -1;
            if (m_moveFrameIndex == fadeAt) fadeSoldiers(false);
            ++m_moveFrameIndex;
            if (m_moveFrameIndex < MOVE_FRAMES) {
                walk();
            } else if (m_moveFrameIndex == MOVE_FRAMES) {
                // Must be set before the report, since the lane reads it there to hide the figure.
                // Later steps count past MOVE_FRAMES and match neither branch, so the report goes
                // out once.
                isDestroy = true;
                callBack();
            }
            return;
        }
        case LegionPlayerAction::JustMove:
            setSprite();
            ++m_moveFrameIndex;
            if (m_moveFrameIndex < JUST_MOVE_FRAMES) {
                if (m_moveFrameIndex % 2 == 0) walk();
            } else if (m_moveFrameIndex == JUST_MOVE_FRAMES) {
                // Moving up in the reserve is no action of a lane, so nothing is reported at the
                // end.
                SetAction(LegionPlayerAction::Standby);
                node().setPosition(m_moveTo);
            }
            return;
    }
}

// Works on soldiers that are showing. Fading out also deactivates each soldier when its tween
// ends, so it no longer counts as standing.
void LegionPlayerScript::fadeSoldiers(bool in) {
    for (auto& s : soliders) {
        if (!s || !s->node().activeSelf()) continue;
        if (in) {
            s->setAlpha(0);
            tw::beginTween<tw::TweenAlpha>(s->node(), kFade, 1.0f);
        } else {
            auto& t = tw::beginTween<tw::TweenAlpha>(s->node(), kFade, 0.0f);
            t.onFinished = [](tw::Tweener& tween) { tween.node().setActive(false); };
        }
    }
}

void LegionPlayerScript::Move(platform::Vec3 from, platform::Vec3 to) {
    node().setPosition(from);
    m_moveTo = to;
    m_moveFrameIndex = 0;
    // A frame count of zero or less is replaced by 1 to keep the division valid. The factor 2
    // belongs to the walk on every second step: 100 units in 10 steps gives strides of 20.
    const float steps = MOVE_FRAMES > 0 ? static_cast<float>(MOVE_FRAMES) : 1.0f;
    dx = (to.x - from.x) * 2 / steps;
    dy = (to.y - from.y) * 2 / steps;
}

void LegionPlayerScript::justMove(platform::Vec3 from, platform::Vec3 to) {
    node().setPosition(from);
    m_moveTo = to;
    m_moveFrameIndex = 0;
    const float steps = JUST_MOVE_FRAMES > 0 ? static_cast<float>(JUST_MOVE_FRAMES) : 1.0f;
    dx = (to.x - from.x) * 2 / steps;
    dy = (to.y - from.y) * 2 / steps;
}

void LegionPlayerScript::Pitch(platform::Vec3 from, platform::Vec3 to) {
    // The action is set before Move, which restarts the step count and places the figure at its
    // starting point.
    SetAction(LegionPlayerAction::Pitch);
    fadeSoldiers(true);
    Move(from, to);
}

void LegionPlayerScript::Descent(platform::Vec3 from, platform::Vec3 to) {
    SetAction(LegionPlayerAction::Descent);
    Move(from, to);
}

void LegionPlayerScript::JustMove(platform::Vec3 from, platform::Vec3 to) {
    SetAction(LegionPlayerAction::JustMove);
    justMove(from, to);
}

// Jumps to the new place and reports at once, so the lane may already be free, or busy with
// another action, when this returns.
void LegionPlayerScript::Change(platform::Vec3 to) {
    node().setPosition(to);
    callBack();
}

// Starts the harm pictures and returns the share of the maximum hit points lost, which the lane
// uses to push the line.
float LegionPlayerScript::Harm(const msg::LegionHarm& harm) {
    SetAction(LegionPlayerAction::Harm);
    return ProcessHarm(harm);
}

void LegionPlayerScript::hideLater(platform::ui::Label& label) {
    // The timer holds a reference that is looked up again when it fires, so a label destroyed in
    // the meantime is left alone.
    platform::ComponentRef<platform::ui::Label> ref(&label);
    label.invoke("hideNumber", kHpNumberTime, [ref] {
        if (auto* l = ref.get()) l->node().setActive(false);
    });
}

// Draws soldiers at random until one is in the wanted state. The number of draws is limited, so
// null can come back even though a match exists, and callers have to allow for it.
platform::ui::Sprite* LegionPlayerScript::pick(bool active) {
    const int last = std::min<int>(kSquad, static_cast<int>(soliders.size())) - 1;
    if (last < 0) return nullptr;
    for (int tries = 0; tries < kPickTries; ++tries) {
        const int i = Utils::GetRand(0, kSquad - 1);
        // A template may hold fewer soldiers than kSquad; draws beyond its list use up a try.
        if (i > last) continue;
        platform::ui::Sprite* s = soliders[static_cast<std::size_t>(i)].get();
        if (s && s->node().activeSelf() == active) return s;
    }
    return nullptr;
}

// The amount is signed: positive heals, negative hurts. It is added to the hit points without a
// limit at either end, then shown as a number, and finally the count of standing soldiers is
// brought close to the share of hit points left.
float LegionPlayerScript::ProcessHarm(const msg::LegionHarm& harm) {
    const int damage = harm.DamageHp();
    hp += damage;
    for (auto& l : hps) {
        // A label that is active is still showing an earlier number, so the first hidden one is
        // taken. With all of them in use this hit shows no number.
        if (!l || l->node().activeSelf()) continue;
        if (damage > 0) {
            l->setText(manager::compositeFormat(ConstDict::Instance().Get(kHealText), {std::to_string(damage)}));
            l->setColor(kHealColor);
        } else if (damage < 0) {
            l->setText(std::to_string(damage));
            l->setColor(kDamageColor);
        }
        l->node().setActive(true);
        hideLater(*l);
        break;
    }

    // Without a maximum the squad is full while hit points are left and empty after.
    const double n = hpMax > 0 ? static_cast<double>(hp) * kSquad / hpMax : (hp > 0 ? kSquad : 0);
    const int squad = std::min<int>(kSquad, static_cast<int>(soliders.size()));
    if (n <= 0) {
        for (int i = 0; i < squad; ++i) hide(soliders[static_cast<std::size_t>(i)].get());
    } else if (n <= 1) {
        platform::ui::Sprite* keep = pick(true);
        for (int i = 0; i < squad; ++i) {
            platform::ui::Sprite* s = soliders[static_cast<std::size_t>(i)].get();
            if (s != keep) hide(s);
        }
    } else {
        // Differences below one soldier are ignored; larger ones are rounded up. If kSquad were
        // 10, 430 of 1000 hit points would give n = 4.3; with 7 standing d is 2.7, so 3 are hidden
        // and 4 remain.
        const double d = standing() - n;
        if (d >= 1) {
            for (int i = 0, times = static_cast<int>(std::ceil(d)); i < times; ++i)
                if (platform::ui::Sprite* s = pick(true)) s->node().setActive(false);
        } else if (d <= -1) {
            for (int i = 0, times = static_cast<int>(std::ceil(-d)); i < times; ++i)
                if (platform::ui::Sprite* s = pick(false)) s->node().setActive(true);
        }
    }
    if (hpMax <= 0) return 0;
    // Losing 250 of 1000 hit points returns 0.25. The upper limit is 1, and a heal gives a
    // negative value.
    return std::min(1.0f, -static_cast<float>(damage) / static_cast<float>(hpMax));
}

void LegionPlayerScript::callBack() {
    // Does nothing when the figure has no lane, or its lane is gone.
    if (LegionPoolScript* lane = pool.get()) lane->Callback(this);
}

void LegionPlayerScript::callBack2() {
    if (legionFight) legionFight->checkDefenderPitch(ListIndex);
}

// ---- Lane ----

void LegionPoolScript::setIsFree(bool value) {
    // Freeing ends the action in a fixed order: timers, late reports, figures, action, and last
    // the request for a pass. That pass can hand this lane its next action before the call
    // returns, so anything cleared after it would belong to the new action.
    isFree = value;
    if (!value) return;
    cancelInvoke(kStallWatch);
    cancelInvoke("setAction");
    // A report still on its way belongs to the action that is over: it must not end the next one.
    for (auto* figure : {m_attacker.get(), m_defender.get()})
        if (figure) figure->cancelInvoke("callBack");
    // AttackPosition, DefendPosition and moveDistance are kept, so the next figures meet where the
    // line has been pushed to.
    m_attacker = nullptr;
    m_defender = nullptr;
    m_action.reset();
    if (legionFight) legionFight->processAction();
}

// Unlike setIsFree this asks for no pass and also forgets how far the line was pushed. It prepares
// a lane for a new run, while the screen's own lists may be half built.
void LegionPoolScript::reset() {
    cancelInvoke();
    m_attacker = nullptr;
    m_defender = nullptr;
    m_action.reset();
    isFree = true;
    AttackPosition = DefendPosition = kZero;
    moveDistance = 0;
}

void LegionPoolScript::watch() {
    // The old timer is dropped first, so the timeout runs from the latest report and not from the
    // start of the action. A long duel lasts as long as its reports keep coming.
    cancelInvoke(kStallWatch);
    platform::ComponentRef<LegionPoolScript> self(this);
    invoke(kStallWatch, kStallTimeout, [self] {
        if (auto* lane = self.get()) lane->abandon("no report for " + std::to_string(int(kStallTimeout)) + " s");
    });
}

void LegionPoolScript::abandon(const std::string& why) {
    KWLogger::LogWarning("legion fight: lane " + std::to_string(index + 1) + " gives up its action: " + why);
    // Both players become idle before the lane is freed, because freeing it runs a pass that would
    // otherwise still find them busy and hold back their later actions.
    if (legionFight && m_action) {
        legionFight->setPlayerState(m_action->AttackerInstanceId(), true);
        legionFight->setPlayerState(m_action->TargetInstanceId(), true);
    }
    setIsFree(true);
}

void LegionPoolScript::setAction(std::shared_ptr<msg::LegionFightAction> value) {
    m_action = std::move(value);
    // The watch starts before the random delay of an enter action, so the delay counts towards the
    // timeout.
    watch();
    if (m_action && m_action->Type() == kActionEnter) {
        platform::ComponentRef<LegionPoolScript> self(this);
        // The delay is drawn in milliseconds and passed in seconds: a draw of 250 waits 0.25. Each
        // lane draws its own, which spreads out entrances handed over in the same pass.
        invoke("setAction", Utils::GetRand(0, kEnterDelayMs) / 1000.0, [self] {
            if (auto* lane = self.get()) lane->setAction();
        });
    } else
        setAction();
}

platform::Vec3 LegionPoolScript::fightPosition(bool isAttacker) const {
    // Lanes are numbered from 1 in the actions and from 0 in index, hence the + 1 when no action
    // is held.
    const int lane = m_action ? m_action->ListIndex() : index + 1;
    platform::Node* marker = legionFight ? legionFight->GetFightTransform(lane, isAttacker) : nullptr;
    return marker ? marker->position() : kZero;
}

platform::Vec3 LegionPoolScript::readyPosition(bool isAttacker) const {
    const int lane = m_action ? m_action->ListIndex() : index + 1;
    platform::Node* marker = legionFight ? legionFight->GetReadyTransform(lane, isAttacker) : nullptr;
    return marker ? marker->position() : kZero;
}

void LegionPoolScript::setAction() {
    // A copy of its own keeps the action alive and lets the code below notice when the lane has
    // been given another one, since reports made during this call can replace m_action.
    const std::shared_ptr<msg::LegionFightAction> act = m_action;
    if (!act || !legionFight) return;
    const std::int32_t attackerId = act->AttackerInstanceId();
    const std::int32_t targetId = act->TargetInstanceId();
    LegionPlayerScript* a = legionFight->getSolider(attackerId, true);
    LegionPlayerScript* d = legionFight->getSolider(targetId, false);
    // A named player without a figure has nothing to play: it is idle again at once.
    if (!a) legionFight->setPlayerState(attackerId, true);
    if (!d) legionFight->setPlayerState(targetId, true);

    switch (act->Type()) {
        case kActionEnter:
            // The figures are stored before they start, because Callback ignores reports from a
            // figure the lane does not hold.
            m_attacker = a;
            m_defender = d;
            if (!a && !d) return abandon("an enter action without figures");
            if (a) enter(a, true);
            if (m_action != act) return;  // the lane already finished and moved on
            if (d) enter(d, false);
            return;
        case kActionDuel:
            m_attacker = a;
            m_defender = d;
            // Each duel begins at its first hit with its victory still to be played; both values
            // are left over from the lane's previous duel.
            harmIndex = 0;
            isSetWinAnimation = false;
            if (!a || !d) return abandon("a duel without both figures");
            // Duellists report to the lane of their duel, also when they never walked onto it.
            a->setPool(this);
            d->setPool(this);
            processAttackAction();
            return;
        case kActionLeave:
            // A leave action without a target is the attacker's; with a target it is the defender
            // who goes.
            if (targetId == kNoPlayer) {
                if (!a) return abandon("a leave action without its figure");
                m_attacker = a;
                hide(m_defender.get());
                leave(a, true);
            } else {
                if (!d) return abandon("a leave action without its figure");
                m_defender = d;
                hide(m_attacker.get());
                leave(d, false);
            }
            return;
        default:
            return abandon("action type " + std::to_string(act->Type()) + " is not played");
    }
}

// Brings a figure onto the lane in one of three ways: one already here reports at once, one from
// another lane jumps over and reports at once, and one from the reserve walks in from the ready
// marker and reports on arrival.
void LegionPoolScript::enter(LegionPlayerScript* figure, bool isAttacker) {
    const platform::Vec3 stored = isAttacker ? AttackPosition : DefendPosition;
    const platform::Vec3 target = stored == kZero ? fightPosition(isAttacker) : stored;
    if (figure->IsInPool()) {
        if (figure->poolIndex() == index) {
            Callback(figure);
        } else {
            figure->setPool(this);
            figure->Change(target);
        }
        return;
    }
    // The lane must be set before the walk starts, since the figure sends its report to the lane
    // it holds.
    figure->setPool(this);
    figure->setIsInPool(true);
    figure->Pitch(readyPosition(isAttacker), target);
}

void LegionPoolScript::leave(LegionPlayerScript* figure, bool isAttacker) {
    const platform::Vec3 stored = isAttacker ? AttackPosition : DefendPosition;
    const platform::Vec3 start = stored == kZero ? fightPosition(isAttacker) : stored;
    figure->setPool(this);
    // Clearing the flag makes a later enter action walk the figure in again instead of moving it
    // across.
    figure->setIsInPool(false);
    figure->Descent(start, readyPosition(isAttacker));
}

// Starts the next part of a duel and returns true, or returns false when nothing is left, which
// lets Callback free the lane. A duel of two hits goes through hit, hit and victory, and the call
// after that returns false.
bool LegionPoolScript::processAttackAction() {
    if (!m_action || m_action->Type() != kActionDuel) return false;
    LegionPlayerScript* a = m_attacker.get();
    LegionPlayerScript* d = m_defender.get();
    if (const auto& hits = m_action->HarmList()) {
        // A hit that names neither duellist plays nothing and is passed over, so that the duel
        // does not wait for a report that no animation will give.
        while (harmIndex < hits->size()) {
            // The index moves on before the hit is looked at, so skipped entries are not visited
            // again and the next report continues behind this hit.
            const auto harm = (*hits)[harmIndex++];
            if (!harm) continue;
            // The hit names the one who suffers it, so the other plays the attack. The flag given
            // to doMoveOffset names the side that pushes, which is the one not struck.
            if (a && harm->RoleInstanceId() == a->playerId()) {
                if (d) d->Attack();
                doMoveOffset(false, a->Harm(*harm));
                return true;
            }
            if (d && harm->RoleInstanceId() == d->playerId()) {
                if (a) a->Attack();
                doMoveOffset(true, d->Harm(*harm));
                return true;
            }
        }
    }
    if (isSetWinAnimation) return false;
    const bool attackerWon = m_action->IsAttackerWin();
    LegionPlayerScript* loser = attackerWon ? d : a;
    LegionPlayerScript* winner = attackerWon ? a : d;
    if (loser) {
        // The loser sends no report after this, so it has to be marked idle here; otherwise any
        // later action naming it would wait for good.
        if (legionFight) legionFight->setPlayerState(loser->playerId(), true);
        loser->node().setActive(false);
    }
    (attackerWon ? m_defender : m_attacker) = nullptr;
    if (winner) winner->Win();
    // Remembers that the victory has been started, so the winner's report ends the duel instead of
    // counting another win.
    isSetWinAnimation = true;
    return true;
}

// Shifts both figures by the same offset, so the gap between them stays. moveDistance rises when
// the attacker pushes and falls when the defender does.
void LegionPoolScript::doMoveOffset(bool isAttacker, float rate) {
    if (!legionFight) return;
    platform::Vec3 offset;
    if (isAttacker) {
        // The limit is checked before the push, so the last one may go beyond it: with a maximum
        // of 50, a distance of 45 and an offset of length 20 end at 65, and the attacker's next
        // push is refused.
        if (moveDistance >= legionFight->maxMoveDistance) return;
        offset = legionFight->moveOffset * rate;
        moveDistance += offset.length();
    } else {
        if (moveDistance <= -legionFight->maxMoveDistance) return;
        offset = legionFight->moveOffset2 * rate;
        moveDistance -= offset.length();
    }
    if (LegionPlayerScript* a = m_attacker.get()) {
        a->node().setPosition(a->node().position() + offset);
        // Stored for the actions that follow: figures entering or leaving this lane later start
        // from or head for this place instead of the marker.
        AttackPosition = a->node().position();
    }
    if (LegionPlayerScript* d = m_defender.get()) {
        d->node().setPosition(d->node().position() + offset);
        DefendPosition = d->node().position();
    }
}

void LegionPoolScript::Callback(LegionPlayerScript* player) {
    // A late report of a figure this lane no longer holds changes nothing.
    if (!player || (player != m_attacker.get() && player != m_defender.get())) return;
    // Any accepted report is a sign of life and restarts the stall timer.
    watch();
    if (m_action && m_action->Type() == kActionDuel && processAttackAction()) return;
    if (legionFight) legionFight->setPlayerState(player->playerId(), true);
    LegionPlayerScript* other = player->IsAttacker() ? m_defender.get() : m_attacker.get();
    // The lane waits for both figures. When two walk in, the first to arrive becomes idle but the
    // lane stays taken until the second reports too.
    const bool mayFree = !other || !legionFight || legionFight->getPlayerState(other->playerId());
    if (player->IsDestroy()) player->node().setActive(false);
    // Comes last because it can start the lane's next action, with other figures, before it
    // returns.
    if (mayFree) setIsFree(true);
}

// ---- Screen ----

std::string LegionFightScript::atlasPath(int imageId) {
    // Image ids at or above kDefenderImage belong to defenders. Category 3 gives "Legion/Back/03"
    // for an attacker and, with kDefenderImage added, "Legion/Front/03" for a defender.
    const bool front = imageId >= kDefenderImage;
    const int n = front ? imageId - kDefenderImage : imageId;
    char number[16];
    std::snprintf(number, sizeof number, "%02d", n);
    return std::string("Legion/") + (front ? "Front/" : "Back/") + number;
}

void LegionFightScript::_OnStart() {
    SceneViewer::_OnStart();
    // Markers and lanes must be collected before the response is set, because Init places the
    // figures by the markers and resets the lanes. The order in which the lanes are found gives
    // them their numbers.
    collectMarkers();
    m_pools.clear();
    if (poolParent)
        for (auto* lane : poolParent->getComponentsInChildren<LegionPoolScript>(true)) m_pools.push_back(lane);
    if (auto cached = GameCache::legionFightResponse) setResponse(std::move(cached));
    if (manager::BackgroundMusic* music = manager::BackgroundMusic::Live()) music->PlaySound(kMusic, true);
}

void LegionFightScript::_OnDestroy() {
    SceneViewer::_OnDestroy();
    GameCache::legionFightResponse.reset();
    // The figure atlases go with the screen.
    m_atlases.clear();
}

void LegionFightScript::collectMarkers() {
    auto paired = [](const platform::NodeRef& first, const platform::NodeRef& second,
                     std::vector<platform::NodeRef>& outFirst, std::vector<platform::NodeRef>& outSecond) {
        std::vector<platform::Node*> a = childrenOf(first), b;
        // The second list gets as many entries as the first has children. Each list is then sorted
        // by its own names, so both parents need names that sort alike for entry i to mean the
        // same lane.
        for (std::size_t i = 0; i < a.size(); ++i) b.push_back(second ? second->child(i) : nullptr);
        outFirst = sortedByName(a);
        outSecond = sortedByName(b);
    };
    paired(fightLineAttackerParent, fightLineDefenderParent, mLineAttackerTrans, mLineDefenderTrans);
    paired(fightReadyAttackParent, fightReadyDefenderParent, mReadyAttackerTrans, mReadyDefenderTrans);
    mReserveAttackerTrans = sortedByName(childrenOf(fightReserveAttackerParent));
    mReserverDefenderTrans = sortedByName(childrenOf(fightReserveDefenderParent));
}

void LegionFightScript::setResponse(std::shared_ptr<msg::LegionFightResponse> value) {
    response = std::move(value);
    if (!response) return;
    // The atlases come first, since building the figures looks them up by image id.
    loadAtlases();
    Init();
}

void LegionFightScript::loadAtlases() {
    std::vector<int> ids;
    auto note = [&ids](int id) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    if (const auto& list = response->Attacker())
        for (const auto& p : *list)
            if (p) note(p->Category());
    // The offset keeps the two sides apart, so the same category on both sides loads two atlases.
    if (const auto& list = response->Target())
        for (const auto& p : *list)
            if (p) note(p->Category() + kDefenderImage);
    platform::ui::UIRoot* ui = nullptr;
    if (auto* sm = manager::SceneManager::Instance()) ui = sm->root.get();
    for (int id : ids) {
        const std::string path = atlasPath(id);
        if (std::find(m_atlasNames.begin(), m_atlasNames.end(), path) == m_atlasNames.end())
            m_atlasNames.push_back(path);
        // Without a UI the entry is null, and the figures fall back to the atlas name.
        m_atlases[id] = ui && ui->system() ? ui->system()->atlases().get(path) : nullptr;
    }
}

void LegionFightScript::makeFigures(bool isAttacker) {
    auto& figures = isAttacker ? m_attackers : m_defenders;
    figures.clear();
    const auto& list = isAttacker ? response->Attacker() : response->Target();
    if (!list) return;
    auto tmpl = Utils::LoadResource(isAttacker ? prefabAttacker : prefabDefender);
    platform::Node* parent = (isAttacker ? attackerParent : defenderParent).get();
    const auto& reserve = isAttacker ? mReserveAttackerTrans : mReserverDefenderTrans;
    for (std::size_t k = 0; k < list->size(); ++k) {
        const auto& record = (*list)[k];
        platform::Node* marker = at(reserve, static_cast<int>(k));
        // Figure k stands on reserve marker k with that marker's scale and rotation; figures
        // beyond the markers are made without a placement.
        platform::Node* n = marker ? Utils::getInst(tmpl, parent, marker->localScale(), marker->localPosition(),
                                                    marker->localEulerAngles())
                                   : Utils::getInst(tmpl, parent);
        auto* figure = n ? n->getComponent<LegionPlayerScript>() : nullptr;
        // A figure that could not be made is stored as null, so positions in this list still match
        // positions in the response and in the reserve.
        figures.push_back(figure);
        if (!figure || !record) continue;
        figure->legionFight = this;
        figure->setIsAttacker(isAttacker);
        const int image = record->Category() + (isAttacker ? 0 : kDefenderImage);
        auto it = m_atlases.find(image);
        // Must come before setPlayer, which shows the first picture and needs the sprite names
        // filled in here.
        figure->setAtlas(atlasPath(image), it != m_atlases.end() ? it->second : nullptr);
        figure->ListIndex = static_cast<int>(k);
        figure->setPlayer(record);
    }
}

// Sets up a run from the response, for the first showing and for a replay alike: figures, lanes,
// reserve places, open actions and player states, and then the first pass.
void LegionFightScript::Init() {
    if (!response) return;
    makeFigures(true);
    makeFigures(false);
    for (std::size_t i = 0; i < m_pools.size(); ++i) {
        if (LegionPoolScript* lane = m_pools[i].get()) {
            lane->setLegionFight(this);
            lane->reset();
            lane->setIndex(static_cast<int>(i));
        }
    }
    m_isEndFight = false;
    reserverDefenderPositions.clear();
    // Read afresh for each run, because checkDefenderPitch changes these places as the reserve
    // moves up.
    for (const auto& marker : mReserverDefenderTrans) reserverDefenderPositions.push_back(marker ? marker->position() : kZero);
    const auto& actions = response->Actions();
    actionSum = static_cast<int>(legionFightCountOf(actions));
    // True marks an action that has not been started yet.
    tempList.assign(static_cast<std::size_t>(actionSum), true);
    playerStates.clear();
    for (const auto* list : {&m_attackers, &m_defenders})
        for (const auto& f : *list)
            if (f) playerStates[f->playerId()] = true;
    // Each player gets the indexes of the actions naming him, in list order: one named in actions
    // 0, 3 and 5 holds {0, 3, 5} with three flags. A replay keeps the indexes and just clears the
    // flags.
    if (!m_listsBuilt) {
        playerActionListDict.clear();
        for (const auto* list : {&m_attackers, &m_defenders})
            for (const auto& f : *list)
                if (f) playerActionListDict[f->playerId()];
        for (int i = 0; i < actionSum; ++i) {
            const auto& a = (*actions)[static_cast<std::size_t>(i)];
            if (!a) continue;
            for (std::int32_t id : {a->AttackerInstanceId(), a->TargetInstanceId()}) {
                if (id == kNoPlayer) continue;
                auto& l = playerActionListDict[id];
                l.actionIndexes.push_back(i);
                l.playedFlag.push_back(false);
            }
        }
        m_listsBuilt = true;
    } else {
        for (auto& [id, l] : playerActionListDict) l.playedFlag.assign(l.playedFlag.size(), false);
    }
    processAction();
}

LegionPoolScript* LegionFightScript::laneOf(const msg::LegionFightAction& action) const {
    // Lane numbers in the actions start at 1, so 0 or a number beyond the lanes gives null.
    const int i = static_cast<int>(action.ListIndex()) - 1;
    if (i < 0 || static_cast<std::size_t>(i) >= m_pools.size()) return nullptr;
    return m_pools[static_cast<std::size_t>(i)].get();
}

// A player is ready for an action when idle and when the action before it in his own list has been
// started. In a list {0, 3, 5}, action 3 waits for the flag of 0. The flag is set at the start of
// an action, so it is the idle state that waits for its end.
bool LegionFightScript::ready(std::int32_t id, int action) const {
    if (id == kNoPlayer) return true;
    if (!getPlayerState(id)) return false;
    auto it = playerActionListDict.find(id);
    if (it == playerActionListDict.end()) return true;
    const auto& l = it->second;
    for (std::size_t j = 0; j < l.actionIndexes.size(); ++j)
        if (l.actionIndexes[j] == action) return j == 0 || l.playedFlag[j - 1];
    return true;
}

void LegionFightScript::processAction() {
    // A lane that finishes while it is handed its action asks for a pass during this one:
    // that pass runs once this one is over, so passes never nest.
    if (m_inPass) {
        m_passAgain = true;
        return;
    }
    m_inPass = true;
    do {
        m_passAgain = false;
        runPass();
    } while (m_passAgain && !m_isEndFight);
    m_inPass = false;
}

// Goes through the list once. An action that has to wait is passed over, so later ones on other
// lanes can start meanwhile and several lanes play side by side.
void LegionFightScript::runPass() {
    if (m_isEndFight || !response) return;
    const auto& actions = response->Actions();
    bool pending = false;
    for (int i = 0; i < actionSum; ++i) {
        if (!tempList[static_cast<std::size_t>(i)]) continue;
        // Set even if the action is started in this very pass, so the end of the fight is left to
        // a later pass.
        pending = true;
        const auto& a = (*actions)[static_cast<std::size_t>(i)];
        LegionPoolScript* lane = a ? laneOf(*a) : nullptr;
        if (lane && !lane->IsFree()) continue;
        const std::int32_t attackerId = a ? a->AttackerInstanceId() : kNoPlayer;
        const std::int32_t targetId = a ? a->TargetInstanceId() : kNoPlayer;
        if (!ready(attackerId, i) || !ready(targetId, i)) continue;
        if (!lane) {
            // Nothing can play it: it counts as played, in its players' order.
            KWLogger::LogWarning("legion fight: action " + std::to_string(i) + " names lane " +
                                 std::to_string(a ? a->ListIndex() : 0) + ", which does not exist");
            startAction(i, nullptr);
            continue;
        }
        startAction(i, lane);
    }
    if (pending) return;
    // With nothing left to start, lanes may still be playing; the last to become free asks for the
    // pass that gets beyond this point.
    for (const auto& lane : m_pools)
        if (lane && !lane->IsFree()) return;
    if (waitForResultTime <= 0)
        EndFight();
    else if (!isInvoking("EndFight"))
        invoke("EndFight", waitForResultTime);
}

// Does its bookkeeping before it hands the action over, because the lane can finish within
// setAction. Marking the players busy or the lane taken afterwards would undo that finish and
// block them.
void LegionFightScript::startAction(int i, LegionPoolScript* lane) {
    tempList[static_cast<std::size_t>(i)] = false;
    const auto& a = (*response->Actions())[static_cast<std::size_t>(i)];
    if (!a) {
        m_passAgain = true;
        return;
    }
    for (std::int32_t id : {a->AttackerInstanceId(), a->TargetInstanceId()}) {
        if (id == kNoPlayer) continue;
        auto& l = playerActionListDict[id];
        for (std::size_t j = 0; j < l.actionIndexes.size(); ++j)
            if (l.actionIndexes[j] == i) {
                l.playedFlag[j] = true;
                break;
            }
    }
    if (!lane) {
        // No lane will become free on account of this action, so another pass has to be asked for
        // here; it may let the players' next actions start or find the fight over.
        m_passAgain = true;
        return;
    }
    setPlayerState(a->AttackerInstanceId(), false);
    setPlayerState(a->TargetInstanceId(), false);
    lane->setIsFree(false);
    lane->setAction(a);
}

void LegionFightScript::EndFight() {
    if (m_isEndFight) return;
    // Set first so that the result opens once a run; Init clears it for a replay.
    m_isEndFight = true;
    cancelInvoke("EndFight");
    manager::BackgroundMusic::StopSound();
    auto* sm = manager::SceneManager::Instance();
    if (!sm) return;
    if (auto* result = sm->loadScene<LegionResultViewScript>(screens::kLegionResult)) {
        result->setLegionFightScript(this);
        result->setResponse(response);
    }
}

void LegionFightScript::PlayBack() {
    // Clear has to come first: Init makes new figures and does not destroy the old ones.
    Clear();
    Init();
    com::oru::ai::CameraMaskControl::SetFocus(&node());
}

// Keeps the response and each player's list of actions, which the next Init uses again.
void LegionFightScript::Clear() {
    for (auto* list : {&m_attackers, &m_defenders}) {
        for (auto& f : *list)
            if (f) f->node().destroy();
        list->clear();
    }
    for (auto& lane : m_pools)
        if (lane) lane->reset();
    tempList.clear();
    playerStates.clear();
}

LegionPlayerScript* LegionFightScript::getSolider(std::int32_t id, bool isAttacker) const {
    if (id == kNoPlayer) return nullptr;
    // Searches one side's figures, so the caller has to know which side the player is on.
    for (const auto& f : isAttacker ? m_attackers : m_defenders)
        if (f && f->playerId() == id) return f.get();
    return nullptr;
}

platform::Node* LegionFightScript::GetReadyTransform(int index, bool isAttacker) const {
    return at(isAttacker ? mReadyAttackerTrans : mReadyDefenderTrans, index - 1);
}

platform::Node* LegionFightScript::GetFightTransform(int index, bool isAttacker) const {
    return at(isAttacker ? mLineAttackerTrans : mLineDefenderTrans, index - 1);
}

void LegionFightScript::setPlayerState(std::int32_t id, bool idle) {
    if (id == kNoPlayer) return;
    playerStates[id] = idle;
}

bool LegionFightScript::getPlayerState(std::int32_t id) const {
    if (id == kNoPlayer) return true;
    auto it = playerStates.find(id);
    // A player without an entry counts as idle, so an unknown id does not hold an action back.
    return it == playerStates.end() || it->second;
}

// Closes the gap behind a defender that has left the reserve: those behind it in the same column
// each move one row forward.
void LegionFightScript::checkDefenderPitch(int listIndex) {
    const int count = static_cast<int>(m_defenders.size());
    const int slots = static_cast<int>(reserverDefenderPositions.size());
    // If kReserveColumns were 5, a gap at 2 would send defender 7 to place 2, 12 to place 7 and 17
    // to place 12. Hidden figures are passed over.
    for (int k = listIndex + kReserveColumns; k < count; k += kReserveColumns) {
        LegionPlayerScript* f = m_defenders[static_cast<std::size_t>(k)].get();
        if (f && f->node().activeSelf() && k - kReserveColumns < slots)
            f->JustMove(f->node().position(), reserverDefenderPositions[static_cast<std::size_t>(k - kReserveColumns)]);
    }
    // Afterwards entry k holds the place defender k has moved to, ready for the next gap. It runs
    // from the back, as each entry copies the one a row ahead before that one is overwritten, and
    // after the loop above, which still needs the old places.
    for (int k = std::min(count, slots) - 1; k >= listIndex + kReserveColumns; --k) {
        if (k % kReserveColumns != listIndex % kReserveColumns) continue;
        LegionPlayerScript* f = m_defenders[static_cast<std::size_t>(k)].get();
        if (f && f->node().activeSelf())
            reserverDefenderPositions[static_cast<std::size_t>(k)] =
                reserverDefenderPositions[static_cast<std::size_t>(k - kReserveColumns)];
    }
}

}  // namespace com::varn::pvp::legion
