// Cross-server king war: the request, the reply and the entry, weed-out and
// knock-out table parts that the reply carries.
namespace cpp com.varn.messages

// Request 97. type names the operation.
struct NewCrossServerKingsFightRequest {
  1: optional byte type
  2: optional i32 user_id
  3: optional i64 user_id2
  4: optional i32 fight_id
  5: optional i32 war_zone
  6: optional list<i64> fightPlayerList
}

// One fight. Player ids are 64-bit.
struct NewCrossServerKingsFightLogResponse {
  1: optional string fight_name
  2: optional i64 user_id
  3: optional string user_name
  4: optional i64 target_user_id
  5: optional string target_name
  6: optional byte state
  7: optional i32 fight_id
  8: optional i32 score
  9: optional i32 user_icon
  10: optional i32 target_user_icon
}

// One honour player; user_id is the 32-bit player id.
struct NewCrossServerKingsHonorPlayerResponse {
  1: optional i32 user_id
  2: optional string userName
  3: optional i32 playerLvl
  4: optional i32 war_zone
  5: optional i32 score
  6: optional bool isCanSupport
  7: optional i32 support_num
  8: optional string gameFlag
}

// One trophy; user_id is the 32-bit player id.
struct NewCrossServerKingsTrophyResponse {
  1: optional string activity_num
  2: optional byte trophy_type
  3: optional i32 user_id
  4: optional string userName
}

// Reply type 1: the war's overview.
struct NewCrossServerKingsFightResponse {
  1: optional i32 active_state
  2: optional bool isApply
  3: optional list<NewCrossServerKingsHonorPlayerResponse> honorPlayerList
  4: optional list<NewCrossServerKingsTrophyResponse> listTrophy
  5: optional i32 surplusSupportNum
  6: optional i64 taoTaiTime
  7: optional string activeDesc
}

// One weed-out opponent; also the champion of the knock-out table.
struct NewCrossWeedOutPlayerResponse {
  1: optional i64 user_id
  2: optional i32 icon
  3: optional string userName
  4: optional i32 fighting_capacity
}

// Reply type 5: a weed-out round with its three opponents.
struct NewCrossServerKingsFightWeedOutResponse {
  1: optional i32 score
  2: optional i32 ranking
  3: optional i32 war_zone
  4: optional list<NewCrossWeedOutPlayerResponse> playerList
  5: optional i32 surplusNum
  6: optional i32 freeFightNum
}

// Reply type 6: the result of a round's attack.
struct NewCrossServerKingsFightWeedOutResultResponse {
  1: optional i32 score
  2: optional i32 ranking
  3: optional i32 war_zone
  4: optional i32 freeFightNum
  5: optional list<NewCrossServerKingsFightLogResponse> listFightLog
  6: optional list<NewCrossWeedOutPlayerResponse> playerList
}

// Reply type 8: the standing after a confirmed result.
struct NewCrossFightResultConfirmResponse {
  1: optional i32 score
  2: optional i32 freeFightNum
  3: optional i32 ranking
}

// Reply type 9: whether new opponents are ready.
struct NewCrossRefreshFoeResponse {
  1: optional bool flag
}

// One row of the weed-out standings.
struct NewCrossWeedOutScoreRankPlayerResponse {
  1: optional i64 user_id
  2: optional string userName
  3: optional i32 score
  4: optional i32 wheelNum
  5: optional i32 ranking
}

// One round log of the player. fight_msg packs the round's attacks as
// "name,supplies|name,supplies".
struct NewCrossPlayerFightLogResponse {
  1: optional i32 id
  2: optional i32 wheelNum
  3: optional string fight_msg
  4: optional i64 create_time
}

// Reply type 7: the weed-out standings.
struct NewCrossScoreRankResponse {
  1: optional list<NewCrossWeedOutScoreRankPlayerResponse> playerRankList
  2: optional list<NewCrossPlayerFightLogResponse> logList
}

// One match of the knock-out round.
struct NewCrossServerKingsFightTableResponse {
  1: optional i32 against_id
  2: optional i64 user_id
  3: optional string user_name
  4: optional i64 target_user_id
  5: optional string target_name
  6: optional byte state
  7: optional i32 fight_id
  8: optional bool isFinish
  9: optional i32 user_icon
  10: optional i32 target_user_icon
  11: optional i32 war_zone
}

// One knock-out group.
struct NewCrossServerFightKonckoutMatchResponse {
  1: optional string fight_name
  2: optional i32 win_num
  3: optional i32 fail_num
  4: optional string require_num
  5: optional string promoted
  6: optional list<NewCrossServerKingsFightLogResponse> listFightLog
}

// Reply type 2: the knock-out table.
struct NewCrossServerKingsFightTableListResponse {
  1: optional string title
  2: optional string content
  3: optional string fight_times
  4: optional list<NewCrossServerKingsFightTableResponse> listTable
  5: optional list<NewCrossServerFightKonckoutMatchResponse> konckoutMatch
  6: optional NewCrossWeedOutPlayerResponse kingUser
  7: optional i32 activityNum
  8: optional i64 nextActiviTime
  9: optional list<NewCrossServerKingsFightLogResponse> championListFightLog
  10: optional string nextGameMsg
  11: optional i64 nextGameTime
}

// A player of the war. No struct nests it and no response id carries it.
struct NewCrossServerKingsUserResponse {
  1: optional i32 user_id
  2: optional i32 icon
  3: optional string userName
  4: optional i32 flower_num
}

// Response 230. type names the one payload that is filled. Field 3 is named
// after the single match but carries the whole knock-out table.
struct NewCrossServerKingsResponse {
  1: optional byte type
  2: optional NewCrossServerKingsFightResponse newCrossServerKingsFightResponse
  3: optional NewCrossServerKingsFightTableListResponse newCrossServerKingsFightTableResponse
  4: optional list<NewCrossServerKingsFightLogResponse> listFightLog
  5: optional list<NewCrossServerKingsFightLogResponse> listAgainst
  6: optional NewCrossServerKingsFightWeedOutResponse fightWeedOut
  7: optional NewCrossServerKingsFightWeedOutResultResponse weeOutResult
  8: optional NewCrossScoreRankResponse scoreRankResponse
  9: optional NewCrossFightResultConfirmResponse fightResultConfirmResponse
  10: optional NewCrossRefreshFoeResponse refreshFoeResponse
}
