// Cross-server war: request and reply bytes, and the readings of fight logs and tables.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/pvp/CrossServerRules.h"

namespace {

using namespace protocol::rules::pvp;
using namespace com::varn::messages;
using rules_test::compact;
using rules_test::wireHex;

// Type 0f is a list and 0a its element type, a 64-bit integer; then come the count 3 and eight
// bytes for each id. The four arguments of -1 write nothing.
TEST(CrossServerRequest, AttackListKeepsTheChosenOrder) {
    const std::vector<int64_t> order{5, 6, 7};
    auto r = makeCrossServerKingsRequest(9, -1, -1, -1, -1, &order);
    EXPECT_EQ(wireHex(*r), compact("03 0001 09  0f 0006 0a 00000003"
                                   " 0000000000000005 0000000000000006 0000000000000007  00"));
}

// A negative argument means "not given", while 0 is a real value: the replay request writes field
// 4 as 0. Leaving out the list pointer leaves the list field unset.
TEST(CrossServerRequest, NegativeArgumentsStayOffTheWire) {
    auto cheer = makeCrossServerKingsRequest(4, 77, -1, -1, -1);
    EXPECT_EQ(wireHex(*cheer), compact("03 0001 04  08 0002 0000004d  00"));
    EXPECT_FALSE(cheer->__isset.fightPlayerList);

    auto replay = makeCrossServerKingsRequest(6, -1, -1, 0, -1);
    EXPECT_EQ(wireHex(*replay), compact("03 0001 06  08 0004 00000000  00"));

    // -2 is dropped just like -1, so the test is on the sign and not on one special value.
    auto second = makeCrossServerKingsRequest(1, -1, -2, -1, -1);
    EXPECT_FALSE(second->__isset.user_id2);
    auto widened = makeCrossServerKingsRequest(1, -1, 3, -1, -1);
    EXPECT_EQ(widened->User_id2(), 3);
}

// Here -1 is an ordinary value, unlike in the kings request: both ids go out as ffffffff, its
// two's complement form.
TEST(CrossServerRequest, MatchSenderKeepsNegativeIds) {
    auto r = makeCrossServerMatchRequest(5, -1, -1);
    EXPECT_EQ(wireHex(*r), compact("03 0001 05  08 0004 ffffffff  08 0005 ffffffff  00"));
}

// Reads as byte field 1 with value 9, then field 10 (000a) of type struct (0c) holding bool field
// 1 as true. The first 00 closes the inner struct, the second the outer one.
TEST(CrossServerReply, RefreshFoeReplyDecodes) {
    auto bytes = protocol::fromHex("03 0001 09  0c 000a  02 0001 01  00  00");
    ASSERT_TRUE(bytes);
    auto reply = protocol::decode<NewCrossServerKingsResponse>(*bytes);
    ASSERT_TRUE(reply) << reply.error;
    ASSERT_TRUE(reply.value->RefreshFoeResponse());
    EXPECT_EQ(reply.value->Type(), 9);
    EXPECT_TRUE(reply.value->RefreshFoeResponse()->Flag());
}

// State 1 is a win for the first user and 2 for the second, so the same state reads the opposite
// way from the other side. State 0 gives no outcome, nor does a fight between 2 and 3, where the
// viewer took no part.
TEST(CrossServerFightLog, OutcomeFromTheViewersSide) {
    // Too large for 32 bits, so the ids have to stay 64-bit throughout.
    const int64_t me = 9000000001;
    const struct {
        int64_t first, second;
        uint8_t state;
        FightOutcome outcome;
    } cases[] = {
        {me, 2, 1, FightOutcome::Win},  {me, 2, 2, FightOutcome::Loss}, {2, me, 2, FightOutcome::Win},
        {2, me, 1, FightOutcome::Loss}, {me, 2, 0, FightOutcome::None}, {2, me, 0, FightOutcome::None},
        {2, 3, 1, FightOutcome::None},
    };
    for (const auto& c : cases) {
        NewCrossServerKingsFightLogResponse line;
        line.setUser_id(c.first);
        line.setTarget_user_id(c.second);
        line.setState(c.state);
        EXPECT_EQ(fightOutcomeFor(line, me), c.outcome) << c.first << " " << c.second << " " << int(c.state);
    }
}

// The views are tried in order: groups, matches, champion, title. The group list wins by being
// present, even though it is empty here, whereas an empty match list falls through to the
// champion.
TEST(CrossServerKnockout, OneViewInOrder) {
    auto groups = std::make_shared<std::vector<std::shared_ptr<NewCrossServerFightKonckoutMatchResponse>>>();
    auto matches = std::make_shared<std::vector<std::shared_ptr<NewCrossServerKingsFightTableResponse>>>(
        1, std::make_shared<NewCrossServerKingsFightTableResponse>());
    auto none = std::make_shared<std::vector<std::shared_ptr<NewCrossServerKingsFightTableResponse>>>();

    NewCrossServerKingsFightTableListResponse both;
    both.setKonckoutMatch(groups);
    both.setListTable(matches);
    EXPECT_EQ(knockoutView(both), KnockoutView::Groups);

    NewCrossServerKingsFightTableListResponse table;
    table.setListTable(matches);
    table.setKingUser(std::make_shared<NewCrossWeedOutPlayerResponse>());
    EXPECT_EQ(knockoutView(table), KnockoutView::Matches);

    NewCrossServerKingsFightTableListResponse champion;
    champion.setListTable(none);
    champion.setKingUser(std::make_shared<NewCrossWeedOutPlayerResponse>());
    EXPECT_EQ(knockoutView(champion), KnockoutView::Champion);

    NewCrossServerKingsFightTableListResponse title;
    title.setTitle("决赛");
    EXPECT_EQ(knockoutView(title), KnockoutView::TitleOnly);
}

// The date is taken after adding eight hours: 1699977600000 + 28800000 = 1700006400000, the first
// millisecond of 15 November, and one millisecond less is still the 14th. Zero is a valid time.
// The extremes give nullopt; eight hours on top of INT64_MAX would overflow.
TEST(CrossServerKnockout, NextWarDateInUtcPlusEight) {
    const struct {
        int64_t ms;
        std::optional<MonthDay> date;
    } cases[] = {{1700000000000, MonthDay{11, 15}},  // 2023-11-14 22:13 UTC
                 {1699977600000, MonthDay{11, 15}},  // 2023-11-14 16:00 UTC, midnight in UTC+8
                 {1699977599999, MonthDay{11, 14}},
                 {0, MonthDay{1, 1}},
                 {INT64_MAX, std::nullopt},
                 {INT64_MIN, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(nextWarDate(c.ms), c.date) << c.ms;
}

} // namespace
