// Boss fight activity messages; the expedition boss reuses several of them.
namespace cpp com.varn.messages

// Request 46. The player's action in the boss fight.
struct BossFightRequest {
  1: optional byte type
  2: optional byte activityId
}

// Response 79. The state of the boss and of the player's own attack.
struct BossFightMenuResponse {
  1: optional byte activityId
  2: optional string bossName
  3: optional i32 icon
  4: optional i32 dateTime
  5: optional byte inspire
  6: optional i32 forcesTime
  7: optional bool autofight
  8: optional i32 inspireGold
  9: optional i32 inspireExploit
  10: optional i32 maxHp
  11: optional i32 hp
  12: optional i32 number_of_people
  13: optional byte effect
  14: optional i32 player_hp
}

// One line of a damage ranking.
struct BossFightRankingResponse {
  1: optional byte rankingID
  2: optional string name
  3: optional i32 harm
  4: optional double harm_percent
}

// Response 80. The periodic state of the fight.
struct BossFightResponse {
  1: optional i16 playerNum
  2: optional list<BossFightRankingResponse> ranking
  3: optional i32 harm
  4: optional double harm_percent
  5: optional i32 boss_hp
}

// Response 84. One player who attacks the boss.
struct PlayerBossFightResponse {
  1: optional i32 user_id
  2: optional string signals
  3: optional byte effect
  4: optional byte issue
}

// Response 81. The players attacking the boss at this moment.
struct ListPlayerBossFightResponse {
  1: optional list<PlayerBossFightResponse> bossPlayer
}

// Response 83. One attack of one player.
struct PlayerBossFightHarmResponse {
  1: optional i32 user_id
  2: optional i32 harm
  3: optional i32 hp
}

// Response 82. The outcome of the player's own attack.
struct BossFightResultResponse {
  1: optional i32 prestige
  2: optional i32 money
  3: optional i32 harm
  4: optional i32 forcesTime
  5: optional byte type
}

// Response 88. The end of the boss fight.
struct BossFightTheEndResponse {
  1: optional string result
}

// Response 131. A change in the number of fighters.
struct BossFightPeopleNumberResponse {
  1: optional i32 number_of_people
  2: optional string name
  3: optional string addRate
}

// One event of a boss-fight replay: a player's attack.
struct BossFightSynopsisResponse {
  1: optional i32 seq_id
  2: optional PlayerBossFightResponse playerBossFight
  3: optional PlayerBossFightHarmResponse playerBossFightHarm
  4: optional i32 delay
}

// Response 101. A replay of a boss fight.
struct BossFightSynopsisListResponse {
  1: optional BossFightMenuResponse bossResponse
  2: optional list<BossFightSynopsisResponse> synopsisList
}
