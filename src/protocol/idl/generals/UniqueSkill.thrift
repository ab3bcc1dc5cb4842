// Unique skills: a player-wide tree of points in groups (pages 0-9), each
// point activated one at a time for adam_war.
namespace cpp com.varn.messages

// Request 55. type: 0 query, 1 activate. With type 0, skill_group_id 255
// asks for every group (answer 106) and a group id for that group (answer
// 105); with type 1 it names the group whose next point is activated
// (answer 104). Both fields are always present; 255 is a value, not absence.
struct UniqueSkillRequest {
  1: optional byte type
  2: optional byte skill_group_id
}

// Response 104; also the element of UniqueSkillGroupResponse.skillList.
// lightType: 1 locked, 2 lit, 3 ready to be activated.
struct UniqueSkillResponse {
  1: optional i32 skill_id
  2: optional string skill_name
  3: optional byte skill_group_id
  4: optional i32 consume_adam_war
  5: optional map<byte, i32> attributeMap
  6: optional byte lightType
  7: optional string strategyName
  8: optional i32 strategyIcon
}

// Response 105; also the element of
// UniqueSkillListResponse.uniqueSkillGroupList.
struct UniqueSkillGroupResponse {
  1: optional byte skill_group_id
  2: optional string skill_group_name
  3: optional list<UniqueSkillResponse> skillList
}

// Response 106: every group, in page order.
struct UniqueSkillListResponse {
  1: optional list<UniqueSkillGroupResponse> uniqueSkillGroupList
  2: optional string uniqueSkillIntro
}
