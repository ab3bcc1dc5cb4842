// Country dungeon (the forts a country attacks together) and the list of the
// country's technologies.
namespace cpp com.varn.messages

include "../country/ClanKnowledge.thrift"

// Request 104 (the same id as PayRequest). The sender sets all four fields;
// activityId is always 7, the country dungeon.
struct NationFightRequest {
  1: optional byte type
  2: optional byte activityId
  3: optional i32 pos
  4: optional i32 line
}

// Response 246. Attack progress of the forts; the key "percent" of each map
// is the progress in percent.
struct NationMapResponse {
  1: optional map<string, i32> centerNode
  2: optional map<i32, list<map<string, i32>>> nodeInfo
}

// Response 207. The country's technologies.
struct PlayerClanKnowledgeResponse {
  1: optional list<ClanKnowledge.ClanKnowledgeResponse> clanKnowledgeResponseList
  2: optional i32 speedUseTime
}
