// The refining state that every equipment item carries in its item detail
// (ItemDetailResponse.equipWashBase), and one refining trough.
namespace cpp com.varn.messages

// One trough. index is 0-based and is the value EquipmentWashRequest.lockTrough
// carries. Also the element of the batch results of a refining reply.
struct EquipWashTroughResponse {
  1: optional byte index
  2: optional byte attributeIndex
  3: optional i32 curValue
  4: optional string referenceValue
  5: optional byte color
  6: optional byte effect
}

// The refining state of one piece of equipment (levle is so spelled).
struct EquipWashBaseResponse {
  1: optional list<EquipWashTroughResponse> equipWashTroughResponseList
  2: optional byte isOpen
  3: optional i32 consumeGold
  4: optional i16 levle
  5: optional byte isCanUpgrade
  6: optional i16 minPlayerLvl
  7: optional string upgradeLimitPrompt
}
