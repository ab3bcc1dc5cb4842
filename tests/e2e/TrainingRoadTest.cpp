// Training end to end: tkclient, headless, against the local test server on loopback. The HUD's
// list of further features opens the training ground, which asks for its slots; the open slot's
// choice starts its training with the list's first general, whom the server's slot update puts
// there; the spurt button opens the training squad, which asks for its price, and each spurt of
// that general comes back as the exploit spent, on which his card may say its "trained" line. A
// screenshot of each screen; every request on the wire is read back from the server's log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class TrainingRoad : public tk::e2e::DemoRoad {};

TEST_F(TrainingRoad, ASlotTrainsAGeneralAndTheSquadSpurtsHimUntilHeTalks) {
    // The seed makes the card's chance test pass on one of the spurts whatever draws come first.
    m_clientArgs = " --seed 7";
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item12"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/01-functions.png"})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item12"})",
        R"({"waitFor": "UI Root/Train/Slots/Pos1/Slot1/Open"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/02-training-ground.png"})",
        R"({"tap": "UI Root/Train/Slots/Pos1/Slot1/Open"})",
        R"({"waitFor": "UI Root/TrainSelect/BtnStart"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/03-choice.png"})",
        R"({"tap": "UI Root/TrainSelect/BtnStart"})",
        R"({"waitFor": "UI Root/Train/Slots/Pos1/Slot1/Open/General/BtnEnd"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/04-training.png"})",
        R"({"tap": "UI Root/Train/BtnSpurt"})",
        R"({"waitFor": "UI Root/TrainSquart/Stage/BtnSpurt"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/05-squad.png"})",
        R"({"tap": "UI Root/TrainSquart/Stage/BtnSpurt"})",
        R"({"wait": 0.6})",
        R"({"tap": "UI Root/TrainSquart/Stage/BtnSpurt"})",
        R"({"wait": 0.6})",
        R"({"tap": "UI Root/TrainSquart/Stage/BtnSpurt"})",
        R"({"wait": 0.6})",
        R"({"screenshot": "@/06-spurted.png"})",
        R"({"tap": "UI Root/TrainSquart/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-functions.png", "02-training-ground.png", "03-choice.png", "04-training.png",
                             "05-squad.png", "06-spurted.png"})
        EXPECT_TRUE(written(shot)) << shot;
    const auto train = requestsOf(35);
    ASSERT_EQ(train.size(), 6u) << log;
    EXPECT_EQ(train[0], Json::parse(R"({"general_id": 0, "site": 0, "type": 0})"));
    EXPECT_EQ(train[1], Json::parse(R"({"general_id": 102, "site": 1, "type": 2})"));
    EXPECT_EQ(train[2], Json::parse(R"({"general_id": 0, "site": 0, "type": 9})"));
    for (std::size_t i = 3; i < 6; ++i) EXPECT_EQ(train[i], Json::parse(R"({"general_id": 102, "site": 0, "type": 6})")) << i;
    EXPECT_NE(log.find("RobotScript: event 10 for general 102"), std::string::npos) << log;
}

}  // namespace
