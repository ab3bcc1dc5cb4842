// Equipment refining (washing): the one refining request, the one reply and
// its sub-structs. The refining state of a piece itself is
// ItemDetailResponse.equipWashBase.
namespace cpp com.varn.messages

include "Bag.thrift"
include "EquipWashBase.thrift"
include "../account/Store.thrift"

// Request 95. reqType: 0 settings, 1 open refining, 2 refine once, 3 advance
// the level, 4 refine a batch, 5 keep a batch result, 6 the stone offer,
// 7 buy stones, 8 enter the batch screen. lockTrough only for 2 and 4;
// batchWashLockIndex only for 4 and 5; buyWashStoneShopIndex only for 7.
struct EquipmentWashRequest {
  1: optional byte reqType
  2: optional i32 instanceId
  3: optional set<byte> lockTrough
  4: optional byte batchWashLockIndex
  5: optional byte buyWashStoneShopIndex
}

// resType 0: the refining settings.
struct EquipmentWashBaseDataResponse {
  1: optional i32 lockTroughGold
  2: optional i32 washUseGoodId
  3: optional i32 batchWashMinVip
  4: optional i32 lockTroughGoodNum
}

// resType 1: refining has been opened for a piece.
struct EquipmentWashOpenResponse {
  1: optional i32 instanceId
  2: optional Bag.BagResponse bagResponse
}

// resType 2: the piece after one refining.
struct EquipmentNormalWashResponse {
  1: optional Bag.BagResponse bagResponse
}

// resType 3: the piece after advancing its refining level.
struct EquipmentWashUpgradeResponse {
  1: optional Bag.BagResponse bagResponse
}

// resType 4: one inner list of troughs per refining of the batch just made.
struct EquipmentBatchWashResponse {
  1: optional list<list<EquipWashBase.EquipWashTroughResponse>> washDataList
}

// resType 5: the piece after keeping the chosen batch row.
struct EquipmentCompleteBatchWashResponse {
  1: optional Bag.BagResponse bagResponse
}

// resType 6: the refining-stone offer.
struct WashStoneShopResponse {
  1: optional Store.StoreResponse storeResponse
  2: optional i32 priceBy1
  3: optional i32 priceBy10
  4: optional i32 priceBy100
}

// resType 7: the stones owned after a purchase.
struct WashStoneBuyResponse {
  1: optional i16 washStoneNum
}

// resType 8: the batch results the server holds for the piece.
struct InEquipmentBatchWashResponse {
  1: optional list<list<EquipWashBase.EquipWashTroughResponse>> washDataList
}

// Response 227: the reply to every refining request. resType (equal to the
// reqType answered) names the one filled sub-struct, whose field id is
// resType + 2.
struct EquipmentWashResponse {
  1: optional byte resType
  2: optional EquipmentWashBaseDataResponse equipmentWashBaseDataResponse
  3: optional EquipmentWashOpenResponse equipmentWashOpenResponse
  4: optional EquipmentNormalWashResponse equipmentNormalWashResponse
  5: optional EquipmentWashUpgradeResponse equipmentWashUpgradeResponse
  6: optional EquipmentBatchWashResponse equipmentBatchWashResponse
  7: optional EquipmentCompleteBatchWashResponse equipmentCompleteBatchWashResponse
  8: optional WashStoneShopResponse washStoneShopResponse
  9: optional WashStoneBuyResponse washStoneBuyResponse
  10: optional InEquipmentBatchWashResponse inEquipmentBatchWashResponse
}
