// The replay record that the 3D fight screen plays, built in memory from the
// server's fight record; never sent or received.
namespace cpp com.varn.messages

include "../account/PlayerRecord.thrift"
include "FightRecord.thrift"

// One target of an action with its hits.
struct AttackTarget {
  1: optional i32 targetObjectID
  2: optional byte attackerEffect
  3: optional list<FightRecord.HarmTargetResponse> harmTargetList
}

// One action of the replay.
struct FightActionResponseL {
  1: optional byte opType
  2: optional i32 attackerObjectID
  3: optional i16 attackerDander
  4: optional i32 skillID
  5: optional list<AttackTarget> attackTargetList
  6: optional i32 image
  7: optional i32 skill_image
  8: optional i32 round
  9: optional i32 action_id
  10: optional i32 mp
  11: optional i32 opration_id
  12: optional bool isplay
  13: optional byte skill_type
  14: optional bool isRanged
  15: optional bool isTrigger
  16: optional i32 attacker_mp
  17: optional i32 target_mp
  18: optional byte dander_state
}

// The replay record of one fight.
struct RpgFightResponse {
  1: optional byte resp_type
  2: optional byte result_type
  3: optional string fight_describe
  4: optional i32 attackerLoss
  5: optional i32 targetLoss
  6: optional map<byte, FightRecord.FightFriendDataResponse> attackerFriend
  7: optional map<byte, FightRecord.FightFriendDataResponse> targetFriend
  8: optional list<FightActionResponseL> fightActionList
  9: optional string attackerName
  10: optional string targetName
  11: optional i32 id
  12: optional i32 scene
  13: optional bool isLast
  14: optional bool isPass
  15: optional i32 attacker_fighting_capacity
  16: optional i32 target_fighting_capacity
  17: optional i32 general_id
  18: optional i32 leader_id
  19: optional i32 fight_time
  20: optional i32 opration_id
  21: optional list<FightRecord.FightSchemeActionResponse> fightActionSchemeList
  22: optional list<FightRecord.BorrowGeneralResponse> borrowGeneralList
  23: optional FightRecord.PlunderGarrisonResponse plunderGarrison
  24: optional list<i32> attacker_banner
  25: optional list<i32> target_banner
  26: optional list<PlayerRecord.ResourceResponse> listAward
  27: optional string fight_share_name
  28: optional byte isFightStrategy
  29: optional bool isSucc
  30: optional byte fightType
  31: optional i32 l_general_id
}

// Nothing in the client builds or reads it.
struct FightRoleData {
  1: optional i32 imageId
  2: optional byte textureIndex
  3: optional list<i32> motionIds
}
