// Country notices: a country's king and its notice lines.
namespace cpp com.varn.messages

// One notice line.
struct ClanNoticeResponse {
  1: optional i32 id
  2: optional string content
  3: optional string time
}

// Response 245; also field 4 of SystemAnnouncesResponse and the values of
// OpenWorldMapResponse.clanKingsMap.
struct ClanNoticeListResponse {
  1: optional i32 sex
  2: optional string name
  3: optional list<ClanNoticeResponse> noticeList
  4: optional list<i32> equipment_buff
  5: optional byte chartlet_index
}
