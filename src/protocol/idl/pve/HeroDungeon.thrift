// Hero dungeon messages.
namespace cpp com.varn.messages

include "Dungeon.thrift"

// Request 42. The sender sets all seven fields on every request.
struct BossDungeonRequest {
  1: optional byte type
  2: optional i32 dungeonId
  3: optional i32 dungeonMapID
  4: optional i32 general_id
  5: optional bool ischecked
  6: optional i32 borrow_general_id
  7: optional bool isSell
}

// Response 66. One general of a hero-dungeon map.
struct BossDungeonGeneralResponse {
  1: optional i32 general_id
  2: optional bool isLocked
  3: optional Dungeon.DungeonGeneralModelResponse dungeonGeneralModelResponse
}

// Response 65. One map of the hero dungeon with its generals.
struct BossDungeonGeneralListResponse {
  1: optional i32 dungeonId
  2: optional i32 currentDungeonMapId
  3: optional string currentDungeonMapName
  4: optional i32 lastDungeonMapId
  5: optional string lastDungeonMapName
  6: optional i32 nextDungeonMapId
  7: optional string nextDungeonMapName
  8: optional i32 refeshGold
  9: optional list<BossDungeonGeneralResponse> bossDungeonGeneralResponseList
  10: optional i32 cg_image_id
  11: optional string dropContent
}
