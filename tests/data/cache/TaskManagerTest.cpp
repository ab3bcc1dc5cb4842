// The task cache: quest lists merged per type, the shown type's sorted list, progress and
// endings, the daily info and the notice, and what the tutorial engine learns.

#include "CacheTestSupport.h"

#include "protocol/items/Quest.h"

namespace tk::test::cache {
namespace {

using namespace com::varn::messages;
using c::task::TaskManager;

// Works on the TaskManager singleton, which starts out showing the main type: a main list appears
// at once, a daily list only after OnSwitch.
class TaskManagerTest : public CacheTest {
protected:
    TaskManager& tm() { return TaskManager::instance(); }
    void mainList() { tm().setResponse(fixture<QuestListResponse>("quests_main.json")); }
    void dailyList() { tm().setResponse(fixture<QuestListResponse>("quests_daily.json")); }
    // Joins what the observer and the hooks recorded and empties both, so a bare call also serves
    // to discard earlier entries. Observer entries come first in the result whatever the real
    // interleaving was.
    std::vector<std::string> all(RecordingUpdater& u) {
        auto a = u.take();
        auto b = hooks.take();
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(TaskManagerTest, RegisterBeforeAnythingGivesNoListAndTwoEmptyNotices) {
    RecordingUpdater u;
    tm().regist(&u);
    tm().regist(&u);
    // All three entries belong to the first registration: the list, the daily info and the notice,
    // each still empty. Registering the same observer again sends nothing more.
    EXPECT_EQ(u.take(), (std::vector<std::string>{"list(none)", "Update none", "Update none"}));
    tm().unregist(&u);
}

// A new observer gets the shown list; every observer, the earlier ones too, gets the daily info
// and the latest notice again.
TEST_F(TaskManagerTest, ALaterObserverGetsTheListAndEveryObserverTheDailyInfoAndNotice) {
    RecordingUpdater u;
    tm().regist(&u);
    dailyList();
    u.take();
    RecordingUpdater later;
    tm().regist(&later);
    // The list is none because the main type is shown and only daily quests have arrived. The info
    // does not depend on the shown type: 3/20 is the times and neendGold of the daily list.
    EXPECT_EQ(later.take(), (std::vector<std::string>{"list(none)", "Update info:3/20", "Update none"}));
    EXPECT_EQ(u.take(), (std::vector<std::string>{"Update info:3/20", "Update none"}));
    tm().unregist(&later);
    tm().unregist(&u);
}

TEST_F(TaskManagerTest, AQuestListIsSortedByStateThenIdAndTheGuideLearnsEveryQuest) {
    RecordingUpdater u;
    tm().regist(&u);
    u.take();
    mainList();
    // Higher states come first and equal states go by ascending id: quest 3 has state 2, quests 4
    // and 5 have state 1. The guide receives id and state in an order of its own, 5, 3, 4, so it
    // does not follow the sorted list.
    EXPECT_EQ(all(u), (std::vector<std::string>{"list[task:3,task:4,task:5]", "Update info:0/0", "setTask 5 1",
                                                "setTask 3 2", "setTask 4 1"}));
    EXPECT_FALSE(tm().SendFlag());
}

TEST_F(TaskManagerTest, SwitchingTabsShowsOneTypeAndSaysWhetherToAsk) {
    mainList();
    RecordingUpdater u;
    tm().regist(&u);
    u.take();
    // True means the chosen type has no cached list yet. Observers are still told at once, with no
    // list and the counters of the last response.
    EXPECT_TRUE(tm().OnSwitch(TaskManager::TASK_Daily));
    EXPECT_EQ(u.take(), (std::vector<std::string>{"list(none)", "Update info:0/0"}));
    dailyList();
    EXPECT_EQ(u.take(), (std::vector<std::string>{"list[task:21]", "Update info:3/20"}));
    // Both types are cached by now, so neither switch asks for a list, and the main quests
    // survived the time the daily tab was shown.
    EXPECT_FALSE(tm().OnSwitch(TaskManager::TASK_Main));
    EXPECT_FALSE(tm().OnSwitch(TaskManager::TASK_Daily));
    EXPECT_EQ(tm().findTaskListByType(TaskManager::TASK_Main)->size(), 3u);
}

TEST_F(TaskManagerTest, ALaterListMergesIntoTheCache) {
    mainList();
    // Quest 4 is already cached and gets replaced, quest 9 is new, so three quests become four.
    // The states are then 3 for quest 4, 2 for quest 3, 1 for quest 5 and 0 for quest 9, which
    // puts 4 first and 9 last.
    tm().setResponse(fromJson<QuestListResponse>(
        R"({"type":0,"questResponseList":[{"questID":4,"questType":0,"questState":3,"questName":"新"},
                                          {"questID":9,"questType":0,"questState":0}]})"));
    auto list = tm().findTaskListByType(0);
    ASSERT_EQ(list->size(), 4u);
    EXPECT_EQ(tm().GetTaskById(4)->QuestName(), "新");
    // Quest 5 is absent from the second list and keeps its first name, so a list does not replace
    // the whole type.
    EXPECT_EQ(tm().GetTaskById(5)->QuestName(), "甲");
    EXPECT_EQ(describe((*list)[0]), "task:4");
    EXPECT_EQ(describe((*list)[3]), "task:9");
    // A list without quests still updates the daily info.
    tm().setResponse(fromJson<QuestListResponse>(R"({"type":2,"times":8,"neendGold":2})"));
    EXPECT_EQ(tm().TaskInfo()->times, 8);
    EXPECT_EQ(tm().Items()->size(), 4u);
}

TEST_F(TaskManagerTest, ANewQuestIsAddedThenShownInItsPlace) {
    mainList();
    RecordingUpdater u;
    tm().regist(&u);
    all(u);
    tm().UpdateQuest(fromJson<QuestResponse>(R"({"questID":1,"questType":0,"questState":1})"));
    // Observers hear of the addition before the sorted list. Quest 1 has state 1, so it lands
    // behind quest 3 with state 2 and ahead of 4 and 5 by id. No setTask entry is expected,
    // although the hooks are included in the comparison.
    EXPECT_EQ(all(u), (std::vector<std::string>{"Add task:1", "list[task:3,task:1,task:4,task:5]"}));
}

TEST_F(TaskManagerTest, ProgressMovesAQuestAndTheGuideLearnsAfterTheObservers) {
    mainList();
    RecordingUpdater u;
    tm().regist(&u);
    all(u);
    tm().UpdateQuestInfo(*fromJson<QuestProgressResponse>(
        R"({"type":0,"questID":5,"questType":0,"questState":2,"questTargetProgressDesc":"3/3"})"));
    // Quest 5 rises from state 1 to 2, ties with quest 3 and follows it by id, leaving quest 4
    // last.
    EXPECT_EQ(all(u), (std::vector<std::string>{"list[task:3,task:5,task:4]", "setTask 5 2"}));
    EXPECT_EQ(tm().GetTaskById(5)->QuestTargetProgressDesc(), "3/3");

    // Quest 99 is not cached, so type 0 progress for it reaches neither the observers nor the
    // guide, even though it carries a times value.
    tm().UpdateQuestInfo(*fromJson<QuestProgressResponse>(R"({"type":0,"questID":99,"questType":3,"times":1})"));
    EXPECT_TRUE(all(u).empty());
}

TEST_F(TaskManagerTest, AnEndedQuestLeavesAndTheDailyInfoFollowsTheLastList) {
    dailyList();
    mainList();
    RecordingUpdater u;
    tm().regist(&u);
    u.take();
    // Type 1 ends a quest: it is removed by id, and the observers get the removal and the info
    // instead of a whole new list.
    tm().UpdateQuestInfo(*fromJson<QuestProgressResponse>(R"({"type":1,"questID":3,"questType":0})"));
    // The last list (main) carries no daily counters.
    EXPECT_EQ(u.take(), (std::vector<std::string>{"Remove task:3", "Update info:0/0"}));

    // Type 2 only changes the daily counters. Quest 4 is cached, yet it is neither removed nor
    // moved.
    tm().UpdateQuestInfo(*fromJson<QuestProgressResponse>(
        R"({"type":2,"questID":4,"questType":3,"times":6,"neendGold":30})"));
    EXPECT_EQ(u.take(), std::vector<std::string>{"Update info:6/30"});
}

TEST_F(TaskManagerTest, TheLatestNoticeGoesToEveryObserver) {
    RecordingUpdater u;
    tm().regist(&u);
    u.take();
    // No quest list has been loaded, so a notice does not need its quest to be in the cache.
    tm().setNotifyResponse(fromJson<QuestNotifyResponse>(R"({"questID":3,"questState":2})"));
    EXPECT_EQ(u.take(), std::vector<std::string>{"Update notice"});
    EXPECT_EQ(tm().TaskNotify()->NotifyResponse->QuestID(), 3);
}

}  // namespace
}  // namespace tk::test::cache
