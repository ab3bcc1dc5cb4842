// Officer seats: a country's seats, one seat's holder, challenges and the
// kill-ranking request.
namespace cpp com.varn.messages

// Request 93. type is the byte the loading-lock lookup reads.
struct ClanRankingRequest {
  1: optional byte type
  2: optional i32 clan_id
  3: optional i32 clan_ranking_id
}

// One seat of a country.
struct ClanRankingResponse {
  1: optional i32 clan_ranking_id
  2: optional string name
  3: optional i32 image
  4: optional string playerName
}

// Response 204. A country's seats.
struct ClanRankingListResponse {
  1: optional i32 clan_id
  2: optional list<ClanRankingResponse> listRanking
  3: optional string award_msg
}

// Response 205. One seat with its holder.
struct ClanRankingDetailResponse {
  1: optional i32 clan_id
  2: optional i32 clan_ranking_id
  3: optional string clan_ranking_name
  4: optional i32 user_id
  5: optional string name
  6: optional i32 ranking
  7: optional string salary
  8: optional i32 image
}
