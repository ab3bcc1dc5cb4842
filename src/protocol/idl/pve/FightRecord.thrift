// The server's fight record (response 26) with the structs nested in it, the
// fight and replay requests, the post-fight quiz, and the fight-log and
// scheme structs that travel with the record.
namespace cpp com.varn.messages

include "../account/PlayerRecord.thrift"

// One combatant. Keys of the line-up maps are formation positions.
struct FightFriendDataResponse {
  1: optional i32 role_instance_id
  2: optional string role_name
  3: optional i16 category
  4: optional i32 maxHp
  5: optional i16 dander
  6: optional i32 image
  7: optional i32 icon
  8: optional byte category_type
  9: optional byte ordnance_type
  10: optional i16 release_skill_dander
  11: optional i32 star_lvl
  12: optional i32 hp
  13: optional list<i32> equipment_buff
  14: optional byte chartlet_index
}

// One hit on one target.
struct HarmTargetResponse {
  1: optional i32 targetObjectID
  2: optional byte damageType
  3: optional i32 damageHp
  4: optional byte bufferId
  5: optional i16 targetDander
  6: optional list<i32> bufferList
  7: optional bool dead
  8: optional i16 changeDander
  9: optional byte defenseType
  10: optional i32 defenseValue
}

// One action of one combatant.
struct FightActionResponse {
  1: optional byte opType
  2: optional i32 attackerObjectID
  3: optional i32 targetObjectID
  4: optional bool isHoldPosition
  5: optional i32 skillID
  6: optional list<HarmTargetResponse> harmTargetList
  7: optional i16 attackerDander
  8: optional byte attackerEffect
  9: optional string skillName
  10: optional i32 image
  11: optional i32 skill_image
  12: optional i32 round
  13: optional byte byType
  14: optional i32 generalId
}

// A general the player may borrow for a new attempt after a lost fight.
struct BorrowGeneralResponse {
  1: optional i32 general_id
  2: optional string general_name
  3: optional string general_speak
  4: optional i32 opration_id
  5: optional i32 general_icon
}

// Another player's winning fight of the battle just lost.
struct FightStrategyResponse {
  1: optional i32 id
  2: optional i32 user_id
  3: optional string user_name
  4: optional i32 user_level
  5: optional i32 star_lvl
}

// One row of the defeat analysis.
struct PlayerFightScoreResponse {
  1: optional byte index
  2: optional byte score
  3: optional string icon
}

// The offer to leave a garrison after a won plunder fight.
struct PlunderGarrisonResponse {
  1: optional i32 mapId
  2: optional i32 user_id
  3: optional i32 general_soul
  4: optional i32 coerce_general_soul
  5: optional i32 consume_gold
}

// One answer of the post-fight quiz.
struct Answer {
  1: optional i32 answer_id
  2: optional i32 answer_icon
  3: optional string answer_content
  4: optional string answer_award
}

// The post-fight quiz.
struct QuestionResponse {
  1: optional i32 question_id
  2: optional string question
  3: optional i32 question_icon
  4: optional list<Answer> answerList
}

// One scheme used in a fight.
struct FightSchemeActionResponse {
  1: optional bool isSuccess
  2: optional i32 targetObjectID
  3: optional bool isHoldPosition
  4: optional i32 scheme_id
  5: optional string schemeName
  6: optional i32 scheme_icon
  7: optional i32 specialEfficiencyID
  8: optional list<HarmTargetResponse> harmTargetList
  9: optional i32 scheme_type
  10: optional i32 star_lvl
}

// Response 26. One finished fight as the server computed it.
struct PlayerFightResponse {
  1: optional bool isSucc
  2: optional byte result_type
  3: optional string fight_describe
  4: optional i32 attackerLoss
  5: optional i32 targetLoss
  6: optional map<byte, FightFriendDataResponse> attackerFriend
  7: optional map<byte, FightFriendDataResponse> targetFriend
  8: optional list<FightActionResponse> fightActionList
  9: optional string attackerName
  10: optional string targetName
  11: optional i32 id
  12: optional i32 exploit
  13: optional i32 prestige
  14: optional i32 itemID
  15: optional byte trait
  16: optional i32 itemImage
  17: optional string itemName
  18: optional i32 scene
  19: optional i32 money
  20: optional bool isLast
  21: optional bool isPass
  22: optional i32 attacker_fighting_capacity
  23: optional i32 target_fighting_capacity
  24: optional i32 adam_war
  25: optional i32 general_id
  26: optional i32 attacker_strategy
  27: optional string attacker_strategy_name
  28: optional i32 attacker_strategy_icon
  29: optional i32 target_strategy
  30: optional string target_strategy_name
  31: optional i32 target_strategy_icon
  32: optional byte strategy_restrain
  33: optional map<byte, i32> attackerStrategyAttributeMap
  34: optional map<byte, i32> targetStrategyAttributeMap
  35: optional map<byte, i32> restrainStrategyAttributeMap
  36: optional i32 leader_id
  37: optional i32 fight_time
  38: optional i32 food
  39: optional i32 technique
  40: optional i32 fragment
  41: optional i32 exp
  42: optional list<PlayerFightScoreResponse> defeat_score
  43: optional QuestionResponse questionResponse
  44: optional i32 general_soul
  45: optional i32 opration_id
  46: optional list<FightSchemeActionResponse> fightActionSchemeList
  47: optional list<BorrowGeneralResponse> borrowGeneralList
  48: optional list<i32> attacker_icon
  49: optional list<i32> target_icon
  50: optional i32 forces
  51: optional PlunderGarrisonResponse plunderGarrison
  52: optional list<i32> attacker_banner
  53: optional list<i32> target_banner
  54: optional list<PlayerRecord.ResourceResponse> listAward
  55: optional string fight_share_name
  56: optional list<FightStrategyResponse> listFightStrategy
  57: optional byte isFightStrategy
  58: optional i32 attacker_army_units_imageId
  59: optional i32 target_army_units_imageId
  60: optional i32 attacker_army_units_efficiencyId
  61: optional i32 target_army_units_efficiencyId
}

// Request 21. Fight another player.
struct PlayerFightRequest {
  1: optional i32 user_id
}

// Request 23. The record of a past fight, to watch it again.
struct PlayerFightRerunRequest {
  1: optional i32 id
  2: optional byte rerun_type
}

// Request 71. The player's answer to the quiz.
struct QuestionRequest {
  1: optional byte questionType
  2: optional i32 question_id
  3: optional i32 answer_id
}

// A player's fight log; no message id binds it in this client.
struct PlayerFightLogRequest {
}

// One line of a fight log.
struct FightLogResponse {
  1: optional i32 id
  2: optional bool isSucc
  3: optional byte clan
  4: optional i32 attackerId
  5: optional string attackerName
  6: optional i16 attackertLvl
  7: optional i32 targetId
  8: optional string targetName
  9: optional i16 targetLvl
  10: optional i32 attackerLoss
  11: optional i32 targetLoss
}

struct PlayerFightLogResponse {
  1: optional list<FightLogResponse> listFightLog
}
