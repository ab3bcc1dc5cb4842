/*
 * Pins down how the scene manager keeps its stack: which screens an opening closes, which are
 * hidden or destroyed, what the history records, and how layers, camera depths, covering and input
 * follow from the levels. Each case fills the row table, opens screens by id and reads the result
 * from the manager, the screens and the fixture's event log. Many closings finish on a later
 * frame, so cases step the app before they look a closed screen up. The later cases bring
 * templates of their own for hint toasts, cache observers, closing tweens and the black view.
 */
#include <algorithm>

#include "framework/FrameworkFixture.h"
#include "platform/core/Layers.h"
#include "platform/ui/UIRoot.h"

namespace tk::test {
namespace {

class ScreenStack : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
    }
    // Finds hidden screens as well, and gives null once the screen is destroyed.
    FixtureScreen* screen(int id) { return sm->getSceneViewer<FixtureScreen>(id); }
    // Open and active. A kept screen that was closed fails here while screen() still finds it, and
    // the cases use that difference to tell hiding from destroying.
    bool shown(int id) {
        auto* s = screen(id);
        return s && s->node().activeSelf();
    }
    bool contains(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

    SceneManager* sm = nullptr;
};

TEST_F(ScreenStack, OpeningALevelClosesThatLevelAndAboveButNotCloseBySelf) {
    // The fields run id, level, full screen, kept in memory, close by self, base screen,
    // standalone; those left out keep their defaults. Here 60006 is the close-by-self one, on
    // level 5.
    setRows({{60001, 1}, {60003, 3}, {60005, 5}, {60006, 5, false, false, true}, {60013, 3}});
    for (int id : {60001, 60003, 60005, 60006}) ASSERT_NE(sm->loadScene(id), nullptr) << id;

    // Opening level 3 clears levels 3 and up, so 60001 on level 1 is left alone.
    ASSERT_NE(sm->loadScene(60013), nullptr);
    app->step();
    EXPECT_TRUE(shown(60001));
    EXPECT_EQ(screen(60003), nullptr);
    EXPECT_EQ(screen(60005), nullptr);
    EXPECT_TRUE(shown(60006)) << "a close-by-self screen stays";
    EXPECT_TRUE(shown(60013));
    EXPECT_EQ(sm->TopSceneId(), 60006) << "level 5 is still the highest level shown";
}

// The ids 150101 and 50101 lie 100000 apart and name one screen. Opening, finding and removing
// must all accept the longer id, or a second copy would appear or the removal would miss.
TEST_F(ScreenStack, ReviewIdsNameTheBaseScreen) {
    setRows({{50101, 1}});
    SceneViewer* login = sm->loadScene(150101);
    ASSERT_NE(login, nullptr);
    // The screen carries the base id whichever id opened it.
    EXPECT_EQ(login->SceneId(), 50101);
    EXPECT_EQ(sm->getSceneViewer(150101), login);
    EXPECT_EQ(sm->loadScene(150101), login) << "no second copy";
    EXPECT_EQ(sm->scenes().size(), 1u);
    sm->RemoveScene(150101);
    EXPECT_EQ(sm->getSceneViewer(50101), nullptr);
    EXPECT_EQ(sm->TopSceneId(), 0);
}

// The row has to be found before anything is closed. Otherwise a bad id would take down the
// current screen and put nothing in its place.
TEST_F(ScreenStack, UnknownIdOpensNothingAndClosesNothing) {
    setRows({{60001, 1}});
    sm->loadScene(60001);
    EXPECT_EQ(sm->loadScene(69999), nullptr);
    EXPECT_TRUE(shown(60001));
    EXPECT_EQ(sm->scenes().size(), 1u);
}

TEST_F(ScreenStack, ReopeningAShownScreenOnlyRefreshesIt) {
    setRows({{60001, 1}, {60002, 2}});
    sm->loadScene(60001);
    sm->loadScene(60002);
    // A screen can't rely on its row during wake-up; work that needs the row belongs in the init
    // step, which runs again on every refresh.
    EXPECT_EQ(screen(60002)->awakeSawRow, 0) << "the row comes after wake-up";
    EXPECT_EQ(screen(60002)->initCount, 1);
    sm->loadScene(60002);
    EXPECT_EQ(screen(60002)->initCount, 2);
    EXPECT_TRUE(shown(60001));
    EXPECT_EQ(sm->sceneIds(), (std::vector<int>{60001, 60002})) << "not recorded twice";
}

// Closing a screen that is kept in memory hides it and leaves its history entry, which is what
// BackScene later uses to bring it back. A screen that isn't kept loses both its instance and its
// entry.
TEST_F(ScreenStack, KeptInMemoryScreensHideAndComeBackOnBackScene) {
    setRows({{60001, 1, true}, {60010, 2, false, true}, {60020, 2}});
    sm->loadScene(60001);
    auto* kept = sm->loadScene<FixtureScreen>(60010);
    ASSERT_NE(kept, nullptr);
    kept->initCount = 100;  // state the screen keeps while hidden

    sm->loadScene(60020);  // same level: closes 60010, which only hides
    app->step();
    ASSERT_NE(screen(60010), nullptr);
    EXPECT_FALSE(shown(60010));
    EXPECT_TRUE(contains(sm->sceneIds(), 60010));

    // Removing the top screen doesn't reopen the hidden one; that takes the BackScene call below.
    sm->RemoveScene(60020);
    app->step();
    EXPECT_EQ(screen(60020), nullptr);
    EXPECT_FALSE(contains(sm->sceneIds(), 60020)) << "a destroyed screen leaves the history";

    sm->BackScene();
    EXPECT_TRUE(shown(60010));
    // From 100 to 101: a newly built screen would have counted from 0 and shown 1.
    EXPECT_EQ(screen(60010)->initCount, 101) << "the same screen, refreshed";
    EXPECT_EQ(sm->TopSceneId(), 60010);
}

// The counterpart of the case above: the row has the same keep flag, but closing through
// OnCloseSelf overrides it.
TEST_F(ScreenStack, AScreenThatClosedItselfIsDestroyedEvenWhenKept) {
    setRows({{60010, 2, false, true}});
    auto* s = sm->loadScene(60010);
    ASSERT_NE(s, nullptr);
    s->OnCloseSelf();
    app->step();
    EXPECT_EQ(screen(60010), nullptr);
    EXPECT_TRUE(std::find(events.begin(), events.end(), "60010 destroyed") != events.end());
}

// Once destruction has begun, further back, revert and destroy requests must do nothing. Without
// that guard the screen could be closed twice or disturb the stack again.
TEST_F(ScreenStack, DestroyingScreenIgnoresLaterCloseRequests) {
    setRows({{60001, 1}, {60002, 2}});
    sm->loadScene(60001);
    auto* s = sm->loadScene(60002);
    s->PrepareDestroy();
    s->OnBack();
    s->OnRevert();
    s->PrepareDestroy();
    EXPECT_TRUE(s->isDestroying());
    app->step();
    // Exactly one entry, after four requests to close.
    EXPECT_EQ(std::count(events.begin(), events.end(), "60002 destroyed"), 1);
}

TEST_F(ScreenStack, BaseScreenEmptiesTheHistoryAndTheUpdateScreenIsNeverRecorded) {
    // 60003 carries the base flag, the sixth field. Opening it drops 60001 and 60002 from the
    // history and leaves itself as the first entry, so going back can't lead past it.
    setRows({{50100, 1}, {60001, 1}, {60002, 2}, {60003, 3, false, false, false, true}, {60004, 4}});
    sm->loadScene(50100);
    // 50100 is left out of the history even when it is the first screen opened.
    EXPECT_TRUE(sm->sceneIds().empty());
    sm->loadScene(60001);
    sm->loadScene(60002);
    EXPECT_EQ(sm->sceneIds(), (std::vector<int>{60001, 60002}));
    sm->loadScene(60003);
    EXPECT_EQ(sm->sceneIds(), (std::vector<int>{60003}));
    sm->loadScene(60004);
    EXPECT_EQ(sm->sceneIds(), (std::vector<int>{60003, 60004}));
}

// With no entry to return to, the fallback is screen 50110, so a back request doesn't end on an
// empty stack.
TEST_F(ScreenStack, BackSceneWithEmptyHistoryOpensTheMainScreen) {
    setRows({{50110, 1, true}});
    sm->BackScene();
    EXPECT_TRUE(shown(50110));
}

// Traces the counter: 39 removals give 39 and no collection, the 40th collects and sets it back to
// 0, the 41st makes it 1. A direct collectGc() also restarts the count.
TEST_F(ScreenStack, EveryFortiethDestroyedScreenCollects) {
    setRows({{60001, 1}});
    for (int i = 0; i < 39; ++i) {
        sm->loadScene(60001);
        // No frame is stepped in between, because the count rises within the removal itself.
        sm->RemoveScene(60001);
    }
    EXPECT_EQ(sm->callGCCount(), 39);
    EXPECT_EQ(sm->collections(), 0);
    sm->loadScene(60001);
    sm->RemoveScene(60001);
    EXPECT_EQ(sm->callGCCount(), 0);
    EXPECT_EQ(sm->collections(), 1);
    sm->loadScene(60001);
    sm->RemoveScene(60001);
    EXPECT_EQ(sm->callGCCount(), 1);
    sm->collectGc();
    EXPECT_EQ(sm->callGCCount(), 0);
}

TEST_F(ScreenStack, CoveredFlagsFollowFullScreensFromTheTopDown) {
    struct Case {
        const char* name;
        bool full1, full3, full5;
        bool covered1, covered3;
    };
    // A screen is covered when some screen above it is full. In the second row 60003 is full and
    // hides 60001, but only a partial screen lies over 60003 itself; in the third, 60005 covers
    // both.
    const Case cases[] = {
        {"partial over partial over full", true, false, false, false, false},
        {"partial over full over partial", false, true, false, true, false},
        {"full on top", false, false, true, true, true},
    };
    for (const auto& c : cases) {
        setRows({{60001, 1, c.full1}, {60003, 3, c.full3}, {60005, 5, c.full5}});
        for (int id : {60001, 60003, 60005}) sm->loadScene(id);
        // Called for its effect, not its result: it walks the stack from the top and settles what
        // each screen shows.
        sm->getTopViewer();
        EXPECT_EQ(screen(60001)->lastCovered, c.covered1) << c.name;
        EXPECT_EQ(screen(60003)->lastCovered, c.covered3) << c.name;
        EXPECT_TRUE(screen(60005)->isTopView()) << c.name;
        EXPECT_FALSE(screen(60003)->isTopView()) << c.name;
        auto* cam1 = screen(60001)->UICam();
        EXPECT_EQ(cam1->node().activeSelf(), !c.covered1) << c.name << ": a covered screen hides its camera";
        // Being uncovered isn't enough to receive input, so this holds in all three rows.
        EXPECT_EQ(cam1->events(), 0u) << c.name << ": only the top screen takes input";
        // Empties the stack, so the next row's screens are built anew with that row's flags.
        sm->ClearAllScene();
        app->step();
    }
}

TEST_F(ScreenStack, HiddenScreensAreShownDownToTheFirstFullScreen) {
    setRows({{60001, 1, true, true}, {60003, 3, true, true}, {60005, 5, false, true}});
    for (int id : {60001, 60003, 60005}) sm->loadScene(id);
    // Switches the nodes off behind the manager's back, so the next call has to work out again
    // what should be visible.
    for (auto* v : sm->scenes()) v->node().setActive(false);
    sm->getTopViewer();
    // The walk shows partial 60005, then full 60003, and stops there. 60001 is full too but lies
    // underneath, so it stays off.
    EXPECT_FALSE(shown(60001));
    EXPECT_TRUE(shown(60003));
    EXPECT_TRUE(shown(60005));
    EXPECT_EQ(sm->TopSceneId(), 60005);
}

TEST_F(ScreenStack, ShownScreensGetStackLayersAndCameraDepthsByLevel) {
    // 60005 closes only by itself, so it stays while the lower levels open after it.
    setRows({{60005, 5, false, false, true}, {60001, 1}, {60003, 3}, {60009, 9, false, false, false, false, true}});
    // The opening order differs from the level order on purpose, so layers handed out in order of
    // opening would fail below.
    for (int id : {60005, 60001, 60003, 60009}) ASSERT_NE(sm->loadScene(id), nullptr) << id;
    const auto& dls = sm->DLS();
    ASSERT_EQ(dls.size(), 9u);
    EXPECT_EQ(dls[0], platform::Layers::nameToLayer("Game-Drag"));
    EXPECT_EQ(dls[8], platform::Layers::nameToLayer("PayHelp"));
    // Sorted by level: 60001 gets dls[0], 60003 dls[1] and 60005 dls[2], with camera depths 32, 36
    // and 40.
    int order[] = {60001, 60003, 60005};
    for (int i = 0; i < 3; ++i) {
        auto* s = screen(order[i]);
        EXPECT_EQ(s->node().layer(), dls[i]) << order[i];
        EXPECT_EQ(s->UICam()->node().layer(), dls[i]) << "children too";
        EXPECT_FLOAT_EQ(s->UICam()->depth, 32.0f + 4.0f * i);
        // Each camera draws a single layer, its own screen's. If the node's layer and this mask
        // disagreed, the screen would not be drawn.
        EXPECT_EQ(s->UICam()->culling(), 1u << dls[i]);
    }
    EXPECT_EQ(screen(60009)->node().layer(), 0) << "a standalone screen keeps its layer";
}

TEST_F(ScreenStack, MoreShownScreensThanLayersShareTheLastLayer) {
    std::vector<std::shared_ptr<ScenePrefabItem>> rows;
    // Levels 0 to 10 opened upwards, so no opening closes an earlier screen and all eleven are
    // shown at once.
    for (int i = 0; i < 11; ++i) rows.push_back(makeRow({61000 + i, i}));
    com::oru::data::ScenePrefabManager::Instance().setRows(rows);
    std::vector<std::string> warnings;
    int sink = platform::Log::addSink([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Warning) warnings.emplace_back(line);
    });
    for (int i = 0; i < 11; ++i) ASSERT_NE(sm->loadScene(61000 + i), nullptr);
    platform::Log::removeSink(sink);
    const auto& dls = sm->DLS();
    // There are nine layers, so indexes 8, 9 and 10 all land on the last. Their depths go on to
    // 64, 68 and 72, which still draws them in the right order.
    for (int i = 8; i < 11; ++i) {
        EXPECT_EQ(screen(61000 + i)->node().layer(), dls[8]) << i;
        EXPECT_FLOAT_EQ(screen(61000 + i)->UICam()->depth, 32.0f + 4.0f * i) << "depths stay in level order";
    }
    EXPECT_FALSE(warnings.empty());
}

// Second top means directly below the top screen, so 60003 qualifies and 60001 doesn't. Losing
// focus takes the input from the top camera as well, and GetFocus gives it back.
TEST_F(ScreenStack, SecondTopViewAndFocus) {
    setRows({{60001, 1}, {60003, 3}, {60005, 5}});
    for (int id : {60001, 60003, 60005}) sm->loadScene(id);
    EXPECT_TRUE(sm->IsSecondTopView(60003));
    EXPECT_FALSE(sm->IsSecondTopView(60001));
    sm->LostFocus();
    EXPECT_EQ(screen(60005)->UICam()->events(), 0u);
    sm->GetFocus(true);
    EXPECT_NE(screen(60005)->UICam()->events(), 0u);
}

TEST_F(ScreenStack, ScreensArePlacedUnderTheUiRoot) {
    setRows({{60001, 1}});
    auto* s = sm->loadScene(60001);
    ASSERT_NE(s->node().parent(), nullptr);
    EXPECT_NE(s->node().parent()->getComponent<platform::ui::UIRoot>(), nullptr);
}

// The delay is 1.0 and the clock stands at 0.9, then 1.1, so the screen must appear between the
// two checks and not sooner.
TEST_F(ScreenStack, DelayedOpenCountsGameTime) {
    setRows({{60001, 1}});
    sm->loadSceneDelay(60001, 1.0f);
    app->advance(0.9);
    EXPECT_EQ(screen(60001), nullptr);
    app->advance(0.2);
    EXPECT_NE(screen(60001), nullptr);
}

}  // namespace
}  // namespace tk::test

namespace tk::test {
namespace {

// Counts how often a chain of hints reports its end.
class HintScreen : public FixtureScreen {
    TK_MESSAGES(HintScreen, FixtureScreen) {}
    int ends = 0;
    void EndViewTips() override { ++ends; }
};

// Packs the texts, in order, into one response, the unit that starts a chain.
std::shared_ptr<com::varn::messages::UIHintListResponse> hints(std::initializer_list<const char*> texts) {
    auto list = std::make_shared<std::vector<std::shared_ptr<com::varn::messages::UIHintResponse>>>();
    for (const char* t : texts) {
        auto h = std::make_shared<com::varn::messages::UIHintResponse>();
        h->setWarningContent(std::string(t));
        list->push_back(h);
    }
    auto r = std::make_shared<com::varn::messages::UIHintListResponse>();
    r->setUiHintList(list);
    return r;
}

// Responses share one queue, but each starts its own chain, which takes a text at once and then
// one every half second. A chain that finds the queue empty ends and reports it once.
TEST_F(ScreenStack, HintToastsComeEveryHalfSecondInAChainPerResponseThatEndsOnce) {
    app->classes().add<HintScreen>("HintScreen");
    app->writeAsset("templates/test/HintScreen.json", R"({"name": "HintScreen", "components": [{"class": "HintScreen"}]})");
    // The toast's label field points at the Text child, which is where toasts() below reads the
    // shown words.
    app->writeAsset("templates/test/Toast.json", R"({"name": "Toast",
        "components": [{"class": "MoveUpAlphaTip", "fields": {"label": {"component": "Text"}}}],
        "children": [{"name": "Text", "components": [{"class": "UILabel"}]}]})");
    auto row = std::make_shared<com::oru::data::ComponentPrefabItem>();
    // The screen finds its toast by this component id, the value of Param::OTHER_Tip2. Without the
    // row no toast could be built.
    row->setId(41001);
    row->setPath("test/Toast");
    com::oru::data::ComponentPrefabManager::Instance().setRows({row});
    com::oru::data::ScenePrefabManager::Instance().setRows({makeRow({60001, 1}, "test/HintScreen")});
    auto* s = sm->loadScene<HintScreen>(60001);
    ASSERT_NE(s, nullptr);

    auto toasts = [&] {
        std::vector<std::string> out;
        for (auto* n : s->node().findChildren("Toast")) out.push_back(n->getComponentInChildren<platform::ui::Label>()->text);
        return out;
    };
    s->setResponseHint(hints({"甲", "乙"}));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"甲"}));
    s->setResponseHint(hints({"丙"}));
    // The new chain takes the front of the shared queue, so 乙 from the first response appears now
    // and 丙 is left waiting.
    EXPECT_EQ(toasts(), (std::vector<std::string>{"甲", "乙"})) << "the second response starts a chain of its own";
    EXPECT_EQ(s->queuedHints(), 1u);
    // Both chains come due at 0.5. One shows 丙, the other finds nothing left and ends, hence one
    // end so far.
    app->advance(0.55);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"甲", "乙", "丙"}));
    EXPECT_EQ(s->queuedHints(), 0u);
    EXPECT_EQ(s->ends, 1) << "the chain that found the queue empty";
    // At 1.05 the chain that showed 丙 comes due again, finds the queue empty and makes the second
    // end.
    app->advance(0.5);
    EXPECT_EQ(s->ends, 2) << "once per chain";
    app->advance(1.0);
    EXPECT_EQ(s->ends, 2);
    s->setResponseHint(hints({"丁"}));
    // Three toasts from before plus 丁, shown without waiting, since both earlier chains are over.
    EXPECT_EQ(toasts().size(), 4u) << "a chain that ended starts again";
}

}  // namespace
}  // namespace tk::test

#include "data/cache/PackageManager.h"

namespace tk::test {
namespace {

// The handlers can stay empty, because implementing the interface is what gets a screen registered
// with the bag.
class BagWatcher : public FixtureScreen, public com::varn::data::cache::IPackageUpdater {
    TK_MESSAGES(BagWatcher, FixtureScreen) {}
    void UpdateItem(const com::varn::data::cache::ItemPtr&, com::varn::data::cache::UpdateType) override {}
    void UpdateItemList(const com::varn::data::cache::ItemListPtr&) override {}
};

TEST_F(ScreenStack, ShownScreensObserveTheCachesTheyImplementAndHiddenOnesDoNot) {
    app->classes().add<BagWatcher>("BagWatcher");
    app->writeAsset("templates/test/BagWatcher.json", R"({"name": "BagWatcher", "components": [{"class": "BagWatcher"}]})");
    // The watcher is kept in memory and shares level 1 with 60002, so opening 60002 hides it and
    // doesn't destroy it. 60000 on level 0 stays open beneath both.
    com::oru::data::ScenePrefabManager::Instance().setRows(
        {makeRow({60000, 0}), makeRow({60001, 1, false, true}, "test/BagWatcher"), makeRow({60002, 1})});
    sm->loadScene(60000);
    auto& bag = com::varn::data::cache::package::PackageManager::instance();
    auto* watcher = sm->loadScene<BagWatcher>(60001);
    ASSERT_NE(watcher, nullptr);
    // The bag knows its observers by their IUpdater base, so the screen is converted once and
    // asked for under that pointer.
    com::varn::data::cache::IUpdater* asUpdater = watcher;
    EXPECT_TRUE(bag.IsRegistered(asUpdater));
    sm->loadScene(60002);  // hides the kept screen
    EXPECT_FALSE(watcher->node().activeSelf());
    EXPECT_FALSE(bag.IsRegistered(asUpdater));
    sm->RemoveScene(60002);
    sm->BackScene();
    // Coming back has to register the screen again, or it would miss every later change of the
    // bag.
    EXPECT_TRUE(bag.IsRegistered(asUpdater));
    sm->ClearAllScene();
    app->step();
    EXPECT_FALSE(bag.IsRegistered(asUpdater));
}

}  // namespace
}  // namespace tk::test

namespace tk::test {
namespace {

TEST_F(ScreenStack, ClosingTweenPlaysBackwardsBeforeTheScreenCloses) {
    // The tween sits on the same node as the screen component and lasts 0.5, so closing has
    // something to play back.
    app->writeAsset("templates/test/Tweened.json", R"({"name": "Tweened",
        "components": [{"class": "FixtureScreen"}, {"class": "TweenScale", "fields": {"duration": 0.5}}],
        "children": [{"name": "Camera", "components": [{"class": "UICamera"}]}]})");
    com::oru::data::ScenePrefabManager::Instance().setRows({makeRow({60001, 1}, "test/Tweened")});
    auto* s = sm->loadScene(60001);
    ASSERT_NE(s, nullptr);
    // Lets the opening run to its end first, so the close below plays the whole tween in reverse.
    app->advance(0.6);
    s->OnBack();
    app->step();
    EXPECT_NE(screen(60001), nullptr) << "still open while the tween runs";
    // 0.6 is longer than the 0.5 of the tween, so the reverse play has finished and the screen is
    // gone.
    app->advance(0.6);
    EXPECT_EQ(screen(60001), nullptr);
}

// Nobody asks for this close: the view counts down its own duration, still open at 0.9 and gone by
// 1.1.
TEST_F(ScreenStack, BlackViewClosesItselfAfterItsDuration) {
    app->writeAsset("templates/test/Black.json", R"({"name": "Black", "components": [{"class": "BlackView"}]})");
    com::oru::data::ScenePrefabManager::Instance().setRows({makeRow({60001, 1}, "test/Black")});
    auto* black = sm->loadScene<com::varn::manager::BlackView>(60001);
    ASSERT_NE(black, nullptr);
    black->setDuration(1.0f);
    app->advance(0.9);
    EXPECT_NE(sm->getSceneViewer(60001), nullptr);
    app->advance(0.2);
    EXPECT_EQ(sm->getSceneViewer(60001), nullptr);
}

}  // namespace
}  // namespace tk::test
