// Quest navigation and the fight routing of the manager.

#include <memory>
#include <string>
#include <vector>

#include "data/cache/GameCache.h"
#include "framework/FrameworkFixture.h"
#include "framework/LoadingViews.h"
#include "framework/ManagerServices.h"
#include "framework/targets/ItemsTargets.h"
#include "framework/targets/PveTargets.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "protocol/Codec.h"
#include "protocol/pve/FightRecord.h"
#include "startup/ComponentPrefabManager.h"
#include "testserver/TestServer.h"

namespace tk::test {
namespace {

using com::varn::data::cache::GameCache;
namespace targets = com::varn::manager::targets;

std::vector<std::string>* g_log = nullptr;
void note(const std::string& what) {
    if (g_log) g_log->push_back(what);
}

// A screen of every routed kind; it records what it is told, and the loading style shown then.
class RouteScreen : public FixtureScreen, public targets::IMaterialCollectionView, public targets::IPve3FightView,
                    public targets::IDungeonMapView {
    TK_MESSAGES(RouteScreen, FixtureScreen) {}

    // What the dispatcher hands these screens; the routes do not.
    void setResponse(std::shared_ptr<com::varn::messages::MapItemsListResponse>) override { note("map items"); }
    void setEmbattleResponse(std::shared_ptr<com::varn::messages::BloodyBattleEmbattleResponse>) override { note("embattle"); }
    void setResponse(std::shared_ptr<com::varn::messages::BloodyBattleResponse>) override { note("bloody battle"); }
    void setPointModeResponse(std::shared_ptr<com::varn::messages::DungeonGeneralModelResponse>) override { note("point mode"); }

    void UpdateNavipaneIndexByTask() override { note(std::to_string(SceneId()) + " tab"); }
    void setMapId(std::int32_t mapId) override { note(std::to_string(SceneId()) + " map " + std::to_string(mapId)); }
    void setCollectionName(const std::string& name) override { note(name); }
    void setFightResponse(std::shared_ptr<com::varn::messages::PlayerFightResponse> r) override {
        note("bloody fight " + std::to_string(r->Id()));
    }
    void SetDungeonGeneralIsSucc(std::int32_t generalId) override {
        note("beaten " + std::to_string(generalId) + " after style " +
             std::to_string(SceneManager::Instance()->LoadingType()));
    }
};

class Functions : public com::varn::manager::IManagerFunctionHook {
public:
    void OnFunction(std::int32_t id) override { note("function " + std::to_string(id)); }
    bool IsFunction(std::int32_t) override { return true; }
};

class Routes : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        g_log = &log;
        com::varn::manager::registerLoadingClasses(app->classes());
        app->classes().add<RouteScreen>("RouteScreen");
        app->writeAsset("templates/test/RouteScreen.json", R"({"name": "RouteScreen", "components": [{"class": "RouteScreen"}]})");
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        std::vector<std::shared_ptr<ScenePrefabItem>> rows{makeRow({50001, 20, false, false, true}, "Prefabs/lock/Loading")};
        for (int id : {60002, 60031, 60220, 69220, 50127, 50102, 60501, 60071, 60230, 50106})
            rows.push_back(makeRow({id, id == 50127 ? 2 : 3}, "test/RouteScreen"));
        com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
        auto& components = com::oru::data::ComponentPrefabManager::Instance();
        ASSERT_TRUE(components.LoadBuiltIn()) << components.lastError();
        com::varn::manager::ManagerHooks::functions.install(&functions);
        com::varn::io::RequestFactory::requestQueue.install(&queue);
        GameCache::cachedSceneInfoFromTask = std::vector<std::int32_t>{1};
    }
    void TearDown() override {
        com::varn::io::RequestFactory::requestQueue.reset();
        GameCache::cachedSceneInfoFromTask.reset();
        GameCache::fightResp = nullptr;
        GameCache::bloodBattleFightLogId = 0;
        g_log = nullptr;
        FrameworkTest::TearDown();
    }
    std::vector<std::int16_t> sentIds() {
        std::vector<std::int16_t> out;
        while (auto frame = queue.encode())
            if (auto parsed = testserver::parseRequestFrame(*frame, "", nullptr))
                for (const auto& m : parsed->messages) out.push_back(m.id);
        return out;
    }
    bool isOpen(int id) const {
        auto* s = sm->getSceneViewer(id);
        return s && s->node().activeSelf();
    }
    bool loadingUp() const { return sm->getSceneViewer(50001) != nullptr; }

    SceneManager* sm = nullptr;
    Functions functions;
    com::varn::io::QueueCache queue;
    std::vector<std::string> log;
};

TEST_F(Routes, QuestTargetsOpenTheirScreensAndKeepTheirNumbers) {
    using Numbers = std::optional<std::vector<std::int32_t>>;
    struct Case {
        const char* target;
        bool isAddLoading;
        Numbers numbers;
        std::vector<std::string> log;
        int opened;       // the screen open at once, 0 for none
        bool loading;     // opened behind the progress overlay
        std::vector<std::int16_t> sent;
    };
    const Case cases[] = {
        {"60002#3", true, std::vector{60002, 3}, {"function 60002"}, 60002, false, {}},
        {"60031#7", true, std::vector{60031, 7, 0}, {"60031 map 7"}, 60031, false, {}},
        {"60031#7#x", true, std::vector{60031, 7, 0}, {"60031 map 7"}, 60031, false, {}},
        {"60031#7#4", true, std::vector{60031, 7, 4}, {"60031 map 7"}, 60031, false, {}},
        // The server names the point's enemy generals by their shared id.
        {"60220#2#9", true, std::vector{69220, 2, 9}, {"69220 tab", "function 69220"}, 69220, false, {}},
        {"69220#2#9", true, std::vector{69220, 2, 9}, {"69220 tab", "function 69220"}, 69220, false, {}},
        {"60220", true, std::nullopt, {"function 69220"}, 69220, false, {}},
        {"50102", true, std::nullopt, {"function 50102"}, 0, true, {}},
        {"50102", false, std::nullopt, {"function 50102"}, 50102, false, {}},
        {"60501", true, std::nullopt, {"function 60501"}, 0, false, {88}},
        {"60071", true, std::nullopt, {"function 60071"}, 0, false, {67}},
        {"60230", true, std::nullopt, {"function 60230", "function 90006"}, 0, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + (c.isAddLoading ? "" : " without loading"));
        sm->ClearAllScene();
        sm->RemoveLoadingForce();
        app->advance(2);
        log.clear();
        GameCache::cachedSceneInfoFromTask = std::vector<std::int32_t>{1};
        sm->GetTaskGuide(c.target, c.isAddLoading);
        EXPECT_EQ(GameCache::cachedSceneInfoFromTask, c.numbers);
        EXPECT_EQ(log, c.log);
        for (int id : {60002, 60031, 60220, 69220, 50102, 60501, 60071, 60230})
            EXPECT_EQ(isOpen(id), id == c.opened) << id;
        EXPECT_EQ(loadingUp(), c.loading);
        EXPECT_EQ(sentIds(), c.sent);
        if (c.loading) {
            app->advance(0.6);
            EXPECT_TRUE(isOpen(50102)) << "opens behind the overlay";
        }
    }
}

TEST_F(Routes, QuestTargetOfAnOpenScreenSelectsItsTabFirst) {
    sm->loadScene(60002);
    sm->GetTaskGuide("60002#3");
    EXPECT_EQ(log, (std::vector<std::string>{"60002 tab", "function 60002"}));
    EXPECT_EQ(GameCache::cachedSceneInfoFromTask, (std::vector<std::int32_t>{60002, 3}));
}

TEST_F(Routes, QuestTargetThatDoesNotReadIsIgnored) {
    for (const char* target : {"", "abc", "60002#x", "6000 2", "60031#", "#3"}) {
        SCOPED_TRACE(target);
        sm->GetTaskGuide(target);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(GameCache::cachedSceneInfoFromTask, (std::vector<std::int32_t>{1}));
        EXPECT_TRUE(sm->scenes().empty());
    }
}

std::shared_ptr<com::varn::messages::PlayerFightResponse> fight(int id, bool isLast, bool isSucc, std::uint8_t strategy = 0) {
    auto r = std::make_shared<com::varn::messages::PlayerFightResponse>();
    r->setId(id);
    r->setIsLast(isLast);
    r->setIsSucc(isSucc);
    r->setIsFightStrategy(strategy);
    r->setGeneral_id(31);
    return r;
}

TEST_F(Routes, FightRecordsReachTheirBattle) {
    struct Case {
        const char* name;
        bool bloodyOpen, mapOpen;
        int replayId;
        std::shared_ptr<com::varn::messages::PlayerFightResponse> record;
        bool battle;  // the battle screen was asked to open
        std::vector<std::string> log;
        int replayIdAfter;
    };
    const Case cases[] = {
        {"replay asked for", true, false, 12, fight(12, false, true), true, {}, 0},
        {"bloody battle round", true, false, 12, fight(13, false, true), false, {"bloody fight 13"}, 12},
        {"bloody battle last round", true, false, 0, fight(0, true, true), true, {"bloody fight 0"}, 0},
        {"won on the dungeon map", false, true, 0, fight(5, false, true), true, {"beaten 31 after style 9"}, 0},
        {"lost on the dungeon map", false, true, 0, fight(5, false, false), true, {}, 0},
        {"won by strategy", false, true, 0, fight(5, false, true, 1), true, {}, 0},
        {"won elsewhere", false, false, 0, fight(5, false, true), true, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sm->ClearAllScene();
        sm->RemoveLoadingForce();
        com::varn::data::cache::lockscene::LockSceneItem quiet;
        quiet.setStyle(2);  // a style that shows nothing: the loading style is not 9 before the record
        sm->AddLockScene(quiet);
        app->advance(2);
        log.clear();
        if (c.bloodyOpen) sm->loadScene(50127);
        if (c.mapOpen) sm->loadScene(60220);
        GameCache::bloodBattleFightLogId = c.replayId;
        com::varn::data::cache::GameCache::fightResp = c.record;
        sm->processFightResponse();
        EXPECT_EQ(sm->LoadingType() == 9, c.battle);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(GameCache::bloodBattleFightLogId, c.replayIdAfter);
    }
}

}  // namespace
}  // namespace tk::test
