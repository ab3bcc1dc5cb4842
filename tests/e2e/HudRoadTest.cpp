// What the HUD reaches end to end: tkclient, headless, against the local test server on
// loopback. The function list opens the settings; a request that waits for its answer shows the
// loading overlay of its lock row until the answer comes; a quest whose target names the point
// screen by the server's shared id opens the point's enemy generals, which ask for them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class HudRoad : public tk::e2e::DemoRoad {
protected:
    // The demo's rule for this request, by its fields: the one a fresh server answers with, no
    // flag raised yet.
    Json& rule(int on, const Json& fields) {
        for (auto& r : m_script["rules"])
            if (r.value("on", 0) == on && r.contains("fields") && r["fields"] == fields && !r.contains("when")) return r;
        ADD_FAILURE() << "no demo rule for " << on << " " << fields.dump();
        static Json none;
        return none;
    }
};

TEST_F(HudRoad, TheFunctionListOpensTheSettings) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item24"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/01-function-list.png"})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item24"})",
        R"({"waitFor": "UI Root/SettingView/Volume"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/02-settings.png"})",
        R"({"tap": "UI Root/SettingView/Close"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"01-function-list.png", "02-settings.png"}) EXPECT_TRUE(written(shot)) << shot;
}

// The server holds its answer to the exclusive levels' route for three seconds: meanwhile the
// lock overlay of request 100 type 0 covers the screen with its text, and the answer (237)
// takes it away and opens the levels.
TEST_F(HudRoad, ARequestThatWaitsShowsItsOverlayUntilTheAnswer) {
    rule(100, Json{{"type", 0}})["delay"] = 3;
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Top/Top4"})",
        R"({"waitFor": "UI Root/Loading/LoadingLock/Label", "timeout": 2})",
        R"({"screenshot": "@/01-waiting.png"})",
        R"({"waitFor": "UI Root/ExclusiveLevel/Anchor/Route1/Points/Point2/Num", "timeout": 8})",
        R"({"wait": 1})",
        R"({"screenshot": "@/02-answered.png"})",
        R"({"tap": "UI Root/ExclusiveLevel/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-waiting.png", "02-answered.png"}) EXPECT_TRUE(written(shot)) << shot;
    EXPECT_EQ(requestsOf(100), (std::vector<Json>{Json{{"type", 0}}}));
    // The answer released the overlay: it did not wait out its time limit.
    EXPECT_EQ(log.find("still up after"), std::string::npos) << log;
}

// A real server names the point's enemy generals by the id the map shares with them.
TEST_F(HudRoad, AQuestTargetOfTheSharedPointIdOpensTheEnemyGenerals) {
    for (auto& quest : rule(38, Json{{"type", 0}, {"questType", 0}})["send"][0]["fields"]["questResponseList"])
        if (quest.value("questID", 0) == 104) quest["questTarget"] = "60220#3#9001#0";
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/Task"})",
        R"({"waitFor": "UI Root/TaskView/Rows/Grid/Task104/BtnUp"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/TaskView/Rows/Grid/Task104/BtnUp"})",
        R"({"waitFor": "UI Root/DungeonGeneral5"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/01-enemy-generals.png"})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("01-enemy-generals.png"));
    EXPECT_EQ(requestsOf(32), (std::vector<Json>{Json::parse(R"({"award_id": 0, "dungeonId": 3, "dungeonMapID": 9001,
        "event_award": 0, "general_id": 0, "ischecked": false, "type": 1})")}));
}

}  // namespace
