// King war: request id by kind, bytes of the request, the screens of a state response and
// the body-value text.

#include <vector>

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/pvp/KingsFightRules.h"

namespace {

using namespace protocol::rules::pvp;
using com::varn::messages::KingsFightResponse;
using rules_test::compact;
using rules_test::wireHex;

TEST(KingsFightRequest, RequestIdFollowsTheKind) {
    EXPECT_EQ(makeKingsFightRequest(9, 0, 0, 0, 0).requestId, ::requests::kKingsFight);
    EXPECT_EQ(makeKingsFightRequest(9, 0, 0, 0, 1).requestId, ::requests::kCrossKingsFight);
    EXPECT_EQ(makeKingsFightRequest(9, 0, 0, 0, 2).requestId, ::requests::kCrossKingsFight);
}

TEST(KingsFightRequest, EveryFieldIsWritten) {
    auto bet = makeKingsFightRequest(7, 12, 345, 1000, 1, 8);
    EXPECT_EQ(wireHex(*bet.request), compact("03 0001 07  08 0002 0000000c  08 0003 00000159"
                                             "  08 0004 000003e8  08 0005 00000008  00"));
    auto history = makeKingsFightRequest(9, 0, 0, 0, 0);
    EXPECT_EQ(wireHex(*history.request), compact("03 0001 09  08 0002 00000000  08 0003 00000000"
                                                 "  08 0004 00000000  08 0005 00000000  00"));
}

KingsFightResponse state(std::optional<uint8_t> stage, uint8_t resType, uint8_t kind) {
    KingsFightResponse r;
    if (stage) r.setFight_propress(*stage);
    r.setResType(resType);
    r.setKings_fight_type(kind);
    return r;
}

TEST(KingsFightResponse, StageRoutingComesBeforeResTypeRouting) {
    const struct {
        const char* name;
        KingsFightResponse response;
        std::vector<KingsRoute> routes;
    } cases[] = {
        {"sign-up stage with fight logs", state(2, 3, 0),
         {{screens::kKingsSignUp, true}, {screens::kKingsInfo, false}}},
        {"no stage", state(std::nullopt, 3, 0), {{screens::kKingsInfo, false}}},
        {"cross-server table with champion", state(4, 8, 1),
         {{screens::kCrossKingsMatchTable, true}, {screens::kCrossKingsChampion, true}}},
        {"own champion", state(std::nullopt, 8, 0), {{screens::kKingsChampion, true}}},
        {"sign-up state", state(1, 0, 1), {{screens::kCrossKingsSignUp, true}, {screens::kCrossKingsSignUp, false}}},
        {"sign-up closed", state(std::nullopt, 12, 0), {{screens::kKingsSignUp, false}}},
        {"history", state(std::nullopt, 9, 0), {{screens::kKingsHistory, false}}},
        {"match fight logs", state(std::nullopt, 13, 0), {{screens::kKingsFightLog, false}}},
        {"stage 7 and unknown resType", state(7, 7, 0), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(kingsFightRoutes(c.response), c.routes) << c.name;
}

TEST(KingsFightBodyValue, TenThousandsAndHundredMillions) {
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {{25000, "2亿5000万"}, {20000, "2亿"}, {5000, "5000万"}, {0, "0万"}, {10001, "1亿1万"}};
    for (const auto& c : cases) EXPECT_EQ(formatBodyValue(c.value), c.text) << c.value;
}

} // namespace
