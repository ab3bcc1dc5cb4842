// The officer arena: opened by the server's seat list, the seats sorted from the highest id,
// the rows' take and holder requests, the marker on the player's own seat as it changes, the
// partial record, and the holder card's button by seat and country.

#include "AffairsFixture.h"

#include "country/affairs/OfficerArena.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "protocol/country/ClanRanking.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::country::OfficerArenaPlayerViewer;
using com::varn::country::OfficerArenaViewer;

// A vacant seat has no player name set at all, which differs from sending an empty one. The image
// follows the id, so seat 5 expects sprite "505".
std::shared_ptr<msg::ClanRankingResponse> seat(int id, const std::string& name, const std::string& holder = "") {
    auto s = std::make_shared<msg::ClanRankingResponse>();
    s->setClan_ranking_id(id);
    s->setName(name);
    s->setImage(500 + id);
    if (!holder.empty()) s->setPlayerName(holder);
    return s;
}

// Without an award text the field stays unset. The seats keep the order given here, so the sorting
// checked below is the screen's own work.
std::shared_ptr<msg::ClanRankingListResponse> seatList(int clan, std::vector<std::shared_ptr<msg::ClanRankingResponse>> seats,
                                                       const std::string& award = "") {
    auto l = std::make_shared<msg::ClanRankingListResponse>();
    l->setClan_id(clan);
    l->setListRanking(std::make_shared<std::vector<std::shared_ptr<msg::ClanRankingResponse>>>(std::move(seats)));
    if (!award.empty()) l->setAward_msg(award);
    return l;
}

// The user id decides what the card offers: 0 means nobody holds the seat, and the player's own id
// means it is already theirs.
std::shared_ptr<msg::ClanRankingDetailResponse> holder(int clan, int seatId, int userId, const std::string& name,
                                                       int ranking, const std::string& post, const std::string& salary) {
    auto d = std::make_shared<msg::ClanRankingDetailResponse>();
    d->setClan_id(clan);
    d->setClan_ranking_id(seatId);
    d->setUser_id(userId);
    d->setName(name);
    d->setRanking(ranking);
    d->setClan_ranking_name(post);
    d->setSalary(salary);
    d->setImage(7);
    return d;
}

// Builds the fields of request 93. Type 0 asks for a country's seats, with seat id 0; type 1 takes
// a seat and type 2 asks for its holder.
nlohmann::json rankingRequest(int type, int clan, int seatId) {
    return {{"type", type}, {"clan_id", clan}, {"clan_ranking_id", seatId}};
}

class OfficerArenaTest : public AffairsTest {
protected:
    // No scene is loaded by hand: receiving message 204 must open the arena. The result is null if
    // it is not on screen afterwards.
    OfficerArenaViewer* openBySeats(std::shared_ptr<msg::ClanRankingListResponse> list) {
        receive(204, std::move(list));
        return shown<OfficerArenaViewer>(screens::kOfficerArenaViewer);
    }
    // Gives one "seat|holder" string per row in display order, so a single comparison covers both
    // sorting and content. A vacant seat ends in a bare bar.
    static std::vector<std::string> rowNames(const OfficerArenaViewer& arena) {
        std::vector<std::string> out;
        for (const auto& row : arena.Items()) out.push_back(row->labelName->text + "|" + row->labelOffice->text);
        return out;
    }
};

TEST_F(OfficerArenaTest, TheSeatListOpensTheArenaSortedFromTheHighestSeatAndItsRowsAsk) {
    player(9, 2);
    auto* arena = openBySeats(seatList(2, {seat(1, "丞相", "诸葛亮"), seat(5, "校尉"), seat(3, "将军", "[ff0000]赵云")}, "俸禄每日发放"));
    ASSERT_NE(arena, nullptr);
    // The screen asks for the player's own country when it is made.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{93, rankingRequest(0, 2, 0)}}));
    // The seats arrive as 1, 5, 3 and are shown as 5, 3, 1. The colour code in the second holder's
    // name must survive as ordinary text.
    EXPECT_EQ(rowNames(*arena), (std::vector<std::string>{"校尉|", "将军|[ff0000]赵云", "丞相|诸葛亮"}));
    EXPECT_FALSE(arena->Items()[1]->labelOffice->markup) << "a holder's name is drawn as written";
    EXPECT_EQ(arena->Items()[0]->spriteIcon->spriteName, "505");
    EXPECT_EQ(arena->Items()[0]->spriteIcon->caption, "校尉");
    EXPECT_EQ(arena->spriteCountryBanner->spriteName, "08");
    EXPECT_EQ(arena->labelSelfOfficeerInfo->text, "俸禄每日发放");

    // Selection counts rows from one. Row 1 is seat 5, while 4 lies past the three rows and 0 lies
    // before the first, so just one request results.
    arena->OnSelectionOfficer(1);
    arena->OnSelectionOfficer(4);
    arena->OnSelectionOfficer(0);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{93, rankingRequest(2, 2, 5)}})) << "only a shown seat is asked for";

    // The node names also count from one in sorted order: Seat2 is seat 3 and Seat3 is seat 1. The
    // call with function 3 must add no request.
    tap("OfficerArena/Seats/Grid/Seat2/BtnTake");
    tap("OfficerArena/Seats/Grid/Seat3/BtnDetail");
    arena->Items()[0]->OnFunction(3);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{93, rankingRequest(1, 2, 3)}, {93, rankingRequest(2, 2, 1)}}));

    // A country the banner table does not know draws no banner.
    receive(204, seatList(7, {seat(2, "侍郎")}));
    EXPECT_EQ(arena->spriteCountryBanner->spriteName, "");
    EXPECT_EQ(rowNames(*arena), (std::vector<std::string>{"侍郎|"}));
}

TEST_F(OfficerArenaTest, TheMarkerFollowsTheSeatThePlayerHolds) {
    // The player belongs to country 1 and holds seat 3, which is the second row once the seats are
    // sorted 5, 3, 1.
    player(9, 1, 3);
    auto* arena = openBySeats(seatList(1, {seat(1, "丞相"), seat(5, "校尉"), seat(3, "将军", "我")}));
    ASSERT_NE(arena, nullptr);
    // The marker is a single node moved under the row it marks, so its parent's name tells the
    // row. It counts as absent when it is null or hidden, even through a hidden parent.
    auto markerRow = [&]() -> std::string {
        auto* tip = arena->SelfOfficerTip();
        if (!tip || !tip->activeInHierarchy()) return "none";
        return tip->parent() ? tip->parent()->name() : "?";
    };
    // The seats that offer a take: every one but the player's own.
    auto takes = [&]() {
        std::string out;
        for (const auto& row : arena->Items())
            if (platform::Node* take = row->node().findChild("BtnTake"); take && take->activeSelf()) out += row->node().name() + " ";
        return out;
    };
    EXPECT_EQ(markerRow(), "Seat2");
    EXPECT_EQ(takes(), "Seat1 Seat3 ");
    EXPECT_FALSE(arena->boxMask->activeSelf());
    sent();
    // Calls the row directly because its take button is hidden. The row itself must refuse the
    // take, and hiding the button is not enough.
    arena->Items()[1]->OnFunction(1);
    EXPECT_TRUE(sent().empty()) << "the own seat is not taken";

    // Changing the property alone must move the marker and give the old row its take button back,
    // with no new list received. Seat 5 is the first row.
    PlayerManager::instance().SetProperty(Property::clan_ranking_id, std::int32_t{5});
    EXPECT_EQ(markerRow(), "Seat1");
    EXPECT_EQ(takes(), "Seat2 Seat3 ");
    // A seat given up, or one this list does not show, takes the marker away.
    PlayerManager::instance().SetProperty(Property::clan_ranking_id, std::int32_t{0});
    EXPECT_EQ(markerRow(), "none");
    EXPECT_EQ(takes(), "Seat1 Seat2 Seat3 ");
    PlayerManager::instance().SetProperty(Property::clan_ranking_id, std::int32_t{1});
    EXPECT_EQ(markerRow(), "Seat3");

    // A record with the text alone keeps the seats and the marker.
    auto award = std::make_shared<msg::ClanRankingListResponse>();
    award->setClan_id(1);
    award->setAward_msg("今日俸禄：100");
    receive(204, award);
    EXPECT_EQ(arena->labelSelfOfficeerInfo->text, "今日俸禄：100");
    EXPECT_EQ(arena->Items().size(), 3u);
    EXPECT_EQ(markerRow(), "Seat3");

    // Another country's seats show no marker.
    receive(204, seatList(3, {seat(1, "丞相"), seat(2, "太尉")}));
    EXPECT_EQ(markerRow(), "none");
}

TEST_F(OfficerArenaTest, TheHolderCardOffersATakeOnlyForAnotherPlayersSeatOfTheOwnCountry) {
    player(9, 1);
    struct Case {
        int clan, userId;
        bool shown;
        const char* caption;
    };
    // The player is user 9 of country 1. A vacant seat offers 入驻 and one held by user 44 offers
    // 挑战. The player's own seat offers nothing, nor does a seat of country 2, even though another
    // user holds it.
    for (const Case& c : {Case{1, 0, true, "入驻"}, Case{1, 44, true, "挑战"}, Case{1, 9, false, ""}, Case{2, 44, false, ""}}) {
        receive(205, holder(c.clan, 4, c.userId, "关羽", 3, "将军", "500铜钱"));
        auto* card = shown<OfficerArenaPlayerViewer>(screens::kOfficerArenaPlayerViewer);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->buttonChallenge->node().activeSelf(), c.shown) << c.clan << " " << c.userId;
        // The caption is checked only while the button is visible; on a hidden button it has no
        // meaning for the player.
        if (c.shown) {
            EXPECT_EQ(card->buttonChallenge->labelButtonName->text, c.caption);
        }
    }
    auto* card = shown<OfficerArenaPlayerViewer>(screens::kOfficerArenaPlayerViewer);
    EXPECT_EQ(card->labelRanking->text, "排名：3");
    // A second holder on the same card rewrites every text.
    receive(205, holder(1, 6, 45, "张飞", 8, "校尉", "200铜钱"));
    EXPECT_EQ(card->labelPlayerName->text, "张飞");
    EXPECT_EQ(card->labelRanking->text, "排名：8");
    EXPECT_EQ(card->labelOfficerName->text, "官职：校尉");
    EXPECT_EQ(card->labelOfficerPrice->text, "俸禄：200铜钱");
    sent();

    tap("OfficerHolder/BtnChallenge");
    // The take names seat 6 from the latest record, not seat 4 from the earlier ones, so the card
    // must replace its stored seat along with its texts.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{93, rankingRequest(1, 1, 6)}}));
    EXPECT_EQ(shown<OfficerArenaPlayerViewer>(screens::kOfficerArenaPlayerViewer), nullptr) << "the card closes after a take";
}

}  // namespace
}  // namespace tk::test
