// The officer arena end to end: tkclient, headless, against the local test server on
// loopback. The list of further features opens the player's country screen, whose
// officer-arena button is answered with the country's seats, which open the arena; an
// empty seat's holder card offers "入驻", and taking it is answered with the player on that
// seat and the marker on its row. A screenshot of each screen; every request on the wire is
// read back from the server's log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class CountryAffairsRoad : public tk::e2e::DemoRoad {};

TEST_F(CountryAffairsRoad, AnEmptySeatTakenInTheOfficerArena) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item23"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item23"})",
        R"({"waitFor": "UI Root/CountryViewer/Detail/CountryDetail/Fn2"})",
        R"({"wait": 1.5})",
        R"({"tap": "UI Root/CountryViewer/Detail/CountryDetail/Fn2"})",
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
    EXPECT_EQ(country[0], Json::parse(R"({"clan_id": 1, "donate_gold": 0, "donate_money": 0, "donate_type": 0, "notice": "",
                                          "reqType": 0, "user_name": ""})"));
    const auto seats = requestsOf(93);
    ASSERT_EQ(seats.size(), 4u) << log;
    EXPECT_EQ(seats[0], Json::parse(R"({"clan_id": 1, "clan_ranking_id": 0, "type": 0})")) << "the country's arena button";
    EXPECT_EQ(seats[1], Json::parse(R"({"clan_id": 1, "clan_ranking_id": 0, "type": 0})")) << "the arena asks for the own country";
    EXPECT_EQ(seats[2], Json::parse(R"({"clan_id": 1, "clan_ranking_id": 3, "type": 2})"));
    EXPECT_EQ(seats[3], Json::parse(R"({"clan_id": 1, "clan_ranking_id": 3, "type": 1})"));
}

}  // namespace
