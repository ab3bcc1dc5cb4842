#include "dispatch/ShownTexts.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/account/Confirmation.h"
#include "protocol/account/CustomerService.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/account/Session.h"
#include "protocol/account/Social.h"
#include "protocol/country/ClanNotice.h"
#include "protocol/items/Hint.h"
#include "protocol/rules/account/ShownText.h"

namespace com::varn::io {

namespace {

namespace msg = ::com::varn::messages;
using Text = std::optional<std::string>;
using protocol::rules::account::cutShownText;
using protocol::rules::account::kMaxShownTextBytes;

template <class S>
void cut(S& s, const Text& (S::*get)() const, void (S::*set)(Text)) {
    const Text& text = (s.*get)();
    if (text && text->size() > kMaxShownTextBytes) (s.*set)(cutShownText(*text));
}

template <class S, class F>
void each(const std::shared_ptr<std::vector<std::shared_ptr<S>>>& list, F&& f) {
    if (!list) return;
    for (const auto& item : *list)
        if (item) f(*item);
}

void clanNotices(msg::ClanNoticeListResponse& c) {
    cut(c, &msg::ClanNoticeListResponse::Name, &msg::ClanNoticeListResponse::setName);
    each(c.NoticeList(), [](msg::ClanNoticeResponse& n) {
        cut(n, &msg::ClanNoticeResponse::Content, &msg::ClanNoticeResponse::setContent);
        cut(n, &msg::ClanNoticeResponse::Time, &msg::ClanNoticeResponse::setTime);
    });
}

void friendEntry(msg::FriendResponse& f) { cut(f, &msg::FriendResponse::UserName, &msg::FriendResponse::setUserName); }

void shortMessage(msg::ShortMsgResponse& m) {
    cut(m, &msg::ShortMsgResponse::MsgContent, &msg::ShortMsgResponse::setMsgContent);
}

void server(msg::ServerResponse& s) { cut(s, &msg::ServerResponse::Server_name, &msg::ServerResponse::setServer_name); }

}  // namespace

void boundShownTexts(protocol::TBase& response) {
    if (auto* chat = dynamic_cast<msg::ChatResponse*>(&response)) {
        cut(*chat, &msg::ChatResponse::Content, &msg::ChatResponse::setContent);
        cut(*chat, &msg::ChatResponse::LinkText, &msg::ChatResponse::setLinkText);
    } else if (auto* one = dynamic_cast<msg::FriendResponse*>(&response)) {
        friendEntry(*one);
    } else if (auto* friends = dynamic_cast<msg::MyFriendsResponse*>(&response)) {
        each(friends->FriendList(), friendEntry);
        each(friends->BrackFriendList(), friendEntry);
    } else if (auto* message = dynamic_cast<msg::ShortMsgResponse*>(&response)) {
        shortMessage(*message);
    } else if (auto* inbox = dynamic_cast<msg::ShortMsgListResponse*>(&response)) {
        each(inbox->ShortMsgResponseList(), shortMessage);
    } else if (auto* warning = dynamic_cast<msg::WarningResponse*>(&response)) {
        cut(*warning, &msg::WarningResponse::WarningContent, &msg::WarningResponse::setWarningContent);
    } else if (auto* board = dynamic_cast<msg::SystemAnnouncesResponse*>(&response)) {
        // The two lists are JSON texts: their announcements are cut as the screen reads them.
        cut(*board, &msg::SystemAnnouncesResponse::Content, &msg::SystemAnnouncesResponse::setContent);
        if (const auto& clan = board->ClanNoticeList()) clanNotices(*clan);
    } else if (auto* clan = dynamic_cast<msg::ClanNoticeListResponse*>(&response)) {
        clanNotices(*clan);
    } else if (auto* reports = dynamic_cast<msg::ServiceProblemListResponse*>(&response)) {
        each(reports->ServiceProblemList(), [](msg::ServiceProblemResponse& r) {
            cut(r, &msg::ServiceProblemResponse::NickName, &msg::ServiceProblemResponse::setNickName);
            cut(r, &msg::ServiceProblemResponse::Problem_desc, &msg::ServiceProblemResponse::setProblem_desc);
            cut(r, &msg::ServiceProblemResponse::Problem_reply, &msg::ServiceProblemResponse::setProblem_reply);
        });
    } else if (auto* hint = dynamic_cast<msg::SkipHintResponse*>(&response)) {
        cut(*hint, &msg::SkipHintResponse::Title, &msg::SkipHintResponse::setTitle);
        cut(*hint, &msg::SkipHintResponse::Content, &msg::SkipHintResponse::setContent);
        cut(*hint, &msg::SkipHintResponse::ButtonName, &msg::SkipHintResponse::setButtonName);
        cut(*hint, &msg::SkipHintResponse::General_name, &msg::SkipHintResponse::setGeneral_name);
    } else if (auto* tip = dynamic_cast<msg::UIHintResponse*>(&response)) {
        cut(*tip, &msg::UIHintResponse::WarningContent, &msg::UIHintResponse::setWarningContent);
    } else if (auto* named = dynamic_cast<msg::ServerResponse*>(&response)) {
        server(*named);
    } else if (auto* servers = dynamic_cast<msg::ServerListResponse*>(&response)) {
        each(servers->HasLoginServerResponseList(), server);
        each(servers->NewServerResponseList(), server);
        each(servers->RoleList(), [](msg::ServerRole& r) { cut(r, &msg::ServerRole::UserName, &msg::ServerRole::setUserName); });
    } else if (auto* entered = dynamic_cast<msg::EnterGameResponse*>(&response)) {
        if (const auto& player = entered->Player()) cut(*player, &msg::PlayerResponse::UserName, &msg::PlayerResponse::setUserName);
    }
}

}  // namespace com::varn::io
