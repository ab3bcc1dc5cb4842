/*
 * Points the process-wide seams the login code reaches for (tables, caches, SDK info, request
 * queue, services) at objects owned by the fixture, and takes most of them away again after each
 * test. A test seeds its state, opens the screen, then taps and types by node path. What follows
 * shows up in two places: calls on the services become lines in one log, and requests wait in the
 * queue until they are drained and decoded. The two are kept apart, so the order between a log
 * line and a request can't be read from them.
 */
#pragma once
// The login screens over the framework's test app: the built-in screen, component and text
// tables (with the account rows), a headless UI that taps nodes by path, a request queue
// whose requests a test reads back as JSON, in-memory stores and a recording stand-in for
// the connection, the SDK and the help screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cache/CacheHooks.h"
#include "data/cache/CacheSession.h"
#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "data/tables/DataSources.h"
#include "framework/dialog/DialogFixture.h"
#include "framework/widgets/WidgetClasses.h"
#include "login/boot/BootClasses.h"
#include "login/account/AccountClasses.h"
#include "login/account/AccountServices.h"
#include "login/account/LoginViewScript.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/res/DataFiles.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/MemoryProtectedStore.h"
#include "platform/thread/MainDispatcher.h"
#include "platform/tween/TweenClasses.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UIClasses.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"
#include "startup/sdk/SDKInfo.h"
#include "testserver/TestServer.h"

namespace tk::test {

namespace login = com::varn::login;
using com::oru::data::SDKInfo;
using com::varn::data::cache::GameCache;

// Calls with an outside effect add one line to the log, so a test can compare a whole sequence as
// strings. Queries such as the server address or a setting leave no line.
class RecordingAccountServices : public login::AccountServices {
public:
    // Holds the log by reference: the vector must outlive this object.
    explicit RecordingAccountServices(std::vector<std::string>& log) : m_log(log) {}
    std::optional<login::ServerAddress> loginServer() override { return address; }
    void connect(const std::string& host, int port) override {
        m_log.push_back("connect " + host + ":" + std::to_string(port));
    }
    void disconnect() override { m_log.push_back("disconnect"); }
    void resetSessionId() override { m_log.push_back("session reset"); }
    void sdkLogin() override { m_log.push_back("sdk login"); }
    void sdkLogin(std::int32_t type, std::int32_t send) override {
        m_log.push_back("sdk login " + std::to_string(type) + " " + std::to_string(send));
    }
    // The keys are joined with spaces: ui 7 with keys a and b gives "enterUI 7 a b". An absent
    // list and an empty one give the same line, and the boxed values are not logged.
    void enterUI(std::int32_t ui, const std::optional<std::vector<std::string>>& keys,
                 const std::optional<std::vector<com::oru::sdk::KWGameSdkPlugin::BoxedValue>>&) override {
        std::string line = "enterUI " + std::to_string(ui);
        if (keys)
            for (const auto& k : *keys) line += " " + k;
        m_log.push_back(line);
    }
    void openHelp(const std::string& text) override { m_log.push_back("help " + text); }
    std::string setting(std::string_view key) override {
        auto it = settings.find(std::string(key));
        // A key the test never set reads as an empty string, the same as one set to empty. Using
        // find keeps a lookup from adding entries to the map.
        return it == settings.end() ? std::string{} : it->second;
    }
    std::string deviceId() override { return "dev-1"; }
    std::string deviceModel() override { return "Phone X"; }

    // Public so that a test can change it, or clear it to have loginServer return no address.
    std::optional<login::ServerAddress> address = login::ServerAddress{"login.example.com", 8001};
    std::map<std::string, std::string> settings;

private:
    std::vector<std::string>& m_log;
};

// One request as the server reads it: its id and its fields as JSON.
struct SentRequest {
    std::int16_t id = 0;
    // Stays JSON null when sent() has no decoder for the id, or when decoding fails.
    nlohmann::json fields;
};

class AccountTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        framework::registerWidgetClasses(app->classes());
        platform::tween::registerTweenClasses(app->classes());
        ::login::boot::registerBootClasses(app->classes());
        login::registerAccountClasses(app->classes());

        // The built-in tables, fragments included, as the client reads them.
        dataResources = std::make_unique<platform::res::Resources>(
            std::vector<std::filesystem::path>{com::oru::manager::DataSources::builtinDataRoot()}, dispatcher);
        dataFiles = std::make_unique<platform::res::DataFiles>(app->dataFolder());
        auto& sources = com::oru::manager::DataSources::Instance();
        // The singleton gets raw pointers; the fixture stays the owner of both objects.
        sources.setResources(dataResources.get());
        sources.setDataFiles(dataFiles.get());
        auto& scenes = com::oru::data::ScenePrefabManager::Instance();
        auto& components = com::oru::data::ComponentPrefabManager::Instance();
        scenes.reset();
        components.reset();
        // A failed load leaves SetUp at once. GoogleTest then still runs TearDown, which therefore
        // has to cope with a null ui.
        ASSERT_TRUE(scenes.LoadBuiltIn()) << scenes.lastError();
        ASSERT_TRUE(components.LoadBuiltIn()) << components.lastError();
        com::oru::data::ConstDict::Instance().reset();

        GameCache::Reset();
        com::varn::data::cache::CacheHooks::store.install(&store);
        com::varn::data::cache::CacheHooks::secrets.install(&secrets);
        SDKInfo::resetInstance();
        // Fetched after the reset, so the values below land on the fresh instance.
        SDKInfo& sdk = SDKInfo::instance();
        sdk.isLoaded = true;
        sdk.setClientVersion("2.1.0");
        sdk.setPublisher(4015);
        auto& rf = com::varn::io::RequestFactory::settings();
        // Publisher and version are held here as well as in SDKInfo. Change both places together,
        // or the two will disagree.
        rf.Publisher = 4015;
        rf.ClientType = 11;
        rf.ClientVersion = "2.1.0";
        com::varn::io::RequestFactory::requestQueue.install(&queue);
        services = std::make_shared<RecordingAccountServices>(log);
        login::AccountServices::seam.install(services);

        app->app().setScreenSize(1200, 800);
        ui = std::make_unique<platform::ui::UISystem>(app->app(), renderer, measurer, atlases);
        // Relies on the base fixture's scene already having a "UI Root" node with a UIRoot
        // component.
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    void TearDown() override {
        // The UI system was built over the app, so it goes before the base class takes the app
        // down.
        ui.reset();
        login::AccountServices::seam.reset();
        com::varn::io::RequestFactory::requestQueue.reset();
        // These settings are static state; without this, the values would carry over into later
        // tests of the same process.
        com::varn::io::RequestFactory::settings() = {};
        com::varn::data::cache::CacheHooks::ResetAll();
        GameCache::Reset();
        SDKInfo::resetInstance();
        com::oru::data::ConstDict::Instance().reset();
        DialogTest::TearDown();
        // Released after the base teardown, so the resources are still there while the app goes
        // away.
        dataResources.reset();
    }

    // Changes SDKInfo only: RequestFactory keeps the publisher from SetUp. Leaving out the second
    // argument puts 4015 back, even if a test had set another.
    void setLoginType(int type, int publisher = 4015) {
        SDKInfo::instance().setLoginType(type);
        SDKInfo::instance().setPublisher(publisher);
    }
    void remember(const std::string& name, const std::string& password) { GameCache::RememberLogin(name, password); }

    login::LoginViewScript* openLogin() {
        auto* screen = sm->loadScene<login::LoginViewScript>(50101);
        app->stepFrames(2);
        return screen;
    }
    // The panel under the login screen's host now.
    template <class T = login::LoginManagerScript>
    T* panel(login::LoginViewScript& screen) {
        // Null means either no panel or a panel of another type, so a test can use it to check
        // which one is up.
        return dynamic_cast<T*>(screen.currentPanel());
    }
    std::string panelName(login::LoginViewScript& screen) {
        auto* p = screen.currentPanel();
        return p ? p->node().name() : "";
    }

    // A tap (press and release) at a node by path from the UI root.
    void tap(const std::string& path) {
        // Callers leave out the common prefix: "CreatePlayer/Choices/Choice3" is looked up as
        // "Manager/UI Root/CreatePlayer/Choices/Choice3".
        platform::Node* n = app->node("Manager/UI Root/" + path);
        // A failed assertion returns from this helper only; the calling test carries on.
        ASSERT_NE(n, nullptr) << path;
        const auto p = ui->screenPointOf(*n);
        // The point is taken once, so the release lands where the press did even if the node moves
        // meanwhile. Press and release each get a frame of their own.
        ui->pressAt(1, p);
        app->step();
        ui->releaseAt(1, p);
        app->step();
        app->advance(0.6);  // the button's lock runs out
    }
    void type(const std::string& path, const std::string& text) {
        platform::Node* n = app->node("Manager/UI Root/" + path);
        ASSERT_NE(n, nullptr) << path;
        // The input must sit on the named node itself; children are not searched.
        auto* input = n->getComponent<platform::ui::UIInput>();
        ASSERT_NE(input, nullptr) << path;
        // Cleared first, so the text replaces what was there, such as a remembered name. No frame
        // is stepped afterwards.
        input->clear();
        input->insert(text);
    }

    // The requests queued since the last call.
    std::vector<SentRequest> sent() {
        std::vector<SentRequest> out;
        // Encoding drains the queue, so a second call returns only newer requests. One frame may
        // hold several messages; they are flattened in order.
        while (auto frame = queue.encode()) {
            std::string error;
            auto parsed = testserver::parseRequestFrame(*frame, "", &error);
            EXPECT_TRUE(parsed) << error;
            // Requests decoded before a bad frame are still returned, with the test already marked
            // as failed.
            if (!parsed) break;
            for (const auto& m : parsed->messages) {
                // Only ids 4 and 5 are decoded. Others are still listed with their id, so counts
                // and order hold; add a class name here to read the fields of another request.
                const char* cls = m.id == 5 ? "com.varn.messages.LoginRequest"
                                  : m.id == 4 ? "com.varn.messages.ServerRequest"
                                              : nullptr;
                SentRequest r{m.id, {}};
                if (cls) {
                    auto decoded = protocol::decode(cls, m.body);
                    EXPECT_TRUE(decoded) << decoded.error;
                    if (decoded) r.fields = decoded.value->toJson();
                }
                out.push_back(std::move(r));
            }
        }
        return out;
    }

    // The text of the message dialog or dialog on show.
    std::string dialogText() {
        // Steps a few frames first, so that a dialog raised by the last action has time to appear.
        app->stepFrames(3);
        return shown();
    }

    // Declared before the services, which hold a reference to it, so it is destroyed after them.
    std::vector<std::string> log;  // the recording services (connections, SDK)
    std::shared_ptr<RecordingAccountServices> services;
    com::varn::io::QueueCache queue;
    platform::store::MemoryKeyValueStore store;
    platform::store::MemoryProtectedStore secrets;
    platform::thread::MainDispatcher dispatcher;
    std::unique_ptr<platform::res::Resources> dataResources;
    std::unique_ptr<platform::res::DataFiles> dataFiles;
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    // Declared last and so destroyed first, ahead of the renderer, measurer and atlases it was
    // given.
    std::unique_ptr<platform::ui::UISystem> ui;
};

}  // namespace tk::test
