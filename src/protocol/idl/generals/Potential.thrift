// Potential upgrades and medicine. Wire formats only: nothing sends or
// routes these structs.
namespace cpp com.varn.messages

include "GeneralRecord.thrift"

// No fields.
struct PlayerPotentialRequest {
}

// One general's potential; nested only.
struct PotentialResponse {
  1: optional i32 role_instance_id
  2: optional GeneralRecord.BasePropertyResponse old_property
  3: optional GeneralRecord.BasePropertyResponse new_property
  4: optional i32 potentialValue
  5: optional i32 percent
  6: optional i32 color
}

struct PlayerPotentialResponse {
  1: optional list<PotentialResponse> playerPotentials
}

struct PlayerPotentialUpgradeRequest {
  1: optional i32 role_instance_id
  2: optional bool isFixed
}

struct PlayerPotentialUpgradeResponse {
  1: optional PotentialResponse potential
  2: optional byte freeAddPotential
  3: optional i32 gold
  4: optional i32 addValue
}

// No fields.
struct PlayerMedicineRequest {
}

// One general's medicine state; nested only. power_percent is a byte where
// magic_percent and skill_percent are i32.
struct MedicineResponse {
  1: optional i32 role_instance_id
  2: optional map<byte, list<byte>> powerMedicationMapping
  3: optional i32 power_value
  4: optional byte power_percent
  5: optional map<byte, list<byte>> magicMedicationMapping
  6: optional i32 magic_value
  7: optional i32 magic_percent
  8: optional map<byte, list<byte>> skillMedicationMapping
  9: optional i32 skill_value
  10: optional i32 skill_percent
}

struct PlayerMedicineResponse {
  1: optional map<i32, MedicineResponse> playerMedicine
}

struct PlayerEatMedicineResponse {
  1: optional MedicineResponse playerMedicine
  2: optional GeneralRecord.BasePropertyResponse baseProp
}
