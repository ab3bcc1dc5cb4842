// Framework messages without fields: the keep-alive of the connection
// (request 1) and its answer, and the error message.
namespace cpp com.palomint.wr.framework.messages

struct HeartBeatRequest {
}

struct HeartBeatResponse {
}

struct ErrorResponse {
}
