// Country war events that the server pushes while a war runs, with the
// payloads that only they carry, and the player's buff list.
namespace cpp com.varn.messages

include "ClanFightMap.thrift"
include "ClanFight.thrift"

// One move from a seat to another; payload of 228 type 1.
struct ClanFightPlayerMoveResponse {
  1: optional ClanFightMap.ClanFightPlayerResponse playerResponse
  2: optional ClanFightMap.ClanFightSeatResponse sourceSeat
  3: optional ClanFightMap.ClanFightSeatResponse targetSeat
}

// One duel between two players, or a player and a stronghold's guard.
// Payload of 228 type 3 and of 229 types 1 and 3.
struct ClanFightSimpleFightDataResponse {
  1: optional ClanFightMap.ClanFightSeatResponse fightSeat
  2: optional i32 attackerId
  3: optional string attackerName
  4: optional i32 defendId
  5: optional string defendIdName
  6: optional byte winner
  7: optional i16 winnerKillNum
  8: optional i32 attackerMaxHp
  9: optional i32 attackerStartHp
  10: optional i32 attackerEndHp
  11: optional i32 defendMaxHp
  12: optional i32 defendStartHp
  13: optional i32 defendEndHp
}

// A player setting off on a way; payload of 228 type 10.
struct ClanfightPlayerToWayResponse {
  1: optional ClanFightMap.ClanFightSeatResponse clanFightSeatResponse
  2: optional list<ClanFightSimpleFightDataResponse> simpleFightDataList
  3: optional ClanFightPlayerMoveResponse clanFightPlayerMoveResponse
  4: optional ClanFightMap.ClanFightPlayerSelfResponse clanFightPlayerSelfResponse
}

// The inside of one stronghold; payload of 228 type 4 and 229 type 2.
struct ClanfightPointInsideResponse {
  1: optional i16 targetPointId
  2: optional list<ClanFightMap.ClanFightPlayerResponse> attackPlayerList
  3: optional list<ClanFightMap.ClanFightPlayerResponse> defendPlayerList
}

// One player arriving inside a stronghold; payload of 228 type 8.
struct ClanfightPointInsideAddPlayerResponse {
  1: optional ClanFightMap.ClanFightPlayerResponse addPlayer
  2: optional i16 targetPointId
}

// Players of both sides at one stronghold.
struct ClanFightPointPeopleResponse {
  1: optional i16 id
  2: optional i16 attakNum
  3: optional i16 defendNum
  4: optional byte npcNum
}

// Players at strongholds; payload of 229 type 4.
struct ClanFightPointPeopleListResponse {
  1: optional list<ClanFightPointPeopleResponse> peopleNumList
}

// The war's scores; payload of 228 type 9.
struct ClanfightPartScoreResponse {
  1: optional i32 attackScore
  2: optional i32 defendScore
  3: optional i32 attackEnergy
  4: optional i32 defendEnergy
  5: optional i32 attackContribute
  6: optional i32 defendContribute
  7: optional string attackMaxKillNumName
  8: optional i32 attackMaxKillNum
  9: optional string defendMaxKillNumName
  10: optional i32 defendMaxKillNum
  11: optional i32 win_money
  12: optional i32 draw_money
  13: optional i32 contribute
  14: optional string scoreSource
  15: optional i32 attackHp
  16: optional i32 attackMaxHp
  17: optional i32 defendHp
  18: optional i32 defendMaxHp
}

// Response 225 (the player's buffs); also the payload of 228 type 7 (the
// player's skills).
struct ClanFightPlayerBuffListResponse {
  1: optional list<ClanFightMap.ClanFightPlayerBuffResponse> buffList
}

// Response 228. The payload of type t is field t + 1.
struct ClanFightResponse {
  1: optional byte type
  2: optional ClanFightPlayerMoveResponse playerMoveResponse
  3: optional ClanFight.ClanFightRankingListResponse playerList
  4: optional ClanFightSimpleFightDataResponse fightResponse
  5: optional ClanfightPointInsideResponse clanfightPointInsideResponse
  6: optional ClanFightMap.ClanfightRallyPointResponse clanfightRallyPointResponse
  7: optional ClanFightMap.ClanFightPlayerSelfResponse clanFightPlayerSelfResponse
  8: optional ClanFightPlayerBuffListResponse clanFightPlayerBuffListResponse
  9: optional ClanfightPointInsideAddPlayerResponse clanfightPointInsideAddPlayerResponse
  10: optional ClanfightPartScoreResponse clanfightPartScoreResponse
  11: optional ClanfightPlayerToWayResponse clanfightPlayerToWayResponse
  12: optional i32 time_diff
}

// Response 229. The events that are applied as they arrive.
struct ClanFightResponse2 {
  1: optional byte type
  2: optional ClanFightSimpleFightDataResponse fightResponse
  3: optional ClanfightPointInsideResponse clanfightPointInsideResponse
  4: optional ClanFightSimpleFightDataResponse monsterFightResponse
  5: optional i32 time_diff
  6: optional ClanFightPointPeopleListResponse pointPeopleList
  7: optional ClanFight.ClanFightEndAwardResponse endAward
}
