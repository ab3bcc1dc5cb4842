// Partial updates of a cached general record: one attribute by code, or the
// experience, buffers and a map of numeric attributes at once. Everything an
// update does not name keeps its cached value.
namespace cpp com.varn.messages

// Response 41; also the entry type of GeneralResponse.attributeList and of
// UpdateGeneralAttributeListResponse.attrList. attribute_id is a
// GeneralAttributeType code; which of the three values counts depends on it.
struct UpdateGeneralAttributeResponse {
  1: optional i32 general_id
  2: optional byte attribute_id
  3: optional i32 attribute_value
  4: optional i64 attribute_value_long
  5: optional string attribute_str
}

// Response 102: several attribute changes, applied in list order.
struct UpdateGeneralAttributeListResponse {
  1: optional list<UpdateGeneralAttributeResponse> attrList
}

// Response 108: each part is applied only when present. attributeMap maps
// an attribute code to its new 32-bit value.
struct UpdateGeneralPropertyResponse {
  1: optional i32 general_id
  2: optional i64 exp
  3: optional i64 upgradeNeedExp
  4: optional map<byte, i32> attributeMap
  5: optional list<i32> equipment_buff
}

// Response 109: several property updates, applied in list order.
struct UpdateGeneralPropertyListResponse {
  1: optional list<UpdateGeneralPropertyResponse> generalList
}
