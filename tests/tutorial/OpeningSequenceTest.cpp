// The opening's choice of a first general, opened by the scene manager for a step of type 20:
// candidates of the "SixSecond" list stand as figures, the detail shows one with its fighting
// show, back returns to the choice, confirm recruits on the server and completes the step; the
// choice is stored on the device once the server's answer confirms the recruit.

#include "GuideAnimFixture.h"

#include "battle/actors/AIInterfaces.h"
#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "protocol/battle/MotionSkill.h"
#include "protocol/generals/Recruitment.h"
#include "tutorial/SixSecView.h"

namespace tk::test {
namespace {

using com::oru::ai::AIEventDelegate;
using com::oru::ai::AIOrder;
using com::varn::data::cache::GameCache;
using com::varn::tutorial::SixSecGeneralInfomation;
using com::varn::tutorial::SixSecView;

// Builds the list's JSON with ids from 201 and the two images in turn: candidates(2) gives general
// 201 with image 10001 and general 202 with image 10002. The comma goes before every entry but the
// first, so the text stays valid for any count.
std::string candidates(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        if (i) list += ",";
        list += R"({"generalId": )" + std::to_string(201 + i) + R"(, "generalName": "将)" + std::to_string(i + 1) +
                R"(", "generalImage": )" + std::to_string(i % 2 ? 10002 : 10001) + R"(, "generalTextureIndex": 1})";
    }
    return R"({"guideIdLast": 1100, "generals": [)" + list + "]}";
}

// The tests drive the real screens by taps and look at three results: the requests in the queue,
// the steps reported as completed, and the general id kept in the preferences. The server's side
// is played by answerRecruit().
class OpeningSequenceTest : public GuideAnimTest {
protected:
    SixSecView* openChoice(int stepId = 20001, const std::string& uid = "") {
        auto* view = openStep<SixSecView>(step(20, stepId, uid), screens::kSixSec, true);
        app->stepFrames(2);
        return view;
    }
    // Looks the screen up anew on every call and gives null once it is closed, so tests ask again
    // after a tap instead of keeping the old pointer.
    SixSecGeneralInfomation* detail() { return sm->getSceneViewer<SixSecGeneralInfomation>(screens::kSixSecGeneralInfo); }
    // The requests of the recruit kind sent since the last call.
    std::vector<nlohmann::json> recruits() {
        // Draining empties the queue, and requests of other kinds are dropped here. A test that
        // also needs the step's save request has to drain the queue itself.
        std::vector<nlohmann::json> out;
        for (const auto& r : drainRequests(queue))
            if (r.id == 70) out.push_back(r.fields);
        return out;
    }
    void answerRecruit(int generalId, bool success) {
        auto* parser = &app->scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
        auto answer = std::make_shared<com::varn::messages::RecruitGeneralResponse>();
        answer->setGeneral_id(generalId);
        answer->setIsRecruit(true);
        answer->setIsSuccess(success);
        // Calls the handler registered for the answer directly, with no network in between. The
        // answer is marked as a recruit in both outcomes; only the success flag and the general's
        // id differ between calls.
        com::varn::io::handlers::rows().at(34)(*parser, answer);
    }
};

TEST_F(OpeningSequenceTest, ChoiceStandsTheBuiltInCandidatesAsFigures) {
    auto* view = openChoice();
    ASSERT_NE(view, nullptr);
    const char* names[] = {"周子衡", "陈伯言", "吴文远"};
    const int images[] = {10001, 10002, 20001};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(labelText("SixSec/Slot" + std::to_string(k) + "/Name"), names[k]);
        AIOrder* figure = view->generals[static_cast<std::size_t>(k)]->order();
        ASSERT_NE(figure, nullptr) << "the candidate stands as a figure";
        EXPECT_TRUE(figure->node().isChildOf(*uiNode("SixSec/Slot" + std::to_string(k) + "/Role")));
        // The figure's data carries the candidate's image number as its instance id, not the
        // general's own id: the first slot shows 10001, while confirming that slot recruits
        // general 104.
        EXPECT_EQ(figure->_Host()->_Data()->InstanceId, images[k]);
    }
}

TEST_F(OpeningSequenceTest, OnlyTheFirstThreeCandidatesFillSlots) {
    struct Case {
        int count;
        std::vector<std::string> names;
    };
    // One count lies below the three slots and one above. With 2 candidates the third name is
    // blank and that slot has no figure; with 5 the last two are left out.
    const Case cases[] = {{2, {"将1", "将2", ""}}, {5, {"将1", "将2", "将3"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The cached generals are dropped, the new list is written and the old screen is removed
        // before the choice opens again, so that it is filled from this case's file and not from
        // what an earlier case left behind.
        com::varn::data::cache::general::GeneralManager::resetInstance();
        app->writeAsset("json/SixSecond.json", candidates(c.count));
        sm->RemoveScene(screens::kSixSec);
        app->step();
        auto* view = openChoice();
        ASSERT_NE(view, nullptr);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(labelText("SixSec/Slot" + std::to_string(k) + "/Name"), c.names[static_cast<std::size_t>(k)]) << k;
        EXPECT_EQ(view->generals[2]->order() != nullptr, c.count > 2) << "a slot without a candidate keeps no figure";
    }
}

TEST_F(OpeningSequenceTest, DetailShowsTheCandidateAndPlaysItsSkillsWhileOpen) {
    openChoice();
    ASSERT_EQ(app->tap("UI Root/SixSec/Slot1"), "");
    app->stepFrames(2);
    SixSecGeneralInfomation* info = detail();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(labelText("SixSecGeneralInfo/Panel/Name"), "陈伯言");
    EXPECT_EQ(labelText("SixSecGeneralInfo/Panel/Talk"), "少读兵书，善用火攻，运筹帷幄之中，决胜千里之外。");
    EXPECT_EQ(labelText("SixSecGeneralInfo/Panel/Type"), "谋略：战法伤害提高");
    AIOrder* figure = info->order();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->_Host()->_Data()->InstanceId, 10002);
    EXPECT_FALSE(shown("SixSec/Slot0/Role")) << "the choice's figures step aside under the detail";

    // The figure's launched skills are played by the detail screen while it is open.
    auto launched = [&] {
        auto skill = std::make_shared<com::oru::message::SkillLite>();
        skill->setIsNextSkill(true);
        AIEventDelegate::onLanuch(figure, com::oru::ai::Args{std::any(skill)});
        return !skill->IsNextSkill();
    };
    EXPECT_TRUE(launched());
    ASSERT_EQ(app->tap("UI Root/SixSecGeneralInfo/BtnReChoice"), "");
    app->stepFrames(2);
    EXPECT_EQ(detail(), nullptr);
    EXPECT_TRUE(isOpen(screens::kSixSec)) << "back returns to the choice";
    EXPECT_TRUE(shown("SixSec/Slot0/Role"));
    // The hook is static and would outlive the screen, so it has to be emptied on closing. That is
    // checked directly here, since launched() needs a hook to call.
    EXPECT_FALSE(AIEventDelegate::onLanuch) << "the launch hook goes with the detail";
    EXPECT_TRUE(recruits().empty()) << "going back sends nothing";
    EXPECT_TRUE(completed.ids.empty());
}

// Looks at the third candidate, goes back and then confirms the first, so the request must carry
// the general shown last, 104, and nothing of the one only looked at.
TEST_F(OpeningSequenceTest, ConfirmRecruitsTheFinalChoiceOnceAndCompletesTheStep) {
    openChoice(20001, std::to_string(kTargetScreen));
    ASSERT_EQ(app->tap("UI Root/SixSec/Slot2"), "");
    app->stepFrames(2);
    ASSERT_EQ(app->tap("UI Root/SixSecGeneralInfo/BtnReChoice"), "");
    app->stepFrames(2);
    ASSERT_EQ(app->tap("UI Root/SixSec/Slot0"), "");
    app->stepFrames(2);
    ASSERT_NE(detail(), nullptr);
    ASSERT_EQ(app->tap("UI Root/SixSecGeneralInfo/BtnChoice"), "");
    app->stepFrames(2);

    const auto sent = drainRequests(queue);
    // Exactly two requests leave, the recruit before the step's progress. Both are compared as
    // whole objects, so an extra field would fail as well as a wrong one.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].id, 70);
    EXPECT_EQ(sent[0].fields, nlohmann::json::parse(R"({"type": 8, "general_id": 104})")) << "no use type";
    EXPECT_EQ(sent[1].id, 48);
    EXPECT_EQ(sent[1].fields, nlohmann::json::parse(R"({"type": 2, "opration_id": 29001, "id": 20001})"));
    EXPECT_EQ(completed.ids, std::vector<int>{20001});
    EXPECT_FALSE(isOpen(screens::kSixSecGeneralInfo));
    EXPECT_FALSE(isOpen(screens::kSixSec));
    EXPECT_TRUE(isOpen(kTargetScreen)) << "the step's target";

    // The choice shows at once, and is stored on the device when the server confirms it.
    EXPECT_EQ(GameCache::FirstGeneralId(), 104);
    // Until the answer comes the choice lives in memory only: the cache already gives 104 while
    // the device still has 0.
    EXPECT_EQ(prefs.getInt(GameCache::PLAYER_PREFS_GENERAL_ID, 0), 0);
    answerRecruit(104, true);
    EXPECT_EQ(prefs.getInt(GameCache::PLAYER_PREFS_GENERAL_ID, 0), 104);
    EXPECT_EQ(GameCache::FirstGeneralId(), 104);
}

TEST_F(OpeningSequenceTest, ARefusedRecruitStoresNoFirstGeneral) {
    prefs.setInt(GameCache::PLAYER_PREFS_GENERAL_ID, 0);
    openChoice();
    ASSERT_EQ(app->tap("UI Root/SixSec/Slot1"), "");
    app->stepFrames(2);
    ASSERT_EQ(app->tap("UI Root/SixSecGeneralInfo/BtnChoice"), "");
    app->stepFrames(2);
    EXPECT_EQ(recruits().size(), 1u);
    // This answer reports success but names general 999, not the 105 that was asked for, so
    // nothing may be stored. It comes before the refusal so that the choice is still pending when
    // the wrong answer arrives.
    answerRecruit(999, true);
    EXPECT_EQ(prefs.getInt(GameCache::PLAYER_PREFS_GENERAL_ID, 0), 0) << "another general's answer";
    answerRecruit(105, false);
    EXPECT_EQ(prefs.getInt(GameCache::PLAYER_PREFS_GENERAL_ID, 0), 0);
    EXPECT_EQ(GameCache::FirstGeneralId(), 0) << "the refused choice is forgotten";
}

}  // namespace
}  // namespace tk::test
