// Materials of a conquered region and the outcome of collecting one.
namespace cpp com.varn.messages

// One collectable material.
struct MapItemsResponse {
  1: optional i32 itemID
  2: optional byte trait
  3: optional i32 image
  4: optional string name
  5: optional string description
}

// Response 92. The materials of one region.
struct MapItemsListResponse {
  1: optional list<MapItemsResponse> listItems
  2: optional i32 image
  3: optional string influence_info
}

// Response 129. The outcome of collecting one material.
struct PlayerMapItemsResponse {
  1: optional i32 item_id
  2: optional string item
  3: optional i16 item_num
  4: optional list<string> listResource
  5: optional string gold
  6: optional i32 map_id
}
