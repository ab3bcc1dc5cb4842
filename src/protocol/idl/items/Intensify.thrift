// Intensify: raising the intensify level of one equipment item.
namespace cpp com.varn.messages

include "Bag.thrift"

// Request 13. type: 1 for the action with event argument 5, 2 for event
// argument 6, 0 for any other. instanceId is BagResponse.instanceID.
struct EquipmentIntensifyRequest {
  1: optional byte type
  2: optional i32 instanceId
}

// Response 13: the intensified item's new record.
struct EquipmentIntensifyResponse {
  1: optional Bag.BagResponse bagResponse
  2: optional i64 money
  3: optional bool isCrit
}
