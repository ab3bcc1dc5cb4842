// Inheritance (one general passes its development on to another) and
// investiture (a general's next title).
namespace cpp com.varn.messages

// Request 81. type: 0 preview, 1 perform. be_general_id 0 while only the
// giver is chosen. inherit_type: 0 ordinary, 1 perfect (0 in previews).
struct InheritRequest {
  1: optional byte type
  2: optional i32 general_id
  3: optional i32 be_general_id
  4: optional byte inherit_type
}

// One value set of a general; nested in GeneralInheritResponse only.
struct GeneralInheritAttributeResponse {
  1: optional string peirasmos
  2: optional i64 exp
  3: optional i16 level
  4: optional i32 power
  5: optional i32 magic
  6: optional i32 skill
}

// One general of an inheritance: its values now, after an ordinary and after
// a perfect inheritance (latteInherit is so spelled). Nested only.
struct GeneralInheritResponse {
  1: optional i32 general_instance_id
  2: optional i32 general_id
  3: optional GeneralInheritAttributeResponse beforeInherit
  4: optional GeneralInheritAttributeResponse latteInherit
  5: optional GeneralInheritAttributeResponse perfectLatteInherit
}

// Response 178. beInheritGeneral is absent when only the giver was named;
// ratio is the share in percent of an ordinary inheritance (0 is ignored).
struct InheritResponse {
  1: optional byte type
  2: optional GeneralInheritResponse inheritGeneral
  3: optional GeneralInheritResponse beInheritGeneral
  4: optional i32 ratio
}

// Request 84. type: 0 ask for the next title, 1 confer it.
struct InvestitureRequest {
  1: optional byte type
  2: optional i32 general_id
}

// Response 185.
struct InvestitureResponse {
  1: optional byte type
  2: optional i32 general_id
  3: optional i32 next_icon
  4: optional string next_name
  5: optional i32 target_value
}
