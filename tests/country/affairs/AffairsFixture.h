#pragma once
// The country's affairs screens over the framework's test app: the built-in screen, component
// and text tables, the built-in version store, the dispatcher's rows for the server's answers,
// a headless UI that taps nodes by path, the short messages recorded, and the requests read
// back as the server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/CommerceClasses.h"
#include "country/affairs/AffairsClasses.h"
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
#include "protocol/Codec.h"
#include "startup/sdk/SDKInfo.h"
#include "support/SentRequests.h"

namespace tk::test {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;

class AffairsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        framework::registerWidgetClasses(app->classes());
        platform::tween::registerTweenClasses(app->classes());
        platform::world::registerWorldClasses(app->classes());
        com::varn::game::registerGameClasses(app->classes());
        com::varn::commerce::registerCommerceClasses(app->classes());
        com::varn::country::registerAffairsClasses(app->classes());
        GameCache::Reset();
        PlayerManager::resetInstance();
        com::oru::data::ConstDict::Instance().reset();
        com::oru::data::SDKInfo::resetInstance();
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
        GameCache::Reset();
        PlayerManager::resetInstance();
        com::oru::data::ConstDict::Instance().reset();
        com::oru::data::SDKInfo::resetInstance();
        FrameworkTest::TearDown();
    }

    // What measures the labels: fixed-width glyphs, or a golden test's real fonts.
    virtual const platform::render::GlyphMeasurer& glyphs() { return measurer; }

    // The player as the server told the client.
    static void player(int userId, int clan, int seat = 0) {
        auto& p = PlayerManager::instance();
        p.SetProperty(Property::user_id, std::int32_t{userId});
        p.SetProperty(Property::clan, std::uint8_t(clan));
        p.SetProperty(Property::clan_ranking_id, std::int32_t{seat});
    }
    // An answer through the dispatcher's row of its id, then two frames.
    void receive(int id, std::shared_ptr<protocol::TBase> response) {
        com::varn::io::handlers::rows().at(id)(*parser, response);
        app->stepFrames(2);
    }
    template <class T>
    T* shown(int id) {
        return sm->getSceneViewer<T>(id);
    }
    // A tap as a finger gives it; then past the button's own lock.
    void tap(const std::string& path) {
        ASSERT_EQ(app->tap("UI Root/" + path), "") << path;
        app->advance(1.0);
    }
    // The requests queued since the last call, decoded.
    std::vector<SentRequest> sent() { return tk::test::drainRequests(queue); }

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
