/*
 * Checks how role templates and skill data are read, both from hand-written bytes and from objects
 * that are encoded and decoded again. The hex cases go through decodeHex and show that fields with
 * an unknown id or an unexpected type are skipped without spoiling the fields after them. The
 * round trip builds a role from the innermost camera outwards and then follows the same path
 * through the decoded copy. A separate case covers which of a skill's two data blocks is in use.
 */
#include <gtest/gtest.h>

#include "protocol/Codec.h"
#include "protocol/battle/RoleTemplate.h"
#include "protocol/rules/battle/SkillRules.h"

namespace {

using namespace com::oru::message;
using protocol::rules::battle::activeSkillData;

// The helper returns a value, and gtest's ASSERT macros only work in functions returning void, so
// failures are recorded with EXPECT. Callers therefore assert on the returned pointer before they
// use it.
template <class T>
std::shared_ptr<T> decodeHex(const char* text) {
    auto bytes = protocol::fromHex(text);
    EXPECT_TRUE(bytes);
    auto d = protocol::decode<T>(*bytes);
    EXPECT_TRUE(d) << d.error;
    return d.value;
}

// The flag alone chooses the block. Having next data present does not switch to it, and a skill
// with no data gives null.
TEST(SkillLite, ActiveData) {
    SkillLite skill;
    EXPECT_EQ(activeSkillData(skill), nullptr);
    auto current = std::make_shared<SkillLiteData>();
    auto next = std::make_shared<SkillLiteData>();
    skill.setCurrentSkillData(current);
    skill.setNextSkillData(next);
    EXPECT_EQ(activeSkillData(skill), current);
    skill.setIsNextSkill(true);
    EXPECT_EQ(activeSkillData(skill), next);
    skill.setIsNextSkill(false);
    EXPECT_EQ(activeSkillData(skill), current);
}

TEST(RoleTemplate, ReadsTemplateFileFields) {
    // Skipping must consume exactly the bytes of the unwanted value, including the list nested in
    // the unknown struct. One byte too many or too few would misplace textureSize and every field
    // after it.
    auto role = decodeHex<Role>(
        "08000d00000005"                                  // scale sent as i32: skipped
        "0c0016 0f0001 08 00000002 00000001 00000002 00"  // unknown id 22, a struct with a list
        "030015c8"                                        // textureSize 200
        "0b0003 00000002 6162"                            // roleName "ab"
        "0f0007 0c 00000001 080001 00000004 030003 1f 00" // one motion: id 4, state 31
        "00");
    ASSERT_TRUE(role);
    // The id belongs to scale but the wire type does not match, so the field stays unset and the
    // decode still succeeds.
    EXPECT_FALSE(role->__isset.scale);
    // The byte c8 would be -56 if read as signed, so 200 shows that the field is treated as
    // unsigned.
    EXPECT_EQ(role->TextureSize(), 200);
    EXPECT_EQ(role->RoleName(), "ab");
    ASSERT_TRUE(role->MotionList());
    ASSERT_EQ(role->MotionList()->size(), 1u);
    const auto& motion = *(*role->MotionList())[0];
    EXPECT_EQ(motion.MotionId(), 4);
    EXPECT_EQ(motion.BehaviorState(), static_cast<uint8_t>(BehaviorState::Attack_S));
    EXPECT_FALSE(motion.__isset.jumpBackFlag);
}

TEST(RoleTemplate, SkillDataSkipsFieldEleven) {
    // Field 11 holds 0x63 and is passed over, field 12 gives the audio id 7, and field 10 gives
    // the valid flag. Id 10 comes last here, so reading does not depend on ascending ids.
    auto data = decodeHex<SkillLiteData>("08000b00000063 08000c00000007 02000a01 00");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->AudioId(), 7);
    EXPECT_TRUE(data->IsValid());
}

TEST(RoleTemplate, NestedEventRoundTrip) {
    // One camera object is used both in the skill data and directly in the event. It is written at
    // both places, which is why both are checked after decoding.
    auto camera = std::make_shared<CameraZYLAnimation>();
    camera->setTargetType(3);
    camera->setPositionIndex(99);
    camera->setHorizontalAngle(350.0);
    auto data = std::make_shared<SkillLiteData>();
    data->setPrefabId(2220153);
    data->setCameraZYLAnim(camera);
    auto skill = std::make_shared<SkillLite>();
    skill->setCurrentSkillData(data);
    auto event = std::make_shared<RoleAnimationEvent>();
    event->setStartDelay(0.25);
    event->setSkillData(skill);
    event->setBlockColorAlpha(255);
    event->setCameraZYLAnim(camera);
    auto clip = std::make_shared<RoleAnimationClip>();
    clip->setEvents(std::make_shared<std::vector<std::shared_ptr<RoleAnimationEvent>>>(1, event));
    auto animation = std::make_shared<RoleAnimation>();
    animation->setClips(std::make_shared<std::vector<std::shared_ptr<RoleAnimationClip>>>(1, clip));
    auto motion = std::make_shared<RoleMotion>();
    motion->setAnimtions(std::make_shared<std::vector<std::shared_ptr<RoleAnimation>>>(1, animation));
    Role role;
    role.setMotionList(std::make_shared<std::vector<std::shared_ptr<RoleMotion>>>(1, motion));
    // The repeated 5 and the unsorted 2 would expose a container that removed duplicates or
    // reordered the ids.
    role.setParticleIds(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{5, 5, 2}));

    auto encoded = protocol::encode(role);
    ASSERT_TRUE(encoded) << encoded.error;
    auto back = protocol::decode<Role>(encoded.bytes);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back.value->ParticleIds(), (std::vector<int32_t>{5, 5, 2}));
    const auto& e = *(*(*(*(*back.value->MotionList())[0]->Animtions())[0]->Clips())[0]->Events())[0];
    // The values 0.25 and 350.0 have exact binary forms, so comparing them with plain equality is
    // sound.
    EXPECT_EQ(e.StartDelay(), 0.25);
    EXPECT_EQ(e.BlockColorAlpha(), 255);
    ASSERT_TRUE(e.SkillData() && e.SkillData()->CurrentSkillData());
    const auto& d = *e.SkillData()->CurrentSkillData();
    EXPECT_EQ(d.PrefabId(), 2220153);
    ASSERT_TRUE(d.CameraZYLAnim());
    EXPECT_EQ(d.CameraZYLAnim()->PositionIndex(), 99);
    EXPECT_EQ(d.CameraZYLAnim()->HorizontalAngle(), 350.0);
    // A nested field that was never set must come back unset, not as an empty object.
    EXPECT_FALSE(e.SkillData()->__isset.nextSkillData);
    ASSERT_TRUE(e.CameraZYLAnim());
    EXPECT_EQ(e.CameraZYLAnim()->TargetType(), 3);
}

} // namespace
