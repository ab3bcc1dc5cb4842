// Cool-down timers, the home city's buildings, the purchase of stamina, and
// the city economy: tax levy, conscription, the granary market and the
// battle drum.
namespace cpp com.varn.messages

include "PlayerRecord.thrift"

// Kinds of timer (CDTimeResponse.type) that the client looks for.
enum CoolDownKind {
  MINE_REMAINING = 0
  MINING_FIRST = 1
  MINING_SECOND = 2
  RAPID_TRAINING = 3
  BUILDING = 5
  ADDED_BUILDING_QUEUE = 6
  ARENA = 11
  AWARDS = 12
  PLUNDER = 13
  BLOODY_BATTLE = 14
  LEVY = 255
}

// What happens when a timer runs out (CDTimeResponse.state).
enum CoolDownExpiry {
  ASK_FRESH_STATE = 0
  DROP = 1
  KEEP = 2
}

// Response 31: one cool-down timer, keyed by id. cdTime is the seconds
// left; color 0 green, 1 light blue, 2 and above red.
struct CDTimeResponse {
  1: optional i32 id
  2: optional byte type
  3: optional i32 cdTime
  4: optional bool isCanUse
  5: optional string name
  6: optional string desc
  7: optional byte color
  8: optional i32 image_id
  9: optional byte state
}

// Response 33: every timer of the player.
struct CDTimeListResponse {
  1: optional list<CDTimeResponse> cdTimeResponseList
}

// Request 28. type: 0 clear a running cool-down, 1 clear one whose state is
// 2, 2 send the timer's fresh state.
struct CDTimeRequest {
  1: optional byte type
  2: optional i32 id
}

// Request 24. type: 0 list the buildings (constructType 0), 1 or 4 upgrade
// the building of constructType.
struct PlayerCityRequest {
  1: optional byte type
  2: optional byte constructType
}

// Request 54: buyType 0 buys stamina points; number is always 0.
struct BuyRequest {
  1: optional byte buyType
  2: optional i32 number
}

// Request 34. type: 0 ask for the levy state, 1 levy now, 2 the completion
// action.
struct CollectRequest {
  1: optional byte type
}

// Response 51: the levy state, answering CollectRequest.type.
struct CollectResponse {
  1: optional byte type
  2: optional i32 imposeNum
  3: optional i32 maxImposeNum
  4: optional i32 needGold
  5: optional CDTimeResponse cdTimeResponse
  6: optional i32 money
  7: optional i32 popularSupport
  8: optional string desc
}

// Request 36. type: 0 ask for the conscription state, 2 conscript, 1 the
// building function 4002.
struct ConscriptRequest {
  1: optional byte type
}

// Response 55.
struct ConscriptResponse {
  1: optional i32 times
  2: optional i32 maxTimes
  3: optional string need_food_str
}

// Response 29, and the element of PlayerCityResponse: one building of the
// home city, keyed by constructType (from 1).
struct ConstructResponse {
  1: optional byte constructType
  2: optional string name
  3: optional i32 level
  4: optional string desc
  5: optional i32 needMoney
  6: optional i32 cdTime
}

// Response 30: the home city's buildings, one per building type.
struct PlayerCityResponse {
  1: optional list<ConstructResponse> constructResponseList
}

// Request 37. type: 0 ask for the market state, 1 buy, 2 sell, 3 quick buy
// at double price.
struct FoodRequest {
  1: optional byte type
  2: optional i32 number
}

// Response 56. multiple is the food price in hundredths of money per unit.
struct FoodResponse {
  1: optional i16 multiple
  2: optional i32 tradeVolume
  3: optional i32 maxTradeVolume
  4: optional i32 applanet
  5: optional byte market
}

// Request 105. type: 0 ask for the drum state, 1 upgrade one level.
struct FightDrumRequest {
  1: optional byte type
}

// One drum level. The first entry of upgradeConditionList carries the ingot
// cost of upgrading from this level; ids 5 to 7 are not assigned.
struct FightDrumResponse {
  1: optional i32 level
  2: optional string name
  3: optional i32 icon
  4: optional string desc
  8: optional list<PlayerRecord.ResourceResponse> upgradeConditionList
}

// Response 248: the battle drum. level 0 means not bought yet.
struct FightDrumAllResponse {
  1: optional byte type
  2: optional list<FightDrumResponse> drumList
  3: optional i32 level
  4: optional i32 goods_id
  5: optional string time
  6: optional i32 max_level
}
