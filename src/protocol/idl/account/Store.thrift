// Shops: listing and buying, single offers, removals, and the silver-ingot
// shop.
namespace cpp com.varn.messages

include "../items/Bag.thrift"

// Fixed operations of StoreRequest.type; a general-store tab lists itself
// with its own shop-menu type.
enum StoreOperation {
  LIST_BAG_SHOP_0 = 0
  LIST_BAG_SHOP_1 = 1
  BUY = 2
  BUY_BAG_SHOP_1 = 3
  LIST_SECRET_MANUAL_SHOP = 4
  LIST_COUNTRY_STORE = 9
}

// Currencies of StoreResponse.consume_type.
enum StoreCurrency {
  MONEY = 0
  GOLD = 1
  FRAGMENTS = 2
  CONTRIBUTION = 3
  NEW_OFFER_NOTICE = 127
}

// Request 59: list a shop or buy num pieces of offer instanceID.
struct StoreRequest {
  1: optional byte type
  2: optional i32 instanceID
  3: optional byte num
}

// Response 112, and the element of StoreListResponse: one offer, keyed by
// instanceID. The price is sale_consume when set, else consume.
struct StoreResponse {
  1: optional i32 instanceID
  2: optional i32 nums
  3: optional byte consume_type
  4: optional i32 consume
  5: optional Bag.ItemDetailResponse itemDetail
  6: optional bool sale
  7: optional bool limit
  8: optional bool down
  9: optional i32 sale_consume
  10: optional i32 limit_time
}

// Response 113: the offers of one shop list; list_type is the type of the
// list request answered.
struct StoreListResponse {
  1: optional byte list_type
  2: optional list<StoreResponse> listStore
}

// Response 114: an offer leaves the bag shop's list 0 (type 0) or list 1.
struct StoreUpdateResponse {
  1: optional i32 instanceID
  2: optional byte type
}

// Request 99. type: 0 show the shop, 1 refresh the offers, 2 buy the offer
// whose id is pos.
struct SyceeStoreRequest {
  1: optional byte type
  2: optional i32 pos
}

// One offer of the silver-ingot shop, keyed by id.
struct PrivateStoreResponse {
  1: optional i32 id
  2: optional string name
  3: optional i32 icon
  4: optional i32 num
  5: optional i32 Level
  6: optional byte exchangetype
  7: optional i32 exchangeprice
  8: optional i32 exchangediscount
  9: optional i32 probability
  10: optional byte type
  11: optional i32 Transaction
  12: optional i32 godsicon
  13: optional i32 godsid
  14: optional string item_desc
}

// Response 236: more than one entry is the whole list, exactly one a
// changed offer.
struct PrivateListStoreResponse {
  1: optional list<PrivateStoreResponse> privateStorelist
  2: optional byte type
}
