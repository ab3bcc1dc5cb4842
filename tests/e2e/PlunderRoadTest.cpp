// Plunder end to end: tkclient, headless, against the local test server on loopback. The
// function list's plunder entry asks for the entrance, whose start button finds a target; the
// target's first point shows its holder and line-up; the attack is answered by a won fight whose
// result offers the point's garrison, and the first choice garrisons it; the target map, which
// stayed open under the point and through the fight, is on top again. A screenshot of each
// screen; every plunder request on the wire is read back from the server's log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class PlunderRoad : public tk::e2e::DemoRoad {};

TEST_F(PlunderRoad, FromTheFunctionListToATargetsFightAndTheGarrison) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item25"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item25"})",
        R"({"waitFor": "UI Root/PlunderEntrance/Banner/Name"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/01-entrance.png"})",
        R"({"tap": "UI Root/PlunderEntrance/BtnStart"})",
        R"({"waitFor": "UI Root/PlunderMap/Enemy/Name"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/02-target.png"})",
        R"({"tap": "UI Root/PlunderMap/Map/Points/Point1"})",
        R"({"waitFor": "UI Root/PlunderPlayer/Cards/Holder/Button"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/03-point.png"})",
        R"({"tap": "UI Root/PlunderPlayer/Cards/Holder/Button"})",
        R"({"waitFor": "UI Root/FightResultView/Victory/BtnBack", "timeout": 120})",
        R"({"wait": 3})",
        R"({"tap": "UI Root/FightResultView/Victory/BtnBack"})",
        R"({"waitFor": "UI Root/FightResultView/FightPlunder/First/Button"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/04-garrison.png"})",
        R"({"tap": "UI Root/FightResultView/FightPlunder/First/Button"})",
        // The target map stayed open through the fight and is on top again.
        R"({"waitFor": "UI Root/PlunderMap/BtnNext"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-entrance.png", "02-target.png", "03-point.png", "04-garrison.png"})
        EXPECT_TRUE(written(shot)) << shot;

    const auto plunder = requestsOf(87);
    ASSERT_EQ(plunder.size(), 5u) << log;
    EXPECT_EQ(plunder[0], Json::parse(R"({"mapId": 0, "type": 0, "user_id": 0})"));
    EXPECT_EQ(plunder[1], Json::parse(R"({"mapId": 0, "type": 2, "user_id": 0})"));
    EXPECT_EQ(plunder[2], Json::parse(R"({"mapId": 1, "type": 6, "user_id": 30001})"));
    EXPECT_EQ(plunder[3], Json::parse(R"({"mapId": 1, "type": 3, "user_id": 30001})"));
    EXPECT_EQ(plunder[4], Json::parse(R"({"mapId": 1, "type": 4, "user_id": 30001})"));
}

}  // namespace
