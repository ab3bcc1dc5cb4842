/*
 * Brings up a complete headless app for each PvE test and takes it down again. SetUp clears the
 * process-wide caches, installs the data and the request queue, attaches the UI and wakes the
 * scene manager; tests then open a screen, drive it by node paths and simulated time, and read
 * what it queued. Nothing moves unless a test advances the app, so timings are exact. Derived
 * fixtures must call this SetUp before they set caches or add screens.
 */
#pragma once
// The PvE screens over the framework's test app: the built-in screen, component and text
// tables with the PvE rows, a headless UI that taps nodes by path, and the requests read back
// as the server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "data/tables/DataSources.h"
#include "data/tables/VipManager.h"
#include "framework/FrameworkFixture.h"
#include "framework/Utils.h"
#include "framework/widgets/WidgetClasses.h"
#include "game/GameClasses.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UISystem.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"
#include "pve/PveClasses.h"
#include "support/SentRequests.h"
#include "testserver/TestServer.h"

namespace tk::test {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;

using tk::test::SentRequest;

class PveTest : public FrameworkTest {
protected:
    // Starts with a reset because the singletons outlive a single test. The fixed seed gives tests
    // that do not seed for themselves the same draws on each run.
    void SetUp() override {
        FrameworkTest::SetUp();
        resetState();
        framework::registerWidgetClasses(app->classes());
        com::varn::game::registerGameClasses(app->classes());  // the screens' strategy panel
        com::varn::pve::registerPveClasses(app->classes());
        store = com::oru::manager::StaticVersionStore::builtin();
        com::oru::manager::DataSources::Instance().install(app->app(), &store);
        com::varn::io::RequestFactory::requestQueue.install(&queue);
        app->app().setScreenSize(960, 640);
        ui = std::make_unique<platform::ui::UISystem>(app->app(), renderer, measurer, atlases);
        app->useUi(*ui);
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        ASSERT_TRUE(com::oru::data::ScenePrefabManager::Instance().LoadBuiltIn());
        ASSERT_TRUE(com::oru::data::ComponentPrefabManager::Instance().LoadBuiltIn());
        com::varn::manager::Utils::seed(7);
    }
    // Uninstalls the queue while the member still exists, then drops the UI before the app it was
    // built on.
    void TearDown() override {
        com::varn::io::RequestFactory::requestQueue.reset();
        ui.reset();
        app.reset();
        resetState();
        FrameworkTest::TearDown();
    }
    static void resetState() {
        PlayerManager::resetInstance();
        GameCache::Reset();
        com::varn::data::cache::CacheHooks::ResetAll();
        com::oru::data::ConstDict::Instance().reset();
        com::varn::scene::dungeonMap::EventManager::instance().reset();
    }

    // A screen of another subsystem as a fixture screen under its id (the dungeon map).
    void addStandIn(int id) {
        auto& table = com::oru::data::ScenePrefabManager::Instance();
        auto rows = table.rows();
        rows.push_back(makeRow({id, 2}));
        table.setRows(std::move(rows));
    }

    template <class T>
    T* open(int id) {
        auto* screen = sm->loadScene<T>(id);
        // A non-fatal check, since ASSERT cannot be used in a function that returns a value.
        // Callers get null and have to stop themselves.
        EXPECT_NE(screen, nullptr) << id;
        app->stepFrames(2);
        return screen;
    }
    // The app's tap returns an error text, empty on success. Each successful tap costs a simulated
    // second, which tests must count in their timings.
    void tap(const std::string& path) {
        ASSERT_EQ(app->tap("UI Root/" + path), "") << path;
        app->advance(1.0);  // past the button's own lock
    }
    platform::ui::Label* label(const std::string& path) {
        platform::Node* n = app->node("Manager/UI Root/" + path);
        return n ? n->getComponent<platform::ui::Label>() : nullptr;
    }
    // True only if the node and all its parents are active; a missing node counts as not shown.
    bool shown(const std::string& path) {
        platform::Node* n = app->node("Manager/UI Root/" + path);
        return n && n->activeInHierarchy();
    }

    // The requests queued since the last call, decoded.
    std::vector<SentRequest> sent() { return tk::test::drainRequests(queue); }

    com::varn::io::QueueCache queue;
    com::oru::manager::StaticVersionStore store;
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    SceneManager* sm = nullptr;
};

}  // namespace tk::test
