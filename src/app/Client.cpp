/*
 * Turns the options into a running client: settings and input files are checked first, then the
 * App, renderer, UI and composition root are built on one another, and a frame loop runs until
 * something ends it. Each pass of the loop paces itself, handles window events, advances a script
 * or replay, and then steps the App. Scenes are filled by a builder callback that wakes the
 * manager object at "Sync" and records a failure in locals read after the loop. The exit status is
 * worked out from those locals, and teardown then goes from the root to the App.
 */
#include "app/Client.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include <SDL.h>

#include "app/CompositionRoot.h"
#include "app/Replay.h"
#include "app/ScriptRunner.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/NetSettings.h"
#include "net/QueueCache.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/render/Atlas.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/Driver.h"
#include "platform/ui/SdlInput.h"
#include "platform/ui/UISystem.h"

namespace app {
namespace {

// Set from the signal handler and read at the top of each loop pass, so an interrupted run still
// goes through the ordinary shutdown below the loop.
std::atomic<bool> g_stop{false};

void onSignal(int) { g_stop = true; }

// A variable that is set but empty counts as unset and falls through to the next choice; the last
// resort is a folder under the current directory.
std::filesystem::path defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tkclient";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tkclient";
    return std::filesystem::current_path() / "tkclient-data";
}

// A window resized by the player: the renderer takes its new drawing area, and the app its size,
// so that the UI and the 3D cameras lay out for it from the next frame on.
void resizeScreen(platform::App& app, platform::render::SdlRenderer& renderer, int width, int height) {
    std::string error;
    if (!renderer.resize(width, height, &error)) {
        platform::Log::warning("tkclient: the screen keeps its size: " + error);
        return;
    }
    // The App gets the size the renderer reports after accepting the change, not the requested
    // one, so layout and drawing area agree.
    app.setScreenSize(renderer.width(), renderer.height());
}

}  // namespace

bool loadSettings(const Options& options, platform::AppSettings& settings, std::string* error) {
    for (const std::string& file : {std::string(TK_DEFAULT_CLIENT_CONFIG), options.configFile}) {
        if (file.empty()) continue;
        if (!settings.loadConfigFile(file, error)) return false;
    }
    if (auto it = settings.values.find("digestKey"); it != settings.values.end()) {
        if (std::string why = com::varn::io::NetSettings::keyError(it->second); !why.empty()) {
            if (error) *error = "setting digestKey " + why;
            return false;
        }
    }
    if (!options.dataFolder.empty()) settings.dataFolder = options.dataFolder;
    // The option is stored before the check that follows, so an address from a config file and one
    // from the command line pass the same test.
    if (!options.loginServer.empty()) settings.values[kLoginServerKey] = options.loginServer;
    if (auto it = settings.values.find(kLoginServerKey); it != settings.values.end()) {
        if (std::string why = loginServerError(it->second); !why.empty()) {
            if (error)
                *error = std::string("setting ") + kLoginServerKey + " " + why + ", got \"" +
                         platform::cutForMessage(it->second) + "\"";
            return false;
        }
    }
    for (const auto& root : settings.assetRoots) {
        std::error_code ec;
        // With the error_code overload, a path that cannot be examined counts as no folder instead
        // of throwing.
        if (!std::filesystem::is_directory(root, ec)) {
            if (error) *error = "setting assets: no folder " + platform::cutForMessage(root.string());
            return false;
        }
    }
    return true;
}

// Status 2 means the settings, script, replay record or data folder could not be used, all found
// before the App exists. Status 1 covers fonts, renderer, manager object, replay and screenshot,
// and a failed script gives ScriptRunner::kStepFailed.
int runClient(const Options& options, const FrameProbe& probe) {
    platform::AppSettings settings;
    std::string error;
    if (!loadSettings(options, settings, &error)) {
        std::fprintf(stderr, "tkclient: %s\n", error.c_str());
        return 2;
    }
    // The script is read whole before anything runs: a malformed line ends the run at once.
    std::vector<ScriptStep> steps;
    if (!options.script.empty() && !loadScript(options.script, steps, &error)) {
        std::fprintf(stderr, "tkclient: %s\n", error.c_str());
        return 2;
    }
    // So is the fight record of a replay.
    FightRecordPtr record;
    ReplayForm replayForm = ReplayForm::Battle;
    if (!options.replay.empty() && !(record = loadFightRecord(options.replay, &error, &replayForm))) {
        std::fprintf(stderr, "tkclient: %s\n", error.c_str());
        return 2;
    }
    if (options.seed) com::varn::manager::Utils::seed(*options.seed);
    com::varn::io::NetSettings net;
    net.applyConfig(settings.values);
    // The command-line key replaces the configured one, and must do so before net is handed to the
    // queue on the next line.
    if (!options.digestKey.empty()) net.digestKey = options.digestKey;
    com::varn::io::QueueCache::instance().applySettings(net);
    // The default applies only when neither a config file nor the option named a folder.
    if (settings.dataFolder.empty()) settings.dataFolder = defaultDataFolder();
    std::error_code ec;
    std::filesystem::create_directories(settings.dataFolder, ec);
    if (ec) {
        std::fprintf(stderr, "tkclient: cannot create data folder %s\n",
                     platform::cutForMessage(settings.dataFolder.string()).c_str());
        return 2;
    }

    // settings is moved from here, so later code has to ask the App for its values.
    platform::App app(std::move(settings));
    platform::Log::info("tkclient: starting");
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    platform::render::FontLibrary fonts;
    if (!fonts.open(&error)) {
        std::fprintf(stderr, "tkclient: %s\n", error.c_str());
        return 1;
    }
    // Headless runs draw into an offscreen surface, which also serves the screenshot.
    auto renderer = options.headless
                        ? platform::render::SdlRenderer::createOffscreen(app.screenWidth(), app.screenHeight(), &fonts,
                                                                         &error)
                        : platform::render::SdlRenderer::createWindow("tkclient", app.screenWidth(),
                                                                      app.screenHeight(), &fonts, &error);
    if (!renderer) {
        std::fprintf(stderr, "tkclient: %s\n", error.c_str());
        return 1;
    }
    renderer->setDrawEveryFrame(options.drawFrames);
    std::vector<std::string> atlasRoots;
    for (const auto& root : app.resources().roots()) atlasRoots.push_back(root.string());
    platform::render::AtlasLibrary atlases(std::move(atlasRoots));
    platform::ui::UISystem ui(app, *renderer, fonts, atlases);
    // Every seam of every layer is installed here, before the first scene.
    std::optional<CompositionRoot> root(std::in_place, app);
    // The root keeps a pointer to ui and removes its scene pass from it when destroyed, so ui has
    // to outlive the root.
    root->attachUi(ui);
    std::optional<ReplayDriver> replay;
    if (record) replay.emplace(app, record, replayForm);

    // The start runs through the scenes: the logo, the splash with the privacy prompt, the
    // opening film, then "Sync", where the manager object wakes and opens the update screen.
    // A replay starts at "Sync", and its manager object opens no first screen.
    bool managerAwake = false;
    bool managerFailed = false;
    // The callback captures this function's locals by reference, so it may only run while they are
    // alive. A start scene whose template cannot be placed asks the App to quit.
    app.scene().setSceneBuilder([&](platform::Scene&, const std::string& name) {
        if (name == "Logo" || name == "Splash" || name == "Movie") {
            if (!app.templates().instantiate("Prefabs/main/" + name, nullptr)) app.requestQuit();
            return;
        }
        // Once the manager object is awake, loading "Sync" again must not wake it a second time or
        // add its components twice.
        if (name != "Sync" || managerAwake) return;
        auto* sceneManager = replay ? replay->wakeManager() : com::varn::manager::SceneManager::Instance();
        if (!sceneManager) {
            // The flag outlives the loop: it turns the run into status 1 and keeps the replay
            // check from reporting the same failure again.
            managerFailed = true;
            app.requestQuit();
            return;
        }
        managerAwake = true;
        root->managerAwake(*sceneManager);
    });
    // The builder has to be set before this, because it is what fills the scene of that name.
    app.scene().loadScene(replay ? "Sync" : "Logo");
    platform::ui::Driver driver(ui);
    std::optional<ScriptRunner> runner;
    if (!options.script.empty()) runner.emplace(std::move(steps), ui, driver);

    bool screenSaverOff = false;
    auto last = std::chrono::steady_clock::now();
    auto next = last;
    while (!app.quitRequested() && !g_stop) {
        // Game time is a sum of rounded steps and can land a hair below the limit; the small
        // tolerance avoids one extra frame then.
        if (options.seconds && app.clock().time() >= *options.seconds - 1e-9) break;
        // Read anew on each pass, so a changed target frame rate takes effect with the next step.
        const double step = 1.0 / app.targetFrameRate();
        double dt = step;
        // A window, and a script against a live server, run at the pace of the wall clock and
        // feed the real frame time; a plain headless run steps game time as fast as it can.
        if (!options.headless || runner) {
            // Deadlines advance by a fixed step rather than from the current time, so one slow
            // frame does not delay those after it. At 50 frames a second they fall at 20, 40 and
            // 60 ms; a pass arriving at 50 ms finds 40 already past, does not sleep, and meets 60
            // again.
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(step));
            std::this_thread::sleep_until(next);
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        if (!options.headless) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) {
                    app.requestQuit();
                } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    app.setFocused(true);
                } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    app.setFocused(false);
                } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    resizeScreen(app, *renderer, event.window.data1, event.window.data2);
                } else {
                    platform::ui::feedSdlEvent(ui, event);
                }
            }
            // The App's wish is polled, but SDL is called just once; nothing in this loop turns
            // the screen saver back on.
            if (app.screenNeverSleeps() && !screenSaverOff) {
                SDL_DisableScreenSaver();
                screenSaverOff = true;
            }
            // Without running in the background, a window without focus only keeps its events flowing.
            if (!app.runInBackground() && !app.focused()) continue;
        }
        if (runner) {
            runner->update();
            // A step of the script may itself ask to quit, so this is tested again before another
            // frame is run.
            if (runner->failed() || app.quitRequested()) break;
            // Headless, nobody takes over once the steps are done.
            if (runner->finished() && options.headless) break;
        }
        if (replay) {
            replay->update();
            if (replay->finished() || replay->timedOut()) break;
        }
        // Only app.frame() is timed; the sleep, event handling and script or replay updates stay
        // out of the figure.
        if (probe) {
            const auto before = std::chrono::steady_clock::now();
            app.frame(dt);
            probe(std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count(),
                  replay ? &*replay : nullptr);
        } else {
            app.frame(dt);
        }
    }

    int status = 0;
    // The checks run in order and a later one may replace the status: a failed script overrides
    // the manager's 1, and an unfinished replay sets 1 again.
    if (managerFailed) {
        std::fprintf(stderr, "tkclient: the manager object could not be created\n");
        status = 1;
    }
    if (runner && runner->failed()) {
        std::fprintf(stderr, "tkclient: script %s, %s\n", options.script.c_str(), runner->error().c_str());
        status = ScriptRunner::kStepFailed;
    }
    // A timeout, a signal, a closed window and the time limit all end up here, since each leaves
    // the replay unfinished. The message names the furthest stage reached.
    if (replay && !replay->finished() && !managerFailed) {
        std::fprintf(stderr, "tkclient: replay %s: %s\n", options.replay.c_str(),
                     !replay->handedIn()    ? "the fight record never reached the dispatcher"
                     : replay->resultShown() ? "the run ended while the result screen was up"
                                             : "the result screen did not come up");
        status = 1;
    }
    // Taken before the root is reset, while the scene pass that draws the world is still attached.
    // A failed write changes the status only if nothing failed earlier.
    if (!options.screenshot.empty()) {
        if (!ui.saveScreenshot(options.screenshot, &error)) {
            std::fprintf(stderr, "tkclient: cannot write screenshot %s: %s\n", options.screenshot.c_str(), error.c_str());
            if (status == 0) status = 1;
        }
    }
    // The root's destructor saves the chat logs, empties the seams and stops the client's services
    // through the App, so it has to finish before app.quit().
    root.reset();
    app.quit();
    platform::Log::info("tkclient: stopped after " + std::to_string(app.clock().frameCount()) + " frames");
    return status;
}

}  // namespace app
