// Motions of a role template and the skill records its timed events launch.
namespace cpp com.oru.message

include "BattleCamera.thrift"

// What a motion is for. Value 2 is not used.
enum BehaviorState {
  Idle = 0
  Charge = 1
  Run = 3
  Walk = 4
  Navigate = 5
  Retreat = 6
  Hurt = 7
  AttackStance = 8
  Attack = 9
  Skill = 10
  Buffer = 11
  Dead = 12
  Respawn = 13
  Enter = 14
  JumpTo = 15
  SendMessage = 16
  Talk = 17
  LookAt = 18
  Flash = 19
  Dodge = 20
  Idle_InCity = 21
  Win = 22
  Fail = 23
  Capture_Start = 24
  Capture_LOOP = 25
  Capture_SUCC = 26
  Capture_FAIL = 27
  Dizzy = 28
  FightShow = 29
  Idle_Fun = 30
  Attack_S = 31
  Turn = 32
  Attack_Fail_See = 33
  Attack_Fail_Break = 34
  Attack_Fail_TargetIsDead = 35
  AttackStanceNormal = 36
  NpcIdle = 37
  FlyDead = 38
}

// One hit on one role.
struct SkillHarm {
  1: optional i32 targetObjectID
  2: optional byte damageType
  3: optional i32 damageHp
  4: optional byte bufferId
  5: optional i16 targetDander
  6: optional list<i32> bufferList
  7: optional bool isDead
  8: optional i32 tempDamageHp
  9: optional i16 changeDander
  10: optional byte defenseType
  11: optional i32 defenseValue
  12: optional bool isLastHarm
}

// One skill effect. There is no field 11.
struct SkillLiteData {
  1: optional i32 prefabId
  2: optional byte launchType
  3: optional byte targetType
  4: optional byte positionIndex
  5: optional double duration
  6: optional double flySpeed
  7: optional bool isCollider
  8: optional byte moveType
  9: optional double destroyDelayTime
  10: optional bool isValid
  12: optional i32 audioId
  13: optional double validDelay
  14: optional BattleCamera.CameraAnimation cameraAnim
  15: optional bool isWorld
  16: optional double validDistance
  17: optional bool isAllHurt
  18: optional byte targetPositionIndex
  19: optional i32 prefabVersion
  20: optional list<SkillHarm> harms
  21: optional bool handleHarm
  22: optional BattleCamera.CameraZYLAnimation cameraZYLAnim
  23: optional double forceX
  24: optional double forceY
  25: optional double forceXFlyDuration
  26: optional double forceXMoveBackSpeed
  27: optional double forceYDuration
  28: optional double forceXDamping
  29: optional bool forceXMoveBackAfterHarm
}

// The skill record of a timed event: the effect launched first and its
// follow-up; isNextSkill selects which one is active.
struct SkillLite {
  1: optional SkillLiteData currentSkillData
  2: optional SkillLiteData nextSkillData
  3: optional bool isNextSkill
}

// One entry of a role file's texture versions.
struct TextureVersionItem {
  1: optional byte textureIndex
  2: optional i32 version
}
