// The activity list and the activity quests over the real scene manager and quest cache: the
// rows the server's lists draw, joining, selecting a quest, claiming its reward, and the
// cache's single changes moving the selection.

#include <memory>
#include <string>
#include <vector>

#include "commerce/ActivityViews.h"
#include "commerce/CommerceFixture.h"
#include "data/cache/TaskManager.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "protocol/items/Activity.h"
#include "protocol/items/Quest.h"
#include "protocol/rules/ScreenIds.h"

namespace tk::test {
namespace {

using com::varn::commerce::ActiveteListViewScript;
using com::varn::commerce::WonderfulActivityViewScript;
using com::varn::data::cache::task::TaskManager;

// Texts and icon are derived from the arguments, so an expected row can be worked out by hand:
// activity(3, "国战", 1) gets icon 703 and the details "国战期间奖励翻倍". Id and state are narrowed to one
// byte, so both must stay within 0 to 255.
std::shared_ptr<msg::ActivityResponse> activity(int id, const std::string& name, int state) {
    auto a = std::make_shared<msg::ActivityResponse>();
    a->setActivityId(static_cast<std::uint8_t>(id));
    a->setActivityName(name);
    a->setDateTime("12月1日-12月7日");
    a->setIcon(700 + id);
    a->setDetails(name + "期间奖励翻倍");
    a->setState(static_cast<std::uint8_t>(state));
    return a;
}

// Takes the rows by value and moves them into a new shared vector. An empty argument still yields
// a list object with an empty vector inside, never a null one.
std::shared_ptr<msg::ListActivityResponse> activities(std::vector<std::shared_ptr<msg::ActivityResponse>> list) {
    auto l = std::make_shared<msg::ListActivityResponse>();
    l->setListActivity(std::make_shared<std::vector<std::shared_ptr<msg::ActivityResponse>>>(std::move(list)));
    return l;
}

// All three texts carry the id, which lets shown() prove that the detail block and the checked row
// belong to the same quest: id 11 gives 活动11, 活动说明11 and 进度11. The state decides the reward
// button: 2 can be claimed, 1 shows it disabled, 0 hides it.
std::shared_ptr<msg::QuestResponse> quest(int id, int state) {
    auto q = std::make_shared<msg::QuestResponse>();
    q->setQuestID(id);
    q->setQuestType(TaskManager::TASK_Activity);
    q->setQuestName("活动" + std::to_string(id));
    q->setQuestDesc("活动说明" + std::to_string(id));
    q->setQuestTargetProgressDesc("进度" + std::to_string(id));
    q->setQuestState(static_cast<std::uint8_t>(state));
    return q;
}

// The quest type is set on the list here and on each quest in quest(), and the two have to agree
// for the list to stand for activity quests.
std::shared_ptr<msg::QuestListResponse> quests(std::vector<std::shared_ptr<msg::QuestResponse>> list) {
    auto l = std::make_shared<msg::QuestListResponse>();
    l->setType(TaskManager::TASK_Activity);
    l->setQuestResponseList(std::make_shared<std::vector<std::shared_ptr<msg::QuestResponse>>>(std::move(list)));
    return l;
}

// Adds a fresh quest cache to the commerce fixture, plus helpers that flatten a view into strings
// so that one comparison covers rows, selection and details together.
class ActivityTest : public CommerceTest {
protected:
    // The task cache is a process-wide singleton, so quests or a pane index left by an earlier
    // test would otherwise decide whether the quest view asks the server on opening.
    void SetUp() override {
        CommerceTest::SetUp();
        TaskManager::resetInstance();
    }
    // Mirrors SetUp: the cache is reset first, while the base fixture is still up.
    void TearDown() override {
        TaskManager::resetInstance();
        CommerceTest::TearDown();
    }
    // The rows as "name|time|details|state|join" ("-" without a join button).
    static std::vector<std::string> listRows(const ActiveteListViewScript& s) {
        std::vector<std::string> out;
        // Rows whose reference is empty are skipped, so an index in the result matches an index in
        // s.rows only while every reference is live.
        for (const auto& ref : s.rows)
            if (const auto* r = ref.get())
                out.push_back(r->labelActiveName->text + "|" + r->labelActiveTime->text + "|" + r->labelActiveInfo->text + "|" +
                              r->labelTip->text + "|" + (r->button->activeSelf() ? "join" : "-"));
        return out;
    }
    // The quest rows' names, "*" marking the checked one, and the detail texts.
    static std::string shown(const WonderfulActivityViewScript& s) {
        std::string out;
        for (const auto& ref : s.activityList)
            if (const auto* r = ref.get()) out += r->labelActivityName->text + (r->checkBox->isChecked() ? "* " : " ");
        return out + "| " + s.labelActivityTitle->text + " / " + s.labelActivityInfo->text + " / " + s.labelActivityReward->text;
    }
    // Reads through sent(), so the requests are used up and the next call reports only newer ones.
    // A field absent from a request is read as -1, which no expectation here uses, so a missing
    // field fails the comparison instead of passing as 0.
    std::vector<std::vector<int>> questRequests() {
        std::vector<std::vector<int>> out;
        for (const auto& r : sent()) {
            EXPECT_EQ(r.id, 38);
            out.push_back({r.fields.value("type", -1), r.fields.value("questType", -1), r.fields.value("questID", -1)});
        }
        return out;
    }
    WonderfulActivityViewScript* openQuests() { return open<WonderfulActivityViewScript>(screens::kWonderfulActivity); }
};

TEST_F(ActivityTest, TheListAsksOnOpeningAndDrawsEachListInPlaceOfTheLast) {
    auto* s = open<ActiveteListViewScript>(screens::kActiveteList);
    ASSERT_NE(s, nullptr);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 45);
    EXPECT_EQ(requests[0].fields.value("type", -1), 0);

    // Through the dispatcher's target, as response 78 arrives. A state the text list has no
    // entry for shows no state text.
    auto* target = sm->getSceneViewer<com::varn::manager::targets::IActiveteListViewScript>(screens::kActiveteList);
    ASSERT_NE(target, nullptr);
    // The three states cover the three outcomes: 1 is joinable and has a button, 0 has a text but
    // no button, and 9 lies outside the text list, so its state column is empty.
    target->setResponse(activities({activity(3, "国战", 1), activity(4, "寻宝", 0), activity(5, "比武", 9)}));
    app->advance(1.0);
    EXPECT_EQ(listRows(*s), (std::vector<std::string>{"国战|12月1日-12月7日|国战期间奖励翻倍|可参加|join",
                                                      "寻宝|12月1日-12月7日|寻宝期间奖励翻倍|未开始|-",
                                                      "比武|12月1日-12月7日|比武期间奖励翻倍||-"}));
    // 700 + 3, from the id given to activity().
    EXPECT_EQ(s->rows[0]->spriteIcon->spriteName, "703");

    // A second list replaces the first: the rows are not doubled.
    target->setResponse(activities({activity(4, "寻宝", 2)}));
    app->advance(1.0);
    EXPECT_EQ(listRows(*s), std::vector<std::string>{"寻宝|12月1日-12月7日|寻宝期间奖励翻倍|已结束|-"});
    // Counting the grid's child nodes as well catches a redraw that empties the rows vector but
    // leaves the old row nodes in the scene.
    EXPECT_EQ(s->grid->node().children().size(), 1u);
}

TEST_F(ActivityTest, JoiningSendsTheActivityAndClosesTheList) {
    auto* s = open<ActiveteListViewScript>(screens::kActiveteList);
    ASSERT_NE(s, nullptr);
    // The joinable activity is deliberately second, so that its row index, 1, differs from its id,
    // 3.
    s->setResponse(activities({activity(4, "寻宝", 0), activity(3, "国战", 1)}));
    app->advance(1.0);
    // Drops the request made on opening, leaving just the join request to be counted below.
    sent();
    tap("ActiveteList/Rows/Grid/Activity1/BtnJoin");
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 45);
    // Joining uses the same request id as opening the list, so type tells them apart: 0 on
    // opening, and here 3, which equals the joined activity's id and not its row index.
    EXPECT_EQ(requests[0].fields.value("type", -1), 3);
    app->advance(1.0);
    EXPECT_EQ(sm->getSceneViewer<ActiveteListViewScript>(screens::kActiveteList), nullptr);
}

TEST_F(ActivityTest, QuestsOpenOnTheCacheOrAskAndClaimOnlyAFinishedQuest) {
    // Nothing cached: asked for, and drawn from the cache's list.
    auto* s = openQuests();
    ASSERT_NE(s, nullptr);
    // One request with type 0 and quest id 0 asks for the list; a claim has type 1 and a real
    // quest id.
    EXPECT_EQ(questRequests(), (std::vector<std::vector<int>>{{0, 8, 0}}));
    EXPECT_EQ(TaskManager::instance().navipaneIndex, TaskManager::TASK_Activity);
    // The response goes to the cache, not to the view. The view has to pick it up from there, and
    // it selects the first row without a tap.
    TaskManager::instance().setResponse(quests({quest(11, 2), quest(12, 1), quest(13, 0)}));
    app->step();
    EXPECT_EQ(shown(*s), "活动11* 活动12 活动13 | 活动11 / 活动说明11 / 进度11");

    // Each case names a grid row by its zero-based index and gives the expected button state and
    // the requests that accepting the reward may send.
    struct Case {
        const char* row;
        bool shownButton, enabled;
        std::vector<std::vector<int>> sent;
    };
    for (const Case& c : {Case{"0", true, true, {{1, 8, 11}}}, Case{"1", true, false, {}}, Case{"2", false, false, {}}}) {
        SCOPED_TRACE(c.row);
        tap(std::string("WonderfulActivity/List/Grid/") + c.row);
        EXPECT_EQ(s->objReward->activeSelf(), c.shownButton);
        // The enabled flag matters only while the button is visible, so the hidden case does not
        // look at it.
        if (c.shownButton) {
            EXPECT_EQ(s->objReward->getComponent<com::varn::manager::UIButtonEventScript>()->enabled(), c.enabled);
        }
        // Called directly instead of tapping, because a tap could be stopped by a disabled or
        // hidden button. This way the view's own check on the quest state is what keeps rows 1 and
        // 2 from sending a claim.
        s->OnAcceptReward();
        EXPECT_EQ(questRequests(), c.sent);
    }

    // Closing puts the cache back on the main quests; opening again uses the cached list.
    sm->RemoveScene(screens::kWonderfulActivity);
    app->stepFrames(2);
    EXPECT_EQ(TaskManager::instance().navipaneIndex, 0);
    // The earlier pointer belongs to the removed scene, so s has to be fetched again before it is
    // used.
    s = openQuests();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(questRequests().empty());
    EXPECT_EQ(s->activityList.size(), 3u);
}

TEST_F(ActivityTest, RemovingAQuestMovesTheSelectionOnlyWhenItWasSelected) {
    // Filled before opening, so the view draws from the cache at once.
    TaskManager::instance().setResponse(quests({quest(1, 1), quest(2, 1), quest(3, 1)}));
    auto* s = openQuests();
    ASSERT_NE(s, nullptr);
    tap("WonderfulActivity/List/Grid/1");
    EXPECT_EQ(shown(*s), "活动1 活动2* 活动3 | 活动2 / 活动说明2 / 进度2");

    auto& tasks = TaskManager::instance();
    // A newly built quest with the same id is passed, so the cache has to match by content and not
    // by pointer. No frame is stepped before the check: the view must already have been updated
    // when RemoveQuest returns.
    tasks.RemoveQuest(quest(3, 1));
    EXPECT_EQ(shown(*s), "活动1 活动2* | 活动2 / 活动说明2 / 进度2");
    // Now the checked quest goes, and both the check mark and the detail texts move to the first
    // one left.
    tasks.RemoveQuest(quest(2, 1));
    EXPECT_EQ(shown(*s), "活动1* | 活动1 / 活动说明1 / 进度1");
    // With nothing left to select, the details are cleared and the reward button is hidden, so no
    // text of a removed quest stays on screen.
    tasks.RemoveQuest(quest(1, 1));
    EXPECT_EQ(shown(*s), "|  /  / ");
    EXPECT_FALSE(s->objReward->activeSelf());
}

}  // namespace
}  // namespace tk::test
