/*
 * Builds a complete client around each test and takes it down again. Set-up clears the shared
 * caches, registers the component classes, installs the data store and request queue, and then
 * wakes the scene manager and loads the built-in prefabs. A test pushes a response through the
 * parser, the handler changes caches and screens, and the requests that result collect in the
 * queue. Because caches and tables are process-wide singletons, they are reset both before and
 * after a test.
 */
#pragma once
// The player-against-player screens over the framework's test app: the built-in screen,
// component and text tables, responses through the dispatcher's rows as the network hands them
// over, and the requests the screens queue.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/CommerceClasses.h"
#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "data/tables/DataSources.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "framework/FrameworkFixture.h"
#include "framework/LoadingViews.h"
#include "framework/Utils.h"
#include "framework/widgets/WidgetClasses.h"
#include "game/GameClasses.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UISystem.h"
#include "pvp/gvg/GvgClasses.h"
#include "pvp/legion/LegionClasses.h"
#include "support/SentRequests.h"

namespace tk::test {

using com::varn::data::cache::GameCache;

class PvpTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        resetState();
        framework::registerWidgetClasses(app->classes());
        com::varn::game::registerGameClasses(app->classes());
        com::varn::manager::registerLoadingClasses(app->classes());
        com::varn::commerce::registerCommerceClasses(app->classes());
        com::varn::pvp::legion::registerLegionClasses(app->classes());
        com::varn::pvp::gvg::registerGvgClasses(app->classes());
        store = com::oru::manager::StaticVersionStore::builtin();
        com::oru::manager::DataSources::Instance().install(app->app(), &store);
        com::varn::io::RequestFactory::requestQueue.install(&queue);
        app->app().setScreenSize(960, 640);
        ui = std::make_unique<platform::ui::UISystem>(app->app(), renderer, measurer, atlases);
        app->useUi(*ui);
        sm = wake(0);
        // A failed assertion here ends the set-up and skips the test body, but TearDown still
        // runs, so it has to cope with a half-built fixture.
        ASSERT_NE(sm, nullptr);
        ASSERT_TRUE(com::oru::data::ScenePrefabManager::Instance().LoadBuiltIn());
        ASSERT_TRUE(com::oru::data::ComponentPrefabManager::Instance().LoadBuiltIn());
        // A fixed seed makes random choices repeat from run to run.
        com::varn::manager::Utils::seed(7);
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
    }
    // The order matters: the request factory lets go of the queue first, and the UI system goes
    // before the app it was built on. sm and parser point into the app's scene and are dead after
    // app.reset().
    void TearDown() override {
        com::varn::io::RequestFactory::requestQueue.reset();
        ui.reset();
        app.reset();
        resetState();
        FrameworkTest::TearDown();
    }
    static void resetState() {
        com::varn::data::cache::PlayerManager::resetInstance();
        GameCache::Reset();
        com::varn::data::cache::CacheHooks::ResetAll();
        com::oru::data::ConstDict::Instance().reset();
    }
    // A response through the dispatcher's row of its id, then two frames.
    void push(int id, std::shared_ptr<::protocol::TBase> response) {
        // The row is called directly, without any network bytes; the frames then let screens
        // opened by the handler settle before the test looks at them.
        com::varn::io::handlers::rows().at(id)(*parser, response);
        app->stepFrames(2);
    }

    com::varn::io::QueueCache queue;
    com::oru::manager::StaticVersionStore store;
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    SceneManager* sm = nullptr;
    com::varn::io::ResponseParser* parser = nullptr;
};

}  // namespace tk::test
