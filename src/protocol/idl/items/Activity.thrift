// Timed activities: listing them, entering one, and hearing that one has
// started.
namespace cpp com.varn.messages

// Request 45. type 0 asks for the list; any other value is the id of the
// activity to enter (6 the country war, 7 refresh the country dungeon).
struct ActivityRequest {
  1: optional byte type
}

// One activity; nested in ListActivityResponse only. state 1: open.
struct ActivityResponse {
  1: optional byte activityId
  2: optional string activityName
  3: optional string dateTime
  4: optional i32 icon
  5: optional string details
  6: optional byte state
}

// Response 78.
struct ListActivityResponse {
  1: optional list<ActivityResponse> listActivity
}

// Response 211, sent by the server when an activity starts.
struct ActivityStartResponse {
  1: optional byte activityId
  2: optional string activityName
}
