/*
 * Brings the game client up on a platform App and takes it down again. prepareClient registers the
 * component classes, publishes the app, connects the version and table sources, and then builds
 * the start services; startClient does the same and reports whether a scene manager exists. The
 * services sit in one function-local static, and the hooks, the SDK plugin and the version sync
 * are handed plain pointers into it. Teardown therefore has to detach those users before it
 * destroys what they point to, and it acts just for the app that was installed.
 */
#include "framework/ClientStart.h"

#include "data/tables/DataSources.h"
#include "framework/SceneManager.h"
#include "framework/SceneViewer.h"
#include "framework/SecondUpdater.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/res/ComponentClasses.h"
#include "platform/tween/TweenClasses.h"
#include "platform/ui/UIClasses.h"
#include "startup/ClientApp.h"
#include "startup/ResMgr.h"
#include "startup/VersionManager.h"
#include "data/cache/CacheHooks.h"
#include "data/tables/RuleManager.h"
#include "platform/http/HttpClient.h"
#include "platform/sdk/DesktopSdkBridge.h"
#include "platform/sdk/DesktopSystemShell.h"
#include "platform/store/EncryptedFileProtectedStore.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "platform/thread/ThreadPool.h"
#include "startup/sdk/KWGameSdkCallback.h"
#include "startup/sdk/KWGameSdkPlugin.h"
#include "startup/sync/URLSelector.h"
#include "startup/sync/VersionController.h"
#include "startup/unpack/BuiltinPacks.h"

#include <memory>

namespace framework {

using namespace com::varn::manager;

namespace {

// Size of the pool that runs the work handed over through sync.submit.
constexpr std::size_t kUnpackThreads = 2;

// What the start-up road runs on, owned for the app's lifetime.
struct StartServices {
    // Marks whose services these are: null when nothing is installed, and compared on removal so
    // that another app's stop changes nothing.
    platform::App* app = nullptr;
    std::unique_ptr<platform::http::HttpClient> http;
    // Filled only if no store was hooked in beforehand; null otherwise, which tells removal that
    // the hook belongs to someone else.
    std::unique_ptr<platform::store::KeyValueStore> ownStore;
    std::unique_ptr<platform::store::ProtectedStore> ownSecrets;
    std::unique_ptr<platform::thread::ThreadPool> pool;
    std::unique_ptr<platform::sdk::DesktopSdkBridge> bridge;
    std::unique_ptr<platform::sdk::DesktopSystemShell> shell;
};

// Built on the first call, so the accessors below can be called before any start and simply find
// null pointers.
StartServices& startServices() {
    static StartServices s;
    return s;
}

// The stores come before the version sync because the sync copies the store hook as it stands at
// that moment.
void installStartServices(platform::App& app) {
    StartServices& s = startServices();
    s.app = &app;
    platform::http::HttpSettings http;
    http.plainHttpHosts = app.settings().list("httpPlainHosts");
    s.http = std::make_unique<platform::http::HttpClient>(app.dispatcher(), http);
    s.pool = std::make_unique<platform::thread::ThreadPool>(kUnpackThreads);
    using com::varn::data::cache::CacheHooks;
    // A store installed earlier, for instance by a host with its own, is kept and no file is
    // opened.
    if (!CacheHooks::store) {
        std::string error;
        s.ownStore = platform::store::SqliteKeyValueStore::open(
            (app.dataFolder() / platform::store::SqliteKeyValueStore::kFileName).string(), &error);
        // A failed open is logged and does not stop the start: the hook then receives a null
        // pointer.
        if (!s.ownStore) platform::Log::error("startClient: key-value store not opened: " + error);
        CacheHooks::store.install(s.ownStore.get());
    }
    // Passwords and tokens live only in the protected store, beside the key-value store.
    if (!CacheHooks::secrets) {
        std::string error;
        s.ownSecrets = platform::store::EncryptedFileProtectedStore::open(app.dataFolder().string(), &error);
        if (!s.ownSecrets) platform::Log::error("startClient: protected store not opened: " + error);
        CacheHooks::secrets.install(s.ownSecrets.get());
    }

    // The SDK bridge first: its callback receiver asks for it when it wakes.
    s.bridge = std::make_unique<platform::sdk::DesktopSdkBridge>(app.dispatcher());
    // On a phone the SDK ends the process when the game exits; on the desktop the app quits.
    s.bridge->setAction("exitGame", [&app] { app.requestQuit(); });
    // The channel description a phone's build carries in its metadata.
    if (std::string config = app.settings().value("sdkConfig"); !config.empty())
        s.bridge->setValue("getActivityMetaData", "sdkConfig", config);
    // The application's version name, which a phone's build carries in its package.
    if (std::string version = app.settings().value("versionName"); !version.empty())
        s.bridge->setValue("getVersionName", "versionName", version);
    s.shell = std::make_unique<platform::sdk::DesktopSystemShell>(
        platform::sdk::DesktopShellSettings{app.settings().list("browserHosts"), false});
    com::oru::sdk::KWGameSdkPlugin::Services sdk;
    sdk.bridge = s.bridge.get();
    sdk.shell = s.shell.get();
    // Read at the time of the call, through a reference to the app, so the app must outlive the
    // installed plugin services.
    sdk.deviceId = [&app] { return app.device().deviceUniqueIdentifier; };
    // The rule manager is asked at each call, so nothing is read from the rules while the services
    // are being installed.
    sdk.ruleExtraValue = [](std::int32_t id) { return com::varn::data::rule::RuleManager::instance().GetExtraVal(id); };
    com::oru::sdk::KWGameSdkPlugin::Install(std::move(sdk));
    // The receiver is looked up by name first, so a second start on the same scene does not create
    // a duplicate. Removal leaves the node where it is.
    if (!app.scene().find(com::oru::sdk::KWGameSdkCallback::kReceiverName)) {
        platform::Node& receiver = app.scene().createRoot(com::oru::sdk::KWGameSdkCallback::kReceiverName);
        receiver.setPersistent(true);
        receiver.addComponent<com::oru::sdk::KWGameSdkCallback>();
    }

    com::oru::manager::VersionController::Services sync;
    sync.http = s.http.get();
    sync.store = CacheHooks::store;
    // The lambda copies the bare pool pointer, not ownership. It is valid until the pool is reset,
    // which is why removal drops the sync services first.
    platform::thread::ThreadPool* pool = s.pool.get();
    sync.submit = [pool](std::function<void()> work) { pool->submit(std::move(work)); };
    com::oru::manager::VersionController::Install(std::move(sync));
    com::oru::data::URLSelector::Instance().attach(app);
}

// Undoes the install for this app. A repeated call returns at once, since the first one leaves the
// stored app null.
void removeStartServices(platform::App& app) {
    StartServices& s = startServices();
    if (s.app != &app) return;
    using com::varn::data::cache::CacheHooks;
    // The users let go first: the sync services, the URL selector and the SDK plugin were given
    // pointers to, or callbacks over, the objects destroyed below.
    com::oru::manager::VersionController::syncServices.reset();
    com::oru::data::URLSelector::Instance().attach(nullptr, nullptr);
    com::oru::sdk::KWGameSdkPlugin::Reset();
    // The hook is cleared only while it still points to the store opened here; a store that
    // someone else installed, before or since, stays hooked.
    if (s.ownStore && CacheHooks::store == s.ownStore.get()) CacheHooks::store.reset();
    // The pool goes while the HTTP client and the key-value store still exist, because the work it
    // runs may use both.
    s.pool.reset();
    s.http.reset();
    s.shell.reset();
    s.bridge.reset();
    s.ownStore.reset();
    // Same rule as for the key-value store: unhook first, destroy after, so the hook never holds a
    // dangling pointer.
    if (s.ownSecrets && CacheHooks::secrets == s.ownSecrets.get()) CacheHooks::secrets.reset();
    s.ownSecrets.reset();
    s.app = nullptr;
}

}  // namespace

// Borrowed pointer, null before the install and after the removal; callers must not keep it past
// stopClient.
platform::http::HttpClient* clientHttp() { return startServices().http.get(); }

platform::sdk::SystemShell* clientShell() { return startServices().shell.get(); }

// Ties text names to C++ types and member pointers. The names are plain strings, separate from the
// identifiers and without namespaces, as with guide::GuideHightLight under "GuideHightLight", so
// renaming a member in C++ does not change the name it is registered under.
void registerFrameworkClasses(platform::res::ComponentClasses& classes) {
    platform::ui::registerUIClasses(classes);
    platform::tween::registerTweenClasses(classes);
    classes.add<SceneManager>("SceneManager")
        .field("root", &SceneManager::root)
        .field("cachedComponentParent", &SceneManager::cachedComponentParent)
        .field("cacheRoot", &SceneManager::cacheRoot)
        .field("cacheRootActived", &SceneManager::cacheRootActived)
        .field("firstSceneId", &SceneManager::firstSceneId)
        .field("loadingDelay", &SceneManager::loadingDelay)
        .field("lockAllKeyDuration", &SceneManager::lockAllKeyDuration);
    classes.add<com::oru::core::SecondUpdater>("SecondUpdater").field("timeInterval", &com::oru::core::SecondUpdater::timeInterval);
    classes.add<SceneViewer>("SceneViewer")
        .field("ComponentParents", &SceneViewer::ComponentParents)
        .field("GameCam", &SceneViewer::GameCam);
    classes.add<BlackView>("BlackView")
        .field("ComponentParents", &BlackView::ComponentParents)
        .field("GameCam", &BlackView::GameCam)
        .field("duration", &BlackView::duration);
    classes.add<ComponentViewer>("ComponentViewer");
    classes.add<MoveUpAlphaTip>("MoveUpAlphaTip").field("label", &MoveUpAlphaTip::label);
    classes.add<TweenLoop>("TweenLoop")
        .field("positions", &TweenLoop::positions)
        .field("duration", &TweenLoop::duration)
        .field("index", &TweenLoop::index);
    classes.add<guide::GuideHightLight>("GuideHightLight")
        .field("duration", &guide::GuideHightLight::duration)
        .field("loops", &guide::GuideHightLight::loops)
        .field("edges", &guide::GuideHightLight::edges)
        .field("edgeWidth", &guide::GuideHightLight::edgeWidth);
    classes.add<guide::GuideHightLightCircle>("GuideHightLightCircle")
        .field("duration", &guide::GuideHightLightCircle::duration)
        .field("trans", &guide::GuideHightLightCircle::trans)
        .field("circles", &guide::GuideHightLightCircle::circles);
}

void prepareClient(platform::App& app) {
    // The shipped table entries answer until the client carries a version list of its own.
    static com::oru::manager::StaticVersionStore builtinTables = com::oru::manager::StaticVersionStore::builtin();
    registerFrameworkClasses(app.classes());
    // From here clientApp() answers with this app, which is what stopClient checks against.
    com::oru::core::ClientApp::app.install(&app);
    auto& versions = com::oru::data::VersionManager::Instance();
    versions.attach(&app.files(), &app.resources());
    // The version manager gets the address of the table object, hence its static storage: it must
    // outlive this call, and a second prepare reuses the same object.
    versions.setStandIn(&builtinTables);
    com::oru::manager::DataSources::Instance().install(app, &versions);
    // The built-in packs are unpacked at the first start from their own resource root.
    com::oru::manager::addBuiltinPackRoot(app.resources());
    installStartServices(app);
}

// A false result does not roll anything back: the services and hooks stay installed until
// stopClient is called.
bool startClient(platform::App& app) {
    prepareClient(app);
    return SceneManager::Instance() != nullptr;
}

// Does nothing unless this app is the installed one, so stopping twice, or stopping an app that
// was never started, is harmless to a running client.
void stopClient(platform::App& app) {
    if (com::oru::core::clientApp() != &app) return;
    com::oru::core::ClientApp::app.reset();
    removeStartServices(app);
    com::oru::manager::DataSources::Instance().reset();
}

}  // namespace framework
