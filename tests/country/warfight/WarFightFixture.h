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
#include "framework/ScreenFixture.h"
#include "framework/targets/CountryTargets.h"
#include "protocol/country/ClanFight.h"
#include "protocol/country/ClanFightEvent.h"
#include "protocol/country/ClanFightMap.h"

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

class WarFightTest : public ScreenTest {
protected:
    void registerClasses(platform::res::ComponentClasses& classes) override {
        com::varn::country::warfight::registerWarFightClasses(classes);
        classes.add<WarMapStandIn>("WarMapStandIn");
    }
    void SetUp() override {
        ScreenTest::SetUp();
        PlayerManager::instance().SetProperty(Property::user_id, std::int32_t{kSelf});
    }

    // The war map stands in for the real one under its id, opened.
    WarMapStandIn* openWarMap() {
        app->writeAsset("templates/test/WarMapStandIn.json",
                        R"({"name": "WarMapStandIn", "components": [{"class": "WarMapStandIn"}], "children": [{"name": "Camera", "components": [{"class": "UICamera"}]}]})");
        auto& table = com::oru::data::ScenePrefabManager::Instance();
        auto rows = table.rows();
        std::erase_if(rows, [](const auto& row) { return row && row->Id() == screens::kWarMap; });
        rows.push_back(makeRow({screens::kWarMap, 1, true}, "test/WarMapStandIn"));
        table.setRows(std::move(rows));
        auto* map = sm->loadScene<WarMapStandIn>(screens::kWarMap);
        app->stepFrames(2);
        return map;
    }
    // An answer through the dispatcher's row of its id, then two frames.
    void receive(int id, std::shared_ptr<protocol::TBase> response) {
        ScreenTest::receive(id, std::move(response));
        app->stepFrames(2);
    }
    bool isOpen(int id) const { return sm->getSceneViewer(id) != nullptr; }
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
};

// A ranking of n players of a country: rank i has contribution 1000 - i and 50 - i kills.
inline std::shared_ptr<msg::ClanFightRankingListResponse> ranking(int country, int n) {
    auto l = std::make_shared<msg::ClanFightRankingListResponse>();
    l->setType(static_cast<std::uint8_t>(country));
    auto lines = std::make_shared<std::vector<std::shared_ptr<msg::ClanFightRankingResponse>>>();
    for (int i = 1; i <= n; ++i) {
        auto r = std::make_shared<msg::ClanFightRankingResponse>();
        r->setRanking_id(i);
        r->setUser_id(100 * country + i);
        r->setName("将" + std::to_string(country) + "-" + std::to_string(i));
        r->setContribute(1000 - i);
        r->setKill_num(50 - i);
        r->setIcon(7);
        lines->push_back(r);
    }
    l->setPlayerList(lines);
    return l;
}

}  // namespace tk::test
