// Farmland, silver mine and city area messages.
namespace cpp com.varn.messages

// Request 39. The sender sets all five fields.
struct FarmlandOreRequest {
  1: optional byte type
  2: optional i32 city_id
  3: optional i32 area_type
  4: optional i32 area_id
  5: optional byte index
}

// One line of a position's fight record.
struct FarmlandOreLogResponse {
  1: optional byte area_type
  2: optional string content
  3: optional i32 fight_id
  4: optional string fight_date
}

// The figures of a city area; nothing reads them.
struct AreaResponse {
  1: optional i32 areaId
  2: optional string name
  3: optional byte areaType
  4: optional i32 totalAreaNum
  5: optional i32 prosperity
  6: optional i32 specialFeature
  7: optional i32 prices
  8: optional i32 occupancy
}

// One position; ownerId 0 means nobody holds it.
struct PositionResponse {
  1: optional i32 index
  2: optional i32 ownerId
  3: optional string signal
  4: optional string name
  5: optional i32 image_id
  6: optional i32 attackTimes
  7: optional i32 beAttackTimes
  8: optional bool isSelf
  9: optional i32 clan
  10: optional i32 type
  11: optional i32 state
  12: optional string details
  13: optional i32 production
  14: optional i32 times
  15: optional bool isDouble
  16: optional i32 sumTime
  17: optional i16 lvl
  18: optional i32 areaId
  19: optional byte areaType
}

// One city area and its positions.
struct CtiyAreaResponse {
  1: optional AreaResponse areaResponse
  2: optional list<PositionResponse> positionResponseList
}
