// A generic call between server and client: a function number with its
// values and parameters in maps keyed by text.
namespace cpp com.varn.messages

// Request 101: the answer to a PublicResponse, with the same functionId.
struct PublicRequest {
  1: optional i32 functionId
  2: optional map<string, i32> intParams
  3: optional map<string, string> stringParams
}

// A bag of values by name; nested in PublicResponse only.
struct BaseResponse {
  1: optional map<string, i32> intMap
  2: optional map<string, string> stringMap
  3: optional map<string, i64> longMap
  4: optional map<string, bool> boolMap
}

// Response 240: a function with its values by name.
struct PublicResponse {
  1: optional i32 functionId
  2: optional string functionName
  3: optional bool isOpenScene
  4: optional i32 sceneId
  5: optional map<string, i32> intMap
  6: optional map<string, string> stringMap
  7: optional map<string, i64> longMap
  8: optional map<string, bool> boolMap
  9: optional map<string, BaseResponse> tBaseMap
  10: optional map<string, list<BaseResponse>> listMap
}
