// Plunder (raids on the points of other players' conquest maps, garrisons and
// banners) and the treasury.
namespace cpp com.varn.messages

include "../account/PlayerRecord.thrift"
include "../pve/FightRecord.thrift"
include "WorldCollect.thrift"

// Request 87. type, user_id and mapId are always set; slogan only when a
// text is given.
struct NewPlunderRequest {
  1: optional byte type
  2: optional i32 user_id
  3: optional i32 mapId
  4: optional string slogan
}

// One banner grade. attributeMap: player property id to bonus.
struct BannerResponse {
  1: optional i32 banner_id
  2: optional string banner_flag
  3: optional string banner_name
  4: optional byte trait
  5: optional i32 banner_icon
  6: optional i32 upgrade_score
  7: optional map<byte, i32> attributeMap
}

// Response 188. The plunder entrance.
struct NewPlunderResponse {
  1: optional string slogan
  2: optional string banner_name
  3: optional i32 banner_icon
  4: optional list<string> plunder_log
  5: optional i32 money
  6: optional i32 food
  7: optional i32 exploit
  8: optional i32 technique
  9: optional i32 general_soul
  10: optional i32 prestige
  11: optional i32 forces
  12: optional BannerResponse banner
  13: optional BannerResponse next_banner
}

// A line-up: formation cell (0 to 8) to the general standing there.
struct PlayerFightDataResponse {
  1: optional map<byte, FightRecord.FightFriendDataResponse> generalMap
}

// Response 189. One map point and its holder.
struct PlayerNewPlunderMapResponse {
  1: optional byte type
  2: optional i32 mapId
  3: optional i32 user_id
  4: optional string name
  5: optional string banner_name
  6: optional i32 banner_icon
  7: optional i32 fighting
  8: optional i32 level
  9: optional i32 image
  10: optional string slogan
  11: optional list<PlayerRecord.ResourceResponse> plunder_resource
  12: optional i32 occupyCD
  13: optional PlayerFightDataResponse playerFightData
  14: optional list<i32> equipment_buff
  15: optional byte chartlet_index
}

// Response 190. A plunder target and its map.
struct NewPlunderPlayerResponse {
  1: optional i32 user_id
  2: optional string name
  3: optional i32 fighting
  4: optional i32 level
  5: optional i32 image
  6: optional list<WorldCollect.WorldCollectResponse> dungeonPlunder
  7: optional i32 banner_icon
  8: optional string banner_name
  9: optional list<i32> equipment_buff
  10: optional byte chartlet_index
}

// Request 66. user_id is set for type 3 only.
struct PlayerTreasuryRequest {
  1: optional byte type
  2: optional byte resource_type
  3: optional i32 user_id
}

// One treasury line.
struct TreasuryResourceResponse {
  1: optional byte resource_type
  2: optional i32 id1
  3: optional i32 id2
  4: optional string id3
  5: optional i32 id4
  6: optional i32 resource_num
  7: optional byte is_receive
}

// The treasury. No response id is routed to it.
struct TreasuryResponse {
  1: optional list<string> plunder_log
  2: optional list<TreasuryResourceResponse> listResource
  3: optional i32 obtain_Time
}

// One player of the raid list.
struct PlunderPlayerResponse {
  1: optional i32 user_id
  2: optional string name
  3: optional byte resource_type
  4: optional i32 resource_num
  5: optional i32 fighting_capacity
  6: optional i32 icon
  7: optional i32 level
  8: optional byte general_soul
}

// The raid list. No response id is routed to it.
struct PlayerTreasuryResponse {
  1: optional list<PlunderPlayerResponse> playerList
}
