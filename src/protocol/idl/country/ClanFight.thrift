// Country war: the player's war actions, the war's entry notice with its
// schedule, the war ranking and the end-of-war result.
namespace cpp com.varn.messages

include "../account/PlayerRecord.thrift"

// Request 96. All four fields are set on every request.
struct ClanFightRequest {
  1: optional byte reqType
  2: optional i16 targetPointId
  3: optional i32 skillid
  4: optional byte ranking_type
}

// One scheduled fight of the war.
struct ClanFightTableResponse {
  1: optional byte fightIndex
  2: optional string fightTime
  3: optional byte state
}

// Response 220. The war's entry notice.
struct ClanFightEnterInterfaceResponse {
  1: optional string title
  2: optional i32 attackClan
  3: optional i32 defendClan
  4: optional list<ClanFightTableResponse> clanFightTableResponseList
  5: optional string clanFightDesc
  6: optional string buttonDesc
  7: optional string stateName
}

// One line of the war ranking.
struct ClanFightRankingResponse {
  1: optional i32 ranking_id
  2: optional i32 user_id
  3: optional string name
  4: optional i32 icon
  5: optional i32 clan_id
  6: optional i32 contribute
  7: optional i32 money
  8: optional i32 kill_num
}

// The war ranking of one country; payload of war event 228 type 2.
struct ClanFightRankingListResponse {
  1: optional byte type
  2: optional list<ClanFightRankingResponse> playerList
}

// The result of a finished war; payload of war event 229 type 5.
struct ClanFightEndAwardResponse {
  1: optional i32 clan_id
  2: optional list<PlayerRecord.ResourceResponse> resourceList
  3: optional string max_killer_name
  4: optional i32 max_killer_num
  5: optional i32 max_killer_icon
  6: optional i32 self_max_killer
  7: optional i32 self_killer_num
}
