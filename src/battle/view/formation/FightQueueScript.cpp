/*
 * Replays a recorded fight as a timed state machine. Response stores the record and Init builds
 * both sides' units and resets the counters; OnBeginFight then opens the gate that update checks.
 * From there update steps through the action list: the attacker strikes, the harmed units react, a
 * pause follows, and the index moves on. In the Wait state the machine stands still until a
 * delayed call, such as EndMoveAttacker or beginAttack, moves it on. Once the list is used up,
 * checkEnd leads to EndFight, which clears the effects and opens the result.
 */
#include "battle/view/formation/FightQueueScript.h"

#include <sstream>

#include "battle/view/result/FightResultOperationScript2.h"
#include "battle/view/screen/FightView.h"
#include "battle/view/ui/FightCoreUI.h"
#include "battle/view/ui/SkillEffectCreator.h"
#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/tables/VipManager.h"
#include "framework/Color_.h"
#include "framework/SceneManager.h"
#include "framework/TavRuntimeUtils.h"
#include "framework/Utils.h"
#include "framework/sound/BackgroundMusic.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/store/KeyValueStore.h"
#include "platform/world/Animation.h"
#include "protocol/pve/FightRecord.h"
#include "protocol/rules/ScreenIds.h"
#include "framework/widgets/RefSetters.h"

namespace com::oru::ai {
namespace {

using com::varn::manager::setText;

using com::varn::manager::Utils;
using platform::tween::TweenPosition;

// invoke and cancelInvoke find each other by these strings. The first is also the name of the
// method it calls, while the other two label lambdas set up in KillAllDefenders.
constexpr const char* kResultButtonCall = "SetActiveFightResultButton";
constexpr const char* kKillDefendersCall = "killDefenders";
constexpr const char* kKillHoldCall = "endKillHold";

std::string text(const std::optional<std::string>& s) { return s ? *s : std::string(); }

// An index outside the list gives null, so a formation with too few cells costs a unit its place
// and not a bad read.
platform::Node* at(const std::vector<platform::NodeRef>& cells, int key) {
    if (key < 0 || static_cast<std::size_t>(key) >= cells.size()) return nullptr;
    return cells[static_cast<std::size_t>(key)].get();
}

// Clears the reference as well as the node, so a second call on the same reference does nothing.
void destroyRef(platform::NodeRef& ref) {
    if (platform::Node* n = ref.get()) {
        n->setActive(false);
        n->destroy();
    }
    ref = nullptr;
}

// An empty reference counts as not visible, and so does a unit whose parent is hidden.
bool visible(const platform::ComponentRef<FightSoliderScript>& unit) {
    const FightSoliderScript* u = unit.get();
    return u && u->node().activeInHierarchy();
}

}  // namespace

// ---- lifecycle

void FightQueueScript::_OnAwake() {
    SceneViewer::_OnAwake();
    // Linked as soon as the screen exists: the overlay may hand the record over and begin the
    // fight before the screen's first frame.
    linkParts();
}

// Called from both _OnAwake and _OnStart, so what it does has to bear repeating. Parts that are
// not set are passed over.
void FightQueueScript::linkParts() {
    if (SkillEffectCreator* creator = skillCreator.get()) creator->FightQueue(this);
    for (const auto& panel : fightStrategyAttribute)
        if (panel) panel->mParntFight = this;
}

void FightQueueScript::_OnStart() {
    SceneViewer::_OnStart();
    linkParts();
    if (auto* music = com::varn::manager::BackgroundMusic::Live()) music->PlaySound(0, true);
}

void FightQueueScript::_OnDisable() { SceneViewer::_OnDisable(); }

// The cached record is shared through GameCache, so it is dropped here along with the screen; the
// member response holds its own reference.
void FightQueueScript::_OnDestroy() {
    com::varn::data::cache::GameCache::fightResp.reset();
    SceneViewer::_OnDestroy();
}

void FightQueueScript::Response(ResponsePtr fight) {
    response = std::move(fight);
    Init();
}

// ---- set-up

void FightQueueScript::Init() {
    // Without a record nothing is touched, so units and counters from an earlier record stay as
    // they are.
    if (!response) return;
    const auto& r = *response;
    if (platform::Node* parent = soliderParent.get()) parent->setActive(true);
    if (FightBannerScript* banner = bannerInfo.get()) banner->Response(response);
    if (platform::ui::Texture* back = cubeBackground.get()) {
        back->shader = kBackdropShader;
        back->texturePath = "fight/" + std::to_string(r.Scene());
    }
    setText(attLable, text(r.AttackerName()));
    setText(targetLabel, text(r.TargetName()));
    setText(fightIdLabel, std::to_string(r.Id()));
    setText(labelFightCapacity_Me, std::to_string(r.Attacker_fighting_capacity()));
    // A capacity of 0 is shown as unknown, in a trait colour, instead of as a number.
    if (platform::ui::Label* enemy = labelFightCapacity_Enemy.get()) {
        if (r.Target_fighting_capacity() != 0) {
            enemy->setText(std::to_string(r.Target_fighting_capacity()));
        } else {
            enemy->setText("???");
            enemy->setColor(com::varn::manager::Color_::GetTraitColor(3));
        }
    }
    if (r.Leader_id() > 0)
        if (auto* intro = killBossStartAnim.get()) {
            intro->node().setActive(true);
            intro->OnStart(true);
        }
    // A call still pending from an earlier Init would otherwise show the button in the middle of
    // the new replay.
    cancelInvoke(kResultButtonCall);
    if (r.IsPass()) {
        SetActiveFightResultButton();
    } else {
        if (btnSeeResult) Utils::SetActive(&btnSeeResult->node(), false);
        // With a Fight_time of 0 or less no call is set up, and the button stays hidden as far as
        // Init is concerned.
        if (r.Fight_time() > 0) invoke(kResultButtonCall, r.Fight_time());
    }

    buildSide(false);
    buildSide(true);

    m_actions.clear();
    if (const auto& list = r.FightActionList()) m_actions = *list;
    // The counters restart here, but m_isEndPlayLoad is left alone: on a replay through PlayBack
    // the gate is already open, and update goes on without another OnBeginFight.
    m_actionIndex = 0;
    m_action = nullptr;
    m_attacker = nullptr;
    m_target = nullptr;
    // Start cells on either side are enough for the march; without them the first action is taken
    // up directly.
    m_fightState = hasMoveStart(false) || hasMoveStart(true) ? FightAction::Attacker_Enter : FightAction::Init;
    m_isEndFight = false;
    if (auto* kill = killBossAnim.get())
        if (platform::Node* parent = kill->node().parent()) parent->setActive(false);
    m_isPlayKillEnemyAll = false;
    m_wfrt = 0;
    m_lastWaitForHarm = 0;
    m_lastPerTurn = 0;
}

bool FightQueueScript::hasMoveStart(bool enemy) const {
    return !(enemy ? moveStartDefenderTrans : moveStartAttackerTrans).empty();
}

// Units and their root nodes are kept in two lists filled together by buildSide, so both are
// cleared together. The roots go at once, before new units are put in their place.
void FightQueueScript::destroyUnits(bool enemy) {
    for (auto& root : enemy ? m_rootsEnemy : m_rootsMe)
        if (platform::Node* n = root.get()) n->destroyNow();
    (enemy ? m_rootsEnemy : m_rootsMe).clear();
    (enemy ? m_fssEnemy : m_fssMe).clear();
}

// Makes one unit per entry of the side's map. An entry without info, a cell or a usable template
// is skipped, so the lists can be shorter than the map and a position in them is not a cell key;
// use GroupIndex for that.
void FightQueueScript::buildSide(bool enemy) {
    destroyUnits(enemy);
    auto& units = enemy ? m_fssEnemy : m_fssMe;
    auto& roots = enemy ? m_rootsEnemy : m_rootsMe;
    const auto& map = enemy ? response->TargetFriend() : response->AttackerFriend();
    if (!map) return;
    const auto& cells = enemy ? defenderTrans : attackerTrans;
    const auto& strikes = enemy ? tempDefenderTrans : tempAttackerTrans;
    const auto& starts = enemy ? moveStartDefenderTrans : moveStartAttackerTrans;
    const bool marching = !starts.empty();
    const auto unitTemplate = Utils::LoadResource(enemy ? prefabFront : prefabBack);
    const auto adviserTemplate = Utils::LoadResource(enemy ? prefabFrontAdviser : prefabBackAdviser);
    units.reserve(map->size());
    const int leader = response->Leader_id();
    for (const auto& [keyByte, info] : *map) {
        // Read as an unsigned byte: a stored -1 becomes 255 and so counts as an adviser key, where
        // a plain cast would give a negative index.
        const int key = static_cast<int>(static_cast<std::uint8_t>(keyByte));
        if (!info) continue;
        const bool adviser = key > kLastCellKey;
        // Adviser keys lie beyond the formation cells, so they share the one cell kAdviserCell
        // instead of indexing the list.
        platform::Node* cell = at(cells, adviser ? kAdviserCell : key);
        // On a marching side a unit needs a start cell as well as its own; lacking either, it is
        // left out. Advisers do not march and start where they stay.
        platform::Node* from = adviser ? cell : (marching ? at(starts, key) : cell);
        if (!cell || !from) {
            platform::Log::warning("FightQueueScript: the formation has no cell " + std::to_string(key) + " for " +
                                   text(info->Role_name()) + "; the unit is left out");
            continue;
        }
        const auto& tmpl = adviser ? adviserTemplate : unitTemplate;
        platform::Node* parent = adviser ? cell->parent() : soliderParent.get();
        if (adviser && parent) parent->setActive(true);
        platform::Node* instance = tmpl ? Utils::getInst(tmpl, parent) : nullptr;
        FightSoliderScript* unit = instance ? instance->getComponentInChildren<FightSoliderScript>(true) : nullptr;
        if (!unit) {
            // The copy exists even when it holds no unit script, so it has to be removed or it
            // would stay on the field with nothing tracking it.
            if (instance) instance->destroyNow();
            platform::Log::warning(std::string("FightQueueScript: no unit template \"") +
                                   (adviser ? (enemy ? prefabFrontAdviser : prefabBackAdviser)
                                            : (enemy ? prefabFront : prefabBack)) +
                                   "\"");
            continue;
        }
        instance->setLocalPosition(from->localPosition());
        if (!adviser) {
            instance->setLocalScale(from->localScale());
            instance->setLocalRotation(from->localRotation());
        }
        unit->FightQueue = this;
        unit->GroupIndex = key;
        unit->isEnemy(enemy);
        if (!adviser) {
            instance->setName(instance->name() + "-" + std::to_string(key));
            // The cell's position is handed over, not the current one: on a marching side the unit
            // still stands at its start cell at this point.
            unit->CachePosition(cell->localPosition());
            // May be null when the strike list is shorter than the formation; beginAttackTarget
            // then lets the attacker strike from where it stands.
            unit->beAttackPosition = at(strikes, key);
            if (marching) {
                unit->moveEndPosition = cell;
                unit->moveStartPosition = from;
            }
            unit->IsLeader = info->Role_instance_id() == leader;
        }
        // GetSolider later finds the unit by the Role_instance_id in this info.
        unit->Information(info);
        units.emplace_back(unit);
        roots.emplace_back(instance);
    }
}

// ---- the beginning

void FightQueueScript::OnBeginFight() {
    // Only the first call with a record counts. A call before the record has arrived changes
    // nothing, so it can be repeated later.
    if (m_isBegin || !response) return;
    m_isBegin = true;
    const auto& r = *response;
    m_isEndPlayLoad = true;
    m_isEndFight = false;
    auto panel = [this](std::size_t i) -> FightStrategyAttributeScript* {
        return i < fightStrategyAttribute.size() ? fightStrategyAttribute[i].get() : nullptr;
    };
    FightStrategyAttributeScript* mine = panel(0);
    FightStrategyAttributeScript* theirs = panel(1);
    m_value += FightView::fillStrategies(r, spriteCards, mine, theirs);
    // With no strategy to show on either side the method can stop here, since the flags set above
    // already let update run.
    if (m_value == 0 && r.Attacker_strategy() == 0 && r.Target_strategy() == 0) return;
    FightView::startStrategyFrames(r, mine, theirs);
    if ((mine && mine->shownLines() > 0) || (theirs && theirs->shownLines() > 0)) {
        invoke("StartFight", kPanelsDelay);
    } else {
        m_isEndPlayLoad = true;
        m_isEndFight = false;
    }
}

// Reached through the string "StartFight" given to invoke, so the name and that string must change
// together.
void FightQueueScript::StartFight() {
    m_isEndPlayLoad = true;
    m_isEndFight = false;
}

// ---- the entry march

void FightQueueScript::startEntryMarch() {
    // Sets up the first half of each unit's march: from the start cell to the midpoint, in half
    // the duration. From x 0 to a cell at x 100 the tween ends at 50 and then calls NextMoveStep
    // on the unit.
    float attackerDelay = 0, defenderDelay = 0;
    for (const bool enemy : {true, false}) {
        if (!hasMoveStart(enemy)) continue;
        float d = 0;
        for (const auto& ref : enemy ? m_fssEnemy : m_fssMe) {
            FightSoliderScript* unit = ref.get();
            // Units that do not march are skipped before d grows, so they leave no gap in the
            // stagger.
            if (!unit || unit->GroupIndex < 0 || unit->GroupIndex > kLastMarchingKey) continue;
            if (!unit->moveStartPosition || !unit->moveEndPosition) continue;
            auto* tween = unit->node().getComponent<TweenPosition>();
            if (!tween) tween = &unit->node().addComponent<TweenPosition>();
            const platform::Vec3 from = unit->moveStartPosition->localPosition();
            tween->from = from;
            tween->to = from + (unit->moveEndPosition->localPosition() - from) * 0.5f;
            tween->duration = mMoveDuration * 0.5f;
            // Units of a side set off one after another, and attackers wait moveAttackerDelay
            // more. With movePersonDelay 0.1 and moveAttackerDelay 0.2, the third attacker starts
            // at 0.2 + 0.2 = 0.4 s.
            tween->delay = enemy ? d : d + moveAttackerDelay;
            tween->onFinished = nullptr;
            tween->eventReceiver = nullptr;
            tween->callWhenFinished = "NextMoveStep";
            tween->resetToBeginning();
            tween->playForward();
            d += movePersonDelay;
        }
        (enemy ? defenderDelay : attackerDelay) = d;
    }
    // The attackers' stagger sets the wait when they march, the defenders' otherwise. Three
    // attackers at 0.1 s apart give d = 0.3; with a march of 1 s, an end delay of 0.5 and an
    // attacker delay of 0.2, the fight starts after 2.0 s.
    const float d = hasMoveStart(false) ? attackerDelay : defenderDelay;
    invoke("EndMoveAttacker", d + mMoveDuration + moveEndToFightDelay + moveAttackerDelay);
}

// Ends the Wait that Attacker_Enter set; until this runs no action is taken up.
void FightQueueScript::EndMoveAttacker() { m_fightState = FightAction::Init; }

// ---- the state machine

void FightQueueScript::update() {
    if (!m_isEndPlayLoad || m_isEndFight) return;
    const double now = clock().time();
    // mSpeedRate scales waiting time, so a smaller rate is faster: a duration of 0.1 at rate 0.5
    // gives a step every 0.05 s or so.
    if (!(now > m_last + static_cast<double>(duration) * mSpeedRate)) return;
    // Measured from the last step, not the last frame, so the timers fed with dt also count the
    // frames that were skipped in between.
    const float dt = static_cast<float>(now - m_last);
    m_last = now;
    if (m_actionIndex < static_cast<int>(m_actions.size()))
        stepState(dt);
    else
        checkEnd(dt);
}

// Keeps one entry per harm record, in order, with null for an empty record or a unit that is no
// longer visible. Callers must check each entry.
std::vector<FightSoliderScript*> FightQueueScript::harmUnits() const {
    std::vector<FightSoliderScript*> units;
    if (!m_action || !m_action->HarmTargetList()) return units;
    for (const auto& harm : *m_action->HarmTargetList())
        units.push_back(harm ? GetSolider(harm->TargetObjectID()) : nullptr);
    return units;
}

// Units that are missing or hidden do not hold the replay up, and an action without harm counts as
// over at once.
bool FightQueueScript::harmTargetsOver() const {
    for (FightSoliderScript* unit : harmUnits())
        if (unit && !unit->IsHarmActionOver()) return false;
    return true;
}

// m_action is still the last action taken up, so its hits are waited for first. The result delay
// starts to count only once they are over and the leader's fall has played.
void FightQueueScript::checkEnd(float dt) {
    // An empty record ends the same way, there being no hit to wait for.
    if (!harmTargetsOver() || m_isPlayKillEnemyAll) return;
    m_wfrt += dt;
    if (m_wfrt < waitForResultTime) return;
    m_isEndFight = true;
    EndFight();
}

void FightQueueScript::stepState(float dt) {
    // Runs one case per step. Wait has no case and falls to the default, so whoever sets it must
    // also arrange the delayed call that leaves it.
    switch (m_fightState) {
        case FightAction::Init: {
            m_fightState = FightAction::Attacker_Begin;
            m_action = m_actions[static_cast<std::size_t>(m_actionIndex)];
            if (!m_action) {
                // A hole in the list is no action: go on with the next one.
                ++m_actionIndex;
                m_fightState = FightAction::Init;
                return;
            }
            // Looked up once per action and kept for its later states. Either can be null when the
            // unit is already off the field.
            m_attacker = GetSolider(m_action->AttackerObjectID());
            m_target = GetSolider(m_action->TargetObjectID());
            break;
        }
        case FightAction::Attacker_Enter:
            // Set before the march is started, so the next step does not start it a second time.
            m_fightState = FightAction::Wait;
            startEntryMarch();
            break;
        case FightAction::Attacker_Begin:
            if (m_attacker) {
                adviserAnnouncement();
            } else {
                // Without a visible attacker there is no strike to wait for, but the recorded harm
                // is still dealt.
                m_fightState = FightAction::Target_Begin;
                m_lastWaitForHarm = 0;
            }
            break;
        case FightAction::Attacker_Doing: {
            FightSoliderScript* attacker = m_attacker.get();
            // An attacker that has gone from the field in the meantime no longer holds the action.
            const bool over = !attacker || !attacker->node().activeInHierarchy() || attacker->IsFightActionOver;
            if (!over) break;
            // The pause counts from the step that finds the strike over. With waitForHarm 0.3 at
            // rate 0.5 the harm follows once 0.15 s have built up.
            m_lastWaitForHarm += dt;
            if (m_lastWaitForHarm < waitForHarm * mSpeedRate) break;
            m_lastWaitForHarm = 0;
            if (attacker) attacker->AngerValue(m_action->AttackerDander());
            m_fightState = FightAction::Target_Begin;
            break;
        }
        case FightAction::Target_Begin:
            // The harm is handed out once, in this state; moving on first keeps the next step from
            // dealing it again.
            m_fightState = FightAction::Target_Doing;
            if (const auto& list = m_action->HarmTargetList())
                for (const auto& harm : *list)
                    if (harm)
                        if (FightSoliderScript* unit = GetSolider(harm->TargetObjectID())) unit->Harm(harm);
            break;
        case FightAction::Target_Doing:
            if (!harmTargetsOver()) {
                // Held at zero while a harmed unit is still busy, so the pause in Target_End runs
                // its full length.
                m_lastPerTurn = 0;
                break;
            }
            m_fightState = FightAction::Target_End;
            break;
        case FightAction::Target_End:
            m_lastPerTurn += dt;
            if (m_lastPerTurn < durationPerTurn * mSpeedRate) break;
            m_lastPerTurn = 0;
            // The index may now equal the list's size; update then turns to checkEnd, and the Init
            // state is not run.
            ++m_actionIndex;
            m_fightState = FightAction::Init;
            break;
        default: break;
    }
}

// ---- one action

void FightQueueScript::adviserAnnouncement() {
    const auto& a = *m_action;
    FightSoliderScript* attacker = m_attacker.get();
    // Both images must be set in the record and be at least 1; an action with just one of them
    // goes straight to the attack.
    const bool announced = a.__isset.image && a.__isset.skill_image && a.Image() >= 1 && a.Skill_image() >= 1;
    if (announced && !m_skipSkill && attacker) {
        const std::string& path = attacker->isEnemy() ? prefabFrontSkillDeclaration : prefabBackSkillDeclaration;
        auto tmpl = Utils::LoadResource(path);
        platform::Node* banner = tmpl ? Utils::getInst(tmpl, &node()) : nullptr;
        if (banner) {
            // Holds the machine until EndAdviserSkill runs. That delay is twice adviserFasterRate,
            // 1 s for 0.5, and does not follow mSpeedRate.
            m_fightState = FightAction::Wait;
            if (auto* declaration = banner->getComponentInChildren<SkillDeclaration>(true)) {
                declaration->fasterRate = adviserFasterRate;
                declaration->OnStart(a.Image(), a.Skill_image());
            }
            m_parentSkillDeclaration = banner;
            invoke("EndAdviserSkill", adviserFasterRate * 2);
            return;
        }
        // Without its template there is no announcement to wait for.
        platform::Log::warning("FightQueueScript: no skill announcement \"" + path + "\"");
    }
    beginAttackTarget();
}

void FightQueueScript::EndAdviserSkill() {
    // The fight may have ended while the banner was up; EndFight has then removed it already.
    if (m_isEndFight) return;
    destroyRef(m_parentSkillDeclaration);
    beginAttackTarget();
}

void FightQueueScript::beginAttackTarget() {
    if (m_isEndFight || !m_action) return;
    FightSoliderScript* attacker = m_attacker.get();
    // The unit can be gone after the announcement's delay. Moving to Target_Begin gets the replay
    // out of Wait and still deals the harm.
    if (!attacker) {
        m_fightState = FightAction::Target_Begin;
        m_lastWaitForHarm = 0;
        return;
    }
    const auto& a = *m_action;
    FightSoliderScript* target = m_target.get();
    // An attacker walks up only for a plain strike, with a target that has a strike position.
    // Checking that position here is what allows the next line to read it.
    const bool walk = a.SkillID() == 0 && a.AttackerEffect() != 4 && attacker->isMoveToAttack() && target &&
                      target->beAttackPosition;
    if (walk) attacker->MoveTargetPosition = target->beAttackPosition->localPosition();
    // Written for every action that gets here, also as false, so a walk from the unit's previous
    // action does not carry over.
    attacker->IsNeedMove = walk;
    if (a.SkillID() > 0) {
        // A skill first shows its charge effect, and the delayed beginAttack ends the Wait. With
        // skills skipped, beginAttack runs right away and overwrites this state.
        m_fightState = FightAction::Wait;
        if (!attacker->isAdviser && attacker->soliderConfig) playFightAudio(attacker->soliderConfig->AudioSkill);
        if (!m_skipSkill) {
            if (SkillEffectCreator* creator = skillCreator.get()) m_objXiQi = creator->createXiQiS(attacker);
            invoke("beginAttack", kChargeDelay * mSpeedRate);
            return;
        }
    }
    beginAttack();
}

void FightQueueScript::beginAttack() {
    if (m_isEndFight || !m_action) return;
    FightSoliderScript* attacker = m_attacker.get();
    if (!attacker) return;
    const auto& a = *m_action;
    // From here the replay waits on the attacker's IsFightActionOver, checked in Attacker_Doing.
    m_fightState = FightAction::Attacker_Doing;
    attacker->UseSkill = a.SkillID() >= 1;
    if (attacker->UseSkill) attacker->SkillName = text(a.SkillName());
    attacker->SetFightAction(FightAction::Fight);
    attacker->AttackEffect(a.AttackerEffect());
    if (!attacker->isAdviser && attacker->soliderConfig) playFightAudio(attacker->soliderConfig->Audio);
    // A dodge put on the attacker replaces its strike, whose end it would then never report.
    if (attacker->currentAction() != FightAction::Fight) attacker->IsFightActionOver = true;
}

// The end of the attacker's strike is the cue for the skill effect and the walk back. Other
// frames, and those of harmed units, are ignored.
void FightQueueScript::CallbackActionFrame(FightAction act, int, bool isAttacker) {
    if (act != FightAction::Fight_End || !isAttacker || m_isEndFight) return;
    createSkill();
}

void FightQueueScript::createSkill() {
    if (m_isEndFight || !m_action) return;
    FightSoliderScript* attacker = m_attacker.get();
    if (!attacker) return;
    const auto& a = *m_action;
    FightSoliderScript* target = m_target.get();
    if (a.SkillID() > 0) {
        SkillEffectCreator* creator = skillCreator.get();
        if (!target) {
            // No skill timer starts without a target unit: the strike is over as it ends.
            attacker->IsFightActionOver = true;
        } else if (m_skipSkill || !creator) {
            // With no effect to play, short timers on the attacker and the harmed units take its
            // place, both scaled by the speed rate.
            attacker->beginAttackerSkill(kSkippedAttackerSkill * mSpeedRate);
            for (FightSoliderScript* unit : harmUnits())
                if (unit) unit->beginTargetSkill(kSkippedTargetSkill * mSpeedRate);
        } else {
            if (target->isEnemy())
                if (auto* shake = shakeAnim.get()) shake->Play("shake");
            // These lists are locals, and their addresses are good only until this block ends.
            // targets can hold nulls, as harmUnits leaves them in.
            std::vector<IFightSoliderScript*> targets;
            for (FightSoliderScript* unit : harmUnits()) targets.push_back(unit);
            std::vector<platform::Node*> enemyCells, ownCells;
            for (const auto& c : defenderTrans) enemyCells.push_back(c.get());
            for (const auto& c : attackerTrans) ownCells.push_back(c.get());
            m_objSkill = creator->CreateSK(a, attacker, target, &targets, &enemyCells, &ownCells);
        }
    }
    // Applies to strikes without a skill too, where it is the one thing this method does.
    if (attacker->IsMoved) attacker->backToPosition();
}

void FightQueueScript::playFightAudio(int index) const {
    // Index 0 stands for no sound.
    if (index == 0) return;
    com::oru::core::TavRuntimeUtils::playSound(0, 1.0f, index);
}

// ---- lookups

bool FightQueueScript::isAttacker(int id) const { return m_action && m_action->AttackerObjectID() == id; }

// Hidden units are not found even if the record names them, so null is a normal answer for a unit
// that has fallen. The own side is searched first.
FightSoliderScript* FightQueueScript::GetSolider(int id) const {
    for (const auto* side : {&m_fssMe, &m_fssEnemy})
        for (const auto& unit : *side)
            if (visible(unit) && unit->Information() && unit->Information()->Role_instance_id() == id)
                return unit.get();
    return nullptr;
}

// ---- the leader falls

void FightQueueScript::KillAllDefenders() {
    if (auto* kill = killBossAnim.get()) {
        if (platform::Node* parent = kill->node().parent()) parent->setActive(true);
        kill->OnStart(true);
    }
    // Keeps checkEnd from ending the fight until kKillHold has passed. The actions themselves go
    // on meanwhile.
    m_isPlayKillEnemyAll = true;
    invoke(kKillDefendersCall, kKillDefendersDelay, [this] {
        // Visibility is checked when the delay is up, so units that fell in the meantime are not
        // killed again.
        for (const auto& unit : m_fssEnemy)
            if (visible(unit)) unit->killSelf();
    });
    invoke(kKillHoldCall, kKillHold, [this] { m_isPlayKillEnemyAll = false; });
}

// ---- the end

void FightQueueScript::OnResult() {
    // Ends the replay early, wherever it stands, but not before OnBeginFight has let it start.
    if (m_isEndPlayLoad) EndFight();
}

void FightQueueScript::EndFight() {
    // Set first: update stops on it, and delayed steps such as beginAttack return at once when
    // they find it.
    m_isEndFight = true;
    platform::Log::info("FightQueueScript: the replay ends after " + std::to_string(m_actionIndex) + " of " +
                        std::to_string(m_actions.size()) + " actions");
    cancelInvoke(kResultButtonCall);
    releaseSkill();
    if (!response) return;
    const bool won = response->IsSucc();
    // The losing side is hidden whatever the replay had reached, so a fight cut short shows the
    // same outcome as one played to its end.
    for (const auto& unit : won ? m_fssEnemy : m_fssMe)
        if (visible(unit)) unit->node().setActive(false);
    for (const auto& unit : won ? m_fssMe : m_fssEnemy)
        if (visible(unit)) unit->releaseBuffer();
    // When the tutorial holds the result back, it is not opened from here.
    if (!FightView::heldForTutorial(response, node())) OnShowResult();
}

void FightQueueScript::OnShowResult() { FightView::openResult(response); }

void FightQueueScript::PlayBack() {
    // The delayed steps of the replay so far belong to units that are about to go.
    for (const char* call : {"beginAttack", "EndAdviserSkill", "EndMoveAttacker", kKillDefendersCall, kKillHoldCall})
        cancelInvoke(call);
    releaseSkill();
    destroyUnits(false);
    destroyUnits(true);
    // Marks the record as passed, so Init shows the result button at once instead of after
    // Fight_time.
    if (response) response->setIsPass(true);
    Init();
}

void FightQueueScript::SetActiveFightResultButton() {
    if (btnSeeResult) Utils::SetActive(&btnSeeResult->node(), true);
    if (auto* group = itgSeeResult.get()) group->OnStart(true);
}

void FightQueueScript::CloseStrategyCar() {
    for (const auto& t : tweenPosJunChe)
        if (t) Utils::SetActive(&t->node(), false);
}

// Each of the three may be empty, so this can run at the end of a fight and again from PlayBack.
void FightQueueScript::releaseSkill() {
    destroyRef(m_parentSkillDeclaration);
    destroyRef(m_objXiQi);
    destroyRef(m_objSkill);
}

// ---- buttons

void FightQueueScript::OnSpeed() {
    // Halves the waits on each press: 1, 0.5, 0.25, 0.125; the next value, 0.0625, is below 0.1
    // and wraps to 1. Delays already handed to invoke keep their old length.
    mSpeedRate *= 0.5f;
    if (mSpeedRate < 0.1f) mSpeedRate = 1.0f;
    std::ostringstream s;
    s << mSpeedRate;
    setText(labelSpeedRate, "加速" + s.str());
}

void FightQueueScript::OnSkipSkill() {
    m_skipSkill = !m_skipSkill;
    // The label names what the next press will do: it offers to show skills while they are
    // skipped, and to hide them while they play.
    setText(labelSkipSkill, m_skipSkill ? "显示技能" : "隐藏技能");
}

void FightQueueScript::SetFrameRandom(int frame, int random) {
    frameRandom = random;
    // A frame rate of 0 or less leaves the units' timing alone, though the random value above is
    // still stored. A rate of 25 gives 0.04 s a frame.
    if (frame <= 0) return;
    for (const auto* side : {&m_fssMe, &m_fssEnemy})
        for (const auto& unit : *side)
            if (visible(unit)) unit->setFrameTiming(1.0f / static_cast<float>(frame), random);
}

}  // namespace com::oru::ai
