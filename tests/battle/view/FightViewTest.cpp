// The battle screen as the client opens it: a fight record cached by the scene manager opens
// screen 50106 behind the battle loading overlay, the fight plays on the real loader, field,
// actors, role bars and banners from the built-in battle data, and its end reaches the tutorial
// engine and the result screen 60621 with the fight it showed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "battle/actors/ActorClasses.h"
#include "battle/actors/BattleFieldPosition.h"
#include "battle/actors/BattleScene.h"
#include "battle/actors/TavStudioTimeScale.h"
#include "battle/model/ModelManager.h"
#include "battle/model/TempleteManager.h"
#include "battle/view/camera/CameraClasses.h"
#include "battle/view/core/BattleFieldCoreController.h"
#include "battle/view/core/BattleScenery.h"
#include "battle/view/core/CoreClasses.h"
#include "battle/view/core/FightDataLoader.h"
#include "battle/view/core/ModelRoleBuilder.h"
#include "battle/view/formation/FormationClasses.h"
#include "battle/view/result/FightResultOperationScript2.h"
#include "battle/view/result/ResultClasses.h"
#include "battle/view/screen/FightView.h"
#include "battle/view/ui/RoleCoreUI.h"
#include "battle/view/ui/RoleUIResources.h"
#include "battle/view/ui/ViewUIClasses.h"
#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/tables/DataSources.h"
#include "data/tables/LockSceneManager.h"
#include "framework/ConnectionHosts.h"
#include "framework/FrameworkFixture.h"
#include "framework/LoadingViews.h"
#include "framework/widgets/WidgetClasses.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "platform/lang/Json.h"
#include "platform/render/Atlas.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISystem.h"
#include "platform/world/WorldClasses.h"
#include "platform/world/WorldView.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ResMgr.h"
#include "StrategyFight.h"
#include "support/Golden.h"
#include "support/ResRows.h"
#include "support/SentRequests.h"
#include "game/GameClasses.h"

namespace tk::test {
namespace {

using com::oru::ai::FightView;
using com::oru::fight::FightDataLoader;
using com::varn::data::cache::CacheHooks;
using com::varn::data::cache::GameCache;
using com::varn::messages::FightActionResponse;
using com::varn::messages::FightFriendDataResponse;
using com::varn::messages::HarmTargetResponse;
using com::varn::messages::PlayerFightResponse;

// Stands in for the tutorial engine. Both hooks append to one list of strings, so a test can
// compare the calls, their arguments and their order in a single expectation.
struct Guide : com::oru::ai::IFightGuide {
    std::vector<std::string> calls;
    // The answer given to a request to start a step. With true the step takes over and the result
    // screen stays closed; with false the fight has to open its result itself.
    bool starts = false;
    void setGeneralId(int id, int state) override {
        calls.push_back("general " + std::to_string(id) + " " + std::to_string(state));
    }
    // The node is left out of the record, because it differs from run to run. The step number and
    // the method name are what the tests compare.
    bool activeGuideFromOutside(int step, platform::Node*, const std::string& method) override {
        calls.push_back("step " + std::to_string(step) + " " + method);
        return starts;
    }
};

// Builds one side's line-up from pairs of instance id and role id. Each unit starts at 100 of 100
// hit points.
std::shared_ptr<protocol::OrderedMap<uint8_t, std::shared_ptr<FightFriendDataResponse>>> side(
    std::vector<std::pair<int, int>> units) {
    auto map = std::make_shared<protocol::OrderedMap<uint8_t, std::shared_ptr<FightFriendDataResponse>>>();
    for (auto [id, image] : units) {
        auto u = std::make_shared<FightFriendDataResponse>();
        u->setRole_instance_id(id);
        u->setImage(image);
        u->setMaxHp(100);
        u->setHp(100);
        u->setDander(20);
        // The key is the instance id less one, so ids 1 and 2 of the attackers land on keys 0 and
        // 1, and id 3 of the target on key 2. Ids must start at 1, and a repeated id would replace
        // the earlier unit.
        map->insert_or_assign(static_cast<uint8_t>(id - 1), u);
    }
    return map;
}

// Two generals against one: role 1 strikes role 3 for 30, role 3 strikes role 2 for 20.
std::shared_ptr<PlayerFightResponse> shortFight(int id, bool won = true) {
    // By the record's numbers nobody falls: role 3 keeps 70 of 100 and role 2 keeps 80. The
    // outcome therefore rests on the flag alone, which lets a test ask for a won or a lost fight
    // with the same blows.
    auto f = std::make_shared<PlayerFightResponse>();
    f->setId(id);
    f->setAttackerName(std::string("曹军"));
    f->setTargetName(std::string("黄巾"));
    f->setAttacker_fighting_capacity(12800);
    f->setTarget_fighting_capacity(9400);
    f->setGeneral_id(501);
    f->setIsSucc(won);
    // Instance ids run on across both sides, 1 and 2 here and 3 there, because the actions below
    // and the loader's GetRole name a role by that id without naming its side.
    f->setAttackerFriend(side({{1, 10001}, {2, 20001}}));
    f->setTargetFriend(side({{3, 10002}}));
    auto actions = std::make_shared<std::vector<std::shared_ptr<FightActionResponse>>>();
    // Damage is a signed change of hit points, so a loss is negative. The target is written both
    // on the action and on its single hit, and the two must agree.
    for (auto [attacker, target, damage] : std::vector<std::tuple<int, int, int>>{{1, 3, -30}, {3, 2, -20}}) {
        auto a = std::make_shared<FightActionResponse>();
        a->setOpType(1);
        a->setAttackerObjectID(attacker);
        a->setTargetObjectID(target);
        auto hit = std::make_shared<HarmTargetResponse>();
        hit->setTargetObjectID(target);
        hit->setDamageHp(damage);
        hit->setDamageType(1);
        a->setHarmTargetList(std::make_shared<std::vector<std::shared_ptr<HarmTargetResponse>>>(1, hit));
        actions->push_back(a);
    }
    f->setFightActionList(actions);
    return f;
}

// Runs the real screen, loader and field on the framework's app, replacing just the outer edges:
// the tutorial guide, the key-value store and the resource rows. Time is the app's own and moves
// only when a test steps it.
class FightViewTest : public FrameworkTest {
protected:
    // The guide, the role builder and the store are installed by address in SetUp. TearDown has to
    // take them out again before the fixture dies, or the static hooks would point at destroyed
    // members.
    Guide guide;
    com::oru::fight::ModelRoleBuilder roles;
    platform::store::MemoryKeyValueStore store;
    // A singleton that outlives the test, so the roles and the record it holds must be cleared at
    // the end or the next test would begin with them.
    FightDataLoader& loader = FightDataLoader::Instance();

    void SetUp() override {
        // The base comes first, since the registrations and the clock below use its app. The
        // classes are registered before any screen is opened, because the templates create their
        // components through that registry.
        FrameworkTest::SetUp();
        framework::registerWidgetClasses(app->classes());
        com::varn::manager::registerLoadingClasses(app->classes());
        platform::world::registerWorldClasses(app->classes());
        com::oru::ai::registerActorClasses(app->classes());
        com::oru::ai::registerBattleViewUIClasses(app->classes());
        com::oru::fight::registerBattleCoreClasses(app->classes());
        com::oru::ai::registerCameraClasses(app->classes());
        com::oru::ai::registerResultClasses(app->classes());
        // The result screen's buttons carry the tutorial's hooks.
        com::varn::game::registerGameClasses(app->classes());
        com::oru::ai::registerFormationClasses(app->classes());
        // The clock is installed before the reset, and TearDown resets before it removes the
        // clock, so both resets run with a clock in place.
        TavStudioTimeScale::clock.install(&app->clock());
        TavStudioTimeScale::reset();
        com::oru::ai::BattleFieldPositionHandler::Instance().reset();
        FightView::guide.install(&guide);
        FightDataLoader::roleBuilder.install(&roles);
        CacheHooks::store.install(&store);
        // The built-in battle roles and their models.
        resRows.emplace([](std::int64_t id) -> std::optional<com::oru::manager::ResItem> {
            const auto place = com::oru::manager::ResourcePositionType::Resources;
            for (int role : {10001, 10002, 20001})
                if (id == 1100000000000000000LL + role)
                    return com::oru::manager::ResItem{id, place, "Configure/thrift/Role/" + std::to_string(role)};
            for (int model : {1201, 1202, 1301})
                if (id == com::oru::manager::ModelManager::modelResId(model))
                    return com::oru::manager::ResItem{id, place, "Role/Models/" + std::to_string(model)};
            return std::nullopt;
        });
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        // The built-in screen table: the battle, loading and result screens' rows.
        ASSERT_TRUE(com::oru::data::ScenePrefabManager::Instance().LoadBuiltIn());
    }
    void TearDown() override {
        // The screen goes first, while the loader, guide and store it may use on its way out are
        // still installed. The check of sm covers a SetUp that stopped before the manager was
        // there.
        if (sm && sm->getSceneViewer(screens::kBattle)) sm->getSceneViewer(screens::kBattle)->node().destroyNow();
        app->step();
        loader.ClearAll(false);
        // The cache is static too: a record left here would be taken by the next test as a fight
        // that had already arrived.
        GameCache::fightResp = nullptr;
        FightView::guide.reset();
        FightDataLoader::roleBuilder.reset();
        CacheHooks::store.reset();
        com::oru::manager::ResMgr::reset();
        com::oru::manager::TempleteManager::Instance().reset();
        com::oru::ai::RoleUIResources::clear();
        com::oru::ai::BattleFieldPositionHandler::Instance().reset();
        TavStudioTimeScale::reset();
        TavStudioTimeScale::clock.reset();
        FrameworkTest::TearDown();
    }

    // The record arrives: the manager keeps it and asks for the battle screen behind the
    // battle loading overlay, which opens the screen and hands it the record.
    FightView* arrive(std::shared_ptr<PlayerFightResponse> fight) {
        // Returns the screen once it holds this very record, or null when that takes more than ten
        // seconds of app time. Records are compared by pointer, so a screen still showing an
        // earlier fight with the same id does not count.
        com::varn::data::cache::GameCache::fightResp = fight;
        sm->processFightResponse();
        // Style 9 is the battle loading overlay; the line-up overlay used by the last two tests is
        // style 10.
        EXPECT_EQ(sm->LoadingType(), 9);
        FightView* view = nullptr;
        until([&] {
            view = sm->getSceneViewer<FightView>(screens::kBattle);
            return view && view->Response() == fight;
        }, 10);
        // Checked again because the wait may run out with a screen that is open but was never
        // handed the record.
        return view && view->Response() == fight ? view : nullptr;
    }
    com::oru::ai::FightResultOperationScript2* result() {
        // Null as long as the result screen is not open, so the tests also use it to ask whether
        // the fight has ended.
        return sm->getSceneViewer<com::oru::ai::FightResultOperationScript2>(screens::kFightResult);
    }
    std::string text(const char* path) {
        auto* view = sm->getSceneViewer<FightView>(screens::kBattle);
        platform::Node* n = view ? view->node().find(path) : nullptr;
        auto* l = n ? n->getComponent<platform::ui::Label>() : nullptr;
        return l ? l->text : "<none>";
    }
    // Steps the app by 0.05 seconds until the condition holds, so a limit of 10 means about 200
    // frames and no real waiting. The condition is tested before the first step and once more
    // after the last, so a state already reached costs no time.
    bool until(const std::function<bool()>& done, double limit) {
        for (double s = 0; s < limit; s += 0.05) {
            if (done()) return true;
            app->step(0.05);
        }
        return done();
    }
    // Closes the battle and result screens, as leaving the result does.
    void closeScreens() {
        // Screens that are not open are skipped, so this also serves cases whose result never came
        // up. The step afterwards lets the app settle before the next case opens the battle screen
        // anew.
        for (int id : {screens::kBattle, screens::kFightResult, screens::kLoading})
            if (auto* v = sm->getSceneViewer(id)) v->node().destroyNow();
        app->step();
    }
    // Asks for activity through all parents, so a node inside a hidden panel counts as hidden. A
    // missing screen or node also gives false, which is why a path is best checked with a true
    // expectation somewhere as well.
    bool shown(const char* path) {
        auto* view = sm->getSceneViewer<FightView>(screens::kBattle);
        platform::Node* n = view ? view->node().find(path) : nullptr;
        return n && n->activeInHierarchy();
    }
    SceneManager* sm = nullptr;
    std::optional<tk::test::ResRows> resRows;
};

// A fight without roles: it ends as soon as it is set.
std::shared_ptr<PlayerFightResponse> emptyFight(int id) {
    // Names, capacities, line-ups and actions stay unset, so this also exercises the screen's
    // handling of absent values. General 9 with a won fight is what the guide later reports as
    // "general 9 1".
    auto f = std::make_shared<PlayerFightResponse>();
    f->setId(id);
    f->setIsSucc(true);
    f->setGeneral_id(9);
    return f;
}

// Follows one record from arrival to result. The checks on banners and cameras call the actors'
// hooks by hand in the middle of the fight, since they need the roles and the field to be alive.
TEST_F(FightViewTest, AShortFightPlaysToItsResultWithTheNamesCapacitiesAndBarsShown) {
    FightView* view = arrive(shortFight(7001));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(text("Top/AttName"), "曹军");
    EXPECT_EQ(text("Top/TargetName"), "黄巾");
    EXPECT_EQ(text("Top/AttCapacity"), "12800");
    EXPECT_EQ(text("Top/TargetCapacity"), "9400");
    EXPECT_EQ(text("Top/FightId"), "7001");
    ASSERT_NE(loader.Controller, nullptr) << "the battlefield was built";
    EXPECT_NE(loader.Controller->scene2DObj.get(), nullptr) << "with its backdrop";
    ASSERT_EQ(loader.Roles().size(), 3u);
    // Every general carries a bar of the battle screen.
    for (auto* role : loader.Roles()) {
        // The listener is held by its interface; the cast proves that the bar is the real widget
        // of the screen and not some other listener.
        auto* bar = dynamic_cast<com::oru::ai::RoleCoreUI*>(role->_Host()->_Data()->UIListener());
        ASSERT_NE(bar, nullptr) << role->_Host()->_Data()->InstanceId;
        EXPECT_EQ(bar->node().parent(), view->roleUIRoot.get());
    }
    // The actors' hooks reach the real screen and field: a skill-part banner on the acting
    // side, and a screen block that swaps the field's cameras until it is cancelled.
    using hooks = com::oru::ai::AIEventDelegate;
    // Role 1 belongs to the attackers and role 3 to the target, so the first banner must hang on
    // the left anchor and the second on the right.
    hooks::onShowSkillPartName(loader.GetRole(1), "火攻", 1);
    hooks::onShowSkillPartName(loader.GetRole(3), "落石", 1);
    ASSERT_EQ(view->banners().size(), 2u);
    EXPECT_EQ(view->banners()[0]->node().parent(), view->leftAnchor.get());
    EXPECT_EQ(view->banners()[0]->label->text, "火攻");
    EXPECT_EQ(view->banners()[1]->node().parent(), view->rightAnchor.get());
    auto* field = loader.Controller;
    // The second argument switches the block: 1 starts it, which turns the black camera on and the
    // main one off, and 2 cancels it and swaps them back.
    hooks::onProcessBlock(loader.GetRole(1), 1, 0, 0, 0, 0);
    EXPECT_TRUE(field->blackCamera->enabled());
    EXPECT_FALSE(field->mCamera->enabled());
    hooks::onProcessBlock(loader.GetRole(1), 2, 0, 0, 0, 0);
    EXPECT_FALSE(field->blackCamera->enabled());
    EXPECT_TRUE(field->mCamera->enabled());
    // The built-in models lack the attack clips: each step is closed by the bounded wait.
    ASSERT_TRUE(until([&] { return result() != nullptr; }, 120)) << "the fight reaches its result";
    // One call with the record's general, 501, and 1 for the won fight. No tutorial step is asked
    // for, because the record carries no borrowed generals.
    EXPECT_EQ(guide.calls, (std::vector<std::string>{"general 501 1"}));
    EXPECT_EQ(result()->Response(), view->Response());
    // The pointer is kept to show that five more seconds neither replace the result screen nor
    // notify the guide a second time.
    auto* first = result();
    app->advance(5);
    EXPECT_EQ(result(), first) << "the result opens once";
    EXPECT_EQ(guide.calls.size(), 1u);
}

TEST_F(FightViewTest, TheBackdropFollowsTheSceneAndTheResultButtonItsDelay) {
    struct Case {
        int scene;
        int fightTime;
        bool replay;
        std::string backdrop;
        double buttonAfter;
    };
    // Scenes 0, 100 and 101 share the first backdrop, 107 and 500 the seventh. The button waits
    // for the record's fight time in seconds, 12 for scene 100, and for half a second when that
    // time is 0.
    for (const Case& c : std::vector<Case>{{0, 0, false, "Scene - 1", 0.5},
                                           {100, 12, false, "Scene - 1", 12},
                                           {101, 3, false, "Scene - 1", 3},
                                           {107, 0, true, "Scene - 7", 0.5},
                                           {500, 1, false, "Scene - 7", 1}}) {
        SCOPED_TRACE(c.scene);
        // The id is derived from the scene, 100 to 600, so each case arrives as a different fight.
        auto fight = emptyFight(100 + c.scene);
        fight->setScene(c.scene);
        fight->setFight_time(c.fightTime);
        fight->setIsPass(c.replay);
        FightView* view = arrive(fight);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(loader.Controller, nullptr);
        ASSERT_NE(loader.Controller->scene2DObj.get(), nullptr);
        EXPECT_EQ(loader.Controller->scene2DObj->name(), c.backdrop);
        EXPECT_EQ(loader.Controller->scene2DObj->parent(), loader.Controller->sceneRoot.get());
        // Its scenery: the dust travels with the battle camera, the foreground that stands
        // before the camera in wave 0 is hidden (and shows in another wave), its fog is on.
        auto* scenery = loader.Controller->scene2DObj->getComponent<com::oru::ai::ScenesCacheElements>();
        ASSERT_NE(scenery, nullptr);
        EXPECT_EQ(com::oru::ai::ScenesCacheElements::Instance, scenery);
        ASSERT_EQ(scenery->Cameraparticles.size(), 1u);
        ASSERT_NE(scenery->Cameraparticles[0].get(), nullptr);
        EXPECT_EQ(scenery->Cameraparticles[0]->parent(), &loader.Controller->mCamera->node());
        EXPECT_EQ(scenery->Cameraparticles[0]->localPosition(), (platform::Vec3{0, 0, 0}));
        ASSERT_EQ(scenery->NeedHideObjs.size(), 1u);
        EXPECT_FALSE(scenery->NeedHideObjs[0]->activeSelf());
        // Wave 0 hid the foreground when the field was built; asking for wave 1 must bring it
        // back, so the hiding is tied to the wave and is not permanent.
        com::oru::fight::showWaveScenery(*scenery, 1);
        EXPECT_TRUE(scenery->NeedHideObjs[0]->activeSelf());
        ASSERT_NE(com::oru::ai::SelectFog::Instance, nullptr);
        // Kept very short because the button's delay is already running. For a delay of 0.5 the
        // time since arrival is about 0.01 + 0.4 = 0.41 at the first check below and 0.61 at the
        // second, on either side of the limit.
        app->step(0.01);  // the backdrop's first frame
        EXPECT_TRUE(app->scene().fog().enabled);
        EXPECT_EQ(app->scene().fog().color, com::oru::ai::SelectFog::Instance->color);
        EXPECT_EQ(app->scene().fog().end, 90);
        // A replay leaves the button as the template has it until its delay.
        EXPECT_EQ(shown("BtnSeeResult"), c.replay);
        app->advance(c.buttonAfter - 0.1);
        // A replay is left out here, as its button was visible from the start and only has to be
        // visible still after the delay.
        if (!c.replay) {
            EXPECT_FALSE(shown("BtnSeeResult"));
        }
        app->advance(0.2);
        EXPECT_TRUE(shown("BtnSeeResult"));
        closeScreens();
    }
}

// Feeds the open screen a series of records through Response and checks which one is shown and
// which one is kept aside. The result must then report the normal fight, although a strategy fight
// was the last one on the field.
TEST_F(FightViewTest, AStrategyFightOverANormalOneSetsItAsideUntilTheFightEndsAndTheLosersAreHidden) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won);
        FightView* view = arrive(shortFight(7001, won));
        ASSERT_NE(view, nullptr);
        auto normal = view->Response();
        // The same id as a strategy fight simply replaces it.
        auto same = shortFight(7001, won);
        // Both records carry id 7001, so there is no other fight to return to and nothing is set
        // aside.
        same->setIsFightStrategy(1);
        view->Response(same);
        EXPECT_EQ(view->Response(), same);
        EXPECT_EQ(view->TempResponse(), nullptr);
        // Puts the normal fight back, so that the strategy fight 7002 now meets a record with a
        // different id.
        view->Response(normal);
        auto strategy = shortFight(7002, won);
        strategy->setIsFightStrategy(1);
        view->Response(strategy);
        EXPECT_EQ(view->Response(), strategy);
        EXPECT_EQ(view->TempResponse(), normal);
        EXPECT_TRUE(strategy->IsPass()) << "played as a replay";
        EXPECT_EQ(text("Top/FightId"), "7002");
        // A second strategy fight does not overwrite what was set aside.
        auto second = shortFight(7003, won);
        // What is on the screen is now 7002, itself a strategy fight. Setting that one aside would
        // lose the normal fight 7001, which the result still needs.
        second->setIsFightStrategy(1);
        view->Response(second);
        EXPECT_EQ(view->TempResponse(), normal);

        // Leaving early is refused until OnBeginFight has set isEndPlayLoad; the same call a few
        // lines below then opens the result.
        view->OnResult();
        EXPECT_EQ(result(), nullptr) << "the button does nothing before playing starts";
        view->OnBeginFight();  // no strategies: playing starts at once
        EXPECT_TRUE(view->isEndPlayLoad);
        view->OnResult();
        ASSERT_NE(result(), nullptr);
        // The result receives the record that was set aside, 7001, and not 7003, which was shown
        // last.
        EXPECT_EQ(result()->Response(), normal);
        EXPECT_TRUE(loader.IsPause);
        // Team numbers start at 1: a won fight hides team 2 and a lost one team 1.
        const std::uint8_t losing = won ? 2 : 1;
        // Only the last fight's roles are on the field.
        ASSERT_EQ(loader.Roles().size(), 3u);
        // Five records were set on this screen, each with three roles. Finding three children
        // under the role root shows that the earlier ones were removed and not merely forgotten by
        // the loader.
        EXPECT_EQ(com::oru::ai::TGFC_RoleRoot::Root(app->scene())->childCount(), 3u);
        for (auto* role : loader.Roles())
            EXPECT_EQ(role->node().activeSelf(), role->_Host()->_Team()->teamId != losing)
                << role->_Host()->_Data()->InstanceId;
        closeScreens();
    }
}

// The stored key marks that the step was already given. The step is asked for when the fight has
// borrowed generals and the key is absent, and the result opens at once unless that step really
// starts.
TEST_F(FightViewTest, BorrowedGeneralsGoThroughTheTutorialStepOnceUnlessItCannotStart) {
    struct Case {
        const char* name;
        bool borrowed;
        bool keyStored;
        bool stepStarts;
        bool resultOpens;
    };
    // In the last case the step is asked for but the guide answers false. The result must open
    // then, or the player would be left in a finished battle.
    for (const Case& c : std::vector<Case>{{"no borrowed generals", false, false, true, true},
                                           {"first borrowed fight", true, false, true, false},
                                           {"borrowed before", true, true, true, true},
                                           {"step missing", true, false, false, true}}) {
        SCOPED_TRACE(c.name);
        guide.calls.clear();
        guide.starts = c.stepStarts;
        // The store is shared by the cases, so a key written during one of them would turn the
        // next into "borrowed before".
        store.removeAll();
        if (c.keyStored) store.setInt("borrowGeneral", 1);
        auto fight = emptyFight(300);
        // The list is present but empty: its mere presence makes the fight a borrowed one, while
        // the other cases leave it null.
        if (c.borrowed)
            fight->setBorrowGeneralList(
                std::make_shared<std::vector<std::shared_ptr<com::varn::messages::BorrowGeneralResponse>>>());
        ASSERT_NE(arrive(fight), nullptr);
        app->advance(0.5);  // the natural end of a fight without roles
        std::vector<std::string> expected{"general 9 1"};
        // The method name travels with the step. The general's call comes first in the list, so
        // the order of the two is checked as well.
        if (c.borrowed && !c.keyStored) expected.push_back("step 30030 OnShowResult");
        EXPECT_EQ(guide.calls, expected);
        EXPECT_EQ(result() != nullptr, c.resultOpens);
        if (result()) {
            EXPECT_EQ(result()->Response()->Id(), 300);
        }
        closeScreens();
    }
}

// One attribute map belongs to the attacker's strategy and a second one to the restraint. The
// cases vary just the restraint flag and check how the second map is divided between the two
// panels.
TEST_F(FightViewTest, TheIntroductionShowsCardsAndSplitsTheRestraintBetweenThePanels) {
    using Map = protocol::OrderedMap<uint8_t, int32_t>;
    auto map = [](std::vector<std::pair<int, int>> entries) {
        auto m = std::make_shared<Map>();
        for (auto [k, v] : entries) m->insert_or_assign(static_cast<uint8_t>(k), v);
        return m;
    };
    // The shown lines of a panel of the screen's template, and its title, name and icon.
    auto lines = [&](FightView& view, const char* panel) {
        // Rows that are switched off are skipped, so the size of the list also proves that no
        // unused row of the four stays visible.
        std::vector<std::string> out;
        for (int i = 0; i < 4; ++i) {
            const std::string line = std::string(panel) + "/Body/Line" + std::to_string(i);
            if (view.node().find(line)->activeSelf()) out.push_back(text((line + "/Label").c_str()));
        }
        return out;
    };
    auto frame = [&](FightView& view, const char* panel) {
        const std::string body = std::string(panel) + "/Body/";
        auto* icon = view.node().find(body + "Icon");
        return (icon->activeSelf() ? icon->getComponent<platform::ui::Sprite>()->spriteName : std::string("no icon")) +
               " " + text((body + "Title").c_str()) + " " + text((body + "Name").c_str());
    };
    // Where a panel's background stands on the screen.
    auto placed = [&](FightView& view, const char* panel) {
        // Converts the world position into the battle screen's own space, so the expected offsets
        // do not depend on where the screen node stands.
        auto* back = view.node().find(std::string(panel) + "/Body/Back");
        return view.node().inverseTransformPoint(back->position());
    };
    struct Case {
        const char* name;
        int restrain;
        std::vector<std::string> mine, theirs;
        const char* mineTitle;
        const char* theirTitle;
    };
    // The restraint map holds 1: 50, 2: -30 and 3: 0. Gains go to the side that restrains, here
    // +50, and the rest to the restrained side, where zero is listed without a sign. With flag 0
    // that map is not shown at all and just the attacker's own +10 remains.
    for (const Case& c : std::vector<Case>{
             {"attacker restrains", 1, {"+10兵力", "+50武力"}, {"-30智力", "0统帅"}, "[00ff00][克敌]", "[ff0000][被克]"},
             {"defender restrains", 2, {"+10兵力", "-30智力"}, {"+50武力", "0统帅"}, "[ff0000][被克]", "[00ff00][克敌]"},
             {"no restraint", 0, {"+10兵力"}, {}, "[ffffff][未克制]", "[ffffff][未克制]"}}) {
        SCOPED_TRACE(c.name);
        auto fight = emptyFight(500);
        fight->setAttacker_strategy(31);
        fight->setTarget_strategy(32);
        fight->setAttacker_strategy_icon(131);
        fight->setAttacker_strategy_name(std::string("火计"));
        fight->setTarget_strategy_icon(132);
        fight->setTarget_strategy_name(std::string("水淹"));
        fight->setStrategy_restrain(static_cast<uint8_t>(c.restrain));
        fight->setAttackerStrategyAttributeMap(map({{4, 10}}));
        fight->setRestrainStrategyAttributeMap(map({{1, 50}, {2, -30}, {3, 0}}));
        FightView* view = arrive(fight);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(shown("Strategy/Attacker"));
        EXPECT_FALSE(shown("Strategy/Defender"));
        view->OnBeginFight();
        // A second call must not add rows or restart the panels; the exact lists below would show
        // doubled lines.
        view->OnBeginFight();  // shown once
        ASSERT_TRUE(shown("Strategy/Attacker"));
        ASSERT_TRUE(shown("Strategy/Defender"));
        EXPECT_EQ(lines(*view, "Strategy/Attacker"), c.mine);
        EXPECT_EQ(lines(*view, "Strategy/Defender"), c.theirs);
        EXPECT_EQ(frame(*view, "Strategy/Attacker"), std::string("131 ") + c.mineTitle + " 火计");
        EXPECT_EQ(frame(*view, "Strategy/Defender"), std::string("132 ") + c.theirTitle + " 水淹");
        auto sprite = [&](const char* path) { return view->node().find(path)->getComponent<platform::ui::Sprite>()->spriteName; };
        EXPECT_EQ(sprite("Cards/Attacker"), "31");
        EXPECT_EQ(sprite("Cards/Defender"), "32");
        // With attribute lines shown, playing starts again a second later, clearing an end.
        view->isEndFight = true;
        app->advance(0.9);
        EXPECT_TRUE(view->isEndFight);
        app->advance(0.2);
        EXPECT_FALSE(view->isEndFight);
        // The panels have slid in and stand on their sides, clear of each other.
        EXPECT_NEAR(placed(*view, "Strategy/Attacker").x, -420, 1);
        EXPECT_NEAR(placed(*view, "Strategy/Defender").x, 420, 1);
        EXPECT_NEAR(placed(*view, "Strategy/Attacker").y, placed(*view, "Strategy/Defender").y, 1);
        closeScreens();
        // The battle goes with its screen.
        EXPECT_EQ(loader.Controller, nullptr);
        EXPECT_TRUE(loader.Roles().empty());
        EXPECT_EQ(loader.Response(), nullptr);
    }
}

// The empty record never sets a capacity. The labels have to show a zero and stay visible, not
// keep the template's text or vanish.
TEST_F(FightViewTest, AFightWithoutCapacitiesShowsZeroForBothSides) {
    ASSERT_NE(arrive(emptyFight(401)), nullptr);
    for (const char* path : {"Top/AttCapacity", "Top/TargetCapacity"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(text(path), "0");
        EXPECT_TRUE(shown(path));
    }
}

TEST_F(FightViewTest, TheControlsChangeOnlyTheirValuesAndLabels) {
    FightView* view = arrive(emptyFight(400));
    ASSERT_NE(view, nullptr);
    std::vector<std::string> speeds;
    // Four presses make a full round: the factor halves from 1 to 0.5, 0.25 and 0.125, and the
    // fourth returns it to 1.
    for (int i = 0; i < 4; ++i) {
        view->OnSpeed();
        speeds.push_back(text("Controls/BtnSpeed/Label"));
    }
    EXPECT_EQ(speeds, (std::vector<std::string>{"加速0.5", "加速0.25", "加速0.125", "加速1"}));
    // The label names what the next press will do, so it offers to show the skills while they are
    // hidden. This switch writes nothing to the store, unlike the one for soldiers below.
    view->OnSkipSkill();
    EXPECT_EQ(text("Controls/BtnSkipSkill/Label"), "显示技能");
    view->OnSkipSkill();
    EXPECT_EQ(text("Controls/BtnSkipSkill/Label"), "隐藏技能");
    EXPECT_FALSE(store.has("hideSoliderUISetting"));
    // Showing soldiers is already the state, so the call has to leave the store untouched; an
    // absent key still means that the player never chose.
    view->OnHideSoliderUI(false);  // no change: nothing stored
    EXPECT_FALSE(store.has("hideSoliderUISetting"));
    view->OnHideSoliderUI(true);
    // The default of -1 separates a missing key from a stored 0, which matters when the switch
    // goes back to 0 below.
    EXPECT_EQ(store.getInt("hideSoliderUISetting", -1), 1);
    EXPECT_EQ(text("Controls/HideSolider/Label"), "显示");
    view->OnHideSoliderUI(false);
    EXPECT_EQ(store.getInt("hideSoliderUISetting", -1), 0);
    EXPECT_EQ(text("Controls/HideSolider/Label"), "隐藏");
    EXPECT_DOUBLE_EQ(app->clock().timeScale(), 1.0) << "the playback's pace is not the controls'";
}

// Draws the battlefield and the interface into one picture and compares it with a stored image.
// Anything that changes the frame, such as screen size, clear colour or elapsed time, has to stay
// fixed.
TEST_F(FightViewTest, BothStrategyPanelsOverTheBattlefieldAfterTheLineUpOverlay) {
    platform::render::FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.open(&error)) << error;
    platform::render::RecordingRenderer renderer;
    platform::render::AtlasLibrary atlases;
    app->app().setScreenSize(1200, 800);
    app->app().setClearColor({0.36f, 0.42f, 0.3f, 1});
    platform::ui::UISystem ui(app->app(), renderer, fonts, atlases);
    platform::world::WorldView world(app->scene());
    // The world is filled in as a scene pass of the UI system, so the battlefield and the panels
    // over it end up in the same frame.
    ui.addScenePass([&](platform::render::DrawList& list) { world.fill(list); });
    auto fight = shortFight(7101);
    tk::test::giveStrategies(*fight, 2);
    // The line-up overlay opens the screen, hands it the record and shows its introduction.
    GameCache::fightResp = fight;
    // The lock item is added by hand because arrive goes through the manager's usual path, which
    // puts up style 9; this test needs style 10.
    SceneManager::LockSceneItem item;
    item.setSceneId(screens::kBattle);
    item.setStyle(10);
    sm->AddLockScene(item);
    FightView* view = nullptr;
    ASSERT_TRUE(until([&] {
        view = sm->getSceneViewer<FightView>(screens::kBattle);
        return view && view->isBegin && !sm->getSceneViewer(screens::kLoading);
    }, 20));
    // One second in 30 equal frames, enough for the panels to finish sliding in, so the picture is
    // taken at rest.
    app->stepFrames(30, 1.0 / 30);
    EXPECT_TRUE(shown("Strategy/Attacker"));
    EXPECT_TRUE(shown("Strategy/Defender"));
    EXPECT_EQ(text("Strategy/Defender/Body/Line1/Label"), "+15法攻");
    // The comparison returns a description of the difference, and an empty string when the
    // pictures match.
    EXPECT_EQ(tk::test::compareWithGolden(app->app(), std::filesystem::path(TK_VIEW_GOLDEN_DIR) / "battle_strategies.png"),
              "");
}

// A hero dungeon fight, with the shipped lock table: the request puts the line-up overlay up
// at once, which waits for the fight that answers it (not the earlier one the cache still
// holds); the answer's record fills both line-ups and starts the battle with both strategy panels.
TEST_F(FightViewTest, AHeroFightWaitsBehindTheLineUpOfTheFightThatAnswersIt) {
    using com::varn::data::cache::lockscene::LockSceneManager;
    // Reads the lock table from the built-in data instead of a copy in the test, so a change to
    // that table which breaks this flow shows up here.
    std::ifstream file(com::oru::manager::DataSources::builtinDataRoot() / "json/Lock.json");
    const std::string shipped((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto document = platform::lang::parseJson(shipped, nullptr, nullptr);
    ASSERT_TRUE(document) << "the built-in lock table";
    auto& locks = LockSceneManager::instance();
    // The table and the queue are shared by the whole process, so both are emptied before the test
    // puts in its own items and host.
    locks.reset();
    locks.SetItems(LockSceneManager::parse(*document));
    auto& queue = com::varn::io::QueueCache::instance();
    queue.clearForTests();
    com::varn::manager::ManagerLockHost host;
    queue.setLockSceneHost(&host);
    // A failed ASSERT returns from the test at once, so the clean-up sits in a destructor. It is
    // declared after the host and therefore runs before the host is destroyed, which keeps the
    // queue from holding a dead pointer.
    struct Restore {
        ~Restore() {
            com::varn::io::QueueCache::instance().setLockSceneHost(nullptr);
            com::varn::io::QueueCache::instance().clearForTests();
            LockSceneManager::instance().reset();
        }
    } restore;

    // The old record gets names of its own, so if the overlay took it by mistake the name checks
    // would show which fight it used.
    auto earlier = shortFight(6001);
    earlier->setAttackerName(std::string("前军"));
    earlier->setTargetName(std::string("旧敌"));
    GameCache::fightResp = earlier;
    com::varn::io::RequestFactory::GetBossDungeonRequest(2, 10000, 2, 8801, false);
    const auto sent = drainRequests(queue);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 42);
    EXPECT_EQ(sent[0].fields["type"], 2);
    EXPECT_EQ(sent[0].fields["general_id"], 8801);
    EXPECT_EQ(sent[0].fields["dungeonMapID"], 2);
    // The overlay is already up before any answer exists: sending the request alone put it there.
    EXPECT_EQ(sm->LoadingType(), 10);
    auto* loading = sm->getSceneViewer<com::varn::manager::LoadingViewScript>(screens::kLoading);
    ASSERT_NE(loading, nullptr);
    auto* lineUp = dynamic_cast<com::varn::manager::LoadingFightViewer2*>(loading->Viewer());
    ASSERT_NE(lineUp, nullptr) << "the line-up overlay's template";
    auto name = [&](const char* side) {
        platform::Node* n = lineUp->node().find(std::string(side) + "/Name");
        auto* l = n ? n->getComponent<platform::ui::Label>() : nullptr;
        return l ? l->text : "<none>";
    };
    // Long enough for the overlay to read the cache if it were going to. Empty names show that it
    // ignored the earlier record, and the absent battle screen that it did not start that fight
    // either.
    app->step(1.5);  // faded to black and slid in: nothing of the earlier fight, no battle yet
    EXPECT_EQ(name("Attacker"), "");
    EXPECT_EQ(name("Defender"), "");
    EXPECT_EQ(sm->getSceneViewer(screens::kBattle), nullptr);

    // The answer: the dispatcher releases the lock, then routes the record.
    auto fight = shortFight(7102);
    tk::test::giveStrategies(*fight, 2);
    // The cache is emptied before the lock is released, so at that moment there is no record to
    // pick up; the new one is stored afterwards and then announced.
    GameCache::fightResp = nullptr;
    if (locks.isUnlock(26, 99)) sm->UnLockNetData();
    com::varn::data::cache::GameCache::fightResp = fight;
    sm->processFightResponse();
    EXPECT_EQ(sm->LoadingType(), 10) << "the line-up overlay stays, no second overlay";
    // The same viewer object must still be there. A replaced overlay would begin its entrance
    // again in front of the player.
    EXPECT_EQ(loading->Viewer(), lineUp);
    EXPECT_EQ(name("Attacker"), "曹军");
    EXPECT_EQ(name("Defender"), "黄巾");
    FightView* view = nullptr;
    ASSERT_TRUE(until([&] {
        view = sm->getSceneViewer<FightView>(screens::kBattle);
        // Waits for both ends of the hand-over: the battle has begun its introduction and the
        // overlay has left the screen.
        return view && view->isBegin && !sm->getSceneViewer(screens::kLoading);
    }, 10));
    EXPECT_EQ(view->Response(), fight);
    app->stepFrames(30, 1.0 / 30);
    EXPECT_TRUE(shown("Strategy/Attacker"));
    EXPECT_TRUE(shown("Strategy/Defender"));
    EXPECT_EQ(text("Strategy/Defender/Body/Line1/Label"), "+15法攻");
}

}  // namespace
}  // namespace tk::test
