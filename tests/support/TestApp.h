#pragma once
// Headless test application: a virtual clock stepped by the test, a temporary
// data folder removed afterwards, and the built-in assets root (plus any extra
// roots a test adds in front of it).

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/App.h"

namespace platform::ui {
class Driver;
class UISystem;
}  // namespace platform::ui

namespace tk::test {

class TestApp {
public:
    static constexpr double kFrame = 1.0 / 30.0;

    // `configure` may adjust the settings before the app is built.
    TestApp();
    explicit TestApp(const std::function<void(platform::AppSettings&)>& configure);
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    platform::App& app() { return *m_app; }
    platform::Scene& scene() { return m_app->scene(); }
    platform::Clock& clock() { return m_app->clock(); }
    platform::res::Resources& resources() { return m_app->resources(); }
    platform::res::Templates& templates() { return m_app->templates(); }
    platform::res::ComponentClasses& classes() { return m_app->classes(); }
    platform::res::DataFiles& files() { return m_app->files(); }

    // The longest a frame waits for a worker's announced hand-over.
    static constexpr std::chrono::milliseconds kHandOverLimit{2000};

    // One frame of dt seconds. It first waits for the closures that workers announced (a
    // background build's next step), so that they run in this frame however fast the frames go.
    void step(double dt = kFrame) {
        m_app->dispatcher().awaitAnnounced(kHandOverLimit);
        m_app->frame(dt);
    }
    void stepFrames(int frames, double dt = kFrame);
    // Frames of dt until at least `seconds` of unscaled time passed.
    void advance(double seconds, double dt = kFrame);

    // A node by path from a root: "Root/Panel/Button" (first root of that name
    // with the path; inactive nodes included). Null when there is none.
    platform::Node* node(std::string_view path);

    // Taps, typing, drags and the back key as a player's, through the UI driver (its path form:
    // "UI Root/Screen/Button"). They need the UI system of this app (useUi), step the frames
    // the action takes and return why it failed, "" when it went through.
    void useUi(platform::ui::UISystem& ui);
    std::string tap(std::string_view path);
    std::string type(std::string_view path, std::string_view text);
    std::string back();
    // A finger pressed on one node and moved onto another, then lifted.
    std::string drag(std::string_view fromPath, std::string_view toPath);

    const std::filesystem::path& dataFolder() const { return m_data; }
    // A temporary resource root searched before the built-in one; files written
    // with writeAsset land there.
    const std::filesystem::path& assetFolder() const { return m_assets; }
    void writeAsset(std::string_view relativePath, std::string_view content);

    // The source tree's assets/ folder.
    static std::filesystem::path builtInAssets();

private:
    std::filesystem::path m_base;
    std::filesystem::path m_data;
    std::filesystem::path m_assets;
    std::unique_ptr<platform::App> m_app;
    std::unique_ptr<platform::ui::Driver> m_driver;

    std::string finish(bool started, const std::string& error);
};

}  // namespace tk::test
