// Training ground: six training slots, each with a level, a running time and
// CaoDian entries of which one is lit, and the training squad's spurt.
namespace cpp com.varn.messages

// Request 35. type: 0 list the slots, 1/4/5/7/8 slot actions decided by the
// server, 2 start training, 3 end training, 6 spurt, 9 the squad's spurt
// price. site is the slot 0-5. The sender sets all three fields.
struct PlayerTrainRequest {
  1: optional byte type
  2: optional byte site
  3: optional i32 general_id
}

// One CaoDian entry of a slot; nested in PlayerTrainResponse only.
struct PlayerTrainCaoDianResponse {
  1: optional byte site
  2: optional string name
  3: optional bool is_light
  4: optional i32 number
}

// Response 52 (the update of one slot); also the element of
// PlayerTrainListResponse.playerTrainList. lvl 0: the slot is not opened.
struct PlayerTrainResponse {
  1: optional byte site
  2: optional i32 general_id
  3: optional byte lvl
  4: optional i32 cd_time
  5: optional string multiple
  6: optional i32 upgrade_gold
  7: optional list<PlayerTrainCaoDianResponse> caoDianList
}

// Response 53. type 9 answers the squad's spurt price; any other value is
// the slot list.
struct PlayerTrainListResponse {
  1: optional list<PlayerTrainResponse> playerTrainList
  2: optional i16 consume_exploit
  3: optional byte type
}
