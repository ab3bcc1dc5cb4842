// A fight pushed by the server to a client in the game: the demo's player opens the daily
// sign-in from the HUD, and this server answers with a fight record (response 26) instead of
// the calendar. The client shows the battle loading overlay, plays the fight on the battle
// screen, ends on the result screen with its stars and rewards, and the result's back button
// returns to the game. Screenshots of the battle and the result. Its own port and folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class BattleRoad : public tk::e2e::DemoRoad {
protected:
    // The sign-in's opening request is answered with the short won fight of tests/data.
    void answerTheSignInWithAFight() {
        std::string error;
        auto record = platform::lang::parseJson(tk::e2e::readText(TK_FIGHT_RECORD), nullptr, &error);
        ASSERT_TRUE(record) << error;
        bool replaced = false;
        for (auto& rule : m_script["rules"]) {
            if (rule.value("on", 0) == 60 && rule.contains("fields") && rule["fields"].value("type", -1) == 0) {
                rule["send"] = Json::array(
                    {Json{{"id", 26}, {"class", "com.varn.messages.PlayerFightResponse"}, {"fields", *record}}});
                replaced = true;
            }
        }
        ASSERT_TRUE(replaced) << "the demo answers the sign-in's opening request";
    }
};

TEST_F(BattleRoad, AFightFromTheServerPlaysToTheResultAndBack) {
    answerTheSignInWithAFight();
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Top/Top1"})",
        R"({"waitFor": "UI Root/FightView/Top/AttName", "timeout": 60})",
        R"({"wait": 2})",
        R"({"screenshot": "@/01-battle.png"})",
        R"({"waitFor": "UI Root/FightResultView/Victory/BtnBack", "timeout": 120})",
        R"({"wait": 3})",
        R"({"screenshot": "@/02-result.png"})",
        R"({"tap": "UI Root/FightResultView/Victory/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/03-back.png"})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-battle.png", "02-result.png", "03-back.png"}) EXPECT_TRUE(written(shot)) << shot;
    EXPECT_EQ(requestsOf(60).size(), 1u);
    // The overlay closed on the battle screen, every role was made, every step ended on its
    // own report.
    for (const char* fault : {"still up after", "could not be made", "had no report for", "no role acts in"})
        EXPECT_EQ(log.find(fault), std::string::npos) << fault;
}

}  // namespace
