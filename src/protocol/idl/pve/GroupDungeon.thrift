// Group dungeon team messages.
namespace cpp com.varn.messages

include "../pvp/Arena.thrift"

// Request 33. The sender sets all seven fields on every request.
struct GVE_FightCreateRequest {
  1: optional byte type
  2: optional i32 instance_id
  3: optional i32 id
  4: optional i16 lvl_limit
  5: optional bool clan_limit
  6: optional bool gang_limit
  7: optional i32 user_id
}

// Response 49. One team; instance_id is its captain's user id.
struct Player_GVE_InfoResponse {
  1: optional i32 instance_id
  2: optional string name
  3: optional list<Arena.PlayerInfoResponse> playerInfo
  4: optional i16 lvl_limit
  5: optional bool clan_limit
  6: optional bool gang_limit
}

// Response 48. The group dungeon's activity with its teams.
struct Player_GVE_InfoListResponse {
  1: optional i32 id
  2: optional string name
  3: optional i32 icon
  4: optional byte type
  5: optional i16 lvl
  6: optional string exploit
  7: optional byte max_people
  8: optional byte min_people
  9: optional byte max_winningStreak
  10: optional i32 itemId
  11: optional byte trait
  12: optional i32 image
  13: optional string itemName
  14: optional byte probability
  15: optional list<Player_GVE_InfoResponse> player_GVE_InfoList
  16: optional byte target_people
}

// Response 50. A team ended for the player: type 1 removed from it, any
// other value dissolved.
struct GVE_DissolutionResponse {
  1: optional i32 instance_id
  2: optional byte type
}
