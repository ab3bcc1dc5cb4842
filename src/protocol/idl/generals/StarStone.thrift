// Star stones: the player's star-stone bag, single bag entries, the data of
// one stone kind, and the one request that queries, sets, takes off and
// merges stones.
namespace cpp com.varn.messages

// Request 89. type: 0 query the bag, 1 set a stone on a general, 2 take it
// off, 3 merge once, 4 merge automatically. The sender sets all ten fields.
struct PlayerStarBagRequest {
  1: optional byte type
  2: optional i32 instance_id
  3: optional i32 star_id
  4: optional i32 general_id
  5: optional i32 synthetize_num
  6: optional i32 protection
  7: optional i32 wish
  8: optional bool isBuyProtection
  9: optional bool isBuyWish
  10: optional i32 automatic_num
}

// Response 196; also GeneralResponse.generalStar (the stone a general wears)
// and the detail of each bag entry. attributeMap: property id -> bonus; keys
// 7 to 12 are the six attack and defence values.
struct StarDetailResponse {
  1: optional i32 general_id
  2: optional i32 star_id
  3: optional string starName
  4: optional byte trait
  5: optional i32 requiredLevel
  6: optional i32 iconID
  7: optional i32 specialEfficiencyID
  8: optional string description
  9: optional i32 star_lvl
  10: optional i32 probability
  11: optional map<byte, i32> attributeMap
  12: optional i32 categoryImage
  13: optional string categoryName
  14: optional i32 next_categoryImage
  15: optional string next_categoryName
  16: optional i32 next_categoryStarLvl
}

// Response 197; also the element of PlayerStarBagResponse.playerStarBag and
// of QueryPlayerGeneralDetailResponse. general_id 0: the stones lie in the
// bag; nums 0 takes the kind out of the bag.
struct StarBagResponse {
  1: optional i32 instance_id
  2: optional i32 user_id
  3: optional i32 general_id
  4: optional i32 star_id
  5: optional i32 nums
  6: optional StarDetailResponse starDetail
}

// Response 195: the whole bag, one entry per stone kind.
struct PlayerStarBagResponse {
  1: optional list<StarBagResponse> playerStarBag
}
