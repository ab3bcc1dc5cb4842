// Conquest map: collecting the points' resources, the state of every point,
// a county's introduction and specialties, and the map-area formats that
// nothing sends.
namespace cpp com.varn.messages

include "../account/PlayerRecord.thrift"
include "../country/OpenWorldMap.thrift"

// Request 65. mapID is set only for collectType 0 and 2.
struct WorldCollectRequest {
  1: optional byte collectType
  2: optional i32 mapID
}

// Response 132; also the element of WorldCollectListResponse.worldCollectList
// and of NewPlunderPlayerResponse.dungeonPlunder. One point of a conquest map.
struct WorldCollectResponse {
  1: optional i32 mapID
  2: optional i32 money
  3: optional i32 food
  4: optional i32 forces
  5: optional i32 exploit
  6: optional i32 technique
  7: optional i32 prestige
  8: optional i32 general_soul
  9: optional i32 user_id
  10: optional string banner_name
  11: optional i32 banner_icon
  12: optional byte output_type
  13: optional byte garrison_type
}

// Response 133. collectType 3: the points' state; any other value: collect
// results.
struct WorldCollectListResponse {
  1: optional list<WorldCollectResponse> worldCollectList
  2: optional byte collectType
}

// Response 134. The introduction of one county of the world map.
struct WorldMapInfluenceResponse {
  1: optional i32 mapID
  2: optional string map_influence
  3: optional string influence_info
  4: optional i32 icon
  5: optional PlayerRecord.ResourceListResponse resource
  6: optional i32 image
}

// Request 50. A county's specialties; all three fields are always set.
struct WordMapRequest {
  1: optional byte type
  2: optional i32 map_id
  3: optional i32 itemID
}

// Request 20; never sent.
struct MapAreaRequest {
  1: optional i32 type
  2: optional i32 city_id
  3: optional i32 area_type
  4: optional i32 area_id
  5: optional byte index
}

// No response id. The cities of an area.
struct MapAreaResponse {
  1: optional list<OpenWorldMap.CityResponse> cityResponseList
}

// No request id and no sender. A move on a grid.
struct WalkRequest {
  1: optional byte startx
  2: optional byte starty
  3: optional byte endx
  4: optional byte endy
}
