// Bloody battle messages: checkpoints, line-ups and enemy groups.
namespace cpp com.varn.messages

include "../account/PlayerRecord.thrift"

// Request 88. One operation of the mode, reqType 1 to 10.
struct BloodyBattleRequest {
  1: optional byte reqType
  2: optional i32 dungeonId
  3: optional i32 dungeonMapID
  4: optional i32 dungeon_general_id
  5: optional i32 general_id
  6: optional byte site
  7: optional i32 friend_user_id
}

// Response 191. One checkpoint of the menu.
struct BloodyBattleCheckpointResponse {
  1: optional i32 dungeonId
  2: optional string checkpointName
  3: optional bool canfight
  4: optional bool hasAward
  5: optional byte starLevel
  6: optional i32 progress_num
  7: optional i32 max_num
  8: optional i32 image
  9: optional string unlock_desc
}

// Response 192. One unit on a grid; site_id 255 means off the line-up.
struct BloodyBattleEmbattleResponse {
  1: optional byte site_id
  2: optional i32 general_id
  3: optional string general_name
  4: optional i32 general_level
  5: optional i32 icon
  6: optional i32 hp
  7: optional i32 maxHp
  8: optional i16 dander
  9: optional i16 release_skill_dander
  10: optional bool dead
  11: optional i32 objectID
  12: optional i32 instanceId
  13: optional byte trait
}

// Response 194. One enemy group.
struct BloodyBattleEmbattleListResponse {
  1: optional i32 dungeonId
  2: optional i32 dungeonMapID
  3: optional i32 dungeon_general_id
  4: optional list<BloodyBattleEmbattleResponse> monsterEmbattleResponseList
  5: optional bool hadFighted
  6: optional bool last_monster
  7: optional string generalDesc
  8: optional string general_name
}

// Response 193. The mode's state: respType 1 checkpoint list, 2 checkpoint
// entered, 3 enemies reset.
struct BloodyBattleResponse {
  1: optional byte respType
  2: optional list<BloodyBattleCheckpointResponse> bloodyBattleCheckpointResponse
  3: optional bool reciveAllAward
  4: optional i32 needGold
  5: optional string checkPointName
  6: optional list<BloodyBattleEmbattleResponse> playerEmbattleList
  7: optional list<BloodyBattleEmbattleListResponse> monsterEmbattleList
  8: optional PlayerRecord.ResourceListResponse resource
  9: optional map<i32, string> fightLogIdMap
}
