// The player's bag and the items generals wear: one bag entry, the
// description of an item kind, the one bag-operation request and the
// responses that bring the bag and its changes.
namespace cpp com.varn.messages

include "Synthesis.thrift"
include "EquipWashBase.thrift"

// The description of an item and its per-item state. attributeMap and
// intensifyAttributeMap map an attribute id to its value; id 16 is the copper
// cost and id 21 the gold cost of the next intensify. requiedVocation lists
// the soldier types allowed to wear the item as decimal numbers separated by
// ","; absent or empty allows every soldier type.
struct ItemDetailResponse {
  1: optional i32 instanceID
  2: optional i32 itemId
  3: optional string goodsName
  4: optional byte trait
  5: optional byte type
  6: optional byte bodyPart
  7: optional string requiedVocation
  8: optional i32 iconID
  9: optional i32 specialEfficiencyID
  10: optional i32 displayEfficiencyID
  11: optional i32 price
  12: optional i32 requiredLevel
  13: optional string description
  14: optional map<byte, i32> attributeMap
  15: optional map<byte, i32> intensifyAttributeMap
  16: optional string intensifyLvl
  17: optional string intensifyLvlLater
  18: optional Synthesis.ItemSynthesizeMaterialResponse material
  19: optional bool isUpgrade
  20: optional i32 intensifyLevel
  21: optional byte singleGoodsType
  22: optional bool isCanSellNpc
  23: optional i32 wish_probability
  24: optional EquipWashBase.EquipWashBaseResponse equipWashBase
  25: optional i32 icon_frame
}

// Response 22; one entry of a package: an item in a bag cell (generalID 0)
// or worn by a general (index is then the body slot 0 to 5). type 1 is
// equipment. In response 22 a nums of 0 means the entry has gone.
struct BagResponse {
  1: optional i32 instanceID
  2: optional i32 ownerUserID
  3: optional i32 itemId
  4: optional byte type
  5: optional i16 nums
  6: optional i16 index
  7: optional byte containerType
  8: optional ItemDetailResponse itemDetail
  9: optional i32 generalID
}

// Operation codes of PlayerBagRequest.type.
enum PlayerBagOperation {
  QUERY_GENERAL_EQUIPMENT = 0
  QUERY_BAG = 1
  TAKE_OFF = 2
  SELL = 3
  WEAR = 4
  ARRANGE = 5
  USE = 6
  UNLOCK_CELL = 7
  REPLACE = 8
  REPLACE_FOR_GENERAL = 9
  BUY_MISSING_EQUIPMENT = 10
}

// Request 12: one bag operation. For code 10 instance_id carries an item
// kind; num is present only for the operations that take a quantity.
struct PlayerBagRequest {
  1: optional byte type
  2: optional i32 general_id
  3: optional i32 instance_id
  4: optional i16 index
  5: optional i16 num
}

// Response 12: the whole bag; cells 0 to size-1 are unlocked.
struct PlayerBagResponse {
  1: optional i32 size
  2: optional list<BagResponse> playerBag
}

// Response 21, and the element of response 20: the new count of one bag
// cell; 0 empties the cell.
struct PlayerBagItemUpdateResponse {
  1: optional i16 index
  2: optional i16 nums
}

// Response 20: several count changes, applied in list order.
struct PlayerBagItemsUpdateListResponse {
  1: optional list<PlayerBagItemUpdateResponse> itemsList
}

// Response 39: index is the new number of unlocked bag cells.
struct BagOpenCellResponse {
  1: optional i16 index
}

// Built by no sender and carried by no response.
struct PlayerBagUseItemsRequest {
  1: optional i32 role_instance_id
  2: optional i32 id
  3: optional i16 index
}
