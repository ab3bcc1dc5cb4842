// Doors (exclusive levels) messages.
namespace cpp com.varn.messages

include "../account/PlayerRecord.thrift"

// Request 100. One operation.
struct DoorsRequest {
  1: optional byte type
}

// Response 237. The state of the player's route.
struct DoorsMapResponse {
  1: optional bool isFinish
  2: optional i32 doorsCurrentLevel
  3: optional i32 route
  4: optional i32 nextLevel
  5: optional i32 chapter
  6: optional i32 need_level
}

// Response 238. What was behind the chosen door.
struct DoorsMonsterResponse {
  1: optional i32 image_type
}

// Response 239. Level number to the rewards that level gave.
struct DoorsSweepResponse {
  1: optional map<i32, list<PlayerRecord.ResourceResponse>> sweepAwardList
}
