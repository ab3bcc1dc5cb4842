// Pushed notices: screen hints, activity hints, function hints and feature
// states.
namespace cpp com.varn.messages

// Response 75; also the element of UIHintListResponse.uiHintList (uiID and
// index count only in response 75).
struct UIHintResponse {
  1: optional byte showType
  2: optional i32 uiID
  3: optional byte index
  4: optional string warningContent
  5: optional string icon
}

// Response 111: hints for one screen, shown one after another.
struct UIHintListResponse {
  1: optional list<UIHintResponse> uiHintList
  2: optional i32 award_id
  3: optional i32 uiID
}

// Response 177: one activity hint. type: 10 show at once in the event
// dialog, 2 delete the stored hint with this id, any other value store it.
struct SkipHintResponse {
  1: optional i32 type
  2: optional i32 id
  3: optional i32 time
  4: optional string title
  5: optional i32 inside_icon
  6: optional i32 outside_icon
  7: optional i32 image
  8: optional string buttonName
  9: optional string content
  10: optional i32 ui_id
  11: optional i32 level
  12: optional string general_name
}

// Response 149; also the element of FunctionHintListResponse.listHint.
struct FunctionHintResponse {
  1: optional i32 function_id
  2: optional byte function_type
  3: optional string u_id
  4: optional string hint_info
  5: optional i32 icon
  6: optional string hint_name
}

// Response 150.
struct FunctionHintListResponse {
  1: optional list<FunctionHintResponse> listHint
}

// Response 136; also the element of IconListResponse.iconList. state: 0
// hidden, 1 shown but disabled, 2 enabled, 3 enabled and highlighted.
struct IconResponse {
  1: optional byte state
  2: optional i32 operation_id
}

// Response 135: several feature states, applied in list order.
struct IconListResponse {
  1: optional list<IconResponse> iconList
}
