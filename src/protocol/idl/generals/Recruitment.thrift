// Recruitment: taking a general into the roster or dismissing one, and the
// tavern's offer of candidate cards (also the general-soul exchange and the
// tutorial's choice of a first general).
namespace cpp com.varn.messages

include "GeneralRecord.thrift"

// Request 26. isRecruit: true recruit, false dismiss. Both fields always set.
struct RecruitGeneralRequest {
  1: optional i32 general_id
  2: optional bool isRecruit
}

// Response 34. general is the full record of a general that joined.
struct RecruitGeneralResponse {
  1: optional i32 general_id
  2: optional bool isRecruit
  3: optional bool isSuccess
  4: optional GeneralRecord.GeneralResponse general
}

// Request 70. type: 0 query the offer, 1 refresh, 2 pick a card, 3 recruit
// the picked candidate, 4 send it away, 5 list the general-soul exchange,
// 6 buy with general soul, 8 choose the first general. use_type: 1 recruit
// money, 2 gold; set by the tavern only.
struct PlayerRecruitGeneralRequest {
  1: optional byte type
  2: optional i32 general_id
  3: optional byte use_type
}

// Response 147. recruit_state: 0 no card picked, 2 the picked candidate was
// recruited or sent away, any other value a card is picked and waiting.
struct PlayerRecruitGeneralResponse {
  1: optional byte type
  2: optional list<GeneralRecord.GeneralResponse> generalList
  3: optional i32 generalId
  4: optional i32 refresh_consume
  5: optional string hint
  6: optional byte recruit_state
  7: optional i32 refresh_gold
}

// Carried on the wire only; nothing builds or reads it.
struct RecruitGeneralListRequest {
}

// Carried on the wire only; nothing builds or reads it.
struct RecruitGeneralListResponse {
  1: optional list<GeneralRecord.GeneralResponse> generalList
  2: optional i32 maxGeneralSize
  3: optional string jueweiName
  4: optional i32 upgrade_prestige
}
