// The general record: everything the client knows of one general, the
// structs nested in it alone, and the two roster lists.
namespace cpp com.varn.messages

include "GeneralUpdate.thrift"
include "StarStone.thrift"
include "../items/Bag.thrift"
include "../items/SpecialEquipmentDetail.thrift"

// Base attributes and the limits of their potentials.
struct BasePropertyResponse {
  1: optional i32 power
  2: optional i32 magic
  3: optional i32 skill
  4: optional i32 powerPotential
  5: optional i32 magicPotential
  6: optional i32 skillPotential
}

// The fourteen combat values of a general.
struct AdvPropertyResponse {
  1: optional i32 maxHp
  2: optional i32 initiative
  3: optional i32 physicsAttack
  4: optional i32 physicsDefense
  5: optional i32 magicAttack
  6: optional i32 magicDefense
  7: optional i32 skillAttack
  8: optional i32 skillDefense
  9: optional i32 eviteRate
  10: optional i32 criticalHitRate
  11: optional i32 turnBackRate
  12: optional i32 hitRate
  13: optional i32 tenacityRate
  14: optional i32 destroyRate
}

// Response 159, and GeneralResponse.generalPeirasmos: a general's trial
// stage and the next one.
struct GeneralPeirasmosResponse {
  1: optional i32 general_id
  2: optional string peirasmos_name
  3: optional i32 add_hp
  4: optional string next_peirasmos_name
  5: optional i32 next_add_hp
  6: optional i32 consume_feat
  7: optional i32 requiredLevel
  8: optional bool isUpgrade
  9: optional i32 peirasmos_id
  10: optional i32 total_skillAttack
  11: optional i32 next_add_skillAttack
}

// Response 10: one general. cell: 0 to 8 the formation grid, 9 to 11 the
// assist cells, 255 not placed. attributeList carries further attributes
// by attribute code.
struct GeneralResponse {
  1: optional i32 general_instance_id
  2: optional i32 general_id
  3: optional string name
  4: optional i16 level
  5: optional string category
  6: optional i64 exp
  7: optional i64 upgradeNeedExp
  8: optional byte cell
  9: optional BasePropertyResponse baseProp
  10: optional AdvPropertyResponse advProp
  11: optional list<Bag.BagResponse> equipmentOnBody
  12: optional i32 star_lvl
  13: optional byte attack_type
  14: optional string tacticsName
  15: optional string general_intro
  16: optional string category_intro
  17: optional string tactics_intro
  18: optional i32 recruit_price
  19: optional i32 prestige
  20: optional i32 category_id
  21: optional byte attack_type2
  22: optional i32 icon
  23: optional byte ordnanceSize
  24: optional byte general_type
  25: optional i32 general_fighting_capacity
  26: optional i32 image
  27: optional i32 tactics_icon
  28: optional string short_desc
  29: optional byte official_level
  30: optional string official_name
  31: optional string specialty
  32: optional byte specialty_type
  33: optional byte soldiers_type
  34: optional list<GeneralUpdate.UpdateGeneralAttributeResponse> attributeList
  35: optional GeneralPeirasmosResponse generalPeirasmos
  36: optional StarStone.StarDetailResponse generalStar
  37: optional SpecialEquipmentDetail.SpecialEquipmentDetailResponse specialEquipment
  38: optional i32 isSpecialEquipment
  39: optional i32 coupon_gold
  40: optional list<i32> equipment_buff
  41: optional byte chartlet_index
  42: optional byte next_level_chartlet_index
}

// Response 11: the player's whole roster, in the server's order.
struct GeneralListResponse {
  1: optional list<GeneralResponse> generalList
}

// Handled by no dispatcher case and built by nothing.
struct AllGeneralListResponse {
  1: optional i16 generalVersion
  2: optional list<GeneralResponse> generalList
}
