// Soul stones (living stones): gems a general wears in numbered slots, one
// per kind, bought in a shop and merged into higher levels. kind 1-6:
// physicsAttack, magicAttack, skillAttack, physicsDefense, magicDefense,
// skillDefense.
namespace cpp com.varn.messages

include "../generals/GeneralRecord.thrift"

// Request 106. type: 0 a general's stones and the bag, 1 a shop menu,
// 2 buy an offer, 3 the merge choices of a kind, 4 merge, 5 equip, 6 take
// off. The sender sets all six fields.
struct LivingStoneRequest {
  1: optional byte type
  2: optional i32 kind
  3: optional i32 id
  4: optional i32 general_id
  5: optional i32 stone_id
  6: optional i32 pos
}

// The data of one stone or of a merge target (fields 13-16).
struct LivingStoneDetailResponse {
  1: optional i32 stone_id
  2: optional string stone_name
  3: optional i32 icon_id
  4: optional string description
  5: optional i32 level
  6: optional i32 kind
  7: optional i32 physicsAttack
  8: optional i32 magicAttack
  9: optional i32 skillAttack
  10: optional i32 physicsDefense
  11: optional i32 magicDefense
  12: optional i32 skillDefense
  13: optional i32 materialId
  14: optional i32 materialNum
  15: optional i32 consumeNum
  16: optional i32 materialBagNum
  17: optional i32 needLevel
}

// Response 252 (dropped by the dispatcher); also the element of
// PlayerLivingStoneBagResponse.playerLivingStoneBag.
struct LivingStoneBagResponse {
  1: optional i32 instance_id
  2: optional i32 user_id
  3: optional i32 stone_id
  4: optional i32 amount
  5: optional LivingStoneDetailResponse livingStoneDetail
}

// One worn stone; pos is the slot numbered from 1.
struct LivingStoneOnBodyDetailResponse {
  1: optional i32 pos
  2: optional LivingStoneDetailResponse livingStoneDetail
}

// Response 249: a general's worn stones, the bag and the set bonuses.
struct PlayerLivingStoneBagResponse {
  1: optional list<LivingStoneBagResponse> playerLivingStoneBag
  2: optional list<GeneralRecord.GeneralResponse> generalList
  3: optional list<LivingStoneOnBodyDetailResponse> livingStoneOnBody
  4: optional i32 directAdd
  5: optional i32 percentAdd
}

// One shop offer. kind is the currency 1-3; description holds texts joined
// by "|".
struct LivingStoneGoodsResponse {
  1: optional i32 id
  2: optional string name
  3: optional i32 icon
  4: optional i32 kind
  5: optional i32 price
  6: optional i32 item_id
  7: optional i32 need_level
  8: optional string description
  9: optional i32 color
  10: optional i32 item_bag_num
}

// Response 250: the offers of one shop menu.
struct LivingStoneShopResponse {
  1: optional list<LivingStoneGoodsResponse> livingStoneShopList
}

// Response 251: the merge choices of one stone kind.
struct LivingStoneUpgradeListResponse {
  1: optional list<LivingStoneDetailResponse> livingStoneUpgradeList
}
