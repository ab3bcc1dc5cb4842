// The quest screen over the real scene manager and quest cache: rows of the shown type, the
// operation button, the reward line, the tabs, the refresh bar and the cache's single changes.

#include <memory>
#include <string>
#include <vector>

#include "commerce/CommerceFixture.h"
#include "commerce/TaskInfoScript.h"
#include "commerce/TaskViewScript.h"
#include "data/cache/TaskManager.h"
#include "framework/Color_.h"
#include "protocol/items/Quest.h"
#include "protocol/rules/ScreenIds.h"

namespace tk::test {
namespace {

using com::varn::commerce::TaskListItemViewScript;
using com::varn::commerce::TaskViewScript;
using com::varn::data::cache::task::TaskManager;

std::shared_ptr<msg::QuestResponse> quest(int id, int type, int state, const std::string& target = "60045") {
    auto q = std::make_shared<msg::QuestResponse>();
    q->setQuestID(id);
    q->setQuestType(static_cast<std::uint8_t>(type));
    q->setQuestName("任务" + std::to_string(id));
    q->setQuestTrait(2);
    q->setQuestDesc("击败山贼");
    q->setQuestTargetProgressDesc("(0/1)");
    q->setQuestState(static_cast<std::uint8_t>(state));
    q->setQuestTarget(target);
    q->setMoney(100);
    return q;
}

std::shared_ptr<msg::QuestListResponse> questList(int type, std::vector<std::shared_ptr<msg::QuestResponse>> list) {
    auto l = std::make_shared<msg::QuestListResponse>();
    l->setType(static_cast<std::uint8_t>(type));
    l->setTimes(1);
    l->setMaxTimes(5);
    l->setRefeshGold(20);
    l->setQuestResponseList(std::make_shared<std::vector<std::shared_ptr<msg::QuestResponse>>>(std::move(list)));
    return l;
}

class QuestScreenTest : public CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        TaskManager::resetInstance();
    }
    void TearDown() override {
        TaskManager::resetInstance();
        CommerceTest::TearDown();
    }
    TaskViewScript* openQuests(int type) {
        TaskManager::instance().navipaneIndex = type;
        auto* s = open<TaskViewScript>(screens::kTask);
        app->advance(1.0);  // the rows slide in
        return s;
    }
    // The shown rows as "name|operation text or -" in order.
    static std::vector<std::string> rows(const TaskViewScript& s) {
        std::vector<std::string> out;
        for (const auto& ref : s.taskList) {
            const TaskListItemViewScript* r = ref.get();
            if (!r) continue;
            const bool up = r->btnUp && r->btnUp->activeSelf();
            out.push_back(r->labelTitle->text + "|" + (up ? r->labelTaskOperation->text : "-"));
        }
        return out;
    }
    // The quest requests since the last call, as (type, questType, questID).
    std::vector<std::vector<int>> questRequests() {
        std::vector<std::vector<int>> out;
        for (const auto& r : sent()) {
            EXPECT_EQ(r.id, 38);
            out.push_back({r.fields.value("type", -1), r.fields.value("questType", -1), r.fields.value("questID", -1)});
        }
        return out;
    }
    // The tabs whose "chosen" frame is up.
    platform::Node* node(const std::string& path) {
        auto* screen = sm->getSceneViewer(screens::kTask);
        return screen ? screen->node().find(path) : nullptr;
    }
    std::vector<std::string> chosenTabs() {
        std::vector<std::string> out;
        for (const char* tab : {"TabMain", "TabDaily"}) {
            const platform::Node* mark = node(std::string(tab) + "/Mark");
            if (mark && mark->activeInHierarchy()) out.emplace_back(tab);
        }
        return out;
    }
    void tapRow(int questId, const std::string& button) { tap(std::string("TaskView/Rows/Grid/Task") + std::to_string(questId) + "/" + button); }
};

TEST_F(QuestScreenTest, OpensOnTheCachedTypeAndAsksOnlyWhenItHoldsNone) {
    TaskManager::instance().setResponse(questList(0, {quest(1, 0, 0), quest(2, 0, 2), quest(3, 0, 0, "0#0")}));
    TaskViewScript* s = openQuests(0);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(questRequests().empty());
    // Claimable first; an unfinished quest with nowhere to go has no button.
    EXPECT_EQ(rows(*s), (std::vector<std::string>{"任务2|领取", "任务1|前往", "任务3|-"}));
    EXPECT_EQ(s->taskList[1]->labelDesc->text, "击败山贼(0/1)");
    EXPECT_EQ(chosenTabs(), std::vector<std::string>{"TabMain"});

    // The daily tab holds none: cleared and asked for.
    tap("TaskView/TabDaily");
    EXPECT_TRUE(rows(*s).empty());
    EXPECT_EQ(chosenTabs(), std::vector<std::string>{"TabDaily"});
    EXPECT_EQ(questRequests(), (std::vector<std::vector<int>>{{0, 2, 0}}));
    tap("TaskView/TabDaily");
    EXPECT_TRUE(questRequests().empty()) << "the current tab sends nothing";
    TaskManager::instance().setResponse(questList(2, {quest(7, 2, 0)}));
    EXPECT_EQ(rows(*s), std::vector<std::string>{"任务7|前往"});
    EXPECT_EQ(s->updateBar->labelTaskNum->text, "1 / 5");
    EXPECT_EQ(s->updateBar->labelUpdateGold->text, "(20元宝)");
    tap("TaskView/UpdateBar/Button");
    EXPECT_EQ(questRequests(), (std::vector<std::vector<int>>{{2, 2, 0}}));

    // Back to the cached main quests: no request.
    tap("TaskView/TabMain");
    EXPECT_EQ(rows(*s).size(), 3u);
    EXPECT_TRUE(questRequests().empty());

    // Closing the screen puts the cache back on the main quests.
    TaskManager::instance().navipaneIndex = 2;
    sm->RemoveScene(screens::kTask);
    app->stepFrames(2);
    EXPECT_EQ(TaskManager::instance().navipaneIndex, 0);
}

TEST_F(QuestScreenTest, EmptyCacheAsksForTheTypeTheScreenOpensOn) {
    TaskViewScript* s = openQuests(2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(questRequests(), (std::vector<std::vector<int>>{{0, 2, 0}}));
    EXPECT_TRUE(rows(*s).empty());
}

TEST_F(QuestScreenTest, RowDrawsQualityRewardAndItemLayout) {
    auto plain = quest(1, 0, 0);
    plain->setQuestTrait(0);
    plain->setExploit(5);
    plain->setGold(3);
    plain->setExp(40);
    plain->setToken(2);
    auto high = quest(2, 0, 0);
    high->setQuestTrait(7);
    high->setItemID(900);
    auto withDetail = quest(3, 0, 0);
    withDetail->setItemID(901);
    auto d = std::make_shared<msg::ItemDetailResponse>();
    d->setGoodsName("青龙刀");
    d->setIconID(4001);
    d->setTrait(4);
    withDetail->setItemDetailResponse(d);
    TaskManager::instance().setResponse(questList(0, {plain, high, withDetail}));
    TaskViewScript* s = openQuests(0);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->taskList.size(), 3u);

    // An unknown quality is drawn and kept as the first.
    EXPECT_EQ(plain->QuestTrait(), 1);
    EXPECT_EQ(high->QuestTrait(), 1);
    const auto first = com::varn::manager::Color_::GetTraitColor(1);
    EXPECT_EQ(s->taskList[0]->labelTitle->color, first);
    EXPECT_EQ(s->taskList[1]->labelTitle->color, first);

    // Fixed order, each part followed by a space.
    const TaskListItemViewScript& r0 = *s->taskList[0];
    EXPECT_EQ(r0.labelAward2->text, "军功+5 铜钱+100 经验+40 元宝+3 军令+2 ");
    EXPECT_FALSE(r0.T1->activeSelf());
    EXPECT_TRUE(r0.T2->activeSelf());
    EXPECT_FALSE(r0.btnDown->activeSelf());
    // An item without its detail: the item layout, the reward in the second label.
    const TaskListItemViewScript& r1 = *s->taskList[1];
    EXPECT_TRUE(r1.T1->activeSelf());
    EXPECT_EQ(r1.labelAward2->text, "铜钱+100 ");
    const TaskListItemViewScript& r2 = *s->taskList[2];
    EXPECT_EQ(r2.labelAwardItemName->text, "青龙刀");
    EXPECT_EQ(r2.labelAwardItemName->color, com::varn::manager::Color_::GetTraitColor(4));
    EXPECT_EQ(r2.labelAward->text, "铜钱+100 ");
    EXPECT_EQ(r2.itemIcon->spriteName, "4001");
}

TEST_F(QuestScreenTest, RowButtonsClaimFinishAtOnceOrGoToTheTarget) {
    TaskManager::instance().setResponse(questList(0, {quest(1, 0, 0, "60045"), quest(2, 0, 2)}));
    TaskViewScript* s = openQuests(0);
    ASSERT_NE(s, nullptr);
    // Only an unfinished quest can be finished at once.
    ASSERT_NE(node("Rows/Grid/Task2/BtnFinish"), nullptr);
    EXPECT_FALSE(node("Rows/Grid/Task2/BtnFinish")->activeSelf());
    EXPECT_TRUE(node("Rows/Grid/Task1/BtnFinish")->activeSelf());
    tapRow(2, "BtnUp");
    tapRow(1, "BtnFinish");
    EXPECT_EQ(questRequests(), (std::vector<std::vector<int>>{{1, 0, 2}, {3, 0, 1}}));
    EXPECT_NE(sm->getSceneViewer(screens::kTask), nullptr) << "a claim waits for the answer";

    // The claim's answer takes the row away and leaves the others' rows as they are.
    TaskListItemViewScript* kept = s->taskList[1].get();
    msg::QuestProgressResponse claimed;
    claimed.setType(1);
    claimed.setQuestID(2);
    claimed.setQuestType(0);
    TaskManager::instance().UpdateQuestInfo(claimed);
    ASSERT_EQ(s->taskList.size(), 1u);
    EXPECT_EQ(s->taskList[0].get(), kept);

    // A single add of the other type is ignored; one of this type is appended and can go.
    auto& cache = TaskManager::instance();
    cache.Add(std::make_shared<com::varn::data::cache::task::TaskItem>(quest(8, 2, 0)));
    EXPECT_EQ(s->taskList.size(), 1u);
    cache.Add(std::make_shared<com::varn::data::cache::task::TaskItem>(quest(9, 0, 0, "60045")));
    ASSERT_EQ(s->taskList.size(), 2u);
    app->stepFrames(1);
    tapRow(9, "BtnUp");
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kTask), nullptr) << "going closes the quest screen";
    EXPECT_NE(sm->getSceneViewer(screens::kQianDaoViewScript), nullptr);
}

// The tracker panel, made in code the way a host template sets it up.
TEST_F(QuestScreenTest, TrackerFollowsTheNoticeClaimsAndOpensTheScreenOnItsType) {
    using com::varn::commerce::TaskInfoScript;
    platform::Node& panel = app->scene().createRoot("Tracker");
    platform::Node& state = panel.createChild("State");
    platform::Node& accept = panel.createChild("Accept");
    platform::Node& icon = panel.createChild("Icon");
    auto& name = panel.createChild("Name").addComponent<platform::ui::Label>();
    auto& tracker = panel.addComponent<TaskInfoScript>();
    tracker.labelTaskName = &name;
    tracker.labelTaskState = &state.addComponent<platform::ui::Label>();
    tracker.spriteIcon = &icon.addComponent<platform::ui::Sprite>();
    tracker.acceptTaskButton = &accept;
    app->stepFrames(1);

    auto notice = std::make_shared<msg::QuestNotifyResponse>();
    notice->setQuestID(55);
    notice->setQuestName("招兵买马");
    notice->setQuestType(2);
    notice->setQuestState(0);
    TaskManager::instance().setNotifyResponse(notice);
    EXPECT_EQ(name.text, "招兵买马");
    EXPECT_TRUE(state.activeSelf());
    EXPECT_FALSE(accept.activeSelf());
    EXPECT_FALSE(icon.activeSelf()) << "no icon id";

    auto done = std::make_shared<msg::QuestNotifyResponse>(*notice);
    done->setQuestState(2);
    done->setQuestIcon(1200503);
    TaskManager::instance().setNotifyResponse(done);
    EXPECT_FALSE(state.activeSelf());
    EXPECT_TRUE(accept.activeSelf());
    EXPECT_EQ(tracker.spriteIcon->spriteName, "1200503");
    tracker.OnPressAcceptTask();
    EXPECT_EQ(questRequests(), (std::vector<std::vector<int>>{{1, 2, 55}}));

    // A tap opens the quest screen on the notice's type, which asks for it.
    tracker.OnPressTask();
    app->stepFrames(2);
    EXPECT_NE(sm->getSceneViewer(screens::kTask), nullptr);
    EXPECT_EQ(TaskManager::instance().navipaneIndex, 2);
    EXPECT_EQ(questRequests(), (std::vector<std::vector<int>>{{0, 2, 0}}));

    // Disabled, it no longer follows the cache.
    panel.setActive(false);
    TaskManager::instance().setNotifyResponse(notice);
    EXPECT_FALSE(state.activeSelf());
}

}  // namespace
}  // namespace tk::test
