// Awards offered for the next day; the picked award ids go back in the award
// list of ExitGameRequest.
namespace cpp com.varn.messages

include "../account/PlayerRecord.thrift"

// One offered award; the element of MorrowAwardListResponse.resourceList.
struct MorrowAwardResponse {
  1: optional i32 award_id
  2: optional PlayerRecord.ResourceResponse resource
  3: optional bool isChecked
}

// Response 198. checkedNum is the number of awards to pick.
struct MorrowAwardListResponse {
  1: optional list<MorrowAwardResponse> resourceList
  2: optional i32 checkedNum
  3: optional string description
}
