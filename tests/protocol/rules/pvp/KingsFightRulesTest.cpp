// King war: request id by kind and bytes of the request.

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/pvp/KingsFightRules.h"

namespace {

using namespace protocol::rules::pvp;
using rules_test::compact;
using rules_test::wireHex;

// The fifth argument is the kind: 0 selects the plain id, 1 and 2 both select the cross-server
// one.
TEST(KingsFightRequest, RequestIdFollowsTheKind) {
    EXPECT_EQ(makeKingsFightRequest(9, 0, 0, 0, 0).requestId, ::requests::kKingsFight);
    EXPECT_EQ(makeKingsFightRequest(9, 0, 0, 0, 1).requestId, ::requests::kCrossKingsFight);
    EXPECT_EQ(makeKingsFightRequest(9, 0, 0, 0, 2).requestId, ::requests::kCrossKingsFight);
}

// The kind is not part of the bytes: the bet has kind 1, yet field 5 holds 8, the sixth argument.
// 345 is 0x159 and 1000 is 0x3e8. Without a sixth argument field 5 is written as 0.
TEST(KingsFightRequest, EveryFieldIsWritten) {
    auto bet = makeKingsFightRequest(7, 12, 345, 1000, 1, 8);
    EXPECT_EQ(wireHex(*bet.request), compact("03 0001 07  08 0002 0000000c  08 0003 00000159"
                                             "  08 0004 000003e8  08 0005 00000008  00"));
    auto history = makeKingsFightRequest(9, 0, 0, 0, 0);
    EXPECT_EQ(wireHex(*history.request), compact("03 0001 09  08 0002 00000000  08 0003 00000000"
                                                 "  08 0004 00000000  08 0005 00000000  00"));
}

} // namespace
