#pragma once
// The home city's screens over the framework's test app: the built-in screen, component, text
// and building tables, the dispatcher's rows for the server's answers, the player's numbers,
// the message dialogs recorded, and the requests read back as the server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cache/CDTimeManager.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/BuildingFunctionManager.h"
#include "data/tables/ConstDict.h"
#include "data/tables/DataSources.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "framework/FrameworkFixture.h"
#include "framework/widgets/WidgetClasses.h"
#include "game/GameClasses.h"
#include "login/city/CityClasses.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/tween/TweenClasses.h"
#include "platform/ui/UISystem.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/ScenePrefabManager.h"
#include "support/SentRequests.h"

namespace tk::test {

using com::varn::data::cache::CDTimeManager;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
namespace city_msg = com::varn::messages;

inline std::shared_ptr<city_msg::ConstructResponse> building(int type, int level, int needMoney = 100, int cdTime = 0) {
    auto b = std::make_shared<city_msg::ConstructResponse>();
    b->setConstructType(static_cast<std::uint8_t>(type));
    b->setLevel(level);
    b->setDesc("建筑" + std::to_string(type) + "的说明");
    b->setNeedMoney(needMoney);
    b->setCdTime(cdTime);
    return b;
}

inline std::shared_ptr<city_msg::PlayerCityResponse> cityOf(std::vector<std::shared_ptr<city_msg::ConstructResponse>> list) {
    auto c = std::make_shared<city_msg::PlayerCityResponse>();
    c->setConstructResponseList(std::make_shared<std::vector<std::shared_ptr<city_msg::ConstructResponse>>>(std::move(list)));
    return c;
}

inline std::shared_ptr<city_msg::CDTimeResponse> cooldown(int id, int type, int seconds, bool usable) {
    auto cd = std::make_shared<city_msg::CDTimeResponse>();
    cd->setId(id);
    cd->setType(static_cast<std::uint8_t>(type));
    cd->setCdTime(seconds);
    cd->setIsCanUse(usable);
    cd->setName("冷却" + std::to_string(type));
    return cd;
}

class CityTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        framework::registerWidgetClasses(app->classes());
        platform::tween::registerTweenClasses(app->classes());
        com::varn::game::registerGameClasses(app->classes());
        com::varn::login::city::registerCityClasses(app->classes());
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
    static void reset() {
        GameCache::Reset();
        PlayerManager::resetInstance();
        CDTimeManager::resetInstance();
        com::oru::data::ConstDict::Instance().reset();
        com::varn::data::building::BuildingFunctionManager::instance().reset();
    }

    // What measures the labels: fixed-width glyphs, or a golden test's real fonts.
    virtual const platform::render::GlyphMeasurer& glyphs() { return measurer; }

    template <class T>
    T* open(int id) {
        auto* screen = sm->loadScene<T>(id);
        EXPECT_NE(screen, nullptr) << id;
        app->stepFrames(2);
        return screen;
    }
    void receive(int id, std::shared_ptr<protocol::TBase> response) {
        com::varn::io::handlers::rows().at(id)(*parser, response);
    }
    static void setProperty(Property p, std::int64_t value) { PlayerManager::instance().SetProperty(p, value); }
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
