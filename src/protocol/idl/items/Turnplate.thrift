// Games of chance: the lottery wheel, the award turntable and the dice.
namespace cpp com.varn.messages

include "../account/PlayerRecord.thrift"

// Request 78. type: 0 the wheel's state, 1/2 the ranking list of that type,
// 3 spin.
struct TurnplateRequest {
  1: optional byte type
}

// One prize sector of the wheel. type 0 an item (resource is its name),
// 1-15 a resource kind.
struct TurnplateResourceResponse {
  1: optional byte type
  2: optional string resource
  3: optional i32 num
  4: optional i32 icon
}

// One ranking line.
struct TurnplateRankingResponse {
  1: optional i32 ranking_id
  2: optional string name
  3: optional i32 num
  4: optional string award_type
}

// Response 165; also TurnplateResponse.turnplate_ranking. Ranking_type: 0
// the wheel screen's own ranking, 1 and 2 the ranking screen's lists.
struct TurnplateRankingListResponse {
  1: optional byte Ranking_type
  2: optional list<TurnplateRankingResponse> ranking_list
  3: optional TurnplateRankingResponse last_msg
}

// Response 164. id is the winning sector, 0-based, an index into award
// (moeny_pond is so spelled).
struct TurnplateResponse {
  1: optional i32 moeny_pond
  2: optional i32 gold_pond
  3: optional i32 id
  4: optional list<TurnplateResourceResponse> award
  5: optional TurnplateRankingListResponse turnplate_ranking
  6: optional TurnplateRankingResponse money_award
  7: optional i32 money_consume
  8: optional i32 gold_consume
}

// Request 91. reqType: 0 the turntable's state, 1 spin.
struct TurntableRequest {
  1: optional byte reqType
}

// Response 200. respType: 0 the whole state, 1 a spin result. resualt (so
// spelled) is the won sector, 1-based; 0 none.
struct TurntableResponse {
  1: optional byte respType
  2: optional list<string> awardList
  3: optional i32 resualt
  4: optional i32 times
  5: optional i32 maxTimes
}

// Request 75. type: 0 the dice state, 1 throw, 2 take the award, 3 re-roll
// every die that does not show 5.
struct RollDiceRequest {
  1: optional byte type
}

// Response 160. rollPoints: one face 0-5 per die; empty means no dice held.
struct RollDiceResponse {
  1: optional list<i32> rollPoints
  2: optional list<PlayerRecord.ResourceResponse> award
  3: optional i32 consume_gold
}
