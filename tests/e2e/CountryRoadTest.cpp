// The countries end to end: tkclient, headless, against the local test server on loopback. A
// player without a country opens the country function from the list of further features: the
// invitations come with the recommended country chosen, its award types out, and accepting joins
// it; the country screen opens on the server's answer with the officers of the joined country.
// Its election button opens the election, and a vote for the king is answered with his new count.
// The country dungeon opens on the server's map and polls it while shown; a fort's attack and the
// attack without a fort go out; the activity list's entry of the dungeon opens it too, and it asks
// for its map every 5 s while shown. A screenshot of each screen; every country request on the wire is
// read back from the server's log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class CountryRoad : public tk::e2e::DemoRoad {
protected:
    // The demo's player without a country: every enter-game record says so.
    void withoutACountry() {
        for (auto& rule : m_script["rules"])
            if (rule["on"] == 6)
                for (auto& answer : rule["send"])
                    if (answer.contains("fields") && answer["fields"].contains("player")) answer["fields"]["player"]["clan"] = 0;
    }
};

constexpr const char* kDetail = "UI Root/CountryViewer/Detail/CountryDetail/";

std::string at(const std::string& action, const std::string& path) {
    return "{\"" + action + "\": \"" + path + "\"}";
}

TEST_F(CountryRoad, APlayerJoinsTheRecommendedCountryAndVotesForItsKing) {
    withoutACountry();
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item23"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item23"})",
        R"({"waitFor": "UI Root/CountryEntranceView/BtnAccept"})",
        R"({"wait": 4})",
        R"({"screenshot": "@/01-choose-country.png"})",
        R"({"tap": "UI Root/CountryEntranceView/BtnAccept"})",
        at("waitFor", std::string(kDetail) + "Card/CountryInfo/Seats/King/Holder"),
        R"({"wait": 1.5})",
        R"({"screenshot": "@/02-country.png"})",
        at("tap", std::string(kDetail) + "Buttons/Fn5"),
        R"({"waitFor": "UI Root/CountryElectionViewer/Grid/Candidate2/BtnVote"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/03-election.png"})",
        R"({"tap": "UI Root/CountryElectionViewer/Grid/Candidate0/BtnVote"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/04-voted.png"})",
        R"({"tap": "UI Root/CountryElectionViewer/BtnBack"})",
        R"({"waitFor": "UI Root/CountryViewer/BtnBack"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/CountryViewer/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-choose-country.png", "02-country.png", "03-election.png", "04-voted.png"})
        EXPECT_TRUE(written(shot)) << shot;

    auto clan = [](int reqType, int clanId) {
        return Json::parse(R"({"clan_id": )" + std::to_string(clanId) +
                           R"(, "donate_gold": 0, "donate_money": 0, "donate_type": 0, "reqType": )" +
                           std::to_string(reqType) + "}");
    };
    const auto requests = requestsOf(92);
    // The invitations, the join, the country list of the joined country, the election asked for
    // by its button and by the election screen itself, and the vote naming the candidate.
    const std::vector<Json> expected = {clan(0, 0), clan(1, 1), clan(0, 1), clan(8, 1), clan(8, 1), clan(9, 30001)};
    EXPECT_EQ(requests, expected) << log;
}

TEST_F(CountryRoad, TheCountryDungeonOpensOnTheServersMapPollsItAndSendsTheAttacks) {
    // The server sends the dungeon's map once the player is on the main screen, as it answers the
    // activity list's entry of the dungeon.
    Json map;
    for (const auto& rule : m_script["rules"])
        if (rule["on"] == 45 && rule.contains("fields") && rule["fields"].value("type", -1) == 7) map = rule["send"];
    ASSERT_FALSE(map.is_null());
    m_script["pushes"] = Json::array({Json{{"after", 14}, {"send", map}}});
    // Request 104 is both the payment list and the dungeon's attack; this road reads it as the attack.
    m_script["requestClasses"] = Json::array();
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"waitFor": "UI Root/CountryDungeonView/Forts/Fort8/Percent", "timeout": 60})",
        R"({"wait": 7})",
        R"({"screenshot": "@/05-dungeon.png"})",
        R"({"tap": "UI Root/CountryDungeonView/Forts/Fort4"})",
        R"({"wait": 1.5})",
        R"({"tap": "UI Root/CountryDungeonView/BtnAttack"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/CountryDungeonView/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    EXPECT_TRUE(written("05-dungeon.png"));
    auto attacks = requestsOf(104);
    ASSERT_FALSE(attacks.empty());
    attacks.erase(attacks.begin());  // the payment list asked for at game entry
    const std::vector<Json> expected = {Json::parse(R"({"activityId": 7, "line": 2, "pos": 2, "type": 0})"),
                                        Json::parse(R"({"activityId": 7, "line": 0, "pos": 0, "type": 0})")};
    EXPECT_EQ(attacks, expected) << log;
    const auto polls = requestsOf(45);
    ASSERT_FALSE(polls.empty()) << "the shown map asks for itself again";
    for (const auto& poll : polls) EXPECT_EQ(poll, Json::parse(R"({"type": 7})"));
}

TEST_F(CountryRoad, TheActivityListJoinsTheCountryDungeonWhichAsksForItsMapEveryFiveSeconds) {
    // Request 104 is both the payment list and the dungeon's attack; this road reads it as the attack.
    m_script["requestClasses"] = Json::array();
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item28"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item28"})",
        R"({"waitFor": "UI Root/ActiveteList/Rows/Grid/Activity2/Name", "text": "国家副本"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/273-activity-list.png"})",
        R"({"tap": "UI Root/ActiveteList/Rows/Grid/Activity2/BtnJoin"})",
        R"({"waitFor": "UI Root/CountryDungeonView/Forts/Fort8/Percent", "text": "0%"})",
        R"({"waitFor": "UI Root/CountryDungeonView/Forts/Fort0/Percent", "text": "100%"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/274-country-dungeon.png"})",
        R"({"wait": 10.5})",
        R"({"tap": "UI Root/CountryDungeonView/Forts/Fort4"})",
        R"({"wait": 1.5})",
        R"({"tap": "UI Root/CountryDungeonView/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"273-activity-list.png", "274-country-dungeon.png"}) EXPECT_TRUE(written(shot)) << shot;
    // The list, the join, and at least two polls in the 13 s the map is shown.
    const auto activity = requestsOf(45);
    ASSERT_GE(activity.size(), 4u) << log;
    EXPECT_EQ(activity[0], Json::parse(R"({"type": 0})"));
    for (std::size_t i = 1; i < activity.size(); ++i) EXPECT_EQ(activity[i], Json::parse(R"({"type": 7})")) << i;
    auto attacks = requestsOf(104);
    ASSERT_EQ(attacks.size(), 2u) << log;  // the payment list asked for at game entry, then the attack
    EXPECT_EQ(attacks[1], Json::parse(R"({"activityId": 7, "line": 2, "pos": 2, "type": 0})"));
}

}  // namespace
