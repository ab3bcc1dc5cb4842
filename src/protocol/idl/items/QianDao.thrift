// The daily sign-in: day cells and award boxes.
namespace cpp com.varn.messages

// Request 60. type: 0 the whole state, 1 sign in for day number, 2 make up
// missed day number, 3 open the box whose award type is number. The sender
// sets both fields.
struct QianDaoRequest {
  1: optional byte type
  2: optional byte number
}

// The award and state of one box. state: 0 not yet reachable, 1 ready to
// open, 2 opened.
struct QianDaoAwardResponse {
  1: optional i32 id
  2: optional byte type
  3: optional byte token
  4: optional i32 money
  5: optional i32 prestige
  6: optional i32 adam_war
  7: optional i32 exploit
  8: optional i32 item_id
  9: optional i32 item_num
  10: optional byte trait
  11: optional string itemName
  12: optional i32 vip_rate
  13: optional byte state
  14: optional i32 gold
  15: optional i32 vip_gold_rate
}

// Response 115. type: 0 the whole state, 1/2 day number is now signed,
// 3 box number is opened, 4 box number is ready. dayStateMap: day (from 1)
// -> 0 not signed, 1 signed, 2 missed. qianDaoAwardMap: key 8 + i is the
// i-th box.
struct QianDaoResponse {
  1: optional byte type
  2: optional byte currentDay
  3: optional byte times
  4: optional byte number
  5: optional map<byte, byte> dayStateMap
  6: optional map<byte, QianDaoAwardResponse> qianDaoAwardMap
}
