// Belles: companions of the player. Carried as wire formats only.
namespace cpp com.varn.messages

// Request 77. item_id only for reqType 2 and 3, eventId only for reqType 4;
// belle_id is never set by the sender.
struct PlayerBelleRequest {
  1: optional byte reqType
  2: optional i32 belle_id
  3: optional i32 item_id
  4: optional i32 eventId
}

// An event of a belle (opration_id is so spelled).
struct BelleEventResponse {
  1: optional i32 eventId
  2: optional string eventDesc
  3: optional i32 opration_id
}

// One of the player's belles.
struct PlayerBelleResponse {
  1: optional i32 instance_id
  2: optional i32 belle_id
  3: optional string name
  4: optional i32 image_id
  5: optional string speciality
  6: optional i32 physical_power
  7: optional i32 liking
  8: optional i32 obedience
  9: optional string belleDesc
  10: optional BelleEventResponse belleEventResponse
}

// No response id routes it.
struct PlayerBelleListResponse {
  1: optional byte resType
  2: optional i32 fuckTimes
  3: optional list<PlayerBelleResponse> playerBelleList
  4: optional PlayerBelleResponse playerBelleResponse
}
