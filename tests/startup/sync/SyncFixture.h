#pragma once
// The start-up road's test set-up: a test app over a data folder that outlives one app (so
// a second start sees what the first left), a loopback HTTP server, the HTTP client that may
// reach it over plain http, an in-memory key-value store and a client version.

#include "support/LoopbackHttp.h"

#include "data/cache/GameCache.h"
#include "platform/http/HttpClient.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "protocol/Codec.h"
#include "protocol/data/VersionTables.h"
#include "startup/ClientApp.h"
#include "startup/VersionManager.h"
#include "startup/sdk/SDKInfo.h"
#include "startup/sync/ReviewProbe.h"
#include "startup/sync/URLSelector.h"
#include "startup/sync/VersionController.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace tk::test {

inline std::string encoded(const protocol::TBase& value) {
    auto e = protocol::encode(value);
    return std::string(e.bytes.begin(), e.bytes.end());
}

struct EntryDef {
    std::string name;
    std::string type;
    std::string current;
    std::string lastest;
    std::string localPath;
    std::string urlPath;
    bool additionUpdate = false;
};

inline com::oru::data::VersionItemList versionList(const std::vector<EntryDef>& defs) {
    com::oru::data::VersionItemList list;
    auto items = std::make_shared<std::vector<std::shared_ptr<com::oru::data::VersionItem>>>();
    for (const auto& d : defs) {
        auto e = std::make_shared<com::oru::data::VersionItem>();
        e->setVersionName(d.name);
        e->setVersionType(d.type);
        if (!d.current.empty()) e->setCurrentVersion(d.current);
        if (!d.lastest.empty()) e->setLastestVersion(d.lastest);
        if (!d.localPath.empty()) e->setLocalPath(d.localPath);
        if (!d.urlPath.empty()) e->setUrlPath(d.urlPath);
        if (d.additionUpdate) e->setAdditionUpdate(true);
        items->push_back(e);
    }
    list.setItems(items);
    return list;
}

class SyncFixture : public ::testing::Test {
protected:
    static constexpr const char* kClientVersion = "1.2.0";

    void SetUp() override {
        static int n = 0;
        data = std::filesystem::temp_directory_path() /
               ("tk_sync_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        resetSingletons();
    }
    void TearDown() override {
        stopApp();
        resetSingletons();
        std::filesystem::remove_all(data);
    }

    // A fresh process over the same data folder and store.
    void startApp(const std::function<void(platform::AppSettings&)>& configure = {}) {
        stopApp();
        resetSingletons();
        app = std::make_unique<TestApp>([&](platform::AppSettings& s) {
            s.dataFolder = data;
            if (configure) configure(s);
        });
        for (const auto& [path, content] : assets) app->writeAsset(path, content);
        com::oru::core::ClientApp::app.install(&app->app());
        platform::http::HttpSettings settings;
        settings.plainHttpHosts = {"127.0.0.1"};
        http = std::make_unique<platform::http::HttpClient>(app->app().dispatcher(), settings);
        auto& sdk = com::oru::data::SDKInfo::instance();
        sdk.isLoaded = true;
        sdk.setClientVersion(kClientVersion);
        com::oru::data::VersionManager::Instance().attach(&app->files(), &app->resources());
        com::oru::data::URLSelector::Instance().attach(app->app());
        com::oru::manager::VersionController::Services services;
        services.http = http.get();
        services.store = &store;
        services.submit = [](std::function<void()> work) { work(); };
        com::oru::manager::VersionController::Install(services);
    }
    void stopApp() {
        if (!app) return;
        com::oru::manager::VersionController::Install({});
        http.reset();
        com::oru::core::ClientApp::app.reset();
        app.reset();
    }
    virtual void resetSingletons() {
        com::oru::manager::VersionController::Reset();
        com::oru::data::URLSelector::Instance().reset();
        com::oru::data::VersionManager::Instance().reset();
        com::oru::data::SDKInfo::resetInstance();
        com::oru::manager::ReviewProbe::resetIcmData();
        com::varn::data::cache::GameCache::IsIOSChkMode = false;
    }

    // The app's HTTP completions travel through the dispatcher of the test app, so frames
    // pump them: each frame first waits (in real time, never on the game clock) until the
    // HTTP worker is idle, unless the server holds requests.
    void pump(const std::function<bool()>& until, int maxFrames = 600, double dt = TestApp::kFrame,
              bool waitForHttp = true) {
        for (int i = 0; i < maxFrames && !until(); ++i) {
            if (waitForHttp) eventually([&] { return http->active() == 0; }, std::chrono::seconds(2));
            app->step(dt);
        }
    }

    // The endpoint set 1 of the built-in table, pointing at the loopback server.
    void endpointTable(const std::function<void(com::oru::data::URLItem&)>& edit = {}) {
        com::oru::data::URLItemList table;
        auto row = std::make_shared<com::oru::data::URLItem>();
        row->setId(1);
        row->setCheckApplicationVersionUrl(server.url("/app/#/version.bytes"));
        row->setCheckTestVersionUrl(server.url("/test/#.txt"));
        row->setResourceDefaultVersionUrl(server.url("/res/list.bytes"));
        row->setResourceTestVersionUrl(server.url("/test/list.bytes"));
        row->setResourceDefaultHost(server.url("/res/"));
        row->setResourceTestHost(server.url("/test/"));
        row->setLoginIp("10.0.0.1");
        row->setLoginPort(8000);
        if (edit) edit(*row);
        table.setItems(std::make_shared<std::vector<std::shared_ptr<com::oru::data::URLItem>>>(1, row));
        table.setDefaultId(1);
        assets["Configure/thrift/URLItemList.bytes"] = encoded(table);
    }

    std::filesystem::path data;
    LoopbackHttp server;
    std::unique_ptr<platform::http::HttpClient> http;
    platform::store::MemoryKeyValueStore store;
    std::map<std::string, std::string> assets;
    std::unique_ptr<TestApp> app;
};

}  // namespace tk::test
