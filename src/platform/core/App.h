#pragma once
// The application object: owns the clock, the main-thread dispatcher, the
// scheduler, the scene, the resources and templates, and runs the frame loop.
// Nothing in the platform layer is a hidden singleton; everything is reached
// through an App (or what it hands out).
//
// Frame order (App::frame):
//   1. clock step, then the main-thread dispatcher
//   2. input and UI events             (FramePhase::Input hooks)
//   3. update (start first for components that have not started)
//   4. due delayed calls, then resumed routines
//   5. late update
//   6. layout pass                     (FramePhase::Layout hooks)
//   7. draw                            (FramePhase::Draw hooks)
//   8. routines waiting for the end of the frame
//   9. deferred destroys (timed destroys due, destroy(), scene loads)

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/AppSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"
#include "platform/res/ComponentClasses.h"
#include "platform/res/DataFiles.h"
#include "platform/res/Resources.h"
#include "platform/res/Templates.h"
#include "platform/thread/MainDispatcher.h"

namespace platform {

namespace render {
class ShaderRegistry;
}

enum class FramePhase { Input, Layout, Draw };

// Ordered callbacks per frame phase; ui and render register theirs here.
class FrameHooks {
public:
    using Hook = std::function<void()>;
    // Lower order first; equal orders in registration order. Returns an id.
    int add(FramePhase phase, Hook hook, int order = 0);
    void remove(int id);
    void run(FramePhase phase);

private:
    struct Entry {
        int id;
        FramePhase phase;
        int order;
        Hook hook;
    };
    std::vector<Entry> m_entries;
    int m_nextId = 1;
};

class App {
public:
    explicit App(AppSettings settings);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const AppSettings& settings() const { return m_settings; }
    Clock& clock() { return m_clock; }
    thread::MainDispatcher& dispatcher() { return m_dispatcher; }
    Scheduler& scheduler() { return m_scheduler; }
    Scene& scene() { return *m_scene; }
    res::ComponentClasses& classes() { return m_classes; }
    res::Resources& resources() { return *m_resources; }
    res::Templates& templates() { return *m_templates; }
    res::DataFiles& files() { return m_files; }
    FrameHooks& hooks() { return m_hooks; }
    // The shaders of the running engine, found by name (include platform/render/Material.h).
    render::ShaderRegistry& shaders() { return *m_shaders; }

    // One frame of `dt` unscaled seconds (see the order above).
    void frame(double dt);

    // Platform identity; tests may pose as another platform.
    PlatformKind platform() const { return m_platform; }
    void setPlatform(PlatformKind kind) { m_platform = kind; }
    bool isMobile() const { return m_platform == PlatformKind::Android || m_platform == PlatformKind::IOS; }

    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }
    void setScreenSize(int width, int height);

    const std::filesystem::path& dataFolder() const { return m_settings.dataFolder; }
    const std::filesystem::path& streamingAssetsFolder() const { return m_settings.streamingAssetsFolder; }
    const std::filesystem::path& engineDataFolder() const { return m_settings.engineDataFolder; }
    const DeviceInfo& device() const { return m_device; }
    int targetFrameRate() const { return m_settings.targetFrameRate; }
    // What the game asks of the loop at start-up: its frame rate, whether frames go on while
    // the window is in the background, and whether the screen may sleep.
    void setTargetFrameRate(int fps) { m_settings.targetFrameRate = fps > 0 ? fps : 30; }
    bool runInBackground() const { return m_settings.runInBackground; }
    void setRunInBackground(bool on) { m_settings.runInBackground = on; }
    bool screenNeverSleeps() const { return m_screenNeverSleeps; }
    void setScreenNeverSleeps(bool on) { m_screenNeverSleeps = on; }

    // Application events; each reaches every component when it changes state.
    void setPaused(bool paused);
    bool paused() const { return m_paused; }
    void setFocused(bool focused);
    bool focused() const { return m_focused; }
    // Asks the loop to stop after this frame.
    void requestQuit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }
    // Sends the quit event (once) and shuts the dispatcher down.
    void quit();

    // The frame's clear colour (the renderer reads it).
    Color clearColor() const { return m_clearColor; }
    void setClearColor(Color c) { m_clearColor = c; }

    // The renderer registers how the last frame is written as PNG.
    using ScreenshotHook = std::function<bool(const std::filesystem::path&)>;
    void setScreenshotHook(ScreenshotHook hook) { m_screenshot = std::move(hook); }
    bool hasScreenshotHook() const { return static_cast<bool>(m_screenshot); }
    // False when no hook is registered or it fails.
    bool saveScreenshot(const std::filesystem::path& file);

private:
    AppSettings m_settings;
    bool m_screenNeverSleeps = false;
    DeviceInfo m_device;
    PlatformKind m_platform;
    int m_screenWidth;
    int m_screenHeight;
    Clock m_clock;
    thread::MainDispatcher m_dispatcher;
    Scheduler m_scheduler;
    res::ComponentClasses m_classes;
    res::DataFiles m_files;
    // Before the scene, so that materials never outlive the shaders they name.
    std::unique_ptr<render::ShaderRegistry> m_shaders;
    std::unique_ptr<res::Resources> m_resources;
    std::unique_ptr<Scene> m_scene;
    std::unique_ptr<res::Templates> m_templates;
    FrameHooks m_hooks;
    Color m_clearColor{0, 0, 0, 1};
    ScreenshotHook m_screenshot;
    bool m_paused = false;
    bool m_focused = true;
    bool m_quitRequested = false;
    bool m_quitSent = false;
};

}  // namespace platform
