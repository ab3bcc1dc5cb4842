// Team dungeon messages: open teams and the player's own team.
namespace cpp com.varn.messages

// Request 61. The sender sets all four fields on every request.
struct PersonsDungeonRequest {
  1: optional byte type
  2: optional i32 instance_id
  3: optional i32 dungeon_id
  4: optional i32 user_id
}

// Response 119. One team.
struct PersonsDungeonResponse {
  1: optional i32 dungeon_id
  2: optional i32 dungeon_instance_id
  3: optional string dungeon_name
  4: optional byte total_number
  5: optional byte number
  6: optional i32 user_id
  7: optional string user_name
  8: optional i32 prestige
  9: optional i32 money
  10: optional string items
  11: optional byte item_trait
  12: optional bool is_pass
  13: optional bool is_contain_oneself
}

// Response 123. The open teams.
struct PersonsDungeonListResponse {
  1: optional bool is_activity
  2: optional list<PersonsDungeonResponse> listPersonsDungeon
}

// Response 118. A team's member count changed.
struct PersonsDungeonUpdateNumberResponse {
  1: optional i32 dungeon_id
  2: optional i32 dungeon_instance_id
  3: optional byte number
}

// Response 120. A team no longer exists.
struct PersonsDungeonDeleteResponse {
  1: optional i32 dungeon_instance_id
}

// Response 116. One member; as a response, a member joined or left.
struct PersonsDungeonPlayersResponse {
  1: optional i32 user_id
  2: optional i16 level
  3: optional string user_name
}

// Response 117. The player's own team. There is no field 4.
struct PersonsDungeonPlayersListResponse {
  1: optional i32 dungeon_id
  2: optional i32 dungeon_instance_id
  3: optional i32 user_id
  5: optional list<PersonsDungeonPlayersResponse> listPlayer
}
