/*
 * Builds chat, follow-list and short-message requests and answers small questions about received
 * lines, keeping no state between calls. The shorter overloads supply or read out the missing
 * values and pass them to the full builder, so a request's fields are written in one place. Short
 * messages are sorted by type in shortMsgAction, and shortMsgConfirmation relies on that sorting
 * to decide whether there is a request to send.
 */
#include "protocol/rules/account/SocialRules.h"

#include "protocol/rules/account/DialogRules.h"

namespace protocol::rules::account {

std::shared_ptr<msg::ChatRequest> makeChatRequest(uint8_t chatType, std::string nickName, std::string content) {
    auto r = std::make_shared<msg::ChatRequest>();
    r->setChatType(chatType);
    r->setNickName(std::move(nickName));
    r->setContent(std::move(content));
    return r;
}

std::shared_ptr<msg::ChatRequest> makeChatRequest(uint8_t chatType, std::string content) {
    return makeChatRequest(chatType, std::string(), std::move(content));
}

// The remainder takes the sign of the id, so a negative one is turned positive before the
// narrowing: 23 and -23 both give 3. The result is 0 to 9 and fits the byte.
uint8_t chatTabChannel(int32_t tabFunctionId) {
    const int32_t channel = tabFunctionId % 10;
    return static_cast<uint8_t>(channel < 0 ? -channel : channel);
}

ChatSend chatSendDecision(int32_t playerLevel, std::string_view input) {
    // The level is tested before the text, so a level 14 player with an empty input gets
    // LevelTooLow, not Nothing.
    if (playerLevel < kChatMinLevel) return ChatSend::LevelTooLow;
    if (input.empty()) return ChatSend::Nothing;
    return ChatSend::Send;
}

bool chatViewReceives(uint8_t viewType, uint8_t lineType) {
    if (viewType == 127 || viewType == lineType) return true;
    // These pairs work one way only: a view of 1 receives lines of type 5, but a view of 5 does
    // not receive type 1.
    return (viewType == 1 && lineType == 5) || (viewType == 6 && lineType == 7);
}

std::optional<int32_t> chatTickerTab(uint8_t lineType) {
    switch (lineType) {
    case 0:
    case 1: return 1;
    case 2: return 3;
    case 6:
    case 7: return 4;
    case 8: return 2;
    default: return std::nullopt;
    }
}

int32_t privateLinePartner(const msg::ChatResponse& line, int32_t ownUserId) {
    return line.User_id() == ownUserId ? line.To_user_id() : line.User_id();
}

// viewReplaysFight has to be set before playerActions, which reads it. A type 3 line with sender
// id 0 therefore still offers the player actions, while a type 1 line from the same sender offers
// only the link row.
ChatLineMenu chatLineMenu(const msg::ChatResponse& line, int32_t ownUserId) {
    ChatLineMenu menu;
    menu.linkRow = line.LinkType() != 0;
    menu.viewReplaysFight = line.LinkType() == 3;
    menu.playerActions = menu.viewReplaysFight || (line.User_id() != 0 && line.User_id() != ownUserId);
    return menu;
}

std::shared_ptr<msg::FriendsRequest> makeFriendsRequest(uint8_t reqType, int32_t userId,
                                                        std::optional<std::string> userName,
                                                        std::optional<std::string> chatMsg) {
    auto r = std::make_shared<msg::FriendsRequest>();
    r->setReqType(reqType);
    r->setUser_id(userId);
    r->setUserName(std::move(userName));
    r->setChatMsg(std::move(chatMsg));
    return r;
}

std::shared_ptr<msg::FriendsRequest> makePrivateLineAnswer(const msg::ChatResponse& line, bool firstButton) {
    return makeFriendsRequest(firstButton ? 9 : 10, line.User_id(), std::nullopt, std::nullopt);
}

std::shared_ptr<msg::ShortMsgRequest> makeShortMsgRequest(uint8_t msgType, int64_t msgId) {
    auto r = std::make_shared<msg::ShortMsgRequest>();
    r->setMsgType(msgType);
    r->setMsgID(msgId);
    return r;
}

std::shared_ptr<msg::ShortMsgRequest> makeShortMsgRequest(const msg::ShortMsgResponse& message) {
    return makeShortMsgRequest(message.MsgType(), message.MsgID());
}

ShortMsgAction shortMsgAction(const msg::ShortMsgResponse& message) {
    switch (message.MsgType()) {
    case 0:
    case 3: return ShortMsgAction::Notice;
    case 1: return ShortMsgAction::FightReplay;
    case 2: return ShortMsgAction::OpenScreen;
    default: return ShortMsgAction::Confirm;
    }
}

// Types 0 to 3 give null, so the result must be tested before it is sent.
std::shared_ptr<msg::ConfirmmationRequest> shortMsgConfirmation(const msg::ShortMsgResponse& message) {
    if (shortMsgAction(message) != ShortMsgAction::Confirm) return nullptr;
    return makeConfirmmationRequest(message.MsgType(), false, message.TargetID());
}

} // namespace protocol::rules::account
