// Legion fight: the record of a fight between two sides that the server
// computes whole and the client replays.
namespace cpp com.varn.messages

// One combatant.
struct LegionFightPlayerResponse {
  1: optional i32 role_instance_id
  2: optional string role_name
  3: optional i32 icon
  4: optional i16 category
  5: optional i32 maxHp
  6: optional byte maxWinningStreak
  7: optional byte winningStreak
  8: optional i16 role_lvl
  9: optional string award
}

// One hit.
struct LegionHarm {
  1: optional i32 roleInstanceId
  2: optional i32 damageHp
}

// One step of the fight: 1 enter, 2 attack, 3 leave.
struct LegionFightAction {
  1: optional byte type
  2: optional i32 attackerInstanceId
  3: optional i32 targetInstanceId
  4: optional bool isAttackerWin
  5: optional byte listIndex
  6: optional list<LegionHarm> harmList
}

// The award on the result screen.
struct AwardResponse {
  1: optional i32 prestige
  2: optional i32 money
  3: optional i32 itemID
  4: optional byte trait
  5: optional i32 itemImage
  6: optional string itemName
  7: optional i32 exploit
}

// Response 42.
struct LegionFightResponse {
  1: optional i32 id
  2: optional list<LegionFightPlayerResponse> attacker
  3: optional list<LegionFightPlayerResponse> target
  4: optional map<i32, byte> winningStreakMap
  5: optional byte fightListSum
  6: optional list<LegionFightAction> actions
  7: optional bool isWin
  8: optional AwardResponse award
  9: optional i32 scene
}

// No fields, no request id; the client never sends it.
struct LegionFightRequest {
}
