#pragma once
// The war HUD and its popups over the framework's test app: the built-in screen, component and
// text tables, the dispatcher's rows, a stand-in war map under the map's id that carries the
// HUD's template the way the real map does, a chat store and a notice host that record, and the
// requests read back as the server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "country/warhud/CountryFightMain.h"
#include "country/warhud/WarHudClasses.h"
#include "framework/ScreenFixture.h"
#include "framework/dialog/DialogManager.h"
#include "game/MainHooks.h"
#include "protocol/account/Social.h"
#include "protocol/country/ClanFightEvent.h"
#include "protocol/country/ClanFightMap.h"
#include "pve/bloody/BloodyClasses.h"
#include "social/SocialClasses.h"

namespace tk::test {

namespace war = com::varn::country::warhud;
namespace wmsg = com::varn::messages;
namespace wtg = com::varn::manager::targets;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;

// The war map as the HUD and the popups see it: it carries the HUD and answers what they ask.
class StandInWarMap : public com::varn::manager::SceneViewer, public wtg::ICountryFightMapViewer {
    TK_MESSAGES(StandInWarMap, com::varn::manager::SceneViewer) {}

public:
    std::uint8_t camp = 1;
    std::int16_t stronghold = 0;
    int repairs = 0;
    std::shared_ptr<wmsg::ClanFightPlayerSelfResponse> tempSelf;

    war::CountryFightMain* hud() const { return node().getComponentInChildren<war::CountryFightMain>(true); }
    void _OnStart() override {
        if (auto* h = hud()) h->setMParnt(this);
    }
    void setPointResponse(std::shared_ptr<wmsg::ClanFightPointResponse>) override {}
    void setWaytResponse(std::shared_ptr<wmsg::ClanFightWaytResponse>) override {}
    void setMapResponse(std::shared_ptr<wmsg::ClanFightMapResponse>) override {}
    wtg::ICountryFightMapViewerFightMain* FightMain() override { return hud(); }
    void setPlayerSelfResponse(std::shared_ptr<wmsg::ClanFightPlayerSelfResponse>) override {}
    void addResponse(std::shared_ptr<wmsg::ClanFightResponse>) override {}
    void setFightDateResponse(std::shared_ptr<wmsg::ClanFightSimpleFightDataResponse>) override {}
    void setPointInsideResponse(std::shared_ptr<wmsg::ClanfightPointInsideResponse>) override {}
    void setPointPlayerNum(std::shared_ptr<wmsg::ClanFightPointPeopleListResponse>) override {}
    std::int16_t CurrentPlayerStrongholdId() override { return stronghold; }
    bool EndPointState() override { return false; }
    void setTempAwardResponse(std::shared_ptr<wmsg::ClanFightEndAwardResponse>) override {}
    int SelfPlayerCamp() const override { return camp; }
    bool IsHelp() const override { return false; }
    bool GetCuntryWin(std::int32_t) const override { return false; }
    std::array<std::int32_t, 2> CountryFight() const override { return {0, 0}; }
    std::shared_ptr<wmsg::ClanFightPointResponse> PlayerSelfPoint() const override { return nullptr; }
    bool InResurrectionPoints() const override { return false; }
    void setSendPointFight_Id(std::int32_t) override {}
    void ResetCountryFight() override { ++repairs; }
    void setTempSelfResponse(std::shared_ptr<wmsg::ClanFightPlayerSelfResponse> value) override { tempSelf = std::move(value); }
};

// The chat store: keeps its listeners and the lines it was given before they registered.
class RecordingChatStore : public com::varn::manager::mainui::IChatStore {
public:
    void regist(com::varn::manager::mainui::IChatUpdater* listener, bool getValueNow) override {
        listeners.push_back(listener);
        if (getValueNow)
            for (const auto& line : stored)
                if (line->ChatType() == listener->getChatType()) listener->UpdateChat(line);
    }
    void unregist(com::varn::manager::mainui::IChatUpdater* listener) override { std::erase(listeners, listener); }
    std::vector<com::varn::manager::mainui::IChatUpdater*> listeners;
    std::vector<std::shared_ptr<wmsg::ChatResponse>> stored;
};

// The notice host: records what it is asked to show.
class RecordingNoticeHost : public platform::Component, public com::varn::manager::dialog::INoticeHost {
    TK_MESSAGES(RecordingNoticeHost, platform::Component) {}

public:
    bool IsPlay() const override { return false; }
    bool IsFindDialogItemByType(com::varn::manager::dialog::DialogType) const override { return false; }
    void OpenDialog(const com::varn::manager::dialog::DialogItemPtr& item) override { items.push_back(item); }
    std::vector<com::varn::manager::dialog::DialogItemPtr> items;
};

inline std::shared_ptr<wmsg::ChatResponse> chatLine(const std::string& text, int type = 2) {
    auto c = std::make_shared<wmsg::ChatResponse>();
    c->setChatType(static_cast<std::uint8_t>(type));
    c->setContent(text);
    return c;
}

// A buff record; re_type 0 grants it.
inline std::shared_ptr<wmsg::ClanFightPlayerBuffResponse> buff(int id, int remaining, int reType = 0, int maxTime = 60) {
    auto b = std::make_shared<wmsg::ClanFightPlayerBuffResponse>();
    b->setRe_type(static_cast<std::uint8_t>(reType));
    b->setId(id);
    b->setBuffName("增益" + std::to_string(id));
    b->setIcon(500 + id);
    b->setRemainingTime(remaining);
    b->setMaxTime(maxTime);
    b->setDetail("攻击提升" + std::to_string(id * 10) + "%");
    return b;
}

inline std::shared_ptr<wmsg::ClanFightPlayerBuffListResponse> buffList(
    std::vector<std::shared_ptr<wmsg::ClanFightPlayerBuffResponse>> list) {
    auto l = std::make_shared<wmsg::ClanFightPlayerBuffListResponse>();
    l->setBuffList(std::make_shared<std::vector<std::shared_ptr<wmsg::ClanFightPlayerBuffResponse>>>(std::move(list)));
    return l;
}

class WarHudTest : public ScreenTest {
protected:
    void registerClasses(platform::res::ComponentClasses& classes) override {
        com::varn::pve::bloody::registerBloodyClasses(classes);
        com::varn::social::registerSocialClasses(classes);
        war::registerWarHudClasses(classes);
        classes.add<StandInWarMap>("StandInWarMap");
        classes.add<RecordingNoticeHost>("RecordingNoticeHost");
    }
    void SetUp() override {
        com::varn::manager::mainui::MainHooks::chat.install(&chat);
        ScreenTest::SetUp();
        notices = &app->app().scene().createRoot("Notices").addComponent<RecordingNoticeHost>();
        sm->setNoticeView(notices);
        app->writeAsset("templates/test/WarMap.json", R"({"name": "WarMap",
          "components": [{"class": "StandInWarMap"}, {"class": "UIPanel", "fields": {"depth": 1}}],
          "children": [{"name": "Camera", "components": [{"class": "UICamera"}]},
            {"name": "Ground", "preset": "Frame", "size": [960, 640], "depth": 0, "color": [0.2, 0.28, 0.18, 1]},
            {"name": "FightMain", "template": "Prefabs/country/warhud/CountryFightMain"}]})");
        auto rows = com::oru::data::ScenePrefabManager::Instance().rows();
        std::erase_if(rows, [](const auto& row) { return row && row->Id() == screens::kWarMap; });
        rows.push_back(makeRow({screens::kWarMap, 1, true}, "test/WarMap"));
        com::oru::data::ScenePrefabManager::Instance().setRows(rows);
        PlayerManager::instance().SetProperty(Property::icon, std::int32_t{3});
    }
    void TearDown() override {
        com::varn::manager::mainui::MainHooks::chat.reset();
        ScreenTest::TearDown();
    }

    // The war map opened through the scene manager, with the HUD it carries.
    StandInWarMap* openMap() {
        map = sm->loadScene<StandInWarMap>(screens::kWarMap);
        app->stepFrames(2);
        hud = map ? map->hud() : nullptr;
        return map;
    }
    // A response through the dispatcher's row of its id, then two frames.
    void receive(int id, std::shared_ptr<protocol::TBase> response) {
        ScreenTest::receive(id, std::move(response));
        app->stepFrames(2);
    }
    // A tap as a finger gives it; then past the button's own lock.
    void tap(const std::string& path) {
        ASSERT_EQ(app->tap("UI Root/" + path), "") << path;
        app->advance(0.6);
    }
    // The war requests queued since the last call, as (reqType, targetPointId, skillid, ranking_type).
    std::vector<std::vector<int>> warRequests() {
        std::vector<std::vector<int>> out;
        for (const auto& r : tk::test::drainRequests(queue))
            if (r.id == 96)
                out.push_back({r.fields.value("reqType", -1), r.fields.value("targetPointId", -1), r.fields.value("skillid", -1),
                               r.fields.value("ranking_type", -1)});
        return out;
    }
    static std::string textOf(const platform::ComponentRef<platform::ui::Label>& l) { return l ? l->text : "<none>"; }
    static bool shown(const platform::Node* n) { return n && n->activeInHierarchy(); }

    RecordingChatStore chat;
    RecordingNoticeHost* notices = nullptr;
    StandInWarMap* map = nullptr;
    war::CountryFightMain* hud = nullptr;
};

}  // namespace tk::test
