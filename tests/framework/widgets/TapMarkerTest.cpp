/*
 * Tests the tap marker, a short flip book of images drawn at the point of a quick tap, on two
 * levels. TapMarker runs the script alone against a fake host, one OnGUI call per pass;
 * TapMarkerOnScreen runs it through TapMarkerHost and the UI and reads the recorded draw commands.
 * In both, press and release arrive in separate passes, and the first image is drawn in the pass
 * that sees the release.
 */
#include "framework/widgets/TouchFlagScript.h"

#include "framework/FrameworkFixture.h"
#include "framework/SceneManager.h"
#include "framework/widgets/TapMarkerHost.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace tk::test {
namespace {

using com::varn::manager::ITapMarkerHost;
using com::varn::manager::TouchFlagScript;
using Phase = ITapMarkerHost::TouchPhase;

// The input of one pass, set by the test, and what was drawn.
class FakeHost : public ITapMarkerHost {
public:
    bool backReleased = false, pressed = false, released = false, manager = true, blocked = false;
    std::vector<Phase> touchList;
    platform::Vec3 pointer{100, 700, 0};
    std::vector<std::pair<platform::render::Rect, std::string>> drawn;
    int backKeys = 0;

    bool backOrHomeReleased() const override { return backReleased; }
    bool primaryPressed() const override { return pressed; }
    bool primaryReleased() const override { return released; }
    std::vector<Phase> touches() const override { return touchList; }
    platform::Vec3 pointerPosition() const override { return pointer; }
    float screenHeight() const override { return 800; }
    void drawTexture(const platform::render::Rect& r, const std::string& tex) override { drawn.push_back({r, tex}); }
    bool hasSceneManager() const override { return manager; }
    void processBackKey() override { ++backKeys; }
    bool markerBlocked() const override { return blocked; }
    void clearInput() { backReleased = pressed = released = false, touchList.clear(); }
};

class TapMarker : public ::testing::Test {
protected:
    TapMarker() {
        marker = &t.scene().createRoot("Marker").addComponent<TouchFlagScript>();
        marker->textures = {"t0", "t1", "t2", "t3"};
        marker->host = &host;
    }
    // A press and, `held` seconds later, a release, each in its own pass.
    void tap(double held = 0.1) {
        host.pressed = true;
        pass();
        t.step(held);
        host.released = true;
        pass();
    }
    // Input is cleared after the pass, so a press or release is seen once; left set, the next pass
    // would read it again. pointer, manager and blocked keep their values until a test changes
    // them.
    void pass() {
        marker->OnGUI();
        host.clearInput();
    }
    // Declared before t and so destroyed after it: the marker in t's scene holds a raw pointer to
    // this host.
    FakeHost host;
    TestApp t;
    TouchFlagScript* marker = nullptr;
};

TEST_F(TapMarker, AQuickTapPlaysEveryImageForNinePasses) {
    tap();
    ASSERT_EQ(host.drawn.size(), 1u);
    // The square is 40 wide and centred on the pointer, with y turned over: x = 100 - 20 = 80 and
    // y = 800 - 700 - 20 = 80.
    EXPECT_EQ(host.drawn[0].first, (platform::render::Rect{80, 80, 40, 40}));
    // The release pass inside tap() has already drawn once, so the count starts at 1. Four images
    // of 9 passes make 36, and index 9 is the first pass of the second image. The bound of 100
    // ends the loop if the marker never does.
    int passes = 1;
    while (marker->hasMarker() && passes < 100) {
        pass();
        ++passes;
    }
    EXPECT_EQ(passes, 36);
    EXPECT_EQ(host.drawn.size(), 36u);
    EXPECT_EQ(host.drawn[9].second, "t1");
    EXPECT_EQ(host.drawn.back().second, "t3");
}

TEST_F(TapMarker, NoMarkerForLongPressesTheLeftEdgeOrWhileBlocked) {
    // The limit itself is too long: 0.25 s draws nothing, while 0.1 s does in the test above. Each
    // later part first restores the condition before it, so that a single cause keeps the marker
    // away.
    tap(0.25);
    EXPECT_TRUE(host.drawn.empty()) << "held for the whole tap time";
    host.pointer.x = 0;
    tap();
    EXPECT_TRUE(host.drawn.empty()) << "x = 0 is no marker";
    host.pointer.x = 100;
    host.blocked = true;
    tap();
    EXPECT_TRUE(host.drawn.empty());
    EXPECT_FALSE(marker->hasMarker());
    host.blocked = false;
    host.manager = false;
    tap();
    EXPECT_TRUE(host.drawn.empty());
}

TEST_F(TapMarker, TouchesStartAMarkerAndTheBackKeyGoesToTheManager) {
    host.touchList = {Phase::Began};
    pass();
    t.step(0.1);
    host.touchList = {Phase::Ended};
    pass();
    EXPECT_EQ(host.drawn.size(), 1u);

    // The marker started above is still running, so the unchanged draw count shows that the back
    // key cuts the pass off before drawing.
    host.backReleased = true;
    host.released = true;
    pass();
    EXPECT_EQ(host.backKeys, 1);
    EXPECT_EQ(host.drawn.size(), 1u) << "the back key ends the pass";
}

TEST_F(TapMarker, WithoutImagesNothingIsDrawn) {
    marker->textures.clear();
    tap();
    EXPECT_TRUE(host.drawn.empty());
    EXPECT_FALSE(marker->hasMarker());
}

// The marker run by its host in the UI's immediate-mode pass, as drawn.
class TapMarkerOnScreen : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        app->app().setScreenSize(1280, 800);
        ui = std::make_unique<platform::ui::UISystem>(app->app(), renderer, measurer, atlases);
        ASSERT_NE(wake(0), nullptr);
        platform::Node& n = app->scene().createRoot("TouchFlag");
        marker = &n.addComponent<TouchFlagScript>();
        marker->textures = {"t0", "t1"};
        host = &n.addComponent<com::varn::manager::TapMarkerHost>();
    }
    void TearDown() override {
        ui.reset();
        FrameworkTest::TearDown();
    }
    // The last command is the one drawn on top. Null means that the frame is empty or that its top
    // command does not come from the "gui" node, so no marker covers the UI.
    const platform::render::DrawCommand* quad() {
        const auto& list = renderer.last().commands;
        return list.empty() || list.back().node != "gui" ? nullptr : &list.back();
    }
    void click(platform::ui::Vec2 at) {
        ui->pressAt(-1, at);
        app->step();
        ui->releaseAt(-1, at);
        app->step();
    }

    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    TouchFlagScript* marker = nullptr;
    com::varn::manager::TapMarkerHost* host = nullptr;
};

TEST_F(TapMarkerOnScreen, AClickDrawsTheFlipBookOverTheUiUntilItEnds) {
    app->step();
    ASSERT_TRUE(host->isRunning());
    click({300, 200});
    ASSERT_NE(quad(), nullptr);
    EXPECT_EQ(quad()->name, "t0");
    EXPECT_EQ(quad()->dst, (platform::render::Rect{280, 180, 40, 40}));
    // The click's second step was pass 1, so nine more reach pass 10, where t1 begins, and another
    // nine reach pass 19, past the 2 * 9 = 18 that the marker lasts.
    app->stepFrames(9);
    ASSERT_NE(quad(), nullptr);
    EXPECT_EQ(quad()->name, "t1");
    app->stepFrames(9);
    EXPECT_EQ(quad(), nullptr);
    EXPECT_FALSE(marker->hasMarker());

    com::varn::manager::ISceneManager::Instance().IsLoading = true;
    click({300, 200});
    EXPECT_EQ(quad(), nullptr) << "nothing over a loading overlay";
    com::varn::manager::ISceneManager::Instance().IsLoading = false;

    // Switching the node off stops the host, which also clears marker->host, so the script keeps
    // no pointer to a host that has stopped.
    marker->node().setActive(false);
    EXPECT_FALSE(host->isRunning());
    EXPECT_EQ(marker->host, nullptr);
}

}  // namespace
}  // namespace tk::test
