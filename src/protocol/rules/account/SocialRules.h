#pragma once
// Chat, follow list and short message rules that need no screen or cache: the requests with
// their field values, which views receive a chat line and what a line or a message offers.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/account/Confirmation.h"
#include "protocol/account/Social.h"

namespace protocol::rules::account {

namespace msg = ::com::varn::messages;

// A chat line under a nick name; all three fields are set.
std::shared_ptr<msg::ChatRequest> makeChatRequest(uint8_t chatType, std::string nickName, std::string content);
// A chat line; nickName is always the empty string.
std::shared_ptr<msg::ChatRequest> makeChatRequest(uint8_t chatType, std::string content);

// The channel of a chat tab: its function id modulo 10.
uint8_t chatTabChannel(int32_t tabFunctionId);

// What the chat screen's send button does.
inline constexpr int32_t kChatMinLevel = 15;
enum class ChatSend { LevelTooLow, Nothing, Send };
ChatSend chatSendDecision(int32_t playerLevel, std::string_view input);

// Whether a chat view registered for viewType receives a line of lineType: a view of 127
// receives every line, one of channel 1 also lines of type 5, one of type 6 also type 7.
bool chatViewReceives(uint8_t viewType, uint8_t lineType);

// The chat tab index the main screen's ticker opens for the type of its last line; nothing
// leaves the screen's choice unchanged.
std::optional<int32_t> chatTickerTab(uint8_t lineType);

// The other player of a private line.
int32_t privateLinePartner(const msg::ChatResponse& line, int32_t ownUserId);

// What the line menu offers for a line. On a fight link (type 3) the view button replays the
// fight and the player actions stay, whatever the sender; otherwise they are hidden for a
// line without a player sender or from the player himself.
struct ChatLineMenu {
    bool linkRow = false;           // the link text row (any link type but 0)
    bool playerActions = false;     // follow and view
    bool viewReplaysFight = false;  // else the view button opens the player inspection
};
ChatLineMenu chatLineMenu(const msg::ChatResponse& line, int32_t ownUserId);

// Follow-list operations and private lines. user_id is always written; a name or text that
// is not given stays off the wire.
std::shared_ptr<msg::FriendsRequest> makeFriendsRequest(uint8_t reqType, int32_t userId,
                                                        std::optional<std::string> userName,
                                                        std::optional<std::string> chatMsg);

// The answer to a line that asks for one (type 7): reqType 9 for the first button, 10 for
// the second, with the sender's id.
std::shared_ptr<msg::FriendsRequest> makePrivateLineAnswer(const msg::ChatResponse& line, bool firstButton);

// Tells the server that the short message of that type and id is done; both fields are set.
std::shared_ptr<msg::ShortMsgRequest> makeShortMsgRequest(uint8_t msgType, int64_t msgId);
// Tells the server that a short message is done.
std::shared_ptr<msg::ShortMsgRequest> makeShortMsgRequest(const msg::ShortMsgResponse& message);

// What opening a short message does.
enum class ShortMsgAction { Notice, FightReplay, OpenScreen, Confirm };
ShortMsgAction shortMsgAction(const msg::ShortMsgResponse& message);

// The confirmation a short message of type 4 and above sends: its type, not checked, and
// its target id. Null for other types.
std::shared_ptr<msg::ConfirmmationRequest> shortMsgConfirmation(const msg::ShortMsgResponse& message);

} // namespace protocol::rules::account
