// One level of an exclusive equipment and one fragment kind. Nested in the
// exclusive equipment panel and in GeneralResponse.specialEquipment.
namespace cpp com.varn.messages

// One fragment kind. type 1 marks a fragment; recover is the selling price.
struct DebrisDetailResponse {
  1: optional i32 debris_id
  2: optional string debris_name
  3: optional i32 icon_id
  4: optional string description
  5: optional byte type
  6: optional i32 recover
}

// One level of one exclusive equipment. Fields 5-7 are the making cost (read
// from the next level of a sealed panel), 8-16 the cost of the upgrade to the
// next level; only the first entry of each material map counts. Fields 19-35
// are the combat values.
struct SpecialEquipmentDetailResponse {
  1: optional i32 id
  2: optional string name
  3: optional i32 needLevel
  4: optional i32 upgradeId
  5: optional map<i32, DebrisDetailResponse> madeId
  6: optional i32 madeNum
  7: optional i32 consumeNum
  8: optional map<i32, DebrisDetailResponse> materialId_1
  9: optional i32 num1
  10: optional map<i32, DebrisDetailResponse> materialId_2
  11: optional i32 num2
  12: optional map<i32, DebrisDetailResponse> materialId_3
  13: optional i32 num3
  14: optional map<i32, DebrisDetailResponse> materialId_4
  15: optional i32 num4
  16: optional i32 materialConsumeNum
  17: optional i32 efficiencyId
  18: optional i32 imageId
  19: optional i32 physicsDefense
  20: optional i32 skillDefense
  21: optional i32 magicDefense
  22: optional i32 physicsAttack
  23: optional i32 skillAttack
  24: optional i32 magicAttack
  25: optional i32 addHp
  26: optional i32 eviteRate
  27: optional i32 criticalHitRate
  28: optional i32 turnBackRate
  29: optional i32 hitRate
  30: optional i32 tenacityRate
  31: optional i32 destroyRate
  32: optional i32 power
  33: optional i32 skill
  34: optional i32 magic
  35: optional i32 addDander
  36: optional string description
}
