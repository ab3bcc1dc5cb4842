// Chat channels and private chat lines, the follow list and its blacklist,
// pushed short messages, and the announcement board.
namespace cpp com.varn.messages

include "../country/ClanNotice.thrift"

// Chat types of ChatRequest and ChatResponse. ALL_LINES is no line type: a
// view that registers for it receives every line.
enum ChatChannel {
  CHANNEL_1 = 1
  CHANNEL_2 = 2
  CHANNEL_3 = 3
  CHANNEL_4 = 4
  CHANNEL_1_EXTRA = 5
  PRIVATE = 6
  PRIVATE_ASKING = 7
  CHANNEL_8 = 8
  ALL_LINES = 127
}

// Link kinds of ChatResponse.linkType; any other value links to a player.
enum ChatLinkType {
  NONE = 0
  FIGHT = 3
}

// Request 63: one chat line; nickName is always sent empty.
struct ChatRequest {
  1: optional byte chatType
  2: optional string nickName
  3: optional string content
}

// Response 130: one line of a channel or of a private conversation.
// chatTime is in milliseconds since 1970-01-01 00:00 UTC.
struct ChatResponse {
  1: optional byte chatType
  2: optional string content
  3: optional i32 user_id
  4: optional i32 icon
  5: optional byte linkType
  6: optional i32 linkId
  7: optional string linkText
  8: optional i64 chatTime
  9: optional i32 to_user_id
}

// Operations of FriendsRequest.reqType.
enum FriendsOperation {
  FOLLOW = 1
  CONFIRMED_OPERATION_1 = 2
  FOLLOW_BY_NAME = 3
  CONFIRMED_OPERATION_2 = 4
  RAISE_LIMIT = 6
  PRIVATE_LINE = 7
  UNBLOCK = 8
  FIRST_ANSWER = 9
  SECOND_ANSWER = 10
}

// Request 73: an operation on the follow list or a private chat line.
struct FriendsRequest {
  1: optional byte reqType
  2: optional i32 user_id
  3: optional string userName
  4: optional string chatMsg
}

// What a FriendResponse.friendType does to the friend lists; other values
// change no list.
enum FriendListChange {
  FOLLOWED = 0
  BLACKLISTED = 1
  UNFOLLOWED = 5
  UNBLACKLISTED = 6
}

// Response 153: one player on the follow list or the blacklist, keyed by
// user_id.
struct FriendResponse {
  1: optional byte friendType
  2: optional i32 user_id
  3: optional string userName
  4: optional i32 icon
  5: optional i32 playerLevel
  6: optional byte sex
  7: optional byte state
  8: optional bool isOnLine
}

// Response 154: counters and both whole lists; each field is applied only
// when set.
struct MyFriendsResponse {
  1: optional byte resType
  2: optional i32 focusOnNum
  3: optional i32 maxFocusOnNum
  4: optional i32 fansNum
  5: optional list<FriendResponse> friendList
  6: optional list<FriendResponse> brackFriendList
}

// Request 49: the message is done (opened or deleted).
struct ShortMsgRequest {
  1: optional byte msgType
  2: optional i64 msgID
}

// Response 89: one pushed message. msgType: 0 and 3 a notice, 1 a fight
// replay of targetID, 2 opens screen targetID, 4 and above a confirmation
// answered with type msgType and targetID.
struct ShortMsgResponse {
  1: optional byte msgType
  2: optional i64 msgID
  3: optional string msgContent
  4: optional i32 targetID
}

// Response 90: a batch of short messages.
struct ShortMsgListResponse {
  1: optional list<ShortMsgResponse> shortMsgResponseList
}

// Response 137: the announcement board. allServerContent and
// newServerContent are JSON arrays of objects with "title" and "message".
struct SystemAnnouncesResponse {
  1: optional string content
  2: optional string allServerContent
  3: optional string newServerContent
  4: optional ClanNotice.ClanNoticeListResponse clanNoticeList
}
