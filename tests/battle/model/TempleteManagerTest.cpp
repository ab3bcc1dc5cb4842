// Role templates: time scaling, multi-hit counts, the cache and the copies for real use.

#include "battle/model/BattleModelFixture.h"

#include <gtest/gtest.h>

namespace {

using com::oru::manager::TempleteManager;
using nlohmann::json;

// Speed is 1.0 so that the scaled speed equals the scale factor itself. Keys in `extra` replace
// the defaults of the same name.
json clip(double duration, json extra = json::object()) {
    json c = {{"animationName", 1}, {"animSpeed", 1.0}, {"animDuration", duration}};
    c.update(extra);
    return c;
}

// Wraps the clips in a single animation, so the tests find each motion's animation at index 0.
json motion(int id, int state, json clips, json extra = json::object()) {
    json m = {{"motionId", id}, {"behaviorState", state}, {"animtions", json::array({{{"clips", clips}}})}};
    m.update(extra);
    return m;
}

// wrapTime and maxWrapCount are filled in on purpose: whether they survive the pretreatment shows
// if the event was taken as a launch of a valid skill.
json skillEvent(bool currentValid, bool nextValid) {
    return {{"startDelay", 0.3},
            {"wrapTime", 0.3},
            {"maxWrapCount", 2},
            {"skillData",
             {{"currentSkillData", {{"prefabId", 701}, {"isValid", currentValid}}},
              {"nextSkillData", {{"prefabId", 702}, {"isValid", nextValid}}}}}};
}

// Idle, Run and Attack motions with one clip each; the attack clip carries `events`.
json sampleRole(json attackEvents = json::array()) {
    // The order of the motion list matters, as the tests use positions: 0 is Idle, 1 is Run, 2 is
    // Attack. The motion ids 5000, 5003 and 5001 do not follow that order.
    json idle = motion(5000, 0, json::array({clip(1.0)}));
    // A count that no calculation here would give, so a test can see that Idle's value is left
    // alone.
    idle["animtions"][0]["multiHarmCount"] = 7;
    return {{"roleId", 10001},
            {"modelId", 1201},
            {"roleName", "r"},
            {"imageId", 10001},
            {"modelAttribute", {{"runSpeed", 4.0}, {"walkSpeed", 2.0}}},
            {"motionList",
             json::array({idle, motion(5003, 3, json::array({clip(1.0, {{"jumpSpeed", 3.0}})})),
                          motion(5001, 9, json::array({clip(1.0, {{"events", attackEvents}})}))})}};
}

class TempleteManagerTest : public tk::test::BattleModelFixture {
protected:
    TempleteManager& manager = TempleteManager::Instance();

    // `motion` is a position in the motion list, not a motion id; at() throws if the role has
    // fewer motions.
    static const com::oru::message::RoleAnimation& anim(const TempleteManager::RolePtr& role, int motion) {
        return *role->MotionList()->at(static_cast<std::size_t>(motion))->Animtions()->at(0);
    }
    static const com::oru::message::RoleAnimationClip& clipOf(const TempleteManager::RolePtr& role, int motion) {
        return *anim(role, motion).Clips()->at(0);
    }
};

TEST_F(TempleteManagerTest, TimesFollowTheFightScaleAndRunMotionsGoFaster) {
    struct Case {
        const char* name;
        json definition;  // null: none registered
        double idle, run;
    };
    // Times are divided by the scale, and Run uses a scale 1.25 times as large. With the default
    // 1.5 that is 1.875, so a clip of 1.0 becomes 0.533; with 2.0 it is 2.5, so the clip becomes
    // 0.4.
    const Case cases[] = {
        {"no definition", nullptr, 1.0 / 1.5, 1.0 / 1.875},
        {"scale 1.0 counts as absent", {{"timeScale", 1.0}}, 1.0 / 1.5, 1.0 / 1.875},
        {"no timeScale", {{"boutDelay", 1.0}}, 1.0 / 1.5, 1.0 / 1.875},
        {"scale 2.0", {{"timeScale", 2.0}}, 0.5, 0.4},
        // A scale of 0 or below would divide every time by nothing or turn it negative.
        {"scale 0 counts as absent", {{"timeScale", 0.0}}, 1.0 / 1.5, 1.0 / 1.875},
        {"a negative scale counts as absent", {{"timeScale", -2.0}}, 1.0 / 1.5, 1.0 / 1.875},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the definition of the previous case; without this the "no definition" state
        // would depend on the order of the cases.
        com::oru::manager::KWConfigures::Instance().reset();
        if (!c.definition.is_null()) setFightDefinition(c.definition);
        auto role = std::make_shared<com::oru::message::Role>();
        role->fromJson(sampleRole());
        // Changes the role in place and bypasses the cache, so each case starts from unscaled
        // times.
        manager.resetTime(*role);
        EXPECT_NEAR(clipOf(role, 0).AnimDuration(), c.idle, 1e-6);
        EXPECT_NEAR(clipOf(role, 1).AnimDuration(), c.run, 1e-6);
        // The speed value is divided like the duration, not multiplied.
        EXPECT_NEAR(clipOf(role, 0).AnimSpeed(), c.idle, 1e-6);
        EXPECT_DOUBLE_EQ(role->ModelAttribute()->RunSpeed(), 6.0);  // x 1.5 whatever the scale
        EXPECT_DOUBLE_EQ(role->ModelAttribute()->WalkSpeed(), 2.0);
    }
}

TEST_F(TempleteManagerTest, EventTimesScaleAndJumpSpeedIsMultiplied) {
    // The first event has plain times, the second zeros, and the third times nested in the camera
    // and skill records. They sit in the attack motion, so the plain scale 1.5 applies: 0.3
    // becomes 0.2.
    json events = json::array({{{"startDelay", 0.3}, {"timeScaleDuration", 0.3}, {"duration", 0.9}},
                               {{"startDelay", 0.0}, {"timeScaleDuration", 0.0}},
                               {{"startDelay", 0.6},
                                {"cameraAnim", {{"zoomInDuration", 0.3}, {"stayTime", 1.5}}},
                                {"skillData", {{"currentSkillData", {{"duration", 0.6}, {"validDelay", 0.15}}}}}}});
    auto role = std::make_shared<com::oru::message::Role>();
    role->fromJson(sampleRole(events));
    manager.resetTime(*role);

    // Run motion: scale 1.875 multiplies the jump speed.
    EXPECT_NEAR(clipOf(role, 1).JumpSpeed(), 3.0 * 1.875, 1e-6);
    const auto& ev = *clipOf(role, 2).Events();
    EXPECT_NEAR(ev[0]->StartDelay(), 0.2, 1e-9);
    EXPECT_NEAR(ev[0]->TimeScaleDuration(), 0.2, 1e-9);
    EXPECT_DOUBLE_EQ(ev[0]->Duration(), 0.9);  // not scaled
    EXPECT_FALSE(ev[0]->__isset.wrapTime);     // absent stays absent
    // A time scale duration of zero is raised to the minimum, while a start delay of zero is an
    // ordinary value.
    EXPECT_DOUBLE_EQ(ev[1]->TimeScaleDuration(), TempleteManager::MIN_SCALE_TIME);
    EXPECT_NEAR(ev[2]->CameraAnim()->ZoomInDuration(), 0.2, 1e-9);
    EXPECT_NEAR(ev[2]->CameraAnim()->StayTime(), 1.0, 1e-9);
    // Nested records follow the same rule as events: a time that was not in the file is not
    // created by scaling.
    EXPECT_FALSE(ev[2]->CameraAnim()->__isset.zoomOutDuration);
    EXPECT_NEAR(ev[2]->SkillData()->CurrentSkillData()->Duration(), 0.4, 1e-9);
    // 0.15 / 1.5 = 0.1, so the delay keeps its place relative to the duration, which went from 0.6
    // to 0.4.
    EXPECT_NEAR(ev[2]->SkillData()->CurrentSkillData()->ValidDelay(), 0.1, 1e-9);
}

TEST_F(TempleteManagerTest, AttackAnimationsCountTheEventsThatLaunchAValidSkill) {
    // An event counts once if its current or its next skill is valid, even when both are. The
    // first three count, the fourth has no valid skill and the fifth no skill at all, which gives
    // 3.
    json three = json::array({skillEvent(true, false), skillEvent(false, true), skillEvent(true, true),
                              skillEvent(false, false), {{"startDelay", 1.0}, {"wrapTime", 0.5}}});
    auto role = std::make_shared<com::oru::message::Role>();
    role->fromJson(sampleRole(three));
    manager.pretreatment(*role);
    EXPECT_EQ(anim(role, 2).MultiHarmCount(), 3);
    const auto& ev = *clipOf(role, 2).Events();
    for (int i : {0, 1, 2}) {
        // A repeating launch would strike more often than the count says, so both repeat fields
        // are removed from the events that count.
        EXPECT_FALSE(ev[i]->__isset.wrapTime) << i;
        EXPECT_FALSE(ev[i]->__isset.maxWrapCount) << i;
    }
    EXPECT_TRUE(ev[3]->__isset.wrapTime);  // its skills are not valid: it may repeat
    EXPECT_TRUE(ev[4]->__isset.wrapTime);
    EXPECT_EQ(anim(role, 0).MultiHarmCount(), 7);  // Idle keeps the file value

    auto none = std::make_shared<com::oru::message::Role>();
    none->fromJson(sampleRole());
    manager.pretreatment(*none);
    // An attack without any launching event still counts as one hit, so the count can serve as a
    // divisor.
    EXPECT_EQ(anim(none, 2).MultiHarmCount(), 1);
}

TEST_F(TempleteManagerTest, ReadsOnceAndHandsOutCopiesThatShareNoPlaybackState) {
    putRoleFile(10001, sampleRole(json::array({skillEvent(true, false)})));
    // With the last argument false the caller gets the cached object itself; with true it gets a
    // copy of it.
    auto cached = manager.LoadRole(10001, false, false);
    ASSERT_TRUE(cached);
    EXPECT_NEAR(clipOf(cached, 0).AnimDuration(), 1.0 / 1.5, 1e-9);

    // A newer file is not read again: the cache answers.
    putRoleFile(10001, sampleRole());
    // Compares pointers: the same object comes back, although the file on disk now has no events.
    EXPECT_EQ(manager.LoadRole(10001, false, false), cached);
    auto a = manager.LoadRole(10001, false, true);
    auto b = manager.LoadRole(10001, false, true);
    ASSERT_TRUE(a && b);
    // Four loads, one lookup: the copies are made from the cached role and not from the file.
    EXPECT_EQ(lookups, 1);
    EXPECT_NE(a, cached);
    EXPECT_NEAR(clipOf(a, 0).AnimDuration(), 1.0 / 1.5, 1e-9);  // scaled once, not again
    // Compared level by level, because a copy that shared even one motion, animation or clip would
    // let two roles on the field change each other's playback.
    for (std::size_t m = 0; m < 3; ++m) {
        const auto& ma = a->MotionList()->at(m);
        const auto& mb = b->MotionList()->at(m);
        EXPECT_NE(ma, mb);
        EXPECT_NE(ma->Animtions()->at(0), mb->Animtions()->at(0));
        EXPECT_NE(ma->Animtions()->at(0)->Clips()->at(0), mb->Animtions()->at(0)->Clips()->at(0));
    }
    EXPECT_NE(clipOf(a, 2).Events()->at(0), clipOf(b, 2).Events()->at(0));
    // The copy must be separate from the cached role too, or playing it would alter each later
    // copy.
    EXPECT_NE(clipOf(a, 2).Events()->at(0), clipOf(cached, 2).Events()->at(0));
}

TEST_F(TempleteManagerTest, MissingOrBrokenFilesGiveNoneAndAreTriedAgain) {
    EXPECT_EQ(manager.LoadRole(10009, false, true), nullptr);
    EXPECT_EQ(manager.LoadRole(10009, false, true), nullptr);
    // One lookup per call: a failed load leaves nothing in the cache that would block the next
    // attempt.
    EXPECT_EQ(lookups, 2);

    // The length is passed explicitly because the literal contains a zero byte, at which the
    // string would otherwise end.
    putRawRoleFile(10010, std::string("\x0c\x00\x07\x0f", 4));  // a struct field cut short
    EXPECT_EQ(manager.LoadRole(10010, false, false), nullptr);
    putRoleFile(10010, sampleRole());
    // The same image id loads as soon as its file is readable, without a reset of the manager.
    EXPECT_NE(manager.LoadRole(10010, false, false), nullptr);
}

TEST_F(TempleteManagerTest, SimulationReadsTheBuiltInTemplateFreshEachTime) {
    auto a = manager.LoadRole(10001, true, false);
    auto b = manager.LoadRole(10001, true, false);
    ASSERT_TRUE(a && b);
    // Two different objects although no copy was asked for, so simulations do not share a cached
    // role.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->ModelId(), 1201);
    EXPECT_EQ(lookups, 0);  // the resource rows are not asked
    // The built-in attack motion launches three valid skills.
    for (const auto& m : *a->MotionList()) {
        // Behaviour state 9 is the attack motion, as in sampleRole.
        if (m->BehaviorState() == 9) {
            EXPECT_EQ(m->Animtions()->at(0)->MultiHarmCount(), 3);
        }
    }
    // An id without a built-in template gives null, as a missing downloaded file does.
    EXPECT_EQ(manager.LoadRole(99999, true, false), nullptr);
}

TEST_F(TempleteManagerTest, RoleCopyCarriesTheListedFieldsOnly) {
    json role = sampleRole(json::array({{{"startDelay", 0.3},
                                         {"wrapTime", 0.3},
                                         {"startTime", 2.0},
                                         {"activeCount", 2},
                                         {"actived", true},
                                         {"blockColorIndex", 3},
                                         {"sendMessageMethod", "OnHit"},
                                         {"cameraAnim", {{"stayTime", 1.0}}},
                                         {"cameraZYLAnim", {{"radius", 8.0}}},
                                         {"skillData", {{"isNextSkill", false}, {"nextSkillData", {{"prefabId", 9}}}}}}}));
    // These lines add both fields that a copy carries and fields that it must leave behind, so
    // that a missing field in the copy cannot be explained by a missing one in the file.
    role["scale"] = 0.8;
    role["roleLevel"] = 5;
    role["particleIds"] = {1, 2};
    role["baseAttribute"] = {{"health", 50}};
    role["motionList"][2]["cacheBufferId"] = {2};
    role["motionList"][2]["animtions"][0]["targetInstanceId"] = 4;
    role["motionList"][2]["animtions"][0]["harmIds"] = {1};
    role["motionList"][2]["animtions"][0]["multiHarmIndex"] = 2;
    putRoleFile(10001, role);
    auto cached = manager.LoadRole(10001, false, false);
    auto copy = manager.LoadRole(10001, false, true);
    ASSERT_TRUE(copy);

    EXPECT_EQ(copy->RoleId(), 10001);
    EXPECT_EQ(copy->ImageId(), 10001);
    EXPECT_DOUBLE_EQ(copy->Scale(), 0.8);
    EXPECT_FALSE(copy->__isset.roleLevel);
    EXPECT_FALSE(copy->__isset.isMirror);
    ASSERT_TRUE(copy->ParticleIds());
    // A list of its own with equal content, unlike the buffer list of a hit, which is shared.
    EXPECT_NE(copy->ParticleIds(), cached->ParticleIds());
    EXPECT_EQ(*copy->ParticleIds(), (std::vector<int32_t>{1, 2}));
    // The file's health of 50 is left behind, but the record itself exists and can be filled
    // without a null check.
    EXPECT_FALSE(copy->BaseAttribute()->__isset.health);  // a new empty record
    // 4.0 * 1.5 = 6.0. Scaling the copy again would give 9.0.
    EXPECT_DOUBLE_EQ(copy->ModelAttribute()->RunSpeed(), 6.0);
    EXPECT_EQ(*copy->MotionList()->at(2)->CacheBufferId(), (std::vector<int32_t>{2}));

    const auto& a = anim(copy, 2);
    EXPECT_EQ(a.MultiHarmCount(), 1);
    EXPECT_TRUE(a.__isset.multiHarmIndex);
    // The file says 2, but a copy starts from the first hit. The index is present because the
    // animation has a count.
    EXPECT_EQ(a.MultiHarmIndex(), 0);
    EXPECT_FALSE(a.__isset.targetInstanceId);
    EXPECT_FALSE(a.__isset.harmIds);
    EXPECT_FALSE(a.__isset.harmList);
    EXPECT_FALSE(anim(copy, 1).__isset.multiHarmIndex);  // no count, no index

    const auto& ev = *clipOf(copy, 2).Events()->at(0);
    // What playback changes, such as the active flag and count, is not taken over, even though the
    // file sets it.
    EXPECT_FALSE(ev.__isset.actived);
    EXPECT_FALSE(ev.__isset.wrapTime);
    EXPECT_FALSE(ev.__isset.startTime);
    EXPECT_FALSE(ev.__isset.activeCount);
    EXPECT_FALSE(ev.__isset.cameraAnim);
    EXPECT_EQ(ev.BlockColorIndex(), 3);
    EXPECT_EQ(ev.SendMessageMethod(), "OnHit");
    EXPECT_DOUBLE_EQ(ev.CameraZYLAnim()->Radius(), 8.0);
    EXPECT_TRUE(ev.CameraZYLAnim()->__isset.targetType);  // always carried
    EXPECT_FALSE(ev.SkillData()->__isset.isNextSkill);     // false is not carried
    // Only the next skill was in the file, and the copy does not invent an empty current one.
    EXPECT_FALSE(ev.SkillData()->__isset.currentSkillData);
    EXPECT_EQ(ev.SkillData()->NextSkillData()->PrefabId(), 9);
}

TEST_F(TempleteManagerTest, SkillDataCopyKeepsTheHitsBufferListsAndDropsKnockBack) {
    com::oru::message::SkillLiteData src;
    src.fromJson({{"prefabId", 7},
                  {"duration", 0.5},
                  {"isValid", false},
                  {"prefabVersion", 3},
                  {"handleHarm", true},
                  {"forceX", 2.0},
                  {"cameraAnim", {{"stayTime", 1.0}}},
                  {"cameraZYLAnim", {{"targetType", 2}, {"delay", 0.25}}},
                  {"harms", json::array({{{"targetObjectID", 4}, {"damageHp", 120}, {"bufferList", {5, 6}}, {"isDead", true}}})}});
    auto copy = TempleteManager::CloneSkillLiteData(src);
    // Of these four only prefabId is set in the source. The other three are written regardless, so
    // their presence in a copy says nothing about the source.
    EXPECT_TRUE(copy->__isset.prefabId && copy->__isset.launchType && copy->__isset.targetType &&
                copy->__isset.positionIndex);
    EXPECT_DOUBLE_EQ(copy->Duration(), 0.5);
    // The source holds false here, and the copy still marks the field as present, unlike
    // isNextSkill in the role copy.
    EXPECT_TRUE(copy->__isset.isValid);
    EXPECT_FALSE(copy->__isset.flySpeed);
    for (bool dropped : {copy->__isset.prefabVersion, copy->__isset.handleHarm, copy->__isset.forceX,
                         copy->__isset.cameraAnim})
        EXPECT_FALSE(dropped);
    ASSERT_EQ(copy->Harms()->size(), 1u);
    const auto& harm = *copy->Harms()->at(0);
    // The hit records are new objects, so changing the damage in a copy leaves the source alone.
    EXPECT_NE(copy->Harms()->at(0), src.Harms()->at(0));
    EXPECT_EQ(harm.DamageHp(), 120);
    // Neither field was set in the source: like the skill's own basic fields, they are always
    // carried.
    EXPECT_TRUE(harm.__isset.damageType && harm.__isset.bufferId);
    EXPECT_TRUE(harm.IsDead());
    EXPECT_FALSE(harm.__isset.targetDander);
    // Changing this list through the copy changes the source as well.
    EXPECT_EQ(harm.BufferList(), src.Harms()->at(0)->BufferList());  // the same list object
    EXPECT_NE(copy->CameraZYLAnim(), src.CameraZYLAnim());
    EXPECT_EQ(copy->CameraZYLAnim()->TargetType(), 2);
    EXPECT_DOUBLE_EQ(copy->CameraZYLAnim()->Delay(), 0.25);
    // An absent radius stays absent, although the camera record around it was copied.
    EXPECT_FALSE(copy->CameraZYLAnim()->__isset.radius);
}

}  // namespace
