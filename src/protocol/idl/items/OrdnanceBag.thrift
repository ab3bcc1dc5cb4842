// Ordnance items, merchants and containers, and the messages that fill and
// empty containers. containerType: 0 the ordnance bag, 1 the hunting find
// list, 2 a general's body (cells 0-7 ordinary, 8 the exclusive cell).
namespace cpp com.varn.messages

// The data of one ordnance item. exclusive_general is present only on an
// exclusive ordnance. upgrade_exp 0 means the highest level.
struct OrdnanceDetailResponse {
  1: optional i32 instanceId
  2: optional i32 ordnanceId
  3: optional string name
  4: optional byte trait
  5: optional i32 iconId
  6: optional i32 imageId
  7: optional i32 price
  8: optional string description
  9: optional map<byte, i32> attributeMap
  10: optional i16 level
  11: optional i32 initial_exp
  12: optional i32 upgrade_exp
  13: optional list<i32> exclusive_general
}

// Response 69; also the element of PlayerOrdnanceBagResponse,
// PlayerYiJianOrdnanceBagResponse and QueryPlayerGeneralDetailResponse.
// ordnanceBusinessman: only on items just found, the lit merchant slots.
struct OrdnanceBagResponse {
  1: optional i32 instanceId
  2: optional i32 userId
  3: optional i32 generalId
  4: optional i32 ordnanceId
  5: optional i16 index
  6: optional byte containerType
  7: optional i32 exp
  8: optional OrdnanceDetailResponse ordnanceDetail
  9: optional map<byte, bool> ordnanceBusinessman
}

// Response 68; also the map values of
// PlayerOrdnanceBagResponse.ordnanceBusinessman. index is the merchant slot.
struct OrdnanceBusinessmanResponse {
  1: optional byte index
  2: optional i32 money
  3: optional bool isLight
  4: optional string name
  5: optional i32 icon
}

// Request 44. type: 0 the bag, 1 the hunting state, 2 the body of
// generalId. The sender sets both fields.
struct PlayerOrdnanceBagRequest {
  1: optional byte type
  2: optional i32 generalId
}

// Response 70. type: 0 the bag, 1 the hunting state, 2 a general's body,
// 3 the totals of a timed hunting run.
struct PlayerOrdnanceBagResponse {
  1: optional byte type
  2: optional i32 size
  3: optional list<OrdnanceBagResponse> PlayerOrdnanceBag
  4: optional map<byte, OrdnanceBusinessmanResponse> ordnanceBusinessman
  5: optional string next_size
  6: optional i64 sellMoney
  7: optional i64 costMoney
  8: optional list<string> ordanceResultList
}

// Response 74: the items found by a one-key hunt.
struct PlayerYiJianOrdnanceBagResponse {
  1: optional list<OrdnanceBagResponse> PlayerOrdnanceBag
}

// Response 71; also the element of ListDeletePlayerOrdnanceResponse.
struct DeletePlayerOrdnanceResponse {
  1: optional byte containerType
  2: optional i32 instanceId
  3: optional i16 index
  4: optional bool isPickup
}

// Response 73. containerType routes the whole list.
struct ListDeletePlayerOrdnanceResponse {
  1: optional list<DeletePlayerOrdnanceResponse> listOrdnance
  2: optional byte containerType
}
