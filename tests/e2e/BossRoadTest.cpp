// The boss fight from the game: the demo's player taps the HUD's sign-in button and this
// server answers with the boss activity instead of the calendar, as the server opens the boss
// screen with its menu. It then pushes the people count, another player's join and harm, and
// the ranking; the player joins, the own fighter reaches the boss, and the server's result and
// states move the status and ranking panels. The back button leaves the activity and the
// game's main screen is back. Screenshots of the opened screen, the fight and the way back. Its own port and folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

Json menu(int hp) {
    return Json{{"id", 79},
                {"class", "com.varn.messages.BossFightMenuResponse"},
                {"fields",
                 {{"activityId", 3}, {"bossName", "董卓"}, {"icon", 0}, {"dateTime", 0}, {"inspire", 20},
                  {"forcesTime", 0}, {"autofight", false}, {"inspireGold", 20}, {"inspireExploit", 100},
                  {"maxHp", 100000}, {"hp", hp}, {"number_of_people", 2}, {"effect", 1}, {"player_hp", 3000}}}};
}

Json ranking(int bossHp, int ownHarm) {
    return Json{{"id", 80},
                {"class", "com.varn.messages.BossFightResponse"},
                {"fields",
                 {{"playerNum", 2},
                  {"ranking", Json::array({Json{{"rankingID", 1}, {"name", "孙伯符"}, {"harm", 9000}, {"harm_percent", 9.0}},
                                           Json{{"rankingID", 2}, {"name", "demo"}, {"harm", ownHarm},
                                                {"harm_percent", ownHarm / 1000.0}}})},
                  {"harm", ownHarm},
                  {"harm_percent", ownHarm / 1000.0},
                  {"boss_hp", bossHp}}}};
}

Json frame(Json response) { return Json{{"zip", 0}, {"send", Json::array({std::move(response)})}}; }

class BossRoad : public tk::e2e::DemoRoad {
protected:
    void answerTheSignInWithTheBoss() {
        bool replaced = false;
        for (auto& rule : m_script["rules"]) {
            if (rule.value("on", 0) == 60 && rule.contains("fields") && rule["fields"].value("type", -1) == 0) {
                rule.erase("send");
                rule["frames"] = Json::array({
                    frame(menu(80000)),
                    frame(Json{{"id", 131},
                               {"class", "com.varn.messages.BossFightPeopleNumberResponse"},
                               {"fields", {{"number_of_people", 2}, {"name", "孙伯符"}, {"addRate", "加成10%"}}}}),
                    frame(Json{{"id", 84},
                               {"class", "com.varn.messages.PlayerBossFightResponse"},
                               {"fields", {{"user_id", 501}, {"signals", "孙伯符"}, {"effect", 2}, {"issue", 0}}}}),
                    frame(Json{{"id", 83},
                               {"class", "com.varn.messages.PlayerBossFightHarmResponse"},
                               {"fields", {{"user_id", 501}, {"harm", 9000}, {"hp", 3000}}}}),
                    frame(ranking(80000, 0)),
                });
                replaced = true;
            }
        }
        ASSERT_TRUE(replaced) << "the demo answers the sign-in's opening request";
        auto rule = [](int type, Json frames) {
            return Json{{"on", 46}, {"fields", {{"type", type}, {"activityId", 3}}}, {"frames", std::move(frames)}};
        };
        auto& rules = m_script["rules"];
        rules.push_back(rule(5, Json::array({frame(Json{{"id", 82},
                                                        {"class", "com.varn.messages.BossFightResultResponse"},
                                                        {"fields",
                                                         {{"prestige", 10}, {"money", 500}, {"harm", 6000},
                                                          {"forcesTime", 20}, {"type", 0}}}}),
                                             frame(menu(65000)), frame(ranking(65000, 6000))})));
        rules.push_back(rule(6, Json::array({frame(ranking(65000, 6000))})));
    }
};

TEST_F(BossRoad, TheServersBossMenuOpensTheFightAndItsStatesMoveThePanels) {
    answerTheSignInWithTheBoss();
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Top/Top1"})",
        R"({"waitFor": "UI Root/BossFight/Status/BtnStart", "timeout": 60})",
        R"({"wait": 3})",
        R"({"screenshot": "@/23-boss.png"})",
        R"({"tap": "UI Root/BossFight/Status/BtnStart"})",
        R"({"waitFor": "UI Root/BossFight/Ranking/Rows/Row1", "timeout": 60})",
        R"({"wait": 4})",
        R"({"screenshot": "@/24-boss-fighting.png"})",
        R"({"tap": "UI Root/BossFight/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/25-back-from-boss.png"})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"23-boss.png", "24-boss-fighting.png", "25-back-from-boss.png"})
        EXPECT_TRUE(written(shot)) << shot;
    auto types = [&] {
        std::vector<int> out;
        for (const auto& r : requestsOf(46)) {
            EXPECT_EQ(r.value("activityId", -1), 3) << r.dump();
            const int t = r.value("type", -1);
            if (t != 6) out.push_back(t);  // the ranking poll runs every 5 s meanwhile
        }
        return out;
    }();
    EXPECT_EQ(types, (std::vector<int>{4, 5, 7}));
    EXPECT_GE(requestsOf(46).size(), 4u);  // at least one ranking poll
}

}  // namespace
