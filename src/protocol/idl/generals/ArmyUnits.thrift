// The adviser altar: a structure whose level raises skill ability. Its
// requests travel as ArmyAdviserRequest under request id 102.
namespace cpp com.varn.messages

// Response 241. status: 0 upgrade, 1 upgrade not possible, 2 rank-up,
// 3 rank-up not possible. upgrade_status: 0 no upgrade, 1 failed,
// 2 succeeded.
struct ArmyUnitsResponse {
  1: optional string name
  2: optional i32 att_range
  3: optional i32 resourcetype_1
  4: optional i32 num1
  5: optional i32 resourcetype_2
  6: optional i32 num2
  7: optional i32 material_id
  8: optional i32 num
  9: optional i32 current_luck
  10: optional i32 max_luck
  11: optional i32 efficiency_id
  12: optional i32 image_id
  13: optional i32 bag_material
  14: optional i32 type
  15: optional i32 status
  16: optional i32 upgrade_status
}

// No sender builds it; its one field is only carried.
struct ArmyUnitsRequest {
  1: optional byte type
}
