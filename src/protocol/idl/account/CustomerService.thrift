// Questions to the game masters and their replies.
namespace cpp com.varn.messages

// Request 56. type: 1 send my questions, 0 file the question in
// problem_desc; proplemType is the question's category index.
struct ServiceProblemRequest {
  1: optional byte type
  2: optional byte proplemType
  3: optional string problem_desc
}

// One question with its reply; problem_reply is empty or unset while there
// is none.
struct ServiceProblemResponse {
  1: optional i32 id
  2: optional byte proplemType
  3: optional byte state
  4: optional string nickName
  5: optional string problem_desc
  6: optional string problem_reply
}

// Response 107: the player's questions, in display order.
struct ServiceProblemListResponse {
  1: optional list<ServiceProblemResponse> serviceProblemList
}
