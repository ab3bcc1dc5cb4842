// Guide progress saving and the notices of features that open next
// (the Opration spelling is the protocol's).
namespace cpp com.varn.messages

// Request 48. The client sends only type 2, save guide progress.
struct OprationRequest {
  1: optional byte type
  2: optional i32 opration_id
  3: optional i32 id
}

// Response 124; also the element of
// OprationNotifyListResponse.oprationNotifyList. state 0: never announced;
// sequence: announcement order, lowest first.
struct OprationNotifyResponse {
  1: optional i32 opration_id
  2: optional byte state
  3: optional byte sequence
}

// Response 125: the complete set of notices.
struct OprationNotifyListResponse {
  1: optional list<OprationNotifyResponse> oprationNotifyList
}

// Carried by no message of the client.
struct OprationResponse {
  1: optional i32 opration_id
  2: optional byte state
  3: optional string hint_msg
  4: optional i32 pre_opration_id
  5: optional i32 iconID
  6: optional byte postion
  7: optional i32 finish_opration_id
  8: optional i32 ui_id
  9: optional i32 sid
}

// Carried by no message of the client.
struct OprationListResponse {
  1: optional list<OprationResponse> oprationResponseList
}

// Carried by no message of the client.
struct OprationMapResponse {
  1: optional map<i32, byte> mapResponse
}
