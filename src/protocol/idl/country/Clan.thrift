// Country records: the player's country actions and the country, officer,
// invitation and election records that answer them.
namespace cpp com.varn.messages

// Request 92. Every country action; reqType selects it. For reqType 9 and 10
// clan_id carries a user id instead of a country id.
struct ClanRequest {
  1: optional byte reqType
  2: optional i32 clan_id
  3: optional string user_name
  4: optional string notice
  5: optional i32 donate_money
  6: optional i32 donate_gold
  7: optional byte donate_type
}

// One officer seat with its holder, or one candidate of the king election.
struct ClanOfficerResponse {
  1: optional byte reqType
  2: optional i32 user_id
  3: optional string user_name
  4: optional string officer_name
  5: optional i32 sex
  6: optional i32 contribute
  7: optional i32 vote_contribute
  8: optional i32 vote_num
  9: optional string manifesto
  10: optional i32 image
  11: optional string officer_name2
  12: optional list<i32> equipment_buff
  13: optional byte chartlet_index
}

// Response 201; also the element of ClanListResponse.clanList. One country.
struct ClanResponse {
  1: optional i32 clan_id
  2: optional string clan_name
  3: optional i64 treasury_money
  4: optional i32 worship_num
  5: optional string notice
  6: optional list<ClanOfficerResponse> officerList
  7: optional i32 rule_days
  8: optional i32 icon
  9: optional byte stateNum
}

// Response 203. All three countries, element i being country i + 1.
struct ClanListResponse {
  1: optional list<ClanResponse> clanList
  2: optional bool isNotice
  3: optional bool isWorship
  4: optional string voteMsg
}

// One country offered to a player without a country.
struct ClanInviteResponse {
  1: optional i32 clan_id
  2: optional string clan_name
  3: optional string award
  4: optional i32 icon
  5: optional byte recommend
}

// Response 202. At most three offered countries.
struct ClanInviteListResponse {
  1: optional list<ClanInviteResponse> listClan
}

// Response 206. The king election of the player's country.
struct ClanVoteListResponse {
  1: optional list<ClanOfficerResponse> officerList
  2: optional bool isVote
}
