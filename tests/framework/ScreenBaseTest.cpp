/*
 * Exercises what a screen does for its surroundings: telling its frame panel the back command and
 * tab, opening the help screen, placing the guide arrow and fitting its camera. Small recording
 * classes take the place of the frame, help and arrow, and are reached through the same interfaces
 * and templates the screens use. Each case first fills the screen table, then opens screens
 * through the scene manager and reads what was recorded. The quest info and the publisher live in
 * process-wide objects, so the fixture resets them around the cases.
 */
#include <optional>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "data/cache/GameCache.h"
#include "framework/targets/ManagerTargets.h"
#include "platform/ui/UIRoot.h"
#include "startup/sdk/SDKInfo.h"

namespace tk::test {
namespace {

using com::varn::manager::ComponentViewer;

// A window frame panel that records what the screen tells it.
class FramePanel : public ComponentViewer, public com::varn::manager::targets::IScreenFrame {
    TK_MESSAGES(FramePanel, ComponentViewer) {}
    std::string backCmd;
    // Empty until the screen selects a tab, which keeps "never told" apart from tab 0.
    std::optional<int> tab;
    void SetBackCmd(const std::string& cmd) override { backCmd = cmd; }
    void SetNavipaneIndex(int index) override { tab = index; }
};

// Keeps the opener and the text it was handed, so a case can check that both arrived and came from
// the right screen.
class HelpScreen : public SceneViewer, public com::varn::manager::targets::IHelpView {
    TK_MESSAGES(HelpScreen, SceneViewer) {}
    SceneViewer* parent = nullptr;
    std::string text;
    void setParentView(SceneViewer* screen) override { parent = screen; }
    void setHelpText(const std::string& t) override { text = t; }
};

// Holds its parent and target through reference wrappers and hands them back through the
// interface, which is how the opening screen and the cases read them.
class ArrowScreen : public SceneViewer, public com::varn::manager::targets::IGuideClickView {
    TK_MESSAGES(ArrowScreen, SceneViewer) {}
    platform::ComponentRef<SceneViewer> parent;
    platform::NodeRef target;
    // Counts the placements, so a repositioning at the same target can still be seen.
    int placed = 0;
    void setParentView(SceneViewer* screen) override { parent = screen; }
    SceneViewer* parentView() const override { return parent.get(); }
    platform::Node* Target() const override { return target.get(); }
    void SetTraget(platform::Node* t, platform::ui::Vec2) override {
        target = t;
        ++placed;
    }
};

class ScreenBase : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The names given here must match the "class" entries in the templates below, which is how
        // a loaded template finds its component.
        app->classes().add<FramePanel>("FramePanel");
        app->classes().add<HelpScreen>("HelpScreen");
        app->classes().add<ArrowScreen>("ArrowScreen");
        app->writeAsset("templates/test/Frame.json", R"({"name": "Frame", "components": [{"class": "FramePanel"}]})");
        app->writeAsset("templates/test/Help.json", R"({"name": "Help", "components": [{"class": "HelpScreen"}]})");
        app->writeAsset("templates/test/Arrow.json", R"({"name": "Arrow", "components": [{"class": "ArrowScreen"}]})");
        // Quest info left by an earlier case could select a tab on a screen opened here.
        com::varn::data::cache::GameCache::cachedSceneInfoFromTask.reset();
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        auto frame = std::make_shared<com::oru::data::ComponentPrefabItem>();
        frame->setId(700);
        // Component 700 leads to templates/test/Frame.json. Rows made by framed() list that id,
        // and so get the panel.
        frame->setPath("test/Frame");
        com::oru::data::ComponentPrefabManager::Instance().setRows({frame});
    }
    // The static state is put back before the base fixture takes the app down.
    void TearDown() override {
        com::varn::data::cache::GameCache::cachedSceneInfoFromTask.reset();
        com::oru::data::SDKInfo::resetInstance();
        FrameworkTest::TearDown();
    }
    // A fixture screen with the frame panel; its row's tabs and help text as given.
    std::shared_ptr<ScenePrefabItem> framed(int id, bool cacheInMemory, bool tabs, std::optional<std::string> help = {}) {
        // The fields are id, level, full screen and kept in memory. All framed screens sit on
        // level 1, so opening one closes another that is open.
        auto row = makeRow({id, 1, false, cacheInMemory});
        row->setComponentIds(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{700}));
        // One blank item is enough, because the cases depend on the row having tabs and not on
        // what the tabs hold.
        if (tabs)
            row->setNavipanes(std::make_shared<std::vector<std::shared_ptr<com::oru::data::NavipaneItem>>>(
                1, std::make_shared<com::oru::data::NavipaneItem>()));
        if (help) row->setHelp(help);
        return row;
    }
    // Adds the help and arrow rows to every table. Their levels, 4 and 9, lie above those of the
    // screens under test, so opening either one doesn't close the screen that asked for it.
    void setTable(std::vector<std::shared_ptr<ScenePrefabItem>> rows) {
        rows.push_back(makeRow({60054, 4}, "test/Help"));
        rows.push_back(makeRow({50004, 9}, "test/Arrow"));
        com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
    }
    // Null when the screen isn't open or carries no frame panel, so callers assert on the result
    // before reading it.
    FramePanel* frameOf(int id) {
        auto* s = sm->getSceneViewer<FixtureScreen>(id);
        return s ? s->GetComponentView<FramePanel>() : nullptr;
    }

    SceneManager* sm = nullptr;
};

// A screen kept in memory gets "OnCloseSelf", which destroys it, while an ordinary one gets
// "OnBack".
TEST_F(ScreenBase, FrameBackCommandFollowsTheRowsMemoryFlag) {
    setTable({framed(60001, true, false), framed(60002, false, false)});
    for (auto [id, cmd] : {std::pair{60001, "OnCloseSelf"}, std::pair{60002, "OnBack"}}) {
        ASSERT_NE(sm->loadScene(id), nullptr);
        auto* frame = frameOf(id);
        ASSERT_NE(frame, nullptr) << id;
        EXPECT_EQ(frame->backCmd, cmd) << id;
        // Clearing the recorded command makes the second check prove that the refresh sent it
        // again, not that the old value survived.
        frame->backCmd.clear();
        sm->loadScene(id);  // a refresh sets it again
        EXPECT_EQ(frame->backCmd, cmd) << id;
    }
}

// The info is a screen id followed by an optional tab: {60001, 2} selects tab 2 and {60001} alone
// selects tab 0. An absent or empty list, another screen's id or a row without tabs must leave the
// panel untouched.
TEST_F(ScreenBase, QuestTabSelectsTheAskedTabOfThisScreenOnly) {
    struct Case {
        std::optional<std::vector<int32_t>> info;
        bool tabs;
        std::optional<int> tab;
    };
    const Case cases[] = {
        {std::vector<int32_t>{60001, 2}, true, 2},
        {std::vector<int32_t>{60001}, true, 0},
        {std::vector<int32_t>{60009, 2}, true, std::nullopt},  // another screen's quest
        {std::vector<int32_t>{}, true, std::nullopt},
        {std::nullopt, true, std::nullopt},
        {std::vector<int32_t>{60001, 2}, false, std::nullopt},  // the row has no tabs
    };
    for (const auto& c : cases) {
        setTable({framed(60001, false, c.tabs)});
        auto* s = sm->loadScene<FixtureScreen>(60001);
        ASSERT_NE(s, nullptr);
        // Set after the screen has opened and just before the direct call, so the call works on
        // this case's info.
        com::varn::data::cache::GameCache::cachedSceneInfoFromTask = c.info;
        s->UpdateNavipaneIndexByTask();
        ASSERT_NE(frameOf(60001), nullptr);
        // In the failure text 99 marks absent info, since 0 already means an empty list.
        EXPECT_EQ(frameOf(60001)->tab, c.tab) << c.tabs << " " << (c.info ? c.info->size() : 99);
        // The screen has to be gone before the next round. A refresh of the same one would keep
        // the tab recorded here and spoil the cases that expect none.
        s->PrepareDestroy();
        sm->RemoveScene(60001);
        app->step();
    }
}

TEST_F(ScreenBase, HelpOpensTheHelpScreenWithTheRowsText) {
    setTable({framed(60001, false, false, std::string("帮助说明")), framed(60002, false, false)});
    auto* withHelp = sm->loadScene<FixtureScreen>(60001);
    ASSERT_NE(withHelp, nullptr);
    // Sent by name to the node, so this also covers the message binding. The second half calls the
    // method directly.
    platform::sendMessage(withHelp->node(), "OnHelp");  // what the frame's help button sends
    auto* help = sm->getSceneViewer<HelpScreen>(60054);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text, "帮助说明");
    EXPECT_EQ(help->parent, withHelp);
    // Closes the first help screen, so that the final lookup can't find it and mistake it for a
    // newly opened one.
    help->OnBack();
    app->step();

    auto* without = sm->loadScene<FixtureScreen>(60002);
    ASSERT_NE(without, nullptr);
    without->OnHelp();
    EXPECT_EQ(sm->getSceneViewer<HelpScreen>(60054), nullptr) << "no help text: nothing opens";
}

// Covers both paths of a guide request. On top, the arrow opens within the call; under another
// screen, the target is kept and the arrow opens once the cover is gone.
TEST_F(ScreenBase, GuideArrowPointsAtOnceOnTopAndWaitsWhenCovered) {
    setTable({makeRow({60001, 1}), makeRow({60002, 2})});
    auto* under = sm->loadScene<FixtureScreen>(60001);
    ASSERT_NE(under, nullptr);
    platform::Node& button = under->node().createChild("Button");

    under->SetGuideClickNotify(&button);
    auto* arrow = sm->getSceneViewer<ArrowScreen>(50004);
    ASSERT_NE(arrow, nullptr) << "on top: the arrow opens at once";
    EXPECT_EQ(under->guideClickView(), arrow);
    EXPECT_EQ(arrow->parentView(), under);
    EXPECT_EQ(arrow->Target(), &button);
    under->RepostionGuideClickNotify();
    // One placement came from opening the arrow and one from the reposition.
    EXPECT_EQ(arrow->placed, 2);
    arrow->OnBack();
    // The screen also lets go of its reference to the closed arrow, so that the second half starts
    // without one.
    under->clearGuideClickView();
    app->step();

    // Level 2 over level 1: the first screen stays open but is no longer the top view, which is
    // what makes the next request wait.
    ASSERT_NE(sm->loadScene(60002), nullptr);
    ASSERT_FALSE(under->isTopView());
    under->SetGuideClickNotify(&button);
    EXPECT_EQ(sm->getSceneViewer<ArrowScreen>(50004), nullptr) << "covered: kept for later";
    EXPECT_EQ(under->cacheGuideClickTarget(), &button);
    sm->RemoveScene(60002);
    app->step();
    arrow = sm->getSceneViewer<ArrowScreen>(50004);
    ASSERT_NE(arrow, nullptr) << "back on top: the kept target gets its arrow";
    EXPECT_EQ(arrow->Target(), &button);
    // The kept target is used up, so returning to the top again would not open a second arrow for
    // it.
    EXPECT_EQ(under->cacheGuideClickTarget(), nullptr);
}

// At 1600x1200, a ratio of 1.33, the camera's size grows to 1.2, except for publisher 1006. The
// wider 1920x1080 and the upright 1000x2000 both stay at 1.0.
TEST_F(ScreenBase, CameraFitSkipsPublisher1006) {
    setTable({makeRow({60001, 1})});
    struct Case {
        int publisher, w, h;
        float size;
    };
    const Case cases[] = {
        {4015, 1600, 1200, 1.2f},
        {1006, 1600, 1200, 1.0f},
        {4015, 1920, 1080, 1.0f},
        {4015, 1000, 2000, 1.0f},
    };
    for (const auto& c : cases) {
        // Publisher and screen size must be set before the load, because the camera is checked
        // right after it with no frame in between.
        com::oru::data::SDKInfo::instance().setPublisher(c.publisher);
        app->app().setScreenSize(c.w, c.h);
        auto* s = sm->loadScene<FixtureScreen>(60001);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->UICam(), nullptr);
        EXPECT_NEAR(s->UICam()->orthographicSize, c.size, 1e-4) << c.publisher << " " << c.w << "x" << c.h;
        // Removing the screen gives the next case a newly built camera, not one already fitted to
        // the previous size.
        s->PrepareDestroy();
        sm->RemoveScene(60001);
        app->step();
    }
}

}  // namespace
}  // namespace tk::test
