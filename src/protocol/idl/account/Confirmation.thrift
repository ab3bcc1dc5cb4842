// The server's confirmation questions and the player's answers, and the
// server's warnings, notices and remote commands.
namespace cpp com.varn.messages

// What the confirm button of a confirmation dialog does
// (ConfirmmationResponse.requestType); other values do nothing.
enum ConfirmAction {
  ANSWER = 1
  ANSWER_2 = 2
  OPEN_SCREEN = 3
  FIGHT_REPLAY = 4
  ANSWER_WITH_TARGET = 5
  RELOGIN = 11
  REAL_NAME = 250
  QUIT = 252
  LOST_CONNECTION = 253
  OPEN_WEB = 254
}

// Request 27: the answer to a confirmation. targetID only for request
// type 5.
struct ConfirmmationRequest {
  1: optional byte type
  2: optional bool ischecked
  3: optional i32 targetID
}

// Response 35: a confirmation question shown as a dialog. uiID is the
// target of request types 3, 4 and 5.
struct ConfirmmationResponse {
  1: optional byte requestType
  2: optional byte type
  3: optional string content
  4: optional bool ischecked
  5: optional i32 uiID
}

// Kinds of WarningResponse.type with their own handling; every other value
// is an ordinary message.
enum WarningKind {
  NOTICE = 2
  HELP_TIP = 6
  TRUMPET = 7
  TRUMPET_COUNTRY = 69
  REWARD_POPUP = 99
  DIALOG = 253
  DIALOG_2 = 254
}

// Response 27: a warning, notice, reward popup, help tip or remote command.
// function_type 9990 to 9998 makes warningContent a command of "#"-joined
// parts, 10001 a web address. An absent self_closing counts as true.
struct WarningResponse {
  1: optional byte type
  2: optional string warningContent
  3: optional string icon
  4: optional i16 function_type
  5: optional bool self_closing
}
