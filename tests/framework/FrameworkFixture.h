#pragma once
// A test app with the framework's classes, a recording stand-in for the
// network client and SDK, fixture screens and a fixture screen table.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/GameCache.h"
#include "data/tables/DataSources.h"
#include "framework/ClientStart.h"
#include "framework/EventHander.h"
#include "framework/Logger.h"
#include "framework/ManagerServices.h"
#include "framework/SceneManager.h"
#include "framework/SceneViewer.h"
#include "framework/dialog/DialogClasses.h"
#include "platform/core/Log.h"
#include "protocol/Codec.h"
#include "startup/ClientApp.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/ResMgr.h"
#include "startup/ResPathMgr.h"
#include "startup/ScenePrefabManager.h"
#include "startup/sdk/SDKInfo.h"
#include "startup/sync/URLSelector.h"
#include "support/TestApp.h"

namespace tk::test {

using com::oru::data::ScenePrefabItem;
using com::varn::manager::SceneManager;
using com::varn::manager::SceneViewer;

// The dialog queue as the scene manager reaches it, keeping only the short messages it shows.
class MessageLog : public com::varn::manager::DialogQueueLink {
public:
    void setLoadingType(int) override {}
    void setSkipDialog(bool) override {}
    bool callbackByLoaded() const override { return false; }
    void pop() override {}
    void popNotice() override {}
    void clear() override {}
    void openMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

class RecordingServices : public com::varn::manager::ManagerServices {
public:
    explicit RecordingServices(std::vector<std::string>& log) : m_log(log) {}
    void setSocketTimeouts(int c, int s, int h) override {
        m_log.push_back("timeouts " + std::to_string(c) + " " + std::to_string(s) + " " + std::to_string(h));
    }
    void switchNetDiagnosticsOff() override { m_log.push_back("net debug off"); }
    bool loadResponseTable(platform::App&, bool downloaded) override {
        m_log.push_back(downloaded ? "response table downloaded" : "response table built-in");
        return true;
    }
    void resetQueue() override { m_log.push_back("queue reset"); }
    void disconnect() override { m_log.push_back("disconnect"); }
    void release() override { m_log.push_back("release"); }
    void showToast(const std::string& text) override { m_log.push_back("toast " + text); }
    void flushRequests(double capSeconds) override { m_log.push_back("flush " + std::to_string(capSeconds)); }

private:
    std::vector<std::string>& m_log;
};

// A screen that records what the manager does to it.
class FixtureScreen : public SceneViewer {
    TK_MESSAGES(FixtureScreen, SceneViewer) {}

    static inline std::vector<std::string>* events = nullptr;

    int initCount = 0;
    int awakeSawRow = -1;
    bool lastCovered = false;
    int backgroundCalls = 0;

    void _OnAwake() override { awakeSawRow = Configure() ? 1 : 0; }
    void _InitData() override {
        ++initCount;
        SceneViewer::_InitData();
    }
    void OnForceground(bool full) override {
        record("front");
        SceneViewer::OnForceground(full);
    }
    void OnBackground(bool covered, int top) override {
        lastCovered = covered;
        ++backgroundCalls;
        SceneViewer::OnBackground(covered, top);
    }
    void _OnDestroy() override { record("destroyed"); }

private:
    void record(const std::string& what) {
        if (events) events->push_back(std::to_string(SceneId()) + " " + what);
    }
};

struct RowDef {
    int id;
    int level;
    bool fullScreen = false;
    bool cacheInMemory = false;
    bool closeBySelf = false;
    bool isBase = false;
    bool standalone = false;
};

inline std::shared_ptr<ScenePrefabItem> makeRow(const RowDef& s, const std::string& path = "test/FixtureScreen") {
    auto row = std::make_shared<ScenePrefabItem>();
    row->setId(s.id);
    row->setPath(path);
    row->setLevel(static_cast<int16_t>(s.level));
    row->setFullScreen(s.fullScreen);
    row->setCacheInMemory(s.cacheInMemory);
    row->setCloseBySelf(s.closeBySelf);
    row->setIsBase(s.isBase);
    row->setStandalone(s.standalone);
    return row;
}

inline std::string encodeTable(std::initializer_list<RowDef> defs) {
    com::oru::data::ScenePrefabItemList list;
    auto items = std::make_shared<std::vector<std::shared_ptr<ScenePrefabItem>>>();
    for (const auto& s : defs) items->push_back(makeRow(s));
    list.setItems(items);
    auto e = protocol::encode(list);
    return std::string(e.bytes.begin(), e.bytes.end());
}

inline void resetServices() {
    SceneManager::reset();
    com::varn::data::cache::GameCache::IsIOSChkMode = false;
    com::oru::data::ScenePrefabManager::Instance().reset();
    com::oru::data::ComponentPrefabManager::Instance().reset();
    com::oru::manager::ResMgr::maxTaskCount = 1;
    com::oru::manager::ResMgr::CacheRoot = nullptr;
    com::oru::manager::ResMgr::CacheRootActived = nullptr;
    com::oru::manager::ResMgr::items.reset();
    com::oru::manager::ResPathMgr::reset();
    com::oru::core::EventHander::reset();
    com::varn::manager::Logger::switchOn();
    com::oru::core::ClientApp::app.reset();
    com::oru::manager::DataSources::Instance().reset();
    com::varn::manager::ManagerHooks::ResetAll();
    com::oru::data::URLSelector::Instance().reset();
    com::oru::data::SDKInfo::resetInstance();
}

constexpr const char* kFixtureScreen = R"({
  "name": "FixtureScreen",
  "components": [{"class": "FixtureScreen"}],
  "children": [{"name": "Camera", "components": [{"class": "UICamera"}]}]
})";

inline std::string managerTemplate(int firstSceneId) {
    return R"({"name": "Manager",
      "components": [
        {"class": "SceneManager", "fields": {"root": {"component": "UI Root"}, "cacheRoot": {"node": "CacheRoot"},
          "cacheRootActived": {"node": "CacheRootActived"}, "cachedComponentParent": {"node": "Cached"},
          "firstSceneId": )" +
           std::to_string(firstSceneId) + R"(}},
        {"class": "SecondUpdater"}],
      "children": [{"name": "UI Root", "components": [{"class": "UIRoot"}]}, {"name": "Cached"},
                   {"name": "CacheRoot", "active": false}, {"name": "CacheRootActived"}]})";
}

// The app, the recording services and the fixture screens; the manager is
// woken by wake() so a test can prepare the assets first.
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetServices();
        FixtureScreen::events = &events;
        SceneManager::servicesSeam.install(std::make_shared<RecordingServices>(calls));
        app = std::make_unique<TestApp>();
        framework::registerFrameworkClasses(app->classes());
        // The dialog views and the tip slots that screen templates carry, as the client names them.
        com::varn::manager::dialog::registerDialogClasses(app->classes());
        app->classes().add<FixtureScreen>("FixtureScreen");
        app->writeAsset("templates/test/FixtureScreen.json", kFixtureScreen);
        // What the client's start gives the manager: the app and its tables' sources.
        com::oru::core::ClientApp::app.install(&app->app());
        com::oru::manager::DataSources::Instance().install(app->app(), nullptr);
    }
    void TearDown() override {
        app.reset();
        FixtureScreen::events = nullptr;
        SceneManager::servicesSeam.reset();
        resetServices();
    }
    SceneManager* wake(int firstSceneId = 0) {
        app->writeAsset("templates/Prefabs/Manager.json", managerTemplate(firstSceneId));
        return SceneManager::Instance();
    }
    void setRows(std::initializer_list<RowDef> defs) {
        std::vector<std::shared_ptr<ScenePrefabItem>> rows;
        for (const auto& s : defs) rows.push_back(makeRow(s));
        com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
    }

    std::vector<std::string> calls;
    std::vector<std::string> events;
    std::unique_ptr<TestApp> app;
};

}  // namespace tk::test
