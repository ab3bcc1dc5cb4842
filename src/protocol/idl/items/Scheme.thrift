// A bag of schemes and scheme synthesis recipes. Wire formats only: nothing
// sends or routes these structs.
namespace cpp com.varn.messages

include "Synthesis.thrift"

struct PlayerSchemeBagRequest {
  1: optional byte type
  2: optional i32 scheme_id
  3: optional i32 instance_id
  4: optional list<i32> scheme_id_list
  5: optional string scheme_version
}

// The description of a scheme.
struct SchemeDetailResponse {
  1: optional i32 instance_id
  2: optional i32 scheme_id
  3: optional string schemeName
  4: optional byte trait
  5: optional byte type
  6: optional i32 requiredLevel
  7: optional i32 iconID
  8: optional i32 specialEfficiencyID
  9: optional string description
  10: optional string attribute_description
  11: optional byte star_lvl
  12: optional i32 synthetize_probability
}

// One scheme stack.
struct SchemeBagResponse {
  1: optional i32 instance_id
  2: optional i32 user_id
  3: optional i32 scheme_id
  4: optional i32 nums
  5: optional SchemeDetailResponse schemeDetail
}

struct PlayerSchemeBagResponse {
  1: optional list<SchemeBagResponse> playerSchemeBag
}

struct SchemeSynthesizeMaterialResponse {
  1: optional SchemeDetailResponse schemeDetail
  2: optional list<Synthesis.MaterialResponse> materialList
}

struct SchemeSynthesizeListResponse {
  1: optional list<SchemeSynthesizeMaterialResponse> schemeList
  2: optional string scheme_version
  3: optional list<i32> player_scheme
}
