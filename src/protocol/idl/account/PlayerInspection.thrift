// Looking at another player: his profile, his generals with their
// equipment, ordnance and stars, the comparison of the two players, and the
// share of a fight record.
namespace cpp com.varn.messages

include "../generals/GeneralRecord.thrift"
include "../generals/PlayerCompare.thrift"
include "../generals/StarStone.thrift"
include "../items/Bag.thrift"
include "../items/OrdnanceBag.thrift"

// What QueryPlayerDetailRequest.type fetches.
enum PlayerDetailQuery {
  PROFILE = 0
  GENERAL_EQUIPMENT = 1
  GENERAL_ORDNANCE = 2
  GENERAL_STAR = 3
  COMPARISON = 4
  SECOND_COMPARISON = 5
}

// Request 72. user_id is 0 and user_id_long set when the player is known
// only by his 64-bit id.
struct QueryPlayerDetailRequest {
  1: optional byte type
  2: optional i32 user_id
  3: optional i32 generalId
  4: optional i64 user_id_long
}

// Response 151, and the element of QueryPlayerDetailResponse.generalList:
// one general of the inspected player, keyed by generalId.
struct QueryPlayerGeneralDetailResponse {
  1: optional i32 user_id
  2: optional i32 generalId
  3: optional GeneralRecord.GeneralResponse general
  4: optional list<OrdnanceBag.OrdnanceBagResponse> PlayerOrdnanceBag
  5: optional list<Bag.BagResponse> equipmentOnBody
  6: optional StarStone.StarBagResponse starBagResponse
  7: optional PlayerCompare.PlayerCompareResponse playerCompareResponse
  8: optional PlayerCompare.PlayerCompare2Response playerCompare2Response
  9: optional i64 user_id_long
}

// Response 152: the inspected player's profile.
struct QueryPlayerDetailResponse {
  1: optional i32 user_id
  2: optional string name
  3: optional i32 fighting
  4: optional i32 ranking
  5: optional i32 friend_size
  6: optional i32 icon
  7: optional i32 level
  8: optional string guanzhi
  9: optional list<QueryPlayerGeneralDetailResponse> generalList
  10: optional string clan_name
  11: optional string clan_ranking_name
  12: optional i64 user_id_long
  13: optional list<i32> equipment_buff
  14: optional byte chartlet_index
}

// Request 64: shares a fight record (showOff_type 3).
struct ToShowOffRequest {
  1: optional byte showOff_type
  2: optional i32 showOff_id
  3: optional string show_name
}
