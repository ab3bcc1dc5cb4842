// Arena, the arena's heroes ranking and the world kill-count ranking, with
// the one-player line that rankings and teams nest.
namespace cpp com.varn.messages

include "../account/CityEconomy.thrift"

// Request 40. The sender sets all three fields, zeros included.
struct RankingRequest {
  1: optional byte type
  2: optional i32 target_user_id
  3: optional i32 target_user_ranking
}

// One arena fight log line.
struct RankingFightLogResponse {
  1: optional byte type
  2: optional i32 target_user_id
  3: optional string target_name
  4: optional bool isSuccess
  5: optional i32 fight_id
}

// One player in a ranking or a team; also nested in Player_GVE_InfoResponse.
struct PlayerInfoResponse {
  1: optional i32 user_id
  2: optional string name
  3: optional i16 lvl
  4: optional byte clan
  5: optional i32 icon
  6: optional i32 ranking_id
  7: optional i32 award_money
  8: optional i32 award_prestige
  9: optional string official
}

// Response 61. The arena's state for the player.
struct RankingResponse {
  1: optional i32 award_money
  2: optional i32 award_prestige
  3: optional i32 rewards_time
  4: optional CityEconomy.CDTimeResponse cdTime
  5: optional list<PlayerInfoResponse> playerList
  6: optional list<RankingFightLogResponse> rankingFightList
  7: optional i32 ranking_id
  8: optional byte challenge_num
  9: optional string official
  10: optional string next_official
  11: optional string award_msg
}

// Response 63. The heroes ranking of the arena.
struct HeroRankingResponse {
  1: optional list<PlayerInfoResponse> playerList
}

// One kill-count line; its wire names are in camel case.
struct KillNumRankResponse {
  1: optional i32 userId
  2: optional string userName
  3: optional byte clan
  4: optional i32 killNum
  5: optional i32 rank
}

// Response 232. The world kill-count ranking.
struct KillNumRankListResponse {
  1: optional list<KillNumRankResponse> killNumList
}
