// The country's affairs and the officer arena end to end: tkclient, headless, against the local
// test server on loopback. The list of further features opens the player's country screen. Its
// affairs button opens the treasury and the announcement; the daily contribution ranking, a
// donation answered with the money, the treasury, the contribution and the ranking that moves the
// player up, the overall ranking, the technology and the store, bought from through the quantity
// panel. Its officer-arena button is answered with the country's seats, which open the arena; an
// empty seat's holder card offers "入驻", and taking it is answered with the player on that seat
// and the marker on its row. A screenshot of each screen; what the labels read is waited for;
// every request on the wire is read back from the server's log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class CountryAffairsRoad : public tk::e2e::DemoRoad {};

Json clan(int reqType, int clanId, int money, int donateType) {
    return Json::parse(R"({"clan_id": )" + std::to_string(clanId) + R"(, "donate_gold": 0, "donate_money": )" +
                       std::to_string(money) + R"(, "donate_type": )" + std::to_string(donateType) +
                       R"(, "reqType": )" + std::to_string(reqType) + "}");
}

TEST_F(CountryAffairsRoad, ADonationMovesTheRankingAndTheStoreSellsForContribution) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item23"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item23"})",
        R"({"waitFor": "UI Root/CountryViewer/Detail/CountryDetail/Buttons/Fn4"})",
        R"({"wait": 1.5})",
        R"({"tap": "UI Root/CountryViewer/Detail/CountryDetail/Buttons/Fn4"})",
        R"({"waitFor": "UI Root/CountryAffairs/Treasury/Value", "text": "1250000"})",
        R"({"waitFor": "UI Root/CountryAffairs/CountryAnnouncement"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/263-country-affairs.png"})",
        R"({"tap": "UI Root/CountryAffairs/Tabs/Tab3"})",
        R"({"waitFor": "UI Root/CountryAffairs/CountryContribution/Rows/Grid/Row5/Name", "text": "林云飞"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/264-contribution-ranking.png"})",
        R"({"tap": "UI Root/CountryAffairs/BtnAction1"})",
        R"({"waitFor": "UI Root/CountryDonation/Money/Value", "text": "52000"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/265-donation.png"})",
        R"({"tap": "UI Root/CountryDonation/BtnDonate1"})",
        R"({"waitFor": "UI Root/CountryDonation/Money/Value", "text": "42000"})",
        R"({"waitFor": "UI Root/CountryAffairs/Treasury/Value", "text": "1260000"})",
        R"({"waitFor": "UI Root/CountryAffairs/Contribution/Value", "text": "250"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/266-donated.png"})",
        R"({"tap": "UI Root/CountryDonation/BtnClose"})",
        R"({"waitFor": "UI Root/CountryAffairs/CountryContribution/Rows/Grid/Row4/Name", "text": "林云飞"})",
        R"({"waitFor": "UI Root/CountryAffairs/CountryContribution/Rows/Grid/Row5/Name", "text": "张文远"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/267-ranking-moved.png"})",
        R"({"tap": "UI Root/CountryAffairs/Tabs/Tab4"})",
        R"({"waitFor": "UI Root/CountryAffairs/CountryContribution/Rows/Grid/Row4/Second", "text": "250"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/268-overall-ranking.png"})",
        R"({"tap": "UI Root/CountryAffairs/Tabs/Tab2"})",
        R"({"waitFor": "UI Root/CountryAffairs/CountryTechnology/Items/Grid/Technology0/BtnAction/Label", "text": "注资"})",
        R"({"waitFor": "UI Root/CountryAffairs/CountryTechnology/Items/Grid/Technology1/BtnAction/Label", "text": "研发"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/269-technology.png"})",
        R"({"tap": "UI Root/CountryAffairs/Tabs/Tab1"})",
        R"({"waitFor": "UI Root/CountryAffairs/CountryStore/Items/Grid/Item1/Price", "text": "300"})",
        R"({"waitFor": "UI Root/CountryAffairs/CountryStore/Items/Grid/Item1/OldPrice", "text": "500"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/270-country-store.png"})",
        R"({"tap": "UI Root/CountryAffairs/CountryStore/Items/Grid/Item0/BtnBuy"})",
        R"({"waitFor": "UI Root/ShopNumBuyPanel/Row1/Buy"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/271-store-quantity.png"})",
        R"({"tap": "UI Root/ShopNumBuyPanel/Row1/Buy"})",
        R"({"waitFor": "UI Root/CountryAffairs/Contribution/Value", "text": "50"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/272-store-bought.png"})",
        R"({"tap": "UI Root/CountryAffairs/BtnBack"})",
        R"({"waitFor": "UI Root/CountryViewer/BtnBack"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/CountryViewer/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"263-country-affairs.png", "264-contribution-ranking.png", "265-donation.png", "266-donated.png",
                             "267-ranking-moved.png", "268-overall-ranking.png", "269-technology.png", "270-country-store.png",
                             "271-store-quantity.png", "272-store-bought.png"})
        EXPECT_TRUE(written(shot)) << shot;

    // The country screen and the affairs screen each ask for the country; the two rankings, and
    // the donation of the first copper tier from the daily ranking's tab.
    const std::vector<Json> country = {clan(0, 1, 0, 0), clan(0, 1, 0, 0), clan(11, 0, 0, 1), clan(6, 1, 10000, 1),
                                       clan(12, 0, 0, 2)};
    EXPECT_EQ(requestsOf(92), country) << log;
    const std::vector<Json> technology = {Json::parse(R"({"knowLedgeType": 0, "reqType": 0})")};
    EXPECT_EQ(requestsOf(94), technology);
    const std::vector<Json> store = {Json::parse(R"({"instanceID": 0, "num": 0, "type": 9})"),
                                     Json::parse(R"({"instanceID": 9201, "num": 1, "type": 2})")};
    EXPECT_EQ(requestsOf(59), store);
}

TEST_F(CountryAffairsRoad, AnEmptySeatTakenInTheOfficerArena) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item23"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item23"})",
        R"({"waitFor": "UI Root/CountryViewer/Detail/CountryDetail/Buttons/Fn2"})",
        R"({"wait": 1.5})",
        R"({"tap": "UI Root/CountryViewer/Detail/CountryDetail/Buttons/Fn2"})",
        R"({"waitFor": "UI Root/OfficerArena/Seats/Grid/Seat6"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/01-officer-arena.png"})",
        R"({"tap": "UI Root/OfficerArena/Seats/Grid/Seat4/BtnDetail"})",
        R"({"waitFor": "UI Root/OfficerHolder/BtnChallenge"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/02-empty-seat.png"})",
        R"({"tap": "UI Root/OfficerHolder/BtnChallenge"})",
        R"({"waitFor": "UI Root/OfficerArena/Seats/Grid/Seat4/SelfOfficerTip"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/03-seat-taken.png"})",
        R"({"tap": "UI Root/OfficerArena/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-officer-arena.png", "02-empty-seat.png", "03-seat-taken.png"})
        EXPECT_TRUE(written(shot)) << shot;

    const auto country = requestsOf(92);
    ASSERT_EQ(country.size(), 1u) << log;
    EXPECT_EQ(country[0], Json::parse(R"({"clan_id": 1, "donate_gold": 0, "donate_money": 0, "donate_type": 0,
                                          "reqType": 0})"));
    const auto seats = requestsOf(93);
    ASSERT_EQ(seats.size(), 4u) << log;
    EXPECT_EQ(seats[0], Json::parse(R"({"clan_id": 1, "clan_ranking_id": 0, "type": 0})")) << "the country's arena button";
    EXPECT_EQ(seats[1], Json::parse(R"({"clan_id": 1, "clan_ranking_id": 0, "type": 0})")) << "the arena asks for the own country";
    EXPECT_EQ(seats[2], Json::parse(R"({"clan_id": 1, "clan_ranking_id": 3, "type": 2})"));
    EXPECT_EQ(seats[3], Json::parse(R"({"clan_id": 1, "clan_ranking_id": 3, "type": 1})"));
}

}  // namespace
