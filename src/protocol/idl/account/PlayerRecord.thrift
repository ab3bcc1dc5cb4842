// The player's own record as sent at game entry, and the shared description
// of an amount of a resource or item.
namespace cpp com.varn.messages

include "PlayerAttribute.thrift"

// Resource type codes of ResourceResponse.type.
enum ResourceTypeCode {
  ITEM = 0
  COPPER = 1
  INGOT = 2
  MILITARY_MERIT = 3
  SOUL_JADE = 4
  STAMINA = 5
  KNOWLEDGE_POINTS = 6
  FOOD = 7
  TACTIC_POINTS = 8
  PILL_RECIPES = 9
  PLAYER_EXP = 10
  GENERAL_SOULS = 11
  PRESTIGE = 12
  TROOPS = 13
  POINTS = 14
  STARS = 15
  WAR_SOULS = 16
  CONTRIBUTION = 17
  FRAGMENTS = 18
  DRAGON_COINS = 19
  TEXTURE_ENTRY = 20
}

// Field 17 of PlayerResponse: stocks and caps.
struct PlayerResourcesResponse {
  1: optional i32 food
  2: optional i32 prestige
  3: optional i32 officerId
  4: optional i32 loyalty
  5: optional i32 forces
  6: optional i32 exploit
  7: optional i32 maxFood
  8: optional i32 maxForces
}

// Field 1 of EnterGameResponse: the whole record of the player's role.
// attributeList is applied after every fixed field, so an entry there
// overrides a fixed field of the same property.
struct PlayerResponse {
  1: optional i32 user_id
  2: optional i32 nameColor
  3: optional string userName
  4: optional string signal
  5: optional i64 money
  6: optional i32 gold
  7: optional byte vipLvl
  8: optional byte token
  9: optional string serverName
  10: optional byte sex
  11: optional i32 account_id
  12: optional i32 where_id
  13: optional i32 knowledge_value
  14: optional byte freeAddPotential
  15: optional i32 playerLevel
  16: optional byte clan
  17: optional PlayerResourcesResponse playerResources
  18: optional PlayerAttribute.PlayerAttributeResponse playerAttribute
  19: optional i32 expandConsume_gold
  20: optional i32 ranking_id
  21: optional byte challenge_num
  22: optional i32 exp
  23: optional i32 expNextLevel
  24: optional i32 icon
  25: optional i32 map_id
  26: optional string game_year
  27: optional i32 fighting_capacity
  28: optional i32 adam_war
  29: optional i32 technique
  30: optional i32 map_persent
  31: optional i32 direction
  32: optional byte official_level
  33: optional string population
  34: optional string area
  35: optional byte guanzhi_level
  36: optional list<PlayerAttribute.UpdatePlayerAttributeResponse> attributeList
  37: optional i64 user_long_id
  38: optional i32 sycee
}

// One reward, drop, prize or cost entry. type is a ResourceTypeCode; an
// empty resource asks for the type's default name, an icon below 1 for its
// default icon (for type 15 icon is a 1-based star grade, for types 18 and
// 20 a texture number).
struct ResourceResponse {
  1: optional byte type
  2: optional string resource
  3: optional i32 num
  4: optional i32 icon
  5: optional byte trait
  6: optional i32 resource_id
}

// A reward list as one field.
struct ResourceListResponse {
  1: optional list<ResourceResponse> listResponse
}
