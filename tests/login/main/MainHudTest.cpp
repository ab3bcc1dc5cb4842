// The main HUD on the conquest map: the player's numbers and their updates, the
// status line on the ticker, the task tracker, the chat ticker and the activity
// hint; and the reduced HUD.

#include "MainFixture.h"

#include <regex>

#include "data/cache/MessageManager.h"
#include "login/main/MainUI_New.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/Social.h"
#include "protocol/items/Hint.h"
#include "protocol/items/Quest.h"

namespace tk::test {
namespace {

using com::varn::data::cache::task::TaskItem;
using com::varn::data::cache::task::TaskManager;
using com::varn::manager::mainui::ActiviteType;
using com::varn::manager::mainui::IActiviteUpdater;
using com::varn::manager::mainui::IChatUpdater;
using com::varn::manager::mainui::MainUI_New;
using com::varn::manager::mainui::SkipHintItem;
using com::varn::messages::ChatResponse;
using com::varn::messages::QuestNotifyResponse;
using com::varn::messages::QuestResponse;
using com::varn::messages::SkipHintResponse;

std::string mainHudTestText(const platform::ComponentRef<platform::ui::Label>& l) { return l ? l->text : "<none>"; }

// Sets the cached player properties that the HUD copies into its labels. Called before the HUD
// opens, it exercises the replay at registration; a single set() afterwards exercises a live
// update. The amounts lie on both sides of the abbreviation steps: 888 stays as it is, 1234567 is
// shortened to ten-thousands and 123456789 to hundred-millions.
void fillPlayer() {
    set(Property::userName, std::string("赵子龙"));
    set(Property::playerLevel, std::int32_t{35});
    set(Property::vipLvl, std::int32_t{5});
    set(Property::money, std::int64_t{1234567});
    set(Property::gold, std::int32_t{888});
    set(Property::fight_capacity, std::int64_t{123456789});
    set(Property::exp, std::int32_t{50});
    set(Property::expNextLevel, std::int32_t{200});
    set(Property::clan, std::uint8_t{2});
    set(Property::icon, std::int32_t{1001});
    set(Property::token, std::int32_t{40});
    set(Property::recruit_money, std::int32_t{7});
    set(Property::exploit, std::int32_t{3000000});
    set(Property::officer_name, std::string("偏将军"));
    set(Property::clan_office, std::string("太守"));
}

class MainHudTest : public MainTest {};

// Goes through three stages on one HUD: values replayed at opening, values changed while it is
// visible, and a value changed while its host is inactive. The order matters, because the later
// checks rely on the texts left by the earlier ones.
TEST_F(MainHudTest, ShowsThePlayersNumbersAndFollowsTheirUpdates) {
    fillPlayer();
    MainUI* hud = openMain();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(mainHudTestText(hud->labelPlayerName), "赵子龙");
    // One level property feeds three labels, so all three are checked.
    EXPECT_EQ(mainHudTestText(hud->labelPlayerLevel), "35");
    EXPECT_EQ(mainHudTestText(hud->labelLV), "35");
    EXPECT_EQ(mainHudTestText(hud->labelJW), "35");
    EXPECT_EQ(mainHudTestText(hud->labelVipLevel), "5");
    // Shortened amounts drop the fraction: 1234567 / 10000 is 123.4567 and shows as 123万.
    EXPECT_EQ(mainHudTestText(hud->labelMoney), "123万");
    EXPECT_EQ(mainHudTestText(hud->labelTongQian), "123万");
    EXPECT_EQ(mainHudTestText(hud->labelGold), "888");
    // From a hundred million on the unit changes: 123456789 / 100000000 is 1.23, cut to 1亿.
    EXPECT_EQ(mainHudTestText(hud->labelPlayerFightPower), "1亿");
    EXPECT_EQ(mainHudTestText(hud->labelJunGong), "300万");
    EXPECT_EQ(mainHudTestText(hud->labelJunLing), "40");
    EXPECT_EQ(mainHudTestText(hud->labelYuShi), "7");
    EXPECT_EQ(mainHudTestText(hud->labelGJ), "蜀");
    EXPECT_EQ(mainHudTestText(hud->labelGZ), "偏将军");
    EXPECT_EQ(mainHudTestText(hud->labelZW), "太守");
    EXPECT_EQ(hud->spritePlayerIcon->spriteName, "1001");
    // The bar holds the fraction of the level that is done, 50 / 200 = 0.25, and both sliders get
    // the same value.
    EXPECT_FLOAT_EQ(hud->sliderExp->value(), 0.25f);
    EXPECT_FLOAT_EQ(hud->sliderExp2->value(), 0.25f);
    EXPECT_EQ(mainHudTestText(hud->labelJY), "50/200");

    set(Property::gold, std::int32_t{1000001});
    set(Property::clan, std::uint8_t{4});
    set(Property::exp, std::int32_t{150});
    // 1000001 / 10000 is 100.0001, so the odd one vanishes from the text.
    EXPECT_EQ(mainHudTestText(hud->labelGold), "100万");
    // A clan number without a name leaves the label alone: the text of clan 2 stays instead of
    // turning empty.
    EXPECT_EQ(mainHudTestText(hud->labelGJ), "蜀") << "clan 4 has no name";
    // Only the experience changed; the earlier 200 for the next level is still used, so 150 / 200
    // gives 0.75.
    EXPECT_FLOAT_EQ(hud->sliderExp->value(), 0.75f);

    // A hidden host stops the updates; showing it again replays the current values.
    platform::Node& host = hud->ParentViewer()->node();
    // The viewer that hosts the HUD is switched off here, not the HUD's own node, so the HUD has
    // to react to the state of its parent.
    host.setActive(false);
    set(Property::userName, std::string("马超"));
    EXPECT_EQ(mainHudTestText(hud->labelPlayerName), "赵子龙");
    host.setActive(true);
    EXPECT_EQ(mainHudTestText(hud->labelPlayerName), "马超");
}

// The two halves of the experience text arrive as separate properties. Neither the text nor the
// bar may be computed from one of them alone, since the other has no value yet.
TEST_F(MainHudTest, ExperienceWaitsForBothValues) {
    MainUI* hud = openMain();
    ASSERT_NE(hud, nullptr);
    // A marker text that the HUD would not write itself, so any premature write to the label is
    // noticed.
    hud->labelJY->setText("untouched");
    set(Property::expNextLevel, std::int32_t{300});
    EXPECT_EQ(mainHudTestText(hud->labelJY), "untouched") << "no experience yet";
    ASSERT_NE(hud->sliderExp.get(), nullptr);
    EXPECT_EQ(hud->sliderExp->value(), 0.0f) << "a new player's bar starts empty";
    set(Property::exp, std::int32_t{30});
    EXPECT_EQ(mainHudTestText(hud->labelJY), "30/300");
    // With both values present the bar is 30 / 300 = 0.1.
    EXPECT_FLOAT_EQ(hud->sliderExp->value(), 0.1f);
}

// The status line has four turns: 0 is the year, 1 the population, 2 the area and 3 the clock. The
// test first calls OnUpdate by hand to count ticks exactly, then lets the application clock do it.
TEST_F(MainHudTest, StatusLineRotatesOnTheSecondTicker) {
    set(Property::game_year, std::string("建安三年"));
    set(Property::population, std::string("12000"));
    set(Property::area, std::string("87"));
    MainUI* hud = openMain();
    ASSERT_NE(hud, nullptr);
    // Registration replays year, population and area in turn; the line shows the last one, and
    // its dots which of the four turns that is.
    EXPECT_EQ(mainHudTestText(hud->labelPlayerState), "87");
    EXPECT_EQ(mainHudTestText(hud->labelStatePage), "○○●○");
    // Fixes the turn and the tick count, so the 20 and 21 ticks below are counted from a known
    // start and not from whatever opening the scene used up.
    hud->lastUpdateIndex = 2;
    hud->lastUpdateDateTime = 0;
    for (int i = 0; i < 20; ++i) hud->OnUpdate();
    EXPECT_EQ(mainHudTestText(hud->labelPlayerState), "87") << "20 ticks: still the area";
    // The twenty-first tick is the one that moves the line on, from turn 2 to turn 3.
    hud->OnUpdate();
    EXPECT_EQ(hud->lastUpdateIndex, 3);
    // The time of day is not fixed by the test, so only its shape of three two-digit groups is
    // compared.
    const std::regex clock("\\d\\d:\\d\\d:\\d\\d");
    EXPECT_TRUE(std::regex_match(mainHudTestText(hud->labelPlayerState), clock)) << mainHudTestText(hud->labelPlayerState);
    EXPECT_EQ(mainHudTestText(hud->labelStatePage), "○○○●");

    // A population change while the clock shows: one tick of population, then the clock.
    set(Property::population, std::string("13000"));
    // The new value shows at once, without a tick and without waiting for its own turn.
    EXPECT_EQ(mainHudTestText(hud->labelPlayerState), "13000");
    EXPECT_EQ(mainHudTestText(hud->labelStatePage), "○●○○") << "the dots follow what is shown";
    // A single tick is enough to return to the clock; the interruption does not start a new
    // 21-tick stay.
    hud->OnUpdate();
    EXPECT_TRUE(std::regex_match(mainHudTestText(hud->labelPlayerState), clock));
    EXPECT_EQ(mainHudTestText(hud->labelStatePage), "○○○●");

    // The scene manager's ticker drives it once a second.
    set(Property::game_year, std::string("建安四年"));
    hud->lastUpdateIndex = 0;
    // 22 seconds cover the 21 ticks with one to spare, yet are far too short for a second change,
    // so the index must be exactly 1.
    app->advance(22.0);
    EXPECT_EQ(hud->lastUpdateIndex, 1) << "21 ticks later the line moved on";
}

// Builds the notice that the task tracker shows. In the tests below, state 2 makes a press send a
// request to the server, while state 1 makes a press open a screen. Type and state are cut to one
// byte, so values above 255 would wrap.
std::shared_ptr<QuestNotifyResponse> questNotice(int id, int type, int state, const char* name) {
    auto q = std::make_shared<QuestNotifyResponse>();
    q->setQuestID(id);
    q->setQuestType(static_cast<std::uint8_t>(type));
    q->setQuestState(static_cast<std::uint8_t>(state));
    q->setQuestName(name);
    return q;
}

// Follows one tracker through a notice in state 2, then one in state 1, then world mode. Each
// stage starts from what the previous one left, such as the pulse that the second notice has to
// remove.
TEST_F(MainHudTest, TaskTrackerShowsTheNoticeAndActsOnAPress) {
    MainUI* hud = openMain();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->taskNotify->getComponent<FakeNotify>(), nullptr) << "the template carries the tracker's notice";
    auto& tracker = *hud->taskNotify->getComponent<FakeNotify>();
    // Taken before the first notice, because the pulse changes this scale and the later checks
    // need the size at rest.
    const platform::Vec3 rest = hud->labelTaskState->node().localScale();
    TaskManager::instance().setNotifyResponse(questNotice(101, 0, 2, "讨伐黄巾"));
    EXPECT_EQ(mainHudTestText(hud->labelTaskName), "讨伐黄巾");
    EXPECT_EQ(mainHudTestText(hud->labelTaskState), com::oru::data::ConstDict::Instance().Get(10284));
    EXPECT_EQ(hud->spriteTaskIcon->spriteName, "1200503");
    EXPECT_NE(hud->labelTaskState->node().getComponentExact<platform::tween::TweenScale>(), nullptr) << "pulses";
    // The pulse swells the line by a thirteenth of its own size, not to another size.
    for (int i = 0; i < 5; ++i) {
        // Five samples, 0.13 to 0.65 seconds after the notice, catch the pulse at different sizes.
        // The upper bound is 28 / 26, about 1.077 times the size at rest; a tween to an absolute
        // size would leave this range if the label's own scale is not 1.
        app->advance(0.13);
        const platform::Vec3 now = hud->labelTaskState->node().localScale();
        EXPECT_GE(now.x, rest.x - 0.01f);
        EXPECT_LE(now.x, rest.x * 28 / 26 + 0.01f);
    }
    // State 2 also raises the notice on the tracker, with notice state 3.
    EXPECT_EQ(tracker.state, 3);
    EXPECT_EQ(GameCache::taskName.value_or(""), "讨伐黄巾");

    // Sent by name, which also proves that the handler is reachable through the component's
    // message table; further down OnTask is called directly.
    platform::sendMessage(hud->node(), "OnTask");
    auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, 38);
    // The default of -1 makes a missing field fail the comparison instead of throwing.
    EXPECT_EQ(got[0].fields.value("questID", -1), 101);
    // The press reports to the guide as well, with the quest's id followed by 3.
    EXPECT_EQ(guide.calls, std::vector<std::string>{"101 3"});

    TaskManager::instance().setNotifyResponse(questNotice(102, 1, 1, "招募武将"));
    EXPECT_EQ(mainHudTestText(hud->labelTaskState), com::oru::data::ConstDict::Instance().Get(10285));
    EXPECT_EQ(hud->spriteTaskIcon->spriteName, "1200356");
    // The tween must be removed and not merely stopped, and the scale put back, or the label would
    // stay at whatever size the pulse had reached.
    EXPECT_EQ(hud->labelTaskState->node().getComponentExact<platform::tween::TweenScale>(), nullptr);
    EXPECT_FLOAT_EQ(hud->labelTaskState->node().localScale().x, rest.x) << "back at its size";
    EXPECT_EQ(tracker.closes, 1);
    // Empties the log, so that the next comparison sees only what the press itself loads.
    takeLog();
    hud->OnTask();
    EXPECT_EQ(takeLog(), std::vector<std::string>{"load 60019"});
    // Opening the task screen takes two steps: the pane to show is stored under the scene's id,
    // and the scene is loaded. For this quest of type 1 the pane is 1, and the task manager keeps
    // the same index.
    EXPECT_EQ(GameCache::SceneNavipaneIndexs[60019], 1);
    EXPECT_EQ(TaskManager::instance().navipaneIndex, 1);

    // World mode blocks both ways in: the press loads nothing, and the new notice does not replace
    // the name of quest 102.
    GameCache::IsWorldMap = true;
    hud->OnTask();
    TaskManager::instance().setNotifyResponse(questNotice(103, 1, 2, "世界"));
    EXPECT_TRUE(takeLog().empty()) << "world mode: the tracker does nothing";
    EXPECT_EQ(mainHudTestText(hud->labelTaskName), "招募武将");
}

// The type is fixed to the activity type, the one kind of quest that this notice is tested with;
// state 2 is the ready state here.
std::shared_ptr<QuestResponse> activityQuest(int id, int state) {
    auto q = std::make_shared<QuestResponse>();
    q->setQuestID(id);
    q->setQuestType(TaskManager::TASK_Activity);
    q->setQuestState(static_cast<std::uint8_t>(state));
    return q;
}

// The notice depends on the whole set of ready activity quests, not on the last event: it may
// close only when the last of them is removed.
TEST_F(MainHudTest, WonderfulActivityNoticeFollowsReadyActivityQuests) {
    MainUI* hud = openMain();
    ASSERT_NE(hud, nullptr);
    addNotices(*hud);
    hud->InitButton();  // binds the wonderful-activity button (bottom row, second entry)
    FakeNotify* wonderful = notice(hud->bottomButtons[1]);
    ASSERT_EQ(hud->notifyWonderfulActivity(), &wonderful->node());
    // Cleared after the binding, so closes that happened during setup do not count.
    wonderful->closes = 0;
    auto& tasks = TaskManager::instance();
    tasks.AddQuest(activityQuest(1, 2));
    tasks.AddQuest(activityQuest(2, 2));
    EXPECT_EQ(wonderful->state, 3);
    // A value no real notice uses here. Reading 3 again after the removal proves that the HUD
    // evaluated the remaining quests and set the notice anew.
    wonderful->state = -1;
    // Removal gets a newly built object with the same id, so it cannot rely on being handed the
    // stored pointer.
    tasks.RemoveQuest(activityQuest(1, 2));
    EXPECT_EQ(wonderful->state, 3) << "another activity quest is still ready";
    EXPECT_EQ(wonderful->closes, 0);
    tasks.RemoveQuest(activityQuest(2, 2));
    EXPECT_EQ(wonderful->closes, 1);
}

// Stands in for the chat store: it keeps one listener, which it does not own, and passes lines to
// it directly.
class FakeChat : public com::varn::manager::mainui::IChatStore {
public:
    void regist(IChatUpdater* l, bool) override { listener = l; }
    void unregist(IChatUpdater* l) override {
        // Only the current listener can sign itself off; a late call from an earlier HUD does not
        // disconnect the one that replaced it.
        if (listener == l) listener = nullptr;
    }
    // Delivers before it returns, so a test can check the HUD right after the call. Without a
    // listener the line is dropped, not queued.
    void push(int type, const std::string& content) {
        auto c = std::make_shared<ChatResponse>();
        c->setChatType(static_cast<std::uint8_t>(type));
        c->setContent(content);
        if (listener) listener->UpdateChat(c);
    }
    IChatUpdater* listener = nullptr;
};

class ChatTickerTest : public MainHudTest {
protected:
    void SetUp() override {
        MainHudTest::SetUp();
        // The store has to be in place before the HUD opens, because the HUD registers with it
        // while opening; the listener check below confirms that it did.
        com::varn::manager::mainui::MainHooks::chat.install(&chat);
        hud = openMain();
        ASSERT_NE(hud, nullptr);
        ASSERT_EQ(chat.listener, hud);
        // The sliding panel is three levels above the label in the template. Moving the label
        // within that tree changes which node the tests watch.
        panel = hud->labelChat->node().parent()->parent()->parent();
    }
    FakeChat chat;
    MainUI* hud = nullptr;
    platform::Node* panel = nullptr;
};

// A line stays for about two seconds, the next one follows, and after the last the panel slides
// away. The waits stop just before and just after each change.
TEST_F(ChatTickerTest, LinesShowInTurnAndThePanelSlidesOut) {
    EXPECT_FALSE(panel->activeSelf());
    chat.push(1, "甲:你好");
    chat.push(2, "乙:军团集合");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(mainHudTestText(hud->labelChat), "甲:你好");
    // The first line is already on screen, so only the second one is waiting in the list.
    EXPECT_EQ(hud->chatLists.size(), 1u);
    app->advance(1.9);
    EXPECT_EQ(mainHudTestText(hud->labelChat), "甲:你好");
    // 1.9 + 0.2 gives 2.1 seconds, just past the two-second stay of the first line.
    app->advance(0.2);
    EXPECT_EQ(mainHudTestText(hud->labelChat), "乙:军团集合");
    EXPECT_EQ(hud->currentChatType, 2);
    // With nothing left to show the text empties first; the panel needs a moment more to slide
    // out, which the next wait covers.
    app->advance(2.1);
    EXPECT_EQ(mainHudTestText(hud->labelChat), "");
    app->advance(0.3);
    EXPECT_FALSE(panel->activeSelf()) << "slid out and hidden";
}

TEST_F(ChatTickerTest, ALineOfTwoLinesScrollsBeforeTheNext) {
    // Narrow enough for the long text to wrap; the check of the line count below guards that
    // assumption.
    hud->labelChat->lineWidth = 100;
    chat.push(1, "第一行文字比较长需要换行显示第二行");
    ASSERT_GE(hud->labelChat->lineCount(), 2);
    const int lines = hud->labelChat->lineCount();
    chat.push(1, "下一句");
    // The stay grows by 1.2 seconds for each line of text. With two lines that is 2.0 + 2.4 = 4.4
    // seconds, so the check at 4.3 still finds the old text and the one at 4.8 finds the next.
    app->advance(2.0 + 1.2 * lines - 0.1);
    EXPECT_NE(mainHudTestText(hud->labelChat), "下一句") << "still scrolling";
    app->advance(0.5);
    EXPECT_EQ(mainHudTestText(hud->labelChat), "下一句");
}

// The type of the line on show decides the tab: 0 and 1 open tab 1, 2 opens tab 3, 6 and 7 open
// tab 4, and the others tried here (4, 8 and 9) open tab 2.
TEST_F(ChatTickerTest, PressOpensTheChatScreenOnTheTabOfTheLine) {
    std::vector<std::shared_ptr<ScenePrefabItem>> rows{makeRow({60055, 1})};
    com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
    struct Case {
        int type;
        int tab;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 3}, Case{6, 4}, Case{7, 4}, Case{8, 2}, Case{4, 2}, Case{9, 2}}) {
        // The row outlives the loop pass, so its index is put back first; otherwise the tab from
        // the previous case would still be there.
        com::oru::data::ScenePrefabManager::Instance().GetItem(60055)->setNavipaneIndex(2);
        hud->currentChatType = static_cast<std::uint8_t>(c.type);
        takeLog();
        hud->OnChat();
        EXPECT_EQ(com::oru::data::ScenePrefabManager::Instance().GetItem(60055)->NavipaneIndex(), c.tab) << c.type;
        // The press uses up the type, so a second press without a new line would take the path of
        // type 0.
        EXPECT_EQ(hud->currentChatType, 0) << c.type;
        EXPECT_EQ(takeLog(), std::vector<std::string>{"load 60055"});
    }
}

// Stands in for the hint store. It records the ids it is asked to remove and can answer a removal
// with another hint.
class FakeHints : public com::varn::manager::mainui::IActiviteStore {
public:
    void regist(IActiviteUpdater* l, bool) override { listener = l; }
    void unregist(IActiviteUpdater* l) override {
        if (listener == l) listener = nullptr;
    }
    void RemoveSkipHintItem(int id) override {
        removed.push_back(id);
        // Calls back into the HUD while the HUD is still inside its own call to the store. The
        // next hint is not cleared, so further removals would announce it again.
        if (next && listener) listener->UpdateActiviteUpdate(SkipHintItem{next}, ActiviteType::Add);
    }
    IActiviteUpdater* listener = nullptr;
    std::vector<int> removed;
    std::shared_ptr<SkipHintResponse> next;
};

SkipHintItem hint(int id, int level) {
    auto h = std::make_shared<SkipHintResponse>();
    h->setId(id);
    h->setLevel(level);
    return SkipHintItem{h};
}

// The button shows one hint. Another id replaces it only with a higher level, the same id
// refreshes it at whatever level, and a removal counts only for the id on show. The steps build on
// each other.
TEST_F(MainHudTest, ActivityHintKeepsTheHigherLevelAndRemovesThroughTheStore) {
    FakeHints hints;
    com::varn::manager::mainui::MainHooks::activites.install(&hints);
    MainUI* hud = openMain();
    ASSERT_NE(hud, nullptr);
    // The template's hint button.
    auto* item = hud->aItem->getComponent<com::varn::manager::mainui::IActiviteItem>();
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(hints.listener, hud);
    hud->UpdateActiviteUpdate(hint(1, 2), ActiviteType::Add);
    EXPECT_TRUE(hud->aItem->activeSelf());
    EXPECT_EQ(item->Response()->Id(), 1);
    hud->UpdateActiviteUpdate(hint(2, 2), ActiviteType::Add);
    EXPECT_EQ(item->Response()->Id(), 1) << "same level, another id: kept";
    // The refresh lowers the shown level from 2 to 1, and that lower level is what the next hint
    // is compared with.
    hud->UpdateActiviteUpdate(hint(1, 1), ActiviteType::Add);
    EXPECT_EQ(item->Response()->Level(), 1) << "the shown id refreshes";
    hud->UpdateActiviteUpdate(hint(3, 5), ActiviteType::Add);
    EXPECT_EQ(item->Response()->Id(), 3) << "higher level replaces";
    // The level matches the shown hint and only the id differs, so a comparison by level would
    // wrongly remove it.
    hud->UpdateActiviteUpdate(hint(9, 5), ActiviteType::Del);
    EXPECT_EQ(item->Response()->Id(), 3) << "removal of another id is ignored";

    // The store announces its next hint while removing; that one stays on screen.
    hints.next = hint(4, 1).Response;
    // Hint 4 arrives before this call returns. If the HUD cleared its button after telling the
    // store, it would wipe out the hint it had just been given.
    hud->UpdateActiviteUpdate(hint(3, 5), ActiviteType::Del);
    EXPECT_EQ(hints.removed, std::vector<int>{3});
    ASSERT_NE(item->Response(), nullptr);
    EXPECT_EQ(item->Response()->Id(), 4);
    EXPECT_TRUE(hud->aItem->activeSelf());
}

// Feeds the collection cool-down into the timer manager as a server response would, with the
// seconds that remain.
void collectTimer(int seconds) {
    auto cd = std::make_shared<com::varn::messages::CDTimeResponse>();
    cd->setId(com::varn::data::cache::CDTimeManager::kCollectTimerId);
    cd->setType(com::varn::data::cache::CDTimeManager::kCollectTimerType);
    cd->setCdTime(seconds);
    com::varn::data::cache::CDTimeManager::instance().UpdateCDTimeResponse(cd);
}

// A running cool-down of 30 seconds sends nothing; one that arrives at zero triggers exactly one
// request, id 65 with collection type 3.
TEST_F(MainHudTest, CollectTimerAtZeroAsksForTheCollectionStateOnTheConquestMap) {
    ASSERT_NE(openMain(), nullptr);
    collectTimer(30);
    EXPECT_TRUE(sent().empty());
    collectTimer(0);
    const auto got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, 65);
    EXPECT_EQ(got[0].fields.value("collectType", -1), 3);
}

// The reduced HUD in place of the full one on the conquest map.
class ReducedHudTest : public MainTest {
protected:
    // Loads the map scene with the reduced HUD as its component and returns that HUD, or null if
    // the scene did not load or has no such view.
    MainUI_New* open() {
        auto row = makeRow({50110, 0, true}, "Prefabs/main/ConquerMap");
        // The map row names its HUD by component id; this list is what brings the reduced one onto
        // the map.
        row->setComponentIds(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{50111}));
        com::oru::data::ScenePrefabManager::Instance().setRows({row});
        SceneViewer* screen = sm->loadScene(50110);
        // Gives the scene two frames to settle before its messages are discarded and the HUD is
        // looked up.
        app->stepFrames(2);
        sent();  // the map's own opening question
        return screen ? screen->GetComponentView<MainUI_New>() : nullptr;
    }
};

// The chat store is installed before opening, so the null listener at the end means that this HUD
// did not register, not that there was no store.
TEST_F(ReducedHudTest, SharesThePlayerPanelButNotTheRowsOrTheChat) {
    FakeChat chat;
    com::varn::manager::mainui::MainHooks::chat.install(&chat);
    fillPlayer();
    MainUI_New* hud = open();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(mainHudTestText(hud->labelPlayerName), "赵子龙");
    EXPECT_EQ(mainHudTestText(hud->labelMoney), "123万");
    set(Property::playerLevel, std::int32_t{36});
    EXPECT_EQ(mainHudTestText(hud->labelPlayerLevel), "36");
    EXPECT_EQ(chat.listener, nullptr) << "no chat ticker";
    EXPECT_EQ(FunctionManager::instance().LastFunctionUpdater(), hud);

    collectTimer(0);
    EXPECT_TRUE(sent().empty()) << "the reduced HUD ignores cool-downs";

    TaskManager::instance().setNotifyResponse(questNotice(5, 3, 1, "国家任务"));
    EXPECT_EQ(mainHudTestText(hud->labelTaskName), "国家任务");
    // The icon is read from the first notice instead of being written out, so the check covers
    // only that the change from state 1 to 2 leaves it alone.
    const std::string icon = hud->spriteTaskIcon->spriteName;
    TaskManager::instance().setNotifyResponse(questNotice(5, 3, 2, "国家任务"));
    EXPECT_EQ(hud->spriteTaskIcon->spriteName, icon) << "the reduced tracker keeps its icon";
}

TEST_F(ReducedHudTest, FixedButtonsAndTheTrackerOpenTheirScreens) {
    MainUI_New* hud = open();
    ASSERT_NE(hud, nullptr);
    struct Case {
        const char* handler;
        int normal;
        int review;
    };
    // In review mode the scene ids are 100000 higher, as in 60037 and 160037, except for
    // OnOpenTiaoZhan, which keeps 60053 in both modes.
    const Case cases[] = {{"OnOpenTufeiPanel", 60037, 160037}, {"OnOpenZhanshuPanel", 60040, 160040},
                          {"OnOpenTianfuPanel", 60010, 160010}, {"OnOpenVip", 60080, 160080},
                          {"OnOpenTiaoZhan", 60053, 60053},      {"OnOpenHouGong", 60035, 160035}};
    for (bool review : {false, true}) {
        GameCache::IsIOSChkMode = review;
        for (const Case& c : cases) {
            takeLog();
            platform::sendMessage(hud->node(), c.handler);
            EXPECT_EQ(takeLog(), std::vector<std::string>{"load " + std::to_string(review ? c.review : c.normal)})
                << c.handler;
        }
        // Set directly, without going through the task manager, so only the press is tested.
        hud->taskResponse = questNotice(8, 2, 1, "x");
        hud->OnTask();
        // Unlike the full HUD, the reduced tracker opens 160019 in both modes and stores no pane
        // index under 60019.
        EXPECT_EQ(takeLog(), std::vector<std::string>{"load 160019"});
        EXPECT_EQ(GameCache::SceneNavipaneIndexs.count(60019), 0u);
    }
}

// Both HUDs carry the message button: its badge counts the short messages that wait.
std::string shortMsgBadge(platform::Component* hud) {
    platform::Node* count = hud->node().find("ShortMsg/Badge/Count");
    // A missing count node and a badge that is switched off both read as "<hidden>"; the text is
    // read only while the badge itself is active.
    return count && count->parent()->activeSelf() ? count->getComponent<platform::ui::Label>()->text : "<hidden>";
}
// Only the id is filled in, which is what tells waiting messages apart in the tests below.
void pushShortMsg(std::int64_t id) {
    auto m = std::make_shared<com::varn::messages::ShortMsgResponse>();
    m->setMsgID(id);
    com::varn::data::cache::MessageManager::instance().acceptMessage(com::varn::data::cache::MessageType::ShortMessage, m);
}

TEST_F(MainHudTest, TheMessageBadgeCountsTheWaitingShortMessages) {
    // The message manager is a singleton, so messages left by another test would add to the count.
    // It is reset again at the end for the same reason.
    com::varn::data::cache::MessageManager::resetInstance();
    pushShortMsg(1);
    MainUI* hud = openMain();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(shortMsgBadge(hud), "1") << "the message that waited before the HUD woke";
    pushShortMsg(2);
    // The same id a second time is not counted again: three pushes in all, yet the badge reads 2.
    pushShortMsg(2);
    EXPECT_EQ(shortMsgBadge(hud), "2");
    com::varn::data::cache::MessageManager::resetInstance();
}

TEST_F(ReducedHudTest, TheMessageBadgeCountsTheWaitingShortMessages) {
    com::varn::data::cache::MessageManager::resetInstance();
    MainUI_New* hud = open();
    ASSERT_NE(hud, nullptr);
    // With nothing waiting the badge is switched off rather than showing a zero.
    EXPECT_EQ(shortMsgBadge(hud), "<hidden>");
    pushShortMsg(7);
    EXPECT_EQ(shortMsgBadge(hud), "1");
    com::varn::data::cache::MessageManager::resetInstance();
}

}  // namespace
}  // namespace tk::test
