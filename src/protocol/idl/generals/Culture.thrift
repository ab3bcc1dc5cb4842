// Attribute culture (rolling new power, magic and skill for a general) and
// timed study (experience gathered over time up to a cap).
namespace cpp com.varn.messages

// Request 30. type: 0 query, 1 culture, 2 save the pending result.
// washType is the culture kind 0-4 (0 with a query).
struct PlayerWashPointRequest {
  1: optional byte type
  2: optional i32 general_id
  3: optional byte washType
}

// Response 40. The needExploit/needGold fields are the prices of kinds 0-4
// in kind order; kinds 2-4 are offered only when their price is not 0.
struct PlayerWashPointResponse {
  1: optional i32 power
  2: optional i32 maxPower
  3: optional i32 changePower
  4: optional i32 magic
  5: optional i32 maxMagic
  6: optional i32 changeMagic
  7: optional i32 skill
  8: optional i32 maxSkill
  9: optional i32 changeSkill
  10: optional i32 needExploit
  11: optional i32 needGold1
  12: optional i32 needGold3
  13: optional i32 needGold5
  14: optional i32 needGold6
  15: optional bool isSave
}

// Request 53 (the class name is so spelled). type 0 queries the study state;
// the study screen's other controls send their own number.
struct CureWaterReqeust {
  1: optional byte type
}

// Response 100. efficiency is experience per minute; surplusTime seconds.
struct CureWaterResponse {
  1: optional i32 efficiency
  2: optional i32 surplusTime
  3: optional i32 times
  4: optional i32 maxTimes
  5: optional i32 needGold
  6: optional i32 exp
  7: optional i32 maxExp
  8: optional i32 speedExp
}
