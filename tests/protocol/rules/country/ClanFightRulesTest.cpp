// Country war: the war request, the reading of the result, the special head, and which payload
// of a pushed event is applied.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/Codec.h"
#include "protocol/rules/country/ClanFightRules.h"

namespace {

using namespace protocol::rules::country;
using namespace com::varn::messages;

// The expected hex reads field by field as a type byte, a two-byte field id and the value, with a
// single 00 closing the struct. Type 03 carries one byte, 06 two bytes and 08 four bytes, so a
// changed field width breaks this test as surely as a missing field.
TEST(ClanFightRequest, FourFieldsAlsoWhenZero) {
    // Only two arguments are given; the remaining two fall back to defaults, which must still be
    // written as zeros.
    auto encoded = protocol::encode(*makeClanFightRequest(0, 0));
    ASSERT_TRUE(encoded) << encoded.error;
    EXPECT_EQ(protocol::toHex(encoded.bytes), "030001" "00" "060002" "0000" "080003" "00000000" "030004" "00" "00");
    auto ranking = makeClanFightRequest(6, 0, 0, 2);
    EXPECT_EQ(ranking->Ranking_type(), 2);
    EXPECT_FALSE(ranking->requestTypeByte());  // no Type property: never a loading overlay
}

// Winner 0 is a draw and has a text of its own, so it must not be treated as no result. Values on
// either side of 0 to 3, here -1 and 4, give no text at all.
TEST(ClanFightResult, ResultLineByWinner) {
    const struct {
        int32_t winner;
        std::optional<std::string_view> text;
    } cases[] = {{0, "双方战平"}, {1, "魏胜"}, {2, "蜀胜"}, {3, "吴胜"}, {4, std::nullopt}, {-1, std::nullopt}};
    for (const auto& c : cases) {
        ClanFightEndAwardResponse award;
        award.setClan_id(c.winner);
        EXPECT_EQ(warResultText(award), c.text) << c.winner;
    }
}

// Presence and value both count: an unset seat gives no special head although seat 0 does, so
// testing the value alone is not enough.
TEST(ClanFightPlayers, SpecialHeadNeedsAPresentZeroSeat) {
    ClanFightPlayerResponse player;
    EXPECT_FALSE(hasSpecialHead(player));
    player.setClan_ranking_id(0);
    EXPECT_TRUE(hasSpecialHead(player));
    player.setClan_ranking_id(3);
    EXPECT_FALSE(hasSpecialHead(player));
}

// Type and payload are set independently, which lets a case pair a type with the wrong payload or
// with none.
ClanFightResponse event228(uint8_t type, const std::function<void(ClanFightResponse&)>& fill) {
    ClanFightResponse e;
    e.setType(type);
    fill(e);
    return e;
}

// An event is applied only when its type is a handled one and the payload belonging to that type
// is present. Type 1 with a move and a duel is a move, but type 1 with a duel alone is ignored
// rather than read as a duel. Type 5 is ignored even with its rally payload.
TEST(ClanFightEvents, BatchedEventByTypeAndPayload) {
    auto move = [](ClanFightResponse& e) { e.setPlayerMoveResponse(std::make_shared<ClanFightPlayerMoveResponse>()); };
    auto duel = [](ClanFightResponse& e) { e.setFightResponse(std::make_shared<ClanFightSimpleFightDataResponse>()); };
    auto rally = [](ClanFightResponse& e) {
        e.setClanfightRallyPointResponse(std::make_shared<ClanfightRallyPointResponse>());
    };
    auto scores = [](ClanFightResponse& e) {
        e.setClanfightPartScoreResponse(std::make_shared<ClanfightPartScoreResponse>());
    };
    auto way = [](ClanFightResponse& e) {
        e.setClanfightPlayerToWayResponse(std::make_shared<ClanfightPlayerToWayResponse>());
    };
    // Captures by reference because it calls the two lambdas above, which live until the end of
    // the test.
    auto both = [&](ClanFightResponse& e) { move(e); duel(e); };
    auto nothing = [](ClanFightResponse&) {};
    const struct {
        const char* name;
        ClanFightResponse event;
        ClanFightEvent kind;
    } cases[] = {
        {"move", event228(1, move), ClanFightEvent::PlayerMove},
        {"move that also carries a duel", event228(1, both), ClanFightEvent::PlayerMove},
        {"duel", event228(3, duel), ClanFightEvent::Duel},
        {"duel named by a move type", event228(1, duel), ClanFightEvent::Ignored},
        {"rally call", event228(5, rally), ClanFightEvent::Ignored},
        {"scores", event228(9, scores), ClanFightEvent::Scores},
        {"enter way", event228(10, way), ClanFightEvent::EnterWay},
        {"type without its payload", event228(9, nothing), ClanFightEvent::Ignored},
        {"type 0", event228(0, move), ClanFightEvent::Ignored},
        {"type 11", event228(11, way), ClanFightEvent::Ignored},
    };
    for (const auto& c : cases) EXPECT_EQ(clanFightEvent(c.event), c.kind) << c.name;
}

} // namespace
