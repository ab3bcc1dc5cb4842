// The tutorial end to end: tkclient, headless, against the local test server on loopback.
// A new player creates his role and walks the opening, the dialogs, the pointer, the money
// and the first fight, each step saved with request 48 type 2; entering again resumes the step
// after the last one saved. A returning player enters with a saved step in the middle of the
// tutorial (154, the hero dungeon just enabled): the engine resumes the pointer on the HUD's hero
// dungeon button, and the tap on it hands the step back. The server's feature state pushed at
// entry (136) shows the sign-in that the tutorial still keeps hidden. Each case has its own
// port and folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

constexpr const char* kHud = "UI Root/ConquerMap/MainUI/";

using TutorialRoad = tk::e2e::DemoRoad;

TEST_F(TutorialRoad, ANewPlayerWalksTheOpeningToTheFirstFightAndResumesAfterARestart) {
    // The server keeps the last step it was told of: once step 160 is saved, entering again
    // answers with it.
    auto& rules = m_script["rules"];
    for (auto rule : rules)
        if (rule.value("on", 0) == 6 && rule.value("unless", "") == "newRole") {
            rule.erase("unless");
            rule["when"] = "saved160";
            rule["send"][0]["fields"]["opration_id"] = 160;
            rules.insert(rules.begin(), rule);
            break;
        }
    rules.insert(rules.begin(), Json::parse(R"({"on": 48, "fields": {"type": 2, "id": 160}, "sets": "saved160"})"));

    const std::string hud = kHud;
    const std::string scene = "UI Root/GuideScene/Btn";
    std::vector<std::string> steps = tk::e2e::toANewRole();
    for (const std::string& step : std::vector<std::string>{
             // The opening: three candidates; the first one's detail, and the choice.
             R"({"waitFor": "UI Root/SixSec/Slot0", "timeout": 20})",
             R"({"wait": 2.5})",
             R"({"screenshot": "@/01-opening.png"})",
             R"({"tap": "UI Root/SixSec/Slot0"})",
             R"({"waitFor": "UI Root/SixSecGeneralInfo/BtnChoice"})",
             R"({"wait": 1})",
             R"({"screenshot": "@/02-candidate.png"})",
             R"({"tap": "UI Root/SixSecGeneralInfo/BtnChoice"})",
         })
        steps.push_back(step);
    // The chosen general's word on the left, the player's oath on the right, each with its next
    // button once it has slid in; the story and its second page, each typed out by the time the
    // tap goes on.
    const std::string dialogs = "UI Root/GuideScene/Dialogs/";
    const std::string screens[] = {dialogs + "GuideDialogLeft/Infomation/Next", dialogs + "GuideDialogRight/Infomation/Next",
                                   scene, scene};
    for (std::size_t page = 0; page < std::size(screens); ++page) {
        steps.push_back(R"({"waitFor": ")" + screens[page] + R"("})");
        steps.push_back(R"({"wait": 1.5})");
        steps.push_back(R"({"screenshot": "@/03-dialog-)" + std::to_string(page) + R"(.png"})");
        steps.push_back(R"({"tap": ")" + screens[page] + R"("})");
        steps.push_back(R"({"wait": 0.5})");
    }
    for (const std::string& step : std::vector<std::string>{
             // The pointer on the generals' button, whose tap opens the roster; over it a tap on
             // the purse pours the money into the HUD's counter, and then the player goes back.
             R"({"waitFor": "UI Root/GuideClick/Block"})",
             R"({"wait": 1})",
             R"({"screenshot": "@/04-pointer.png"})",
             R"({"tap": ")" + hud + R"(Bottom/Bottom0"})",
             R"({"waitFor": "UI Root/GuideMoney/Purse"})",
             R"({"wait": 0.5})",
             R"({"screenshot": "@/05-money.png"})",
             R"({"tap": "UI Root/GuideMoney/Purse"})",
             R"({"wait": 7})",
             R"({"waitFor": "UI Root/GuideClick/Block"})",
             R"({"tap": "UI Root/GeneralAdvanced/BtnBack"})",
             // The pointer on the hero dungeon; its first fight, won.
             R"({"waitFor": ")" + hud + R"(Right/Right1", "timeout": 15})",
             R"({"wait": 2})",
             R"({"screenshot": "@/06-dungeon-pointer.png"})",
             R"({"tap": ")" + hud + R"(Right/Right1"})",
             R"({"waitFor": "UI Root/HeroLevel/Enemies/Grid/Enemy0/Name"})",
             R"({"waitFor": "UI Root/GuideClick/Block"})",
             R"({"wait": 1.5})",
             R"({"tap": "UI Root/HeroLevel/Enemies/Grid/Enemy0"})",
             // The victory's dialog over the fight's result; then back to the hero dungeon.
             R"({"waitFor": ")" + dialogs + R"(GuideDialogLeft/Infomation/Next", "timeout": 120})",
             R"({"wait": 1.5})",
             R"({"screenshot": "@/07-victory.png"})",
             R"({"tap": ")" + dialogs + R"(GuideDialogLeft/Infomation/Next"})",
             R"({"wait": 1})",
             R"({"tap": "UI Root/FightResultView/Victory/BtnBack"})",
             R"({"wait": 1})",
             R"({"quit": true})",
         })
        steps.push_back(step);
    EXPECT_EQ(runClient(steps), 0) << clientLog();
    for (const char* shot : {"01-opening.png", "02-candidate.png", "03-dialog-0.png", "04-pointer.png", "05-money.png",
                             "06-dungeon-pointer.png", "07-victory.png"})
        EXPECT_TRUE(written(shot)) << shot;

    const auto choices = requestsOf(70);
    ASSERT_EQ(choices.size(), 1u) << clientLog();
    EXPECT_EQ(choices[0], Json::parse(R"({"general_id": 104, "type": 8})"));
    std::vector<Json> saves = requestsOf(48);
    const Json expected = Json::parse(R"([
        {"id": 1, "opration_id": 0, "type": 2}, {"id": 2, "opration_id": 0, "type": 2},
        {"id": 3, "opration_id": 0, "type": 2}, {"id": 5, "opration_id": 60045, "type": 2},
        {"id": 7, "opration_id": 60012, "type": 2}, {"id": 150, "opration_id": 0, "type": 2},
        {"id": 154, "opration_id": 60022, "type": 2}, {"id": 156, "opration_id": 60022, "type": 2},
        {"id": 160, "opration_id": 0, "type": 2}])");
    EXPECT_EQ(Json(saves), expected) << clientLog();

    // Entering again: the step after the saved victory, the box, comes up at once.
    // The login form now holds the saved account.
    const std::vector<std::string> again = {
        R"({"waitFor": "UI Root/LoginView/LoginManager/LoginPanel/BtnLogin", "timeout": 120})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/LoginView/LoginManager/LoginPanel/BtnLogin"})",
        R"({"waitFor": "UI Root/LoginView/LoginManager/ServerPanel/BtnList"})",
        R"({"tap": "UI Root/LoginView/LoginManager/ServerPanel/BtnList"})",
        R"({"waitFor": "UI Root/ServerView/Scroll/Table/ServerItem"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/ServerView/Scroll/Table/ServerItem"})",
        R"({"waitFor": "UI Root/GuideBox/Button", "timeout": 15})",
        R"({"wait": 1})",
        R"({"screenshot": "@/08-resumed-box.png"})",
        R"({"quit": true})",
    };
    EXPECT_EQ(runClient(again), 0) << clientLog();
    EXPECT_TRUE(written("08-resumed-box.png"));
}

TEST_F(TutorialRoad, AResumedPointerIsTappedAndTheStepIsSaved) {
    for (auto& rule : m_script["rules"])
        if (rule.value("on", 0) == 6) {
            rule["send"][0]["fields"]["opration_id"] = 154;
            rule["send"].push_back(Json::parse(R"({"id": 136, "fields": {"state": 2, "operation_id": 60045}})"));
        }
    const std::string hud = kHud;
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        R"({"waitFor": ")" + hud + R"(Top/Top1", "timeout": 5})",
        R"({"screenshot": "@/01-hud.png"})",
        R"({"tap": ")" + hud + R"(Right/Right1"})",
        R"({"wait": 2})",
        R"({"quit": true})",
    });
    const int status = runClient(steps);
    EXPECT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("01-hud.png"));
    const auto saves = requestsOf(48);
    ASSERT_EQ(saves.size(), 1u) << clientLog();
    EXPECT_EQ(saves[0], Json::parse(R"({"id": 156, "opration_id": 60022, "type": 2})"));
}

}  // namespace
