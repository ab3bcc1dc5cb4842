// Pick-peach (Hua Rong Dao challenge) messages.
namespace cpp com.varn.messages

// Request 76. type: 0 state, 1 challenge, 2 invite.
struct PickPeachRequest {
  1: optional byte type
}

// Response 161. The state of the challenge.
struct PickPeachResponse {
  1: optional i32 id
  2: optional string name
  3: optional i32 requiredLevel
  4: optional i32 award_exp
  5: optional i32 surplus_num
  6: optional i32 invite_consume
  7: optional i32 strategy_icon
  8: optional i32 next_award_exp
  9: optional i32 invite_num
  10: optional byte is_upgrade
}
