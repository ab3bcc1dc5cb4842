/*
 * Plays a fight record one action after another, from the walk-in of both teams to the result
 * screen. StartFight leads through the walks to HandleStartFight; from there runStep starts each
 * action, and the roles' callbacks report back as motions, hits and runs end. An action is over
 * when attackerActionDone, activedHarmProcess, bufferActionDone and runDone are all true;
 * CallNextAction tests them after each report and NextAction moves the loader on. A stall watch
 * opens this gate when no report comes. When no action is left, processFightOver closes the fight.
 */
#include "battle/view/core/BattleFieldCoreController.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "battle/actors/AIBuffer.h"
#include "battle/actors/AISkillLite.h"
#include "battle/actors/BattleFieldPosition.h"
#include "battle/actors/TavStudioTimeScale.h"
#include "battle/view/core/BattleActions.h"
#include "battle/view/core/IOrbitCamera.h"
#include "data/tables/ConstDict.h"
#include "framework/targets/BattleTargets.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/App.h"
#include "platform/ui/UISystem.h"

namespace com::oru::fight {

using namespace com::oru::ai;
using com::oru::message::SkillHarm;
using com::varn::messages::FightActionResponseL;

namespace {

constexpr int kTextNoAttacker = 80001;
constexpr int kTextNoMotion = 80002;
constexpr int kSupportBuff = 7;
constexpr int kSupportMotion = 20;
constexpr std::uint8_t kEffectSkillDamage = 4;
// Numbers of camera effects passed to _CameraAnimation. In CameraAnimationType 103 is StopFollow
// and 601 is SetImmediately.
constexpr int kCameraFirstArrival = 103;
constexpr int kCameraFightStart = 601;
constexpr float kTeam1WalkSpeed = 5;
constexpr float kTeam2WalkSpeed = 6;
constexpr float kExitRunSpeed = 7;

FightDataLoader& loader() { return FightDataLoader::Instance(); }

// A log text of the text table with the action in place of "{0}"; our own wording when the
// table has none.
std::string playbackText(int id, const std::string& fallback, const std::string& value) {
    // An empty table entry counts as missing. Only the first "{0}" is replaced, and a text without
    // one gets the value appended, so the action is in the log either way.
    std::string text = com::oru::data::ConstDict::Instance().Get(id);
    if (text.empty()) text = fallback;
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    else text += " " + value;
    return text;
}

bool isGeneral(AIOrder& r) { return r._Host()->_Grid()->IsGeneral(); }
std::uint8_t teamOf(AIOrder& r) { return r._Host()->_Team()->teamId; }
int idOf(AIOrder& r) { return r._Host()->_Data()->InstanceId; }

// With no tilt around x, the two half turns flip y and z, and the negated scale flips all three
// axes, which leaves just a left-right mirror with the role upright. The scale test makes a second
// call harmless: an already negative scale is not turned back.
void flipMirrored(AIOrder& role) {
    auto& n = role.node();
    if (n.localScale().x > 0) n.setLocalScale(n.localScale() * -1.0f);
    n.setLocalEulerAngles({n.localEulerAngles().x, 180, 180});
}

// A general comes to rest in its idle motion, the lord in its in-city stance.
void toRest(AIOrder& r) {
    if (isGeneral(r))
        r.Idle(BehaviorState::Idle, false);
    else
        r.Active(BehaviorState::Idle_InCity);
}

// Degrees around x, negative when the goal lies higher: 10 ahead and 10 up gives -45. Two equal
// points give 0.
float pitchToward(platform::Vec3 from, platform::Vec3 to) {
    const platform::Vec3 d = to - from;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    if (flat < 1e-6f && std::fabs(d.y) < 1e-6f) return 0;
    return -std::atan2(d.y, flat) * 57.29578f;
}

}  // namespace

// Degrees around y counted from the z axis: a goal straight along +z gives 0 and one along +x
// gives 90. Height is ignored, so a goal directly above also gives 0.
float yawToward(platform::Vec3 from, platform::Vec3 to) {
    const platform::Vec3 d = to - from;
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.z) < 1e-6f) return 0;
    return std::atan2(d.x, d.z) * 57.29578f;
}

// Defenders are mirrored by default. Only a template that sets the field to false turns it off; a
// missing template or an unset field still means mirrored.
bool showsMirrored(AIOrder& role) {
    if (role._Host()->_Team()->teamId != AITeam::TEAM_ID_DEFENDER) return false;
    const auto& tpl = role._Host()->_Data()->_Data();
    return !tpl || !tpl->__isset.isMirror || tpl->IsMirror();
}

// ---------------------------------------------------------------- creation and teardown

void BattleFieldCoreController::awake() {
    // The old paths are cleared before this scene's paths are registered, so walk-ins do not find
    // routes left by a previous field. Without a sceneRoot the search starts at this node.
    _SetDelegateMethod();
    loader().Controller = this;
    m_fieldHandler = AIBattleFieldController::handler.add(*this);
    loader().Paths().clear();
    loader().Paths().registerUnder(sceneRoot ? *sceneRoot.get() : node());
}

void BattleFieldCoreController::start() { _OnStart(); }

void BattleFieldCoreController::onDestroy() {
    // Only this field's own entries go: a screen below the battle keeps what it registered.
    m_delegates.clear();
    m_fieldHandler.release();
    // Another field may have put itself into the loader by now; its entry has to stay.
    if (loader().Controller == this) loader().Controller = nullptr;
    _OnDestroy();
}

void BattleFieldCoreController::_SetDelegateMethod() {
    using hooks = AIEventDelegate;
    // The hooks hold a component reference instead of the bare pointer and ask it on each call, so
    // an event that arrives after this component is gone does nothing.
    platform::ComponentRef<BattleFieldCoreController> self(this);
    // Dropping the old registrations first keeps a second call from handling each event twice.
    m_delegates.clear();
    m_delegates.push_back(hooks::onProcessHarm.add([self](AIOrder* host, const HarmList& harms) {
        if (auto* c = self.get()) c->processHaram(host, harms);
    }));
    m_delegates.push_back(hooks::onProcessBlock.add(
        [self](AIOrder* host, std::uint8_t type, std::uint8_t color, int particle, float alpha, float delay) {
            if (auto* c = self.get(); c && c->block) c->block->processBlock(host, type, color, particle, alpha, delay);
        }));
    m_delegates.push_back(hooks::onLanuch.add([self](AIOrder* host, const Args& args) {
        if (auto* c = self.get()) c->lanuchSkill(host, args);
    }));
    m_delegates.push_back(
        hooks::onShowSkillPartName.add([self](AIOrder* host, const std::string& name, std::uint8_t type) {
            if (auto* c = self.get()) c->showSkillPartName(host, name, type);
        }));
    m_delegates.push_back(hooks::onDeleteRole.add([self](AIOrder* host) {
        if (auto* c = self.get()) c->onDeleteRole(host);
    }));
    m_delegates.push_back(hooks::onBufferMotion.add([self](AIOrder* host) {
        if (auto* c = self.get()) c->OnBufferMotion(host);
    }));
}

// A primary press counts as a tap at once, while a touch counts only if it ends within
// MaxDelayBetweenTaps of the last press. All fingers share lastDownTime, so a second finger going
// down restarts that time.
void BattleFieldCoreController::update() {
    _OnUpdate();
    auto* ui = inputSystem();
    if (!ui) return;
    const double now = clock().time();
    bool tap = false;
    if (ui->primaryDown()) {
        tap = true;
        lastDownTime = now;
    }
    for (auto phase : ui->touchPhases()) {
        if (phase == platform::ui::TouchPhase::Began) lastDownTime = now;
        if (phase == platform::ui::TouchPhase::Ended && now - lastDownTime < MaxDelayBetweenTaps) tap = true;
    }
    if (!tap) return;
    const auto p = ui->pointerPosition();
    // The height is turned over before the ray is cast: on a screen 1080 high, a pointer at y 200
    // becomes 880.
    touchPosition = {p.x, static_cast<float>(ui->app().screenHeight()) - p.y, 0};
    touchFlag = true;
    _OnProcessRaycast(touchPosition);
}

// The found UI root is kept and reused while it has a system. Otherwise the whole scene is
// searched, at most once a second, and the unscaled clock keeps that second independent of the
// battle's speed.
platform::ui::UISystem* BattleFieldCoreController::inputSystem() {
    if (auto* r = uiRoot.get(); r && r->system()) return r->system();
    uiRoot = nullptr;
    const double now = clock().unscaledTime();
    if (now < nextUiLookup) return nullptr;
    nextUiLookup = now + 1.0;
    std::vector<platform::Node*> pending = scene().roots();
    // Walks the scene level by level. The list grows while it is read, so the loop has to use an
    // index; an iterator would become invalid when the vector reallocates.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (auto* r = pending[i]->getComponent<platform::ui::UIRoot>(); r && r->system()) {
            uiRoot = r;
            return r->system();
        }
        for (platform::Node* c : pending[i]->children()) pending.push_back(c);
    }
    return nullptr;
}

// lastHit is overwritten even when the ray meets nothing, so it describes the latest tap and not
// the latest hit.
bool BattleFieldCoreController::_OnProcessRaycast(platform::Vec3 screenPosition) {
    auto* camera = mCamera.get();
    if (!camera) return false;
    lastHit = platform::world::Raycast(scene(), camera->ScreenPointToRay(screenPosition));
    if (!lastHit || !lastHit->node) return false;
    _OnTouch(*lastHit->node, lastHit->point);
    return true;
}

AIOrder* BattleFieldCoreController::_FindOrder(int instanceId) { return loader().GetRole(instanceId); }

// Ids without a role keep their null entry, so the result lines up with instanceIds index by
// index. Callers have to check each pointer.
std::vector<AIOrder*> BattleFieldCoreController::GetTargetList(const std::vector<int32_t>& instanceIds) {
    std::vector<AIOrder*> out;
    out.reserve(instanceIds.size());
    for (int id : instanceIds) out.push_back(_FindOrder(id));
    return out;
}

void BattleFieldCoreController::showSkillPartName(AIOrder* host, const std::string& skillPartName,
                                                  std::uint8_t showType) {
    if (!loader().UI() || !host) return;
    loader().UI()->ShowSkillPartName(skillPartName, showType, teamOf(*host) == AITeam::TEAM_ID_ATTACKER);
}

// ---------------------------------------------------------------- called from outside

void BattleFieldCoreController::LoadResource() { loader().Load(); }

// Drops the pending walk-in, the stall watch and both delayed calls, so nothing scheduled earlier
// starts a step after the reset. The four done flags are not touched here; HandleStartFight sets
// them.
void BattleFieldCoreController::OnReset() {
    endMoveToBeforeFightAttacker = false;
    endMoveToBeforeFightDefender = false;
    handleStopMoveToBeforeFightAttackerEvent = false;
    handleStopMoveToBeforeFighDefenderEvent = false;
    unwatch();
    cancelInvoke(kNextActionCall);
    cancelInvoke(kStartCall);
}

// ---------------------------------------------------------------- the stall watch

void BattleFieldCoreController::watch(std::string stage) {
    watchedStage = std::move(stage);
    cancelInvoke(kStallWatch);
    platform::ComponentRef<BattleFieldCoreController> self(this);
    invoke(kStallWatch, kStallTimeout, [self] {
        if (auto* c = self.get()) c->onStall();
    });
}

void BattleFieldCoreController::unwatch() {
    watchedStage.clear();
    cancelInvoke(kStallWatch);
}

// Does what the missing report would have done. The event flags are cleared first, so a role that
// arrives late only comes to rest and does not advance the fight a second time.
void BattleFieldCoreController::onStall() {
    // The stage is taken out before the recovery runs, because the recovery may start a watch of
    // its own.
    const std::string stage = std::move(watchedStage);
    watchedStage.clear();
    platform::Log::warning("battle: " + stage + " had no report for " + std::to_string(int(kStallTimeout)) +
                           " s; the fight goes on");
    if (stage == "team 1 walk-in") {
        if (!handleStopMoveToBeforeFightAttackerEvent) return;
        handleStopMoveToBeforeFightAttackerEvent = false;
        endMoveToBeforeFightAttacker = true;
        HandleStopMoveToBeforeFightAttack();
    } else if (stage == "team 2 walk-in") {
        if (handleStopMoveToBeforeFighDefenderEvent) HandleStopMoveToBeforeFightDefender();
    } else if (stage == "exit run") {
        if (!handleStopMoveToInFightExitEvent) return;
        handleStopMoveToInFightExitEvent = false;
        HandleStopMoveToInFightExit();
    } else {
        // Any other stage is an action of the record: all four flags are forced open and the fight
        // moves past it.
        attackerActionDone = activedHarmProcess = bufferActionDone = runDone = true;
        CallNextAction();
    }
}

// Used when an action cannot be played at all. Nothing would report its end, so the gate is opened
// here instead of leaving the fight to the stall watch.
void BattleFieldCoreController::dropStep(const std::string& why) {
    platform::Log::error(why);
    attackerActionDone = activedHarmProcess = bufferActionDone = runDone = true;
    CallNextAction();
}

// ---------------------------------------------------------------- the step and the gate

void BattleFieldCoreController::processFightAction(float) {
    if (clock().timeScale() != 0) {
        platform::ComponentRef<BattleFieldCoreController> self(this);
        invoke(kNextActionCall, kStepDelay, [self] {
            if (auto* c = self.get()) c->runStep();
        });
    } else {
        runStep();
    }
}

// Starts the loader's current action, or ends the fight when there is none. Each branch clears
// only the flags it will wait for, and the reports set them again.
void BattleFieldCoreController::runStep() {
    auto action = loader().CurrentAction();
    if (!action) {
        endBlock(true);
        unwatch();
        if (!isShowFightResult) processFightOver();
        return;
    }
    if (clock().timeScale() == 0) {
        TavStudioTimeScale::Frozen(false);
        TavStudioTimeScale::Scale(1);
        if (TavStudioTimeScale::Factor() == 0) TavStudioTimeScale::Factor(1);
    }
    // Opens the gate for this action's own reports. Buffers count as done until processHaramHelper
    // finds one that plays a motion.
    calledNextAction = false;
    bufferActionDone = true;
    currentAction = action;
    // This has to see the op type as recorded, so it runs before an action without an attacker is
    // turned into a buffer action.
    PreprocessFightAction(*action);
    // An attacker id of 0 means that nobody acts, whatever type the action came with. The record
    // itself is changed, so the watch text and the switch both see the new type.
    if (action->AttackerObjectID() == 0) action->setOpType(kOpBufferOnly);
    watch("action " + std::to_string(loader().Cursor()) + " (op type " + std::to_string(action->OpType()) +
          ", attacker " + std::to_string(action->AttackerObjectID()) + ")");
    switch (action->OpType()) {
        case kOpWait:
            // The flags of attacker and hits are left as they are, which is what makes this action
            // wait.
            runDone = true;
            // It plays nothing: it waits only for what an earlier action still has outstanding.
            CallNextAction();
            break;
        case kOpExitRun:
            // Closed until the first defender arrives. If nobody can run, MoveToInFightExit opens
            // it again right away.
            runDone = false;
            MoveToInFightExit(AITeam::TEAM_ID_DEFENDER);
            break;
        case kOpBufferOnly:
            processBufferEffectAction(*action);
            break;
        // Outages, failed outages and hidden bars come here too and are played like an attack.
        default:
            attackStep(*action);
            break;
    }
}

void BattleFieldCoreController::PreprocessFightAction(const FightActionResponseL& action) {
    if (action.OpType() != kOpBufferOnly && action.OpType() != kOpOutage) endBlock(true);
}

// Reports may come in any order. For a damaging attack the hit sets activedHarmProcess while the
// attacker is still moving, so nothing happens; the end of the motion sets attackerActionDone and
// lets the fight go on. calledNextAction keeps further reports from skipping an action.
void BattleFieldCoreController::CallNextAction() {
    if (attackerActionDone && activedHarmProcess && bufferActionDone && runDone && !calledNextAction) NextAction();
}

void BattleFieldCoreController::NextAction() {
    // A pause leaves the flags as they are, so a CallNextAction after the pause still finds the
    // gate open.
    if (loader().IsPause) return;
    if (!loader().Next()) return;
    cancelInvoke(kNextActionCall);
    unwatch();
    // Set before the next step is started. With a stopped clock that step runs inside this call
    // and clears the flag for itself; setting it afterwards would lock the new action.
    calledNextAction = true;
    processFightAction(0);
}

// ---------------------------------------------------------------- the end

void BattleFieldCoreController::processFightOver() {
    endBlock(false);
    for (auto* r : loader().Roles()) {
        if (auto* bar = FightDataLoader::RoleUIOf(*r)) bar->HideHpMpBar();
        if (teamOf(*r) == AITeam::TEAM_ID_ATTACKER) r->_Host()->_BufferContainer()->ClearBuffer(AIBufferType::Outside);
    }
    if (isShowFightResult) return;
    // The cameras are found through the interface, so the field needs no knowledge of the concrete
    // controller beside it.
    for (auto* c : node().getComponents<platform::Component>())
        if (auto* orbit = dynamic_cast<IOrbitCamera*>(c)) orbit->Stop();
    CallShowFightResult();
}

void BattleFieldCoreController::CallShowFightResult() {
    endBlock(false);
    unwatch();
    if (isShowFightResult) return;
    const auto& record = loader().Response();
    // On a lost fight the lord changes to his fail stance before the result is shown.
    if (record && !record->IsSucc())
        if (auto* lord = loader().GetPlayer()) lord->Active(BehaviorState::Fail);
    showResultScene(0);
}

// isShowFightResult lets the result appear once per fight; StartFight clears it. The flag is set
// even if the current UI is no fight view.
void BattleFieldCoreController::showResultScene(int) {
    if (isShowFightResult) return;
    isShowFightResult = true;
    if (auto* view = dynamic_cast<com::varn::manager::targets::IFightView*>(loader().UI())) view->ShowResult();
}

// ---------------------------------------------------------------- attacks

void BattleFieldCoreController::attackStep(FightActionResponseL& action) {
    auto* role = loader().GetRole(action.AttackerObjectID());
    // Stored before the null check, so that late reports from the previous attacker no longer
    // match in stopSkill and processHaram.
    attacker = role;
    if (!role) {
        dropStep(playbackText(kTextNoAttacker, "battle: no role acts in", action.ToString()));
        return;
    }
    if (action.OpType() == kOpHideBar) {
        auto* bar = FightDataLoader::RoleUIOf(*role);
        // A role without a bar gets one just so that it can be marked as hidden. The action then
        // goes on as an ordinary attack.
        if (!bar) bar = loader().CreateRoleUI(*role);
        if (bar) bar->HideHpMpAllways();
        if (showsMirrored(*role)) flipMirrored(*role);
    }
    // Has to come before doFightAction, which may drop the action and open the gate itself;
    // clearing the flag afterwards would close it again.
    attackerActionDone = false;
    doFightAction(action, *role);
}

// Picks the motion, fills it with the action's harms and plays it with callbacks that report back
// here. From then on the action ends through stopSkill and processHaram.
void BattleFieldCoreController::doFightAction(FightActionResponseL& action, AIOrder& role) {
    auto* data = role._Host()->_Data();
    const auto& targets = action.AttackTargetList();
    // Support means a single target from the attacker's own team while the attacker carries the
    // support buff. Only generals use the result.
    bool support = false;
    if (targets && targets->size() == 1 && (*targets)[0]) {
        auto* mate = loader().GetRole((*targets)[0]->TargetObjectID());
        support = mate && teamOf(*mate) == teamOf(role) && role._Host()->_BufferContainer()->ContainBuffer(kSupportBuff);
    }
    RoleMotionPtr motion;
    if (isGeneral(role)) {
        if (support)
            motion = data->GetMotion(kSupportMotion);
        else
            motion = data->GetMotion(action.SkillID() < 1 ? BehaviorState::Attack : BehaviorState::Skill);
    } else {
        motion = data->GetMotion(action.SkillID());
    }
    if (!motion) {
        dropStep(playbackText(kTextNoMotion, "battle: no motion fits", action.ToString()));
        return;
    }
    if (action.__isset.attackerDander) data->Dander(action.AttackerDander());
    // The harms have to be in the motion before it becomes active, because its effects hand them
    // out as they hit.
    PreprocessAttackerMotion(action, role, *motion);
    auto e = std::make_shared<AIOrderEvent>();
    platform::ComponentRef<BattleFieldCoreController> self(this);
    e->onLanuch = [self](AIOrder* host, const Args& args) {
        if (auto* c = self.get()) c->lanuchSkill(host, args);
    };
    e->onStopMotion = [self](AIOrder* host, const Args& args) {
        if (auto* c = self.get()) c->stopSkill(host, args);
    };
    // A dropped motion never calls onStopMotion, so the action is given up at once and does not
    // have to wait for the stall watch.
    if (role.Active(motion, e, false, true) == AIOrder::Acceptance::Dropped) {
        dropStep("battle: role " + std::to_string(idOf(role)) + " holds its motion and cannot act in " +
                 action.ToString());
        return;
    }
    if (targets)
        for (const auto& t : *targets)
            if (t && t->AttackerEffect() == kEffectSkillDamage) {
                if (auto* bar = FightDataLoader::RoleUIOf(role)) bar->addDamageType(kEffectSkillDamage);
                // One matching target is enough; the bar gets the damage type once per action.
                break;
            }
}

std::shared_ptr<HarmList> BattleFieldCoreController::getHarms(const std::shared_ptr<HarmTargets>& list) {
    if (!list) return nullptr;
    std::vector<int32_t> ids;
    return std::make_shared<HarmList>(translateHarm(*list, ids));
}

// Null in gives null out, so a target without a harm list stays distinct from one with an empty
// list.
std::shared_ptr<std::vector<int32_t>> BattleFieldCoreController::getHarmIdList(const std::shared_ptr<HarmTargets>& list) {
    if (!list) return nullptr;
    auto ids = std::make_shared<std::vector<int32_t>>();
    for (const auto& h : *list)
        if (h) ids->push_back(h->TargetObjectID());
    return ids;
}

// Null harms are skipped, and optional fields are copied only if the record has them set, so a
// missing death or buffer list is not mistaken for a given one. Ids are appended to harmIds, which
// is not cleared first.
HarmList BattleFieldCoreController::translateHarm(const HarmTargets& harms, std::vector<int32_t>& harmIds) {
    HarmList out;
    out.reserve(harms.size());
    for (const auto& h : harms) {
        if (!h) continue;
        auto s = std::make_shared<SkillHarm>();
        s->setTargetObjectID(h->TargetObjectID());
        s->setDamageType(h->DamageType());
        s->setDamageHp(h->DamageHp());
        s->setBufferId(h->BufferId());
        if (h->__isset.targetDander) s->setTargetDander(h->TargetDander());
        if (h->__isset.dead) s->setIsDead(h->Dead());
        if (h->__isset.bufferList && h->BufferList()) s->setBufferList(h->BufferList());
        harmIds.push_back(h->TargetObjectID());
        out.push_back(std::move(s));
    }
    return out;
}

namespace {

// The valid skill effects of an animation in their order: clips, events, then the current
// effect of an event before its next one.
std::vector<com::oru::message::SkillLiteData*> validEffects(com::oru::message::RoleAnimation& anim) {
    std::vector<com::oru::message::SkillLiteData*> out;
    if (!anim.Clips()) return out;
    for (const auto& clip : *anim.Clips()) {
        if (!clip || !clip->Events()) continue;
        for (const auto& ev : *clip->Events()) {
            if (!ev || !ev->SkillData()) continue;
            for (const auto* d : {&ev->SkillData()->CurrentSkillData(), &ev->SkillData()->NextSkillData()})
                if (*d && (*d)->IsValid()) out.push_back(d->get());
        }
    }
    return out;
}

}  // namespace

// Spreads the recorded harms over the motion's effects and sets the flags the action will wait
// for. Animation i belongs to target i: with three animations and two targets the third gets no
// harms from here.
void BattleFieldCoreController::PreprocessAttackerMotion(FightActionResponseL& action, AIOrder& role,
                                                         com::oru::message::RoleMotion& motion) {
    role.resetRoleMotion(motion);
    const auto& anims = motion.Animtions();
    const auto& targets = action.AttackTargetList();
    const std::size_t targetCount = targets ? targets->size() : 0;
    bool changesHp = false;
    if (anims) {
        for (std::size_t i = 0; i < anims->size() && i < targetCount; ++i) {
            auto& a = (*anims)[i];
            const auto& t = (*targets)[i];
            if (!a || !t) continue;
            a->setTargetInstanceId(t->TargetObjectID());
            a->setHarmIds(getHarmIdList(t->HarmTargetList()));
        }
        for (std::size_t i = 0; i < anims->size() && i < targetCount; ++i) {
            auto& a = (*anims)[i];
            const auto& t = (*targets)[i];
            if (!a || !t) continue;
            auto harms = getHarms(t->HarmTargetList());
            if (!harms) continue;
            for (auto& h : *harms) {
                h->setIsLastHarm(true);
                if (h->DamageHp() != 0) {
                    changesHp = true;
                    break;
                }
            }
            const auto effects = validEffects(*a);
            const int n = std::max(1, a->MultiHarmCount());
            // A single hit puts all of the target's harms on the first valid effect.
            if (n == 1) {
                if (!effects.empty()) effects[0]->setHarms(harms);
                continue;
            }
            std::vector<std::shared_ptr<HarmList>> parts;
            // Splits each damage into n parts. All but the last get a drawn share, and the last
            // gets the original harm with what is left, so the parts add up to the recorded value.
            for (int k = 0; k < n; ++k) {
                auto part = std::make_shared<HarmList>();
                for (auto& h : *harms) {
                    // Keeps the full damage, since DamageHp shrinks with each part while the share
                    // is always reckoned from the whole.
                    if (!h->__isset.tempDamageHp) h->setTempDamageHp(h->DamageHp());
                    if (k == n - 1) {
                        part->push_back(h);
                        continue;
                    }
                    const int whole = h->TempDamageHp();
                    // With -100 in 3 parts the bounds are -25 and -20, and the draw gives -25 to
                    // -21. Draws of -25 and -22 leave -53 for the last part.
                    const int lo0 = whole / (n + 1), lo1 = whole / (n + 2);
                    const int lo = std::min(lo0, lo1), hi = std::max(lo0, lo1);
                    int drawn = lo;
                    // For small damage both bounds are equal and the range would be empty, so the
                    // lower bound is taken without a draw.
                    if (hi > lo) drawn = std::uniform_int_distribution<int>(lo, hi - 1)(AIData::random());
                    // Small damage still shows on early hits: -3 in 3 parts has bounds of 0 and
                    // becomes -1, -1, -1. Once the remainder reaches 0 the shares are 0 as well.
                    const int value = (h->DamageHp() < 0 && drawn >= 0) ? -1 : drawn;
                    auto share = std::make_shared<SkillHarm>();
                    share->setTargetObjectID(h->TargetObjectID());
                    share->setDamageType(h->DamageType());
                    // An early share never kills; the death stays on the original harm in the last
                    // part, together with its buffers.
                    share->setIsDead(false);
                    share->setDamageHp(value);
                    share->setTempDamageHp(h->TempDamageHp());
                    h->setDamageHp(h->DamageHp() - value);
                    part->push_back(std::move(share));
                }
                parts.push_back(std::move(part));
            }
            // Parts go to the effects in order. The animation needs at least n valid effects for
            // the last part, with the remainder and the death, to be handed out.
            for (std::size_t k = 0; k < parts.size() && k < effects.size(); ++k) effects[k]->setHarms(parts[k]);
        }
    }
    attackerActionDone = false;
    // Without any change of hit points there is no hit to wait for, and the action ends with the
    // attacker's motion.
    activedHarmProcess = !changesHp;
}

void BattleFieldCoreController::lanuchSkill(AIOrder* host, const Args& args) {
    if (!host || args.empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so an event
    // with other arguments is ignored.
    const auto* skill = std::any_cast<std::shared_ptr<com::oru::message::SkillLite>>(&args[0]);
    if (!skill || !*skill) return;
    (*skill)->setIsNextSkill(false);
    host->_Host()->_Lanucher()->LanuchLite(*skill, host->_Host()->_Attribute()->_IgnoreTimeScale(), -1);
}

// Every role comes to rest here, but only the end of the current attacker's motion counts for the
// gate. The two are compared by instance id.
void BattleFieldCoreController::stopSkill(AIOrder* host, const Args&) {
    if (!host) return;
    toRest(*host);
    auto* current = attacker.get();
    if (current && idOf(*current) == idOf(*host)) {
        attackerActionDone = true;
        CallNextAction();
    }
}

// ---------------------------------------------------------------- hits, deaths, buffs

void BattleFieldCoreController::processHaram(AIOrder* host, const HarmList& harms) {
    if (!host) return;
    _PreprocessHaram(host, harms);
    host->MultiHarmIndex += 1;
    processHaramHelper(&harms, true, host);
    auto* current = attacker.get();
    if (current && idOf(*current) == idOf(*host)) {
        // Set after the harms were applied, so that a buffer motion found among them has already
        // closed bufferActionDone when the gate is tested.
        activedHarmProcess = true;
        CallNextAction();
    }
}

// Applies the harms and counts finished targets in harmIndex against harmCount. attack is null for
// buffer actions, whose harms must then be marked as last for their buffers to be handled.
void BattleFieldCoreController::processHaramHelper(const HarmList* harms, bool handleBuffer, AIOrder* attack) {
    if (!harms) {
        CallNextAction();
        return;
    }
    harmIndex = 0;
    // Two harms on the same role count as one target, because harmCount is compared with finished
    // roles.
    std::set<int32_t> distinct;
    for (const auto& h : *harms)
        if (h) distinct.insert(h->TargetObjectID());
    harmCount = static_cast<int>(distinct.size());
    bool started = false;
    for (const auto& h : *harms) {
        if (!h) continue;
        auto* target = _FindOrder(h->TargetObjectID());
        if (!target) {
            ++harmIndex;
            continue;
        }
        // Buffers are handled with the last hit only, so an attack in several parts does not apply
        // them more than once. If a buffer plays a motion, the action waits for OnBufferMotion.
        if (handleBuffer && (h->IsLastHarm() || (attack && attack->MultiHarmCount() == 1)))
            if (target->handleBuffer(*h)) bufferActionDone = false;
        if (target->node().activeInHierarchy()) {
            auto hurt = std::make_shared<AIOrderEvent>();
            platform::ComponentRef<BattleFieldCoreController> self(this);
            hurt->onStopMotion = [self](AIOrder* r, const Args& a) {
                if (auto* c = self.get()) c->endHarm(r, a);
            };
            target->Harm(*h, hurt, _CreateDeadEvent(target));
            started = true;
        } else {
            // An inactive role plays no hurt motion and would never report, so it counts as
            // finished at once.
            ++harmIndex;
        }
    }
    // If at least one motion was started, endHarm will test the gate later. Otherwise nothing else
    // would, so it is done here.
    if (harmCount != 0 && started) return;
    CallNextAction();
}

// The end of a death goes through endHarm just like the end of a hurt, so a dying role counts as a
// finished target too. Its bar is hidden as soon as the death motion begins.
AIOrderEventPtr BattleFieldCoreController::_CreateDeadEvent(AIOrder*) {
    auto e = std::make_shared<AIOrderEvent>();
    platform::ComponentRef<BattleFieldCoreController> self(this);
    e->onActive = [self](AIOrder* r, const Args& a) {
        if (auto* c = self.get()) c->activeDeadMotion(r, a);
    };
    e->onStopMotion = [self](AIOrder* r, const Args& a) {
        if (auto* c = self.get()) c->endHarm(r, a);
    };
    return e;
}

void BattleFieldCoreController::activeDeadMotion(AIOrder* host, const Args&) {
    if (!host) return;
    if (auto* bar = FightDataLoader::RoleUIOf(*host)) bar->HideHpMpBar();
}

// Closes a hurt or death motion. A dead role loses its bar and is faded out only if its record
// says it disappears; a living one goes back to idle.
void BattleFieldCoreController::endHarm(AIOrder* host, const Args&) {
    if (!host) return;
    auto* data = host->_Host()->_Data();
    if (data->IsDead()) {
        _CallDeadEvent(host);
        if (data->_Response && data->_Response->Disappear()) host->Hide(0.5f, 0.2f);
        FightDataLoader::FreeRoleBar(*host);
    } else {
        host->Idle(BehaviorState::Idle, false);
        host->ForceXEndHarm();
        host->ForceYEndHarm();
    }
    ++harmIndex;
    // Reaching the count only tests the gate; the attacker or a buffer may still hold the action.
    if (harmIndex >= harmCount) CallNextAction();
}

void BattleFieldCoreController::processBufferEffectAction(FightActionResponseL& action) {
    const auto& targets = action.AttackTargetList();
    // Nobody attacks here, so of the things this action starts only a buffer motion can hold it.
    attackerActionDone = true;
    activedHarmProcess = true;
    if (targets && !targets->empty()) {
        // The harms of all targets go into one list, because each call of the helper starts its
        // count from zero.
        HarmList list;
        std::vector<int32_t> ids;
        for (const auto& t : *targets) {
            if (!t || !t->HarmTargetList()) continue;
            for (auto& h : translateHarm(*t->HarmTargetList(), ids)) {
                h->setIsLastHarm(true);
                list.push_back(std::move(h));
            }
        }
        processHaramHelper(&list, true, nullptr);
    }
    // Moves on even if the action had no targets. Hurt motions started above are not waited for
    // unless a buffer motion closed the gate.
    CallNextAction();
}

// The role is not looked at: the first buffer motion to end, whoever plays it, releases the
// action.
void BattleFieldCoreController::OnBufferMotion(AIOrder*) {
    attackerActionDone = true;
    bufferActionDone = true;
    CallNextAction();
}

void BattleFieldCoreController::onDeleteRole(AIOrder* host) {
    if (host) loader().RemoveRole(*host);
}

// ---------------------------------------------------------------- walk-in and exit run

void BattleFieldCoreController::StartFight() {
    isShowFightResult = false;
    if (!loader().HasRoleList()) return;
    for (auto* r : loader().Roles())
        if (!r->_Host()->_Data()->IsDead()) toRest(*r);
    if (loader().IsRunToEnter) {
        // The request is used up here, so a later start without a new one goes straight into the
        // fight.
        loader().IsRunToEnter = false;
        MoveToBeforeFightAttacker(true);
    } else {
        HandleStartFight();
    }
}

namespace {

// The two lists run in parallel: paths[i] belongs to roles[i] and may be null.
struct Walk {
    std::vector<AIOrder*> roles;
    std::vector<const platform::tween::WaypointPath*> paths;
};

// Collects a team's roles that are to walk in, with the path for their grid cell in the current
// wave, and turns each towards its target on the way.
Walk walkers(std::uint8_t team) {
    Walk w;
    auto& field = BattleFieldPositionHandler::Instance();
    for (auto* r : loader().Roles()) {
        if (teamOf(*r) != team || r->_Host()->_Grid()->EnterState() != kEnterWalkIn) continue;
        w.roles.push_back(r);
        w.paths.push_back(
            loader().GetPath(FightDataLoader::GetStartPathId(team, r->_Host()->_Grid()->gridIndex, field.WaveIndex())));
        r->LookAt(loader().GetOrderTarget(*r), {}, true, {0, 1, 0}, nullptr, BattleFieldCoreController::TurnSpeed);
    }
    return w;
}

}  // namespace

// Bars are hidden for both teams during the walk-in and come back in HandleStartFight.
void BattleFieldCoreController::MoveToBeforeFightAttacker(bool callDefenderMove) {
    for (auto* r : loader().Roles())
        if (auto* bar = FightDataLoader::RoleUIOf(*r)) bar->HideHpMpBar();
    const Walk w = walkers(AITeam::TEAM_ID_ATTACKER);
    if (w.roles.empty()) {
        // Nobody walks in for team 1: its walk is over as soon as it began.
        endMoveToBeforeFightAttacker = true;
        HandleStopMoveToBeforeFightAttack();
        return;
    }
    IsAttackerHadMove = false;
    endMoveToBeforeFightAttacker = false;
    // The flag and the watch have to be in place before MoveRoles. A role without a path reports
    // its arrival inside that call, and the report would otherwise be ignored and the watch left
    // running.
    handleStopMoveToBeforeFightAttackerEvent = true;
    watch("team 1 walk-in");
    platform::ComponentRef<BattleFieldCoreController> self(this);
    // On arrival team 2 walks in next, or (without it) the fight starts.
    AIOrderEvent::OnStop stop = [self, callDefenderMove](AIOrder* h, const Args& a) {
        auto* c = self.get();
        if (!c) return;
        if (callDefenderMove)
            c->StopMoveToBeforeFightAttacker(h, a);
        else
            c->StopMoveToBeforeFightAttackerIdle(h, a);
    };
    MoveRoles(w.roles, w.paths, stop, kTeam1WalkSpeed);
}

// Without walking defenders the second half of the walk-in is closed directly, so the fight can
// start as soon as team 1 is done.
void BattleFieldCoreController::MoveToBeforeFightDefender() {
    const Walk w = walkers(AITeam::TEAM_ID_DEFENDER);
    if (w.roles.empty()) {
        HandleNoEnemyMoveToBeforeFight();
        // Nobody walks in for the enemy: its walk is over as soon as it began.
        HandleStopMoveToBeforeFightDefender();
        return;
    }
    handleStopMoveToBeforeFighDefenderEvent = true;
    endMoveToBeforeFightDefender = false;
    watch("team 2 walk-in");
    platform::ComponentRef<BattleFieldCoreController> self(this);
    MoveRoles(w.roles, w.paths, [self](AIOrder* h, const Args& a) {
        if (auto* c = self.get()) c->StopMoveToBeforeFightDefender(h, a);
    }, kTeam2WalkSpeed);
}

// After an exit run every role simply idles; after a walk-in the lord takes his own stance and the
// turning towards the target ends.
void BattleFieldCoreController::arriveAtRest(AIOrder& host, bool exitRun) {
    if (exitRun) {
        host.Idle(BehaviorState::Idle, false);
    } else {
        toRest(host);
        host.StopLookAt();
    }
    host.Cache();
}

// The first arrival moves the fight on and clears the flag; the roles after it only come to rest.
void BattleFieldCoreController::StopMoveToBeforeFightAttacker(AIOrder* host, const Args&) {
    if (host) arriveAtRest(*host, false);
    if (!handleStopMoveToBeforeFightAttackerEvent) return;
    handleStopMoveToBeforeFightAttackerEvent = false;
    endMoveToBeforeFightAttacker = true;
    HandleStopMoveToBeforeFightAttack();
}

// Used when the defenders are not sent in afterwards: the same first arrival goes straight to the
// start check.
void BattleFieldCoreController::StopMoveToBeforeFightAttackerIdle(AIOrder* host, const Args&) {
    if (host) arriveAtRest(*host, false);
    if (!handleStopMoveToBeforeFightAttackerEvent) return;
    handleStopMoveToBeforeFightAttackerEvent = false;
    endMoveToBeforeFightAttacker = true;
    _CameraAnimation(kCameraFirstArrival, nullptr);
    CallEndMoveToStartFight();
}

void BattleFieldCoreController::StopMoveToBeforeFightDefender(AIOrder* host, const Args&) {
    if (host) arriveAtRest(*host, false);
    if (handleStopMoveToBeforeFighDefenderEvent) HandleStopMoveToBeforeFightDefender();
}

void BattleFieldCoreController::StopMoveToInFightExit(AIOrder* host, const Args&) {
    if (host) arriveAtRest(*host, true);
    if (!handleStopMoveToInFightExitEvent) return;
    handleStopMoveToInFightExitEvent = false;
    HandleStopMoveToInFightExit();
}

// Reached by the first arrival, by an empty team or by the stall watch, so the camera effect and
// the defenders' walk follow in each case.
void BattleFieldCoreController::HandleStopMoveToBeforeFightAttack() {
    unwatch();
    _CameraAnimation(kCameraFirstArrival, nullptr);
    IsAttackerHadMove = true;
    MoveToBeforeFightDefender();
}

void BattleFieldCoreController::HandleNoEnemyMoveToBeforeFight() {}

void BattleFieldCoreController::HandleStopMoveToBeforeFightDefender() {
    handleStopMoveToBeforeFighDefenderEvent = false;
    endMoveToBeforeFightDefender = true;
    CallEndMoveToStartFight();
}

// Starts the fight only when both teams are done. Clearing the two flags keeps a second call from
// scheduling another start.
void BattleFieldCoreController::CallEndMoveToStartFight() {
    if (!endMoveToBeforeFightAttacker || !endMoveToBeforeFightDefender) return;
    endMoveToBeforeFightAttacker = false;
    endMoveToBeforeFightDefender = false;
    unwatch();
    platform::ComponentRef<BattleFieldCoreController> self(this);
    ExecuteAction([self] {
        if (auto* c = self.get()) c->HandleStartFight();
    }, kStartDelay);
}

void BattleFieldCoreController::HandleStartFight() {
    for (auto* r : loader().Roles()) {
        r->StopLookAt();
        if (auto* bar = FightDataLoader::RoleUIOf(*r)) {
            if (auto* obj = bar->BarObject())
                if (auto* first = obj->child(0)) first->setActive(true);
            bar->ShowHpMpBar();
        } else {
            loader().CreateRoleUI(*r);
        }
    }
    // All flags begin as done, so the first action waits only for what it clears itself, and a
    // wait action at the start passes at once.
    runDone = bufferActionDone = attackerActionDone = activedHarmProcess = true;
    calledNextAction = false;
    _CameraAnimation(kCameraFightStart, nullptr);
    processFightAction(0);
}

// Sends the living, active roles of a team back to their entry cells. A role without a cell is
// left where it stands and is not waited for.
void BattleFieldCoreController::MoveToInFightExit(std::uint8_t teamId) {
    std::vector<AIOrder*> exiting;
    std::vector<platform::Vec3> goals;
    auto& field = BattleFieldPositionHandler::Instance();
    for (auto* r : loader().Roles()) {
        if (teamOf(*r) != teamId || r->_Host()->_Data()->IsDead() || !r->node().activeInHierarchy()) continue;
        auto* cell = field.GetPosition(teamId, TeamPositionType::Enter, field.WaveIndex(),
                                       r->_Host()->_Grid()->gridIndex);
        if (!cell) {
            platform::Log::warning("battle: role " + std::to_string(idOf(*r)) + " has no entry cell to run back to");
            continue;
        }
        const platform::Vec3 from = r->node().position(), to = cell->position();
        platform::Vec3 euler{pitchToward(from, to), yawToward(from, to), 0};
        // A mirrored role is already turned half round, so its heading is shifted to match: a yaw
        // of 90 becomes 270, with 180 around z.
        if (teamId == AITeam::TEAM_ID_DEFENDER && showsMirrored(*r)) euler = {euler.x, euler.y + 180, 180};
        r->node().setEulerAngles(euler);
        exiting.push_back(r);
        goals.push_back(to);
    }
    if (exiting.empty()) {
        HandleStopMoveToInFightExit();
        return;
    }
    runDone = false;
    // Set before the run begins so that the first arrival finds it.
    handleStopMoveToInFightExitEvent = true;
    watch("exit run");
    platform::ComponentRef<BattleFieldCoreController> self(this);
    MoveRoles(exiting, goals, [self](AIOrder* h, const Args& a) {
        if (auto* c = self.get()) c->StopMoveToInFightExit(h, a);
    }, kExitRunSpeed);
}

// bufferActionDone is not set here; runStep already did that when the exit run began.
void BattleFieldCoreController::HandleStopMoveToInFightExit() {
    runDone = attackerActionDone = activedHarmProcess = true;
    CallNextAction();
}

void BattleFieldCoreController::MoveRoles(const std::vector<AIOrder*>& roles,
                                          const std::vector<platform::Vec3>& positions, AIOrderEvent::OnStop stop,
                                          float speed) {
    // Each role gets its own event object, while all share the same stop callback. A role without
    // a matching position is not moved.
    for (std::size_t i = 0; i < roles.size() && i < positions.size(); ++i) {
        auto e = std::make_shared<AIOrderEvent>();
        e->onStop = stop;
        roles[i]->Move(positions[i], BehaviorState::Run, e, nullptr, speed);
    }
}

void BattleFieldCoreController::MoveRoles(const std::vector<AIOrder*>& roles,
                                          const std::vector<const platform::tween::WaypointPath*>& paths,
                                          AIOrderEvent::OnStop stop, float speed) {
    std::vector<AIOrder*> pathless;
    for (std::size_t i = 0; i < roles.size() && i < paths.size(); ++i) {
        if (!paths[i] || paths[i]->points().empty()) {
            pathless.push_back(roles[i]);
            continue;
        }
        auto e = std::make_shared<AIOrderEvent>();
        e->onStop = stop;
        roles[i]->MoveByPath(paths[i], BehaviorState::Run, e, speed, false);
    }
    // A role without its path stays where it was made and counts as arrived.
    for (auto* r : pathless) {
        platform::Log::warning("battle: role " + std::to_string(idOf(*r)) + " has no entry path; it stays in place");
        stop(r, {});
    }
}

// The call runs under kStartCall, the name OnReset uses to cancel a start that is still waiting.
void BattleFieldCoreController::ExecuteAction(std::function<void()> callback, float time) {
    invoke(kStartCall, time, std::move(callback));
}

// ---------------------------------------------------------------- the concrete field

void BattleFieldController::_CameraAnimation(int animIndex, const std::vector<AIOrder*>* orders) {
    // Without a camera handler the effect is left out and the fight goes on.
    if (CameraAnimationHandler* camera = CameraAnimationController::handler) camera->play(animIndex, 0, orders);
}

// Inactive roles keep their layer, and roles already on it are not touched.
void BattleFieldController::ResetLayer(int layer) {
    for (auto* r : loader().Roles())
        if (r->node().activeInHierarchy() && r->node().layer() != layer) r->SetLayer(layer);
}

void BattleFieldLoader::update() {
    if (!load) return;
    // With frames starting at 0, five updates pass and the sixth goes on to the loading.
    if (++frames < 6) return;
    // Cleared before the call, so one request loads once.
    load = false;
    if (auto* c = FightDataLoader::Instance().Controller) c->loadResourceHandle();
}

}  // namespace com::oru::fight
