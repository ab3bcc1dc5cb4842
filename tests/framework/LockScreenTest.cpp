/*
 * Runs a scene manager frame by frame and checks its loading overlays, the way out of a battle,
 * the back key, and leaving or restarting a session. The tests open screens from prefab rows set
 * up by the fixtures, hand the manager a lock item or a screen id, and let simulated time pass.
 * What the manager tells other parts ends up in logs of plain strings, so calls and their order
 * can be compared in one step. The fixtures build on each other: each SetUp first runs its base,
 * and each TearDown takes its own hooks out before the base tears the app down.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "framework/DialogQueueLink.h"
#include "framework/FrameworkFixture.h"
#include "framework/LoadingViews.h"
#include "framework/targets/ManagerTargets.h"
#include "framework/SessionHooks.h"
#include "net/QueueCache.h"
#include "platform/sdk/DesktopSdkBridge.h"
#include "protocol/Codec.h"
#include "protocol/data/ConfigTables.h"
#include "protocol/items/MorrowAward.h"
#include "protocol/pve/BloodyBattle.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/VersionManager.h"
#include "startup/sdk/KWGameSdkPlugin.h"
#include "startup/sdk/SDKInfo.h"

namespace tk::test {
namespace {

using com::varn::manager::DialogQueueLink;
using com::varn::manager::ISceneManager;
using com::varn::manager::LoadingLockView;
using com::varn::manager::LoadingSwitchView;
using com::varn::manager::LoadingViewScript;
using LockSceneItem = com::varn::data::cache::lockscene::LockSceneItem;

// Turns each call from the manager into a line of text, so that one comparison covers both which
// calls came and in which order.
class RecordingQueue : public DialogQueueLink {
public:
    explicit RecordingQueue(std::vector<std::string>& log) : m_log(log) {}
    void setLoadingType(int style) override { m_log.push_back("style " + std::to_string(style)); }
    void setSkipDialog(bool skip) override { m_log.push_back(skip ? "skip on" : "skip off"); }
    // The manager asks this when loading ends. Only with held set to true does it go on to pop and
    // popNotice.
    bool callbackByLoaded() const override { return held; }
    void pop() override { m_log.push_back("pop"); }
    void popNotice() override { m_log.push_back("popNotice"); }
    void clear() override { m_log.push_back("clear"); }
    void openMessage(const std::string& text) override { m_log.push_back("message " + text); }
    bool held = false;

private:
    // Held by reference: the log has to outlive the queue. In LockScreens it is declared before
    // the queue and is therefore destroyed after it.
    std::vector<std::string>& m_log;
};

// The defaults describe an item that only has a style: scene 0 names no screen to open, and
// request 0 means that no answer from the server is awaited.
LockSceneItem lockItem(std::uint8_t style, int sceneId = 0, float minTime = 0, std::int16_t request = 0) {
    LockSceneItem item;
    item.setStyle(style);
    item.setSceneId(sceneId);
    item.setMinTime(minTime);
    item.setRequest(request);
    return item;
}

class LockScreens : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Prefab templates name their components by class, so the loading classes have to be
        // registered before a loading screen can be built from one.
        com::varn::manager::registerLoadingClasses(app->classes());
        queue = std::make_shared<RecordingQueue>(queueLog);
        SceneManager::dialogQueueSeam.install(queue);
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        // Covers the screen ids used by the lock, battle and back key tests. A test that opens
        // another id needs a row for it here. ExitAndReLogin sets its own rows after this.
        std::vector<std::shared_ptr<ScenePrefabItem>> rows{
            makeRow({50001, 20, false, false, true}, "Prefabs/lock/Loading"), makeRow({50110, 1, true}),
            makeRow({60001, 2}), makeRow({60005, 4}), makeRow({60031, 2, false, true}), makeRow({60101, 3}), makeRow({60103, 3}),
            makeRow({50106, 2, true}), makeRow({60621, 3}), makeRow({60018, 3}), makeRow({60501, 2}),
            makeRow({50109, 1, true}), makeRow({50111, 1, true}), makeRow({50123, 2, true}), makeRow({60006, 5}),
            makeRow({50002, 6})};
        com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
        std::vector<std::shared_ptr<com::oru::data::ComponentPrefabItem>> templates;
        // Overlay templates are found by id. AStyleWithoutATemplateLeavesNoEmptyLoadingScreen
        // relies on the style of loadFightScene having none in this list.
        for (auto [id, path] : std::vector<std::pair<int, std::string>>{{8101, "Prefabs/lock/LoadingLock"},
                                                                         {8102, "Prefabs/lock/LoadingSwitch"},
                                                                         {8105, "Prefabs/lock/LoadingBack"}}) {
            auto row = std::make_shared<com::oru::data::ComponentPrefabItem>();
            row->setId(id);
            row->setPath(path);
            templates.push_back(row);
        }
        com::oru::data::ComponentPrefabManager::Instance().setRows(std::move(templates));
        // These static values outlive a test and decide which exit screen opens and what follows a
        // battle, so each test starts with them cleared.
        com::varn::data::cache::GameCache::setIsInGame(false);
        com::varn::data::cache::GameCache::MorrowAward = nullptr;
        com::varn::data::cache::GameCache::BloodyBattle = nullptr;
        detachVersions();
    }
    void TearDown() override {
        com::varn::data::cache::GameCache::BloodyBattle = nullptr;
        detachVersions();
        SceneManager::dialogQueueSeam.reset();
        FrameworkTest::TearDown();
    }
    // No version list: the exit screens go without their adviser table.
    static void detachVersions() {
        auto& versions = com::oru::data::VersionManager::Instance();
        versions.attach(nullptr, nullptr);
        versions.setStandIn(nullptr);
    }
    // Null means that no loading screen is open, which is how the tests recognise a closed or
    // never shown overlay.
    LoadingViewScript* loading() { return sm->getSceneViewer<LoadingViewScript>(50001); }
    // Runs the frames of `seconds`, plus one so that closes at the end of a frame have happened.
    void run(double seconds) {
        app->advance(seconds);
        app->step();
    }

    std::vector<std::string> queueLog;
    std::shared_ptr<RecordingQueue> queue;
    SceneManager* sm = nullptr;
};

// The overlay of a net load is shown with a delay. The answer comes after 0.4 s, and the further
// second runs past the moment at which the overlay would have appeared, so a show that was only
// postponed would be noticed.
TEST_F(LockScreens, NetLoadAnsweredWithinTheDelayNeverShows) {
    sm->AddLockScene(lockItem(1));
    EXPECT_EQ(sm->LoadingType(), 1);
    run(0.4);
    EXPECT_EQ(loading(), nullptr);
    sm->UnLockNetData();
    run(1.0);
    EXPECT_EQ(loading(), nullptr) << "the deferred show was cancelled";
    EXPECT_FALSE(sm->CacheLoadItem().has_value());
    // The style is reported to the queue when the lock is added, even though nothing is ever
    // shown. No pop follows, because held is false.
    EXPECT_EQ(queueLog, (std::vector<std::string>{"style 1"}));
}

TEST_F(LockScreens, UnansweredNetLoadShowsAfterTheDelayAndClosesOnTheAnswer) {
    // The 5 s of this item don't keep the overlay open: it appears within 0.6 s and is gone 0.1 s
    // after the answer.
    sm->AddLockScene(lockItem(1, 0, 5));
    run(0.6);
    ASSERT_NE(loading(), nullptr);
    EXPECT_TRUE(ISceneManager::Instance().IsLoading);
    EXPECT_NE(dynamic_cast<LoadingLockView*>(loading()->Viewer()), nullptr);
    sm->UnLockNetData();
    run(0.1);
    EXPECT_EQ(loading(), nullptr);
    EXPECT_FALSE(ISceneManager::Instance().IsLoading);
    EXPECT_EQ(sm->LoadingViewer(), nullptr);
}

// A style 2 item sets the loading type but neither shows an overlay nor opens the screen it names,
// even after a second.
TEST_F(LockScreens, StyleTwoShowsNothingButATimedLockShowsAtOnceAndEndsAtItsTime) {
    sm->AddLockScene(lockItem(2, 60001, 3));
    run(1.0);
    EXPECT_EQ(loading(), nullptr);
    EXPECT_EQ(sm->getSceneViewer(60001), nullptr);
    EXPECT_EQ(sm->LoadingType(), 2);

    // The float argument selects the timed lock, not the overload for screen ids. 9.8 s is just
    // short of its 10 s and the further 0.3 s goes past them, so the two checks enclose the
    // time-out.
    sm->AddLockScene(10.0f);
    ASSERT_NE(loading(), nullptr) << "shown in the same frame";
    run(9.8);
    EXPECT_NE(loading(), nullptr);
    run(0.3);
    EXPECT_EQ(loading(), nullptr) << "closed by its own time-out, no answer needed";
}

// The bar has the goals 0.1, 0.7 and 1.0. It starts with the first, and the opening of the screen
// and the arrival of the answer each move it on by one. The overlay closes after the bar has run
// to the end.
TEST_F(LockScreens, ProgressOverlayRunsThroughItsThreeGoalsThenCloses) {
    sm->AddLockScene(60001, 0);
    ASSERT_NE(loading(), nullptr);
    auto* bar = dynamic_cast<LoadingSwitchView*>(loading()->Viewer());
    ASSERT_NE(bar, nullptr);
    // currentValue is the goal and Value() is the progress shown, which moves towards it over
    // time. That is why only about 0.03 of 0.1 has been reached after 0.4 s.
    EXPECT_FLOAT_EQ(bar->currentValue, 0.1f);
    run(0.4);
    EXPECT_NEAR(bar->Value(), 0.03f, 0.011f);
    run(0.2);
    ASSERT_NE(sm->getSceneViewer(60001), nullptr) << "opened 0.5 s after start";
    // The request-less item counts its answer as come: the opening is the second event.
    sm->judgeUnLockScene(60001);
    EXPECT_FLOAT_EQ(bar->currentValue, 1.0f);
    run(1.5);
    EXPECT_EQ(loading(), nullptr);
}

// Request 12 makes the overlay wait for an answer. The opening of the screen alone raises the goal
// only to 0.7, and UnLockNetData has to follow before it becomes 1.0.
TEST_F(LockScreens, ProgressOverlayWithARequestStopsAtSeventyUntilTheAnswer) {
    sm->AddLockScene(lockItem(0, 60001, 0, 12));
    auto* bar = dynamic_cast<LoadingSwitchView*>(loading()->Viewer());
    ASSERT_NE(bar, nullptr);
    run(0.2);
    // The id is 60001 plus 100000. The manager has to treat both as the same screen, or the
    // opening would not count and the goal would stay at 0.1.
    sm->judgeUnLockScene(160001);
    EXPECT_FLOAT_EQ(bar->currentValue, 0.7f) << "review ids name the same screen";
    // Two seconds are far more than the bar needs, so a value still near 0.7 shows that it waits
    // for the answer and not for the clock.
    run(2.0);
    EXPECT_NEAR(bar->Value(), 0.7f, 0.02f);
    ASSERT_NE(loading(), nullptr);
    sm->UnLockNetData();
    EXPECT_FLOAT_EQ(bar->currentValue, 1.0f);
    run(1.5);
    EXPECT_EQ(loading(), nullptr);
}

// Nothing ever answers this lock. The limit is read from the overlay itself, so the test follows a
// changed value: one second before it the overlay is still open, half a second after it the
// overlay is gone.
TEST_F(LockScreens, AStuckOverlayClosesAfterItsLongestTime) {
    sm->AddLockScene(lockItem(0));
    auto* bar = loading() ? loading()->Viewer() : nullptr;
    ASSERT_NE(bar, nullptr);
    run(bar->maxShowTime - 1);
    EXPECT_NE(loading(), nullptr);
    run(1.5);
    EXPECT_EQ(loading(), nullptr);
}

// The loading type stays at 9 although no overlay could be built. The loading screen around it
// must not remain, since an empty one would keep IsLoading set.
TEST_F(LockScreens, AStyleWithoutATemplateLeavesNoEmptyLoadingScreen) {
    sm->loadFightScene();
    app->step();
    EXPECT_EQ(loading(), nullptr);
    EXPECT_FALSE(ISceneManager::Instance().IsLoading);
    EXPECT_EQ(sm->LoadingType(), 9);
}

TEST_F(LockScreens, ANewStyleReplacesTheShownOverlay) {
    sm->AddLockScene(lockItem(0, 0, 0, 12));
    ASSERT_NE(loading(), nullptr);
    // This pointer may be used only while the style stays the same. The style 3 lock below
    // replaces the overlay it points to.
    auto first = loading()->Viewer();
    sm->AddLockScene(lockItem(0, 60001, 9, 14));
    EXPECT_EQ(loading()->Viewer(), first) << "same style: the shown overlay keeps its item";
    EXPECT_EQ(first->Item()->SceneId(), 0);

    // The changed style swaps the overlay inside the loading screen. The step lets removals that
    // wait for the end of the frame happen before the children are counted.
    sm->AddLockScene(lockItem(3, 0, 20));
    app->step();
    ASSERT_NE(loading(), nullptr);
    EXPECT_NE(dynamic_cast<LoadingLockView*>(loading()->Viewer()), nullptr);
    // Counting the children proves that the old overlay was removed and not merely covered by the
    // new one.
    int overlays = 0;
    for (platform::Node* child : loading()->node().children())
        if (child->getComponent<com::varn::manager::LoadingTypeViewer>()) ++overlays;
    EXPECT_EQ(overlays, 1);
}

TEST_F(LockScreens, HiddenScreenComesBackWithoutAnOverlay) {
    ASSERT_NE(sm->loadScene(50110), nullptr);
    ASSERT_NE(sm->loadScene(60031), nullptr);
    // Removing this screen only switches it off: the manager still finds it afterwards.
    // AddLockScene can therefore switch it on again within the same call, with nothing to load and
    // no overlay to show.
    sm->RemoveScene(60031);
    ASSERT_FALSE(sm->getSceneViewer(60031)->node().activeSelf());
    sm->AddLockScene(60031, 0);
    EXPECT_TRUE(sm->getSceneViewer(60031)->node().activeSelf());
    EXPECT_EQ(loading(), nullptr);
}

TEST_F(LockScreens, EndOfLoadingPumpsTheQueuesOnlyWhenTheyHeldBack) {
    // An item of style 3 with one second ends by itself, so 1.2 s covers the whole life of the
    // overlay without an answer.
    sm->AddLockScene(lockItem(3, 0, 1));
    run(1.2);
    EXPECT_EQ(queueLog, (std::vector<std::string>{"style 3"}));
    queue->held = true;
    sm->AddLockScene(lockItem(3, 0, 1));
    run(1.2);
    EXPECT_EQ(queueLog, (std::vector<std::string>{"style 3", "style 3", "pop", "popNotice"}));
    queueLog.clear();
    // Switching the skipping off again pumps the dialogs once, without popNotice. The log is
    // cleared first, so these three entries come from the two calls alone.
    sm->setIsSkipDialog(true);
    sm->setIsSkipDialog(false);
    EXPECT_EQ(queueLog, (std::vector<std::string>{"skip on", "skip off", "pop"}));
}

// In contrast to the progress test above, nothing here calls judgeUnLockScene by hand. The screen
// has to report its own opening, or the overlay would still be there at the end.
TEST_F(LockScreens, AScreenOpenedBehindTheOverlayReleasesItWhenItOpens) {
    sm->AddLockScene(60001, 0);
    ASSERT_NE(loading(), nullptr);
    run(0.6);
    ASSERT_NE(sm->getSceneViewer(60001), nullptr);
    run(1.5);
    EXPECT_EQ(loading(), nullptr) << "the opening alone ends a request-less overlay";
}

// Leaving a battle: the back overlay, its background's alpha and the screens behind it.
class BackOverlay : public LockScreens {
protected:
    // Gives the alpha of the back overlay's background, 1 being fully black. When any link of the
    // chain is missing the result is -1, which also passes a check for less than 1, so look at
    // loading() before such a check.
    float blackness() {
        auto* back = loading() ? dynamic_cast<com::varn::manager::LoadingBackViewer*>(loading()->Viewer()) : nullptr;
        auto* fade = back ? back->tweenAlphaBackground.get() : nullptr;
        auto* sprite = fade ? fade->node().getComponent<platform::ui::Widget>() : nullptr;
        return sprite ? sprite->color.a : -1;
    }
    void openBattle() {
        // 50110 is loaded first because it is the screen beneath the battle. It stays open when
        // 50106 and 60621 are closed.
        ASSERT_NE(sm->loadScene(50110), nullptr);
        for (int id : {50106, 60621}) ASSERT_NE(sm->loadScene(id), nullptr);
    }
};

// The order matters to the player: the screens are exchanged only behind full black. At 0.3 s the
// background is black, by 0.5 s the battle is closed and 60001 is open, and 0.4 s later the
// overlay is gone.
TEST_F(BackOverlay, FadesToBlackClosesTheBattleOpensTheScreenAndFadesBack) {
    openBattle();
    sm->AddLockScene(lockItem(8, 60001));
    ASSERT_NE(dynamic_cast<com::varn::manager::LoadingBackViewer*>(loading()->Viewer()), nullptr);
    EXPECT_NE(sm->getSceneViewer(50106), nullptr) << "the battle stays until the screen is black";
    run(0.3);
    EXPECT_NEAR(blackness(), 1.0f, 0.01f);
    run(0.2);
    EXPECT_EQ(sm->getSceneViewer(50106), nullptr);
    EXPECT_EQ(sm->getSceneViewer(60621), nullptr);
    EXPECT_NE(sm->getSceneViewer(60001), nullptr);
    ASSERT_NE(loading(), nullptr);
    EXPECT_LT(blackness(), 1.0f) << "the opened screen starts the fade back";
    run(0.4);
    EXPECT_EQ(loading(), nullptr);
    EXPECT_FALSE(ISceneManager::Instance().IsLoading);
}

// The lock item names no screen, so the cached BloodyBattle answer decides where to go: the menu
// 60501 opens and 50110 is opened once more.
TEST_F(BackOverlay, WithoutAScreenItOpensTheBloodyBattleMenuAndGoesBack) {
    openBattle();
    com::varn::data::cache::GameCache::BloodyBattle = std::make_shared<com::varn::messages::BloodyBattleResponse>();
    auto* conquer = sm->getSceneViewer<FixtureScreen>(50110);
    // 50110 is open the whole time, so finding it proves nothing. Only a higher init count shows
    // that it was opened again.
    const int initsBefore = conquer->initCount;
    sm->AddLockScene(lockItem(8));
    run(0.45);
    EXPECT_EQ(sm->getSceneViewer(50106), nullptr);
    EXPECT_NE(sm->getSceneViewer(60501), nullptr) << "the menu opened";
    EXPECT_GT(conquer->initCount, initsBefore) << "then the history was opened again";
    ASSERT_NE(loading(), nullptr);
    run(0.5);
    EXPECT_EQ(loading(), nullptr);
}

class BackKey : public LockScreens {};

// Presses less than 0.5 s after the last one are ignored, and each ignored press starts the
// interval again.
TEST_F(BackKey, PressesLessThanHalfASecondApartCountOnce) {
    // Three closable screens lie on top of each other, so each press that counts takes away
    // exactly one, and the topmost screen left tells how many have counted.
    for (int id : {60001, 60005, 60006}) ASSERT_NE(sm->loadScene(id), nullptr);
    run(1.0);
    sm->ProcessBackKey();
    app->step();
    EXPECT_EQ(sm->getSceneViewer(60006), nullptr) << "the first press closes the top screen";
    // These presses come about 0.3 s and 0.6 s after the first. If the interval ran from the last
    // press that counted, the second one would close 60005. It is ignored because the press at 0.3
    // s started the interval anew.
    for (int i = 0; i < 2; ++i) {
        run(0.3);
        sm->ProcessBackKey();
        app->step();
        EXPECT_NE(sm->getSceneViewer(60005), nullptr) << "press " << i + 2 << " came 0.3 s after the last one";
    }
    run(0.6);
    sm->ProcessBackKey();
    app->step();
    EXPECT_EQ(sm->getSceneViewer(60005), nullptr) << "a press 0.6 s after the last one counts";
    EXPECT_NE(sm->getSceneViewer(60001), nullptr);
}

// Otherwise a second press would close the very screen that the first one had opened.
TEST_F(BackKey, ExitScreenOnTopIsNotClosed) {
    ASSERT_NE(sm->loadScene(60101), nullptr);
    run(1.0);
    sm->ProcessBackKey();
    app->step();
    EXPECT_NE(sm->getSceneViewer(60101), nullptr);
}

// 50110 is the base and isn't closed by the key, so the manager asks whether to leave: with screen
// 60101 normally, and with 60103 when the player is in the game and MorrowAward is filled.
TEST_F(BackKey, NothingLeftToCloseOpensTheExitScreen) {
    ASSERT_NE(sm->loadScene(50110), nullptr);
    run(1.0);
    sm->ProcessBackKey();
    EXPECT_NE(sm->getSceneViewer(60101), nullptr);
    sm->RemoveScene(60101);

    com::varn::data::cache::GameCache::setIsInGame(true);
    com::varn::data::cache::GameCache::MorrowAward = std::make_shared<com::varn::messages::MorrowAwardListResponse>();
    // Lets the interval since the last press run out, or the next press would be ignored.
    run(1.0);
    sm->ProcessBackKey();
    EXPECT_NE(sm->getSceneViewer(60103), nullptr) << "tomorrow's awards are cached";
}

// A screen of the scene range on top (the arena, ordnance hunting, the lane battle, the battle)
// stays; the back key asks to leave the game over it. 50002 closes like the game screens.
TEST_F(BackKey, OnAScreenOfTheSceneRangeTheExitScreenOpens) {
    ASSERT_NE(sm->loadScene(50110), nullptr);
    for (int id : {50109, 50111, 50123, 50106}) {
        ASSERT_NE(sm->loadScene(id), nullptr) << id;
        run(1.0);
        sm->ProcessBackKey();
        run(1.0);
        EXPECT_NE(sm->getSceneViewer(id), nullptr) << id << " stays";
        EXPECT_NE(sm->getSceneViewer(60101), nullptr) << id << ": the exit screen opens";
        // Both screens are removed before the next id is loaded, so that each id is tried on top
        // of 50110 alone. The short run lets removals that wait for the end of a frame finish.
        sm->RemoveScene(60101);
        sm->RemoveScene(id);
        run(0.1);
    }
    ASSERT_NE(sm->loadScene(50002), nullptr);
    run(1.0);
    sm->ProcessBackKey();
    run(1.0);
    EXPECT_EQ(sm->getSceneViewer(50002), nullptr);
    EXPECT_EQ(sm->getSceneViewer(60101), nullptr);
}

TEST_F(BackKey, APauseAfterAKeyPressShowsNoToast) {
    // The key press sets a static flag, and the first pause uses it up without a warning. The
    // second pause finds it cleared and shows the toast.
    sm->InputKeyDown(true, false);
    EXPECT_TRUE(SceneManager::IsUserOp);
    app->app().setPaused(true);
    app->app().setPaused(false);
    app->app().setPaused(true);
    int toasts = 0;
    // rfind with position 0 tests for a prefix, and the comparison adds 1 or 0 to the count.
    for (const auto& c : calls) toasts += c.rfind("toast", 0) == 0;
    EXPECT_EQ(toasts, 1) << "only the second pause, which followed no key press, warns";
}

// An exit screen that records what the manager gives it.
class ExitScreen : public FixtureScreen, public com::varn::manager::targets::IExitView {
    TK_MESSAGES(ExitScreen, FixtureScreen) {}
    void setIsChangeUser(bool value) override { isChangeUser = value; }
    // Only the count is kept. The table itself is ignored, since the test needs to know just
    // whether it was given and with which number.
    void setExitConfig(const platform::lang::Json&, int count) override { qianDaoCount = count; }
    void setResponse(std::shared_ptr<com::varn::messages::MorrowAwardListResponse> awards) override {
        response = std::move(awards);
    }
    bool isChangeUser = false;
    // -1 means that setExitConfig was never called, which a real count of 0 could not express.
    int qianDaoCount = -1;
    std::shared_ptr<com::varn::messages::MorrowAwardListResponse> response;
};

// The session's other owners, recording into one log.
struct SessionRecorder : com::varn::manager::IActivityCache,
                         com::varn::manager::ILoginScreenRegistry,
                         com::varn::manager::IChatLogs,
                         com::varn::data::cache::ICacheSdk {
    explicit SessionRecorder(std::vector<std::string>& log) : log(log) {}
    void clear() override { log.push_back("activities cleared"); }
    // The question is logged before it is answered, so its place among the other steps can be
    // checked. Logging works in a const method because log is a reference.
    SceneViewer* Instance() const override {
        log.push_back("login screen asked");
        return loginScreen;
    }
    void AllFriendChatLogSave() override { log.push_back("chat logs saved"); }
    void EndSession() override { log.push_back("chat session ended"); }
    bool LogData() override { return true; }
    std::int32_t Publisher() override { return 0; }
    // Records only the first value of the pairs, and only if it is a 32-bit integer. An empty list
    // or another type gives "?". Type 1000 with a first value of 4 becomes "log record 1000 type
    // 4".
    void enterUI(std::int32_t uiType, const Pairs& values) override {
        const auto* type = values.empty() ? nullptr : std::get_if<std::int32_t>(&values.front().second);
        log.push_back("log record " + std::to_string(uiType) + " type " + (type ? std::to_string(*type) : "?"));
    }
    void setJobConfig(const std::string&) override {}
    std::vector<std::string>& log;
    SceneViewer* loginScreen = nullptr;
};

class NoticeHost : public platform::Component, public com::varn::manager::INoticeView {
    TK_MESSAGES(NoticeHost, platform::Component) {}
    // Does nothing until a test has set log, because the component is created by the scene without
    // arguments and gets its log afterwards.
    void Clrear() override {
        if (log) log->push_back("notice cleared");
    }
    std::vector<std::string>* log = nullptr;
};

class ExitAndReLogin : public LockScreens {
protected:
    void SetUp() override {
        LockScreens::SetUp();
        // The name has to match the class named in the template below, through which the rows for
        // 60101 and 60103 create the recording screen.
        app->classes().add<ExitScreen>("ExitScreen");
        app->writeAsset("templates/test/ExitScreen.json", R"({"name": "ExitScreen", "components": [{"class": "ExitScreen"}]})");
        com::oru::data::ScenePrefabManager::Instance().setRows(
            {makeRow({50101, 1, true}), makeRow({50110, 1, true}), makeRow({60001, 2}),
             makeRow({60101, 3}, "test/ExitScreen"), makeRow({60103, 3}, "test/ExitScreen")});
        com::varn::manager::SessionHooks::activities.install(&recorder);
        com::varn::manager::SessionHooks::loginScreen.install(&recorder);
        com::varn::manager::SessionHooks::chatLogs.install(&recorder);
        com::varn::data::cache::CacheHooks::sdk.install(&recorder);
        bridge = std::make_unique<platform::sdk::DesktopSdkBridge>(app->app().dispatcher());
        com::oru::sdk::KWGameSdkPlugin::Services sdk;
        sdk.bridge = bridge.get();
        com::oru::sdk::KWGameSdkPlugin::Install(sdk);
        // Requests left over from other tests would spoil the exact request count in the ExitGame
        // test.
        com::varn::io::QueueCache::instance().clearForTests();
        run(1.0);  // past the back key's first half second
    }
    // The order follows the pointers: the plugin holds a raw pointer to the bridge and is reset
    // before the bridge goes, and the bridge was built on the app's dispatcher, so it goes before
    // the base ends the app.
    void TearDown() override {
        com::varn::manager::SessionHooks::reset();
        com::varn::data::cache::CacheHooks::sdk.reset();
        com::oru::sdk::KWGameSdkPlugin::Reset();
        bridge.reset();
        com::oru::data::SDKInfo::resetInstance();
        com::varn::data::cache::PlayerManager::resetInstance();
        com::varn::io::QueueCache::instance().clearForTests();
        LockScreens::TearDown();
    }
    // The exit calls made to the SDK.
    std::vector<std::string> sdkCalls() const {
        std::vector<std::string> out;
        // Other calls to the bridge are left out, so the tests can compare the whole list without
        // depending on what else the manager asks of the SDK.
        for (const auto& c : bridge->calls())
            if (c.method.rfind("exit", 0) == 0) out.push_back(c.method);
        return out;
    }
    // The "ExitConfig" entry of the version list and its text.
    void writeExitConfig(const std::string& text) {
        // Builds a version list with a single row that leads to the given text. The list and the
        // text are both written before attach, which comes last so that the manager reads this
        // content and not that of an earlier call.
        com::oru::data::VersionItemList list;
        auto items = std::make_shared<std::vector<std::shared_ptr<com::oru::data::VersionItem>>>();
        auto row = std::make_shared<com::oru::data::VersionItem>();
        row->setVersionName("ExitConfig");
        row->setCurrentVersion("1");
        row->setAssetPath("json/ExitConfig");
        row->setLocalPath("json/ExitConfig.json");
        items->push_back(row);
        list.setItems(items);
        const auto e = protocol::encode(list);
        app->writeAsset("Configure/thrift/VersionItemList.bytes", std::string(e.bytes.begin(), e.bytes.end()));
        app->writeAsset("json/ExitConfig.json", text);
        com::oru::data::VersionManager::Instance().attach(&app->files(), &app->resources());
    }

    std::vector<std::string> log;
    // Bound to log when the fixture is built, so log has to stay declared above it.
    SessionRecorder recorder{log};
    std::unique_ptr<platform::sdk::DesktopSdkBridge> bridge;
};

// Activities, chat and notices have to be cleared before the login screen comes up, so that
// nothing of the old session reaches the new one.
TEST_F(ExitAndReLogin, ReLoginClearsTheSessionOwnersBeforeTheScreensAndReopensLogin) {
    ASSERT_NE(sm->loadScene(50110), nullptr);
    auto& notices = app->scene().createRoot("Notices").addComponent<NoticeHost>();
    notices.log = &log;
    sm->setNoticeView(&notices);
    recorder.loginScreen = sm->getSceneViewer(50110);  // stands in for a registered login screen
    // Screens write their events into the same log as the session hooks, which makes the order
    // between the two comparable.
    FixtureScreen::events = &log;

    sm->ReLogin();
    const std::vector<std::string> expected{"activities cleared", "chat session ended", "notice cleared",
                                            "login screen asked", "50101 front"};
    // The log also holds events that don't matter here. The filter keeps the order and any
    // repetition, so a step that ran twice would fail the comparison too.
    std::vector<std::string> seen;
    for (const auto& e : log)
        if (std::find(expected.begin(), expected.end(), e) != expected.end()) seen.push_back(e);
    EXPECT_EQ(seen, expected);
    app->step();
    std::vector<int> open;
    for (SceneViewer* v : sm->scenes()) open.push_back(v->SceneId());
    EXPECT_EQ(open, (std::vector<int>{50101}));
}

TEST_F(ExitAndReLogin, ExitScreensGetTheAccountSwitchTheAdviserTableAndTheAwards) {
    using com::varn::data::cache::GameCache;
    GameCache::setIsInGame(true);
    sm->LoadExitView(true);
    auto* plain = sm->getSceneViewer<ExitScreen>(60101);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->isChangeUser);
    sm->RemoveScene(60101);

    GameCache::MorrowAward = std::make_shared<com::varn::messages::MorrowAwardListResponse>();
    // The count handed to the exit screen is this value of the player. The numbers in the table
    // only decide whether the table is given at all.
    com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::qiao_dao_num,
                                                                  std::int32_t{4});
    // With a player count of 4, the table ending in 5 is given. In the second row 4 is below the
    // first entry, 9, but equal to the last, 4, and the table is withheld, so being below one of
    // the entries isn't enough. An empty list, a missing count and text that isn't JSON all mean
    // no table, while the screen still opens.
    struct Case {
        const char* exitConfig;
        int expectedCount;  // -1: the table is not given
    } cases[] = {
        {R"({"adviserTipConfigs": [{"adviserQianDaoCount": 2}, {"adviserQianDaoCount": 5}]})", 4},
        {R"({"adviserTipConfigs": [{"adviserQianDaoCount": 9}, {"adviserQianDaoCount": 4}]})", -1},
        {R"({"adviserTipConfigs": []})", -1},
        {R"({"adviserTipConfigs": [{"tip": 1}]})", -1},
        {"not json", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exitConfig);
        writeExitConfig(c.exitConfig);
        sm->LoadExitView(false);
        auto* awards = sm->getSceneViewer<ExitScreen>(60103);
        ASSERT_NE(awards, nullptr);
        EXPECT_FALSE(awards->isChangeUser);
        EXPECT_EQ(awards->qianDaoCount, c.expectedCount);
        EXPECT_EQ(awards->response, GameCache::MorrowAward);
        // Removing the screen makes the next row start with a new one, whose count is -1 again.
        sm->RemoveScene(60103);
        app->step();
    }
}

TEST_F(ExitAndReLogin, BackKeyWithAnSdkExitScreenLogsTheExitAndAsksTheSdk) {
    auto& sdkInfo = com::oru::data::SDKInfo::instance();
    sdkInfo.UseSdkExitUI();  // read the (absent) settings first
    sdkInfo.setUseSdkExitUI(true);
    ASSERT_NE(sm->loadScene(50110), nullptr);
    com::varn::data::cache::GameCache::setIsInGame(true);

    // Needs no waiting first, because SetUp has already let the back key's interval pass. The exit
    // is recorded only while the player is in the game, but the SDK is asked in both cases.
    sm->ProcessBackKey();
    EXPECT_EQ(sm->getSceneViewer(60101), nullptr) << "the game's own exit screen stays closed";
    EXPECT_NE(std::find(log.begin(), log.end(), "log record 1000 type 4"), log.end());
    EXPECT_EQ(sdkCalls(), (std::vector<std::string>{"exitSdk"}));

    com::varn::data::cache::GameCache::setIsInGame(false);
    log.clear();
    // Without this pause the second press would be ignored, and the empty log would prove nothing.
    run(1.0);
    sm->ProcessBackKey();
    EXPECT_TRUE(log.empty()) << "no exit record outside the game";
    EXPECT_EQ(sdkCalls(), (std::vector<std::string>{"exitSdk", "exitSdk"}));
}

TEST_F(ExitAndReLogin, ExitGameTellsTheServerSavesTheChatLogsAndClosesThroughTheSdk) {
    // The request leaves before the SDK ends the process.
    bridge->setAction("exitGame", [this] {
        EXPECT_NE(std::find(calls.begin(), calls.end(), "flush 1.000000"), calls.end()) << "flushed first";
    });
    // The action set above runs inside the SDK call, so it sees the state at that very moment. A
    // check after ExitGame could not tell whether the flush came before or after it.
    sm->ExitGame(std::vector<std::int32_t>{7, 8});
    EXPECT_EQ(com::varn::io::QueueCache::instance().RequestCount(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"chat logs saved"}));
    // This also shows that the action above was reached: without the call, its check for the flush
    // would never have run.
    EXPECT_EQ(sdkCalls(), (std::vector<std::string>{"exitGame"}));
}

}  // namespace
}  // namespace tk::test
