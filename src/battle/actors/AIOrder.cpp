/*
 * Turns commands to a battle role into motions, moves, knock-backs and timed events. A command
 * fills in the state of one activity and raises its flag; update() runs the step behind each
 * raised flag, and a finished step lowers it. Motions, moves, turns and blinks share one callback
 * bundle, currentOrderEvent, so a newly accepted command takes the end report away from the one
 * before. Cache() must have stored the home pose before knock-backs and jumps use it. The steps
 * advance by the role's own deltaTime, except hiding and the time scale reset, which read the
 * clock.
 */
#include "battle/actors/AIOrder.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "battle/actors/AIBuffer.h"
#include "battle/actors/AISkillLite.h"
#include "battle/actors/BattleFieldPosition.h"
#include "battle/actors/TGFC_Utils.h"
#include "battle/actors/TavStudioTimeScale.h"
#include "battle/model/TempleteManager.h"
#include "framework/Logger.h"
#include "platform/core/App.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/tween/PathTween.h"
#include "platform/world/Renderer3D.h"
#include "platform/world/Smoothing.h"
#include "protocol/TBase.h"
#include "startup/ResMgr.h"
#include "startup/ResourceDef.h"

namespace com::oru::ai {

using namespace com::oru::message;
using platform::Quat;
using platform::Vec3;
using com::varn::manager::KWLogger;

namespace {

// While one of these plays, Active refuses other motions unless told to start now; setTargets
// picks targets only for them.
bool attackLike(BehaviorState s) {
    return s == BehaviorState::Attack || s == BehaviorState::Skill || s == BehaviorState::Attack_S;
}

bool idleState(BehaviorState s) {
    return s == BehaviorState::Idle || s == BehaviorState::Idle_InCity || s == BehaviorState::Idle_Fun;
}

// One helper for every callback, chosen by member pointer; a missing bundle or an unset callback
// is passed over.
void fire(const AIOrderEventPtr& e, AIOrderEvent::Callback AIOrderEvent::*slot, AIOrder* host, const Args& args = {}) {
    if (e && (e.get()->*slot)) (e.get()->*slot)(host, args);
}


float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

Quat slerp(Quat a, Quat b, float t) {
    // Callers pass turn speed times frame time, which can exceed 1 on a long frame.
    t = std::clamp(t, 0.0f, 1.0f);
    float d = dot(a, b);
    // A quaternion and its negative are the same rotation; flipping one makes the turn take the
    // shorter way.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations, below about 3.6 degrees apart, sin(theta) comes close to 0 and
    // the division further down would lose precision, so a normalized linear blend is used.
    if (d > 0.9995f) {
        Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return q.normalized();
    }
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Vec3 normalized(Vec3 v) {
    const float l = v.length();
    // A vector without usable length yields zero instead of a division by zero; a knock-back with
    // such a direction does not displace the role.
    return l > 1e-6f ? v * (1.0f / l) : Vec3{};
}

using platform::world::lookRotation;
using platform::world::smoothDamp;

}  // namespace

// ---- lifecycle

void AIOrder::start() {
    // Sine and cosine of 45 degrees, the launch angle of the jumps.
    sin = 0.70710677f;
    cos = 0.70710677f;
}

void AIOrder::onDestroy() {
    if (!autoClear || !manager::ResMgr::IsActive()) return;
    if (auto* res = manager::ResMgr::Instance())
        for (auto id : resIds) res->Clear(id);
}

platform::Node* AIOrder::model() { return _Host()->modelObject(); }

// ---- motion commands

AIOrder::Acceptance AIOrder::Active(int motionId, AIOrderEventPtr e, bool keep, bool now) {
    // A lookup that yields null goes on to the overload below, which treats it as refused.
    return Active(_Host()->_Data()->GetMotion(motionId), std::move(e), keep, now);
}

AIOrder::Acceptance AIOrder::Active(BehaviorState behavior, AIOrderEventPtr e, bool keep, bool now) {
    return Active(_Host()->_Data()->GetMotion(behavior), std::move(e), keep, now);
}

AIOrder::Acceptance AIOrder::Active(RoleMotionPtr motion, AIOrderEventPtr e, bool keep, bool now) {
    // The gate for every motion. Under keepMotion a command is dropped without any callback, even
    // with now set. Otherwise it is accepted if now is set, nothing plays, or the playing motion
    // is not an attack or skill; a hurt during a skill is refused.
    if (keepMotion) return Acceptance::Dropped;
    const bool accepted =
        motion && (now || !currentRoleMotion || !attackLike(static_cast<BehaviorState>(currentRoleMotion->BehaviorState())));
    if (!accepted) {
        // A refused command leaves the playing motion as it was, its keep flag included.
        if (e) {
            // A refused command reports its end at once, so that whoever waits for it can go on.
            // The default arguments are empty here, not the stored ones.
            if (e->onStopMotion) e->onStopMotion(this, {});
            else if (e->onStop) e->onStop(this, {});
        }
        return Acceptance::Refused;
    }
    keepMotion = keep;
    if (_Debug)
        KWLogger::Log("Active:::::" + node().name() + "/_motion=" + protocol::textOf(motion.get()) +
                      "/_orderEvent=" + (e ? "AIOrderEvent" : "null"));
    // Set before the start, because startMotion fires onActive from this bundle. The bundle it
    // replaces gets no end report.
    currentOrderEvent = e;
    startMotion(std::move(motion));
    return Acceptance::Accepted;
}

// Copies the targets of the current animation into the role's attributes. It needs a registered
// battle field and an attack or skill motion; otherwise the earlier targets stay.
void AIOrder::setTargets() {
    AIBattleFieldHandler* handler = AIBattleFieldController::handler;
    if (!handler || !currentRoleMotion || !currentRoleAnimation) return;
    if (!attackLike(static_cast<BehaviorState>(currentRoleMotion->BehaviorState()))) return;
    auto* attr = _Host()->_Attribute();
    attr->Target = handler->GetAIOrder(currentRoleAnimation->TargetInstanceId());
    if (const auto& ids = currentRoleAnimation->HarmIds()) {
        attr->HarmList.clear();
        for (auto* o : handler->GetTargetList(*ids)) attr->HarmList.emplace_back(o);
        // Raised even if the list came out empty; events test this flag before they walk the list.
        attr->hasHarmList = true;
    }
    currentMultiHarmCount = currentRoleAnimation->MultiHarmCount();
    MultiHarmIndex = 0;
}

void AIOrder::startMotion(RoleMotionPtr motion) {
    lastestMotionId = motion->MotionId();
    lastestBehaviorState = static_cast<BehaviorState>(motion->BehaviorState());
    currentRoleMotion = std::move(motion);
    animationIndex = 0;
    animationClipIndex = 0;
    const auto& anims = currentRoleMotion->Animtions();
    // A motion without animations or clips is allowed: it has a duration of 0 and ends on its next
    // step.
    currentRoleAnimation = anims && !anims->empty() ? (*anims)[0] : nullptr;
    const auto& clips = currentRoleAnimation ? currentRoleAnimation->Clips() : nullptr;
    currentRoleAnimtionClip = clips && !clips->empty() ? (*clips)[0] : nullptr;
    mIsIdle = idleState(lastestBehaviorState);
    // The fired marks live in the motion's own records, so without this a motion played a second
    // time would fire no events.
    resetRoleMotion();
    // Has to come before _setAnimationJumpState, which takes the jump's destination from the
    // target.
    setTargets();
    motionAnimTimer = 0;
    motionAnimDuration = currentRoleAnimtionClip ? static_cast<float>(currentRoleAnimtionClip->AnimDuration()) : 0;
    playMotionAnim = true;
    UpdateMotionFlag = true;
    _setAnimationJumpState();
    // Last, since the callback may command the role again and must find this motion fully set up.
    fire(currentOrderEvent, &AIOrderEvent::onActive, this);
}

void AIOrder::Idle(BehaviorState state, bool force) {
    // An idle motion id other than -1 replaces the state that was asked for; buffers set it.
    // Without force, a repeat of the motion started last is skipped. Force lifts only that check:
    // Active can still refuse or drop the command.
    if (idleMotionId == -1) {
        if (state == lastestBehaviorState && !force) return;
        Active(state, nullptr, false, false);
    } else {
        if (idleMotionId == lastestMotionId && !force) return;
        Active(idleMotionId, nullptr, false, false);
    }
}

void AIOrder::Message(const std::string& method) { node().sendMessage(method); }

// ---- motion records

void AIOrder::resetRoleMotion() {
    // Clears only the fired marks of the current motion. The overload below also wipes the hits
    // and targets written into a motion's records.
    if (!currentRoleMotion || !currentRoleMotion->Animtions()) return;
    for (const auto& anim : *currentRoleMotion->Animtions()) {
        if (!anim || !anim->Clips()) continue;
        for (const auto& clip : *anim->Clips())
            if (clip && clip->Events())
                for (const auto& ev : *clip->Events())
                    if (ev) ev->setActived(false);
    }
}

void AIOrder::resetRoleMotion(RoleMotion& motion) {
    if (motion.Animtions()) {
        for (const auto& anim : *motion.Animtions()) {
            if (!anim) continue;
            if (anim->Clips())
                for (const auto& clip : *anim->Clips()) {
                    if (!clip || !clip->Events()) continue;
                    for (const auto& ev : *clip->Events()) {
                        if (!ev) continue;
                        ev->setActived(false);
                        if (const auto& skill = ev->SkillData()) {
                            // Both stages of a skill carry hits of their own, so both are cleared.
                            for (const auto& d : {skill->CurrentSkillData(), skill->NextSkillData()})
                                if (d) {
                                    d->setHandleHarm(false);
                                    d->setHarms(nullptr);
                                }
                        }
                    }
                }
            anim->setTargetInstanceId(0);
            anim->setHarmList(nullptr);
        }
    }
    MultiHarmIndex = 0;
}

void AIOrder::Reset() {
    auto* attr = _Host()->_Attribute();
    attr->Target = nullptr;
    attr->HarmList.clear();
    // With the flag down, the force events find nobody to push until setTargets fills the list
    // again.
    attr->hasHarmList = false;
}

// ---- per-frame step

void AIOrder::update() {
    // The motion step comes before the movement steps, so a move or force on this role begun by an
    // event takes its first step in the same frame.
    if (UpdateTimeScaleFlag) UpdateResetTimeScale();
    if (UpdateHideFlag) updateHide();
    if (UpdateMotionFlag) updateMotion();
    if (UpdateMoveFlag) updateMove();
    if (UpdateLookAtFlag) updateLookAt();
    if (UpdateForceYFlag) updateForceY();
    if (UpdateForceXFlag) updateForceX();
    if (UpdateRotationByMovePathFlag) updateRotationByMovePath();
    if (_pauseTest) {
        // Lowered first, so that one request pauses once.
        _pauseTest = false;
        pause(_pauseTime);
    }
}

void AIOrder::updateMotion() {
    // During a jump the motion stands still: its clip, timer and events wait until the role has
    // landed.
    if (UpdateMotionJumpStartFlag || UpdateMotionJumpEndFlag) {
        updateJump();
        return;
    }
    auto clip = currentRoleAnimtionClip;
    if (playMotionAnim) {
        // The clip starts on the step, not on the command; of several commands accepted within one
        // frame only the last reaches the animation.
        playMotionAnim = false;
        if (clip) {
            auto* m = _Host()->_Model();
            _playAnimation(m ? m->GetAnimationClip(clip->AnimationName()) : nullptr,
                           static_cast<float>(clip->AnimSpeed()), clip->__isset.fadeLength,
                           static_cast<float>(clip->FadeLength()));
            if (clip->__isset.audioId) _Host()->_Audio()->Play(clip->AudioId());
        }
    }
    motionAnimTimer += _Host()->_Attribute()->deltaTime();
    if (clip && clip->Events()) {
        // The step walks the clip it began with; an event that commands this role into another
        // motion leaves the events still due to fire, into the new motion's bundle.
        auto events = clip->Events();
        for (std::size_t i = 0; i < events->size(); ++i) {
            auto ev = (*events)[i];
            // An event fires once, on the first step whose timer has reached its delay.
            if (!ev || ev->Actived() || ev->StartDelay() > motionAnimTimer) continue;
            ev->setActived(true);
            lanuchRoleAnimationEvent(*ev);
        }
    }
    // Read again, because an event may have switched the role to another motion.
    clip = currentRoleAnimtionClip;
    // The timer is compared after the step. A clip of 0.5 s with steps of 0.2 s ends on the third
    // one at 0.6, and the next clip begins at 0, without the 0.1 left over.
    if (UpdateMotionFlag && motionAnimTimer >= motionAnimDuration) {
        const auto& clips = currentRoleAnimation ? currentRoleAnimation->Clips() : nullptr;
        const auto& anims = currentRoleMotion ? currentRoleMotion->Animtions() : nullptr;
        auto enterClip = [this] {
            motionAnimTimer = 0;
            playMotionAnim = true;
            motionAnimDuration = currentRoleAnimtionClip ? static_cast<float>(currentRoleAnimtionClip->AnimDuration()) : 0;
            _setAnimationJumpState();
        };
        if (clips && animationClipIndex + 1 < static_cast<int>(clips->size())) {
            // Events whose delay lies beyond the clip's duration never came due; they are logged
            // before the clip is left.
            if (clip) CheckRoleAnimationEventNotActived(*clip);
            ++animationClipIndex;
            currentRoleAnimtionClip = (*clips)[static_cast<std::size_t>(animationClipIndex)];
            enterClip();
        } else if (anims && animationIndex + 1 < static_cast<int>(anims->size())) {
            if (clip) CheckRoleAnimationEventNotActived(*clip);
            ++animationIndex;
            animationClipIndex = 0;
            currentRoleAnimation = (*anims)[static_cast<std::size_t>(animationIndex)];
            const auto& next = currentRoleAnimation ? currentRoleAnimation->Clips() : nullptr;
            currentRoleAnimtionClip = next && !next->empty() ? (*next)[0] : nullptr;
            // The new animation's targets must be known before enterClip works out a jump towards
            // them.
            setTargets();
            enterClip();
        } else if (UpdateMotionJumpFlag && (!currentRoleMotion || !currentRoleMotion->__isset.jumpBackFlag ||
                                            currentRoleMotion->JumpBackFlag())) {
            // The role is still away from its place, so it flies back before the motion may end.
            // The landing lowers UpdateMotionJumpFlag, and the next motion step then takes the
            // branch below.
            jumpBack();
            return;
        } else {
            // All of this is lowered before onStopMotion is fired, as that callback may command
            // the next motion: a keep flag still up would drop it, and an attack still recorded as
            // current would refuse it.
            UpdateMotionFlag = false;
            keepMotion = false;
            // The scale is the whole battle's: any motion's end sets it back.
            TavStudioTimeScale::Scale(1);
            if (_Debug) KWLogger::Log(std::string("onStopMotion=") + (currentOrderEvent && currentOrderEvent->onStopMotion ? "callback" : "null"));
            currentRoleMotion = nullptr;
            fire(currentOrderEvent, &AIOrderEvent::onStopMotion, this);
        }
    }
    fire(currentOrderEvent, &AIOrderEvent::onUpdate, this);
}

void AIOrder::CheckRoleAnimationEventNotActived(const RoleAnimationClip& clip) {
    if (!clip.Events()) return;
    for (const auto& ev : *clip.Events())
        if (ev && !ev->Actived())
            KWLogger::LogError(">>>>>>>>>>>>Event not active:::clip=" + protocol::textOf(&clip) + "/event=" + protocol::textOf(ev.get()));
}

// ---- clips

void AIOrder::_playAnimation(const std::shared_ptr<platform::world::AnimationClip>& clip, float speed, bool fade,
                             float fadeLegth) {
    // Stored even when nothing is played below, because pausing, restoring and the speed calls
    // refer to this clip.
    _clip = clip;
    auto* m = _Host()->_Model();
    auto* anim = m ? m->characterAnimation.get() : nullptr;
    if (!anim || !clip || _Host()->_Attribute()->StopBreath) return;
    // A speed of 0 only samples the animation and starts nothing.
    if (speed == 0) {
        anim->Sample();
        return;
    }
    auto* state = anim->state(clip->name());
    if (!state) {
        anim->AddClip(clip);
        state = anim->state(clip->name());
    }
    if (!state) return;
    // The speed argument works as the seconds the clip should last: a clip 2 s long with 0.5 runs
    // at rate 4.
    state->speed = clip->length() / speed;
    // Without a fade the clip restarts from its beginning. A fade length of 0 leaves the length to
    // CrossFade, and a negative one starts nothing.
    if (!fade) {
        anim->Stop();
        state->time = 0;
        anim->Play(clip->name());
    } else if (fadeLegth == 0) {
        anim->CrossFade(clip->name());
    } else if (fadeLegth > 0) {
        anim->CrossFade(clip->name(), fadeLegth);
    }
    // The rate was just set anew, so a pause in force has to be applied again.
    if (isPauseAnimation) PauseAnimation();
}

void AIOrder::ReplayAnimationClip() {
    auto clip = currentRoleAnimtionClip;
    // With no clip to replay, the role is sent into its city idle.
    if (!clip) {
        Active(BehaviorState::Idle_InCity, nullptr, false, false);
        return;
    }
    auto* m = _Host()->_Model();
    _playAnimation(m ? m->GetAnimationClip(clip->AnimationName()) : nullptr, static_cast<float>(clip->AnimSpeed()),
                   clip->__isset.fadeLength, static_cast<float>(clip->FadeLength()));
}

void AIOrder::StopAnimation() {
    auto* m = _Host()->_Model();
    if (auto* anim = m ? m->characterAnimation.get() : nullptr) anim->Stop();
}

namespace {
// Null without a model, animation or clip, or while the clip has not been added to the animation.
platform::world::AnimationState* stateOf(AIOrder& o, const std::shared_ptr<platform::world::AnimationClip>& clip) {
    auto* m = o._Host()->_Model();
    auto* anim = m ? m->characterAnimation.get() : nullptr;
    return anim && clip ? anim->state(clip->name()) : nullptr;
}
}  // namespace

void AIOrder::PauseAnimation() {
    isPauseAnimation = true;
    if (_clip) {
        if (auto* s = stateOf(*this, _clip)) {
            // A second pause finds 0 here and must not overwrite the rate that RestoreAnimation
            // needs.
            if (s->speed > 0) cacheSpeed = s->speed;
            s->speed = 0;
        }
    } else {
        // Without a clip there is no rate to hold, so the animation stops as a whole and
        // RestoreAnimation plays it again.
        StopAnimation();
    }
}

void AIOrder::RestoreAnimation() {
    isPauseAnimation = false;
    if (_clip) {
        if (auto* s = stateOf(*this, _clip)) s->speed = cacheSpeed;
    } else {
        auto* m = _Host()->_Model();
        if (auto* anim = m ? m->characterAnimation.get() : nullptr) anim->Play();
    }
}

float AIOrder::AnimationSpeed() const {
    auto* self = const_cast<AIOrder*>(this);
    auto* s = _clip ? stateOf(*self, _clip) : nullptr;
    // Reports 1 when no clip state exists.
    return s ? s->speed : 1.0f;
}

void AIOrder::AnimationSpeed(float value) {
    // Written this way round, the test also turns away a value that is not a number.
    if (!_clip || !(value > 0)) return;
    auto* s = stateOf(*this, _clip);
    if (!s) return;
    // The motion's length follows the rate: going from 1 to 2 shortens 0.8 s to 0.4 s, and the
    // motion still ends with its clip.
    if (s->speed > 0) motionAnimDuration *= s->speed / value;
    s->speed = value;
}

void AIOrder::pause(float time) {
    if (!_clip) return;
    // The wake-up below restores this very clip, even if another one is playing by then.
    auto clip = _clip;
    auto* s = stateOf(*this, clip);
    if (!s) return;
    const float rate = s->speed;
    s->speed = 0;
    invoke("pause", time, [this, clip, rate] {
        if (auto* st = stateOf(*this, clip)) st->speed = rate;
    });
}

void AIOrder::PauseRandomTime(float min, float max) {
    // The bounds may come in either order.
    std::uniform_real_distribution<float> d(std::min(min, max), std::max(min, max));
    pause(d(AIData::random()));
}

// ---- pose and resources

void AIOrder::Cache() {
    // Stores the home pose. Knock-backs run back to this position, and jumps land with this
    // rotation.
    _cachePosition = node().position();
    _cacheRotation = node().eulerAngles();
    // The opposing side's place with the same grid index gives knock-backs their direction. If the
    // field has no such place, the earlier value stays.
    const int team = _Host()->_Team()->teamId == 1 ? 2 : 1;
    auto& field = BattleFieldPositionHandler::Instance();
    if (auto* p = field.GetPosition(team, TeamPositionType::Stay, field.WaveIndex(), _Host()->_Grid()->gridIndex))
        _cacheEnemyPosition = p->position();
}

void AIOrder::AddResId(std::int64_t id) {
    // Kept free of duplicates, so onDestroy hands each resource back once.
    if (std::find(resIds.begin(), resIds.end(), id) == resIds.end()) resIds.push_back(id);
}

// ---- timed events

std::shared_ptr<SkillLite> AIOrder::GetSkillData(const std::shared_ptr<SkillLite>& data) {
    if (!data) return data;
    const auto& cur = data->CurrentSkillData();
    // Only a skill that flies gets its own copy, so changes made during the flight stay out of the
    // motion's record; other skills pass on the shared record.
    if (cur && cur->__isset.flySpeed && cur->FlySpeed() > 0) {
        auto copy = std::make_shared<SkillLite>();
        copy->setIsNextSkill(false);
        copy->setCurrentSkillData(manager::TempleteManager::CloneSkillLiteData(*cur));
        if (const auto& next = data->NextSkillData())
            copy->setNextSkillData(manager::TempleteManager::CloneSkillLiteData(*next));
        return copy;
    }
    return data;
}

void AIOrder::UpdateResetTimeScale() {
    // Real time is used, so the slowdown does not stretch its own wait.
    const double now = clock().realtimeSinceStartup();
    if (now > static_cast<double>(resetTimeScaleStartTime) + resetTimeScaleDuration) {
        UpdateTimeScaleFlag = false;
        TavStudioTimeScale::Scale(1);
    }
}

platform::Node* AIOrder::cameraSubject(std::uint8_t targetType, bool indexSet, int index) {
    // 0 means this role and any other type its current target, which may be gone.
    AIOrder* subject = targetType == 0 ? this : _Host()->_Attribute()->Target.get();
    if (!subject) return nullptr;
    // An unset index, or one of 100 and above, stands for the role's own node instead of an
    // anchor.
    if (indexSet && index < 100) {
        auto* anchor = subject->_Host()->_Anchor();
        return anchor ? anchor->GetAnchorSafe(index) : nullptr;
    }
    return &subject->node();
}

void AIOrder::startCamera(const CameraZYLAnimation& anim) {
    CameraAnimationHandler* handler = CameraAnimationController::handler;
    platform::Node* position = nullptr;
    platform::Node* lookAt = nullptr;
    auto& field = BattleFieldPositionHandler::Instance();
    // Type 3 aims at points of the battle field instead of a role; among them index 99 is the
    // look-at point of the current wave.
    if (anim.TargetType() == 3) {
        auto fieldPoint = [&](int index) -> platform::Node* {
            if (index == 99) {
                auto* wave = field.Wave();
                return wave ? wave->cameraLookAt.get() : nullptr;
            }
            auto* fp = field.FieldPosition.get();
            return fp ? fp->GetFieldPosition(index) : nullptr;
        };
        if (anim.EnablePosition()) position = fieldPoint(anim.PositionIndex());
        if (anim.EnableLookAt()) lookAt = fieldPoint(anim.LookAtIndex());
    } else {
        if (anim.EnablePosition())
            position = cameraSubject(anim.TargetType(), anim.__isset.positionIndex, anim.PositionIndex());
        if (anim.EnableLookAt()) {
            lookAt = cameraSubject(anim.TargetType(), anim.__isset.lookAtIndex, anim.LookAtIndex());
            // With no look-at point found, the camera looks at the node that gives its position.
            if (!lookAt) lookAt = position;
        }
    }
    // Cloned because the angle is changed below, while the event's record is used again whenever
    // the motion replays.
    auto copy = manager::TempleteManager::CloneCameraZYLAnimation(anim);
    if (copy->__isset.horizontalAngle) {
        double a = copy->HorizontalAngle() + field.GetHorizontalAngleOffset();
        // Brings the angle back within one turn and keeps its sign: 350 plus an offset of 30 gives
        // 20, and -370 gives -10.
        if (a < -360 || a > 360) a = std::fmod(a, 360.0);
        copy->setHorizontalAngle(a);
    }
    if (!CameraAnimationController::CloseAnimation && handler) handler->StartAnimation(copy, position, lookAt, this);
}

// Carries out every field the event has set; one event can launch a skill, move the camera and
// push the roles hit, in the order written here.
void AIOrder::lanuchRoleAnimationEvent(RoleAnimationEvent& ev) {
    using hooks = AIEventDelegate;
    const auto& is = ev.__isset;
    auto* attr = _Host()->_Attribute();
    const auto bundle = currentOrderEvent;  // an event may replace the current bundle
    // onLanuch receives either a prefab id or, below, a skill record as its only argument, so a
    // receiver has to test what the std::any holds.
    if (is.skillParticlePrefabId && bundle && bundle->onLanuch)
        bundle->onLanuch(this, Args{std::any(ev.SkillParticlePrefabId())});
    if (is.skillData && ev.SkillData()) {
        auto record = GetSkillData(ev.SkillData());
        // The command's own callback comes first; the shared one hears only of launches that the
        // bundle does not serve.
        if (bundle && bundle->onLanuch) bundle->onLanuch(this, Args{std::any(record)});
        else if (hooks::onLanuch) hooks::onLanuch(this, Args{std::any(record)});
    }
    if (is.timeScale) {
        const auto scale = static_cast<float>(ev.TimeScale());
        TavStudioTimeScale::Scale(scale);
        // A scale without a duration lasts until something sets it back, as the end of a motion
        // does.
        if (scale != 1.0f && is.timeScaleDuration) {
            resetTimeScaleStartTime = static_cast<float>(clock().realtimeSinceStartup());
            // A duration given as 0 means half a second.
            resetTimeScaleDuration = ev.TimeScaleDuration() == 0 ? 0.5f : static_cast<float>(ev.TimeScaleDuration());
            UpdateTimeScaleFlag = true;
        }
    }
    if (is.blockType && hooks::onProcessBlock)
        hooks::onProcessBlock(this, ev.BlockType(), ev.BlockColorIndex(), ev.BlockParticleId(),
                             is.blockColorAlpha ? ev.BlockColorAlpha() / 255.0f : 0.9f,
                             static_cast<float>(ev.CancelBlockDelay()));
    if (is.sendMessageMethod && ev.SendMessageMethod()) {
        const std::string& method = *ev.SendMessageMethod();
        platform::Node* receiver = &node();
        // The method must be on the allowed list and so must a receiver named by the event, or the
        // message is logged and not sent. An allowed receiver that the scene does not have falls
        // back to this role's node.
        bool allowed = allowedMessageMethods.count(method) != 0;
        if (allowed && is.sendMessageReceiver && ev.SendMessageReceiver()) {
            const std::string& name = *ev.SendMessageReceiver();
            if (allowedMessageReceivers.count(name) == 0) {
                allowed = false;
            } else {
                if (auto* found = scene().find(name)) receiver = found;
            }
        }
        if (!allowed) {
            KWLogger::LogError("AIOrder: event message refused: " + method + " to " +
                                 (ev.SendMessageReceiver() ? *ev.SendMessageReceiver() : node().name()));
        } else if (is.sendMessageValue && ev.SendMessageValue()) {
            receiver->sendMessage(method, *ev.SendMessageValue());
        } else {
            receiver->sendMessage(method);
        }
    }
    if (CameraAnimationHandler* camera = CameraAnimationController::handler) {
        if (is.cameraAnimationType)
            camera->play(
                ev.CameraAnimationType(), is.cameraAnimationDuration ? static_cast<float>(ev.CameraAnimationDuration()) : 0,
                nullptr);
        if (is.cameraZYLAnim && ev.CameraZYLAnim()) startCamera(*ev.CameraZYLAnim());
    }
    if (is.audioId) _Host()->_Audio()->Play(ev.AudioId());
    auto* own = _Host()->_BufferContainer();
    // This field starts a buffer only if BufferIds holds the id; activeSelfBufferId further down
    // has no such condition.
    if (is.aciveBufferId && own->ContainBufferId(ev.AciveBufferId()))
        own->ActiveBuffer(ev.AciveBufferId(), AIBufferType::Outside, 0, false, false);
    auto* team = _Host()->_Team();
    auto forEachHit = [&](bool (Role::*cancelled)() const, auto&& fn) {
        // Visits the roles hit, leaving out those of the own team and those whose record cancels
        // this kind of force.
        if (!attr->hasHarmList) return;
        // A copy, so that a push may change the hit list without disturbing the walk.
        const auto list = attr->HarmList;
        for (const auto& ref : list) {
            auto* o = ref.get();
            if (!o || o->_Host()->_Team()->teamId == team->teamId) continue;
            const auto& role = o->_Host()->_Data()->_Data();
            if (role && (role.get()->*cancelled)()) continue;
            fn(*o);
        }
    };
    if (is.forceY)
        forEachHit(&Role::CancelForceY, [&](AIOrder& o) {
            o.ForceY(static_cast<float>(ev.ForceY()), static_cast<float>(ev.ForceYDuration()), ev.ForceXMoveBackAfterHarm());
        });
    if (is.forceX)
        forEachHit(&Role::CancelForceX, [&](AIOrder& o) {
            o.ForceX(static_cast<float>(ev.ForceX()), static_cast<float>(ev.ForceXFlyDuration()),
                     static_cast<float>(ev.ForceXMoveBackSpeed()), static_cast<float>(ev.ForceXDamping()),
                     ev.ForceXMoveBackAfterHarm());
        });
    if (is.scale) SetScaleDirect(static_cast<float>(ev.Scale()));
    if (is.skillPartName)
        hooks::onShowSkillPartName(this, ev.SkillPartName() ? *ev.SkillPartName() : std::string(), ev.SkillPartType());
    // Read only now, after the callbacks above had their chance to change the target.
    auto* target = attr->Target.get();
    if (is.activeTargetBufferId && target)
        target->_Host()->_BufferContainer()->ActiveBuffer(ev.ActiveTargetBufferId(), AIBufferType::Outside, 0, false,
                                                          false);
    if (is.cancelTargetBufferId && target) target->_Host()->_BufferContainer()->CancelBuffer(ev.CancelTargetBufferId());
    if (is.activeSelfBufferId) own->ActiveBuffer(ev.ActiveSelfBufferId(), AIBufferType::Outside, 0, false, false);
    if (is.cancelSelfBufferId) own->CancelBuffer(ev.CancelSelfBufferId());
    if (is.outageType) hooks::onOutage(this, ev.OutageType(), 0);
    if (is.guideOpType) hooks::onGuideOpType(ev.GuideOpType());
    // 0 shows the role and anything else hides it.
    if (is.disapper) SetVisiable(ev.Disapper() == 0);
}

// ---- straight moves

void AIOrder::beginMove(Vec3 target, platform::Node* lookat, float speed) {
    startPosition = node().position();
    targetPosition = target;
    lookAtTarget = lookat;
    UpdateMoveFlag = true;
    auto attr = _Host()->_Data()->ModelAttribute();
    // A speed of 0 stands for the model's walking speed, for runs as well.
    moveSpeed = speed != 0 ? speed : (attr ? static_cast<float>(attr->WalkSpeed()) : 0);
    moveTime = 0;
    moveDistance = (target - startPosition).length();
    // Without a speed the role arrives on its first step.
    moveDuration = moveSpeed > 0 ? moveDistance / moveSpeed : 0;
    _isMoving = true;
}

void AIOrder::Move(Vec3 target, BehaviorState state, AIOrderEventPtr e, platform::Node* lookat, float speed) {
    // The move is set up whether or not the motion is accepted; if it is refused, the role travels
    // with the motion already playing, and the arrival goes to the bundle current by then.
    beginMove(target, lookat, speed);
    Active(state, std::move(e), false, false);
}

void AIOrder::Move(Vec3 target, int motionId, AIOrderEventPtr e, platform::Node* lookat, float speed,
                   float ignoreDistance) {
    moveIgronDistance = ignoreDistance;
    beginMove(target, lookat, speed);
    Active(motionId, std::move(e), false, false);
}

void AIOrder::Walk(Vec3 target, AIOrderEventPtr e, platform::Node* lookAt, float speed) {
    Move(target, BehaviorState::Walk, std::move(e), lookAt, speed);
}

void AIOrder::Run(Vec3 target, AIOrderEventPtr e, platform::Node* lookAt, float speed) {
    Move(target, BehaviorState::Run, std::move(e), lookAt, speed);
}

void AIOrder::StopMove(bool callback) {
    // The role stays where it is; nothing moves it on to its target.
    UpdateMoveFlag = false;
    _isMoving = false;
    if (callback) fire(currentOrderEvent, &AIOrderEvent::onStop, this);
}

void AIOrder::fireStopOrIdle() {
    // Without a listener the role idles by itself, but a dead one is left lying.
    if (currentOrderEvent && currentOrderEvent->onStop) currentOrderEvent->onStop(this, {});
    else if (!_Host()->_Data()->IsDead()) Idle(BehaviorState::Idle, false);
}

void AIOrder::updateMove() {
    // Tested before the step, so a duration of 0 arrives at once and the division by it below is
    // never reached. The last position is set exactly.
    if (moveTime >= moveDuration) {
        UpdateMoveFlag = false;
        _isMoving = false;
        node().setPosition(targetPosition);
        fireStopOrIdle();
        return;
    }
    moveTime += _Host()->_Attribute()->deltaTime();
    if (auto* look = lookAtTarget.get()) {
        const Vec3 d = look->position() - node().position();
        // From the very point it should look at, the role has no direction and keeps its rotation.
        if (d.length() > 1e-6f) node().setRotation(lookRotation(d, {0, 1, 0}));
    }
    const float t = moveTime / moveDuration;
    node().setPosition(startPosition * (1 - t) + targetPosition * t);
    fire(currentOrderEvent, &AIOrderEvent::onUpdate, this);
}

// ---- turning and blinks

void AIOrder::LookAt(platform::Node* target, Vec3 targetPostion, bool keep, Vec3 worldUp, AIOrderEventPtr e,
                     float turnSpeed) {
    // Does not pass through Active, so keepMotion cannot hold it back, and the earlier bundle
    // loses its reports.
    currentOrderEvent = std::move(e);
    fire(currentOrderEvent, &AIOrderEvent::onActive, this);
    targetLookAt = target;
    targetLookAtPosition = targetPostion;
    keepLookAt = keep;
    lookAtWorldUp = worldUp;
    auto attr = _Host()->_Data()->ModelAttribute();
    // Without a speed the model's value counts, and without that the one used last.
    _turnSpeed = turnSpeed != 0 ? turnSpeed : (attr ? static_cast<float>(attr->TurnSpeed()) : _turnSpeed);
    UpdateLookAtFlag = true;
}

void AIOrder::StopLookAt() {
    UpdateLookAtFlag = false;
    keepLookAt = false;
}

bool AIOrder::mirrored() {
    if (!manager::ResourceDef::_IsMirror || _Host()->_Team()->teamId != AITeam::TEAM_ID_DEFENDER) return false;
    return true;
}

void AIOrder::updateLookAt() {
    auto* t = targetLookAt.get();
    // Follows the target node while it lives, then turns to the fixed point given with it.
    const Vec3 point = t ? t->position() : targetLookAtPosition;
    Quat q = lookRotation(point - node().position(), lookAtWorldUp);
    const auto& role = _Host()->_Data()->_Data();
    // Defenders get half a turn about y and z added, unless their record explicitly says they are
    // not mirrored.
    if (_Host()->_Team()->teamId == AITeam::TEAM_ID_DEFENDER && (!role || !role->__isset.isMirror || role->IsMirror())) {
        const Vec3 e = q.toEuler();
        q = Quat::fromEuler({e.x, e.y + 180, e.z + 180});
    }
    if (platform::nearlyEqual(node().rotation(), q)) {
        // A kept look goes on following its target and never reports an end.
        if (keepLookAt) return;
        UpdateLookAtFlag = false;
        fire(currentOrderEvent, &AIOrderEvent::onStop, this);
        return;
    }
    // Covers a share of the remaining angle: speed 10 with a frame of 0.02 s turns a fifth of the
    // rest, so the turn slows towards its end and nearlyEqual has to finish it.
    node().setRotation(slerp(node().rotation(), q, _turnSpeed * _Host()->_Attribute()->deltaTime()));
}

void AIOrder::Flash(Vec3 position, AIOrderEventPtr e) {
    currentOrderEvent = std::move(e);
    // Fired before the role is moved, so the callback still sees the old position; no end is
    // reported.
    fire(currentOrderEvent, &AIOrderEvent::onActive, this);
    node().setPosition(position);
}

void AIOrder::Shine(const std::vector<Vec3>& positions, float speed, AIOrderEventPtr e) {
    currentOrderEvent = std::move(e);
    fire(currentOrderEvent, &AIOrderEvent::onActive, this);
    const Vec3 here = node().position();
    // The path runs through the points three times and returns: A and B give here, A, B, A, B, A,
    // B, here.
    std::vector<Vec3> path{here};
    for (int i = 0; i < 3; ++i) path.insert(path.end(), positions.begin(), positions.end());
    path.push_back(here);
    using platform::tween::TGFC_nTween;
    // Removed at once, so that endShine later finds the new tween and not the old one.
    if (auto* old = node().getComponent<TGFC_nTween>()) old->destroyNow();
    auto& tween = node().addComponent<TGFC_nTween>();
    tween.suppliedPath = std::move(path);
    tween.speed = speed;
    tween.easeType = TGFC_nTween::EaseType::easeOutBounce;
    tween.useRealTime = true;
    tween.EventReceiver = &node();
    // endShine is called by this name; renaming the method means changing the string as well.
    tween.CallFunctionName = "endShine";
    tween.Play();
}

void AIOrder::endShine() {
    if (auto* tween = node().getComponent<platform::tween::TGFC_nTween>()) tween->destroy();
    fire(currentOrderEvent, &AIOrderEvent::onStop, this);
}

// ---- path moves

void AIOrder::MoveByPath(const platform::tween::WaypointPath* path, BehaviorState state, AIOrderEventPtr e,
                         float speed, bool enableLookAt) {
    auto* mover = _Host()->_MoveHandler();
    mover->setPath(path);
    mover->lookAhead = enableLookAt;
    mover->speed = speed;
    // The mover keeps its callback, which must not reach a role that has gone.
    platform::ComponentRef<AIOrder> self(this);
    mover->onEnd = [self] {
        if (auto* o = self.get()) o->OnEndMoveByPath();
    };
    mover->startMove();
    Active(state, std::move(e), false, false);
}

void AIOrder::OnEndMoveByPath() { fireStopOrIdle(); }

void AIOrder::SetUpdateRotationByMovePath(bool start) {
    UpdateRotationByMovePathFlag = start;
    // Zero marks that no position has been seen yet; the first step only records one.
    cacheMovePos = {};
    if (!rotationRoot) rotationRoot = &node();
    // Written into the model attribute, which LookAt also reads when it is given no speed.
    if (auto attr = _Host()->_Data()->ModelAttribute()) attr->setTurnSpeed(20);
}

void AIOrder::updateRotationByMovePath() {
    auto* root = rotationRoot.get();
    if (!root) return;
    const Vec3 p = root->localPosition();
    if (cacheMovePos == Vec3{}) {
        cacheMovePos = p;
        return;
    }
    // A role standing still keeps its heading, as no direction can be taken from it.
    if (p == cacheMovePos) return;
    const Quat q = lookRotation(p - cacheMovePos, {0, 1, 0});
    if (!platform::nearlyEqual(q, root->localRotation())) {
        auto attr = _Host()->_Data()->ModelAttribute();
        const float turn = attr ? static_cast<float>(attr->TurnSpeed()) : _turnSpeed;
        const Quat r = slerp(node().localRotation(), q, turn * _Host()->_Attribute()->deltaTime());
        // Only the turn about the vertical axis is kept, so a rising path does not tilt the role.
        node().setLocalEulerAngles({0, r.toEuler().y, 0});
    }
    cacheMovePos = p;
}

// ---- knock-backs

void AIOrder::ForceY(float force, float duration, bool afterMove) {
    UpdateForceYFlag = true;
    forceYTime = 0;
    forceDistanceY = force;
    forceCurrentY = 0;
    // The knock-up moves the model object, not the role's node, so other moves can run at the same
    // time; this is the height it returns to.
    if (auto* m = model()) cachePositionY = m->localPosition().y;
    forceYAfterHarm = afterMove;
    if (duration > 0) {
        // Two thirds of the time go up and one third down: 0.6 s gives 0.4 and 0.2. A duration of
        // 0 or less keeps the earlier times.
        forceYUpDuration = duration - duration / 3;
        forceYDownDuration = duration / 3;
        forceYAllDuration = duration;
    }
}

void AIOrder::ForceYEndHarm() { forceYAfterHarm = false; }

void AIOrder::updateForceY() {
    auto* m = model();
    const float dt = _Host()->_Attribute()->deltaTime();
    auto place = [&] {
        if (!m) return;
        auto p = m->localPosition();
        m->setLocalPosition({p.x, cachePositionY + forceCurrentY, p.z});
    };
    if (forceYTime < forceYUpDuration) {
        forceYTime += dt;
        forceCurrentY = smoothDamp(forceCurrentY, forceDistanceY, forceVelocityY, forceYUpDuration, dt);
        place();
        return;
    }
    // Holds the role in the air until ForceYEndHarm. The timer stands still meanwhile, so the
    // whole fall is still to come.
    if (forceYAfterHarm) return;
    if (forceYTime < forceYAllDuration) {
        forceYTime += dt;
        forceCurrentY = smoothDamp(forceCurrentY, 0, forceVelocityY, forceYDownDuration, dt);
        place();
        return;
    }
    UpdateForceYFlag = false;
    if (m) {
        auto p = m->localPosition();
        // smoothDamp only approaches its goal, so the starting height is set exactly at the end.
        m->setLocalPosition({p.x, cachePositionY, p.z});
    }
}

void AIOrder::ForceX(float force, float duration, float speed, float damping, bool afterMove) {
    UpdateForceXFlag = true;
    // A new hit during an earlier knock-back starts over from the current position.
    UpdateForceXBackFlag = forceXendFly = forceXEndHarm = false;
    forceXTime = 0;
    forceCurrentX = 0;
    forceDistanceX = force;
    forceXDamping = damping;
    forceXAfterHarm = afterMove;
    forceXCachePosition = node().position();
    forceXtargetPosition = _cacheEnemyPosition;
    // The flight lasts 0.3 s if no time is given and at most 0.6 s.
    forceXAllDuration = duration <= 0 ? 0.3f : (duration > 0.6f ? 0.6f : duration);
    if (speed > 0) forceXBackMoveSpeed = speed;
    else if (const auto constant = com::oru::manager::TempleteManager::inFightMoveSpeed()) forceXBackMoveSpeed = *constant;
    // The smoothing time starts at a tenth of the flight and grows in updateForceX by five times
    // the frame time, up to the whole flight. For 0.5 s and frames of 0.02 s it runs 0.05, 0.15,
    // 0.25: a sharp push that softens.
    forceXDampDuration = forceXAllDuration / 10;
}

void AIOrder::updateForceX() {
    const float dt = _Host()->_Attribute()->deltaTime();
    if (forceXTime < forceXAllDuration) {
        forceXTime += dt;
        forceXDampDuration = std::min(forceXDampDuration + 5 * dt, forceXAllDuration);
        forceCurrentX = smoothDamp(forceCurrentX, forceDistanceX, forceVelocityX, forceXDampDuration, dt);
        // Points from the opposing place through the role, so the role is driven away from it.
        const Vec3 d = normalized(forceXCachePosition - forceXtargetPosition);
        node().setPosition(forceXCachePosition + d * forceCurrentX);
        return;
    }
    // The flight is over and the role waits for ForceXEndHarm. UpdateForceXFlag stays up, because
    // that method requires it.
    if (forceXendFly) return;
    UpdateForceXBackFlag = true;
    forceXendFly = true;
    if (!forceXAfterHarm) {
        UpdateForceXFlag = false;
        runBack();
    }
}

void AIOrder::ForceXEndHarm() {
    // Answers only a role that has finished its flight and was told to wait; at other times the
    // call does nothing.
    if (!(UpdateForceXFlag && UpdateForceXBackFlag && forceXAfterHarm && forceXendFly)) return;
    UpdateForceXFlag = false;
    runBack();
}

void AIOrder::runBack() {
    auto back = std::make_shared<AIOrderEvent>();
    back->onStop = [this](AIOrder* host, const Args& args) { EndForceXBack(host, args); };
    // Runs to the position stored by Cache, not to where the push began.
    Move(_cachePosition, BehaviorState::Run, back, nullptr, forceXBackMoveSpeed);
}

void AIOrder::EndForceXBack(AIOrder*, const Args&) {
    node().setPosition(_cachePosition);
    Idle(BehaviorState::Idle, false);
}

// ---- jumps

void AIOrder::startJumpTo(Vec3 target, float speed) {
    moveSpeed = speed;
    targetPosition = target;
    startPosition = node().position();
    moveTime = 0;
    moveDistance = (target - startPosition).length();
    // Without a launch speed the jump still takes the longest flight, at the speed that covers it.
    const float rate = moveSpeed * cos;
    moveDuration = rate > 0 ? moveDistance / rate : (rate == 0 && moveDistance > 0 ? 0.15f : 0);
    // Flights are capped at 0.15 s. Over a distance of 3, a speed of 10 would take 0.42 s, so the
    // time becomes 0.15 and the speed 14.1, which from here on shapes only the height.
    if (moveDuration >= 0.15f) {
        moveDuration = 0.15f;
        moveSpeed = moveDistance * cos / 0.15f;
    }
}

void AIOrder::_setAnimationJumpState() {
    const auto& clip = currentRoleAnimtionClip;
    auto* grid = _Host()->_Grid();
    // Only a role with a place in the grid jumps, and only for a clip whose jump type is set and
    // not 0.
    if (!clip || grid->gridIndex == -1 || !clip->__isset.jumpType || clip->JumpType() == 0) return;
    UpdateMotionJumpFlag = true;
    UpdateMotionJumpStartFlag = true;
    UpdateMotionJumpEndFlag = false;
    auto attr = _Host()->_Data()->ModelAttribute();
    const float speed = clip->__isset.jumpSpeed ? static_cast<float>(clip->JumpSpeed())
                                                : (attr ? static_cast<float>(attr->JumpSpeed()) : 0);
    const int team = _Host()->_Team()->teamId;
    Vec3 target = node().position();
    // Type 35 is a fixed step of 1.4 along x, to the negative side for team 1 and to the positive
    // side otherwise. Other types ask the field for a place, with grid 0 and team 1 standing in
    // for a missing target.
    if (clip->JumpType() == 35) {
        target.x += team == 1 ? -1.4f : 1.4f;
    } else {
        AIOrder* aim = _Host()->_Attribute()->Target.get();
        const int targetGrid = aim ? aim->_Host()->_Grid()->gridIndex : 0;
        const int targetTeam = aim ? aim->_Host()->_Team()->teamId : 1;
        if (auto* p = BattleFieldPositionHandler::Instance().GetTransform(team, clip->JumpType(), grid->gridIndex,
                                                                          targetGrid, targetTeam))
            target = p->position();
    }
    startJumpTo(target, speed);
}

void AIOrder::jumpBack() {
    // Sends updateMotion into updateJump again, this time for the return. If the field gives no
    // place, the target is the current position and the role lands at once.
    UpdateMotionJumpEndFlag = true;
    AIOrder* aim = _Host()->_Attribute()->Target.get();
    const int targetGrid = aim ? aim->_Host()->_Grid()->gridIndex : 0;
    Vec3 target = node().position();
    if (auto* p = BattleFieldPositionHandler::Instance().GetTransform(_Host()->_Team()->teamId, 30,
                                                                      _Host()->_Grid()->gridIndex, targetGrid, 2))
        target = p->position();
    auto attr = _Host()->_Data()->ModelAttribute();
    const auto& clip = currentRoleAnimtionClip;
    const float speed = clip && clip->__isset.jumpSpeed ? static_cast<float>(clip->JumpSpeed())
                                                        : (attr ? static_cast<float>(attr->JumpSpeed()) : 0);
    startJumpTo(target, speed);
}

void AIOrder::updateJump() {
    if (moveTime < moveDuration) {
        moveTime += _Host()->_Attribute()->deltaTime();
        const float t = moveTime;
        // The height of a throw, measured from the starting y and cut off at 1.2.
        const float h = std::min(moveSpeed * sin * t - 0.5f * G * t * t, 1.2f);
        const float f = moveTime / moveDuration;
        const Vec3 flat = startPosition + (targetPosition - startPosition) * f;
        node().setPosition({flat.x, startPosition.y + h, flat.z});
        return;
    }
    // Landing from the return ends the whole jump; landing from the way out lets the clip begin
    // and keeps UpdateMotionJumpFlag up, so that the return can follow.
    if (UpdateMotionJumpEndFlag) {
        UpdateMotionJumpEndFlag = false;
        UpdateMotionJumpFlag = false;
    } else {
        UpdateMotionJumpStartFlag = false;
    }
    // The arc need not be back at the ground when the time is up, so position and rotation are set
    // outright.
    node().setPosition(targetPosition);
    node().setEulerAngles(_cacheRotation);
}

// ---- scale and layer

Vec3 AIOrder::baseScale() {
    Vec3 s = Vec3::one();
    // A mirrored role is negated on all axes: with a template scale of 1.2 it gets -1.2 each.
    if (mirrored()) s = s * -1.0f;
    const auto& role = _Host()->_Data()->_Data();
    if (role && role->__isset.scale) s = s * static_cast<float>(role->Scale());
    return s;
}

void AIOrder::SetScale(float scale) {
    // The scale is remembered once, so calls do not multiply up: 1.5 followed by 2 gives twice the
    // original, not three times.
    if (!mScaled) {
        cacheScale = node().localScale();
        mScaled = true;
    }
    node().setLocalScale(cacheScale * scale);
}

void AIOrder::SetScaleDirect(float scale) { node().setLocalScale(baseScale() * scale); }

// Goes back to the scale worked out from the record, not to the one SetScale remembered.
void AIOrder::ResetScale() { node().setLocalScale(baseScale()); }

void AIOrder::SetLayer(int layer) {
    TGFC_Utils::SetLayer(node(), layer);
    // Effects are reached one by one, because some of them, such as world effects, do not hang
    // below the role's node.
    for (auto* obj : _Host()->_BufferContainer()->particleObjects()) TGFC_Utils::SetLayerForce(*obj, layer);
    for (const auto& fx : _Host()->_Lanucher()->particles)
        if (auto* n = fx.get()) TGFC_Utils::SetLayerForce(*n, layer);
}

void AIOrder::ResizeBuffer() {
    float s = std::fabs(node().lossyScale().x);
    const auto& role = _Host()->_Data()->_Data();
    // Takes the template's own scale out again; 0 is left aside, as it cannot be divided by.
    if (role && role->__isset.scale && role->Scale() != 0 && role->Scale() != 1) s /= static_cast<float>(role->Scale());
    for (const auto& b : _Host()->_BufferContainer()->buffers)
        if (auto* p = b.get()) p->Scale(s);
}

// ---- hits, death, hiding

void AIOrder::Harm(const SkillHarm& harm, AIOrderEventPtr hurt, AIOrderEventPtr dead) {
    auto* data = _Host()->_Data();
    // The hit points change first, then one of three ways is taken: death, damage (a negative
    // DamageHp), or a hit without damage, healing included.
    data->setChangeHp(harm.DamageHp(), harm.DamageType(), harm.DefenseType(), harm.DefenseValue(), harm.IsLastHarm());
    if (harm.DefenseType() >= 2) data->UpdateDefense(harm.DefenseType(), harm.DefenseValue(), harm.DamageType());
    if (harm.__isset.isDead && harm.IsDead()) data->IsDead(true);
    if (data->IsDead()) {
        // The buffers end before the death motion starts, since ending one may command an idle
        // that would otherwise replace it.
        _Host()->_BufferContainer()->HandleBuffer(std::nullopt, AIBufferType::Outside, 0, 0, false, false);
        const auto& role = data->_Data();
        const bool lateCallback = role && role->ImageId() == 40001;
        if (dead && dead->onStopMotion && !lateCallback) {
            // Death is reported before its motion plays, except for the one image id above. The
            // callback is taken out of the bundle first, so the motion's end cannot report it
            // again.
            auto cb = std::move(dead->onStopMotion);
            dead->onStopMotion = nullptr;
            cb(this, {});
        }
        const auto outcome = Active(BehaviorState::Dead, dead, false, false);
        // A death that cannot play still reports the hit as done.
        if (outcome == Acceptance::Dropped && dead && dead->onStopMotion) {
            auto cb = std::move(dead->onStopMotion);
            dead->onStopMotion = nullptr;
            cb(this, {});
        }
        return;
    }
    if (harm.__isset.targetDander) data->Dander(harm.TargetDander());
    if (harm.__isset.changeDander) data->ChangeSkillDander(harm.ChangeDander());
    if (harm.DamageHp() < 0) {
        // A buffer's hurt motion takes precedence; -1 means none is set.
        auto motion = HurtMotionId != -1 ? data->GetMotion(HurtMotionId) : data->GetMotion(BehaviorState::Hurt);
        // Every hit reports its end once: one that plays no hurt motion reports at once.
        const auto outcome = motion ? Active(motion, hurt, false, false) : Acceptance::Dropped;
        // Only a dropped command reports here, as a refused one has already done so inside Active.
        // The argument false marks a hit that did damage.
        if (outcome == Acceptance::Dropped && hurt && hurt->onStopMotion) hurt->onStopMotion(this, Args{std::any(false)});
        return;
    }
    // Healing brings back a role whose node was switched off.
    if (harm.DamageHp() >= 1 && !node().activeSelf()) node().setActive(true);
    // The argument is true only when the hit changed nothing, with DamageHp exactly 0.
    if (hurt && hurt->onStopMotion) hurt->onStopMotion(this, Args{std::any(harm.DamageHp() == 0)});
}

void AIOrder::Hurt() {
    auto e = std::make_shared<AIOrderEvent>();
    e->onStopMotion = [this](AIOrder* host, const Args& args) { endHurt(host, args); };
    // Without a hurt motion nothing plays, and the role is not sent back to idle either.
    if (_Host()->_Data()->GetMotion(BehaviorState::Hurt)) Active(BehaviorState::Hurt, e, false, false);
}

void AIOrder::endHurt(AIOrder* host, const Args&) {
    if (host) host->Idle(BehaviorState::Idle, false);
}

void AIOrder::Dead(AIOrderEventPtr e) {
    _Host()->_BufferContainer()->HandleBuffer(std::nullopt, AIBufferType::Outside, 0, 0, false, false);
    Active(BehaviorState::Dead, std::move(e), false, false);
}

bool AIOrder::handleBuffer(const SkillHarm& harm) {
    // A hit without a list leaves the buffers as they are, whereas an empty list ends those of
    // type Outside.
    if (!harm.BufferList()) return false;
    return _Host()->_BufferContainer()->HandleBuffer(*harm.BufferList(), AIBufferType::Outside, 0, 0, false, false);
}

void AIOrder::Hide(float delay, float duration) {
    UpdateHideFlag = true;
    // Waits out the death motion first: 1.5 s of motion and a delay of 0.5 hide the role after 2
    // s, counted in unscaled time.
    hideDelay = _Host()->_Data()->deathMotionDuration + delay;
    fallDuration = duration;
    hideStartPosition = node().position();
    hideStartTime = static_cast<float>(clock().unscaledTime());
}

void AIOrder::updateHide() {
    if (clock().unscaledTime() < static_cast<double>(hideStartTime) + hideDelay) return;
    // Flag and node are switched off before the report, so onDeleteRole meets a role that is
    // already hidden.
    UpdateHideFlag = false;
    node().setActive(false);
    AIEventDelegate::onDeleteRole(this);
}

void AIOrder::SetVisiable(bool visiable) {
    // Remembered as well as applied, since an effect that finishes loading later asks the role
    // whether it is visible. Only renderers, shadow and effects are switched; the role's node
    // stays active and its steps go on.
    _isVisiable = visiable;
    auto* skin = _Host()->_Skin();
    if (skin) {
        if (auto* shadow = skin->shadow.get()) shadow->setActive(visiable);
        for (const auto& r : skin->renders)
            if (auto* p = r.get()) p->setEnabled(visiable);
    }
    for (auto* obj : _Host()->_BufferContainer()->particleObjects()) obj->setActive(visiable);
}

}  // namespace com::oru::ai
