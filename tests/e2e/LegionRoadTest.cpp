// The lane battle and the legion fight end to end: tkclient, headless, against the local test
// server on loopback. The list of further features opens the lane battle, which asks for the
// battle; a soldier sent onto the deployment column is answered with the new unit and then with
// the legion war's battle, which plays on its lanes to its result; leaving the result opens the
// activity list. A screenshot of each screen; every request on the wire is read back from the
// server's log, request 82 read as the lane battle's own request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class LegionRoad : public tk::e2e::DemoRoad {
protected:
    void SetUp() override {
        DemoRoad::SetUp();
        // Request 82 is also the cross-server war's; this server reads it as the lane battle's,
        // and its rules name the lane battle's fields.
        m_script["requestClasses"].push_back(Json::parse(R"({"id": 82, "clsName": "com.varn.messages.GVGFightRequest"})"));
        for (auto& rule : m_script["rules"])
            if (rule.value("on", 0) == 82 && rule["fields"].contains("bet_user_id"))
                rule["fields"] = Json::parse(R"({"reqType": 0, "cell_x": 0, "cell_y": 0})");
    }
};

TEST_F(LegionRoad, ALaneBattleDeploymentAndALegionFightPlayedToItsResultAndTheActivityList) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item26"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item26"})",
        R"({"waitFor": "UI Root/GvgScene/Grid/GvgDefender1"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/01-lane-battle.png"})",
        R"({"tap": "UI Root/GvgScene/Bottom/Soldier"})",
        R"({"wait": 0.3})",
        R"({"tap": "UI Root/GvgScene/Grid/C107"})",
        R"({"waitFor": "UI Root/LegionFight/Field/Attackers/LegionAttacker"})",
        R"({"wait": 3})",
        R"({"screenshot": "@/02-legion-fight.png"})",
        R"({"waitFor": "UI Root/LegionResult/BtnExit", "timeout": 40})",
        R"({"wait": 1})",
        R"({"screenshot": "@/03-legion-result.png"})",
        R"({"tap": "UI Root/LegionResult/BtnExit"})",
        R"({"waitFor": "UI Root/ActiveteList/Rows/Grid/Activity1"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/04-activity-list.png"})",
        R"({"tap": "UI Root/ActiveteList/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-lane-battle.png", "02-legion-fight.png", "03-legion-result.png", "04-activity-list.png"})
        EXPECT_TRUE(written(shot)) << shot;

    const auto lane = requestsOf(82);
    ASSERT_EQ(lane.size(), 2u) << log;
    EXPECT_EQ(lane[0], Json::parse(R"({"cell_x": 0, "cell_y": 0, "reqType": 0})"));
    EXPECT_EQ(lane[1], Json::parse(R"({"cell_x": 7, "cell_y": 2, "reqType": 1, "soldierType": 0})"));
    const auto activities = requestsOf(45);
    ASSERT_EQ(activities.size(), 1u) << log;
    EXPECT_EQ(activities[0], Json::parse(R"({"type": 0})"));
}

}  // namespace
