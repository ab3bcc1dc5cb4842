#pragma once
// A feature's screens over the framework's test app: the built-in screen, component and text
// tables, a headless UI that taps nodes by path, the dispatcher's rows for the server's answers,
// the player's numbers, the short messages recorded, and the requests read back as the server
// reads them. A suite names its feature's classes and the singletons its screens keep.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cache/CDTimeManager.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "data/tables/DataSources.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "framework/FrameworkFixture.h"
#include "framework/widgets/WidgetClasses.h"
#include "game/GameClasses.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/tween/TweenClasses.h"
#include "platform/ui/UISystem.h"
#include "platform/world/WorldClasses.h"
#include "startup/sdk/SDKInfo.h"
#include "support/SentRequests.h"

namespace tk::test {

class ScreenTest : public FrameworkTest {
protected:
    // The feature's component classes, over the widgets', tweens', world's and game's.
    virtual void registerClasses(platform::res::ComponentClasses& classes) = 0;
    // The feature's own singletons, reset with the player's caches before and after each case.
    virtual void resetFeature() {}
    // What measures the labels: fixed-width glyphs, or a golden test's real fonts.
    virtual const platform::render::GlyphMeasurer& glyphs() { return measurer; }

    void SetUp() override {
        FrameworkTest::SetUp();
        framework::registerWidgetClasses(app->classes());
        platform::tween::registerTweenClasses(app->classes());
        platform::world::registerWorldClasses(app->classes());
        com::varn::game::registerGameClasses(app->classes());
        registerClasses(app->classes());
        reset();
        versions = com::oru::manager::StaticVersionStore::builtin();
        com::oru::manager::DataSources::Instance().install(app->app(), &versions);
        com::varn::io::RequestFactory::requestQueue.install(&queue);
        SceneManager::dialogQueueSeam.install(tips);
        app->app().setScreenSize(960, 640);
        ui = std::make_unique<platform::ui::UISystem>(app->app(), renderer, glyphs(), atlases);
        app->useUi(*ui);
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        ASSERT_TRUE(com::oru::data::ScenePrefabManager::Instance().LoadBuiltIn());
        ASSERT_TRUE(com::oru::data::ComponentPrefabManager::Instance().LoadBuiltIn());
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
    }
    void TearDown() override {
        SceneManager::dialogQueueSeam.reset();
        com::varn::io::RequestFactory::requestQueue.reset();
        ui.reset();
        app.reset();
        com::oru::manager::DataSources::Instance().reset();
        reset();
        FrameworkTest::TearDown();
    }
    void reset() {
        com::varn::data::cache::GameCache::Reset();
        com::varn::data::cache::PlayerManager::resetInstance();
        com::varn::data::cache::CDTimeManager::resetInstance();
        com::oru::data::ConstDict::Instance().reset();
        com::oru::data::SDKInfo::resetInstance();
        resetFeature();
    }

    // The screen of that id opened through the scene manager, after two frames.
    template <class T>
    T* open(int id) {
        auto* screen = sm->loadScene<T>(id);
        EXPECT_NE(screen, nullptr) << id;
        app->stepFrames(2);
        return screen;
    }
    template <class T>
    T* shown(int id) {
        return sm->getSceneViewer<T>(id);
    }
    // An answer through the dispatcher's row of its id, as the server's frame hands it on.
    void receive(int id, std::shared_ptr<protocol::TBase> response) {
        com::varn::io::handlers::rows().at(id)(*parser, response);
    }
    // A tap as a finger gives it; then past the button's own lock.
    void tap(const std::string& path) {
        ASSERT_EQ(app->tap("UI Root/" + path), "") << path;
        app->advance(1.0);
    }
    static void setProperty(com::varn::data::cache::Property p, std::int64_t value) {
        com::varn::data::cache::PlayerManager::instance().SetProperty(p, value);
    }
    static std::string text(int id) { return com::oru::data::ConstDict::Instance().Get(id); }

    // The requests queued since the last call, decoded.
    std::vector<SentRequest> sent() { return drainRequests(queue); }

    std::shared_ptr<MessageLog> tips = std::make_shared<MessageLog>();
    com::oru::manager::StaticVersionStore versions;
    com::varn::io::QueueCache queue;
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    SceneManager* sm = nullptr;
    com::varn::io::ResponseParser* parser = nullptr;
};

}  // namespace tk::test
