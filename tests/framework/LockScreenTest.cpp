#include <memory>
#include <string>
#include <vector>

#include "data/cache/GameCache.h"
#include "framework/DialogQueueLink.h"
#include "framework/FrameworkFixture.h"
#include "framework/LoadingViews.h"
#include "protocol/items/MorrowAward.h"
#include "startup/ComponentPrefabManager.h"

namespace tk::test {
namespace {

using com::varn::manager::DialogQueueLink;
using com::varn::manager::ISceneManager;
using com::varn::manager::LoadingLockView;
using com::varn::manager::LoadingSwitchView;
using com::varn::manager::LoadingViewScript;
using LockSceneItem = com::varn::data::cache::lockscene::LockSceneItem;

class RecordingQueue : public DialogQueueLink {
public:
    explicit RecordingQueue(std::vector<std::string>& log) : m_log(log) {}
    void setLoadingType(int style) override { m_log.push_back("style " + std::to_string(style)); }
    void setSkipDialog(bool skip) override { m_log.push_back(skip ? "skip on" : "skip off"); }
    bool callbackByLoaded() const override { return held; }
    void pop() override { m_log.push_back("pop"); }
    void popNotice() override { m_log.push_back("popNotice"); }
    void clear() override { m_log.push_back("clear"); }
    bool held = false;

private:
    std::vector<std::string>& m_log;
};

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
        com::varn::manager::registerLoadingClasses(app->classes());
        queue = std::make_shared<RecordingQueue>(queueLog);
        SceneManager::setDialogQueue(queue);
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        std::vector<std::shared_ptr<ScenePrefabItem>> rows{
            makeRow({50001, 20, false, false, true}, "Prefabs/lock/Loading"), makeRow({50110, 1, true}),
            makeRow({60001, 2}), makeRow({60005, 4}), makeRow({60031, 2, false, true}), makeRow({60101, 3}), makeRow({60103, 3})};
        com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
        std::vector<std::shared_ptr<com::oru::data::ComponentPrefabItem>> templates;
        for (auto [id, path] : std::vector<std::pair<int, std::string>>{{8101, "Prefabs/lock/LoadingLock"},
                                                                         {8102, "Prefabs/lock/LoadingSwitch"}}) {
            auto row = std::make_shared<com::oru::data::ComponentPrefabItem>();
            row->setId(id);
            row->setPath(path);
            templates.push_back(row);
        }
        com::oru::data::ComponentPrefabManager::Instance().setRows(std::move(templates));
        com::varn::data::cache::GameCache::setIsInGame(false);
        com::varn::data::cache::GameCache::MorrowAward = nullptr;
    }
    void TearDown() override {
        SceneManager::setDialogQueue(nullptr);
        FrameworkTest::TearDown();
    }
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

TEST_F(LockScreens, NetLoadAnsweredWithinTheDelayNeverShows) {
    sm->AddLockScene(lockItem(1));
    EXPECT_EQ(sm->LoadingType(), 1);
    run(0.4);
    EXPECT_EQ(loading(), nullptr);
    sm->UnLockNetData();
    run(1.0);
    EXPECT_EQ(loading(), nullptr) << "the deferred show was cancelled";
    EXPECT_FALSE(sm->CacheLoadItem().has_value());
    EXPECT_EQ(queueLog, (std::vector<std::string>{"style 1"}));
}

TEST_F(LockScreens, UnansweredNetLoadShowsAfterTheDelayAndClosesOnTheAnswer) {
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

TEST_F(LockScreens, StyleTwoShowsNothingButATimedLockShowsAtOnceAndEndsAtItsTime) {
    sm->AddLockScene(lockItem(2, 60001, 3));
    run(1.0);
    EXPECT_EQ(loading(), nullptr);
    EXPECT_EQ(sm->getSceneViewer(60001), nullptr);
    EXPECT_EQ(sm->LoadingType(), 2);

    sm->AddLockScene(10.0f);
    ASSERT_NE(loading(), nullptr) << "shown in the same frame";
    run(9.8);
    EXPECT_NE(loading(), nullptr);
    run(0.3);
    EXPECT_EQ(loading(), nullptr) << "closed by its own time-out, no answer needed";
}

TEST_F(LockScreens, ProgressOverlayRunsThroughItsThreeGoalsThenCloses) {
    sm->AddLockScene(60001, 0);
    ASSERT_NE(loading(), nullptr);
    auto* bar = dynamic_cast<LoadingSwitchView*>(loading()->Viewer());
    ASSERT_NE(bar, nullptr);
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

TEST_F(LockScreens, ProgressOverlayWithARequestStopsAtSeventyUntilTheAnswer) {
    sm->AddLockScene(lockItem(0, 60001, 0, 12));
    auto* bar = dynamic_cast<LoadingSwitchView*>(loading()->Viewer());
    ASSERT_NE(bar, nullptr);
    run(0.2);
    sm->judgeUnLockScene(160001);
    EXPECT_FLOAT_EQ(bar->currentValue, 0.7f) << "review ids name the same screen";
    run(2.0);
    EXPECT_NEAR(bar->Value(), 0.7f, 0.02f);
    ASSERT_NE(loading(), nullptr);
    sm->UnLockNetData();
    EXPECT_FLOAT_EQ(bar->currentValue, 1.0f);
    run(1.5);
    EXPECT_EQ(loading(), nullptr);
}

TEST_F(LockScreens, AStuckOverlayClosesAfterItsLongestTime) {
    sm->AddLockScene(lockItem(0));
    auto* bar = loading() ? loading()->Viewer() : nullptr;
    ASSERT_NE(bar, nullptr);
    run(bar->maxShowTime - 1);
    EXPECT_NE(loading(), nullptr);
    run(1.5);
    EXPECT_EQ(loading(), nullptr);
}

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
    auto first = loading()->Viewer();
    sm->AddLockScene(lockItem(0, 60001, 9, 14));
    EXPECT_EQ(loading()->Viewer(), first) << "same style: the shown overlay keeps its item";
    EXPECT_EQ(first->Item()->SceneId(), 0);

    sm->AddLockScene(lockItem(3, 0, 20));
    app->step();
    ASSERT_NE(loading(), nullptr);
    EXPECT_NE(dynamic_cast<LoadingLockView*>(loading()->Viewer()), nullptr);
    int overlays = 0;
    for (platform::Node* child : loading()->node().children())
        if (child->getComponent<com::varn::manager::LoadingTypeViewer>()) ++overlays;
    EXPECT_EQ(overlays, 1);
}

TEST_F(LockScreens, HiddenScreenComesBackWithoutAnOverlay) {
    ASSERT_NE(sm->loadScene(50110), nullptr);
    ASSERT_NE(sm->loadScene(60031), nullptr);
    sm->RemoveScene(60031);
    ASSERT_FALSE(sm->getSceneViewer(60031)->node().activeSelf());
    sm->AddLockScene(60031, 0);
    EXPECT_TRUE(sm->getSceneViewer(60031)->node().activeSelf());
    EXPECT_EQ(loading(), nullptr);
}

TEST_F(LockScreens, EndOfLoadingPumpsTheQueuesOnlyWhenTheyHeldBack) {
    sm->AddLockScene(lockItem(3, 0, 1));
    run(1.2);
    EXPECT_EQ(queueLog, (std::vector<std::string>{"style 3"}));
    queue->held = true;
    sm->AddLockScene(lockItem(3, 0, 1));
    run(1.2);
    EXPECT_EQ(queueLog, (std::vector<std::string>{"style 3", "style 3", "pop", "popNotice"}));
    queueLog.clear();
    sm->setIsSkipDialog(true);
    sm->setIsSkipDialog(false);
    EXPECT_EQ(queueLog, (std::vector<std::string>{"skip on", "skip off", "pop"}));
}

class BackKey : public LockScreens {};

TEST_F(BackKey, PressesCloserThanHalfASecondCountOnce) {
    for (int id : {60001, 60005}) ASSERT_NE(sm->loadScene(id), nullptr);
    run(1.0);
    sm->ProcessBackKey();
    app->step();
    EXPECT_EQ(sm->getSceneViewer(60005), nullptr) << "the first press closes the top screen";
    run(0.3);
    sm->ProcessBackKey();
    run(0.3);
    sm->ProcessBackKey();
    app->step();
    EXPECT_NE(sm->getSceneViewer(60001), nullptr) << "the second and third presses are ignored";
    run(0.6);
    sm->ProcessBackKey();
    app->step();
    EXPECT_EQ(sm->getSceneViewer(60001), nullptr);
}

TEST_F(BackKey, ExitScreenOnTopIsNotClosed) {
    ASSERT_NE(sm->loadScene(60101), nullptr);
    run(1.0);
    sm->ProcessBackKey();
    app->step();
    EXPECT_NE(sm->getSceneViewer(60101), nullptr);
}

TEST_F(BackKey, NothingLeftToCloseOpensTheExitScreen) {
    ASSERT_NE(sm->loadScene(50110), nullptr);
    run(1.0);
    sm->ProcessBackKey();
    EXPECT_NE(sm->getSceneViewer(60101), nullptr);
    sm->RemoveScene(60101);

    com::varn::data::cache::GameCache::setIsInGame(true);
    com::varn::data::cache::GameCache::MorrowAward = std::make_shared<com::varn::messages::MorrowAwardListResponse>();
    run(1.0);
    sm->ProcessBackKey();
    EXPECT_NE(sm->getSceneViewer(60103), nullptr) << "tomorrow's awards are cached";
}

TEST_F(BackKey, APauseAfterAKeyPressShowsNoToast) {
    sm->InputKeyDown(true, false);
    EXPECT_TRUE(SceneManager::IsUserOp);
    app->app().setPaused(true);
    app->app().setPaused(false);
    app->app().setPaused(true);
    int toasts = 0;
    for (const auto& c : calls) toasts += c.rfind("toast", 0) == 0;
    EXPECT_EQ(toasts, 1) << "only the second pause, which followed no key press, warns";
}

}  // namespace
}  // namespace tk::test
