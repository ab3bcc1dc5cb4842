// The harem: girls touched one at a time or all at once for awards, with a
// progress bar per girl that makes every few touches a critical one.
namespace cpp com.varn.messages

// Request 51. type: 0 ask for the harem, 1 touch girl haremId, 2 touch all.
// The sender sets both fields.
struct HaremRequest {
  1: optional byte type
  2: optional i32 haremId
}

// Response 94; also the element of HaremListResponse.haremList.
struct HaremResponse {
  1: optional i32 haremID
  2: optional string name
  3: optional i32 gold
  4: optional byte progress
  5: optional byte total_progress
  6: optional i16 click_num
  7: optional string message
}

// Response 95. messageList maps a girl's haremID to her talk lines;
// discount, when present, scales the total of all girls' gold.
struct HaremListResponse {
  1: optional list<HaremResponse> haremList
  2: optional map<i32, list<string>> messageList
  3: optional string type1
  4: optional string type2
  5: optional double discount
}

// Response 96; also the element of HaremOperateListResponse.messageList.
// color is packed 0xRRGGBB.
struct HaremOperateResponse {
  1: optional i32 haremID
  2: optional string message
  3: optional i32 color
  4: optional byte critical
}

// Response 97: one result per girl of a touch-all.
struct HaremOperateListResponse {
  1: optional list<HaremOperateResponse> messageList
}
