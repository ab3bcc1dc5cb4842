// A session from the first login to leaving the game: logging in and the
// account, the server and role lists, entering the chosen server, entering
// again, and leaving.
namespace cpp com.varn.messages

include "PlayerRecord.thrift"

// Request 5. type: 0 login, 1 register, 2 change the password, 3 quick
// start, 30 login with the ticket of the HTTP account service, 254 e-mail
// operations (reqType 1 ask for the state, 2 find the password, 3 bind the
// address), or the SDK's login request type. password and newPassword are
// credentials: they never appear in the text form.
struct LoginRequest {
  1: optional byte type
  2: optional string userName
  3: optional string password
  4: optional string newPassword
  5: optional string publisher
  6: optional string client_type
  7: optional string client_version
  8: optional i32 reqType
  9: optional string email
}

// Response 5. serverId 0 means no server to enter; sessionId goes into every
// later request frame and never appears in the text form.
struct LoginResponse {
  1: optional i32 serverId
  2: optional i32 sessionId
}

// Response 4: the account's reply to registration, login and e-mail
// operations. respType 0 accepts the account; state is the e-mail state.
// password never appears in the text form.
struct AccountResponse {
  1: optional string userName
  2: optional string password
  3: optional i32 respType
  4: optional string email
  5: optional byte state
}

// Request 4. type: 0 ask for the server list, 1 enter with the account's
// role, 2 create a character, 4 enter with the role of user_id, 6 close the
// account.
struct ServerRequest {
  1: optional byte type
  2: optional i32 server_id
  3: optional string nickName
  4: optional byte sax
  5: optional byte headIcon
  6: optional i32 user_id
}

// Response 2, and the element of both server lists. state 0 means the
// server cannot be entered.
struct ServerResponse {
  1: optional i32 server_id
  2: optional string server_name
  3: optional byte state
  4: optional string remote_host
  5: optional i32 remote_port
  6: optional bool isHasRole
  7: optional bool isNewServer
}

// One role of the account.
struct ServerRole {
  1: optional i32 userId
  2: optional string userName
  3: optional i32 level
  4: optional i32 icon
}

// Response 3. resType 0: the server list; 1: the role list of one server.
struct ServerListResponse {
  1: optional list<ServerResponse> hasLoginServerResponseList
  2: optional list<ServerResponse> newServerResponseList
  3: optional byte resType
  4: optional list<ServerRole> roleList
}

// Request 6. type: 0 enter after login, 1 enter again in world-map mode,
// 2 enter again in the ordinary mode.
struct EnterGameRequest {
  1: optional byte clientType
  2: optional i16 generalVersion
  3: optional byte type
  4: optional string client_version
}

// Response 6. opration_id is the tutorial progress; 200 marks a role that
// starts the game for the first time.
struct EnterGameResponse {
  1: optional PlayerRecord.PlayerResponse player
  2: optional i32 ui_id
  3: optional i32 opration_id
}

// Request 9. req_type: 0 the player leaves the game, 1 only the choice of
// next-day awards changed.
struct ExitGameRequest {
  1: optional list<i32> awardList
  2: optional byte req_type
}

// Neither decoded by name nor handled.
struct ExitGameResponse {
  1: optional byte type
  2: optional string logoutCause
}

// Neither sent nor handled.
struct LookPlayerRequest {
}

// Neither sent nor handled.
struct GameRequest {
  1: optional string gameLogicStr1
  2: optional string gameLogicStr2
  3: optional string gameLogicStr3
}

// Neither sent nor handled.
struct GameResponse {
  1: optional string gameLogicStr1
  2: optional string gameLogicStr2
  3: optional string gameLogicStr3
}
