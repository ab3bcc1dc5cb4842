// The tutorial end to end: tkclient, headless, against the local test server on loopback. The
// demo's player enters with a saved step in the middle of the tutorial (202, the dungeon just
// enabled): the engine resumes the finger on the HUD's dungeon button, and the tap on it hands
// the step back, which goes to the server as request 48 type 2. The server's feature state
// pushed at entry (136) shows the sign-in that the tutorial still keeps hidden. Its own port
// and folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class TutorialRoad : public tk::e2e::DemoRoad {
protected:
    void SetUp() override {
        DemoRoad::SetUp();
        for (auto& rule : m_script["rules"])
            if (rule.value("on", 0) == 6) {
                rule["send"][0]["fields"]["opration_id"] = 202;
                rule["send"].push_back(Json::parse(R"({"id": 136, "fields": {"state": 2, "operation_id": 60045}})"));
            }
    }
};

constexpr const char* kHud = "UI Root/ConquerMap/MainUI/";

TEST_F(TutorialRoad, AResumedFingerIsTappedAndTheStepIsSaved) {
    const std::string hud = kHud;
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"waitFor": ")" + hud + R"(Top/Top1", "timeout": 5})",
        R"({"screenshot": "@/01-hud.png"})",
        R"({"tap": ")" + hud + R"(Right/Right0"})",
        R"({"wait": 2})",
        R"({"quit": true})",
    });
    const int status = runClient(steps);
    EXPECT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("01-hud.png"));
    const auto saves = requestsOf(48);
    ASSERT_EQ(saves.size(), 1u) << clientLog();
    EXPECT_EQ(saves[0], Json::parse(R"({"id": 203, "opration_id": 60006, "type": 2})"));
}

}  // namespace
