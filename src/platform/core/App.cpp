/*
 * Builds the engine's parts in dependency order, drives them once per frame and takes them down
 * again. Frame hooks sit in one list, sorted by order within each phase, and frame() runs them
 * between the scene and scheduler steps. Exceptions from dispatcher jobs, hooks and the screenshot
 * callback are logged here and do not leave the App; those from scene and scheduler calls are not
 * caught at this level.
 */
#include "platform/core/App.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/render/Material.h"

#ifndef TK_DEFAULT_ASSETS_ROOT
#define TK_DEFAULT_ASSETS_ROOT "assets"
#endif

namespace platform {

int FrameHooks::add(FramePhase phase, Hook hook, int order) {
    int id = m_nextId++;
    Entry e{id, phase, order, std::move(hook)};
    // Inserting before the first entry of this phase with a higher order keeps equal orders in
    // registration order. With orders 0 and 10 present, a new 0 lands between them. Entries of
    // other phases may lie in between, as run() filters by phase.
    auto pos = std::find_if(m_entries.begin(), m_entries.end(),
                            [&](const Entry& x) { return x.phase == phase && x.order > order; });
    m_entries.insert(pos, std::move(e));
    return id;
}

void FrameHooks::remove(int id) {
    std::erase_if(m_entries, [&](const Entry& e) { return e.id == id; });
}

void FrameHooks::run(FramePhase phase) {
    // A hook may add or remove hooks: run a snapshot, skipping removed ones.
    std::vector<std::pair<int, Hook>> batch;
    // The hooks are copied, so one that removes itself does not destroy the function being run. A
    // hook added meanwhile waits for the next run of its phase.
    for (auto& e : m_entries)
        if (e.phase == phase) batch.emplace_back(e.id, e.hook);
    for (auto& [id, hook] : batch) {
        const int hookId = id;
        bool still = std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.id == hookId; });
        if (!still) continue;
        try {
            hook();
        } catch (const std::exception& ex) {
            Log::exception(std::string("App: frame hook failed: ") + ex.what());
        } catch (...) {
            Log::exception("App: frame hook failed");
        }
    }
}

namespace {

AppSettings withDefaults(AppSettings s) {
    if (s.assetRoots.empty()) s.assetRoots.push_back(TK_DEFAULT_ASSETS_ROOT);
    if (s.targetFrameRate <= 0) s.targetFrameRate = 30;
    return s;
}

}  // namespace

// The settings are completed first because the members after them read the defaults. The scene
// learns of its App before the templates are built on it.
App::App(AppSettings settings)
    : m_settings(withDefaults(std::move(settings))),
      m_device(DeviceInfo::collect(m_settings)),
      m_platform(m_settings.platform),
      m_screenWidth(m_settings.screenWidth),
      m_screenHeight(m_settings.screenHeight),
      m_scheduler(m_clock),
      m_files(m_settings.dataFolder),
      m_shaders(std::make_unique<render::ShaderRegistry>()) {
    m_resources = std::make_unique<res::Resources>(m_settings.assetRoots, m_dispatcher);
    m_scene = std::make_unique<Scene>(m_clock, m_scheduler);
    m_scene->setApp(this);
    m_templates = std::make_unique<res::Templates>(*m_scene, m_classes, *m_resources);
}

// Parts go in reverse order of construction, after the dispatcher is shut down. The shaders are
// left to member destruction, which comes after the scene is gone.
App::~App() {
    m_dispatcher.shutdown();
    m_templates.reset();
    m_scene.reset();
    m_resources.reset();
}

void App::frame(double dt) {
    m_clock.step(dt);
    try {
        m_dispatcher.drain();
    } catch (const std::exception& e) {
        Log::exception(std::string("App: a main-thread job failed: ") + e.what());
    } catch (...) {
        Log::exception("App: a main-thread job failed");
    }
    m_hooks.run(FramePhase::Input);
    m_scene->update();
    m_scheduler.runDue();
    m_scheduler.resumeRoutines();
    m_scene->lateUpdate();
    m_hooks.run(FramePhase::Layout);
    m_hooks.run(FramePhase::Draw);
    m_scheduler.resumeEndOfFrame();
    m_scene->processDestroys();
}

// A side that is zero or negative keeps its old value; the other side is still applied.
void App::setScreenSize(int width, int height) {
    if (width > 0) m_screenWidth = width;
    if (height > 0) m_screenHeight = height;
}

void App::setPaused(bool paused) {
    if (m_paused == paused) return;
    // Stored before the event goes out, so a component that asks paused() in its handler sees the
    // new state.
    m_paused = paused;
    m_scene->sendApplicationPause(paused);
}

void App::setFocused(bool focused) {
    if (m_focused == focused) return;
    m_focused = focused;
    m_scene->sendApplicationFocus(focused);
}

void App::quit() {
    m_quitRequested = true;
    if (m_quitSent) return;
    // Set before sending, so a handler that calls quit() again does not send the event twice.
    m_quitSent = true;
    m_scene->sendApplicationQuit();
    m_dispatcher.shutdown();
}

bool App::saveScreenshot(const std::filesystem::path& file) {
    if (!m_screenshot) return false;
    try {
        return m_screenshot(file);
    } catch (const std::exception& e) {
        Log::exception(std::string("App: screenshot failed: ") + e.what());
    } catch (...) {
        Log::exception("App: screenshot failed");
    }
    return false;
}

}  // namespace platform
