// Lane battle: actions of the player and the units, actions and hits that
// the server streams back. Cells are in the attacker's frame on the wire.
namespace cpp com.varn.messages

// Request 82 (also KingsFightRequest of the cross-server king war). There is
// no field 5; soldierType is declared before cell_x, which is the order of
// the text form.
struct GVGFightRequest {
  1: optional byte reqType
  2: optional i32 skill_id
  6: optional byte soldierType
  3: optional i32 cell_x
  4: optional i32 cell_y
}

// Response 180; also the element of GVGFightResponse.objectList. One unit.
struct GVGObjectResponse {
  1: optional byte respType
  2: optional i32 objectID
  3: optional i32 cell_x
  4: optional i32 cell_y
  5: optional i32 hp
  6: optional i32 maxHp
  7: optional byte soldierType
  8: optional bool isEnemy
}

// One hit of an action.
struct GVGHarmTargetResponse {
  1: optional i32 targetObjectID
  2: optional byte damageType
  3: optional i32 damageHp
  4: optional byte bufferId
}

// Response 182; also the element of GVGFightResponse.actionList. One action.
struct GVGActionResponse {
  1: optional byte actionType
  2: optional i32 objectID
  3: optional i32 cell_x
  4: optional i32 cell_y
  5: optional i32 move_cell_x
  6: optional i32 move_cell_y
  7: optional i32 skill_id
  8: optional list<GVGHarmTargetResponse> gvgHarmTargetList
}

// Response 181. The battle's state, whole (respType 0) or partly.
struct GVGFightResponse {
  1: optional byte respType
  2: optional map<string, i32> ownerPlayerMap
  3: optional map<string, i32> enemyPlayerMap
  4: optional list<GVGObjectResponse> objectList
  5: optional list<GVGActionResponse> actionList
  6: optional i32 ownerPoint
  7: optional i32 enemyPoint
  8: optional bool isEnemy
}
