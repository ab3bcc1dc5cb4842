// Daily activeness (points from daily tasks, award tiers claimed at
// thresholds) and the award menu of pending awards.
namespace cpp com.varn.messages

include "../account/PlayerRecord.thrift"

// Request 90. reqType: 0 send the whole state, 1 claim an award tier.
struct ActiveDegreeRequest {
  1: optional byte reqType
}

// One daily task; nested in ActiveDegreeResponse field 4. state 1:
// completed.
struct ActiveMsgResponse {
  1: optional i32 active_id
  2: optional string active_name
  3: optional i32 icon
  4: optional i32 state
  5: optional byte cdType
  6: optional string progressDesc
  7: optional i32 activeDegree
  8: optional string questTarget
}

// One award tier; nested in ActiveDegreeResponse fields 5 and 6.
struct ActiveAwardResponse {
  1: optional i32 id
  2: optional byte award_level
  3: optional i32 required_active
  4: optional bool had_got
  5: optional list<PlayerRecord.ResourceResponse> listAward
}

// Response 199, whole or as a partial update. respType 1 marks a claim
// result whose changed tier is field 6 (named like its struct).
struct ActiveDegreeResponse {
  1: optional byte respType
  2: optional i32 active_degree
  3: optional bool has_award
  4: optional list<ActiveMsgResponse> activeMsgResponseList
  5: optional list<ActiveAwardResponse> activeAwardList
  6: optional ActiveAwardResponse ActiveAwardResponse
}

// Request 52: take the award-menu entry of this award_type.
struct AwardMenuRequest {
  1: optional byte award_type
}

// Response 110; also the element of AwardMenuListResponse.awardMenuList.
// award_type is the entry's key.
struct AwardMenuResponse {
  1: optional i32 opration_id
  2: optional byte award_type
  3: optional i32 icon
  4: optional string award_name
  5: optional i32 id
}

// Response 93: the complete list of pending award entries.
struct AwardMenuListResponse {
  1: optional list<AwardMenuResponse> awardMenuList
}

// Response 128: the entry of this award_type is gone.
struct AwardDeleteResponse {
  1: optional byte award_type
}
