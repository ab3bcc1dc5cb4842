// The world map's state: regions held by each country, the region fought
// over, each country's king and the player's country summary.
namespace cpp com.varn.messages

include "ClanNotice.thrift"

// Response 231.
struct OpenWorldMapResponse {
  1: optional byte clanId
  2: optional map<i32, list<byte>> clanMapsMap
  3: optional byte fightClanId
  4: optional i32 attackClan
  5: optional byte defendClan
  6: optional i32 state
  7: optional byte provNum
  8: optional i32 clanRes
  9: optional i32 contribute
  10: optional byte getState
  11: optional i32 addNum
  12: optional byte startId
  13: optional i64 validTime
  14: optional map<byte, ClanNotice.ClanNoticeListResponse> clanKingsMap
}

// One city; the element of MapAreaResponse.cityResponseList. No screen reads it.
struct CityResponse {
  1: optional i32 ctiyId
  2: optional string name
  3: optional byte clan
  4: optional i32 index_key
  5: optional i32 type
  6: optional string signal
}
