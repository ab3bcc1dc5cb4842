// Through-dungeon (tollgate run) messages.
namespace cpp com.varn.messages

// Request 67. The sender sets all four fields on every request.
struct ThroughDungeonRequest {
  1: optional byte type
  2: optional i32 dungeonId
  3: optional i32 dungeonMapID
  4: optional i32 general_id
}

// Response 141. One gate.
struct ThroughDungeonGeneralResponse {
  1: optional i32 general_id
  2: optional i32 checkPointsNum
  3: optional string generalName
  4: optional bool isCanFight
  5: optional i32 imageID
  6: optional i32 strategy_icon
}

// Response 140. The state of the run.
struct ThroughDungeonGeneralListResponse {
  1: optional i32 dungeonId
  2: optional i32 currentDungeonMapId
  3: optional string currentDungeonMapName
  4: optional i32 refeshGold
  5: optional list<ThroughDungeonGeneralResponse> throughDungeonGeneralResponseList
  6: optional i32 cg_image_id
  7: optional i32 currentCheckPointsNum
  8: optional i32 notPassCheckPointsNum
  9: optional string dropItem
  10: optional bool canAatomatic
}

// One fight of an automatic run.
struct ThroughFightResponse {
  1: optional i32 general_id
  2: optional i32 exploit
  3: optional i32 itemID
  4: optional byte trait
  5: optional i32 itemImage
  6: optional string itemName
  7: optional i32 money
  8: optional i32 fragment
  9: optional ThroughDungeonGeneralResponse throughDungeonGeneralResponse
}

// Response 143. The result of an automatic run.
struct ThroughFightListResponse {
  1: optional list<ThroughFightResponse> throughFightResponseList
  2: optional list<ThroughDungeonGeneralResponse> throughDungeonGeneralResponseList
}
