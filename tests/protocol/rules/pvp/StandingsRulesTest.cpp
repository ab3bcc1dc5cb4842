// Standings and arena requests, and the screen or text a record selects.

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/pvp/StandingsRules.h"

namespace {

using namespace protocol::rules::pvp;
using com::varn::messages::RankingFightLogResponse;
using com::varn::messages::TopTypeResponse;
using rules_test::compact;
using rules_test::wireHex;

// Kind 0 still takes up its field: type 03, id 0001, value 00, and then the 00 that ends the
// struct. Kind 16 differs only in its value byte, hex 10.
TEST(TopRequest, KindZeroIsStillWritten) {
    EXPECT_EQ(wireHex(*makeTopRequest(0)), compact("03 0001 00  00"));
    EXPECT_EQ(wireHex(*makeTopRequest(16)), compact("03 0001 10  00"));
}

// 12 and 15 sit right beside the two country affairs kinds, so a range that is one too wide on
// either side fails here.
TEST(TopTypeResponse, ContributionKindsGoToCountryAffairs) {
    const struct {
        uint8_t kind;
        int32_t screen;
    } cases[] = {{13, screens::kCountryAffairs}, {14, screens::kCountryAffairs}, {12, screens::kStanding},
                 {15, screens::kStanding},       {16, screens::kStanding},       {0, screens::kStanding}};
    for (const auto& c : cases) {
        TopTypeResponse kind;
        kind.setType(c.kind);
        EXPECT_EQ(topTypeScreen(kind), c.screen) << int(c.kind);
    }
}

// 300 goes out as 0000012c, high byte first. With both targets at 0, fields 2 and 3 still take
// seven bytes each.
TEST(RankingRequest, WritesTheTargetFieldsAlsoWhenZero) {
    EXPECT_EQ(wireHex(*makeRankingRequest(4, 0, 0)), compact("03 0001 04  08 0002 00000000  08 0003 00000000  00"));
    EXPECT_EQ(wireHex(*makeRankingRequest(1, 300, 12)), compact("03 0001 01  08 0002 0000012c  08 0003 0000000c  00"));
}

// Type 7 is in neither of the listed pairs; when lost it shares 10004 with type 1.
TEST(RankingFightLog, TextByTypeAndResult) {
    const struct {
        uint8_t type;
        bool won;
        int32_t text;
    } cases[] = {{0, true, 10001}, {0, false, 10002}, {1, true, 10003}, {1, false, 10004}, {7, false, 10004}};
    for (const auto& c : cases) {
        RankingFightLogResponse line;
        line.setType(c.type);
        line.setIsSuccess(c.won);
        EXPECT_EQ(rankingFightLogTextId(line), c.text) << int(c.type) << " " << c.won;
    }
}

} // namespace
