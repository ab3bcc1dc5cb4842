// Country technology: the list, investment, research and speed-up.
namespace cpp com.varn.messages

// Request 94. speedType is never set by the client.
struct ClanKnowledgeRequest {
  1: optional byte reqType
  2: optional i32 knowLedgeType
  3: optional byte speedType
}

// One technology: element of PlayerClanKnowledgeResponse (207) and of
// ClanKnowledgeSpeedResponse, and the single technology of 208, 209 and 210.
struct ClanKnowledgeResponse {
  1: optional byte type
  2: optional i32 id
  3: optional string name
  4: optional i16 lvl
  5: optional i16 nextLvl
  6: optional string propertyIntro
  7: optional i32 consume
  8: optional i32 icon
  9: optional i32 sysUpgradeTime
  10: optional i64 curUpgradeTime
  11: optional i32 maxLvl
  12: optional i32 treasury_money_speed
  13: optional i32 gold_speed
  14: optional i32 rd_gold
  15: optional byte optOpen
}

// Response 208, the answer to an investment.
struct ClanKnowledgeUpgradeResponse {
  1: optional ClanKnowledgeResponse clanKnowledge
  2: optional i64 treasuryMoney
}

// Response 209, the answer to the start of a research.
struct ClanKnowledgeRDResponse {
  1: optional ClanKnowledgeResponse clanKnowledge
}

// Response 210, the answer to a speed-up.
struct ClanKnowledgeSpeedResponse {
  1: optional byte isRefreshAll
  2: optional ClanKnowledgeResponse clanKnowledge
  3: optional list<ClanKnowledgeResponse> clanKnowledgeResponseList
}
