// Campaign dungeon messages: map points, their generals, sweep rounds and
// award boxes.
namespace cpp com.varn.messages

include "../account/PlayerRecord.thrift"

// Request 32. Every campaign action; type selects the operation.
struct DungeonRequest {
  1: optional byte type
  2: optional i32 dungeonId
  3: optional i32 dungeonMapID
  4: optional i32 general_id
  5: optional bool ischecked
  6: optional i32 award_id
  7: optional i32 borrow_general_id
  8: optional i32 event_award
}

// Response 43. One map point, or (dungeonType 3) the completion award.
struct DungeonModelResponse {
  1: optional i32 dungeonMapIndex
  2: optional i32 dungeonMapID
  3: optional string dungeonMapName
  4: optional byte dungeonType
  5: optional bool isCanFight
  6: optional i32 imageID
  7: optional i32 where_x
  8: optional i32 where_y
  9: optional i32 arrowhead_x
  10: optional i32 arrowhead_y
  11: optional i32 arrowhead_rx
  12: optional i32 arrowhead_ry
  13: optional i32 arrowhead_rz
  14: optional i32 dungeonId
  15: optional bool isCapture
  16: optional bool isCanReceiveAward
  17: optional string stateDesc
  18: optional PlayerRecord.ResourceListResponse resource
  19: optional byte left_right
  20: optional i32 belle_icon
}

// Response 44. The map of one dungeon.
struct DungeonMapResponse {
  1: optional i32 currentDungeonId
  2: optional string currentDungeoNname
  3: optional i32 lastDungeonId
  4: optional string lastDungeonName
  5: optional i32 nextDungeonId
  6: optional string nextDungeonName
  7: optional i32 dungeonImageID
  8: optional list<DungeonModelResponse> dungeonModelResponseList
}

// Response 45. One enemy general's details.
struct DungeonGeneralModelResponse {
  1: optional i32 general_id
  2: optional string generalName
  3: optional string generalDesc
  4: optional i32 level
  5: optional bool isCurrentDungeonGeneral
  6: optional bool isCanFight
  7: optional i32 imageID
  8: optional i32 exploit
  9: optional i32 itemID
  10: optional byte trait
  11: optional i32 itemImage
  12: optional string itemName
  13: optional string itemRate
  14: optional i32 money
  15: optional i32 strategy_icon
  16: optional i32 fighting_capacity
  17: optional map<byte, i32> generalEmbattle
  18: optional list<PlayerRecord.ResourceResponse> resourceResponseList
  19: optional string questTarget
  20: optional i32 icon
}

// Response 67. One general's place on a map point.
struct DungeonGeneralResponse {
  1: optional i32 general_id
  2: optional bool isLocked
  3: optional DungeonGeneralModelResponse dungeonGeneralModelResponse
}

// One award box.
struct AwardBoxRensponse {
  1: optional i32 dungeonId
  2: optional i32 dungeonMapID
  3: optional bool isHasBox
  4: optional i32 award_id
  5: optional byte award_type
  6: optional i16 award_icon
  7: optional PlayerRecord.ResourceListResponse resourceList
}

// Response 98. The award boxes of one map point, or awards already granted
// (dungeonMapID -1).
struct AwardBoxListRensponse {
  1: optional i32 dungeonId
  2: optional i32 dungeonMapID
  3: optional list<AwardBoxRensponse> awardBoxRensponseList
}

// Response 46. The generals of one map point with its award boxes.
struct DungeonGeneralListResponse {
  1: optional byte type
  2: optional string dungeonName
  3: optional list<DungeonGeneralResponse> dungeonGeneralResponseList
  4: optional i32 cg_image_id
  5: optional AwardBoxListRensponse awardBoxList
  6: optional i32 dungeonMapID
  7: optional i32 dungeonID
}

// Response 54. One sweep round or one automatic hero-dungeon fight.
struct DungeonFightResponse {
  1: optional bool isSucc
  2: optional byte result_type
  3: optional string fight_describe
  4: optional i32 attackerLoss
  5: optional i32 targetLoss
  6: optional string attackerName
  7: optional string targetName
  8: optional i32 id
  9: optional i32 exploit
  10: optional i32 itemID
  11: optional byte trait
  12: optional i32 itemImage
  13: optional string itemName
  14: optional i32 scene
  15: optional i32 money
  16: optional i32 fragment
  17: optional i32 exp
  18: optional list<PlayerRecord.ResourceResponse> listAward
}
