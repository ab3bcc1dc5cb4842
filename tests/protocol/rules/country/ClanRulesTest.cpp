// Country records and the country, technology and officer-seat requests.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "protocol/Codec.h"
#include "protocol/rules/country/ClanKnowledgeRules.h"
#include "protocol/rules/country/ClanRules.h"
#include "protocol/rules/country/CountryFigure.h"

namespace {

using namespace protocol::rules::country;
using com::varn::messages::ClanNoticeListResponse;

// Uses EXPECT because an ASSERT cannot return from a function with a result; after a failed encode
// the caller's comparison still runs.
std::string wireHex(const protocol::TBase& value) {
    auto encoded = protocol::encode(value);
    EXPECT_TRUE(encoded) << encoded.error;
    return protocol::toHex(encoded.bytes);
}

// The field ids go 1, 2, 5, 6, 7: the two texts would be 3 and 4 and are left out entirely, while
// the numeric zeros are written. 5001 appears as 00001389.
TEST(ClanRequest, NullTextsLeaveFiveFields) {
    auto r = makeClanRequest(9, 5001, std::nullopt, std::nullopt, 0, 0, 0);
    EXPECT_EQ(wireHex(*r), "030001" "09" "080002" "00001389" "080005" "00000000" "080006" "00000000" "030007" "00" "00");
}

// The two texts are independent, so giving the name must not bring an empty notice along. In the
// donation call 500 and the final 1 land in the money and type fields.
TEST(ClanRequest, TextsAreWrittenWhenGiven) {
    auto r = makeClanRequest(4, 0, std::string("关羽"), std::nullopt, 0, 0, 0);
    ASSERT_TRUE(r->User_name());
    EXPECT_EQ(*r->User_name(), "关羽");
    EXPECT_FALSE(r->Notice());
    auto donation = makeClanRequest(6, 2, std::nullopt, std::nullopt, 500, 0, 1);
    EXPECT_EQ(donation->Donate_money(), 500);
    EXPECT_EQ(donation->Donate_type(), 1);
}

// Country ids count from 1 and list positions from 0, so id 3 in a list of 3 gives index 2. Ids 0,
// -1 and 4 give no index, and an empty list has none even for id 1.
TEST(ClanRecords, CountryListIndexIsChecked) {
    const struct {
        int32_t clanId;
        std::size_t size;
        std::optional<std::size_t> index;
    } cases[] = {{1, 3, 0}, {2, 3, 1}, {3, 3, 2}, {0, 3, std::nullopt},
                 {4, 3, std::nullopt}, {-1, 3, std::nullopt}, {1, 0, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(countryListIndex(c.clanId, c.size), c.index) << c.clanId << "/" << c.size;
}

// The variant is clamped to 1 through 8: 0 is raised to 1, and 9 and 255 drop to 8.
TEST(ClanRecords, FigureVariantAndKingModel) {
    const struct {
        uint8_t chartlet;
        int variant;
    } variants[] = {{0, 1}, {1, 1}, {5, 5}, {8, 8}, {9, 8}, {255, 8}};
    for (const auto& c : variants) EXPECT_EQ(figureTextureVariant(c.chartlet), c.variant) << int(c.chartlet);

    // Starts with the sex unset, which must choose the same model as 2; only 1 selects 10001.
    ClanNoticeListResponse king;
    EXPECT_EQ(kingRoleModel(king), 10002);
    king.setSex(1);
    EXPECT_EQ(kingRoleModel(king), 10001);
    king.setSex(2);
    EXPECT_EQ(kingRoleModel(king), 10002);
}

// The flag is checked as well as the bytes, so a speedType set by the invest call would also be
// caught.
TEST(ClanKnowledgeRequest, ListRequestHasNoSpeedType) {
    EXPECT_EQ(wireHex(*makeClanKnowledgeRequest(0, 0)), "030001" "00" "080002" "00000000" "00");
    auto invest = makeClanKnowledgeRequest(1, 6);
    EXPECT_EQ(invest->KnowLedgeType(), 6);
    EXPECT_FALSE(invest->__isset.speedType);
}

// The request type byte follows the first argument, here 1, unlike requests that report none.
TEST(ClanRankingRequest, SeatIsWrittenAlsoWhenZero) {
    EXPECT_EQ(wireHex(*makeClanRankingRequest(3, 0, 0)), "030001" "03" "080002" "00000000" "080003" "00000000" "00");
    auto challenge = makeClanRankingRequest(1, 2, 14);
    EXPECT_EQ(challenge->Clan_ranking_id(), 14);
    EXPECT_EQ(challenge->requestTypeByte(), std::optional<uint8_t>(1));
}

} // namespace
