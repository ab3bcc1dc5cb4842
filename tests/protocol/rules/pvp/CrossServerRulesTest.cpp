// Cross-server war: request bytes, reply routing and the readings of logs and tables.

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

TEST(CrossServerRequest, AttackListKeepsTheChosenOrder) {
    const std::vector<int64_t> order{5, 6, 7};
    auto r = makeCrossServerKingsRequest(9, -1, -1, -1, -1, &order);
    EXPECT_EQ(wireHex(*r), compact("03 0001 09  0f 0006 0a 00000003"
                                   " 0000000000000005 0000000000000006 0000000000000007  00"));
}

TEST(CrossServerRequest, NegativeArgumentsStayOffTheWire) {
    auto cheer = makeCrossServerKingsRequest(4, 77, -1, -1, -1);
    EXPECT_EQ(wireHex(*cheer), compact("03 0001 04  08 0002 0000004d  00"));
    EXPECT_FALSE(cheer->__isset.fightPlayerList);

    auto replay = makeCrossServerKingsRequest(6, -1, -1, 0, -1);
    EXPECT_EQ(wireHex(*replay), compact("03 0001 06  08 0004 00000000  00"));

    auto second = makeCrossServerKingsRequest(1, -1, -2, -1, -1);
    EXPECT_FALSE(second->__isset.user_id2);
    auto widened = makeCrossServerKingsRequest(1, -1, 3, -1, -1);
    EXPECT_EQ(widened->User_id2(), 3);
}

TEST(CrossServerRequest, MatchSenderKeepsNegativeIds) {
    auto r = makeCrossServerMatchRequest(-1, -1);
    EXPECT_EQ(wireHex(*r), compact("03 0001 05  08 0004 ffffffff  08 0005 ffffffff  00"));
}

TEST(CrossServerReply, RefreshFoeReplyDecodesAndGoesToTheWeedOutScreen) {
    auto bytes = protocol::fromHex("03 0001 09  0c 000a  02 0001 01  00  00");
    ASSERT_TRUE(bytes);
    auto reply = protocol::decode<NewCrossServerKingsResponse>(*bytes);
    ASSERT_TRUE(reply) << reply.error;
    ASSERT_TRUE(reply.value->RefreshFoeResponse());
    EXPECT_TRUE(reply.value->RefreshFoeResponse()->Flag());
    EXPECT_EQ(crossServerReplyScreen(*reply.value), screens::kCrossWeedOut);
}

TEST(CrossServerReply, ScreenByTypeOnly) {
    const struct {
        uint8_t type;
        std::optional<int32_t> screen;
    } cases[] = {{0, std::nullopt},
                 {1, screens::kCrossEntry},
                 {2, screens::kCrossFightTable},
                 {3, screens::kCrossRecord},
                 {4, screens::kCrossRecord},
                 {5, screens::kCrossWeedOut},
                 {6, screens::kCrossWeedOut},
                 {7, screens::kCrossScoreRank},
                 {8, screens::kCrossWeedOut},
                 {9, screens::kCrossWeedOut},
                 {10, std::nullopt}};
    for (const auto& c : cases) {
        NewCrossServerKingsResponse reply;
        reply.setType(c.type);
        // A payload besides the named one changes nothing.
        reply.setRefreshFoeResponse(std::make_shared<NewCrossRefreshFoeResponse>());
        EXPECT_EQ(crossServerReplyScreen(reply), c.screen) << int(c.type);
    }
}

TEST(CrossServerFightLog, OutcomeFromTheViewersSide) {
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

TEST(CrossServerEntry, ActionByStage) {
    const struct {
        int32_t stage;
        bool applied;
        CrossEntryAction action;
        std::optional<uint8_t> request;
    } cases[] = {
        {0, false, CrossEntryAction::Disabled, std::nullopt},
        {1, false, CrossEntryAction::SignUp, 1},
        {1, true, CrossEntryAction::Disabled, std::nullopt},
        {2, false, CrossEntryAction::NextWeedOutRound, 8},
        {3, false, CrossEntryAction::KnockoutTable, 2},
        {7, false, CrossEntryAction::KnockoutTable, 2},
        {-1, false, CrossEntryAction::KnockoutTable, 2},
    };
    for (const auto& c : cases) {
        NewCrossServerKingsFightResponse overview;
        overview.setActive_state(c.stage);
        overview.setIsApply(c.applied);
        EXPECT_EQ(crossEntryAction(overview), c.action) << c.stage;
        EXPECT_EQ(crossEntryRequestType(c.action), c.request) << c.stage;
    }
}

TEST(CrossServerRoundLog, EntriesAndTheirSum) {
    auto log = parseRoundLog("张三,30|李四,0");
    ASSERT_EQ(log.attacks.size(), 2u);
    EXPECT_EQ(log.attacks[0].defender, "张三");
    EXPECT_EQ(log.attacks[0].supplies, 30);
    EXPECT_TRUE(log.attacks[0].won());
    EXPECT_EQ(log.attacks[1].defender, "李四");
    EXPECT_FALSE(log.attacks[1].won());
    EXPECT_EQ(log.suppliesSum, 30);

    auto negative = parseRoundLog("a,-5|b,10");
    ASSERT_EQ(negative.attacks.size(), 2u);
    EXPECT_FALSE(negative.attacks[0].won());
    EXPECT_EQ(negative.suppliesSum, 5);
}

TEST(CrossServerRoundLog, BrokenEntriesAreSkipped) {
    auto log = parseRoundLog("noNumber||a,b|a,1,2|b,7x|c,99999999999|d,4");
    ASSERT_EQ(log.attacks.size(), 1u);
    EXPECT_EQ(log.attacks[0].defender, "d");
    EXPECT_EQ(log.suppliesSum, 4);
    EXPECT_TRUE(parseRoundLog("").attacks.empty());
}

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
    for (const auto& c : cases) {
        NewCrossServerKingsFightTableListResponse table;
        table.setNextActiviTime(c.ms);
        EXPECT_EQ(nextWarDate(table), c.date) << c.ms;
    }
}

} // namespace
