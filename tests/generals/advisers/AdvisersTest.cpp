// The adviser screens: opened from the function table, the list drawn from the server's answer
// (the fighting adviser first, skills from the second on, the action by state), the learning
// screen's conditions and their find button, the skill details, and every request on the wire.

#include "AdvisersFixture.h"

#include "generals/AdviserViews.h"
#include "platform/ui/Panel.h"

namespace tk::test {
namespace {

using com::varn::generals::Adviser4Item;
using com::varn::generals::Adviser4LearnView;
using com::varn::generals::Adviser4View;
using com::varn::generals::AdviserSkillInfomationView;

class AdvisersTest : public AdvisersFixture {
protected:
    // Null when the screen is not open or has another type. The list's own request is already in
    // the sent list on return, so tests that count later requests empty it first.
    Adviser4View* openList() {
        com::varn::data::function::FunctionManager::instance().OnFunction(screens::kAdviser4View);
        app->stepFrames(2);
        return dynamic_cast<Adviser4View*>(sm->getSceneViewer(screens::kAdviser4View));
    }
    // Looked up anew at each call; null means closed, which the tests use to check that the screen
    // went away.
    Adviser4LearnView* learnScreen() { return dynamic_cast<Adviser4LearnView*>(sm->getSceneViewer(screens::kAdviser4LearnView)); }
    // A button without a label reads as an empty caption, so a comparison fails instead of
    // crashing.
    static std::string buttonText(const com::varn::manager::UIButtonEventScript& b) {
        return b.labelButtonName ? b.labelButtonName->text : "";
    }
};

TEST_F(AdvisersTest, TheFunctionTableOpensTheListWhichAsksTheServerOnce) {
    auto* view = openList();
    ASSERT_NE(view, nullptr);
    auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 86);
    EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"type": 0, "army_adviser_id": 0})"));
    EXPECT_TRUE(view->Items().empty()) << "nothing is drawn before the answer";

    // An empty list selects nothing.
    receive(adviserList({}));
    EXPECT_TRUE(view->Items().empty());
    EXPECT_EQ(view->Current(), nullptr);
    // The opening's request was taken out above, so this shows that an empty answer is not asked
    // for again.
    EXPECT_TRUE(sent().empty());
}

TEST_F(AdvisersTest, TheListShowsEveryAdviserAndSelectsTheFirstFightingOne) {
    auto* view = openList();
    ASSERT_NE(view, nullptr);
    sent();
    // Two fighters at positions 1 and 2, behind one that is not obtained: selection must skip the
    // first entry and stop at the earlier fighter.
    receive(adviserList({adviser(11, 0, "郭嘉", {skill(1, "遗计"), skill(2, "天妒")}),
                         adviser(12, 2, "荀彧", {skill(3, "王佐"), skill(4, "驱虎"), skill(5, "节命")}),
                         adviser(13, 2, "贾诩", {skill(6, "帷幕")})}));
    app->stepFrames(2);
    ASSERT_EQ(view->Items().size(), 3u);
    EXPECT_EQ(view->Items()[0]->spriteIcon->spriteName, "1011");
    // Every icon names its adviser, obtained or not.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(view->Items()[i]->spriteIcon->caption, (std::vector<std::string>{"郭嘉", "荀彧", "贾诩"}[i]));
    // Each icon says in words whether its adviser is had; the grey alone says nothing.
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(view->Items()[i]->labelState);
        EXPECT_EQ(view->Items()[i]->labelState->text, (std::vector<std::string>{"未获得", "出战中", "出战中"}[i]));
    }
    EXPECT_FALSE(view->Items()[0]->spriteUseTag->node().activeSelf());
    EXPECT_TRUE(view->Items()[1]->spriteUseTag->node().activeSelf());
    ASSERT_NE(view->Current(), nullptr);
    EXPECT_EQ(view->Current(), view->Items()[1].get()) << "the first of two fighting advisers";
    EXPECT_EQ(view->labelSkillName->text, "荀彧");
    EXPECT_EQ(view->labelSkillATDesc->text, "荀彧的说明");
    // Three skills give two rows, starting with the second skill.
    ASSERT_EQ(view->Skills().size(), 2u) << "the first skill is not listed";
    EXPECT_EQ(view->Skills()[0]->labelName->text, "驱虎");
    EXPECT_EQ(view->Skills()[1]->labelName->text, "节命");
    EXPECT_FALSE(view->btnUse->node().activeSelf()) << "a fighting adviser has no action";

    // The guide hook of each icon comes 0.4 s later.
    EXPECT_EQ(view->Items()[2]->node().getComponent<com::varn::manager::guide::FunctionNotify>(), nullptr);
    // Just past the 0.4 s; the check before it proves that the hook is really delayed and not
    // added with the icon.
    app->advance(0.5);
    auto* hook = view->Items()[2]->node().getComponent<com::varn::manager::guide::FunctionNotify>();
    ASSERT_NE(hook, nullptr);
    // The hook's id is a fixed base plus the adviser's id, not its position: the third icon is
    // adviser 13, which gives 60221513.
    EXPECT_EQ(hook->functionId, 60221500 + 13);

    // A new answer rebuilds the list: no fighter, so the first is selected.
    receive(adviserList({adviser(21, 1, "庞统", {skill(7, "连环")}), adviser(22, 0, "法正", {})}));
    app->stepFrames(2);
    ASSERT_EQ(view->Items().size(), 2u);
    // The old selection does not survive the rebuild. Icons must be fetched from Items() again
    // after an answer, as here.
    EXPECT_EQ(view->Current(), view->Items()[0].get());
    EXPECT_EQ(view->labelSkillName->text, "庞统");
    EXPECT_TRUE(view->Skills().empty()) << "one skill shows no row";
    EXPECT_EQ(view->Items()[0]->labelState->text, "已获得");
    EXPECT_EQ(view->Items()[1]->labelState->text, "未获得");
    EXPECT_EQ(view->Response()->ArmyAdviserList()->size(), 2u);
}

TEST_F(AdvisersTest, TheIconGridScrollsToTheChosenAdviserBeyondTheFirstRows) {
    auto* view = openList();
    ASSERT_NE(view, nullptr);
    // The scrolling panel sits on the parent of the grid, not on the grid itself.
    platform::Node& icons = *view->gridSkillList->node().parent();
    auto* panel = icons.getComponent<platform::ui::Panel>();
    ASSERT_NE(panel, nullptr);
    // Reads Items() when it is called, so it still looks at the right icons after the second
    // answer has rebuilt the list.
    auto visible = [&](std::size_t i) { return panel->isVisible(view->Items()[i]->node().position()); };
    std::vector<std::shared_ptr<advisers_msg::ArmyAdviserResponse>> many;
    // Ids 100 to 123, with the one fighter at index 21, far enough down that the first icon must
    // leave the view to show it.
    for (int i = 0; i < 24; ++i) many.push_back(adviser(100 + i, i == 21 ? 2 : 1, "军师" + std::to_string(i), {}));
    receive(adviserList(many));
    // Gives the grid time to scroll to the chosen icon.
    app->advance(1.5);
    ASSERT_EQ(view->Items().size(), 24u);
    ASSERT_EQ(view->Current(), view->Items()[21].get());
    EXPECT_TRUE(visible(21)) << "the fighting adviser is scrolled into view";
    EXPECT_TRUE(visible(23)) << "the last row can be reached";
    EXPECT_FALSE(visible(0));

    // With the first adviser chosen the grid stays at its top.
    many[21] = adviser(121, 1, "军师21", {});
    // The vector is copied into the answer, so the same list could be changed in one place and
    // sent again. With no fighter left the selection falls back to index 0.
    receive(adviserList(many));
    app->advance(1.5);
    EXPECT_TRUE(visible(0));
    EXPECT_FALSE(visible(23));
}

TEST_F(AdvisersTest, TheActionButtonFollowsTheStateOfTheSelectedAdviser) {
    auto* view = openList();
    ASSERT_NE(view, nullptr);
    receive(adviserList({adviser(31, 1, "陈宫", {}), adviser(32, 0, "田丰", {})}));
    app->stepFrames(2);
    // Empties the list of the opening's request, so that the empty checks below speak about the
    // button alone.
    sent();

    struct Case {
        std::size_t icon;
        bool shown;
        const char* caption;
    };
    // Icon 0 has state 1 and offers use, icon 1 has state 0 and offers recruiting. A fighting
    // adviser, whose button is hidden, is covered by the list test.
    for (const Case& c : {Case{0, true, "使用"}, Case{1, true, "招募"}}) {
        // Ticking the icon's checkbox is what selects the adviser; the frame after it lets the
        // details follow.
        view->Items()[c.icon]->node().getComponent<platform::ui::UICheckbox>()->setChecked(true);
        app->stepFrames(1);
        EXPECT_EQ(view->Current(), view->Items()[c.icon].get());
        EXPECT_EQ(view->btnUse->node().activeSelf(), c.shown);
        EXPECT_EQ(buttonText(*view->btnUse), c.caption);
    }

    // Only the key 8 acts.
    view->OnFunction(7);
    app->stepFrames(2);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(learnScreen(), nullptr);

    // Obtained: sent to fight, nothing changes before the answer.
    view->Items()[0]->node().getComponent<platform::ui::UICheckbox>()->setChecked(true);
    app->stepFrames(1);
    tap(*view->btnUse);
    auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 86);
    EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"type": 2, "army_adviser_id": 31})"));
    // The fighting tag waits for the server's next list, even though the request has gone out.
    EXPECT_FALSE(view->Items()[0]->spriteUseTag->node().activeSelf());

    // Not obtained: the learning screen opens with that adviser.
    view->Items()[1]->node().getComponent<platform::ui::UICheckbox>()->setChecked(true);
    app->stepFrames(1);
    tap(*view->btnUse);
    app->stepFrames(2);
    ASSERT_NE(learnScreen(), nullptr);
    EXPECT_EQ(learnScreen()->labelName->text, "田丰");
    // Opening the learning screen costs no request; the adviser's data is already in the list.
    EXPECT_TRUE(sent().empty());
}

TEST_F(AdvisersTest, TheLearningScreenListsConditionsAndLearnsOnlyWhenAllAreMet) {
    auto* view = openList();
    ASSERT_NE(view, nullptr);
    auto unmet = adviser(41, 0, "徐庶", {});
    // One met condition and four unmet ones, each of the unmet with a different kind of target: a
    // known id, one with "$", an unknown id, and one with letters after "#".
    unmet->setConditionList(conditions({condition("主公等级", 10000, "", 1), condition("铜钱", 20000, "60007", 0),
                                        condition("通关", 0, "60012$1", 0), condition("声望", 5, "99999999", 0),
                                        condition("战功", 3, "60007#abc", 0)}));
    // No condition list at all, which must count as nothing left to meet.
    auto open = adviser(42, 0, "司马徽", {});
    receive(adviserList({unmet, open}));
    app->stepFrames(2);
    sent();
    // No icon is ticked first: without a fighter the first adviser is selected already.
    tap(*view->btnUse);
    app->stepFrames(2);
    auto* learn = learnScreen();
    ASSERT_NE(learn, nullptr);
    ASSERT_EQ(learn->Conditions().size(), 5u);

    // Expected text, met mark and find button of one condition row.
    struct Row {
        const char* text;
        bool ok;
        bool find;
    };
    // A number of 0 is left out, so the third row is the name alone, while 20000 becomes 2万. The
    // met row has the mark and no find button; of the unmet ones, only 60007 gets the button.
    const Row rows[] = {
        {"主公等级10000", true, false},  // 10000 in full
        {"铜钱2万", false, true},        // shortened above 9999
        {"通关", false, false},          // "$": never a find button
        {"声望5", false, false},         // a target the client does not know
        {"战功3", false, false},         // not all numbers
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = *learn->Conditions()[i];
        EXPECT_EQ(row.label->text, rows[i].text) << i;
        EXPECT_EQ(row.goOk->activeSelf(), rows[i].ok) << i;
        EXPECT_EQ(row.goButton->activeSelf(), rows[i].find) << i;
    }
    EXPECT_EQ(buttonText(*learn->btnLearn), "条件不足");
    tap(*learn->btnLearn);
    // Closing takes effect over the next frames, so the screen is looked up after them.
    app->stepFrames(3);
    EXPECT_TRUE(sent().empty()) << "unmet conditions only close";
    EXPECT_EQ(learnScreen(), nullptr);

    // No conditions: learnt at once, then the screen closes.
    view->Items()[1]->node().getComponent<platform::ui::UICheckbox>()->setChecked(true);
    // The list stayed open below the learning screen, so its view pointer still holds and another
    // adviser can be selected.
    app->stepFrames(1);
    tap(*view->btnUse);
    app->stepFrames(2);
    // This is a new screen; the earlier pointer belonged to the closed one.
    learn = learnScreen();
    ASSERT_NE(learn, nullptr);
    EXPECT_EQ(buttonText(*learn->btnLearn), "招募");
    tap(*learn->btnLearn);
    app->stepFrames(3);
    auto got = sent();
    // One request in total, though both advisers' buttons were pressed: the unmet one sent
    // nothing.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 86);
    EXPECT_EQ(got[0].second, nlohmann::json::parse(R"({"type": 1, "army_adviser_id": 42})"));
    EXPECT_EQ(learnScreen(), nullptr);
}

TEST_F(AdvisersTest, FindGoesOnlyToAKnownTargetAndClosesBothScreens) {
    auto* view = openList();
    ASSERT_NE(view, nullptr);
    auto a = adviser(51, 0, "鲁肃", {});
    // Both conditions are unmet and differ in their target: 60012 leads to a screen, 99999999 to
    // none.
    a->setConditionList(conditions({condition("武将", 1, "60012", 0), condition("声望", 1, "99999999", 0)}));
    receive(adviserList({a}));
    app->stepFrames(2);
    tap(*view->btnUse);
    app->stepFrames(2);
    auto* learn = learnScreen();
    ASSERT_NE(learn, nullptr);

    // A target that is no screen or feature is not followed, whatever calls the row.
    learn->Conditions()[1]->OnFind();
    // That row shows no find button, so OnFind() is called directly; the check inside it must hold
    // by itself. Both screens staying open shows that nothing is closed before the target is known
    // to exist.
    app->stepFrames(3);
    EXPECT_NE(learnScreen(), nullptr);
    EXPECT_NE(sm->getSceneViewer(screens::kAdviser4View), nullptr);

    learn->Conditions()[0]->OnFind();
    // From here on the view and learn pointers belong to closed screens and must not be used; the
    // checks ask the scene manager instead.
    app->stepFrames(3);
    EXPECT_EQ(learnScreen(), nullptr);
    EXPECT_EQ(sm->getSceneViewer(screens::kAdviser4View), nullptr);
    EXPECT_NE(sm->getSceneViewer(screens::kGeneralAdvanced), nullptr) << "the roster is the condition's target";
}

TEST_F(AdvisersTest, ASkillRowOpensItsDetails) {
    auto* view = openList();
    ASSERT_NE(view, nullptr);
    // With two skills there is one row, and it is for the second, skill 9.
    receive(adviserList({adviser(61, 2, "诸葛亮", {skill(8, "八阵"), skill(9, "借风")})}));
    app->stepFrames(2);
    ASSERT_EQ(view->Skills().size(), 1u);
    auto& row = *view->Skills()[0];
    // Without an enabled collider a press would not find the row, and the tap below would not show
    // it, since it calls the button directly.
    EXPECT_TRUE(row.node().getComponent<platform::ui::BoxCollider>()->enabled()) << "a drawn row can be pressed";
    EXPECT_EQ(row.spriteIcon->spriteName, "9");
    // The button script sits on the row's own node, so the whole row acts as the button.
    tap(*row.node().getComponent<com::varn::manager::UIButtonEventScript>());
    app->stepFrames(2);
    auto* info = dynamic_cast<AdviserSkillInfomationView*>(sm->getSceneViewer(screens::kAdviserSkillInfomationView));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->spriteIcon->spriteName, "9");
    EXPECT_EQ(info->labelName->text, "借风");
    EXPECT_EQ(info->labelDesc->text, "借风的说明");
    // The sent list was not emptied before, so the single entry is the opening's request; showing
    // the details added none.
    EXPECT_TRUE(sent().size() == 1u) << "only the list was asked for";
}

}  // namespace
}  // namespace tk::test
