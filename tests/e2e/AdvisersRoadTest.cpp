// The advisers and the adviser altar end to end: tkclient, headless, against the local test
// server on loopback. The HUD's function list opens the advisers, which ask for the list; the
// second adviser is learnt on its learning screen and then sent to fight, each answered by a new
// list; a skill's details open from its row. The altar's upgrade is answered by its next level,
// and its mine button leads to the mines with their overview and plunder log. A screenshot of
// each screen; every request on the wire is read back from the server's log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoRoad.h"
#include "E2eSupport.h"
#include "platform/lang/Json.h"

namespace {

using platform::lang::Json;

class AdvisersRoad : public tk::e2e::DemoRoad {};

TEST_F(AdvisersRoad, AnAdviserLearntAndSentToFightAndTheAltarUpgradedWithItsMines) {
    const int status = runClient(tk::e2e::fromTheMainScreen({
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item19"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item19"})",
        R"({"waitFor": "UI Root/Adviser4View/Icons/Grid/Adviser3"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/01-advisers.png"})",
        R"({"tap": "UI Root/Adviser4View/Icons/Grid/Adviser1"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/Adviser4View/Detail/BtnUse"})",
        R"({"waitFor": "UI Root/Adviser4Learn/Board/BtnLearn"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/02-conditions.png"})",
        R"({"tap": "UI Root/Adviser4Learn/Board/BtnLearn"})",
        R"({"wait": 1.5})",
        R"({"tap": "UI Root/Adviser4View/Icons/Grid/Adviser1"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/Adviser4View/Detail/BtnUse"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/03-fighting.png"})",
        R"({"tap": "UI Root/Adviser4View/Detail/Skills/Skill0"})",
        R"({"waitFor": "UI Root/AdviserSkillInfo/Board/BtnClose"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/04-skill.png"})",
        R"({"tap": "UI Root/AdviserSkillInfo/Board/BtnClose"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/Adviser4View/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/ConquerMap/MainUI/More"})",
        R"({"waitFor": "UI Root/FunctionList/Panel/Grid/Item20"})",
        R"({"wait": 0.5})",
        R"({"tap": "UI Root/FunctionList/Panel/Grid/Item20"})",
        R"({"waitFor": "UI Root/AdviserAltar/Upgrade/BtnUpgrade"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/AdviserAltar/Upgrade/BtnUpgrade"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/05-altar-upgraded.png"})",
        R"({"tap": "UI Root/AdviserAltar/BtnResource"})",
        R"({"waitFor": "UI Root/AdviserAltarResource/Resources/Mine5"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/AdviserAltarResource/BtnLog"})",
        R"({"waitFor": "UI Root/AdviserAltarResource/Log/Grid/Log2"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/06-plunder-log.png"})",
        R"({"tap": "UI Root/AdviserAltarResource/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log;
    for (const char* shot : {"01-advisers.png", "02-conditions.png", "03-fighting.png", "04-skill.png",
                             "05-altar-upgraded.png", "06-plunder-log.png"})
        EXPECT_TRUE(written(shot)) << shot;

    const auto advisers = requestsOf(86);
    ASSERT_EQ(advisers.size(), 3u) << log;
    EXPECT_EQ(advisers[0], Json::parse(R"({"army_adviser_id": 0, "type": 0})"));
    EXPECT_EQ(advisers[1], Json::parse(R"({"army_adviser_id": 302, "type": 1})"));
    EXPECT_EQ(advisers[2], Json::parse(R"({"army_adviser_id": 302, "type": 2})"));
    const auto altar = requestsOf(102);
    ASSERT_EQ(altar.size(), 2u) << log;
    EXPECT_EQ(altar[0], Json::parse(R"({"type": 0})"));
    EXPECT_EQ(altar[1], Json::parse(R"({"type": 1})"));
    const auto mines = requestsOf(103);
    ASSERT_GE(mines.size(), 2u) << log;
    EXPECT_EQ(mines[0], Json::parse(R"({"id": 0, "type": 0, "win": 0})"));
    EXPECT_EQ(mines.back(), Json::parse(R"({"id": 0, "type": 3, "win": 0})"));
    for (std::size_t i = 0; i + 1 < mines.size(); ++i) EXPECT_EQ(mines[i]["type"], 0) << "only the polling before the log";
}

}  // namespace
