// Player and general comparison. These travel as fields 7 and 8 of
// QueryPlayerGeneralDetailResponse (response 151), in answer to request 72
// of type 4 (players) and 5 (generals).
namespace cpp com.varn.messages

include "GeneralRecord.thrift"

// One side of a player comparison.
struct PlayerCompareInfo1Response {
  1: optional i32 user_id
  2: optional string name
  3: optional i32 fighting_capacity
  4: optional i32 initiative
  5: optional i32 icon
  6: optional i64 user_id_long
}

// sourcePlayer is the player of this client, targetPlayer the other one.
struct PlayerCompareResponse {
  1: optional PlayerCompareInfo1Response sourcePlayer
  2: optional PlayerCompareInfo1Response targetPlayer
}

// The generals of both players.
struct PlayerCompare2Response {
  1: optional list<GeneralRecord.GeneralResponse> sourceList
  2: optional list<GeneralRecord.GeneralResponse> targetList
}
