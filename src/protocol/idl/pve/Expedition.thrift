// Expedition messages: the menu, the boss state, attacks and the result.
namespace cpp com.varn.messages

include "../account/PlayerRecord.thrift"
include "../account/Social.thrift"
include "BossFight.thrift"

// Request 74. type and map_id always set; friendList only in type 2.
struct ExpeditionRequest {
  1: optional byte type
  2: optional i32 map_id
  3: optional list<i32> friendList
}

// Response 155. The expedition menu of a world map.
struct ExpeditionMenuResponse {
  1: optional i32 id
  2: optional string name
  3: optional string intro
  4: optional PlayerRecord.ResourceResponse resource
  5: optional list<Social.FriendResponse> friendList
  6: optional i32 min_people
  7: optional i32 max_people
  8: optional i32 fight_count
  9: optional i32 max_fight_count
  10: optional i32 invite_gold
}

// Response 156. The expedition boss and the player's timers.
struct ExpeditionResponse {
  1: optional string name
  2: optional i32 icon
  3: optional i32 hp
  4: optional i32 max_hp
  5: optional i32 fight_surplus_time
  6: optional i32 resurrection_cd
  7: optional i32 consume
  8: optional byte effect
  9: optional i32 player_hp
  10: optional i32 consumeGold
}

// Response 157. One attack of one player on the expedition boss.
struct ExpeditionFightResponse {
  1: optional i32 user_id
  2: optional string signals
  3: optional byte effect
  4: optional byte issue
  5: optional i32 harm
  6: optional i32 hp
}

// Response 158. The end of the expedition.
struct ExpeditionFightResultResponse {
  1: optional list<BossFight.BossFightRankingResponse> fight_ranking
  2: optional PlayerRecord.ResourceResponse fail_award
  3: optional PlayerRecord.ResourceResponse win_award
  4: optional BossFight.BossFightRankingResponse self_ranking
}
