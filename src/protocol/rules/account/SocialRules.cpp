#include "protocol/rules/account/SocialRules.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/lang/JsonDepth.h"

#include "protocol/rules/account/DialogRules.h"

namespace protocol::rules::account {

namespace {

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Length of a colour tag at the start of text: "[-]" or "[" one or more hex pairs "]".
size_t colourTagLength(std::string_view text) {
    if (text.size() < 3 || text[0] != '[') return 0;
    if (text.substr(0, 3) == "[-]") return 3;
    size_t i = 1;
    while (i + 1 < text.size() && isHex(text[i]) && isHex(text[i + 1])) i += 2;
    if (i > 1 && i < text.size() && text[i] == ']') return i + 1;
    return 0;
}

// Byte length of the UTF-8 sequence that starts with lead.
size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

bool setAndNotEmpty(const std::optional<std::string>& text) { return text && !text->empty(); }

} // namespace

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

uint8_t chatTabChannel(int32_t tabFunctionId) {
    const int32_t channel = tabFunctionId % 10;
    return static_cast<uint8_t>(channel < 0 ? -channel : channel);
}

ChatSend chatSendDecision(int32_t playerLevel, std::string_view input) {
    if (playerLevel < kChatMinLevel) return ChatSend::LevelTooLow;
    if (input.empty()) return ChatSend::Nothing;
    return ChatSend::Send;
}

std::shared_ptr<msg::ChatRequest> makePartyInvitation(std::string_view playerName, std::string_view invitationText) {
    std::string content(playerName);
    content += invitationText;
    return makeChatRequest(1, std::move(content));
}

bool chatViewReceives(uint8_t viewType, uint8_t lineType) {
    if (viewType == 127 || viewType == lineType) return true;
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

ChatLineMenu chatLineMenu(const msg::ChatResponse& line, int32_t ownUserId) {
    ChatLineMenu menu;
    menu.linkRow = line.LinkType() != 0;
    menu.viewReplaysFight = line.LinkType() == 3;
    menu.playerActions = menu.viewReplaysFight || (line.User_id() != 0 && line.User_id() != ownUserId);
    return menu;
}

std::string friendChatTime(int64_t chatTimeMillis) {
    using namespace std::chrono;
    const auto local = sys_time<milliseconds>(milliseconds(chatTimeMillis)) + hours(8);
    const auto day = floor<days>(local);
    const year_month_day date(day);
    const hh_mm_ss<milliseconds> time(local - day);
    return std::to_string(static_cast<unsigned>(date.month())) + "月" + std::to_string(static_cast<unsigned>(date.day())) +
           "日 " + std::to_string(time.hours().count()) + ":" + std::to_string(time.minutes().count());
}

std::string friendChatShownTime(int64_t chatTimeMillis) {
    std::string text = friendChatTime(chatTimeMillis);
    const auto colon = text.rfind(':');
    if (colon != std::string::npos && text.size() - colon == 2) text.insert(colon + 1, "0");
    return text;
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

std::shared_ptr<msg::ConfirmmationRequest> shortMsgConfirmation(const msg::ShortMsgResponse& message) {
    if (shortMsgAction(message) != ShortMsgAction::Confirm) return nullptr;
    return makeConfirmmationRequest(message.MsgType(), false, message.TargetID());
}

std::string shortMsgPreview(std::string_view content) {
    std::string_view line = content.substr(0, content.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    std::string plain;
    while (!line.empty()) {
        if (const size_t tag = colourTagLength(line)) {
            line.remove_prefix(tag);
            continue;
        }
        plain += line.front();
        line.remove_prefix(1);
    }

    constexpr size_t kMaxCharacters = 11;
    size_t bytes = 0;
    size_t characters = 0;
    while (bytes < plain.size() && characters < kMaxCharacters) {
        bytes += utf8Length(static_cast<unsigned char>(plain[bytes]));
        ++characters;
    }
    if (bytes >= plain.size()) return plain;
    return plain.substr(0, bytes) + "...";
}

std::optional<std::vector<Announcement>> parseAnnouncements(std::string_view json) {
    const auto doc = platform::lang::parseBoundedJson(json);
    if (!doc.is_array()) return std::nullopt;
    std::vector<Announcement> entries;
    for (const auto& item : doc) {
        if (!item.is_object()) return std::nullopt;
        Announcement entry;
        if (const auto t = item.find("title"); t != item.end() && t->is_string()) entry.title = t->get<std::string>();
        if (const auto m = item.find("message"); m != item.end() && m->is_string())
            entry.message = m->get<std::string>();
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<int32_t> announcementTabs(const msg::SystemAnnouncesResponse& board) {
    std::vector<int32_t> tabs;
    if (setAndNotEmpty(board.Content())) tabs.push_back(1);
    if (setAndNotEmpty(board.AllServerContent())) tabs.push_back(2);
    if (setAndNotEmpty(board.NewServerContent())) tabs.push_back(3);
    const auto& notices = board.ClanNoticeList();
    if (notices && notices->NoticeList() && !notices->NoticeList()->empty()) tabs.push_back(4);
    return tabs;
}

} // namespace protocol::rules::account
