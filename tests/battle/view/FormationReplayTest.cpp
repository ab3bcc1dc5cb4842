// The battle screen in its 2D form as the client opens it: a fight record cached by the scene
// manager opens screen 50106 (whose row names the formation template) behind the 2D loading
// overlay, the formations of the built-in unit templates play the record action by action, and
// the end reaches the tutorial engine and the result screen. Also: the cases where a record
// would leave the replay waiting for good, the leader-killed hold, the speed and skip buttons,
// the strategy panels and the replay from the start, and the screen's picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/view/formation/FightQueueScript.h"
#include "battle/view/formation/FormationClasses.h"
#include "battle/view/result/FightResultOperationScript2.h"
#include "battle/view/result/ResultClasses.h"
#include "battle/view/screen/FightView.h"
#include "battle/view/ui/ViewUIClasses.h"
#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "framework/Color_.h"
#include "framework/FrameworkFixture.h"
#include "framework/LoadingViews.h"
#include "framework/widgets/WidgetClasses.h"
#include "platform/render/Atlas.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "platform/world/WorldClasses.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"
#include "StrategyFight.h"
#include "support/Golden.h"
#include "game/GameClasses.h"

namespace tk::test {
namespace {

using com::oru::ai::FightAction;
using com::oru::ai::FightQueueScript;
using com::oru::ai::FightSoliderScript;
using com::oru::ai::FightView;
using com::varn::data::cache::CacheHooks;
using com::varn::data::cache::GameCache;
using com::varn::messages::FightActionResponse;
using com::varn::messages::FightFriendDataResponse;
using com::varn::messages::HarmTargetResponse;
using com::varn::messages::PlayerFightResponse;
using Side = protocol::OrderedMap<uint8_t, std::shared_ptr<FightFriendDataResponse>>;
using Attributes = protocol::OrderedMap<uint8_t, int32_t>;

// Records the tutorial calls the battle screen makes, as strings in call order, so a test can
// compare both arguments and sequence. The value of starts is what activeGuideFromOutside()
// answers: with true the screen leaves the result closed until it gets the message named in the
// call, with false it goes on to the result by itself.
struct Guide : com::oru::ai::IFightGuide {
    std::vector<std::string> calls;
    bool starts = false;
    void setGeneralId(int id, int state) override {
        calls.push_back("general " + std::to_string(id) + " " + std::to_string(state));
    }
    bool activeGuideFromOutside(int step, platform::Node*, const std::string& method) override {
        calls.push_back("step " + std::to_string(step) + " " + method);
        return starts;
    }
};

// Units by map key: {key, instance id, hp}.
std::shared_ptr<Side> side(std::vector<std::tuple<int, int, int>> units) {
    auto map = std::make_shared<Side>();
    for (auto [key, id, hp] : units) {
        auto u = std::make_shared<FightFriendDataResponse>();
        u->setRole_instance_id(id);
        u->setRole_name("将" + std::to_string(id));
        u->setCategory(10);
        u->setImage(10);
        u->setMaxHp(hp);
        u->setHp(hp);
        // Units start with 20 anger and action() carries 60 for the attacker, so a unit found at
        // 60 must have taken the value from the action and not from its set-up.
        u->setDander(20);
        map->insert_or_assign(static_cast<uint8_t>(key), u);
    }
    return map;
}

// Builds one strike. Damage is signed and a loss is negative: {11, -100} takes a unit of 1000 hp
// to 900. The target and the hit list are set independently, so a test can name a target that is
// not on the field while the hits still land on units that are.
std::shared_ptr<FightActionResponse> action(int attacker, int target, std::vector<std::pair<int, int>> hits,
                                            int skill = 0) {
    auto a = std::make_shared<FightActionResponse>();
    a->setOpType(1);
    a->setAttackerObjectID(attacker);
    a->setTargetObjectID(target);
    a->setSkillID(skill);
    a->setAttackerDander(60);
    auto list = std::make_shared<std::vector<std::shared_ptr<HarmTargetResponse>>>();
    for (auto [id, damage] : hits) {
        auto hit = std::make_shared<HarmTargetResponse>();
        hit->setTargetObjectID(id);
        hit->setDamageHp(damage);
        list->push_back(hit);
    }
    a->setHarmTargetList(list);
    return a;
}

// Two against two: unit 1 strikes unit 11 for 100, unit 12 strikes unit 2 for 50.
std::shared_ptr<PlayerFightResponse> twoActions(int id) {
    auto f = std::make_shared<PlayerFightResponse>();
    f->setId(id);
    f->setAttackerName(std::string("曹军"));
    // The bracketed prefix has the form of a colour tag. It makes a label that reads markup in
    // player names give itself away, because the name has to appear with the brackets intact.
    f->setTargetName(std::string("[ff0000]黄巾"));
    f->setAttacker_fighting_capacity(12800);
    f->setTarget_fighting_capacity(9400);
    f->setGeneral_id(501);
    f->setIsSucc(true);
    f->setAttackerFriend(side({{0, 1, 1000}, {1, 2, 1000}}));
    // The second defender has map key 4 but is the second entry, so its place in fssEnemy() is 1
    // while its cell is 4. Mixing up list index and cell number therefore shows in the tests.
    f->setTargetFriend(side({{0, 11, 1000}, {4, 12, 1000}}));
    f->setFightActionList(std::make_shared<std::vector<std::shared_ptr<FightActionResponse>>>(
        std::vector<std::shared_ptr<FightActionResponse>>{action(1, 11, {{11, -100}}), action(12, 2, {{2, -50}})}));
    return f;
}

// Runs the replay inside the real scene manager, with the battle screen and its overlay pointed at
// their 2D templates. A test passes a record to arrive(), moves simulated time on with until() or
// advance(), and reads the view. The record cache, guide and store are global hooks, so TearDown
// has to clear them before the next test.
class FormationReplayTest : public FrameworkTest {
protected:
    Guide guide;
    platform::store::MemoryKeyValueStore store;
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    SceneManager* sm = nullptr;

    void SetUp() override {
        FrameworkTest::SetUp();
        framework::registerWidgetClasses(app->classes());
        com::varn::manager::registerLoadingClasses(app->classes());
        platform::world::registerWorldClasses(app->classes());
        com::oru::ai::registerBattleViewUIClasses(app->classes());
        com::oru::ai::registerResultClasses(app->classes());
        // The result screen's buttons carry the tutorial's hooks.
        com::varn::game::registerGameClasses(app->classes());
        com::oru::ai::registerFormationClasses(app->classes());
        // Both hooks get the address of a fixture member, so TearDown must take them out before
        // the fixture dies. They are in place before wake(0), so nothing the scene manager does
        // from then on meets an empty hook.
        FightView::guide.install(&guide);
        CacheHooks::store.install(&store);
        app->app().setScreenSize(1200, 800);
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        // The built-in tables, with the battle screen and its overlay in their 2D form.
        auto& screensTable = com::oru::data::ScenePrefabManager::Instance();
        ASSERT_TRUE(screensTable.LoadBuiltIn());
        retarget(screensTable, screens::kBattle, "Prefabs/battle/FightQueue");
        auto& components = com::oru::data::ComponentPrefabManager::Instance();
        ASSERT_TRUE(components.LoadBuiltIn());
        retarget(components, 8103, "Prefabs/lock/LoadingFightJunChe");
    }
    void TearDown() override {
        // The screen is destroyed, and one step run, while the guide, the store and the cached
        // record are still in place, so whatever it does on its way out finds them. The test on sm
        // covers a SetUp that stopped before the manager existed, since TearDown runs then too.
        if (sm && sm->getSceneViewer(screens::kBattle)) sm->getSceneViewer(screens::kBattle)->node().destroyNow();
        app->step();
        ui.reset();
        GameCache::fightResp = nullptr;
        FightView::guide.reset();
        CacheHooks::store.reset();
        com::oru::data::ComponentPrefabManager::Instance().reset();
        FrameworkTest::TearDown();
    }
    template <class Table>
    static void retarget(Table& table, int id, const char* path) {
        // Works on a copy of the row list and hands it back through setRows() at the end. Null
        // rows are passed over, and an id that is not in the table leaves the rows as they were.
        auto rows = table.rows();
        for (auto& row : rows)
            if (row && row->Id() == id) {
                // The rows are shared pointers, so the row is cloned before its path changes.
                // Writing through the old pointer would also change the row for whoever else holds
                // it.
                row = std::make_shared<std::remove_reference_t<decltype(*row)>>(*row);
                row->setPath(std::string(path));
            }
        table.setRows(std::move(rows));
    }

    // The record arrives: the manager keeps it and opens the battle screen behind the 2D
    // battle overlay, which hands it the record and starts it.
    FightQueueScript* arrive(std::shared_ptr<PlayerFightResponse> fight) {
        // The cache has to be filled first: processFightResponse() takes no argument and finds the
        // record there.
        com::varn::data::cache::GameCache::fightResp = fight;
        sm->processFightResponse();
        FightQueueScript* view = nullptr;
        until([&] {
            view = sm->getSceneViewer<FightQueueScript>(screens::kBattle);
            // The record is compared by pointer, so a screen still holding an earlier fight does
            // not count as arrived. isEndPlayLoad() adds the wait for the opening to be over.
            return view && view->Response() == fight && view->isEndPlayLoad();
        }, 10);
        // Null means that no battle screen came up within 10 s or that it holds another record.
        // The load flag is not part of this last check.
        return view && view->Response() == fight ? view : nullptr;
    }
    com::oru::ai::FightResultOperationScript2* result() {
        return sm->getSceneViewer<com::oru::ai::FightResultOperationScript2>(screens::kFightResult);
    }
    FightQueueScript* view() { return sm->getSceneViewer<FightQueueScript>(screens::kBattle); }
    bool until(const std::function<bool()>& done, double limit, double dt = 1.0 / 30) {
        // The condition is tested before each step, so one that already holds costs no time, and
        // once more after the last step. With the default dt a limit of 10 s is about 300 frames.
        // Tests also use the callback to sample the view once per frame, and pass a smaller dt
        // when a state may be short.
        for (double s = 0; s < limit; s += dt) {
            if (done()) return true;
            app->step(dt);
        }
        return done();
    }
    platform::ui::Label* label(const char* path) {
        platform::Node* n = view() ? view()->node().find(path) : nullptr;
        return n ? n->getComponent<platform::ui::Label>() : nullptr;
    }
    std::string text(const char* path) {
        auto* l = label(path);
        // A missing screen, node or label gives a text no test expects, so the comparison fails
        // with a readable message instead of reading through a null pointer.
        return l ? l->text : "<none>";
    }
    bool shown(const char* path) {
        platform::Node* n = view() ? view()->node().find(path) : nullptr;
        // An inactive parent makes this false as well, and so does a path that does not exist.
        return n && n->activeInHierarchy();
    }
    void closeScreens() {
        // Lets one test play several records in the same app. The guide's calls are cleared after
        // the step, so calls made while the screens go away are not counted for the next record,
        // whose first call is then calls.front().
        for (int id : {screens::kBattle, screens::kFightResult, screens::kLoading})
            if (auto* v = sm->getSceneViewer(id)) v->node().destroyNow();
        app->step();
        guide.calls.clear();
    }
    // The states the replay passes through, one entry per change, until it ends.
    std::vector<FightAction> statesToTheEnd(FightQueueScript* v, double limit) {
        std::vector<FightAction> states{v->fightState()};
        until([&] {
            // The state is sampled before the end is tested, so the state in which the fight ends
            // is included. Sampling happens once per 0.01 s frame, and a state entered and left
            // between two samples would not be listed.
            if (v->fightState() != states.back()) states.push_back(v->fightState());
            return v->isEndFight();
        }, limit, 0.01);
        return states;
    }
};

TEST_F(FormationReplayTest, ATwoActionRecordMarchesInPlaysEachActionAndOpensTheResult) {
    FightQueueScript* v = arrive(twoActions(7001));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text("Top/AttName"), "曹军");
    EXPECT_EQ(text("Top/TargetName"), "[ff0000]黄巾");
    EXPECT_FALSE(label("Top/TargetName")->markup) << "a player's name is shown as written";
    EXPECT_EQ(text("Top/AttCapacity"), "12800");
    EXPECT_EQ(text("Top/TargetCapacity"), "9400");
    EXPECT_EQ(text("Top/FightId"), "7001");
    // One unit per entry, named by its cell, standing where its cell's march starts.
    ASSERT_EQ(v->fssMe().size(), 2u);
    ASSERT_EQ(v->fssEnemy().size(), 2u);
    // Index 1 is the second defender, map key 4: the list counts entries, while the node name and
    // the cell transforms go by the key.
    EXPECT_EQ(v->fssEnemy()[1]->node().name(), "UnitFront-4");
    EXPECT_EQ(v->fssEnemy()[1]->beAttackPosition.get(), v->tempDefenderTrans[4].get());
    EXPECT_EQ(v->fssEnemy()[1]->mCachePosition, v->defenderTrans[4]->localPosition());
    EXPECT_EQ(v->fightState(), FightAction::Attacker_Enter);
    EXPECT_FALSE(shown("BtnSeeResult"));

    const auto states = statesToTheEnd(v, 30);
    using A = FightAction;
    const std::vector<A> oneAction{A::Init,        A::Attacker_Begin, A::Attacker_Doing,
                                   A::Target_Begin, A::Target_Doing,  A::Target_End};
    // The march gives two states, each action runs through the same six, and after the last action
    // the machine comes back to Init, where the fight ends: 2 + 2 × 6 + 1 = 15 entries.
    std::vector<A> expected{A::Attacker_Enter, A::Wait};
    for (int i = 0; i < 2; ++i) expected.insert(expected.end(), oneAction.begin(), oneAction.end());
    expected.push_back(A::Init);
    EXPECT_EQ(states, expected);
    // The march ends on the cells; every hit is the record's.
    EXPECT_EQ(v->fssMe()[0]->mCachePosition, v->attackerTrans[0]->localPosition());
    // 1000 − 100 = 900 for unit 11, and 1000 − 50 = 950 for unit 2 below. A hit applied twice or
    // to the wrong unit would change one of these.
    EXPECT_EQ(v->fssEnemy()[0]->hp(), 900);
    EXPECT_EQ(v->fssMe()[1]->hp(), 950);
    EXPECT_EQ(v->fssMe()[0]->AngerValue(), 60) << "the attacker's anger after its strike";
    // Won: the defenders leave the field, the tutorial hears it, the result gets the record.
    ASSERT_TRUE(until([&] { return result() != nullptr; }, 2));
    EXPECT_FALSE(v->fssEnemy()[0]->node().activeInHierarchy());
    EXPECT_TRUE(v->fssMe()[0]->node().activeInHierarchy());
    // The first number is the record's general id, the second the outcome: 1 for a win here, 2 for
    // the lost fight in the borrowed generals test. The exact list also shows that no tutorial
    // step was asked for.
    EXPECT_EQ(guide.calls, (std::vector<std::string>{"general 501 1"}));
    EXPECT_EQ(result()->Response(), v->Response());
    // Keeping the pointer and looking again 3 s later catches a result screen that was closed and
    // opened anew, which a null check would miss.
    auto* first = result();
    app->advance(3);
    EXPECT_EQ(result(), first) << "the result opens once";
}

TEST_F(FormationReplayTest, TheLabelsTheSeeResultButtonAndTheFormationFollowTheRecord) {
    struct Case {
        int targetCapacity;
        bool replay;
        int fightTime;
        const char* capacityText;
        bool buttonAtOnce;
    };
    for (const Case& c : std::vector<Case>{{0, false, 5, "???", false}, {9400, true, 0, "9400", true}}) {
        SCOPED_TRACE(c.capacityText);
        auto fight = twoActions(7002);
        fight->setTarget_fighting_capacity(c.targetCapacity);
        fight->setIsPass(c.replay);
        fight->setFight_time(c.fightTime);
        // An adviser (key 100) and a key beyond the template's cells.
        fight->setAttackerFriend(side({{0, 1, 1000}, {1, 2, 1000}, {100, 9, 1}, {15, 7, 1000}}));
        FightQueueScript* v = arrive(fight);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(text("Top/TargetCapacity"), c.capacityText);
        if (c.targetCapacity == 0) {
            EXPECT_EQ(label("Top/TargetCapacity")->color, com::varn::manager::Color_::GetTraitColor(3));
        }
        EXPECT_EQ(shown("BtnSeeResult"), c.buttonAtOnce);
        // Four entries give three units: keys 0 and 1 have cells, key 100 becomes the adviser and
        // key 15 is dropped. The adviser is then at index 2.
        ASSERT_EQ(v->fssMe().size(), 3u) << "the unit without a cell is left out";
        FightSoliderScript* adviser = v->fssMe()[2].get();
        EXPECT_TRUE(adviser->isAdviser);
        EXPECT_EQ(adviser->node().parent(), v->attackerTrans[9]->parent());
        EXPECT_TRUE(v->attackerTrans[9]->parent()->activeInHierarchy());
        // Taken by value before time passes, so the comparison at the end of the case shows that
        // the adviser stood on cell 9 from the start and did not move.
        const platform::Vec3 cell9 = v->attackerTrans[9]->localPosition();
        if (!c.buttonAtOnce) {
            // The two waits straddle the 5 s fight time: at 4.8 s the button is still hidden, at
            // 5.1 s it is there.
            app->advance(4.8);
            EXPECT_FALSE(shown("BtnSeeResult"));
            app->advance(0.3);
            EXPECT_TRUE(shown("BtnSeeResult")) << "after the record's fight time";
        }
        EXPECT_EQ(adviser->node().localPosition(), cell9) << "an adviser never marches";
        closeScreens();
    }
}

TEST_F(FormationReplayTest, RecordsThatWouldHoldTheReplayForGoodStillReachTheResult) {
    // Each change edits an otherwise ordinary two-action record before it arrives, so a replay
    // that hangs can be put down to that one difference.
    struct Case {
        const char* what;
        std::function<void(PlayerFightResponse&)> change;
    };
    const std::vector<Case> cases{
        {"no actions", [](PlayerFightResponse& f) {
             f.setFightActionList(std::make_shared<std::vector<std::shared_ptr<FightActionResponse>>>());
         }},
        {"no action list", [](PlayerFightResponse& f) { f.setFightActionList(nullptr); }},
        {"a skill whose target is not on the field", [](PlayerFightResponse& f) {
             (*f.FightActionList())[0] = action(1, 99, {{11, -100}}, 5001);
         }},
        {"a dodge on the attacker", [](PlayerFightResponse& f) { (*f.FightActionList())[0]->setAttackerEffect(1); }},
        {"an attacker and a target not on the field", [](PlayerFightResponse& f) {
             (*f.FightActionList())[1] = action(98, 99, {{99, -10}, {2, -20}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto fight = twoActions(7003);
        c.change(*fight);
        FightQueueScript* v = arrive(fight);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(until([&] { return result() != nullptr; }, 20));
        // The index must end at the number of actions, 2 for the full lists, so an action whose
        // units are absent is still counted off and not left pending. An empty or null list ends
        // at 0.
        EXPECT_EQ(v->actionIndex(), fight->FightActionList() ? static_cast<int>(fight->FightActionList()->size()) : 0);
        closeScreens();
    }
    // An attacker that leaves the field during its own strike (a defender the fallen leader
    // took down) no longer holds the action.
    FightQueueScript* v = arrive(twoActions(7012));
    ASSERT_NE(v, nullptr);
    // Index 1 is the second action, in which unit 12 strikes. The 0.01 s steps make sure its
    // Attacker_Doing state is caught while it lasts. Unit 12 is fssEnemy()[1], the one switched
    // off next.
    ASSERT_TRUE(until([&] { return v->actionIndex() == 1 && v->fightState() == FightAction::Attacker_Doing; }, 20, 0.01));
    v->fssEnemy()[1]->node().setActive(false);
    EXPECT_TRUE(until([&] { return result() != nullptr; }, 5));
}

TEST_F(FormationReplayTest, BorrowedGeneralsGoThroughTheTutorialStepUnlessItIsMissing) {
    // The result waits in one combination: the step starts and the store has no "borrowGeneral"
    // key. If the step does not start, or the key is present, the result opens right after the
    // fight.
    struct Case {
        bool stepStarts;
        bool storeHasKey;
        bool resultAtOnce;
    };
    for (const Case& c : std::vector<Case>{{true, false, false}, {false, false, true}, {true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.stepStarts) + " " + std::to_string(c.storeHasKey));
        guide.starts = c.stepStarts;
        // The store belongs to the fixture and closeScreens() does not empty it, so the key stays
        // for later cases. The case that sets it has to be the last one.
        if (c.storeHasKey) store.setInt("borrowGeneral", 1);
        auto fight = twoActions(7011);
        fight->setIsSucc(false);
        // An empty list is enough to bring in the tutorial step: what counts is that the list is
        // set. The other tests leave it unset and see no step call.
        fight->setBorrowGeneralList(std::make_shared<std::vector<std::shared_ptr<com::varn::messages::BorrowGeneralResponse>>>());
        FightQueueScript* v = arrive(fight);
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(until([&] { return v->isEndFight(); }, 30));
        app->step();
        EXPECT_EQ(result() != nullptr, c.resultAtOnce);
        EXPECT_EQ(guide.calls.front(), "general 501 2");
        EXPECT_FALSE(v->fssMe()[0]->node().activeInHierarchy()) << "lost: the attackers leave the field";
        if (!c.resultAtOnce) {
            EXPECT_EQ(guide.calls.back(), "step 30030 OnShowResult");
            // The message is the method name the screen passed to the guide. It is handled during
            // the call, so the result can be checked without another step.
            v->node().sendMessage("OnShowResult");  // the tutorial step is done
            EXPECT_NE(result(), nullptr);
        }
        closeScreens();
    }
}

TEST_F(FormationReplayTest, TheFallenLeaderTakesTheDefendersDownAndHoldsTheEndForTwoSeconds) {
    auto fight = twoActions(7004);
    fight->setLeader_id(11);
    // Unit 11 is the leader and loses its whole 1000 hp in the only action. Unit 12 is never hit
    // by the record, so its disappearance below can come from nothing but the leader's fall.
    fight->setFightActionList(std::make_shared<std::vector<std::shared_ptr<FightActionResponse>>>(
        std::vector<std::shared_ptr<FightActionResponse>>{action(1, 11, {{11, -1000}})}));
    FightQueueScript* v = arrive(fight);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(shown("KillBossStart")) << "the enemy leader is announced";
    EXPECT_FALSE(shown("KillBoss/Anim"));
    ASSERT_TRUE(until([&] { return v->isPlayKillEnemyAll(); }, 10));
    EXPECT_TRUE(shown("KillBoss/Anim"));
    FightSoliderScript* other = v->fssEnemy()[1].get();
    // Times count from the moment the defenders' fall begins. At 0.5 s unit 12 still stands, at
    // 1.2 s it is gone (0.6 + 0.5 = 1.1), at 1.8 s the end is still held, and the result must open
    // by 2.3 s.
    app->advance(0.5);
    EXPECT_TRUE(other->node().activeInHierarchy());
    app->advance(0.7);  // killed at 0.6 s, faded out 0.5 s later
    EXPECT_FALSE(other->node().activeInHierarchy());
    app->advance(0.6);
    EXPECT_FALSE(v->isEndFight()) << "held for 2 s";
    EXPECT_EQ(result(), nullptr);
    ASSERT_TRUE(until([&] { return result() != nullptr; }, 0.5));
}

TEST_F(FormationReplayTest, SpeedCyclesWithItsLabelAndSkippedSkillsShowNoEffects) {
    FightQueueScript* v = arrive(twoActions(7005));
    ASSERT_NE(v, nullptr);
    std::vector<std::string> labels;
    // Each press halves the rate, and after 0.125 it returns to 1, so four presses close the
    // cycle. The rate stretches the frame times: a smaller number is a faster replay.
    for (int i = 0; i < 4; ++i) {
        v->node().sendMessage("OnSpeed");
        labels.push_back(text("Controls/BtnSpeed/Label"));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"加速0.5", "加速0.25", "加速0.125", "加速1"}));
    EXPECT_EQ(v->speedRate(), 1.0f);
    v->node().sendMessage("OnSkipSkill");
    // The button names what the next press will do: while skills are skipped it offers to show
    // them, and the second press turns it back to hiding them.
    EXPECT_EQ(text("Controls/BtnSkipSkill/Label"), "显示技能");
    v->node().sendMessage("OnSkipSkill");
    EXPECT_EQ(text("Controls/BtnSkipSkill/Label"), "隐藏技能");
    closeScreens();

    // A skill with an announcement, played with skills skipped and without.
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip);
        auto fight = twoActions(7006);
        auto skill = action(1, 11, {{11, -100}, {12, -100}}, 5001);
        skill->setImage(30003);
        skill->setSkill_image(20011);
        fight->setFightActionList(std::make_shared<std::vector<std::shared_ptr<FightActionResponse>>>(
            std::vector<std::shared_ptr<FightActionResponse>>{skill}));
        FightQueueScript* w = arrive(fight);
        ASSERT_NE(w, nullptr);
        // Sent right after arrival, before the units have finished marching in, so the choice is
        // in force when the skill action begins. A newly opened screen starts with skills shown,
        // as the second pass needs.
        if (skip) w->node().sendMessage("OnSkipSkill");
        bool announced = false, charged = false;
        FightSoliderScript* attacker = w->fssMe()[0].get();
        // −1 means not seen yet. struck takes the first frame in which the attacker is striking,
        // free the first one after it with the attack reported over. The expected gap is 0.64 +
        // 0.2 = 0.84 s, with 0.05 s allowed for frame rounding.
        double struck = -1, free = -1;
        until([&] {
            // The flags collect over all frames, because the two objects are looked for while the
            // skill plays and need not exist any more when the fight ends.
            announced |= w->parentSkillDeclaration() != nullptr;
            charged |= w->objXiQi() != nullptr;
            const double now = app->clock().time();
            if (struck < 0 && attacker->currentAction() == FightAction::Fight) struck = now;
            if (struck >= 0 && free < 0 && attacker->IsFightActionOver) free = now;
            return w->isEndFight();
        }, 20, 0.01);
        EXPECT_EQ(announced, !skip);
        EXPECT_EQ(charged, !skip);
        EXPECT_TRUE(w->isEndFight());
        if (skip) {
            // Eight frames of 0.08 s, then the skipped skill's 0.2 s.
            EXPECT_NEAR(free - struck, 8 * 0.08 + 0.2, 0.05);
        }
        closeScreens();
    }
}

TEST_F(FormationReplayTest, TheStrategyPanelsGetTheirListsAndTheReplayWaitsForThem) {
    auto fight = twoActions(7007);
    fight->setAttacker_strategy(3);
    fight->setTarget_strategy(4);
    fight->setStrategy_restrain(2);
    // The restraint entries are shared out by sign: −20 goes to the attacker's panel and 15 to the
    // defender's. With the attacker's own entry for attribute 5, that makes two lines on the left
    // panel and one on the right, where no list of its own was set.
    auto restrain = std::make_shared<Attributes>();
    restrain->insert_or_assign(1, -20);
    restrain->insert_or_assign(2, 15);
    fight->setRestrainStrategyAttributeMap(restrain);
    auto own = std::make_shared<Attributes>();
    own->insert_or_assign(5, 30);
    fight->setAttackerStrategyAttributeMap(own);
    com::varn::data::cache::GameCache::fightResp = fight;
    sm->processFightResponse();
    FightQueueScript* v = nullptr;
    // Waits for value() to rise above 0 and not for the end of the loading, so the checks run as
    // soon as the panels are filled and StartFight is still pending.
    ASSERT_TRUE(until([&] { return (v = view()) && v->Response() == fight && v->value() > 0; }, 10));
    EXPECT_EQ(v->value(), 2);
    auto* mine = v->fightStrategyAttribute[0].get();
    auto* theirs = v->fightStrategyAttribute[1].get();
    EXPECT_EQ(mine->labelTitle->text, "[ff0000][被克]");
    EXPECT_EQ(theirs->labelTitle->text, "[00ff00][克敌]");
    EXPECT_EQ(mine->value(), 2) << "its own entry and the restraint entry with a negative value";
    EXPECT_EQ(theirs->value(), 1);
    EXPECT_TRUE(v->isInvoking("StartFight"));
    EXPECT_FALSE(v->isEndFight());
    // Once its shown lines have animated, a panel closes the card carriers.
    for (const auto& car : v->tweenPosJunChe) car->node().setActive(true);
    // The panel has two lines, so it takes two of these messages: after the first the carriers
    // stay, after the second both close. They were switched on by hand above so that the closing
    // can be seen.
    mine->node().sendMessage("OnEndLabel");
    EXPECT_TRUE(v->tweenPosJunChe[0]->node().activeSelf());
    mine->node().sendMessage("OnEndLabel");
    EXPECT_FALSE(v->tweenPosJunChe[0]->node().activeSelf());
    EXPECT_FALSE(v->tweenPosJunChe[1]->node().activeSelf());
    // Slid in, each panel stands on its own side of the screen.
    app->advance(0.5);
    auto placed = [&](com::oru::ai::FightStrategyAttributeScript* p) {
        // The position is turned into the battle screen's own space, so the expected −420 and 420
        // do not depend on the scale or place of the UI root.
        return v->node().inverseTransformPoint(p->spriteBack->node().position());
    };
    EXPECT_NEAR(placed(mine).x, -420, 1);
    EXPECT_NEAR(placed(theirs).x, 420, 1);
    closeScreens();

    // Without strategies the replay runs at once.
    FightQueueScript* plain = arrive(twoActions(7008));
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->isEndPlayLoad());
    EXPECT_FALSE(plain->isInvoking("StartFight"));
}

TEST_F(FormationReplayTest, TheResultsReplayPlaysTheRecordAgainOnFreshUnitsWithTheResultButtonShown) {
    FightQueueScript* v = arrive(twoActions(7009));
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(until([&] { return result() != nullptr; }, 30));
    // A ComponentRef turns null when its component is destroyed, which lets the test ask about the
    // old unit afterwards. A plain pointer would dangle.
    platform::ComponentRef<FightSoliderScript> old = v->fssEnemy()[0].get();
    // The result screen's replay button.
    result()->node().sendMessage("OnPlayBack");
    app->step();
    EXPECT_EQ(result(), nullptr);
    EXPECT_EQ(old.get(), nullptr) << "the units of the first run are gone";
    // The same view is used on: the replay keeps the battle screen and replaces the units inside
    // it, so unit pointers have to be fetched again.
    ASSERT_EQ(v->fssEnemy().size(), 2u);
    EXPECT_TRUE(v->fssEnemy()[0]->node().activeInHierarchy());
    EXPECT_EQ(v->fssEnemy()[0]->hp(), 1000);
    EXPECT_TRUE(shown("BtnSeeResult"));
    EXPECT_FALSE(v->isEndFight());
    EXPECT_EQ(v->actionIndex(), 0);
    EXPECT_EQ(v->value(), 0) << "no strategy display";
    ASSERT_TRUE(until([&] { return result() != nullptr; }, 30)) << "the state machine resumes at once";
    // 900 once more means that the second run started from 1000 hp and that the first run left the
    // record's actions unchanged.
    EXPECT_EQ(v->fssEnemy()[0]->hp(), 900);
}

// The screen drawn through the real widget system, for its golden pictures.
class FormationPictureTest : public FormationReplayTest {
protected:
    void SetUp() override {
        FormationReplayTest::SetUp();
        ui.reset();
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        system = std::make_unique<platform::ui::UISystem>(app->app(), renderer, fonts, library);
    }
    void TearDown() override {
        // The widget system was built on the app, so it goes before the base class takes the app
        // down. It also uses the fonts and the atlas library, which is why it is declared after
        // them.
        system.reset();
        FormationReplayTest::TearDown();
    }
    platform::render::FontLibrary fonts;
    platform::render::AtlasLibrary library;
    std::unique_ptr<platform::ui::UISystem> system;
};

TEST_F(FormationPictureTest, TheFormationMidReplay) {
    auto fight = twoActions(7010);
    fight->setTarget_fighting_capacity(0);
    FightQueueScript* v = arrive(fight);
    ASSERT_NE(v, nullptr);
    // The first hit has landed.
    ASSERT_TRUE(until([&] { return v->fssEnemy()[0]->hp() == 900; }, 10, 0.05));
    // Fixed steps make the picture fall on the same moment in each run, which an image comparison
    // needs. An empty string from compareWithGolden() means that the pictures match.
    app->stepFrames(2, 0.05);
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_VIEW_GOLDEN_DIR) / "formation_replay.png"), "");
}

// Both sides' strategies with their attribute lines, as the fight opens.
std::shared_ptr<PlayerFightResponse> withStrategies(std::shared_ptr<PlayerFightResponse> fight) {
    // Changes the record it is given and returns the same pointer, so the call can be nested
    // inside arrive().
    tk::test::giveStrategies(*fight, 1);
    return fight;
}

TEST_F(FormationPictureTest, BothStrategyPanelsAsTheFightOpens) {
    FightQueueScript* v = arrive(withStrategies(twoActions(7011)));
    ASSERT_NE(v, nullptr);
    // The panels have slid in and their lines have played.
    app->stepFrames(30, 1.0 / 30);
    // Checked before the comparison, so a panel that has closed too early is reported as such and
    // not just as a differing picture.
    ASSERT_TRUE(v->fightStrategyAttribute[0]->node().activeInHierarchy());
    ASSERT_TRUE(v->fightStrategyAttribute[1]->node().activeInHierarchy());
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_VIEW_GOLDEN_DIR) / "formation_strategies.png"), "");
}

}  // namespace
}  // namespace tk::test
