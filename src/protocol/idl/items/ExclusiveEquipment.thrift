// Exclusive equipment (unsealed from fragments and upgraded level by level)
// and the material bag of fragments.
namespace cpp com.varn.messages

include "../generals/GeneralRecord.thrift"
include "SpecialEquipmentDetail.thrift"

// Request 98. type: 0 show the panel of general_id, 1 unseal, 2 upgrade,
// 3 show the material bag, 4 and 5 sell fragments of kind debris_id.
// The sender sets all three fields.
struct SpecialEquipmentRequest {
  1: optional byte type
  2: optional i32 general_id
  3: optional i32 debris_id
}

// One fragment stack of the material bag.
struct DebrisBagResponse {
  1: optional i32 instance_id
  2: optional i32 user_id
  3: optional i32 debris_id
  4: optional i32 amount
  5: optional SpecialEquipmentDetail.DebrisDetailResponse debrisDetail
}

// Response 234: the exclusive equipment panel of one general.
// specialEquipmentId 0: still sealed. The current level is absent while
// sealed, the next level absent at the top level.
struct SpecialEquipmentPanelResponse {
  1: optional i32 specialEquipmentId
  2: optional SpecialEquipmentDetail.SpecialEquipmentDetailResponse currentSpecialEquipmentDetailResponse
  3: optional SpecialEquipmentDetail.SpecialEquipmentDetailResponse nextSpecialEquipmentDetailResponse
  4: optional list<GeneralRecord.GeneralResponse> generalList
  5: optional i32 general_id
  6: optional list<DebrisBagResponse> playerDebrisBag
}

// Response 233: the player's material bag.
struct PlayerDebrisBagResponse {
  1: optional list<DebrisBagResponse> playerDebrisBag
}
