// Quests: the list and operation request and the quest, list, progress and
// main-screen notice responses. Quest types: 0 main, 1 secondary, 2 daily,
// 3 country, 7 VIP, 8 activity. State 2: completed and not yet claimed;
// 3: claimed.
namespace cpp com.varn.messages

include "Bag.thrift"

// Request 38. type: 0 send the quests of questType, 1 claim, 2 refresh the
// daily quests, 3 complete at once. The sender sets all three fields.
struct QuestRequest {
  1: optional byte type
  2: optional byte questType
  3: optional i32 questID
}

// Response 57; also the element of QuestListResponse.questResponseList.
// questTarget: "#"-separated, first part a screen or function id ("0" for
// none).
struct QuestResponse {
  1: optional i32 questID
  2: optional string questName
  3: optional i32 questLevel
  4: optional byte questType
  5: optional byte questTrait
  6: optional string questDesc
  7: optional string questTargetProgressDesc
  8: optional i32 money
  9: optional i32 exploit
  10: optional i32 prestige
  11: optional i32 exp
  12: optional byte questState
  13: optional string questTarget
  14: optional i32 itemID
  15: optional i32 itemNum
  16: optional Bag.ItemDetailResponse itemDetailResponse
  17: optional i32 general_exp
  18: optional i32 gold
  19: optional byte token
}

// Response 59. The four daily counters count only in a list of type 2
// (refeshGold and neendGold are so spelled).
struct QuestListResponse {
  1: optional byte type
  2: optional list<QuestResponse> questResponseList
  3: optional i32 refeshGold
  4: optional i32 neendGold
  5: optional i32 times
  6: optional i32 maxTimes
}

// Response 58. type: 0 the quest's state and progress changed, 1 the quest
// leaves the cache. With questType 3 it carries the daily counters.
struct QuestProgressResponse {
  1: optional byte type
  2: optional i32 questID
  3: optional byte questType
  4: optional string questName
  5: optional string questTargetProgressDesc
  6: optional i32 times
  7: optional i32 neendGold
  8: optional byte questState
}

// Response 62: the quest shown on the main screen's quest notice.
struct QuestNotifyResponse {
  1: optional i32 questID
  2: optional string questName
  3: optional byte questType
  4: optional i32 questIcon
  5: optional byte questState
  6: optional string questTarget
}
