/*
 * Builds an App over a fresh temporary folder and moves it forward only when the test asks for
 * frames. UI actions share one path: the driver starts the action, finish() steps frames until it
 * is done, and the outcome comes back as text, empty on success. They need useUi() first and
 * otherwise return an error.
 */
#include "support/TestApp.h"

#include <atomic>
#include <fstream>
#include <random>
#include <unistd.h>

#include "platform/ui/Driver.h"

namespace tk::test {
namespace fs = std::filesystem;

namespace {

// The process id separates test programs running at once, the counter separates apps within one
// process, and the random part makes a clash with a folder left by an earlier run unlikely.
fs::path makeTempBase() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    fs::path base = fs::temp_directory_path() /
                    ("tk-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
                     std::to_string(rd() % 100000));
    fs::create_directories(base);
    return base;
}

}  // namespace

fs::path TestApp::builtInAssets() { return TK_SOURCE_ASSETS; }

TestApp::TestApp() : TestApp([](platform::AppSettings&) {}) {}

TestApp::TestApp(const std::function<void(platform::AppSettings&)>& configure) {
    m_base = makeTempBase();
    m_data = m_base / "data";
    m_assets = m_base / "assets";
    fs::create_directories(m_data);
    fs::create_directories(m_assets);
    platform::AppSettings s;
    s.dataFolder = m_data;
    s.streamingAssetsFolder = m_base / "streaming";
    s.engineDataFolder = m_base;
    // The temporary root stands first, so a file from writeAsset() is found before a built-in one
    // of the same path.
    s.assetRoots = {m_assets, builtInAssets()};
    // Runs after the defaults are set, so the test can override any of them, and before the App
    // takes the settings.
    configure(s);
    m_app = std::make_unique<platform::App>(std::move(s));
    // Tests never read the host's clock.
    m_app->clock().setWallClock([] { return std::int64_t{1700000000000}; });
}

// The driver goes before the app it works on, and the folder goes last. The error_code overload
// keeps a failed removal from throwing out of the destructor.
TestApp::~TestApp() {
    m_driver.reset();
    m_app.reset();
    std::error_code ec;
    fs::remove_all(m_base, ec);
}

void TestApp::stepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) step(dt);
}

void TestApp::advance(double seconds, double dt) {
    // The small tolerance absorbs rounding: 30 frames of 1/30 s may add up to slightly less than
    // 1, and advance(1.0) should not run a 31st for that.
    double end = clock().unscaledTime() + seconds - 1e-9;
    while (clock().unscaledTime() < end) step(dt);
}

platform::Node* TestApp::node(std::string_view path) {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Several roots may share the name; when one lacks the rest of the path, the search goes on
    // with the next.
    for (platform::Node* r : scene().roots())
        if (r->name() == rootName)
            if (platform::Node* n = r->find(rest)) return n;
    return nullptr;
}

void TestApp::useUi(platform::ui::UISystem& ui) {
    // Reset first, because a plain assignment would build the new driver while the old one still
    // exists.
    m_driver.reset();
    m_driver = std::make_unique<platform::ui::Driver>(ui);
}

std::string TestApp::finish(bool started, const std::string& error) {
    if (!started) return error;
    // No action takes more than a few frames.
    for (int i = 0; i < 10 && m_driver->busy(); ++i) step();
    return m_driver->busy() ? "the action did not finish" : m_driver->failure();
}

std::string TestApp::tap(std::string_view path) {
    if (!m_driver) return "no UI system (useUi)";
    std::string error;
    const bool started = m_driver->tap(path, &error);
    return finish(started, error);
}

std::string TestApp::type(std::string_view path, std::string_view text) {
    if (!m_driver) return "no UI system (useUi)";
    std::string error;
    const bool started = m_driver->type(path, text, &error);
    return finish(started, error);
}

std::string TestApp::back() {
    if (!m_driver) return "no UI system (useUi)";
    std::string error;
    const bool started = m_driver->back(&error);
    return finish(started, error);
}

std::string TestApp::drag(std::string_view fromPath, std::string_view toPath) {
    if (!m_driver) return "no UI system (useUi)";
    std::string error;
    const bool started = m_driver->drag(fromPath, toPath, &error);
    return finish(started, error);
}

void TestApp::writeAsset(std::string_view relativePath, std::string_view content) {
    fs::path p = m_assets / std::string(relativePath);
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the content is written before
    // the rescan.
    std::ofstream(p, std::ios::binary) << content;
    resources().rescan();
}

}  // namespace tk::test
