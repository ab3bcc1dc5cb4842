// The "Guide" step table: its text form, the step and condition records made from each line,
// and the built-in table the client ships.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/tables/DataSources.h"
#include "framework/guide/GuideManager.h"
#include "platform/core/Log.h"
#include "startup/VersionManager.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "support/SentRequests.h"
#include "support/TestApp.h"

namespace tk::test {
namespace {

using com::varn::manager::guide::Condition;
using com::varn::manager::guide::GuideItem;
using com::varn::manager::guide::GuideManager;

// A line with the given id and all other columns 0; `tail` replaces columns 11 onwards.
std::string line(int id, const std::string& tail = ",0,0,0,0,0,0,0,0,0") {
    // Column 4, the step type, is 5 here, and with the default tail the line has 11 + 9 = 20
    // fields, the fewest that still read as a step. A tail given by a test must bring its own
    // leading comma and at least nine fields.
    return std::to_string(id) + ",0,0,0,5,0,0,0,0,0,0" + tail;
}

// Takes the ids in list order, so comparing the result also checks the order of the steps and not
// just which ones are there.
std::vector<int> guideTableTestIdsOf(const GuideManager::StepList& steps) {
    std::vector<int> ids;
    for (const auto& s : steps) ids.push_back(s->Id);
    return ids;
}

// The engine is one shared instance, so it is reset on both sides of a test: steps, flags or the
// debug switch left by one test would otherwise change what the next one loads or logs.
class GuideTable : public ::testing::Test {
protected:
    void SetUp() override { GuideManager::resetInstance(); }
    void TearDown() override { GuideManager::resetInstance(); }
    GuideManager& engine() { return GuideManager::instance(); }
};

TEST_F(GuideTable, TheFirstLineThatDoesNotReadEndsTheLoading) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> ids;
    };
    // The message column is empty in several of these lines and is not what stops them: the line
    // with signs and spaces has it empty too and still gives step 14. The short line has 19
    // fields, one under the minimum, and the header fails at once because "id" is no number.
    const Case cases[] = {
        {"a final line feed", line(1) + "\n" + line(2) + "\n", {1, 2}},
        {"carriage returns", line(1) + "\r\n" + line(2) + "\r\n", {1, 2}},
        {"an empty line in the middle", line(1) + "\n\n" + line(2), {1}},
        {"a header line", "id,op,x,ts,type,lv,vip,task,gen,pre,preop,msg,icon,pos,fin,uid,x,save,gs,delay\n" + line(3),
         {}},
        {"a byte column over 255", line(3) + "\n4,0,0,0,300,0,0,0,0,0,0,,0,0,0,0,0,0,0,0\n" + line(5), {3}},
        {"an int16 column over 32767", "6,0,0,0,5,40000,0,0,0,0,0,,0,0,0,0,0,0,0,0\n" + line(7), {}},
        {"an empty number", "8,,0,0,5,0,0,0,0,0,0,,0,0,0,0,0,0,0,0\n" + line(9), {}},
        {"fewer than 20 fields", line(9) + "\n10,0,0,0,5,0,0,0,0,0,0,,0,0,0,0,0,0,0\n" + line(11), {9}},
        {"a number with text after it", "12,0,0,0,5x,0,0,0,0,0,0,,0,0,0,0,0,0,0,0\n" + line(13), {}},
        {"signs and spaces", " +14 ,0,0,0, 5 ,0,0,0,0,-1,0,,0,0,0,0,0,0,0,0\n", {14}},
        {"an empty text", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh engine, so the ids compared below come from this case's
        // text alone.
        GuideManager::resetInstance();
        engine().loadOperation(c.text);
        EXPECT_EQ(guideTableTestIdsOf(engine().items()), c.ids);
        EXPECT_TRUE(engine().actives().empty()) << "every step starts waiting";
    }
}

// The same bad line is loaded twice, first with debugging off, then on. The inner block ends the
// first capture before the second one starts, so the two loads cannot mix their lines.
TEST_F(GuideTable, ABadLineIsLoggedWithItsColumnWhileDebugging) {
    const std::string bad = "4,0,0,0,300,0,0,0,0,0,0,,0,0,0,0,0,0,0,0";
    {
        platform::LogCapture log;
        engine().loadOperation(bad);
        for (const auto& l : log.lines()) EXPECT_EQ(l.find("Guide error"), std::string::npos) << l;
    }
    engine().setIsDebug(true);
    platform::LogCapture log;
    engine().loadOperation(bad);
    const auto lines = log.lines();
    ASSERT_FALSE(lines.empty());
    // The entry holds the reason, the whole line, the column, the text found there and the
    // expected type. Columns count from 0, so 300, the fifth field, is column 4. The spelling
    // "clumn" is part of the logged text and has to match it.
    EXPECT_NE(lines.back().find("Guide error:number out of range / 4,0,0,0,300,0,0,0,0,0,0,,0,0,0,0,0,0,0,0/clumn=4/300/type-byte"),
              std::string::npos)
        << lines.back();
}

// The three lines have 22, 21 and 20 fields, which covers both optional columns at the end.
// Columns 2 and 16 hold 9 in the first line and are not checked below.
TEST_F(GuideTable, EveryColumnReachesItsProperty) {
    engine().loadOperation(
        "101,60012,9,3,4,12,2,1001,7,100,99,点击这里,25,5,120,60006#1,9,1,2,1500,259,60022201\n"
        "102,1,0,0,5,0,0,0,0,0,0,,0,0,0,0,0,0,0,0,7\n"
        "103,1,0,0,5,0,0,0,0,0,0,,0,0,0,,0,0,0,0");
    const auto& items = engine().items();
    ASSERT_EQ(items.size(), 3u);
    // The reference points at a step owned by the engine's list, so it holds only as long as that
    // list is neither reloaded nor reset.
    const GuideItem& a = *items[0];
    EXPECT_EQ(a.Id, 101);
    EXPECT_EQ(a.OperationId, 60012);
    EXPECT_EQ(a.Type, 4);
    EXPECT_EQ(a.PreOperationId, 99);
    EXPECT_EQ(a.Message, std::optional<std::string>("点击这里"));
    EXPECT_EQ(a.Icon, 25);
    EXPECT_EQ(a.Postion, 5);
    EXPECT_EQ(a.FinishOperationid, 120);
    EXPECT_EQ(a.Uid, "60006#1");
    EXPECT_EQ(a.IsSave, 1);
    EXPECT_EQ(a.Delay, 1500);
    EXPECT_EQ(a.IsFullMask, 3) << "the low byte of 259";
    EXPECT_EQ(a.ControlFunctionId, 60022201);
    const Condition& c = a.condition;
    EXPECT_EQ(c.level(), 12);
    EXPECT_EQ(c.vip(), 2);
    EXPECT_EQ(c.taskId(), 1001);
    // The quest state comes from column 3, before the type, while its quest id is in column 7. The
    // general's state is just as far from its id: column 18 against column 8.
    EXPECT_EQ(c.taskState(), 3);
    EXPECT_EQ(c.generalId(), 7);
    EXPECT_EQ(c.generalState(), 2);
    EXPECT_EQ(c.preId(), 100);
    // Every requirement of this step is non-zero, so no flag may start as met. A zero requirement
    // starts met, which is why the third step is active further down.
    for (std::uint8_t i = 0; i < Condition::kCount; ++i) EXPECT_FALSE(c.GetActive(i)) << int(i);

    // 21 fields: no control function; 20: no mask either; an empty message is none.
    EXPECT_EQ(items[1]->IsFullMask, 7);
    EXPECT_EQ(items[1]->ControlFunctionId, 0);
    EXPECT_EQ(items[2]->IsFullMask, 0);
    EXPECT_EQ(items[2]->Message, std::nullopt);
    EXPECT_EQ(items[2]->Uid, "");
    EXPECT_TRUE(items[2]->condition.IsActive()) << "nothing to wait for; it still waits in the list";
}

// A state alone names nothing to wait for. Step 1 wants quest state 3 of quest 0 and starts with
// that flag set; step 2 wants the same state of quest 1001 and has to wait. Steps 3 and 4 repeat
// this for a fight's result, without a general and with general 8.
TEST_F(GuideTable, AQuestOrFightResultWithoutItsIdIsMetAtOnce) {
    engine().loadOperation(
        "1,0,0,3,5,0,0,0,0,0,0,,0,0,0,0,0,0,0,0\n"
        "2,0,0,3,5,0,0,1001,0,0,0,,0,0,0,0,0,0,0,0\n"
        "3,0,0,0,5,0,0,0,0,0,0,,0,0,0,0,0,0,1,0\n"
        "4,0,0,0,5,0,0,0,8,0,0,,0,0,0,0,0,0,1,0");
    const auto& s = engine().items();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_TRUE(s[0]->condition.GetActive(Condition::CI_TASK_STATE));
    EXPECT_FALSE(s[1]->condition.GetActive(Condition::CI_TASK_STATE));
    EXPECT_FALSE(s[1]->condition.GetActive(Condition::CI_TASK_ID));
    EXPECT_TRUE(s[2]->condition.GetActive(Condition::CI_GENERAL_PASS));
    EXPECT_FALSE(s[3]->condition.GetActive(Condition::CI_GENERAL_PASS));
    // A flag once set stays set; a non-zero value never clears one.
    Condition c;
    // The false returned here does not mean that the level flag was refused: it is found set
    // below, after setLevel(5) has given the level a non-zero value.
    EXPECT_FALSE(c.SetActive(Condition::CI_LEVEL));
    c.setLevel(5);
    EXPECT_TRUE(c.GetActive(Condition::CI_LEVEL));
    // Starts at 1 because the level flag was already set above. IsActive holds only with every
    // flag set, and the text form then shows level 5 next to IsActiveTrue: the flags decide, not
    // the values.
    for (std::uint8_t i = 1; i < Condition::kCount; ++i) c.SetActive2(i);
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(c.ToString(), "mLevel5,mVip0,mTaskId0,mTaskState0,mGeneralId0,mGneralState0,mPreId0,IsActiveTrue");
}

TEST_F(GuideTable, TheDebugLogFormOfAStep) {
    engine().loadOperation("7,60012,0,0,4,0,0,0,0,0,0,看这里,0,2,0,0,0,0,0,300");
    ASSERT_EQ(engine().items().size(), 1u);
    // The text is compared whole, with the spelling mGneralState as it is printed. The line also
    // gives a position of 2, which this form leaves out, and its zero requirements make the
    // condition read as active.
    EXPECT_EQ(engine().items()[0]->ToString(),
              "GuideItem::(id=7, OperationId=60012, Type=4, Uid=0, Condition=mLevel0,mVip0,mTaskId0,mTaskState0,"
              "mGeneralId0,mGneralState0,mPreId0,IsActiveTrue, msg=看这里, delay=300)");
}

// The client's own table, read from the version store's built-in copy as at game entry.
class BuiltInGuide : public GuideTable {
protected:
    // The base class clears the engine first. The data sources and the version manager are then
    // pointed at this fixture's app and store, so init() finds the built-in table, and the request
    // queue is the fixture's own so that saved steps can be read back.
    void SetUp() override {
        GuideTable::SetUp();
        auto& versions = com::oru::data::VersionManager::Instance();
        com::oru::manager::DataSources::Instance().install(app.app(), &versions);
        versions.attach(&app.app().files(), &app.app().resources());
        versions.setStandIn(&store);
        com::varn::io::RequestFactory::requestQueue.install(&queue);
    }
    // The globals hold on to the app, store and queue of this fixture. They are released here
    // because TearDown runs before those members are destroyed; later they would point at dead
    // objects.
    void TearDown() override {
        com::varn::io::RequestFactory::requestQueue.reset();
        com::oru::manager::DataSources::Instance().reset();
        com::oru::data::VersionManager::Instance().reset();
        GuideTable::TearDown();
    }
    // Enters the game with that saved step id, as the dispatcher does.
    void enter(int saved) {
        // The table has to be loaded before the saved id can be applied to its steps. One test
        // enters many times without resetting the engine, so this relies on init() replacing the
        // steps of the entry before.
        engine().init();
        engine().initFunctionState(saved);
        engine().loginSetPreId(saved);
    }
    std::vector<int> savedIds() {
        std::vector<int> ids;
        // Requests are not filtered by kind: one without an id would appear as -1 and fail the
        // comparison, so a stray request does not go unnoticed.
        for (const auto& r : drainRequests(queue)) ids.push_back(r.fields.value("id", -1));
        return ids;
    }

    TestApp app;
    com::oru::manager::StaticVersionStore store = com::oru::manager::StaticVersionStore::builtin();
    com::varn::io::QueueCache queue;
};

TEST_F(BuiltInGuide, ItDrivesEveryStepKindFromTheOpening) {
    platform::LogCapture log;
    engine().init();
    for (const auto& l : log.lines()) EXPECT_EQ(l.find("Guide error"), std::string::npos) << l;
    const auto& steps = engine().items();
    ASSERT_FALSE(steps.empty());
    std::set<int> types, ids;
    for (const auto& s : steps) {
        types.insert(s->Type);
        // A step is handed back by its id alone, so two steps with the same id could not be told
        // apart. The set refuses a second insert, which makes the check fail for that step.
        EXPECT_TRUE(ids.insert(s->Id).second) << "step " << s->Id << " twice";
    }
    for (int type : {0, 1, 2, 3, 4, 5, 6, 8, 9, 12, 20, 25, 26, 27, 30})
        EXPECT_TRUE(types.contains(type)) << "no step of type " << type;
    EXPECT_EQ(steps.front()->Type, 20) << "the opening comes first";
    EXPECT_TRUE(ids.contains(30030)) << "the borrowed generals' fight";
}

// A new player's whole road: each step done as its screen or widget would hand it back, each
// requirement met as the caches and fights report it; progress saved along the way.
TEST_F(BuiltInGuide, ANewPlayerWalksItToTheEnd) {
    enter(0);
    auto active = [this] {
        std::vector<int> ids;
        for (const auto& s : engine().actives()) ids.push_back(s->Id);
        return ids;
    };
    EXPECT_EQ(active(), std::vector<int>{1});
    // The last field is the exact list of active steps expected after the action. An empty list
    // means that the next step waits for something from outside, such as a fight's result, a
    // quest, a level or a VIP rank.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<int> next;
    };
    // Returns a function and runs nothing yet, so building the table below leaves the engine
    // untouched. The id is captured by value because it is used long after this call has returned.
    auto done = [this](int id) { return [this, id] { engine().handleGuide(id); }; };
    const Step road[] = {
        {"opening", done(1), {2}},
        {"general's dialog", done(2), {3}},
        {"player's dialog", done(3), {4}},
        {"story", done(4), {6}},
        {"story page", done(6), {8}},
        {"generals pointer", done(8), {150}},
        {"money", done(150), {152}},
        {"back from the roster", done(152), {156}},
        {"dungeon pointer", done(156), {158}},
        {"first enemy", done(158), {}},
        {"first fight won", [this] { engine().setGeneralId(2, 1); }, {160}},
        {"victory dialog", done(160), {162}},
        {"box", done(162), {164}},
        {"back from the fight's result", done(164), {166}},
        {"back from the hero dungeon", done(166), {170}},
        {"bag pointer: the first equipment", done(170), {172}},
        {"closing the bag", done(172), {174}},
        {"quest tracker", done(174), {}},
        {"quest 100 finished", [this] { engine().setTask(100, 2); }, {176}},
        {"story", done(176), {180}},
        {"icon", done(180), {184}},
        {"city", done(184), {}},
        {"level 10", [this] { engine().setPlayerLevel(10); }, {186}},
        {"level dialog", done(186), {188}},
        {"back from the hero dungeon again", done(188), {192}},
        {"hero dungeon pointer", done(192), {}},
        {"VIP 1", [this] { engine().setVipLevel(1); }, {194}},
        {"VIP dialog", done(194), {196}},
        {"back from the normal dungeon", done(196), {218}},
        {"sign-in pointer", done(218), {}},
    };
    // The rows build on one another: each action works on the state left by the rows before it, so
    // the first failure reported is the one to look at.
    for (const Step& s : road) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(active(), s.next);
    }
    // A saved id need not be that of a step done on the road. Finishing step 4 leads to step 6,
    // and the progress saved between 3 and 7 is 5, the id from which the next test resumes at step
    // 6.
    EXPECT_EQ(savedIds(), (std::vector<int>{1, 2, 3, 5, 7, 150, 154, 156, 160, 168, 170, 178, 182, 184, 190, 192, 198, 219}));
    for (int function : {60012, 60006, 60007, 60015, 60022, 60045})
        EXPECT_EQ(engine().getFunctionState(function), 2) << function;
}

// Every id the road saves resumes the step after it.
TEST_F(BuiltInGuide, EverySavedStepResumesTheNextOne) {
    const std::pair<int, int> cases[] = {{0, 1},     {1, 2},     {2, 3},     {3, 4},     {5, 6},     {7, 8},
                                         {150, 152}, {154, 156}, {156, 158}, {160, 162}, {168, 170}, {170, 172}, {178, 180},
                                         {182, 184}, {184, 186}, {190, 192}, {192, 194}, {198, 218}};
    for (const auto& [saved, next] : cases) {
        SCOPED_TRACE(saved);
        enter(saved);
        std::vector<int> resumed;
        // Both lists are searched because the resumed step may still be waiting. Saved id 1 makes
        // step 2 active at once, but after 184 step 186 waits for level 10. Steps that still
        // depend on another step keep a non-zero predecessor and are skipped; 30030 is left out by
        // id, since it is not on the road.
        for (const auto* list : {&engine().items(), &engine().actives()})
            for (const auto& s : *list)
                if (s->condition.preId() == 0 && s->PreOperationId == 0 && s->Id != 30030) resumed.push_back(s->Id);
        EXPECT_EQ(resumed, std::vector<int>{next});
    }
    enter(219);
    EXPECT_TRUE(engine().actives().empty()) << "a finished tutorial resumes nothing";
    for (int function : {60012, 60006, 60007, 60015, 60022, 60045})
        EXPECT_EQ(engine().getFunctionState(function), 2) << function;
    // Before the tutorial every feature it opens is hidden.
    enter(0);
    // The entry just before, with 219 saved, left these features at 2 in the same engine. Reading
    // 0 now shows that entering sets the states from the saved id and keeps nothing of the earlier
    // one.
    for (int function : {60012, 60006, 60007, 60015, 60022, 60045})
        EXPECT_EQ(engine().getFunctionState(function), 0) << function;
}

}  // namespace
}  // namespace tk::test
