// The global battle constants and their colour table.
namespace cpp com.oru.message

include "BattleCamera.thrift"

// One colour of the fight colour table, each component 0 to 255.
struct TavColor {
  1: optional i32 red
  2: optional i32 green
  3: optional i32 blue
  4: optional i32 alpha
}

struct FightDataDefinition {
  1: optional double boutDelay
  2: optional double actionDelay
  3: optional double lastActionTime
  4: optional list<TavColor> colors
  5: optional double hideHpDelay
  6: optional double attackerEnterMoveSpeed
  7: optional double defenderEnterMoveSpeed
  8: optional double inFightMoveSpeed
  9: optional double playerWinMoveSpeed
  10: optional double generalWinMoveSpeed
  11: optional double timeScale
  12: optional bool onSelectTarget
  13: optional bool onOTG
  14: optional i16 oneManChestNum
  15: optional i16 catchChestDelay
  16: optional i16 worldBossRepeatReqDuration
  17: optional list<BattleCamera.CameraDefinition> cameras
  18: optional byte outageMaxCount
  19: optional i16 worldBossReFightCDTime
  20: optional list<i32> inGuideFightGuideIds
  21: optional i16 openAutoPlayerLevel
  22: optional string autoTipMessage
  23: optional bool closeCameraAnimation
  24: optional string generalUseSkillfasterTipMessage
  25: optional bool closeHitClickOp
  26: optional i32 showHitFingureStartGuideId
  27: optional i32 showHitFingureEndGuideId
}
