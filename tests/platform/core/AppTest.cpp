/*
 * Exercises the application core through TestApp, which steps frames by hand with a chosen time
 * step. One test has components, hooks, a routine, a delayed call and the dispatcher write to a
 * shared log, whose order is then compared with the expected frame order. The others cover clock
 * scaling, reading settings from text, the app's platform, screen and folders, the screenshot
 * hook, and a component that throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/AppSettings.h"
#include "platform/core/Log.h"
#include "support/TestApp.h"

using platform::AppSettings;
using platform::Component;
using platform::FramePhase;
using platform::PlatformKind;
using platform::Routine;
using tk::test::TestApp;

namespace {

// Writes each callback to a log it does not own. The pointer must be set before the first step,
// since the callbacks use it unchecked.
class Phases : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void update() override { log->push_back("update"); }
    void lateUpdate() override { log->push_back("late update"); }
    void onDestroy() override { log->push_back("destroy"); }
    // Started between two frames, it resumes after the updates of the next one and again at that
    // frame's end. The destroy it asks for there is carried out in the same step, which makes
    // "destroy" the last entry.
    Routine resumed() {
        co_await platform::wait::nextFrame();
        log->push_back("routine");
        co_await platform::wait::endOfFrame();
        log->push_back("end of frame");
        node().destroy();
    }
};

}  // namespace

TEST(FrameOrder, PhasesRunInTheDocumentedOrder) {
    std::vector<std::string> log;
    TestApp t;
    auto& p = t.scene().createRoot("N").addComponent<Phases>();
    p.log = &log;
    auto& hooks = t.app().hooks();
    hooks.add(FramePhase::Draw, [&] { log.push_back("draw"); });
    hooks.add(FramePhase::Layout, [&] { log.push_back("layout"); });
    // The number orders hooks within a phase, lower first: -5 runs before 5 although it was added
    // later.
    hooks.add(FramePhase::Input, [&] { log.push_back("input 2"); }, 5);
    hooks.add(FramePhase::Input, [&] { log.push_back("input 1"); }, -5);
    int removed = hooks.add(FramePhase::Input, [&] { log.push_back("removed"); });
    hooks.remove(removed);
    t.step();  // p starts; its first update
    p.startRoutine(p.resumed());
    p.invoke("delayed", 0, [&] { log.push_back("delayed call"); });
    // Drops what the first step logged, so the comparison covers exactly one frame.
    log.clear();
    t.app().dispatcher().post([&] { log.push_back("dispatcher"); });
    t.step();
    EXPECT_EQ(log, (std::vector<std::string>{"dispatcher", "input 1", "input 2", "update", "delayed call", "routine",
                                             "late update", "layout", "draw", "end of frame", "destroy"}));
}

TEST(FrameOrder, ClockCountsFramesAndScalesTime) {
    TestApp t;
    t.step(0.1);
    t.clock().setTimeScale(0.5);
    t.step(0.1);
    t.clock().setTimeScale(0);
    t.step(0.1);
    EXPECT_EQ(t.clock().frameCount(), 3u);
    EXPECT_NEAR(t.clock().unscaledTime(), 0.3, 1e-9);
    EXPECT_NEAR(t.clock().realtimeSinceStartup(), 0.3, 1e-9);
    // Each step adds its length times the scale: 0.1 + 0.05 + 0 = 0.15, while the unscaled time
    // gets the full 0.1 three times.
    EXPECT_NEAR(t.clock().time(), 0.15, 1e-9);
    EXPECT_EQ(t.clock().deltaTime(), 0);
    EXPECT_NEAR(t.clock().unscaledDeltaTime(), 0.1, 1e-9);
    t.clock().setTimeScale(-1);
    EXPECT_EQ(t.clock().timeScale(), 0);
    EXPECT_EQ(t.clock().fixedDeltaTime(), 0.02);
    EXPECT_EQ(t.clock().wallClockMs(), 1700000000000);
}

TEST(AppSettings, ListsAreTrimmedAndDropEmptyItems) {
    platform::AppSettings settings;
    // Both kinds of empty item are here, one between two commas and one after the last, along with
    // spaces and tabs around the names.
    settings.values["hosts"] = " a.example ,b.example,, \tc.example\t,";
    EXPECT_EQ(settings.list("hosts"), (std::vector<std::string>{"a.example", "b.example", "c.example"}));
    EXPECT_TRUE(settings.list("missing").empty());
}

TEST(AppSettings, ConfigLinesAndErrors) {
    AppSettings s;
    std::string error;
    // Keys and values are trimmed, and a line is split at its first equals sign, so "server = x=y"
    // keeps "x=y" as its value. Asset roots are separated by semicolons, unlike the comma lists
    // above.
    ASSERT_TRUE(s.parseConfig("# comment\n data = /tmp/d \nassets = a; b\nplatform = android\n"
                              "screen.width = 1024\nscreen.height=768\ndevice.deviceModel = Phone 1\nserver = x=y\n",
                              &error))
        << error;
    EXPECT_EQ(s.dataFolder, "/tmp/d");
    ASSERT_EQ(s.assetRoots.size(), 2u);
    EXPECT_EQ(s.assetRoots[1], "b");
    EXPECT_EQ(s.platform, PlatformKind::Android);
    EXPECT_EQ(s.screenWidth, 1024);
    EXPECT_EQ(s.screenHeight, 768);
    EXPECT_EQ(s.value("server"), "x=y");
    EXPECT_EQ(platform::DeviceInfo::collect(s).deviceModel, "Phone 1");

    // In turn: no equals sign, an empty key, a width of zero, a number with text after it, and an
    // unknown platform. Each fault is on the first line, which the error must name.
    const char* bad[] = {"novalue\n", "= 3\n", "screen.width = 0\n", "screen.width = 12px\n", "platform = amiga\n"};
    for (const char* text : bad) {
        AppSettings b;
        EXPECT_FALSE(b.parseConfig(text, &error)) << text;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
}

TEST(App, PlatformPoseScreenAndFolders) {
    TestApp t([](AppSettings& s) {
        s.platform = PlatformKind::IOS;
        s.values["device.processorCount"] = "6";
    });
    auto& app = t.app();
    EXPECT_EQ(app.platform(), PlatformKind::IOS);
    EXPECT_TRUE(app.isMobile());
    app.setPlatform(PlatformKind::Desktop);
    // Mobile follows the platform set now, while the device type checked below is still the one
    // from the start as iOS.
    EXPECT_FALSE(app.isMobile());
    EXPECT_EQ(app.device().processorCount, 6);
    EXPECT_EQ(app.device().deviceType, "Handheld");
    EXPECT_EQ(app.screenWidth(), 1280);
    // A height of 0 is ignored and the old 800 stays, while the width is taken.
    app.setScreenSize(1024, 0);
    EXPECT_EQ(app.screenWidth(), 1024);
    EXPECT_EQ(app.screenHeight(), 800);
    EXPECT_EQ(app.dataFolder(), t.dataFolder());
    EXPECT_EQ(app.targetFrameRate(), 30);
    EXPECT_EQ(t.scene().app(), &app);
}

TEST(App, ScreenshotGoesThroughTheRegisteredHook) {
    TestApp t;
    // Without a hook there is nothing to take the picture, and the call reports false.
    EXPECT_FALSE(t.app().saveScreenshot("x.png"));
    std::filesystem::path seen;
    t.app().setScreenshotHook([&](const std::filesystem::path& p) {
        seen = p;
        return true;
    });
    EXPECT_TRUE(t.app().saveScreenshot("shot.png"));
    EXPECT_EQ(seen, "shot.png");
}

TEST(App, ExceptionInAComponentIsLoggedAndTheFrameGoesOn) {
    TestApp t;
    struct Thrower : Component {
        void update() override { throw std::runtime_error("boom"); }
    };
    struct Counter : Component {
        int n = 0;
        void update() override { ++n; }
    };
    t.scene().createRoot("A").addComponent<Thrower>();
    auto& c = t.scene().createRoot("B").addComponent<Counter>();
    platform::LogCapture capture;
    t.stepFrames(2);
    // The counter ran in both frames, so the throwing component stopped neither its neighbour nor
    // the next frame.
    EXPECT_EQ(c.n, 2);
    EXPECT_TRUE(capture.contains("boom"));
}
