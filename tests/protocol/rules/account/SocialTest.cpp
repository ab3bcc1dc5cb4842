// Chat, follow-list and short-message requests and readings.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/account/SocialRules.h"

namespace {

using namespace protocol::rules::account;
using rules_test::overTheWire;
using rules_test::wireHex;

// The level is checked before the text, so an empty line at level 14 still reports the level.
// Level 15 is the first that may send, and empty text then means nothing to do.
TEST(Chat, SendDecision) {
    EXPECT_EQ(chatSendDecision(14, "你好"), ChatSend::LevelTooLow);
    EXPECT_EQ(chatSendDecision(14, ""), ChatSend::LevelTooLow);
    EXPECT_EQ(chatSendDecision(15, ""), ChatSend::Nothing);
    EXPECT_EQ(chatSendDecision(15, "你好"), ChatSend::Send);
}

// Tab 700053 maps to channel 3 in field 1. Field 2 is a string of length 0 that is written out and
// not omitted, and field 3 holds the two bytes of "hi".
TEST(Chat, RequestAlwaysCarriesAnEmptyNickName) {
    auto r = makeChatRequest(chatTabChannel(700053), "hi");
    EXPECT_EQ(wireHex(*r), "03000103" "0b000200000000" "0b00030000000268" "69" "00");
}

TEST(Chat, ViewsReceiveTheirLines) {
    const struct {
        uint8_t view;
        uint8_t line;
        bool receives;
    } cases[] = {{127, 3, true}, {127, 200, true}, {1, 1, true}, {1, 5, true},  {5, 1, false},
                 {6, 7, true},   {7, 6, false},    {2, 1, false}, {8, 8, true}, {1, 6, false}};
    for (const auto& c : cases)
        EXPECT_EQ(chatViewReceives(c.view, c.line), c.receives) << int(c.view) << "/" << int(c.line);
}

TEST(Chat, TickerTab) {
    const struct {
        uint8_t line;
        std::optional<int32_t> tab;
    } cases[] = {{0, 1}, {1, 1}, {2, 3}, {6, 4}, {7, 4}, {8, 2}, {3, std::nullopt}, {5, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(chatTickerTab(c.line), c.tab) << int(c.line);
}

msg::ChatResponse line(int32_t from, int32_t to, uint8_t linkType) {
    msg::ChatResponse l;
    l.setUser_id(from);
    l.setTo_user_id(to);
    l.setLinkType(linkType);
    return l;
}

TEST(Chat, PrivatePartnerAndLineMenu) {
    // The partner is the side that is not the player's own id 10, so sent and received lines both
    // give 20.
    EXPECT_EQ(privateLinePartner(line(10, 20, 0), 10), 20);
    EXPECT_EQ(privateLinePartner(line(20, 10, 0), 10), 20);

    // The player's own id is 10. With no link, only a line from another real player offers
    // actions, not one from 10 or from 0. Link type 3 offers everything whoever sent it, while
    // link type 5 drops the player actions when the sender is 0.
    const struct {
        int32_t from;
        uint8_t linkType;
        bool linkRow;
        bool playerActions;
        bool replay;
    } cases[] = {
        {30, 0, false, true, false}, {10, 0, false, false, false}, {0, 0, false, false, false},
        {0, 3, true, true, true},    {10, 3, true, true, true},    {30, 5, true, true, false},
        {0, 5, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "/" << int(c.linkType));
        const auto menu = chatLineMenu(line(c.from, 0, c.linkType), 10);
        EXPECT_EQ(menu.linkRow, c.linkRow);
        EXPECT_EQ(menu.playerActions, c.playerActions);
        EXPECT_EQ(menu.viewReplaysFight, c.replay);
    }
}

// A nullopt name or message leaves its field out, while an empty string is sent as a set field.
// The user id is always included in these cases, even when it is 0, as the bytes for type 6 show.
TEST(Friends, RequestsLeaveOutWhatIsNotGiven) {
    auto follow = overTheWire(*makeFriendsRequest(1, 88, std::nullopt, std::nullopt));
    EXPECT_TRUE(follow->__isset.user_id);
    EXPECT_FALSE(follow->__isset.userName || follow->__isset.chatMsg);

    auto fromInspection = overTheWire(*makeFriendsRequest(1, 88, std::string("赵云"), std::string()));
    EXPECT_EQ(fromInspection->UserName().value_or(""), "赵云");
    EXPECT_TRUE(fromInspection->__isset.chatMsg);

    EXPECT_EQ(wireHex(*makeFriendsRequest(6, 0, std::nullopt, std::nullopt)), "03000106" "08000200000000" "00");

    // The line came from 55 to 10, and the answer goes back to the sender, 55. Accepting gives
    // request type 9 and declining gives 10.
    auto asking = line(55, 10, 0);
    EXPECT_EQ(makePrivateLineAnswer(asking, true)->ReqType(), 9);
    auto second = makePrivateLineAnswer(asking, false);
    EXPECT_EQ(second->ReqType(), 10);
    EXPECT_EQ(second->User_id(), 55);
}

TEST(ShortMsg, ActionsAndAnswers) {
    // Types 0 to 3 have fixed actions, and the other values tried, up to 255, ask for
    // confirmation.
    const struct {
        uint8_t type;
        ShortMsgAction action;
    } cases[] = {{0, ShortMsgAction::Notice},      {3, ShortMsgAction::Notice},     {1, ShortMsgAction::FightReplay},
                 {2, ShortMsgAction::OpenScreen},  {4, ShortMsgAction::Confirm},    {9, ShortMsgAction::Confirm},
                 {255, ShortMsgAction::Confirm}};
    for (const auto& c : cases) {
        msg::ShortMsgResponse m;
        m.setMsgType(c.type);
        EXPECT_EQ(shortMsgAction(m), c.action) << int(c.type);
    }

    msg::ShortMsgResponse m;
    m.setMsgType(9);
    // This id needs more than 32 bits, so the check on the request below would catch a narrowing
    // to int32.
    m.setMsgID(1LL << 40);
    m.setTargetID(321);
    // The confirmation takes its type and target from the message and sends the box as unchecked.
    // The message id is not part of these checks; it goes back through makeShortMsgRequest.
    auto confirm = overTheWire(*shortMsgConfirmation(m));
    EXPECT_EQ(confirm->Type(), 9);
    EXPECT_TRUE(confirm->__isset.ischecked);
    EXPECT_FALSE(confirm->Ischecked());
    EXPECT_EQ(confirm->TargetID(), 321);
    auto done = makeShortMsgRequest(m);
    EXPECT_EQ(done->MsgID(), 1LL << 40);

    // Type 2 opens a screen instead of asking, so there is no confirmation to build and the result
    // is null.
    m.setMsgType(2);
    EXPECT_EQ(shortMsgConfirmation(m), nullptr);
}

} // namespace
