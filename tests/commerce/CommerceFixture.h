#pragma once
// The store screens over the framework's test app: the built-in screen, component and text
// tables and the built-in version store (the store tabs), a headless UI that taps nodes by
// path, the message dialogs recorded, and the requests read back as the server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/CommerceClasses.h"
#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "data/tables/DataSources.h"
#include "framework/FrameworkFixture.h"
#include "framework/widgets/WidgetClasses.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/tween/TweenClasses.h"
#include "platform/ui/UISystem.h"
#include "platform/world/WorldClasses.h"
#include "protocol/Codec.h"
#include "protocol/account/Store.h"
#include "protocol/items/Bag.h"
#include "startup/sdk/SDKInfo.h"
#include "support/SentRequests.h"
#include "testserver/TestServer.h"

namespace tk::test {

using com::varn::data::cache::GameCache;
namespace msg = com::varn::messages;

using tk::test::SentRequest;

// One offer as the server sends it.
inline std::shared_ptr<msg::StoreResponse> offer(int id, const std::string& name, int price, int consumeType = 1) {
    auto o = std::make_shared<msg::StoreResponse>();
    o->setInstanceID(id);
    o->setConsume_type(static_cast<std::uint8_t>(consumeType));
    o->setConsume(price);
    auto d = std::make_shared<msg::ItemDetailResponse>();
    d->setGoodsName(name);
    d->setIconID(3000 + id);
    d->setDescription(name + "的说明");
    d->setType(2);
    o->setItemDetail(d);
    o->setSale(false);
    o->setLimit(false);
    o->setDown(false);
    return o;
}

inline std::shared_ptr<msg::StoreListResponse> offers(int listType, std::vector<std::shared_ptr<msg::StoreResponse>> list) {
    auto l = std::make_shared<msg::StoreListResponse>();
    l->setList_type(static_cast<std::uint8_t>(listType));
    l->setListStore(std::make_shared<std::vector<std::shared_ptr<msg::StoreResponse>>>(std::move(list)));
    return l;
}

class CommerceTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        framework::registerWidgetClasses(app->classes());
        platform::tween::registerTweenClasses(app->classes());
        platform::world::registerWorldClasses(app->classes());
        com::varn::commerce::registerCommerceClasses(app->classes());
        GameCache::Reset();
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
    }
    void TearDown() override {
        SceneManager::dialogQueueSeam.reset();
        com::varn::io::RequestFactory::requestQueue.reset();
        ui.reset();
        app.reset();
        com::oru::manager::DataSources::Instance().reset();
        GameCache::Reset();
        com::oru::data::ConstDict::Instance().reset();
        com::oru::data::SDKInfo::resetInstance();
        FrameworkTest::TearDown();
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
    // A tap as a finger gives it; then past the button's own lock.
    void tap(const std::string& path) {
        ASSERT_EQ(app->tap("UI Root/" + path), "") << path;
        app->advance(1.0);
    }

    // The requests queued since the last call, decoded.
    std::vector<SentRequest> sent() { return tk::test::drainRequests(queue); }
    // The store requests queued since the last call, as (type, instanceID, num).
    std::vector<std::vector<int>> storeRequests() {
        std::vector<std::vector<int>> out;
        for (const auto& r : sent()) {
            EXPECT_EQ(r.id, 59);
            out.push_back({r.fields.value("type", -1), r.fields.value("instanceID", -1), r.fields.value("num", -1)});
        }
        return out;
    }
    // The sign-in requests queued since the last call, as (type, number).
    std::vector<std::vector<int>> signInRequests() {
        std::vector<std::vector<int>> out;
        for (const auto& r : sent()) {
            EXPECT_EQ(r.id, 60);
            out.push_back({r.fields.value("type", -1), r.fields.value("number", -1)});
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
};

}  // namespace tk::test
