// Ordnance operations, the exchange list and the exclusive ordnance
// training result.
namespace cpp com.varn.messages

include "OrdnanceBag.thrift"

// Request 43. type selects the operation; the sender sets all eight fields,
// so unused operands travel as 0 (false for the bool).
struct PlayerOrdnanceRequest {
  1: optional byte type
  2: optional byte ordnanceBusinessman
  3: optional i32 instanceId
  4: optional byte index
  5: optional i32 ordnanceId
  6: optional bool automaticSynthesis
  7: optional byte containerType
  8: optional i32 generalId
}

// One row of the exchange list. exchange_type: 0 ordnance fragments,
// 1 money.
struct ExchangeOrdnanceResponse {
  1: optional i32 ordnanceId
  2: optional string name
  3: optional byte trait
  4: optional i32 iconId
  5: optional i32 imageId
  6: optional string description
  7: optional i32 exchange_num
  8: optional i32 exchange_lvl
  9: optional byte exchange_type
}

// Response 72.
struct ListExchangeOrdnanceResponse {
  1: optional list<ExchangeOrdnanceResponse> listOrdnance
}

// Response 179. type: 0 training state, 1 the pending training was
// collected, 14 preview of a general's exclusive ordnance.
struct ExclusiveOrdnanceTrainResponse {
  1: optional byte type
  2: optional i32 instance_id
  3: optional i32 ordnance_id
  4: optional i32 train_num
  5: optional i32 multiple
  6: optional i32 double_num
  7: optional i32 exp
  8: optional i32 gold
  9: optional OrdnanceBag.OrdnanceDetailResponse ordnanceDetail
  10: optional byte effects
  11: optional byte next_effects
  12: optional string next_effects_name
}
