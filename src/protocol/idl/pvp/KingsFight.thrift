// King war: sign-up, match table, bets, worship, fight logs and history.
namespace cpp com.varn.messages

// Request 80 for the server's own king war, request 82 for the cross-server
// one (82 is also GVGFightRequest). The operation byte is reqType.
struct KingsFightRequest {
  1: optional byte reqType
  2: optional i32 against_id
  3: optional i32 bet_user_id
  4: optional i32 bet_money
  5: optional i32 bet_user_server_id
}

// Response 171; also the element of KingsFightResponse.kingsFightList. One match.
// isBet is a byte with three meanings, not a flag.
struct KingsFightTableResponse {
  1: optional i32 against_id
  2: optional i32 user_id
  3: optional string user_name
  4: optional i32 target_user_id
  5: optional string target_name
  6: optional byte state
  7: optional i32 fight_id
  8: optional bool isFinish
  9: optional byte isBet
  10: optional i32 user_icon
  11: optional i32 target_user_icon
}

// Response 170; also the element of KingsFightResponse.kingsFightLogList.
struct KingsFightLogResponse {
  1: optional string fight_name
  2: optional i32 user_id
  3: optional string user_name
  4: optional i32 target_user_id
  5: optional string target_name
  6: optional byte state
  7: optional i32 fight_id
}

// Response 172; also the element of KingsFightResponse.kingsList. One past
// king. fight_times is a string here, an i32 in KingsFightResponse.
struct KingsResponse {
  1: optional string fight_times
  2: optional i32 user_id
  3: optional string user_name
}

// The king, the runner-up and the worship of the king.
struct KingsMoBaiResponse {
  1: optional i32 user_id
  2: optional i32 icon
  3: optional string user_name
  4: optional i32 mobai_times
  5: optional i32 secend_user_id
  6: optional i32 secend_icon
  7: optional string secend_user_name
  8: optional string award_str
  9: optional bool isCan
}

// Response 173. The king war's state; resType and fight_propress say what it
// carries.
struct KingsFightResponse {
  1: optional byte resType
  2: optional string title
  3: optional string content
  4: optional byte state
  5: optional list<string> betList
  6: optional list<string> bodyValueList
  7: optional list<KingsFightLogResponse> kingsFightLogList
  8: optional list<KingsResponse> kingsList
  9: optional list<KingsFightTableResponse> kingsFightList
  10: optional i32 fight_times
  11: optional byte fight_propress
  12: optional KingsMoBaiResponse kingsMoBaiResponse
  13: optional byte kings_fight_type
}

// Response 174. The bet dialog's data for one match.
struct BetMsgResponse {
  1: optional i32 against_id
  2: optional i32 user_id
  3: optional string user_name
  4: optional i32 user_level
  5: optional i32 user_fighting_capacity
  6: optional i32 body_price
  7: optional i32 target_user_id
  8: optional string target_name
  9: optional i32 target_level
  10: optional i32 target_fighting_capacity
  11: optional i32 target_body_price
  12: optional i32 bet_money_one
  13: optional i32 bet_money_two
  14: optional i32 bet_money_three
  15: optional i32 user_server_id
  16: optional i32 target_user_server_id
}
