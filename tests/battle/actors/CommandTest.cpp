/*
 * Drives one role's order object through its commands (motions, idling, hits, knock-backs, moves,
 * turns and paths) on the fixture's stepped clock, and checks what it does on the frame where it
 * matters. A test builds motions, makes a role from them, issues a command with a callback bundle,
 * steps time, then compares the recorded callback names and the order's own fields. Hooks, the
 * battlefield handler, the time scale, the message receiver list and the configuration registry
 * are static or singleton state, so tests hold registration handles in locals or put that state
 * back.
 */
#include "ActorFixture.h"

#include "data/tables/KWConfigures.h"
#include "platform/core/Log.h"
#include "protocol/battle/FightDefinition.h"
#include "support/ConfigFetches.h"
#include "platform/tween/PathTween.h"

using namespace actors_test;

namespace {

// Motions common to the tests. The first argument is the id later compared with lastestMotionId,
// and the last is the length in seconds that the advance calls are tuned to: 1.05 s outlasts the
// 1.0 s attack, 1.25 s the 1.2 s death. Changing a length here shifts those checks.
class CommandTest : public ActorTest {
protected:
    std::shared_ptr<RoleMotion> attack = simple(9, BehaviorState::Attack, 1.0);
    std::shared_ptr<RoleMotion> idle = simple(1, BehaviorState::Idle, 1.0);
    std::shared_ptr<RoleMotion> hurt = simple(7, BehaviorState::Hurt, 0.3);
    std::shared_ptr<RoleMotion> dead = simple(12, BehaviorState::Dead, 1.2);
    std::shared_ptr<RoleMotion> run = simple(3, BehaviorState::Run, 0.4);
    Recorder rec;

    // Fighters in one test share the same motion objects, which lets a test compare
    // currentRoleMotion with the attack pointer directly. Team matters for pushes, which spare the
    // attacker's own side.
    Role3D fighter(const std::string& name = "R", uint8_t team = 1) {
        return makeRole(name, roleTemplate({attack, idle, hurt, dead, run}), team);
    }
};

struct Field : AIBattleFieldHandler {
    std::map<int, AIOrder*> roles;
    AIOrder* GetAIOrder(int id) override { return roles.count(id) ? roles[id] : nullptr; }
    std::vector<AIOrder*> GetTargetList(const std::vector<int32_t>& ids) override {
        std::vector<AIOrder*> out;
        // An unknown id becomes a null entry instead of being skipped, so the list keeps the
        // length and order of the ids: {2, 99} gives two entries, the second null.
        for (int id : ids) out.push_back(GetAIOrder(id));
        return out;
    }
};

}  // namespace

TEST_F(CommandTest, AcceptanceOfMotionCommands) {
    // Each row sets up one start. A refused command reports at once through its own bundle, by
    // stopMotion, or by stop when no onStopMotion is set, while an accepted one reports active.
    struct Case {
        const char* what;
        bool playAttackFirst;
        bool keep;
        bool now;
        int motionId;
        bool onlyStop;
        AIOrder::Acceptance expected;
        const char* callback;  // what the new bundle hears at once
        bool keepAfter;
    } cases[] = {
        {"attack playing refuses", true, false, false, 1, false, AIOrder::Acceptance::Refused, "stopMotion", false},
        {"activeNow overrides", true, false, true, 1, false, AIOrder::Acceptance::Accepted, "active", false},
        {"refused keep leaves no lock", true, true, false, 1, false, AIOrder::Acceptance::Refused, "stopMotion", false},
        {"nothing playing accepts", false, true, false, 9, false, AIOrder::Acceptance::Accepted, "active", true},
        {"missing motion with only onStop", false, false, false, 555, true, AIOrder::Acceptance::Refused, "stop", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = fighter(c.what);
        Recorder first;
        if (c.playAttackFirst) {
            // The setup must itself be accepted, or a row about a busy role would in fact run on
            // an idle one.
            ASSERT_EQ(r.order->Active(9, first.bundle(), false, false), AIOrder::Acceptance::Accepted);
        }
        Recorder second;
        auto b = second.bundle();
        if (c.onlyStop) b->onStopMotion = nullptr;
        EXPECT_EQ(r.order->Active(c.motionId, b, c.keep, c.now), c.expected);
        // Exactly one call: a refusal must not also report active, and an accepted command must
        // not report an end on its first frame.
        ASSERT_EQ(second.calls.size(), 1u);
        EXPECT_EQ(second.calls[0], c.callback);
        // A refused command that asked to keep its motion must not lock the attack already
        // playing; otherwise later commands would be dropped on behalf of a motion that did not
        // start.
        EXPECT_EQ(r.order->keepMotion, c.keepAfter);
        if (c.playAttackFirst && c.expected == AIOrder::Acceptance::Refused) {
            EXPECT_EQ(r.order->currentRoleMotion, attack);
        }
    }
}

// Dropped differs from Refused: the new bundle hears nothing at all, so a caller waiting for a
// callback would wait in vain. The lock wins even over activeNow.
TEST_F(CommandTest, KeptMotionDropsCommandsSilentlyUntilItEnds) {
    auto r = fighter();
    r.order->Active(9, rec.bundle(), true, false);
    Recorder other;
    EXPECT_EQ(r.order->Active(BehaviorState::Dead, other.bundle(), false, true), AIOrder::Acceptance::Dropped);
    r.order->Idle(BehaviorState::Idle, true);
    EXPECT_TRUE(other.calls.empty());
    EXPECT_EQ(r.order->lastestMotionId, 9);
    // Steps of 0.1 s overshoot to 1.1 s, past the 1.0 s attack. The end releases the lock and
    // reports stopMotion once to the bundle that owned the motion.
    t.advance(1.05, 0.1);
    EXPECT_FALSE(r.order->keepMotion);
    EXPECT_EQ(rec.count("stopMotion"), 1);
    EXPECT_EQ(r.order->Active(BehaviorState::Dead, other.bundle()), AIOrder::Acceptance::Accepted);
}

TEST_F(CommandTest, IdleSkipsTheSameStateUnlessForcedAndFollowsAnIdleMotionId) {
    auto r = fighter();
    // Idle takes a state, not an id, and plays the role's motion for it: Hurt resolves to motion
    // 7.
    r.order->Idle(BehaviorState::Hurt, false);
    EXPECT_EQ(r.order->lastestMotionId, 7);
    r.order->Idle();
    EXPECT_EQ(r.order->lastestMotionId, 1);
    EXPECT_TRUE(r.order->IsIdle());
    // The timer has to leave 0 first, or a wrongly restarted motion could not be told from one
    // left alone.
    t.step(0.1);
    const float timer = r.order->motionAnimTimer;
    r.order->Idle();  // same state: nothing
    EXPECT_FLOAT_EQ(r.order->motionAnimTimer, timer);
    // Forcing restarts the same motion from the beginning, which shows as a timer of 0.
    r.order->Idle(BehaviorState::Idle, true);
    EXPECT_FLOAT_EQ(r.order->motionAnimTimer, 0);
    // Motion 3 is in the Run state. Idle then plays it as asked, but IsIdle goes by the state of
    // the motion being played and so answers false.
    r.order->IdleMotionId(3);
    r.order->Idle();
    EXPECT_EQ(r.order->lastestMotionId, 3);
    EXPECT_FALSE(r.order->IsIdle());
}

TEST_F(CommandTest, ClipsAndAnimationsAdvanceOnTheRoleClock) {
    auto early = event(0);
    auto late = event(0.7);  // longer than its clip
    // Two animations of two clips each, 0.5 s per clip and 2.0 s in all. Entries in seen read as
    // animation index, a dot, then clip index.
    auto m = motion(50, BehaviorState::Skill,
                    {{{101, 0.5, {early, late}}, {102, 0.5}}, {{103, 0.5}, {104, 0.5}}});
    auto r = makeRole("clips", roleTemplate({m}));
    std::vector<std::string> seen;
    auto b = rec.bundle();
    b->onUpdate = [&](AIOrder* o, const Args&) {
        seen.push_back(std::to_string(o->animationIndex) + "." + std::to_string(o->animationClipIndex));
    };
    b->onStopMotion = [&](AIOrder*, const Args&) { seen.push_back("end"); };
    b->onLanuch = nullptr;
    early->setSkillParticlePrefabId(77);
    // any_cast throws on a type mismatch, so this also requires the prefab id to arrive as an
    // int32_t.
    b->onLanuch = [&](AIOrder*, const Args& a) { seen.push_back("fire" + std::to_string(std::any_cast<int32_t>(a[0]))); };
    platform::LogCapture log;
    r.order->Active(50, b, false, false);
    // Twenty steps of 0.1 s reach 2.0 s exactly: 20 onUpdate entries plus one launch and one end
    // make the 22 expected below.
    for (int i = 0; i < 20; ++i) t.step(0.1);
    const std::vector<std::string> expected{
        "fire77", "0.0", "0.0", "0.0", "0.0", "0.1",  // the clip changes on the frame that reaches 0.5
        "0.1", "0.1", "0.1", "0.1", "1.0",              // the animation after 1.0
        "1.0", "1.0", "1.0", "1.0", "1.1",              // the clip again after 1.5
        "1.1", "1.1", "1.1", "1.1", "end", "1.1"};      // the end after 2.0, onUpdate last
    EXPECT_EQ(seen, expected);
    // Due at 0.7 s in a clip of 0.5 s, this event is passed over when the clip changes. It stays
    // inactive and leaves a warning in the log instead of firing late.
    EXPECT_FALSE(late->Actived());
    EXPECT_TRUE(log.contains(">>>>>>>>>>>>Event not active:::clip="));
    EXPECT_EQ(r.order->currentRoleMotion, nullptr);
    EXPECT_FALSE(r.order->UpdateMotionFlag);
    // The engine clip of the last clip was started on its rate.
    EXPECT_EQ(r.anim->currentClip(), "104");
}

// An event that commands its own role into another motion does not end the walk over the old
// clip's events: the ones due in that step still fire, into the new motion's bundle.
TEST_F(CommandTest, EventsDueInAStepFireEvenWhenOneOfThemChangesTheMotion) {
    auto first = event(0);
    first->setSkillParticlePrefabId(1);
    auto second = event(0);
    second->setSkillParticlePrefabId(2);
    auto a = motion(70, BehaviorState::Idle, {{{301, 1.0, {first, second}}}});
    auto b = motion(71, BehaviorState::Idle, {{{302, 1.0}}});
    auto r = makeRole("switch", roleTemplate({a, b}));
    // Both bundles write here with their own prefix, so the list shows the order of the events and
    // which bundle received each.
    std::vector<std::string> fired;
    auto other = std::make_shared<AIOrderEvent>();
    other->onLanuch = [&](AIOrder*, const Args& args) { fired.push_back("b" + std::to_string(std::any_cast<int32_t>(args[0]))); };
    auto mine = std::make_shared<AIOrderEvent>();
    mine->onLanuch = [&](AIOrder* o, const Args& args) {
        fired.push_back("a" + std::to_string(std::any_cast<int32_t>(args[0])));
        // activeNow makes the switch happen inside the callback, while the step is still going
        // through the old clip's events.
        o->Active(71, other, false, true);
    };
    r.order->Active(70, mine, false, false);
    t.step(0.05);
    // The bundle is taken at the moment each event fires: event 1 goes to the first motion's
    // bundle, which swaps in the other one, and event 2 of the same clip then lands there.
    EXPECT_EQ(fired, (std::vector<std::string>{"a1", "b2"}));
    EXPECT_EQ(r.order->lastestMotionId, 71);
    EXPECT_TRUE(second->Actived());
}

TEST_F(CommandTest, ClipRateFollowsAnimSpeedAndSpeedChangesKeepPace) {
    // A clip given 2.0 s plays at half rate here, which the engine state and the order must both
    // report as 0.5.
    auto m = motion(60, BehaviorState::Idle, {{{201, 2.0, {}, 2.0}}});
    auto r = makeRole("rate", roleTemplate({m}), 1, -1, 1.0f);
    r.order->Active(60, nullptr, false, false);
    t.step(0.1);
    ASSERT_NE(r.anim->state("201"), nullptr);
    EXPECT_FLOAT_EQ(r.anim->state("201")->speed, 0.5f);
    EXPECT_FLOAT_EQ(r.order->AnimationSpeed(), 0.5f);
    // Changing the rate in mid-clip rescales the duration too: 2.0 s at rate 0.5 becomes 2.0 * 0.5
    // / 1.0 = 1.0 s, so the motion's end still meets the end of the engine clip.
    r.order->AnimationSpeed(1.0f);
    EXPECT_FLOAT_EQ(r.order->motionAnimDuration, 1.0f);
    r.order->PauseAnimation();
    EXPECT_FLOAT_EQ(r.anim->state("201")->speed, 0);
    // Restoring returns to the latest rate, 1.0, and not to the 0.5 the clip started with.
    r.order->RestoreAnimation();
    EXPECT_FLOAT_EQ(r.anim->state("201")->speed, 1.0f);
    // Unlike PauseAnimation, this pause ends by itself: after 0.6 s the 0.5 s are over and the
    // rate is back without a restore call.
    r.order->pause(0.5f);
    EXPECT_FLOAT_EQ(r.anim->state("201")->speed, 0);
    t.advance(0.6, 0.1);
    EXPECT_FLOAT_EQ(r.anim->state("201")->speed, 1.0f);
    // A frozen role starts no clip.
    r.root->getComponent<AIHost>()->_Attribute()->StopBreath = true;
    // Stopping first makes the result visible: if the replay started anything, isPlaying would
    // turn true.
    r.anim->Stop();
    r.order->ReplayAnimationClip();
    EXPECT_FALSE(r.anim->isPlaying());
}

TEST_F(CommandTest, AttackMotionsTakeTargetsFromTheBattlefield) {
    // The first animation names role 2 as target and roles 2 and 99 as harmed, the second names 99
    // as target. No role with id 99 exists.
    auto m = motion(70, BehaviorState::Attack, {{{301, 0.5}}, {{302, 0.5}}});
    (*m->Animtions())[0]->setTargetInstanceId(2);
    (*m->Animtions())[0]->setHarmIds(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2, 99}));
    (*m->Animtions())[1]->setTargetInstanceId(99);
    auto a = makeRole("A", roleTemplate({m}));
    auto d = fighter("D", 2);
    auto* attr = a.root->getComponent<AIHost>()->_Attribute();
    // With no battlefield to look ids up in, the attack still plays and the target and harm list
    // stay unset.
    a.order->Active(70, nullptr, false, false);  // a screen role: no battlefield
    EXPECT_EQ(attr->Target.get(), nullptr);
    EXPECT_FALSE(attr->hasHarmList);
    Field field;
    field.roles[2] = d.order;
    auto fieldHandler = AIBattleFieldController::handler.add(field);
    // The first attack is still playing, so without activeNow this call would be refused and the
    // targets would not be looked up again.
    a.order->Active(70, nullptr, false, true);
    EXPECT_EQ(attr->Target.get(), d.order);
    ASSERT_EQ(attr->HarmList.size(), 2u);
    // The unknown id keeps its place as a null, so code walking HarmList has to check each entry.
    EXPECT_EQ(attr->HarmList[1].get(), nullptr);
    // Past 0.5 s the second animation begins and looks up its own target. An unknown id clears the
    // target rather than leaving the previous one in place.
    t.advance(0.55, 0.1);
    EXPECT_EQ(attr->Target.get(), nullptr);  // the second animation names an unknown role
    a.order->Reset();
    EXPECT_TRUE(attr->HarmList.empty());
}

TEST_F(CommandTest, TimedEventsReachHooksBundlesAndHitRoles) {
    // One event carries both a prefab id and a skill, and so launches twice through the same
    // callback, told apart by the type of the first argument.
    auto both = event(0);
    both->setSkillParticlePrefabId(5);
    auto skill = std::make_shared<SkillLite>();
    auto data = std::make_shared<SkillLiteData>();
    data->setFlySpeed(3);
    skill->setCurrentSkillData(data);
    both->setSkillData(skill);
    auto block = event(0.1);
    block->setBlockType(1);
    // Alpha comes as 0 to 255 and is handed on as a fraction: 128 / 255 = 0.502. The event without
    // an alpha gets 0.9.
    block->setBlockColorAlpha(128);
    auto blockPlain = event(0.1);
    blockPlain->setBlockType(1);
    auto push = event(0.2);
    push->setForceX(2);
    // Longer than a push may last: the check on forceXAllDuration below expects 1.0 s to be cut to
    // 0.6 s.
    push->setForceXFlyDuration(1.0);
    push->setForceY(1);
    auto part = event(0.2);
    part->setSkillPartName(std::string("烈火"));
    part->setSkillPartType(2);
    // Besides showing its name, this event hides the attacker, which is why the body is expected
    // to be disabled at the end.
    part->setDisapper(1);
    auto m = motion(80, BehaviorState::Attack, {{{401, 1.0, {both, block, blockPlain, push, part}}}});
    (*m->Animtions())[0]->setHarmIds(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2, 3}));
    auto a = makeRole("A", roleTemplate({m}));
    auto foe = fighter("Foe", 2);
    auto ally = fighter("Ally", 1);
    Field field;
    field.roles[2] = foe.order;
    field.roles[3] = ally.order;
    auto fieldHandler = AIBattleFieldController::handler.add(field);
    using hooks = AIEventDelegate;
    std::vector<float> alphas;
    std::vector<std::string> parts;
    int hookLaunches = 0;
    auto blockHook = hooks::onProcessBlock.add([&](AIOrder*, uint8_t, uint8_t, int, float alpha, float) { alphas.push_back(alpha); });
    auto partHook = hooks::onShowSkillPartName.add(
        [&](AIOrder*, const std::string& n, uint8_t type) { parts.push_back(n + std::to_string(type)); });
    auto launchHook = hooks::onLanuch.add([&](AIOrder*, const Args&) { ++hookLaunches; });
    std::shared_ptr<SkillLite> launched;
    auto b = rec.bundle();
    b->onLanuch = [&](AIOrder*, const Args& args) {
        // The cast in the other branch accepts nothing but a shared SkillLite, so a third kind of
        // argument would throw here.
        if (args[0].type() == typeid(int32_t)) rec.calls.push_back("id");
        else launched = std::any_cast<std::shared_ptr<SkillLite>>(args[0]);
    };
    a.order->Active(80, b, false, false);
    t.step(0.05);
    EXPECT_EQ(rec.count("id"), 1);
    ASSERT_NE(launched, nullptr);
    EXPECT_NE(launched, skill);  // a flying skill launches a copy
    EXPECT_NE(launched->CurrentSkillData(), data);
    EXPECT_EQ(hookLaunches, 0);   // the bundle's callback wins over the hook
    // Brings the motion to 0.2 s, past both block events at 0.1 s. The push and the part name, due
    // at 0.2 s, are checked after two more steps so that rounding on the exact frame cannot
    // matter.
    t.stepFrames(3, 0.05);
    ASSERT_EQ(alphas.size(), 2u);
    EXPECT_NEAR(alphas[0], 0.502f, 1e-3);
    EXPECT_FLOAT_EQ(alphas[1], 0.9f);
    t.stepFrames(2, 0.05);
    EXPECT_TRUE(foe.order->UpdateForceXFlag);
    EXPECT_TRUE(foe.order->UpdateForceYFlag);
    EXPECT_FLOAT_EQ(foe.order->forceXAllDuration, 0.6f);
    EXPECT_FALSE(ally.order->UpdateForceXFlag);  // own team is left alone
    EXPECT_EQ(parts, std::vector<std::string>{"烈火2"});
    EXPECT_FALSE(a.order->IsVisiable());
    EXPECT_FALSE(a.body->enabled());
    // A hook fires only while registered.
    blockHook.release();
    partHook.release();
    launchHook.release();
    a.order->resetRoleMotion(*m);
    a.order->Active(80, nullptr, false, true);
    // The motion runs again to 6 * 0.05 = 0.3 s, past the block events, yet alphas stays at two
    // entries because its hook was released.
    t.stepFrames(6, 0.05);
    EXPECT_EQ(alphas.size(), 2u);
}

TEST_F(CommandTest, EventMessagesReachOnlyAllowedMethodsAndReceivers) {
    // Sink handles both messages, so a missing Explode hit can come only from the order's refusal
    // and not from a receiver without a handler.
    struct Sink : platform::Component {
        TK_MESSAGES(Sink, platform::Component) {
            t.on("OnSendMessage", &Sink::hit);
            t.on("Explode", &Sink::hit);
        }
        void hit() { ++hits; }
        int hits = 0;
    };
    auto ok = event(0);
    ok->setSendMessageMethod(std::string("OnSendMessage"));
    auto badMethod = event(0);
    badMethod->setSendMessageMethod(std::string("Explode"));
    auto badReceiver = event(0);
    badReceiver->setSendMessageMethod(std::string("OnSendMessage"));
    badReceiver->setSendMessageReceiver(std::string("Other"));
    auto m = motion(90, BehaviorState::Idle, {{{501, 0.5, {ok, badMethod, badReceiver}}}});
    auto r = makeRole("msg", roleTemplate({m}));
    auto& sink = r.root->addComponent<Sink>();
    auto& other = t.scene().createRoot("Other").addComponent<Sink>();
    platform::LogCapture log;
    r.order->Active(90, nullptr, false, false);
    t.step(0.05);
    // Of three events one gets through: Explode is not an allowed method, and Other is not yet an
    // allowed receiver even though the method is.
    EXPECT_EQ(sink.hits, 1);
    EXPECT_EQ(other.hits, 0);
    EXPECT_TRUE(log.contains("event message refused: Explode"));
    EXPECT_TRUE(log.contains("event message refused: OnSendMessage to Other"));
    // A receiver on the list is reached by name.
    AIOrder::allowedMessageReceivers.insert("Other");
    // Replayed with Other on the list. The first event hits the role's own sink again, giving 2,
    // and the third now reaches the other one.
    r.order->Active(90, nullptr, false, true);
    t.step(0.05);
    // The set is static, so a name left in it would carry over into later tests.
    AIOrder::allowedMessageReceivers.clear();
    EXPECT_EQ(other.hits, 1);
    EXPECT_EQ(sink.hits, 2);
}

TEST_F(CommandTest, SlowMotionPulsesRunOnRealTime) {
    auto pulse = event(0);
    pulse->setTimeScale(0.3);
    // A duration of 0 does not mean no pulse: the checks below find the scale held for half a
    // second.
    pulse->setTimeScaleDuration(0);
    auto plain = event(0);
    plain->setTimeScale(1.0);
    plain->setTimeScaleDuration(2.0);
    auto m = motion(91, BehaviorState::Skill, {{{601, 5.0, {pulse}}}});
    auto n = motion(92, BehaviorState::Skill, {{{602, 5.0, {plain}}}});
    auto r = makeRole("slow", roleTemplate({m, n}));
    auto other = makeRole("other", roleTemplate({simple(1, BehaviorState::Idle, 0.1)}));
    r.order->Active(91, nullptr, false, false);
    t.step(0.05);
    EXPECT_NEAR(t.clock().timeScale(), 0.3, 1e-6);
    t.stepFrames(5, 0.1);  // half a second of real time since it began: not yet past it
    EXPECT_NEAR(t.clock().timeScale(), 0.3, 1e-6);
    // One step beyond the half second ends the pulse. Counted in scaled time, the wait would have
    // been 0.5 / 0.3, about 1.7 s.
    t.step(0.1);
    EXPECT_NEAR(t.clock().timeScale(), 1.0, 1e-6);
    EXPECT_FALSE(r.order->UpdateTimeScaleFlag);
    r.order->Active(92, nullptr, false, true);
    t.step(0.05);
    // A scale of 1.0 starts no pulse, even with a duration of 2 s.
    EXPECT_FALSE(r.order->UpdateTimeScaleFlag);

    // The scale is the whole battle's: any role whose motion ends sets it back to 1.
    r.order->Active(91, nullptr, false, true);
    t.step(0.05);
    EXPECT_NEAR(t.clock().timeScale(), 0.3, 1e-6);
    other.order->Active(1, nullptr, false, false);
    t.stepFrames(4, 0.1);  // its 0.1 s idle ends at 0.3 of the pace, before the pulse's half second
    // The pulse is still being timed although the scale is already back at 1, so this flag does
    // not prove that slow motion is in effect. Four steps gave the other role 4 * 0.1 * 0.3 = 0.12
    // s, enough to end its idle.
    EXPECT_TRUE(r.order->UpdateTimeScaleFlag);
    EXPECT_NEAR(t.clock().timeScale(), 1.0, 1e-6);
}

TEST_F(CommandTest, TimeScaleComposesScaleFactorAndFreeze) {
    // Scale and factor multiply into the clock's scale: 2 * 0.3 = 0.6.
    TavStudioTimeScale::Factor(2);
    TavStudioTimeScale::Scale(0.3f);
    EXPECT_NEAR(t.clock().timeScale(), 0.6, 1e-6);
    TavStudioTimeScale::reset();
    TavStudioTimeScale::Frozen(true);
    // Values set during a freeze are stored, not applied: the clock stays at 0 while Scale()
    // already answers 0.5, and the thaw yields 0.5 * 3 = 1.5.
    TavStudioTimeScale::Scale(0.5f);
    TavStudioTimeScale::Factor(3);
    EXPECT_EQ(t.clock().timeScale(), 0);
    EXPECT_FLOAT_EQ(TavStudioTimeScale::Scale(), 0.5f);
    TavStudioTimeScale::Frozen(false);
    EXPECT_NEAR(t.clock().timeScale(), 1.5, 1e-6);
    TavStudioTimeScale::reset();
    TavStudioTimeScale::Scale(0.8f);
    TavStudioTimeScale::Frozen(true);
    TavStudioTimeScale::Frozen(true);  // caches once
    // A zero set during a freeze does not replace the scale kept for the thaw, unlike the 0.5
    // above. The thaw therefore returns to 0.8 and the battle does not stay stopped.
    TavStudioTimeScale::Scale(0);
    EXPECT_FLOAT_EQ(TavStudioTimeScale::RealScale(), 0);
    TavStudioTimeScale::Frozen(false);
    EXPECT_NEAR(t.clock().timeScale(), 0.8, 1e-6);
    // An equal real scale writes nothing.
    t.clock().setTimeScale(0.25);
    // The clock was changed directly, behind this class. Its own record still says 0.8, so setting
    // 0.8 counts as no change and the clock keeps 0.25.
    TavStudioTimeScale::RealScale(0.8f);
    EXPECT_NEAR(t.clock().timeScale(), 0.25, 1e-6);
}

TEST_F(CommandTest, HitsHurtKillAndAlwaysReportOnce) {
    // Whatever the hit, one of the bundles must hear an end or a start at once. A lastMotion of 0
    // means that no motion was played.
    struct Case {
        const char* what;
        int hp;
        int damage;
        bool isDead;
        bool hasHurt;
        int imageId;
        std::vector<std::string> heard;  // hurt bundle "h", dead bundle "d"
        int lastMotion;
    } cases[] = {
        {"damage without death", 20, -30, false, true, 1001, {"hactive"}, 7},
        {"damage, no hurt motion", 20, -5, false, false, 1001, {"hstopMotion"}, 0},
        {"killing hit", 20, -30, true, true, 1001, {"dstopMotion", "dactive"}, 12},
        {"killing hit on 40001", 20, -30, true, true, 40001, {"dactive"}, 12},
        {"no damage", 20, 0, false, true, 1001, {"hstopMotion"}, 0},
        {"heal", 20, 50, false, true, 1001, {"hstopMotion"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto tpl = c.hasHurt ? roleTemplate({attack, idle, hurt, dead}) : roleTemplate({attack, idle, dead});
        tpl->setImageId(c.imageId);
        // The first row takes 20 - 30 to a health of 0 and still expects the hurt motion: death
        // follows the hit's isDead flag and not the health reached.
        auto r = makeRole(c.what, tpl, 2);
        r.data->BaseAttribute(vitals(c.hp, 100));
        Recorder heard;
        SkillHarm harm;
        harm.setDamageHp(c.damage);
        if (c.isDead) harm.setIsDead(true);
        r.order->Harm(harm, heard.bundle("h"), heard.bundle("d"));
        EXPECT_EQ(heard.calls, c.heard);
        EXPECT_EQ(r.order->lastestMotionId, c.lastMotion);
        // Health is clamped to 0 to 100 and is 0 for a dead role: healing 50 from 20 gives 70, and
        // a hit of 30 gives 0, not -10.
        EXPECT_EQ(r.data->BaseAttribute()->Health(), std::clamp(c.hp + c.damage, 0, 100) * !c.isDead);
        if (c.damage >= 0 && !heard.stopMotionArgs.empty()) {
            // The first stop argument separates the two harmless outcomes: true for a hit of
            // exactly 0, false for a heal.
            EXPECT_EQ(std::any_cast<bool>(heard.stopMotionArgs[0][0]), c.damage == 0);
        }
        // For this image the death bundle hears stopMotion when the 1.2 s motion ends. The
        // ordinary killing hit reports it at once, ahead of active.
        if (c.imageId == 40001) {
            t.advance(1.25, 0.1);
            EXPECT_EQ(heard.count("dstopMotion"), 1);
        }
    }
}

TEST_F(CommandTest, HitsWhileKeptStillReportAndDefenceShows) {
    auto r = fighter("kept", 2);
    Bar bar;
    r.data->BaseAttribute(vitals(50, 100, 10));
    r.data->UIListener(&bar);
    // Locks the role, so the hurt and death motions below are dropped. An order dropped by Active
    // is silent, yet Harm must still report, or whoever waits for the hit to finish would hang.
    r.order->Active(9, nullptr, true, false);
    Recorder heard;
    SkillHarm harm;
    harm.setDamageHp(-10);
    harm.setDefenseType(1);
    harm.setTargetDander(40);
    r.order->Harm(harm, heard.bundle("h"), heard.bundle("d"));
    EXPECT_EQ(heard.calls, std::vector<std::string>{"hstopMotion"});
    // Defence type 1 shows nothing on the bar; type 2, set below, does.
    EXPECT_TRUE(bar.defense.empty());
    // The dander carried by the hit is stored even though the hurt motion could not play.
    EXPECT_EQ(r.data->BaseAttribute()->Dander(), 40);
    harm.setDefenseType(2);
    harm.setIsDead(true);
    r.order->Harm(harm, heard.bundle("h"), heard.bundle("d"));
    EXPECT_EQ(bar.defense, std::vector<int>{2});
    EXPECT_EQ(heard.count("dstopMotion"), 1);
}

TEST_F(CommandTest, DeadRolesHideOnUnscaledTimeAndRevive) {
    auto r = fighter("hide", 2);
    r.data->BaseAttribute(vitals(10, 100));
    int deletes = 0;
    auto hook = AIEventDelegate::onDeleteRole.add([&](AIOrder* o) {
        ++deletes;
        EXPECT_EQ(o, r.order);
    });
    SkillHarm kill;
    kill.setDamageHp(-10);
    kill.setIsDead(true);
    r.order->Harm(kill, nullptr, nullptr);
    // Hiding falls due at 1.2 + 0.5 = 1.7 s, which the checks bracket: still shown after 1.6 s,
    // gone after 1.8 s.
    r.order->Hide(0.5f, 1.0f);  // death motion 1.2 s
    // At a quarter of the pace, scaled time would have reached just 0.45 s by the time the role
    // must be hidden, so this catches a timer on the wrong clock.
    t.clock().setTimeScale(0.25);
    t.advance(1.6, 0.1);
    EXPECT_TRUE(r.root->activeSelf());
    t.advance(0.2, 0.1);
    EXPECT_FALSE(r.root->activeSelf());
    EXPECT_EQ(deletes, 1);
    // Further time must not raise the delete hook a second time for a role already hidden.
    t.advance(1.0, 0.1);
    EXPECT_EQ(deletes, 1);
    SkillHarm heal;
    heal.setDamageHp(5);
    r.data->IsDead(false);
    // A heal on a role no longer marked dead switches its hidden root back on.
    r.order->Harm(heal, nullptr, nullptr);
    EXPECT_TRUE(r.root->activeSelf());
}

TEST_F(CommandTest, MovesArriveOnTime) {
    auto r = fighter("move");
    // A speed of 0 asks for the role's own run speed, so 4 units take 1 s.
    r.order->Run({4, 0, 0}, rec.bundle(), nullptr, 0);  // run speed 4: 1 s
    EXPECT_EQ(r.order->lastestMotionId, 3);
    t.advance(0.55, 0.1);
    EXPECT_NEAR(r.root->position().x, 2.4f, 1e-4);  // six steps of 0.1 s
    EXPECT_TRUE(r.order->IsMoving());
    t.advance(0.6, 0.1);
    // Compared exactly: the last step lands on the target instead of overshooting by the rest of a
    // frame.
    EXPECT_EQ(r.root->position(), (Vec3{4, 0, 0}));
    EXPECT_EQ(rec.count("stop"), 1);
    EXPECT_FALSE(r.order->IsMoving());

    // No speed at all: the role arrives on its first step instead of dividing by zero.
    r.data->ModelAttribute()->setWalkSpeed(0);
    // The target is a position, not an offset: the role leaves {4, 0, 0} and ends at {0, 0, 1}.
    // The speed argument of 0 falls back to the walk speed, itself just set to 0.
    r.order->Move({0, 0, 1}, BehaviorState::Walk, nullptr, nullptr, 0);
    t.step(0.1);
    EXPECT_EQ(r.root->position(), (Vec3{0, 0, 1}));
    EXPECT_FALSE(r.order->UpdateMoveFlag);
    EXPECT_EQ(rec.count("stop"), 2);  // the arrival calls back into the current bundle
}

TEST_F(CommandTest, KnockBacksRiseFallAndRunBack) {
    // The rise takes two thirds of the whole: 0.4 of 0.6 s. A duration of 0 becomes 0.3 s, with a
    // rise of 0.2 s.
    struct YCase {
        float duration;
        bool hang;
        float up, all;
    } ys[] = {{0.6f, false, 0.4f, 0.6f}, {0.6f, true, 0.4f, 0.6f}, {0, false, 0.2f, 0.3f}};
    for (const auto& c : ys) {
        auto r = fighter("y");
        r.order->ForceY(2.0f, c.duration, c.hang);
        EXPECT_FLOAT_EQ(r.order->forceYUpDuration, c.up);
        EXPECT_FLOAT_EQ(r.order->forceYAllDuration, c.all);
        t.advance(c.up + 0.05, 0.05);
        EXPECT_GT(r.model->localPosition().y, 0.5f);
        t.advance(c.all, 0.05);
        // A hanging role is still in its knock-back after the full duration, held in the air; one
        // that does not hang has landed by then.
        EXPECT_EQ(r.order->UpdateForceYFlag, c.hang);
        if (c.hang) {
            EXPECT_GT(r.model->localPosition().y, 0.5f);
            // Only this call lets the hanging role come down, so a caller that asks for the hang
            // must also end it.
            r.order->ForceYEndHarm();
            t.advance(c.all, 0.05);
        }
        EXPECT_FALSE(r.order->UpdateForceYFlag);
        EXPECT_FLOAT_EQ(r.model->localPosition().y, 0);
    }
    // Push durations follow a rule of their own: 1.0 is cut to 0.6, 0 becomes 0.3, and 0.45 passes
    // unchanged.
    for (float d : {1.0f, 0.0f, 0.45f}) EXPECT_FLOAT_EQ(d <= 0 ? 0.3f : std::min(d, 0.6f), [&] {
        auto r = fighter("x");
        r.order->ForceX(1, d, 0, 0, false);
        return r.order->forceXAllDuration;
    }());

    auto r = fighter("x");
    r.root->setPosition({2, 0, 0});
    // The cached positions steer the push: the enemy at x = 5 sends the role towards smaller x,
    // and the run back ends at the cached own position.
    r.order->_cachePosition = {2, 0, 0};
    r.order->_cacheEnemyPosition = {5, 0, 0};
    r.order->ForceX(1.0f, 0.3f, 10, 0, true);
    r.order->ForceXEndHarm();  // before the flight is over: nothing
    t.advance(0.35, 0.05);
    EXPECT_LT(r.root->position().x, 1.7f);  // pushed away from the enemy
    // The flight is over but the role waits where it landed, because the last argument of ForceX
    // asked it to hold until ForceXEndHarm.
    EXPECT_TRUE(r.order->forceXendFly);
    EXPECT_FALSE(r.order->IsMoving());
    r.order->ForceXEndHarm();
    EXPECT_TRUE(r.order->IsMoving());
    // At speed 10 a way back of at most 1 unit needs 0.1 s, so 0.3 s leaves room. The role then
    // idles in motion 1.
    t.advance(0.3, 0.05);
    EXPECT_EQ(r.root->position(), (Vec3{2, 0, 0}));
    EXPECT_EQ(r.order->lastestMotionId, 1);

    // A new knock-back in flight starts from a distance of 0 and keeps the smoothing's velocity.
    r.order->ForceX(1.0f, 0.6f, 10, 0, false);
    // Long enough for the smoothing to build up a velocity and well short of the 0.6 s flight, so
    // the next push interrupts this one.
    t.advance(0.1, 0.05);
    const float velocity = r.order->forceVelocityX;
    EXPECT_NE(velocity, 0);
    r.order->ForceX(1.0f, 0.6f, 10, 0, false);
    EXPECT_EQ(r.order->forceCurrentX, 0);
    EXPECT_EQ(r.order->forceVelocityX, velocity);
    // The vertical knock-back keeps the same rule: the height counter restarts at 0 and the
    // velocity carries on.
    r.order->ForceY(2.0f, 0.6f, false);
    t.advance(0.1, 0.05);
    const float rising = r.order->forceVelocityY;
    EXPECT_NE(rising, 0);
    r.order->ForceY(2.0f, 0.6f, false);
    EXPECT_EQ(r.order->forceCurrentY, 0);
    EXPECT_EQ(r.order->forceVelocityY, rising);
}

// A knock-back whose event names no speed runs back at the battle constants' speed, whatever
// it is (a run at 0 goes at the walking speed); without the constants the previous speed stays.
TEST_F(CommandTest, AKnockBackWithoutItsOwnSpeedRunsBackAtTheBattleConstantsSpeed) {
    using com::oru::manager::KWConfigures;
    using com::oru::message::FightDataDefinition;
    std::shared_ptr<FightDataDefinition> constants;
    // Captures constants by reference, so each fetch returns what the current case has put there.
    // It must therefore be set before Regist is called.
    tk::test::ConfigFetches fetches([&](std::string_view, std::string_view) -> std::optional<std::shared_ptr<protocol::TBase>> {
        return constants;
    });
    const struct {
        const char* name;
        std::optional<double> constant;  // none: no constants registered
        float eventSpeed;
        float runBack;
    } cases[] = {
        {"no constants", std::nullopt, 0, 7},
        {"the constants' speed", 3.5, 0, 3.5f},
        {"the event's own speed wins", 3.5, 10, 10},
        {"an absent or zero speed is taken: the run back goes at the walking speed", 0.0, 0, 0},
        {"so is a negative one", -2.0, 0, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The registry is a singleton. Without this reset the constants of an earlier case would
        // still be found, and a case without any could not be tested.
        KWConfigures::Instance().reset();
        if (c.constant) {
            constants = std::make_shared<FightDataDefinition>();
            constants->setInFightMoveSpeed(*c.constant);
            ASSERT_TRUE(KWConfigures::Instance().Regist<FightDataDefinition>("FightDataDefinition"));
        }
        auto r = fighter(c.name);
        r.order->ForceX(1.0f, 0.3f, c.eventSpeed, 0, false);
        // A fresh role starts with 7, the value left in place when no constants exist. An event
        // speed of 10 beats the constant 3.5, while 0 and -2 are taken over unchanged.
        EXPECT_FLOAT_EQ(r.order->forceXBackMoveSpeed, c.runBack);
    }
    KWConfigures::Instance().reset();
}

TEST_F(CommandTest, TurnsFaceAPointAndScaleFollowsMirroring) {
    auto r = fighter("turn");
    // With no target object the role turns to the given point. It ends facing -z, a half turn,
    // within the 1 s that follows.
    r.order->LookAt(nullptr, {0, 0, -5}, false, {0, 1, 0}, rec.bundle(), 20);
    EXPECT_EQ(rec.calls, std::vector<std::string>{"active"});
    t.advance(1.0, 0.05);
    EXPECT_FALSE(r.order->UpdateLookAtFlag);
    EXPECT_EQ(rec.count("stop"), 1);
    EXPECT_NEAR(r.root->rotation().rotate({0, 0, 1}).z, -1.0f, 1e-3);
    r.order->LookAt(nullptr, {5, 0, 0}, true, {0, 1, 0}, nullptr, 20);
    // Stopping ends the turn at once, without waiting for the role to face the point.
    r.order->StopLookAt();
    EXPECT_FALSE(r.order->UpdateLookAtFlag);

    auto m = fighter("mirror", 2);
    m.data->_Data()->setScale(1.5);
    m.order->ResetScale();
    EXPECT_TRUE(platform::nearlyEqual(m.root->localScale(), {-1.5f, -1.5f, -1.5f}));
    const auto before = m.root->localScale();
    // ResetScale works from the data's 1.5 and not from the current scale, so this 1.2 leaves no
    // trace.
    m.order->SetScale(1.2f);
    m.order->ResetScale();
    EXPECT_EQ(m.root->localScale(), before);
    // Multiplies the data's scale and keeps the sign: -1.5 * 2 = -3 on all three axes.
    m.order->SetScaleDirect(2);
    EXPECT_TRUE(platform::nearlyEqual(m.root->localScale(), {-3, -3, -3}));
}

TEST_F(CommandTest, PathMovesShinesAndTurningAlongThePath) {
    auto& pathNode = t.scene().createRoot("Path");
    auto& path = pathNode.addComponent<platform::tween::WaypointPath>();
    path.id = 12;
    // Two legs of 2 units with a right-angle corner at {0, 0, 2}. The corner lets the test see the
    // role turn as well as move.
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{0, 0, 2}, Vec3{2, 0, 2}}) pathNode.createChild("wp").setPosition(p);
    platform::tween::WaypointPaths paths;
    paths.registerUnder(pathNode);
    // The numeric id 12 is looked up as text.
    ASSERT_EQ(paths.find("12"), &path);

    auto r = fighter("path");
    r.order->SetUpdateRotationByMovePath(true);
    EXPECT_EQ(r.data->ModelAttribute()->TurnSpeed(), 20);
    r.order->MoveByPath(&path, BehaviorState::Run, nullptr, 2, true);  // 4 units at 2: 2 s
    EXPECT_EQ(r.order->lastestMotionId, 3);
    // At speed 2 the role has covered 3 units by now: the whole first leg and half of the second,
    // hence {1, 0, 2}.
    t.advance(1.5, 0.1);
    EXPECT_TRUE(platform::nearlyEqual(r.root->position(), {1, 0, 2}, 1e-3f));
    EXPECT_NEAR(r.root->localEulerAngles().y, 90, 1.0);  // faces +x along the last leg
    t.advance(0.6, 0.1);
    EXPECT_TRUE(platform::nearlyEqual(r.root->position(), {2, 0, 2}, 1e-3f));
    EXPECT_EQ(r.order->lastestMotionId, 1);  // no bundle: idles at the end
    r.order->SetUpdateRotationByMovePath(false);
    // Switching the option off leaves the turn speed at 20.
    EXPECT_EQ(r.data->ModelAttribute()->TurnSpeed(), 20);

    auto s = fighter("shine");
    s.root->setPosition({1, 0, 0});
    // The path handed to the tween begins and ends at the role's own position, so the role visits
    // the given points and comes back.
    s.order->Shine({{3, 0, 0}, {3, 0, 3}}, 40, rec.bundle());
    auto* tween = s.root->getComponent<platform::tween::TGFC_nTween>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->suppliedPath.size(), 8u);
    EXPECT_EQ(tween->suppliedPath.front(), (Vec3{1, 0, 0}));
    EXPECT_EQ(tween->suppliedPath.back(), (Vec3{1, 0, 0}));
    EXPECT_EQ(rec.calls, std::vector<std::string>{"active"});
    // The cap of 200 steps, 20 s, turns a missing stop into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 200 && rec.count("stop") == 0; ++i) t.step(0.1);
    EXPECT_EQ(rec.count("stop"), 1);
    // The tween component is gone one frame after the stop callback, so the check has to wait for
    // that frame.
    t.step();
    EXPECT_EQ(s.root->getComponent<platform::tween::TGFC_nTween>(), nullptr);
}
