#pragma once
// The war's screens over the framework's test app: the built-in screen, component and text
// tables, the dispatcher's rows for the server's answers, a headless UI that taps nodes by
// path, the requests read back as the server reads them, and a war map that answers what
// these screens ask of it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "country/warfight/WarFightClasses.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "data/tables/DataSources.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "framework/FrameworkFixture.h"
#include "framework/targets/CountryTargets.h"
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
#include "protocol/country/ClanFight.h"
#include "protocol/country/ClanFightEvent.h"
#include "protocol/country/ClanFightMap.h"
#include "startup/sdk/SDKInfo.h"
#include "support/SentRequests.h"

namespace tk::test {

namespace msg = com::varn::messages;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;

// The war map as the war's screens reach it: its answers are set by the test, what they tell it
// is recorded.
class WarMapStandIn : public com::varn::manager::SceneViewer,
                      public com::varn::manager::targets::ICountryFightMapViewer,
                      public com::varn::manager::targets::ICountryFightMapWar {
    TK_MESSAGES(WarMapStandIn, com::varn::manager::SceneViewer) {}

public:
    void setPointResponse(std::shared_ptr<msg::ClanFightPointResponse>) override {}
    void setWaytResponse(std::shared_ptr<msg::ClanFightWaytResponse>) override {}
    void setMapResponse(std::shared_ptr<msg::ClanFightMapResponse>) override {}
    com::varn::manager::targets::ICountryFightMapViewerFightMain* FightMain() override { return nullptr; }
    void setPlayerSelfResponse(std::shared_ptr<msg::ClanFightPlayerSelfResponse>) override {}
    void addResponse(std::shared_ptr<msg::ClanFightResponse>) override {}
    void setFightDateResponse(std::shared_ptr<msg::ClanFightSimpleFightDataResponse>) override {}
    void setPointInsideResponse(std::shared_ptr<msg::ClanfightPointInsideResponse>) override {}
    void setPointPlayerNum(std::shared_ptr<msg::ClanFightPointPeopleListResponse>) override {}
    std::int16_t CurrentPlayerStrongholdId() override { return 0; }
    bool EndPointState() override { return false; }
    void setTempAwardResponse(std::shared_ptr<msg::ClanFightEndAwardResponse> value) override { heldAward = std::move(value); }

    bool GetCuntryWin(std::int32_t clanId) const override { return clanId == winningCountry; }
    std::array<std::int32_t, 2> CountryFight() const override { return {pair.first, pair.second}; }
    bool CityFallPlaying() override { return fallPlaying; }
    std::int32_t RevivePrice() override { return revivePrice; }
    void setSendPointFight_Id(std::int32_t id) override { sendPointFightIds.push_back(static_cast<std::int16_t>(id)); }
    void setTempSelfResponse(std::shared_ptr<msg::ClanFightPlayerSelfResponse> value) override { tempSelf = std::move(value); }
    void OnBack() override { ++backSteps; }
    int SelfPlayerCamp() const override { return 1; }
    bool IsHelp() const override { return false; }
    std::shared_ptr<msg::ClanFightPointResponse> PlayerSelfPoint() const override { return nullptr; }
    bool InResurrectionPoints() const override { return false; }
    void ResetCountryFight() override {}

    std::int32_t winningCountry = 0;
    std::pair<std::int32_t, std::int32_t> pair{1, 2};
    bool fallPlaying = false;
    std::int32_t revivePrice = 20;
    std::shared_ptr<msg::ClanFightEndAwardResponse> heldAward;
    std::vector<std::int16_t> sendPointFightIds;
    std::shared_ptr<msg::ClanFightPlayerSelfResponse> tempSelf;
    int backSteps = 0;
};

class WarFightTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        framework::registerWidgetClasses(app->classes());
        platform::tween::registerTweenClasses(app->classes());
        platform::world::registerWorldClasses(app->classes());
        com::varn::game::registerGameClasses(app->classes());
        com::varn::country::warfight::registerWarFightClasses(app->classes());
        app->classes().add<WarMapStandIn>("WarMapStandIn");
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
        PlayerManager::instance().SetProperty(Property::user_id, std::int32_t{kSelf});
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

    virtual const platform::render::GlyphMeasurer& glyphs() { return measurer; }

    // The war map stands in for the real one under its id, opened.
    WarMapStandIn* openWarMap() {
        app->writeAsset("templates/test/WarMapStandIn.json",
                        R"({"name": "WarMapStandIn", "components": [{"class": "WarMapStandIn"}], "children": [{"name": "Camera", "components": [{"class": "UICamera"}]}]})");
        auto& table = com::oru::data::ScenePrefabManager::Instance();
        auto rows = table.rows();
        std::erase_if(rows, [](const auto& row) { return row && row->Id() == screens::kWarMap; });
        std::erase_if(rows, [](const auto& row) { return row && row->Id() == screens::kWarMap; });
        rows.push_back(makeRow({screens::kWarMap, 1, true}, "test/WarMapStandIn"));
        table.setRows(std::move(rows));
        auto* map = sm->loadScene<WarMapStandIn>(screens::kWarMap);
        app->stepFrames(2);
        return map;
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
    bool isOpen(int id) const { return sm->getSceneViewer(id) != nullptr; }
    // A tap as a finger gives it; then past the button's own lock.
    void tap(const std::string& path) {
        ASSERT_EQ(app->tap("UI Root/" + path), "") << path;
        app->advance(1.0);
    }
    std::vector<SentRequest> sent() { return tk::test::drainRequests(queue); }
    // The war requests (96) among them, each as its four fields.
    std::vector<std::vector<int>> warRequests() {
        std::vector<std::vector<int>> out;
        for (const auto& r : sent()) {
            if (r.id != 96) continue;
            out.push_back({r.fields.value("reqType", -1), r.fields.value("targetPointId", -1), r.fields.value("skillid", -1),
                           r.fields.value("ranking_type", -1)});
        }
        return out;
    }

    static constexpr int kSelf = 9001;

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
