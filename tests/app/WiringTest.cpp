// The client's real wiring: the composition root installs every seam, with a "not built"
// stand-in where the subsystem is missing, and what it installs works through the layers.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/CompositionRoot.h"
#include "dispatch/ResponseAdapter.h"
#include "battle/view/result/FightResultHooks.h"
#include "pvp/cross/CrossWeedOut.h"
#include "battle/actors/AIOrder.h"
#include "battle/actors/BattleFieldPosition.h"
#include "battle/model/ModelManager.h"
#include "battle/model/TempleteManager.h"
#include "battle/view/core/BattleFieldCoreController.h"
#include "battle/view/core/FightDataLoader.h"
#include "battle/view/formation/SigleSoliderItem.h"
#include "login/account/CreatePlayerViewScript.h"
#include "startup/ResMgr.h"
#include "battle/actors/TavStudioTimeScale.h"
#include "battle/view/camera/CameraPathController.h"
#include "battle/view/screen/FightView.h"
#include "battle/view/result/FightResultOperationScript2.h"
#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "dispatch/ResponseParser.h"
#include "framework/HighLightHost.h"
#include "framework/guide/GuideManager.h"
#include "framework/guide/RobotScript.h"
#include "framework/ManagerServices.h"
#include "battle/view/result/FightResultHooks.h"
#include "net/RequestWrapper.h"
#include "protocol/items/Bag.h"
#include "framework/SceneManager.h"
#include "protocol/account/Payment.h"
#include "protocol/pve/FightRecord.h"
#include "framework/widgets/FPropertyItem.h"
#include "framework/dialog/DialogManager.h"
#include "framework/dialog/NoticeViews.h"
#include "platform/ui/Label.h"
#include "protocol/rules/ScreenIds.h"
#include "data/tables/KWConfigures.h"
#include "net/QueueCache.h"
#include "protocol/battle/FightDefinition.h"
#include "platform/core/Log.h"
#include "platform/core/Seam.h"
#include "protocol/account/ClientReport.h"
#include "social/NoticeSceneView.h"
#include "startup/sdk/SDKInfo.h"
#include "net/SocketClient.h"
#include "platform/render/Material.h"
#include "platform/sdk/DesktopAnalytics.h"
#include "platform/world/Camera3D.h"
#include "protocol/battle/MotionSkill.h"
#include "pve/tollgate/TollgateView.h"
#include "startup/sdk/TrakingIOMonitor.h"
#include "platform/world/Renderer3D.h"
#include "startup/ShaderHandler.h"
#include "country/war/CountryFightMapViewer.h"
#include "support/ResRows.h"
#include "support/TestApp.h"

namespace tk::test {
namespace {

using com::varn::data::cache::CacheHooks;
using platform::SeamBase;

// The seams whose subsystems are not built yet; each later subsystem takes its line out.
const std::set<std::string> kNotBuilt = {};

// The built-in battle roles 10001, 10002 and 20001 and their models 1201, 1202 and 1301.
std::optional<com::oru::manager::ResItem> builtInBattleRow(std::int64_t id) {
    using com::oru::manager::ResItem;
    const auto place = com::oru::manager::ResourcePositionType::Resources;
    for (int role : {10001, 10002, 20001})
        if (id == 1100000000000000000LL + role) return ResItem{id, place, "Configure/thrift/Role/" + std::to_string(role)};
    for (int model : {1201, 1202, 1301})
        if (id == com::oru::manager::ModelManager::modelResId(model))
            return ResItem{id, place, "Role/Models/" + std::to_string(model)};
    return std::nullopt;
}

// Forgets the roles and models the built-in rows loaded.
struct ForgetRoles {
    ~ForgetRoles() {
        com::oru::manager::ResMgr::reset();
        com::oru::manager::TempleteManager::Instance().reset();
    }
};

class Wiring : public ::testing::Test {
protected:
    void SetUp() override {
        com::varn::manager::dialog::DialogManager::reset();
        com::varn::io::QueueCache::instance().reset();
        com::oru::data::SDKInfo::resetInstance();
    }
    void TearDown() override {
        com::varn::manager::dialog::DialogManager::reset();
        com::varn::io::QueueCache::instance().reset();
        com::oru::data::SDKInfo::resetInstance();
    }
};

TEST_F(Wiring, EverySeamIsInstalledAndTheMissingSubsystemsAreTheListedOnes) {
    TestApp app;
    std::set<std::string> notBuilt;
    {
        app::CompositionRoot root(app.app());
        for (const SeamBase* seam : SeamBase::all()) {
            EXPECT_NE(seam->state(), SeamBase::State::Empty) << seam->name() << " is left empty";
            if (seam->state() == SeamBase::State::NotBuilt) {
                notBuilt.insert(seam->name());
                EXPECT_FALSE(seam->missing().empty()) << seam->name();
            }
        }
        EXPECT_EQ(notBuilt, kNotBuilt);
        // Calls of built seams that still reach a missing subsystem are listed too.
        for (const platform::NotBuilt* entry : platform::NotBuilt::all()) EXPECT_FALSE(entry->what().empty());
    }
    for (const SeamBase* seam : SeamBase::all())
        EXPECT_EQ(seam->state(), SeamBase::State::Empty) << seam->name() << " stays installed after the root went";
}

TEST_F(Wiring, TheCharacterCreationStageBuildsItsFiguresOnTheActors) {
    TestApp app;
    app::CompositionRoot root(app.app());
    tk::test::ResRows roleRows(&builtInBattleRow);
    ForgetRoles forget;
    auto* stage = com::varn::login::CreatePlayerSceneController::stage.get();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(stage->loadFigure(0, 10001, 1, {2, 0, 0}));
    platform::Node* roles = com::oru::ai::TGFC_RoleRoot::Root(app.scene());
    ASSERT_EQ(roles->childCount(), 1u);
    auto* order = roles->child(0)->getComponent<com::oru::ai::AIOrder>();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(roles->child(0)->position().x, 2);
    stage->startMotion(0, 5000, {});
    EXPECT_EQ(order->currentRoleMotion->MotionId(), 5000);
    EXPECT_FALSE(stage->loadFigure(1, 99999, 1, {}));  // no such role
}

TEST_F(Wiring, ABattleFieldOfATemplateMakesTheRolesOfAFightOnTheActors) {
    using com::oru::fight::FightDataLoader;
    using com::varn::messages::FightFriendDataResponse;
    TestApp app;
    app::CompositionRoot root(app.app());
    // The built-in battle roles and their models.
    tk::test::ResRows roleRows(&builtInBattleRow);
    ForgetRoles forget;
    FightDataLoader& loader = FightDataLoader::Instance();
    struct Undo {
        FightDataLoader& loader;
        ~Undo() { loader.ClearAll(false); }
    } undo{loader};
    app.writeAsset("templates/Prefabs/test/Field.json", R"({
      "components": [{"class": "BattleFieldController", "fields": {"mCamera": {"component": "Eye"}}}],
      "children": [{"name": "Eye", "components": [{"class": "Camera"}]},
        {"name": "1100", "components": [{"class": "WaypointPath", "fields": {"id": 1100}}],
         "children": [{"name": "a", "position": [1, 0, -9]}, {"name": "b", "position": [1, 0, -5]}]},
        {"name": "1200", "components": [{"class": "WaypointPath", "fields": {"id": 1200}}],
         "children": [{"name": "a", "position": [2, 0, -9]}, {"name": "b", "position": [2, 0, -5]}]},
        {"name": "2300", "components": [{"class": "WaypointPath", "fields": {"id": 2300}}],
         "children": [{"name": "a", "position": [3, 0, 9]}, {"name": "b", "position": [3, 0, 5]}]}]})");
    platform::Node* field = app.templates().instantiate("Prefabs/test/Field", nullptr);
    ASSERT_NE(field, nullptr) << app.templates().lastError();
    ASSERT_EQ(loader.Controller, field->getComponent<com::oru::fight::BattleFieldController>());

    com::varn::messages::PlayerFightResponse fight;
    auto side = [](std::vector<std::pair<int, int>> units) {
        auto map = std::make_shared<protocol::OrderedMap<uint8_t, std::shared_ptr<FightFriendDataResponse>>>();
        for (auto [id, image] : units) {
            auto u = std::make_shared<FightFriendDataResponse>();
            u->setRole_instance_id(id);
            u->setImage(image);
            u->setMaxHp(100);
            u->setHp(100);
            map->insert_or_assign(static_cast<uint8_t>(id), u);
        }
        return map;
    };
    fight.setAttackerFriend(side({{1, 10001}, {2, 20001}}));
    fight.setTargetFriend(side({{3, 10002}}));
    loader.Response(FightDataLoader::translateResponse(fight));
    ASSERT_EQ(loader.Roles().size(), 3u);
    for (auto [id, image] : std::vector<std::pair<int, int>>{{1, 10001}, {2, 20001}, {3, 10002}}) {
        auto* role = loader.GetRole(id);
        ASSERT_NE(role, nullptr) << id;
        EXPECT_EQ(role->_Host()->_Data()->_Data()->ImageId(), image);
        EXPECT_EQ(role->node().position().x, static_cast<float>(id)) << "at the start of its entry path";
        EXPECT_NE(role->_Host()->_Model()->characterAnimation.get(), nullptr) << "a model of its own";
    }
    // The result screen's replay restarts the same loader: the same fight, made anew.
    auto* before = loader.GetRole(1);
    loader.OnReset(false);
    app.step();
    EXPECT_EQ(loader.Roles().size(), 3u);
    EXPECT_NE(loader.GetRole(1), before);
}

TEST_F(Wiring, TheBattleSpeedDrivesTheGameClock) {
    TestApp app;
    {
        app::CompositionRoot root(app.app());
        TavStudioTimeScale::Factor(2.0f);
        EXPECT_DOUBLE_EQ(app.clock().timeScale(), 2.0);
        TavStudioTimeScale::reset();
        EXPECT_DOUBLE_EQ(app.clock().timeScale(), 1.0);
    }
    TavStudioTimeScale::Factor(3.0f);
    EXPECT_DOUBLE_EQ(app.clock().timeScale(), 1.0) << "unbound when the root goes";
    TavStudioTimeScale::reset();
}

TEST_F(Wiring, LoadedEffectsAreBoundToTheClientsShaders) {
    TestApp app;
    app.writeAsset("templates/Prefabs/test/Fx.json", R"({
      "components": [{"class": "PrefabLightmapData", "fields": {"m_Lightmaps": [],
          "m_RendererInfo": [{"renderer": {"component": "Sparks"}, "lightmapIndex": 2}]}}],
      "children": [{"name": "Sparks", "components": [{"class": "ParticleSystemRenderer",
          "fields": {"materials": [{"shader": "Mobile/Particles/Additive"}]}}]}]})");
    {
        app::CompositionRoot root(app.app());
        platform::Node* fx = app.templates().instantiate("Prefabs/test/Fx", nullptr);
        ASSERT_NE(fx, nullptr) << app.templates().lastError();
        ShaderHandler::ReplaceParticleShader(*fx);
        auto* sparks = fx->findChild("Sparks")->getComponent<platform::world::Renderer3D>();
        EXPECT_EQ(sparks->materials.at(0)->shader(), app.app().shaders().find("Particles/Additive"));
        EXPECT_EQ(sparks->lightmapIndex, 2);
    }
    EXPECT_EQ(ShaderHandler::FindShader("Particles/Additive"), nullptr) << "unbound when the root goes";
}

// The client's battlefield carries the battle camera director and the orbit camera, so the
// battle core's and the role events' camera effects run: the director is the actors' camera
// handler while the field lives.
TEST_F(Wiring, TheClientsBattlefieldCarriesTheCameraDirectorAndTheOrbitCamera) {
    using com::oru::ai::CameraPathController;
    TestApp app;
    app::CompositionRoot root(app.app());
    platform::Node* field = app.templates().instantiate(com::oru::ai::FightView::kBattlefieldTemplate, nullptr);
    ASSERT_NE(field, nullptr) << app.templates().lastError();
    auto* director = field->getComponent<CameraPathController>();
    auto* orbit = field->getComponent<com::oru::ai::CameraZYLController>();
    ASSERT_NE(director, nullptr);
    ASSERT_NE(orbit, nullptr);
    EXPECT_EQ(CameraAnimationController::handler.get(), director);
    EXPECT_EQ(director->animatorController.get(), orbit);
    auto* eye = field->findChild("MainCamera")->getComponent<platform::world::Camera3D>();
    EXPECT_EQ(orbit->mainCam.get(), eye);
    EXPECT_EQ(director->mCamera.get(), eye);
    // Effect 601 gives the orbit camera its home pose; effect 101 shakes the battle camera's view.
    CameraAnimationController::handler->play(601, 0, nullptr);
    EXPECT_FLOAT_EQ(orbit->cacheData.radius, CameraPathController::kHomeRadius);
    EXPECT_FLOAT_EQ(orbit->cacheData.fov, CameraPathController::kHomeFov);
    CameraAnimationController::handler->play(101, 0, nullptr);
    app.stepFrames(3);
    EXPECT_TRUE(eye->viewOverridden());
    field->destroyNow();
    EXPECT_EQ(CameraAnimationController::handler.get(), nullptr);
}

TEST_F(Wiring, TheResultScreenBuildsFromItsTemplates) {
    TestApp app;
    app::CompositionRoot root(app.app());
    platform::Node* screen = app.templates().instantiate("Prefabs/battle/FightResult", nullptr);
    ASSERT_NE(screen, nullptr);
    auto* result = screen->getComponent<com::oru::ai::FightResultOperationScript2>();
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result->victoryComp.get(), nullptr);
    EXPECT_NE(result->failureComp.get(), nullptr);
    for (const char* panel : {"Prefabs/battle/FightResultHelp", "Prefabs/battle/FightResultRaiders",
                              "Prefabs/battle/FightResultQuestion", "Prefabs/lock/LoadingFight",
                              "Prefabs/lock/LoadingFight2"})
        EXPECT_NE(app.templates().instantiate(panel, nullptr), nullptr) << panel;
}

// A battle opened over the tollgate run takes the skills the figures launch while it lasts and
// leaves the tollgate's own entry alone: after the fight the tollgate launches them again.
TEST_F(Wiring, TheTollgateKeepsItsSkillHookThroughABattle) {
    using com::oru::ai::AIEventDelegate;
    TestApp app;
    app::CompositionRoot root(app.app());
    tk::test::ResRows roleRows(&builtInBattleRow);
    ForgetRoles forget;
    auto* manager = com::varn::manager::SceneManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->loadScene<com::varn::pve::TollgateViewScript>(screens::kThroughDungeon), nullptr);
    ASSERT_TRUE(com::varn::login::CreatePlayerSceneController::stage->loadFigure(0, 10001, 1, {}));
    auto* figure = com::oru::ai::TGFC_RoleRoot::Root(app.scene())->child(0)->getComponent<com::oru::ai::AIOrder>();
    ASSERT_NE(figure, nullptr);
    // Whoever takes a launched skill marks it as not a follow-up and launches it.
    auto launched = [&] {
        auto skill = std::make_shared<com::oru::message::SkillLite>();
        skill->setIsNextSkill(true);
        AIEventDelegate::onLanuch(figure, com::oru::ai::Args{std::any(skill)});
        return !skill->IsNextSkill();
    };
    ASSERT_TRUE(launched()) << "the tollgate takes the skills while it is open";
    platform::Node* field = app.templates().instantiate(com::oru::ai::FightView::kBattlefieldTemplate, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(AIEventDelegate::onLanuch.size(), 2u) << "the battle's entry over the tollgate's";
    EXPECT_TRUE(launched());
    field->destroyNow();
    EXPECT_EQ(AIEventDelegate::onLanuch.size(), 1u);
    EXPECT_TRUE(launched()) << "the tollgate's entry survives the battle";
}

// The install-attribution monitor reaches the client's analytics, which sends once the player
// has agreed.
TEST_F(Wiring, InstallAttributionReachesTheClientsAnalyticsAfterConsent) {
    using com::oru::sdk::TrakingIOMonitor;
    TestApp app;
    app::CompositionRoot root(app.app());
    auto* analytics = dynamic_cast<platform::sdk::DesktopAnalytics*>(TrakingIOMonitor::analytics.get());
    ASSERT_NE(analytics, nullptr);
    struct Undo {
        ~Undo() { TrakingIOMonitor::Reset(); }
    } undo;
    app.scene().createRoot("Tracking").addComponent<TrakingIOMonitor>("app-1");
    TrakingIOMonitor::SetConsent(true);
    TrakingIOMonitor::Login("acc-1");
    std::vector<std::string> sent;
    for (const auto& e : analytics->sent()) sent.push_back(e.name);
    EXPECT_EQ(sent, (std::vector<std::string>{"init", "login"}));
}

// What the root hands down instead of installing: the request queue's loading-overlay host and
// the socket's connection-state listener, taken back when the root goes.
TEST_F(Wiring, TheNetworkLayerGetsTheManagersHostsFromTheRoot) {
    TestApp app;
    auto& queue = com::varn::io::QueueCache::instance();
    auto& socket = com::varn::io::SocketClient::instance();
    {
        app::CompositionRoot root(app.app());
        EXPECT_NE(queue.lockSceneHost(), nullptr);
        EXPECT_NE(socket.NsNotify(), nullptr);
    }
    EXPECT_EQ(queue.lockSceneHost(), nullptr);
    EXPECT_EQ(socket.NsNotify(), nullptr);
}

// The response queue asks the live war map whether it takes its events, and marks them for it.
TEST_F(Wiring, TheWarMapTakesItsEventsThroughTheRoot) {
    using com::varn::country::war::CountryFightMapViewer;
    TestApp app;
    app::CompositionRoot root(app.app());
    com::varn::io::IWarMapAdapter* map = com::varn::io::ResponseAdapter::warMap;
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->inView());
    CountryFightMapViewer::inView = 1;
    EXPECT_TRUE(map->inView());
    map->setGetResponseType(228);
    EXPECT_EQ(CountryFightMapViewer::getResponseType.load(), 228);
    CountryFightMapViewer::inView = 0;
    CountryFightMapViewer::getResponseType = 0;
}

// The fight result screens learn from the PvP seam whether the weed-out's fight details are open.
TEST_F(Wiring, TheFightResultSeamSeesTheCrossServerFightDetails) {
    TestApp app;
    app::CompositionRoot root(app.app());
    platform::LogCapture log;
    EXPECT_FALSE(com::oru::ai::FightResultHooks::pvp->CrossServerWar6Exit());
    platform::Node& details = app.app().scene().createRoot("Details");
    details.addComponent<com::varn::pvp::cross::CrossServerWar6ViewScript>();
    EXPECT_TRUE(com::oru::ai::FightResultHooks::pvp->CrossServerWar6Exit());
    details.destroyNow();
    EXPECT_FALSE(com::oru::ai::FightResultHooks::pvp->CrossServerWar6Exit());
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("not built"), std::string::npos) << line;
}

// The tutorial engine behind its seams: the quest cache, the fight screens and the manager reach
// it, and the manager hears of every handled step.
TEST_F(Wiring, TheTutorialEngineServesItsSeams) {
    TestApp app;
    app::CompositionRoot root(app.app());
    auto* manager = com::varn::manager::SceneManager::Instance();
    ASSERT_NE(manager, nullptr);
    auto& engine = com::varn::manager::guide::GuideManager::instance();
    engine.setIsDebug(true);
    // A waiting pointer step for quest 7, one for general 3's won fight, and the borrowed
    // generals' step that the fight screens open from outside.
    engine.loadOperation("1,0,0,2,4,0,0,7,0,0,0,,0,0,0,0,0,0,0,0\n2,0,0,0,4,0,0,0,3,0,0,,0,0,0,0,0,0,1,0\n"
                         "30030,0,0,0,21,0,0,0,0,0,0,,0,0,0,0,0,0,0,0");
    CacheHooks::guide->setTask(7, 2);
    com::oru::ai::FightView::guide->setGeneralId(3, 1);
    ASSERT_EQ(engine.actives().size(), 2u);
    EXPECT_TRUE(com::oru::ai::FightResultHooks::guide->activeGuideFromOutside(30030, nullptr, "OnShowResult"));
    engine.handleGuide(1);
    EXPECT_EQ(com::varn::data::cache::GameCache::lastestGuideId, 1) << "the manager is the step listener";
    // The manager switched the debug flag off when it woke; held-back openings run when loading ends.
    com::varn::manager::ManagerHooks::guide->switchDebugOff();
    EXPECT_FALSE(engine.IsDebug());
    com::varn::manager::ManagerHooks::guide->processCachedFunctionGuide();
    com::varn::manager::guide::GuideManager::resetInstance();
    com::varn::data::cache::GameCache::lastestGuideId = 0;
}

TEST_F(Wiring, TheCachesReachTheDialogQueueTheRequestQueueAndTheSdk) {
    TestApp app([](platform::AppSettings& s) { s.values["sdkConfig"] = "11-2005-0-1-10-0-0-0-0-0"; });
    app::CompositionRoot root(app.app());

    // A new player level queues the level-up notice with the level as its text.
    CacheHooks::scene->LevelUp(12);
    const auto notices = com::varn::manager::dialog::DialogManager::instance().notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->dialogType, com::varn::manager::dialog::DialogType::PlayerLevelUp);
    EXPECT_EQ(notices[0]->content, "12");

    // The caches' own requests go into the request queue.
    auto& queue = com::varn::io::QueueCache::instance();
    CacheHooks::requests->sendRequest(57, std::make_shared<com::varn::messages::DataCollectionRequest>(), false);
    EXPECT_EQ(queue.RequestCount(), 1);

    // The channel's publisher reaches the caches: 2005 is a YSDK publisher.
    EXPECT_EQ(com::oru::data::SDKInfo::instance().Publisher(), 2005);
    EXPECT_TRUE(com::varn::data::cache::GameCache::IsYSDKPublisher());
}

TEST_F(Wiring, TheManagerCarriesTheNoticeHostAndALevelUpShowsOnIt) {
    TestApp app;
    app::CompositionRoot root(app.app());
    auto* manager = com::varn::manager::SceneManager::Instance();
    ASSERT_NE(manager, nullptr);
    // A level-up queued before the host exists waits for it.
    CacheHooks::scene->LevelUp(7);
    root.managerAwake(*manager);
    ASSERT_NE(manager->NoticeView(), nullptr);
    EXPECT_TRUE(com::varn::manager::dialog::DialogManager::instance().notices().empty()) << "handed to the host";
    auto* host = dynamic_cast<com::varn::social::NoticeSceneView*>(manager->noticeViewComponent());
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->aDLists() && host->aDLists()->size() == 1u);
    auto* view = dynamic_cast<com::varn::manager::dialog::LevelUpView*>(host->aDLists()->front().get());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->labelLevel);
    EXPECT_EQ(view->labelLevel->text, "7") << "the level-up notice shows the new level";

    // The resource bar's gold slot opens recharge through the function table: a player who never
    // recharged gets the first-recharge offer.
    platform::LogCapture log;
    com::varn::manager::FPropertyItem::recharge->Recharge();
    app.stepFrames(2);
    EXPECT_NE(manager->getSceneViewer(screens::kFirstVip), nullptr);
    for (const auto& line : log.lines())
        if (line.rfind("error", 0) == 0 || line.rfind("warning", 0) == 0) ADD_FAILURE() << line;
}

TEST_F(Wiring, HighLightsAndFightRecordsReachTheManager) {
    TestApp app;
    app::CompositionRoot root(app.app());
    auto* manager = com::varn::manager::SceneManager::Instance();
    ASSERT_NE(manager, nullptr);
    // A panel's highlight is the manager's, drawn from the built-in template of its kind.
    platform::Node& target = manager->node().createChild("Target");
    com::varn::manager::IHighLightHost::host->createHighLight(3, &target, 2, 1, 0);
    EXPECT_NE(target.findChild("HightLightCircle3"), nullptr);
    com::varn::manager::IHighLightHost::host->closeHightLight(3);
    EXPECT_FALSE(manager->hightLights()->contains(3));
    // A fight record asks for the battle screen.
    com::varn::data::cache::GameCache::fightResp = std::make_shared<com::varn::messages::PlayerFightResponse>();
    manager->processFightResponse();
    EXPECT_EQ(manager->LoadingType(), 9);
    com::varn::data::cache::GameCache::fightResp = nullptr;
}

// A general's response reaches the talk-line service before it is handled, spaced on the game
// clock: a card of that general hears of it once the client has run for more than 5 s.
TEST_F(Wiring, GeneralResponsesReachTheTalkLinesOnTheGameClock) {
    TestApp app;
    app::CompositionRoot root(app.app());
    struct Card final : com::varn::robot::IRobotUpdater {
        std::int32_t getRobotGeneralId() const override { return 7; }
        void UpdateGeneral(com::varn::robot::RobotOperationType type, std::int32_t) override { heard.push_back(type); }
        std::vector<com::varn::robot::RobotOperationType> heard;
    } card;
    auto& talk = com::varn::robot::RobotScript::instance();
    talk.regist(&card, false);
    talk.setRandom([](int, int) { return 0; });  // every draw passes
    auto worn = std::make_shared<com::varn::messages::BagResponse>();
    worn->setContainerType(1);
    worn->setGeneralID(7);
    worn->setNums(1);
    const com::varn::io::ResponseWrapper rw{22, worn};
    com::varn::io::ResponseParser::dispatchHooks->OperationByResponseWrapper(rw);
    EXPECT_TRUE(card.heard.empty()) << "within the first 5 s of the game clock";
    app.advance(5.5);
    com::varn::io::ResponseParser::dispatchHooks->OperationByResponseWrapper(rw);
    EXPECT_EQ(card.heard, std::vector{com::varn::robot::RobotOperationType::General_Add_Bag});
    talk.reset();
}

TEST_F(Wiring, ThePaymentWebPageOpensWithTheSettingsOfTheBuild) {
    TestApp app([](platform::AppSettings& s) {
        s.values["pay.hosts"] = "cdn.example, pay.example";
        s.values["pay.webSignKey"] = "0123456789abcdefghijklmnopqrs";
    });
    app::CompositionRoot root(app.app());
    auto* manager = com::varn::manager::SceneManager::Instance();
    ASSERT_NE(manager, nullptr);
    auto settings = std::make_shared<com::varn::messages::PayResponse>();
    settings->setPay_type(2);
    settings->setPay_config(R"({"url":"https://pay.example/web"})");
    com::varn::data::cache::GameCache::payResponse = settings;
    manager->Recharge(6);
    com::varn::data::cache::GameCache::payResponse = nullptr;
    EXPECT_NE(app.scene().find("WebPage"), nullptr);
}

TEST_F(Wiring, ReviewModeMakesThePublisherTheSessionId) {
    TestApp app([](platform::AppSettings& s) { s.values["sdkConfig"] = "11-4015-0-1-10-0-0-0-0-0"; });
    app::CompositionRoot root(app.app());
    auto* manager = com::varn::manager::SceneManager::Instance();
    ASSERT_NE(manager, nullptr);
    com::varn::data::cache::GameCache::IsIOSChkMode = true;
    manager->PrepareData();
    com::varn::data::cache::GameCache::IsIOSChkMode = false;
    auto& queue = com::varn::io::QueueCache::instance();
    EXPECT_EQ(queue.SessionId(), 4015);
    // The preload also reads the fight definition of the battle data model, from the built-in table.
    auto definition = com::oru::manager::KWConfigures::Instance().Get<com::oru::message::FightDataDefinition>();
    ASSERT_NE(definition, nullptr);
    ASSERT_TRUE(definition->Colors());
    EXPECT_FALSE(definition->Colors()->empty());
    queue.setAddRandData(false);
}

TEST_F(Wiring, DialogsOpenWebAddressesThroughTheSystemShell) {
    TestApp app([](platform::AppSettings& s) { s.values["browserHosts"] = "help.example"; });
    app::CompositionRoot root(app.app());
    platform::LogCapture log;
    auto& env = com::varn::manager::dialog::DialogManager::instance().environment();
    env.openUrl("https://help.example/page");
    EXPECT_FALSE(log.contains("no system shell"));
}

}  // namespace
}  // namespace tk::test
