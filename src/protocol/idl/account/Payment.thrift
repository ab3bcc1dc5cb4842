// Recharge: the server's choice of payment channel and its settings, the
// recharge record, the card payment channel, two further order channels,
// and the generals offered for the first recharge.
namespace cpp com.varn.messages

include "../generals/GeneralRecord.thrift"

// Payment channels of PayResponse.pay_type; other values use the default
// payment.
enum PayChannel {
  DEFAULT = 0
  PAYMENT_SDK = 1
  WEB_PAGE = 2
  DEFAULT_ALIAS = 3
  WEB_GATEWAY = 4
  CHOOSER = 99
}

// Request 104: reqType 0 asks for the payment settings.
struct PayRequest {
  1: optional byte reqType
  2: optional i32 publisher_id
}

// Response 247: the payment channel and its settings as a JSON object.
// pay_config holds key material and never appears in the text form.
struct PayResponse {
  1: optional byte respType
  2: optional byte pay_type
  3: optional string pay_config
}

// Response 146: the recharge records, each a ready-made line.
struct PayRecordListResponse {
  1: optional list<string> payRecordList
}

// Request 68. payType: 0 pay with a prepaid card, 2 ask for the recharge
// record. cardNo and cardPw never appear in the text form.
struct YeePayRequest {
  1: optional byte payType
  2: optional byte cardType
  3: optional i32 cardFee
  4: optional string cardNo
  5: optional string cardPw
  6: optional string r6_Order
  7: optional string r5_Pid
  8: optional i32 r3_Amt
}

// Response 144: a message for the player.
struct YeePayResponse {
  1: optional bool result
  2: optional string content
}

// Request 47: an order; its sender has no caller.
struct AlipayRequest {
  1: optional string out_trade_no
  2: optional string subject
  3: optional i32 total_fee
}

// Neither sent nor handled.
struct AlipayResponse {
  1: optional string out_trade_no
  2: optional string subject
  3: optional string body
  4: optional i32 total_fee
  5: optional string notify_url
}

// Neither sent nor handled.
struct TavePayRequest {
  1: optional string productId
  2: optional string productName
  3: optional string consumeStreamId
  4: optional string cooOrderSerial
  5: optional i32 uin
  6: optional string goodsID
  7: optional string goodsInfo
  8: optional i32 goodsCount
  9: optional double originalMoney
  10: optional double orderMoney
  11: optional string note
}

// Neither sent nor handled.
struct TavePayResponse {
  1: optional string cooOrderSerial
}

// Response 176: the generals offered for the first recharge.
struct FirstPayGeneralListResponse {
  1: optional list<GeneralRecord.GeneralResponse> generalList
}
