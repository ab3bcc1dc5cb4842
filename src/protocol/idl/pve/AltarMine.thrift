// Altar mine messages.
namespace cpp com.varn.messages

// Request 103. The sender sets all three fields.
struct MiningRequest {
  1: optional byte type
  2: optional byte win
  3: optional i32 id
}

// Response 242. One mine.
struct MiningResponse {
  1: optional i32 id
  2: optional string name
  3: optional i32 quality
  4: optional i32 remain
  5: optional string owner_name
  6: optional i32 income_money
  7: optional i32 income_item
  8: optional i32 owner_id
  9: optional string signals
  10: optional i32 prob
  11: optional i32 base_money
}

// Response 243. The player's overview.
struct MiningMainResponse {
  1: optional i32 steal_count
  2: optional i32 cd1
  3: optional i32 cd2
  4: optional i32 today_money
  5: optional i32 today_item
  6: optional list<MiningResponse> miningList
  7: optional i32 status
  8: optional i32 image
  9: optional i32 base_money
  10: optional i32 inTime
}

// One fight over a mine, told from the player's side.
struct MiningFightLogResponse {
  1: optional byte at_type
  2: optional i32 target_user_id
  3: optional string target_name
  4: optional i32 isSuccess
  5: optional i32 fight_id
}

// Response 244. The player's mine fights.
struct MiningLogsResponse {
  1: optional list<MiningFightLogResponse> logs
}
