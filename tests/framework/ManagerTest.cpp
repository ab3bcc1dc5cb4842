/*
 * Drives the scene manager through wake-up, preload, pause, quit and destruction, and checks its
 * lock timer, its one-second updater and its links to guide, payment, dialog and SDK code. A test
 * usually prepares tables or flags, builds the manager with wake(firstSceneId), moves time with
 * step() or advance(), then reads the manager's state. Side effects are read from ordered text
 * logs: the fixture's calls list, or a local log filled by the recording classes further down.
 * Much of the state is static or shared through singletons, so the order of set-up, wake-up and
 * clean-up matters.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "framework/DialogQueueLink.h"
#include "framework/FrameworkFixture.h"
#include "framework/SecondUpdater.h"
#include "net/QueueCache.h"
#include "platform/sdk/DesktopSdkBridge.h"
#include "startup/ResourceDef.h"
#include "startup/sdk/KWGameSdkPlugin.h"
#include "startup/sync/VersionController.h"

namespace tk::test {
namespace {

using com::oru::manager::ResMgr;

class Manager : public FrameworkTest {
protected:
    bool opened(SceneManager* sm, int id) { return sm->getSceneViewer(id) != nullptr; }
    // Gives the position of the first match, or calls.size() when the entry is missing. Comparing
    // with calls.size() is therefore the presence check, and comparing two positions is the order
    // check.
    std::size_t indexOf(const std::string& call) {
        return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
    }
};

TEST_F(Manager, WakeUpSetsTimeOutsLoadsTablesAndOpensTheFirstScreenHalfASecondLater) {
    // The table has to be in place before wake(), because waking is what loads the built-in
    // tables.
    app->writeAsset("Configure/thrift/ScenePrefabItemList.bytes", encodeTable({{50100, 1, true}}));
    SceneManager* sm = wake(50100);
    ASSERT_NE(sm, nullptr);
    EXPECT_EQ(SceneManager::Instance(), sm);
    // Presence is asserted first: a missing entry would give calls.size(), which says nothing
    // about order.
    ASSERT_LT(indexOf("timeouts 10 8 15"), calls.size());
    EXPECT_LT(indexOf("timeouts 10 8 15"), indexOf("response table built-in"));
    EXPECT_TRUE(com::oru::data::ScenePrefabManager::Instance().GetItem(50100)) << "built-in screen table loaded";
    EXPECT_FALSE(com::varn::manager::Logger::handleWarning()) << "the game logger is switched off";
    EXPECT_NE(sm->SecondUpdater(), nullptr);
    EXPECT_EQ(com::varn::manager::ISceneManager::Instance().SceneManager, sm);
    EXPECT_EQ(app->app().targetFrameRate(), 30);
    EXPECT_TRUE(app->app().runInBackground());
    EXPECT_TRUE(app->app().screenNeverSleeps());

    // The two steps bracket the half-second delay: at 0.4 s the screen must still be closed, at
    // 0.4 + 0.2 = 0.6 s it must be open.
    app->advance(0.4);
    EXPECT_FALSE(opened(sm, 50100));
    app->advance(0.2);
    EXPECT_TRUE(opened(sm, 50100));
    EXPECT_EQ(sm->TopSceneId(), 50100);
}

TEST_F(Manager, ReviewModeOpensTheReviewIdOfTheUpdateScreen) {
    app->writeAsset("Configure/thrift/ScenePrefabItemList.bytes", encodeTable({{50100, 1}}));
    // Set before wake(), so the flag already holds when the manager starts and when the first
    // screen opens.
    com::varn::data::cache::GameCache::IsIOSChkMode = true;
    SceneManager* sm = wake(50100);
    app->advance(0.6);
    EXPECT_TRUE(opened(sm, 50100));
    // The viewer is still found under 50100, the id passed to wake(), while ConquerSceneId() gives
    // the other id.
    EXPECT_EQ(sm->ConquerSceneId(), 150110);
}

TEST_F(Manager, FirstSceneIdZeroOpensNothing) {
    // The table does hold a screen, so an empty scene list comes from the id 0 and not from a
    // missing row.
    setRows({{50100, 1}});
    SceneManager* sm = wake(0);
    // Two seconds is well past the half-second opening delay, which rules out a screen that is
    // merely late.
    app->advance(2.0);
    EXPECT_TRUE(sm->scenes().empty());
}

TEST_F(Manager, ASecondManagerDestroysItself) {
    SceneManager* sm = wake(0);
    auto* second = app->templates().instantiate("Prefabs/Manager", nullptr);
    ASSERT_NE(second, nullptr);
    // The step gives the second manager a frame to remove itself. The first one must remain the
    // instance, and the new node must have lost its manager component.
    app->step();
    EXPECT_EQ(SceneManager::Instance(), sm);
    EXPECT_EQ(second->getComponent<SceneManager>(), nullptr);
}

TEST_F(Manager, LockAllKeyHoldsUntilHalfASecondAfterTheLastCall) {
    SceneManager* sm = wake(0);
    sm->lockAllKey();
    app->advance(0.3);
    // Restarts the wait. Calls come at 0 s and 0.3 s, so the lock should end at 0.8 s: it still
    // holds at 0.7 s and is gone at 0.85 s. Without the restart it would already be off at 0.5 s.
    sm->lockAllKey();
    app->advance(0.4);
    EXPECT_TRUE(SceneManager::LockAllKey) << "0.7 s after the first call, 0.4 s after the second";
    app->advance(0.15);
    EXPECT_FALSE(SceneManager::LockAllKey);
}

TEST_F(Manager, PauseShowsTheToastOnlyWithoutAKeyPress) {
    wake(0);
    const std::string toast = "toast 游戏已退到后台,请谨慎操作";
    // Marks the coming pause as caused by the user, which suppresses the toast.
    SceneManager::IsUserOp = true;
    app->app().setPaused(true);
    app->step();
    app->app().setPaused(false);
    app->step();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), toast), 0);
    // The mark covers one pause: it is false again after the resume, so the second pause shows the
    // toast and the count goes from 0 to 1.
    EXPECT_FALSE(SceneManager::IsUserOp);
    app->app().setPaused(true);
    app->step();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), toast), 1);
}

TEST_F(Manager, InstanceAfterQuitIsNoneAndCreatesNothing) {
    wake(0);
    app->app().quit();
    EXPECT_TRUE(SceneManager::IsQuit());
    // Callers that run during shutdown get null here, not a freshly made manager, and have to cope
    // with it.
    EXPECT_EQ(SceneManager::Instance(), nullptr);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "release"), calls.end());
}

TEST_F(Manager, DestroyingTheManagerResetsTheQueueAndDisconnects) {
    SceneManager* sm = wake(0);
    sm->node().destroy();
    app->step();
    // Together with the next check this also proves that both entries exist: "disconnect" lies
    // before the end of the list, and "queue reset" lies before "disconnect".
    EXPECT_LT(indexOf("queue reset"), indexOf("disconnect"));
    EXPECT_LT(indexOf("disconnect"), calls.size());
    EXPECT_FALSE(SceneManager::HasInstance());
}

TEST_F(Manager, UiResourcesAreBuiltInRowsOfTheirOwnIdRange) {
    auto ui = SceneManager::CreateUIResItem(7);
    // The id is the range base 1800000000000000000 plus the number passed in, here 7. It needs a
    // 64-bit type; the path uses the plain number.
    EXPECT_EQ(ui.id, 1800000000000000007LL);
    EXPECT_EQ(ui.path, "Ui/7");
}

TEST_F(Manager, PreloadSetsUpTheResourceManagerAndReadsDownloadedTables) {
    app->writeAsset("Configure/thrift/ScenePrefabItemList.bytes", encodeTable({{60001, 1}}));
    // Waking loads the built-in table with row 60001. The downloaded file is written afterwards,
    // so PrepareData() is what has to pick it up.
    SceneManager* sm = wake(0);
    // A downloaded table keeps the rows of the login road.
    std::string downloaded = encodeTable({{60002, 2}, {50001, 9}, {50002, 10}, {50101, 1}, {60030, 2}, {50124, 2},
                                          {50113, 1}, {50110, 1}});
    app->files().makeFolder("Configure/thrift");
    app->files().write("Configure/thrift/ScenePrefabItemList.bytes",
                       std::vector<std::uint8_t>(downloaded.begin(), downloaded.end()));
    sm->PrepareData();
    auto& table = com::oru::data::ScenePrefabManager::Instance();
    EXPECT_TRUE(table.GetItem(60002));
    EXPECT_FALSE(table.GetItem(60001)) << "the downloaded table replaces the built-in one";
    EXPECT_EQ(ResMgr::maxTaskCount, 64);
    ASSERT_NE(ResMgr::Instance(), nullptr);
    // The resource manager must share the scene manager's cache root, not make its own.
    EXPECT_EQ(ResMgr::CacheRoot.get(), sm->cacheRoot.get());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "response table downloaded"), calls.end());

    // A damaged downloaded table leaves the built-in one in force.
    app->files().write("Configure/thrift/ScenePrefabItemList.bytes",
                       std::vector<std::uint8_t>(downloaded.begin(), downloaded.begin() + 5));
    // The file now holds just the first five bytes of the table. Row 60002 was loaded a moment
    // ago, so its absence shows that the built-in table is really loaded again, not that the
    // earlier download is kept.
    sm->PrepareData();
    EXPECT_TRUE(table.GetItem(60001));
    EXPECT_FALSE(table.GetItem(60002));
}

// A named updater that records its turns. The name is logged before onTick runs, so a turn is on
// record even if the callback changes the registrations.
class Ticker : public com::oru::core::ISecondUpdate {
public:
    Ticker(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void OnUpdate() override {
        m_log.push_back(m_name);
        if (onTick) onTick();
    }
    std::function<void()> onTick;

private:
    // Held by reference, so tickers sharing one vector show their relative order; the vector must
    // outlive them.
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST_F(Manager, SecondUpdaterTicksLastRegisteredFirstAndStopsWhenEmpty) {
    std::vector<std::string> ticks;
    Ticker a(ticks, "a"), b(ticks, "b");
    SceneManager* sm = wake(0);
    auto* up = sm->SecondUpdater();
    app->step();
    ASSERT_EQ(up->updaters(), (std::vector<com::oru::core::ISecondUpdate*>{&up->cooldownTicker()}))
        << "the cooldown cache ticks from the start";
    // The cooldown ticker is registered from the start. With it left in, the list could not become
    // empty and the stop check below would fail.
    up->Unregist(&up->cooldownTicker());
    up->Regist(&a);
    up->Regist(&b);
    // A repeated registration neither adds a second turn nor moves the updater. Had it moved a to
    // the end, the order would be a, b instead of b, a.
    up->Regist(&a);
    app->step();
    EXPECT_EQ(ticks, (std::vector<std::string>{"b", "a"})) << "runs at once, each updater once";
    // One more second gives one more round of two, so the log grows from 2 to 4 entries.
    app->advance(1.0);
    EXPECT_EQ(ticks.size(), 4u);

    // Emptying the list stops the updater, and the next registration starts it again without a
    // one-second wait.
    up->Unregist(&a);
    up->Unregist(&b);
    EXPECT_FALSE(up->isRunning());
    ticks.clear();
    app->advance(2.0);
    EXPECT_TRUE(ticks.empty());
    up->Regist(&a);
    app->step();
    EXPECT_EQ(ticks, (std::vector<std::string>{"a"})) << "starts again at once";
    // The updater keeps plain pointers, so a is taken out before it goes out of scope.
    up->Unregist(&a);
}

TEST_F(Manager, SecondUpdaterSurvivesRemovalsDuringATick) {
    std::vector<std::string> ticks;
    Ticker a(ticks, "a"), b(ticks, "b"), c(ticks, "c");
    SceneManager* sm = wake(0);
    auto* up = sm->SecondUpdater();
    up->Regist(&a);
    up->Regist(&b);
    up->Regist(&c);
    // Turns run c, b, a. Removing b during c's turn must cancel b's turn in the same round, yet a
    // must neither be skipped nor run twice.
    c.onTick = [&] { up->Unregist(&b); };  // removes another one mid-tick
    b.onTick = [&] { up->Unregist(&b); };
    app->step();
    // The cooldown ticker is still registered here but does not write to this log.
    EXPECT_EQ(ticks, (std::vector<std::string>{"c", "a"}));
    up->Unregist(&a);
    up->Unregist(&c);
}

}  // namespace
}  // namespace tk::test

namespace tk::test {
namespace {

TEST_F(Manager, StartClientWakesTheBuiltInManagerTemplate) {
    // startClient() builds the manager itself, so this test has no wake() call; stopClient() at
    // the end is its counterpart.
    ASSERT_TRUE(framework::startClient(app->app()));
    SceneManager* sm = SceneManager::Instance();
    ASSERT_NE(sm, nullptr);
    EXPECT_EQ(sm->node().name(), "Manager");
    EXPECT_EQ(sm->firstSceneId, 50100);
    ASSERT_TRUE(sm->root);
    EXPECT_TRUE(sm->cacheRoot);
    EXPECT_FALSE(sm->cacheRoot->activeSelf()) << "parked copies stay hidden";
    // Past the opening delay for 50100, whose row was not written in this test.
    app->advance(3.0);
    EXPECT_EQ(sm->TopSceneId(), 0) << "no update screen in the table yet: an empty root";
    framework::stopClient(app->app());
}

}  // namespace
}  // namespace tk::test

namespace tk::test {
namespace {

using namespace com::varn::manager;

// The subsystems above the framework, as the manager reaches them.
class RecordingHooks final : public IManagerGuideHook,
                             public IManagerPayMethodHook,
                             public IManagerConfigHook {
public:
    // One object fills three hook slots and writes to one log, so the order of calls across guide,
    // payment and configuration can be compared.
    explicit RecordingHooks(std::vector<std::string>& log) : m_log(log) {
        ManagerHooks::guide.install(this);
        ManagerHooks::payMethods.install(this);
        ManagerHooks::configs.install(this);
    }
    // The slots were given this object's address, so they are reset before it dies.
    ~RecordingHooks() override { ManagerHooks::ResetAll(); }
    void switchDebugOff() override { m_log.push_back("guide debug off"); }
    void registHandle(SceneManager& manager) override {
        m_log.push_back("guide listener");
        registered = &manager;
    }
    void processCachedFunctionGuide() override { m_log.push_back("guide replay"); }
    void loadPayMethodList() override { m_log.push_back("pay methods"); }
    void setPayCallbackUrl(const std::string& url) override { m_log.push_back("pay callback " + url); }
    // This answer and the two below leave no log entry, so such calls would not disturb the exact
    // log comparisons.
    std::optional<std::string> extraProductIdOfGoods(int) override { return std::nullopt; }
    bool IsIOSPublisherID() override { return false; }
    void ReloadIOSPurchase() override {}
    void registFightDataDefinition() override { m_log.push_back("fight definition"); }
    SceneManager* registered = nullptr;

private:
    std::vector<std::string>& m_log;
};

// The dialog queue as the manager reaches it: only its short messages matter here.
class MessageQueue final : public DialogQueueLink {
public:
    explicit MessageQueue(std::vector<std::string>& log) : m_log(log) {}
    void setLoadingType(int) override {}
    void setSkipDialog(bool) override {}
    bool callbackByLoaded() const override { return false; }
    void pop() override {}
    void popNotice() override {}
    void clear() override {}
    // The one override that logs; the prefix marks text that arrived through the queue.
    void openMessage(const std::string& text) override { m_log.push_back("tip " + text); }

private:
    std::vector<std::string>& m_log;
};

// Builds a table with one row whose id is also the default id, so the default points to an
// existing row. The encoded bytes are returned as hex text, which the caller turns back with
// fromHex().
std::string endpointTable(int defaultId) {
    com::oru::data::URLItemList list;
    auto row = std::make_shared<com::oru::data::URLItem>();
    row->setId(defaultId);
    list.setItems(std::make_shared<std::vector<std::shared_ptr<com::oru::data::URLItem>>>(1, row));
    list.setDefaultId(defaultId);
    return protocol::toHex(protocol::encode(list).bytes);
}

TEST_F(Manager, WakeUpAndPreloadReachTheGuideTheConfigsThePaymentListAndTheEndpointTable) {
    std::vector<std::string> log;
    // Installed before wake(), which already calls the guide, and declared after the log it writes
    // to, so it is destroyed first.
    RecordingHooks hooks(log);
    auto& holder = app->scene().createRoot("VersionController");
    // The controller exists before the manager wakes, so the manager can find this one and keep
    // it.
    auto& controller = holder.addComponent<com::oru::manager::VersionController>();
    SceneManager* sm = wake(0);
    EXPECT_EQ(log, (std::vector<std::string>{"guide debug off", "guide listener"}));
    EXPECT_EQ(hooks.registered, sm);
    EXPECT_EQ(sm->versionController.get(), &controller) << "taken from the scene object";

    auto bytes = *protocol::fromHex(endpointTable(7));
    app->files().write("Configure/thrift/URLItemList.bytes", bytes);
    // Drops the wake-up entries, so the comparison covers PrepareData() alone.
    log.clear();
    sm->PrepareData();
    EXPECT_EQ(log, (std::vector<std::string>{"fight definition", "pay methods"}));
    ASSERT_TRUE(com::oru::data::URLSelector::Instance().Current()) << "the endpoint table is reloaded";
    EXPECT_EQ(com::oru::data::URLSelector::Instance().ID(), 7);

    // Review mode: no endpoint reload, padded frames.
    com::oru::data::URLSelector::Instance().reset();
    com::varn::data::cache::GameCache::IsIOSChkMode = true;
    sm->PrepareData();
    // The endpoint file is still there and the selector was just reset, so an empty list shows
    // that this run did not load it.
    EXPECT_FALSE(com::oru::data::URLSelector::Instance().List());
    auto& queue = com::varn::io::QueueCache::instance();
    EXPECT_TRUE(queue.AddRandData());
    // The queue cache is a shared instance; left on, the setting would carry over into later
    // tests.
    queue.setAddRandData(false);
}

TEST_F(Manager, TheEndOfLoadingReplaysTheGuideStepHeldBackOnlyWhenOneWas) {
    std::vector<std::string> log;
    RecordingHooks hooks(log);
    wake(0);
    log.clear();
    ISceneManager::Instance().setIsLoading(true);
    ISceneManager::Instance().setIsLoading(false);
    EXPECT_TRUE(log.empty()) << "no step was held";
    // Marks a guide step as held back. The replay then comes when loading goes from true to false,
    // not when it starts.
    ISceneManager::Instance().IsCallBackFunctionManagerByLoaded = true;
    ISceneManager::Instance().setIsLoading(true);
    EXPECT_TRUE(log.empty()) << "nothing while loading";
    ISceneManager::Instance().setIsLoading(false);
    EXPECT_EQ(log, (std::vector<std::string>{"guide replay"}));
}

TEST_F(Manager, TipsGoToTheDialogQueueAndTheUserCentreOpensOnlyWhenTheChannelHasOne) {
    std::vector<std::string> log;
    SceneManager* sm = wake(0);
    // Installed after wake(), so the log holds just the two messages below.
    SceneManager::dialogQueueSeam.install(std::make_shared<MessageQueue>(log));
    sm->LockFunction();
    sm->AddTips("x");
    EXPECT_EQ(log, (std::vector<std::string>{"tip 功能未开放", "tip x"}));
    // Removes the queue before the log it refers to goes out of scope.
    SceneManager::dialogQueueSeam.reset();

    platform::sdk::DesktopSdkBridge bridge(app->app().dispatcher());
    com::oru::sdk::KWGameSdkPlugin::Install({&bridge, nullptr, {}, {}});
    // Counts by method name, so other calls on the bridge do not affect the result.
    auto enterUICalls = [&] {
        return std::count_if(bridge.calls().begin(), bridge.calls().end(),
                             [](const auto& c) { return c.method == "enterUI"; });
    };
    auto& sdk = com::oru::data::SDKInfo::instance();
    // The SDK counts as loaded in both attempts, so the user centre setting alone decides: 0 calls
    // without it, 1 with it.
    sdk.isLoaded = true;
    sm->UserCenter();
    EXPECT_EQ(enterUICalls(), 0);
    sdk.setUserCenter(true);
    sm->UserCenter();
    EXPECT_EQ(enterUICalls(), 1);
    // The plugin was given the address of the local bridge, so it is reset before the bridge is
    // destroyed.
    com::oru::sdk::KWGameSdkPlugin::Reset();
}

}  // namespace
}  // namespace tk::test
