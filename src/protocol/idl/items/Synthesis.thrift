// Equipment synthesis: the recipe that turns an equipment item and bag
// materials into its next form, and the two operations on it.
namespace cpp com.varn.messages

// Request 41. type: 0 send the recipe of the item, 1 synthesize the item.
// instanceId is BagResponse.instanceID.
struct EquipmentSynthesizeRequest {
  1: optional byte type
  2: optional i32 instanceId
}

// One material of a recipe; nested in ItemSynthesizeMaterialResponse and in
// SchemeSynthesizeMaterialResponse.
struct MaterialResponse {
  1: optional i32 materialId
  2: optional string name
  3: optional i16 nums
  4: optional i32 icon
  5: optional string description
  6: optional string findMap
  7: optional byte star_lvl
  8: optional byte scheme_type
}

// Response 64; also ItemDetailResponse.material. The recipe of one
// equipment item, attached to the bag entry with the same instanceID.
struct ItemSynthesizeMaterialResponse {
  1: optional i32 instanceID
  2: optional list<MaterialResponse> materialList
  3: optional map<byte, i32> attributeMap
  4: optional string intensifyLvl
  5: optional string goodsName
  6: optional byte trait
  7: optional i32 icon
  8: optional i32 intensifyLevel
  9: optional i32 icon_frame
}

// Carried by no request or response.
struct ItemOutputMapResponse {
  1: optional string msg
}

// Carried by no request or response; has no fields.
struct BoxItemListResponse {
}
