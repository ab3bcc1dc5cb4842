// The role template: one file per role image holds exactly one Role, with its
// motions, their animations, clips and timed events.
namespace cpp com.oru.message

include "BattleCamera.thrift"
include "MotionSkill.thrift"

// A timed event of a clip. Every group of present fields is one action.
struct RoleAnimationEvent {
  1: optional double startDelay
  2: optional i32 skillParticlePrefabId
  3: optional double duration
  4: optional double wrapTime
  5: optional i32 activeCount
  6: optional double startTime
  7: optional string sendMessageReceiver
  8: optional string sendMessageMethod
  9: optional string sendMessageValue
  10: optional byte cameraAnimationType
  11: optional double cameraAnimationDuration
  12: optional i32 skillId
  13: optional byte weaponTag
  14: optional BattleCamera.CameraAnimation cameraAnim
  15: optional MotionSkill.SkillLite skillData
  16: optional double timeScale
  17: optional double timeScaleDuration
  18: optional byte blockType
  19: optional byte blockColorIndex
  20: optional double cancelBlockDelay
  21: optional i32 audioId
  22: optional i32 maxWrapCount
  23: optional i32 blockParticleId
  24: optional i32 aciveBufferId
  25: optional double forceX
  26: optional double forceY
  27: optional double forceXFlyDuration
  28: optional double forceXMoveBackSpeed
  29: optional double forceYDuration
  30: optional double forceXDamping
  31: optional bool forceXMoveBackAfterHarm
  32: optional double scale
  33: optional string skillPartName
  34: optional byte skillPartType
  35: optional i32 activeTargetBufferId
  36: optional i32 cancelTargetBufferId
  37: optional byte disapper
  38: optional double disapperDuration
  39: optional i32 activeSelfBufferId
  40: optional i32 cancelSelfBufferId
  41: optional bool playerStartFight
  42: optional byte guideOpType
  43: optional byte outageType
  44: optional bool actived
  45: optional i16 blockColorAlpha
  46: optional BattleCamera.CameraZYLAnimation cameraZYLAnim
}

// One clip of the role's model with its timed events.
struct RoleAnimationClip {
  1: optional i32 animationName
  2: optional double animSpeed
  3: optional double animDuration
  4: optional list<RoleAnimationEvent> events
  5: optional i32 audioId
  6: optional double fadeLength
  7: optional double timeScale
  8: optional byte jumpType
  9: optional double jumpSpeed
  10: optional bool showAnimationEvents
}

// One step of a motion; in an attack motion one step per attack target.
struct RoleAnimation {
  1: optional list<RoleAnimationClip> clips
  2: optional i32 animationId
  3: optional i32 targetInstanceId
  4: optional list<i32> harmIds
  5: optional list<MotionSkill.SkillHarm> harmList
  6: optional i32 multiHarmCount
  7: optional i32 multiHarmIndex
}

// One motion of a role; behaviorState holds a BehaviorState value.
struct RoleMotion {
  1: optional i32 motionId
  2: optional list<RoleAnimation> animtions
  3: optional byte behaviorState
  4: optional bool showAnimations
  5: optional bool jumpBackFlag
  6: optional list<i32> cacheAudioId
  7: optional list<i32> cacheBufferId
  8: optional list<i32> cacheSkillPrefabId
}

// The role's vital values.
struct RoleBaseAttribute {
  1: optional i32 health
  2: optional i32 maxHealth
  3: optional i32 dander
  4: optional i32 maxDander
  5: optional i32 mana
  6: optional i32 maxMana
  7: optional i32 regenerationHp
  8: optional i32 regenerationMana
  9: optional i32 regenerationDander
}

// How the model moves.
struct RoleModelAttribute {
  1: optional double idleAnimSpeed
  2: optional double walkAnimSpeed
  3: optional double runAnimSpeed
  4: optional double deathAnimSpeed
  5: optional double cheerAnimSpeed
  6: optional double runSpeed
  7: optional double walkSpeed
  8: optional double turnSpeed
  9: optional double attackRange
  10: optional double attackSpeed
  11: optional double jumpSpeed
}

// The template of one role image.
struct Role {
  1: optional i32 roleId
  2: optional i32 modelId
  3: optional string roleName
  4: optional i16 roleLevel
  5: optional RoleBaseAttribute baseAttribute
  6: optional RoleModelAttribute modelAttribute
  7: optional list<RoleMotion> motionList
  8: optional i32 instanceId
  9: optional i32 deathAudioId
  10: optional i32 appearAudioId
  11: optional i32 victoryAudioId
  12: optional i32 imageId
  13: optional double scale
  14: optional i32 cachePrefabVersion
  15: optional list<MotionSkill.TextureVersionItem> cacheTextureVersion
  16: optional list<i32> particleIds
  17: optional bool isMirror
  18: optional i32 icon
  19: optional bool cancelForceX
  20: optional bool cancelForceY
  21: optional byte textureSize
}
