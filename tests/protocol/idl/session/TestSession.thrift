// Test-only copies of session structs, in a namespace of their own.
namespace cpp tktest.messages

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

struct LoginResponse {
  1: optional i32 serverId
  2: optional i32 sessionId
}

struct AccountResponse {
  1: optional string userName
  2: optional string password
  3: optional i32 respType
  4: optional string email
  5: optional byte state
}

struct ServerRole {
  1: optional i32 userId
  2: optional string userName
  3: optional i32 level
  4: optional i32 icon
}

struct HeartBeatRequest {
}
