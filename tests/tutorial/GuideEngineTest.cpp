// The tutorial engine on the real scene manager: the feature states rebuilt at game entry, the
// resumed step, the triggers, the handling and saving of steps (request 48 as the server reads
// it), the openings held back while loading and the step targets it lets the manager follow.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cache/GameCache.h"
#include "framework/FrameworkFixture.h"
#include "framework/guide/GuideManager.h"
#include "framework/targets/GuideTargets.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "support/SentRequests.h"

namespace tk::test {
namespace {

using com::varn::manager::ISceneManager;
using com::varn::manager::guide::GuideItem;
using com::varn::manager::guide::GuideManager;
using com::varn::manager::guide::GuideNotify;
using com::varn::manager::guide::HandleGuideListener;
namespace targets = com::varn::manager::targets;

// Every step screen: records "<screen> <what>".
class StepScreen : public FixtureScreen, public targets::IGuideMovieView, public targets::ISixSecView,
                   public targets::IGuideMoneyView, public targets::IGuideBoxView, public targets::IGuideCityView,
                   public targets::IGuideIconView, public targets::IGuideSceneView {
    TK_MESSAGES(StepScreen, FixtureScreen) {}

    static inline std::vector<std::string>* log = nullptr;
    void setGuideItem(std::shared_ptr<GuideItem> item) override { note("step " + std::to_string(item->Id)); }
    void setOnBackEventReceiver(platform::Node* r) override { note(std::string("back ") + (r ? r->name() : "none")); }
    void setFunctionName(const std::string& name) override { note("function " + name); }
    void setIsOut(bool isOut) override { note(isOut ? "out" : "in"); }

private:
    void note(const std::string& what) {
        if (log) log->push_back(std::to_string(SceneId()) + " " + what);
    }
};

// A widget hook that records what the engine tells it: "<id> state <s>", "<id> step <step>".
class Hook : public GuideNotify {
public:
    Hook(int id, std::vector<std::string>& log) : m_id(id), m_log(log) {}
    void LockState(float) override { note("lock"); }
    void regist() override { ++registCalls; }
    void unregist() override { note("unregist"); }
    std::int32_t getFunctionId() const override { return m_id; }
    void SetState(std::uint8_t s) override { note("state " + std::to_string(s)); }
    void SetState(std::uint8_t s, float t) override { note("state " + std::to_string(s) + " for " + std::to_string(int(t * 10))); }
    void SetState(std::uint8_t s, float t, bool c) override {
        note("state " + std::to_string(s) + " for " + std::to_string(int(t * 10)) + (c ? " client" : ""));
    }
    void setGuideItem(std::shared_ptr<GuideItem> item) override { note("step " + std::to_string(item->Id)); }
    int registCalls = 0;

private:
    void note(const std::string& what) { m_log.push_back(std::to_string(m_id) + " " + what); }
    int m_id;
    std::vector<std::string>& m_log;
};

class Listener : public HandleGuideListener {
public:
    void handleGuide(int id) override { ids.push_back(id); }
    std::vector<int> ids;
};

// Id, function, type, preId, PreOperationId, IsSave and the other requirements as a table line.
struct Row {
    int id;
    int op = 0;
    int type = 5;
    int preId = 0;
    int preOp = 0;
    int save = 0;
    int taskId = 0;
    int taskState = 0;
    int level = 0;
    int vip = 0;
    int generalId = 0;
    int generalState = 0;
};

std::string table(std::initializer_list<Row> rows) {
    std::string text;
    for (const Row& r : rows) {
        text += std::to_string(r.id) + "," + std::to_string(r.op) + ",0," + std::to_string(r.taskState) + "," +
                std::to_string(r.type) + "," + std::to_string(r.level) + "," + std::to_string(r.vip) + "," +
                std::to_string(r.taskId) + "," + std::to_string(r.generalId) + "," + std::to_string(r.preId) + "," +
                std::to_string(r.preOp) + ",,0,0,0,0,0," + std::to_string(r.save) + "," +
                std::to_string(r.generalState) + ",0\n";
    }
    return text;
}

std::vector<int> guideEngineTestIdsOf(const GuideManager::StepList& steps) {
    std::vector<int> ids;
    for (const auto& s : steps) ids.push_back(s->Id);
    return ids;
}

class GuideEngine : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        GuideManager::resetInstance();
        StepScreen::log = &log;
        app->classes().add<StepScreen>("StepScreen");
        app->writeAsset("templates/test/StepScreen.json", R"({"name": "StepScreen", "components": [{"class": "StepScreen"}]})");
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        std::vector<std::shared_ptr<ScenePrefabItem>> rows;
        for (int id : {50003, 59004, 50125, 60302, 60303, 60304, 60306}) rows.push_back(makeRow({id, 3}, "test/StepScreen"));
        rows.push_back(makeRow({60006, 1}));
        com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
        com::varn::io::RequestFactory::requestQueue.install(&queue);
        receiver = &app->scene().createRoot("Receiver");
    }
    void TearDown() override {
        com::varn::io::RequestFactory::requestQueue.reset();
        StepScreen::log = nullptr;
        GuideManager::resetInstance();
        com::varn::data::cache::GameCache::lastestGuideId = 0;
        FrameworkTest::TearDown();
    }
    GuideManager& engine() { return GuideManager::instance(); }
    void load(std::initializer_list<Row> rows) {
        const std::string text = table(rows);
        engine().setTextSource([text] { return std::optional<std::string>(text); });
        engine().init();
    }
    // The progress reports sent since the last call, as the server reads them.
    std::vector<nlohmann::json> saves() {
        std::vector<nlohmann::json> out;
        for (const auto& r : drainRequests(queue)) {
            EXPECT_EQ(r.id, 48);
            out.push_back(r.fields);
        }
        return out;
    }
    static nlohmann::json save(int op, int id) { return {{"type", 2}, {"opration_id", op}, {"id", id}}; }
    std::vector<std::string> takeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    SceneManager* sm = nullptr;
    com::varn::io::QueueCache queue;
    std::vector<std::string> log;
    platform::Node* receiver = nullptr;
};

TEST_F(GuideEngine, GameEntryRebuildsTheFeatureStatesFromTheSavedStep) {
    load({{1, 700, 2}, {2, 701, 1}, {3, 701, 3}, {4, 702, 2}, {5, 701, 2}, {6, 703, 0}, {7, 704, 4}});
    engine().initFunctionState(3);
    // 700 reached enabled; 701 takes the last reached state (3), not the later 2; 702 will be
    // enabled later and starts hidden; 703 is not a later enable: no entry; pointers none.
    EXPECT_EQ(engine().functions(), (std::map<std::int32_t, std::uint8_t>{{700, 2}, {701, 3}, {702, 0}}));
    EXPECT_EQ(engine().getFunctionState(703), GuideManager::kNoState);
    // A hook that registers takes the table's state.
    Hook hook(702, log);
    engine().regist(&hook);
    EXPECT_EQ(takeLog(), std::vector<std::string>{"702 state 0"});
    EXPECT_EQ(hook.registCalls, 1);
    engine().regist(&hook);
    EXPECT_EQ(hook.registCalls, 1) << "registered once; checked again";
    EXPECT_EQ(takeLog(), std::vector<std::string>{"702 state 0"});
    engine().unregist(&hook);
}

TEST_F(GuideEngine, TheSavedStepResumesTheFirstStepAfterIt) {
    // New player: the step with pre-step -1 is the one that a saved id of 0 resumes.
    load({{1, 0, 20, -1, 0, 1}, {2, 0, 5, 1}});
    engine().loginSetPreId(0);
    EXPECT_EQ(guideEngineTestIdsOf(engine().actives()), std::vector<int>{1});
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"50125 step 1"}));
    // Returning player: of two steps after the saved one, only the first is resumed; a state
    // step that acts is applied and saved as the server reads it.
    load({{10, 800, 2, 5, 0, 1}, {11, 801, 2, 5, 0, 1}, {12, 802, 2, 20, 0, 1}});
    engine().initFunctionState(10);
    engine().loginSetPreId(10);
    EXPECT_EQ(engine().getFunctionState(801), 2);
    EXPECT_EQ(engine().getFunctionState(802), 0) << "still to come";
    EXPECT_EQ(saves(), (std::vector<nlohmann::json>{save(801, 11)}));
    EXPECT_TRUE(engine().actives().empty());
}

TEST_F(GuideEngine, AHandledStepSavesTellsItsListenersAndActsOnTheNextSteps) {
    Listener listener;
    engine().registHandle(&listener);
    engine().registHandle(&listener);
    Hook pointerHook(900, log);
    engine().regist(&pointerHook);
    load({{1, 0, 5, -1, 0, 1}, {2, 900, 2, 1, 0, 1}, {3, 900, 4, 1}, {4, 0, 6, 0, 1}, {5, 901, 2, 3}});
    engine().loginSetPreId(0);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"50003 back none", "50003 step 1"}));
    engine().handleGuide(1);
    // Step 2 (state) is applied and saved, step 3 (pointer) goes to the hook, then step 1 itself
    // is saved. Step 4 names step 1 as its pre-operation but has nothing to wait for, so it
    // never became active and does not act.
    EXPECT_EQ(saves(), (std::vector<nlohmann::json>{save(900, 2), save(0, 1)}));
    EXPECT_EQ(listener.ids, std::vector<int>{1});
    EXPECT_EQ(engine().triggeredIds(), std::vector<std::int32_t>{1});
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"900 state 2", "900 step 3"}));
    EXPECT_EQ(guideEngineTestIdsOf(engine().actives()), std::vector<int>{3});
    // Pressing the widget hands the pointer step back; handling it again changes nothing.
    engine().handleGuide(3);
    engine().handleGuide(3);
    EXPECT_EQ(listener.ids, (std::vector<int>{1, 3}));
    EXPECT_EQ(engine().getFunctionState(901), 2) << "step 5 waited for step 3";
    EXPECT_TRUE(saves().empty());
    engine().unregistHandle(&listener);
    engine().unregist(&pointerHook);
}

TEST_F(GuideEngine, QuestsDropOnlyStepsOfEarlierQuestsWithLowerIds) {
    // Steps 900 and 5000 wait for quest 1001. Quest 1005's step leaves behind step 900, whose id
    // is below the quest's; step 5000's id is above it, so it stays active.
    load({{900, 0, 4, 0, 0, 0, 1001, 2}, {5000, 0, 4, 0, 0, 0, 1001, 2}, {5001, 0, 4, 0, 0, 0, 1005, 2},
          {5002, 0, 4, 0, 0, 0, 1007, 2}});
    engine().setTask(1001, 2);
    EXPECT_EQ(guideEngineTestIdsOf(engine().actives()), (std::vector<int>{900, 5000}));
    engine().setTask(1005, 1);
    EXPECT_EQ(guideEngineTestIdsOf(engine().actives()), (std::vector<int>{900, 5000}))
        << "no step activated: nothing dropped";
    engine().setTask(1005, 2);
    EXPECT_EQ(guideEngineTestIdsOf(engine().actives()), (std::vector<int>{5000, 5001}));
}

TEST_F(GuideEngine, FightsDropStepsOfEarlierGeneralsAndActivateTheirOwn) {
    load({{1, 0, 4, 0, 0, 0, 0, 0, 0, 0, 1, 1}, {2, 0, 4, 0, 0, 0, 0, 0, 0, 0, 2, 1},
          {3, 0, 4, 0, 0, 0, 0, 0, 0, 0, 3, 1}, {4, 0, 4, 0, 0, 0, 0, 0, 0, 0, 3, 2}});
    engine().setGeneralId(1, 1);
    engine().setGeneralId(2, 1);
    EXPECT_EQ(guideEngineTestIdsOf(engine().actives()), (std::vector<int>{2})) << "general 2 dropped general 1's step";
    engine().setGeneralId(3, 1);
    EXPECT_EQ(guideEngineTestIdsOf(engine().actives()), std::vector<int>{3});
    EXPECT_EQ(guideEngineTestIdsOf(engine().items()), std::vector<int>{4}) << "a lost fight is another requirement";
}

TEST_F(GuideEngine, LevelAndVipStepsActivateButStepsPassedBeforeDoNot) {
    load({{5, 600, 2, 0, 0, 1, 0, 0, 10}, {8, 601, 2, 0, 0, 1, 0, 0, 10}, {9, 602, 2, 0, 0, 1, 0, 0, 0, 3}});
    engine().initFunctionState(5);
    engine().loginSetPreId(5);
    engine().setPlayerLevel(9);
    EXPECT_TRUE(saves().empty());
    engine().setPlayerLevel(12);
    // Step 5 was passed in an earlier session and does not save an older progress again.
    EXPECT_EQ(saves(), (std::vector<nlohmann::json>{save(601, 8)}));
    engine().setVipLevel(2);
    EXPECT_TRUE(saves().empty());
    engine().setVipLevel(3);
    EXPECT_EQ(saves(), (std::vector<nlohmann::json>{save(602, 9)}));
    EXPECT_EQ(engine().getFunctionState(601), 2);
    // activeById takes steps in table order up to the id.
    load({{1, 0, 4}, {2, 0, 4}, {3, 0, 4}});
    engine().activeById(2);
    EXPECT_EQ(guideEngineTestIdsOf(engine().actives()), (std::vector<int>{1, 2}));
}

TEST_F(GuideEngine, OpeningsPutOffWhileLoadingAllOpenInTheirOrder) {
    load({{1, 0, 25, 7}, {2, 0, 26, 7}});
    ISceneManager::Instance().setIsLoading(true);
    engine().setPreId(7);
    EXPECT_TRUE(takeLog().empty());
    EXPECT_TRUE(engine().isCached());
    EXPECT_TRUE(ISceneManager::Instance().IsCallBackFunctionManagerByLoaded);
    // The manager replays them when loading ends (through its guide hook in the client).
    ISceneManager::Instance().setIsLoading(false);
    engine().processCachedFunctionGuide();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"60302 step 1", "60303 step 2"}));
    EXPECT_FALSE(engine().isCached());
    EXPECT_FALSE(ISceneManager::Instance().IsCallBackFunctionManagerByLoaded);
}

TEST_F(GuideEngine, TheOutModeWalkAppliesWaitingStepsOnce) {
    Hook hook(950, log);
    engine().regist(&hook);
    takeLog();
    load({{30030, 0, 5}, {40, 950, 2, 0, 30030, 1}, {41, 950, 4, 0, 30030}, {42, 0, 9, 0, 30030}, {50, 950, 3, 77, 30030, 1}});
    EXPECT_FALSE(engine().activeGuideFromOutside(12345, receiver, "OnShowResult"));
    ASSERT_TRUE(engine().activeGuideFromOutside(30030, receiver, "OnShowResult"));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"50003 back Receiver", "50003 function OnShowResult", "50003 out",
                                                   "50003 step 30030"}));
    const auto step = engine().items().front();
    EXPECT_TRUE(engine().handleGuide(step, receiver, "OnShowResult", true));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"950 state 2", "950 step 41", "59004 step 42", "950 state 3"}));
    EXPECT_EQ(saves(), (std::vector<nlohmann::json>{save(950, 40), save(950, 50)}));
    // The applied state steps left the waiting list: their own trigger neither applies nor
    // saves them again.
    engine().setPreId(77);
    EXPECT_TRUE(saves().empty());
    EXPECT_TRUE(takeLog().empty());
    auto other = std::make_shared<GuideItem>();
    other->Id = 12;
    EXPECT_FALSE(engine().handleGuide(other, nullptr, "", true)) << "nothing follows";
    engine().unregist(&hook);
}

TEST_F(GuideEngine, ServerStatesReplaceTheTableAndClientStatesOnlyTheWidget) {
    Hook first(960, log), second(960, log);
    engine().regist(&first);
    engine().regist(&second);
    load({{1, 960, 3, 5}});
    takeLog();
    engine().setFunctionStateByOnline(1, 960);
    engine().setPreId(5);
    EXPECT_EQ(engine().getFunctionState(960), 3) << "the later write wins";
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"960 state 1", "960 state 3"})) << "only the first hook";
    engine().setFunctionState(960, 1, 1.5f);
    engine().setFunctionState(960, 3, 0, true);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"960 state 1 for 15", "960 state 3 for 0 client"}));
    EXPECT_EQ(engine().getFunctionState(960), 3);
    engine().checkNotify(&second);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"960 state 3"})) << "the table's state comes back";
    EXPECT_EQ(engine().findNotify(960), &first);
    engine().unregist(&first);
    EXPECT_EQ(engine().findNotify(960), &second);
    engine().unregist(&second);
    EXPECT_EQ(engine().findNotify(960), nullptr);
}

TEST_F(GuideEngine, APointerWaitsForItsWidgetAndTheRestOfTheApi) {
    load({{1, 970, 11, 5}, {2, 971, 4, 5}, {3, 972, 5, 0, 0, 0, 3000, 1}});
    engine().setPreId(5);
    EXPECT_EQ(guideEngineTestIdsOf(engine().actives()), (std::vector<int>{1, 2}));
    Hook hook(970, log);
    engine().regist(&hook);
    EXPECT_EQ(takeLog(), std::vector<std::string>{"970 step 1"});
    EXPECT_EQ(engine().findNextOpration(4, {}), engine().actives()[1]);
    EXPECT_EQ(engine().findNextOpration(4, {971}), nullptr);
    engine().removeGuideItem(engine().actives()[0]);
    EXPECT_EQ(guideEngineTestIdsOf(engine().actives()), std::vector<int>{2});
    engine().unregist(&hook);
    EXPECT_FALSE(engine().IsDebug()) << "off unless a developer switches it on";
}

TEST_F(GuideEngine, StepTargetsNameOnlyScreensAndFunctions) {
    class Functions : public com::varn::manager::IManagerFunctionHook {
    public:
        void OnFunction(std::int32_t) override {}
        bool IsFunction(std::int32_t id) override { return id == 90007; }
    } functions;
    com::varn::manager::ManagerHooks::functions.install(&functions);
    for (const char* target : {"60006", "60006#2#3", "90007"}) EXPECT_TRUE(GuideManager::isGuideTarget(target)) << target;
    for (const char* target : {"", "0", "12345", "abc", "60006x#1", "#60006"})
        EXPECT_FALSE(GuideManager::isGuideTarget(target)) << target;
    EXPECT_FALSE(GuideManager::followUid("12345"));
    EXPECT_TRUE(GuideManager::followUid("60006"));
    app->step();
    EXPECT_NE(sm->getSceneViewer(60006), nullptr);
    com::varn::manager::ManagerHooks::functions.reset();
}

}  // namespace
}  // namespace tk::test
