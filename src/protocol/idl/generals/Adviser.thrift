// Advisers: counsellors the player learns once the server's conditions are
// met and then sends to fight.
namespace cpp com.varn.messages

// Request 86 (adviser screen) and request 102 (adviser altar). Under 86,
// type: 0 list, 1 learn, 2 send to fight, 3 withdraw, 4 sign-in invitation;
// under 102, type: 0 altar state, 1 upgrade the altar, and army_adviser_id
// stays unset.
struct ArmyAdviserRequest {
  1: optional byte type
  2: optional i32 army_adviser_id
}

// One condition for learning an adviser. state 0 not met, any other value
// met. findMap is a "#"-separated navigation target.
struct ArmyAdviserConditionResponse {
  1: optional string name
  2: optional i32 number
  3: optional i32 icon
  4: optional string findMap
  5: optional byte state
  6: optional byte resource_type
}

// One skill of an adviser.
struct ArmyAdviserSkillResponse {
  1: optional i32 id
  2: optional string name
  3: optional i32 icon
  4: optional string description
}

// One adviser with the player's standing towards it. state: 0 not learned,
// 1 learned and idle, 2 fighting.
struct ArmyAdviserResponse {
  1: optional i32 id
  2: optional byte state
  3: optional string name
  4: optional byte trait
  5: optional i32 level
  6: optional i32 iconID
  7: optional i32 image
  8: optional string description
  9: optional list<ArmyAdviserConditionResponse> conditionList
  10: optional list<ArmyAdviserSkillResponse> skillList
  11: optional i32 qiaoDaoNum
}

// Response 186.
struct ArmyAdviserListResponse {
  1: optional list<ArmyAdviserResponse> armyAdviserList
}

// Advisers offered as sign-in rewards; no response id routes it.
struct QianDaoArmyAdviserListResponse {
  1: optional list<ArmyAdviserResponse> armyAdviserList
}
