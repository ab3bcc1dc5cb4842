// The player's counters and limits, and the changes of single player
// properties addressed by property number.
namespace cpp com.varn.messages

// Six time stamps of the player; carried, not read.
struct PlayerCDTime {
  1: optional i64 inspireCd
  2: optional i64 protectTime
  3: optional i64 battleTime
  4: optional i64 lastImposeTime
  5: optional i64 lastTransferTime
  6: optional i64 lastGuideTime
}

// Field 18 of PlayerResponse: counters, limits and flags of the player.
struct PlayerAttributeResponse {
  1: optional i16 tfNum
  2: optional byte raNum
  3: optional byte fMNum
  4: optional byte bagSize
  5: optional byte perdayTaskDoneNum
  6: optional byte imposeNum
  7: optional i16 foceImposeNum
  8: optional i32 tradeNumber
  9: optional i32 legionContribution
  10: optional i32 legionPerdayContriNum
  11: optional bool isGetSalary
  12: optional bool isAttacked
  13: optional byte maxTokenNum
  14: optional i16 extraTokenZZ
  15: optional i16 extraTokenNT
  16: optional i16 extraTokenGJ
  17: optional i16 extraTokenZF
  18: optional i16 extraTokenYK
  19: optional i32 campaignNum
  20: optional i32 attackNum
  21: optional i32 attackedNum
  22: optional PlayerCDTime playerCDTime
  23: optional byte generalCount
  24: optional i16 ordnanceFragments
  25: optional i32 surplus_trainNum
  26: optional i32 train_book_gold
  27: optional byte summonZhang
}

// Response 37: one change of one player property. attribute_id is the
// property number as an unsigned byte (200 travels as 0xC8). The server sets
// the value field that matches how the property is held: attribute_value for
// byte, i16, i32 and bool properties, attribute_value_long for i64 ones,
// attribute_str for texts.
struct UpdatePlayerAttributeResponse {
  1: optional byte attribute_id
  2: optional i32 attribute_value
  3: optional i64 attribute_value_long
  4: optional string attribute_str
}

// Response 38: changes applied in list order; a later entry for the same
// property wins.
struct UpdatePLayerAttributeListResponse {
  1: optional list<UpdatePlayerAttributeResponse> attrList
}
