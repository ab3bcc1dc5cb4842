// The battle copy of a placed unit, and the records of the same family that the client
// carries without using them (the load list of a role and the battle studio's scenes).
namespace cpp com.oru.message

include "RoleTemplate.thrift"

// What the battle needs of one placed unit; built in memory from the server's unit record.
struct FightFriendDataResponseL {
  1: optional i32 role_instance_id
  2: optional string role_name
  3: optional i32 maxHp
  4: optional i16 dander
  5: optional i32 image
  6: optional i32 icon
  7: optional i32 star_lvl
  8: optional i32 hp
  9: optional list<i32> equipment_buff
  10: optional byte state
  11: optional i64 current_exp
  12: optional bool disappear
  13: optional byte chartlet_index
  14: optional i32 general_id
  15: optional list<i32> motion_id_list
}

// One role to be loaded.
struct FightRoleDataL {
  1: optional i32 imageId
  2: optional byte textureIndex
  3: optional list<i32> motionIds
}

// One role of a studio scene; id 3 is not used.
struct NSE_Role {
  1: optional i32 imageId
  2: optional byte cell
  4: optional RoleTemplate.Role data
  5: optional bool showRoleMotion
  6: optional double showRoleMotionScrollViewX
  7: optional double showRoleMotionScrollViewY
  8: optional i32 instanceId
  9: optional i32 targetInstanceId
  10: optional i32 motionId
  11: optional i32 skillId
  12: optional bool isEnemy
}

// One side of a studio scene; id 2 is not used.
struct NSE_Team {
  1: optional bool isEnemy
  3: optional list<NSE_Role> generals
  4: optional double showGeneralScrollViewX
  5: optional double showGeneralScrollViewY
}

// A scene of the battle studio.
struct NSE_Fight {
  1: optional NSE_Team attacker
  2: optional NSE_Team defender
}
