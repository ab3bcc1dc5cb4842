#pragma once
// The PvP screens over the framework's test app: the built-in screen, component and text tables,
// a headless UI that taps nodes by path, the tips recorded, and the requests read back as the
// server reads them.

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
#include "generals/GeneralsClasses.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/tween/TweenClasses.h"
#include "platform/ui/UISystem.h"
#include "platform/world/WorldClasses.h"
#include "support/SentRequests.h"

namespace tk::test {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyValue;
namespace msg = com::varn::messages;

class PvpTest : public FrameworkTest {
protected:
    // Each suite names its own screens' classes.
    virtual void registerClasses(platform::res::ComponentClasses& classes) = 0;

    void SetUp() override {
        FrameworkTest::SetUp();
        framework::registerWidgetClasses(app->classes());
        platform::tween::registerTweenClasses(app->classes());
        platform::world::registerWorldClasses(app->classes());
        com::varn::generals::registerGeneralsClasses(app->classes());
        registerClasses(app->classes());
        GameCache::Reset();
        PlayerManager::resetInstance();
        com::varn::data::cache::CDTimeManager::resetInstance();
        com::oru::data::ConstDict::Instance().reset();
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
        ownId(7);
        parser = &app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
    }
    void TearDown() override {
        SceneManager::dialogQueueSeam.reset();
        com::varn::io::RequestFactory::requestQueue.reset();
        ui.reset();
        app.reset();
        com::oru::manager::DataSources::Instance().reset();
        GameCache::Reset();
        PlayerManager::resetInstance();
        com::varn::data::cache::CDTimeManager::resetInstance();
        com::oru::data::ConstDict::Instance().reset();
        FrameworkTest::TearDown();
    }

    virtual const platform::render::GlyphMeasurer& glyphs() { return measurer; }

    static void ownId(std::int32_t id) {
        PlayerManager::instance().SetProperty(Property::user_id, PropertyValue(id));
    }
    static void property(Property p, std::int32_t value) { PlayerManager::instance().SetProperty(p, PropertyValue(value)); }

    template <class T>
    T* open(int id) {
        auto* screen = sm->loadScene<T>(id);
        EXPECT_NE(screen, nullptr) << id;
        app->stepFrames(2);
        return screen;
    }
    void tap(const std::string& path) {
        ASSERT_EQ(app->tap("UI Root/" + path), "") << path;
        app->advance(1.0);
    }
    // A response as the dispatcher hands it on, then a frame.
    void receive(int id, std::shared_ptr<protocol::TBase> response) {
        com::varn::io::handlers::rows().at(id)(*parser, response);
        app->stepFrames(2);
    }
    std::vector<SentRequest> sent() { return tk::test::drainRequests(queue); }
    // The requests since the last call, as id and the named fields in order.
    std::vector<std::vector<int>> sentAs(const std::vector<std::string>& names) {
        std::vector<std::vector<int>> out;
        for (const auto& r : sent()) {
            std::vector<int> row{r.id};
            for (const auto& n : names) row.push_back(r.fields.value(n, -1));
            out.push_back(row);
        }
        return out;
    }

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
