// Standings: the server's ranking tables of players, by kind.
namespace cpp com.varn.messages

// Request 83. type 0 asks for the list of kinds, any other value for the rows
// of that kind.
struct TopRequest {
  1: optional byte type
}

// One row of a kind.
struct TopPlayerResponse {
  1: optional i32 top_id
  2: optional string top_name
  3: optional i32 user_id
  4: optional string user_name
  5: optional i32 contrast
}

// Response 183; also the element of TopResponse.top. One kind with its rows;
// an absent top means the rows are not loaded yet, an empty one that the kind
// has none.
struct TopTypeResponse {
  1: optional byte type
  2: optional string type_name
  3: optional string type_value
  4: optional list<TopPlayerResponse> top
}

// Response 184. Every kind the server offers.
struct TopResponse {
  1: optional list<TopTypeResponse> top
}
