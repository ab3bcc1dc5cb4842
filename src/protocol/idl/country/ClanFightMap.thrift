// The live country war as a map: strongholds, ways, the players on them,
// buffs and skills, and the player's own state.
namespace cpp com.varn.messages

// A position on the war map: a stronghold when isPoint is true, else a way.
struct ClanFightSeatResponse {
  1: optional bool isPoint
  2: optional i16 seatId
}

// One player as others see him on the map. The struct has no equality of its
// own: in the player sets every element read from the wire stays, also two
// with the same uid.
struct ClanFightPlayerResponse {
  1: optional i32 uid
  2: optional string playerName
  3: optional i32 clan_ranking_id
  4: optional byte group
  5: optional i16 alreadyWayTime
  6: optional i16 winnerKillNum
  7: optional byte playerType
  8: optional i16 godTimes
  9: optional i32 icon
}

// Response 224; also the element of ClanFightPointResponse.buffList and of
// ClanFightPlayerBuffListResponse (response 225). One buff or one skill.
struct ClanFightPlayerBuffResponse {
  1: optional byte re_type
  2: optional i32 id
  3: optional string buffName
  4: optional i32 icon
  5: optional i32 remainingTime
  6: optional i32 energy
  7: optional byte consume_type
  8: optional i32 consume_num
  9: optional i32 maxTime
  10: optional string detail
  11: optional string occupy_detail
}

// Response 221; also the element of ClanFightMapResponse.clanFightMapPointList.
// One stronghold.
struct ClanFightPointResponse {
  1: optional i16 id
  2: optional string pointName
  3: optional string description
  4: optional set<ClanFightPlayerResponse> fightPlayerSet
  5: optional i16 maxExp
  6: optional i16 curExp
  7: optional byte group
  8: optional i16 iconId
  9: optional byte lvl
  10: optional bool canUpgrade
  11: optional byte functionTypte
  12: optional bool fireEffect
  13: optional list<ClanFightPlayerBuffResponse> buffList
  14: optional string pointScoreRate
}

// Response 222; also the element of ClanFightMapResponse.clanFightWayList.
// One way between two strongholds.
struct ClanFightWaytResponse {
  1: optional i16 id
  2: optional string wayName
  3: optional i16 pointA
  4: optional i16 pointB
  5: optional i16 wayTime
  6: optional bool twoWay
  7: optional set<ClanFightPlayerResponse> fightPlayerOfASet
  8: optional set<ClanFightPlayerResponse> fightPlayerOfBSet
}

// Response 226; also nested in ClanFightMapResponse, ClanFightResponse
// (type 6) and ClanfightPlayerToWayResponse. The player's own war state.
struct ClanFightPlayerSelfResponse {
  1: optional i16 bodyMaterialNum
  2: optional ClanFightSeatResponse clanFightSeatResponse
  3: optional i16 reviveCountdown
  4: optional byte group
  5: optional i32 clan_ranking_id
  6: optional i16 winnerKillNum
  7: optional i32 killer_id
  8: optional string killer_name
  9: optional i32 fight_id
  10: optional string player_inspire
  11: optional string dead_inspire
  12: optional i32 hp
  13: optional i32 max_hp
  14: optional i32 killer_hp
  15: optional i32 killer_max_hp
  16: optional i32 killer_icon
  17: optional i32 kill_item_num
}

// Response 223. The whole war map.
struct ClanFightMapResponse {
  1: optional string attackClan
  2: optional string defendClan
  3: optional i32 attackClanId
  4: optional i32 defendClanId
  5: optional string helpAttackClan
  6: optional byte curFightIndex
  7: optional i32 attackIntegral
  8: optional i32 defendIntegral
  9: optional list<ClanFightPointResponse> clanFightMapPointList
  10: optional list<ClanFightWaytResponse> clanFightWayList
  11: optional ClanFightPlayerSelfResponse clanFightPlayerSelfResponse
  12: optional i32 attackEnergy
  13: optional i32 defendEnergy
  14: optional i16 attackRevivePoint
  15: optional i16 defendRevivePoint
  16: optional i32 inspire_gold
  17: optional i32 revive_gold
  18: optional i32 count_down
  19: optional byte re_type
}

// A rally call for a stronghold; only inside ClanFightResponse type 5.
struct ClanfightRallyPointResponse {
  1: optional byte rally_type
  2: optional i16 targetPointId
  3: optional string details
}
