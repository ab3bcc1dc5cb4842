// The dungeon map's generals list on its own template: the split into three checkpoints, the
// slider's steps on the virtual clock after a won fight, a completed checkpoint, the fight
// request, the refusals and the event games the point table gives a general, and the boss
// checkpoint's automatic fight.

#include "PveFixture.h"
#include "framework/DialogQueueLink.h"
#include "framework/guide/GuideManager.h"
#include "game/FunctionNotify.h"
#include "protocol/pve/Dungeon.h"
#include "pve/DungeonAutoFight.h"
#include "pve/FightEventMoraViewScript.h"
#include "pve/FightGeneralList.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::pve::FightGeneralItem;
using com::varn::pve::FightGeneralList;
using com::varn::pve::FightEventMoraViewScript;
using com::varn::manager::guide::FunctionNotify;
using com::varn::manager::guide::GuideManager;

// n generals with ids 500.., the one at `current` current and those before it beaten.
std::shared_ptr<msg::DungeonGeneralListResponse> generals(int n, int current) {
    auto r = std::make_shared<msg::DungeonGeneralListResponse>();
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::DungeonGeneralResponse>>>();
    for (int i = 0; i < n; ++i) {
        auto g = std::make_shared<msg::DungeonGeneralResponse>();
        g->setGeneral_id(500 + i);
        // Only generals up to the current one get a model; later ones have none. With n = 3 and
        // current = 0, general 500 has a model marked current, while 501 and 502 have no model.
        // Tests that touch the models of later generals must pass a higher current.
        if (i <= current) {
            auto m = std::make_shared<msg::DungeonGeneralModelResponse>();
            m->setGeneral_id(500 + i);
            m->setIsCurrentDungeonGeneral(i == current);
            g->setDungeonGeneralModelResponse(m);
        }
        list->push_back(g);
    }
    r->setDungeonGeneralResponseList(list);
    return r;
}

// Puts the list straight on the UI root from its template, without opening the dungeon map.
// Stamina (token) and troops (forces) start above zero, so a fight is refused only where a test
// sets one of them to zero.
class FightGeneralListTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        com::varn::manager::SceneManager::dialogQueueSeam.install(tipLog);
        PlayerManager::instance().SetProperty(Property::token, std::int32_t{5});
        PlayerManager::instance().SetProperty(Property::forces, std::int32_t{900});
        // These two are static and end up in the fight request as dungeonId and dungeonMapID.
        GameCache::CurrentDungeonId = 3;
        GameCache::dungeonMapID = 31;
        auto tmpl = com::varn::manager::Utils::LoadResource("Prefabs/pve/FightGeneralList");
        list = com::varn::manager::Utils::getInst<FightGeneralList>(tmpl, app->node("Manager/UI Root"));
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override {
        // The seam and the guide manager are both shared between tests, so a log or highlight left
        // behind would reach the next one.
        com::varn::manager::SceneManager::dialogQueueSeam.reset();
        GuideManager::resetInstance();
        PveTest::TearDown();
    }
    // k runs from 0 to 2, one for each checkpoint; at() throws on anything else.
    FightGeneralItem& point(int k) { return *list->GItems.at(static_cast<std::size_t>(k)).get(); }
    std::string state(int k) { return point(k).LabelDungeonState->text; }
    void run(double seconds) { app->advance(seconds, 0.01); }
    std::shared_ptr<MessageLog> tipLog = std::make_shared<MessageLog>();
    FightGeneralList* list = nullptr;
};

// Each checkpoint gets a third of the generals, rounded down, and what is left over goes to the
// last ones. So 7 gives 2, 2, 3 and 8 gives 2, 3, 3. The same list takes all the cases, so a new
// response must also hide the checkpoints shown for the one before.
TEST_F(FightGeneralListTest, AMapSplitsIntoThreeCheckpointsThatAppearOneByOne) {
    struct Case {
        int n;
        std::size_t sizes[3];
    };
    for (const Case c : {Case{7, {2, 2, 3}}, Case{8, {2, 3, 3}}, Case{9, {3, 3, 3}}, Case{10, {3, 3, 4}},
                         Case{11, {3, 4, 4}}}) {
        SCOPED_TRACE(c.n);
        list->setGeneralListResponse(generals(c.n, 0));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(point(k).ModeList().size(), c.sizes[k]) << k;
            EXPECT_FALSE(point(k).node().activeSelf()) << k;
        }
        // At 0.15 s only the first checkpoint is out; at 0.35 s the third is as well.
        run(0.15);
        EXPECT_TRUE(point(0).node().activeSelf());
        EXPECT_FALSE(point(1).node().activeSelf());
        run(0.2);
        EXPECT_TRUE(point(2).node().activeSelf());
    }
    // The fight marker sits on the checkpoint with the current general.
    EXPECT_EQ(list->buttonGo->parent(), &point(0).node());
    EXPECT_TRUE(list->buttonGo->activeSelf());
}

// The first checkpoint holds generals 500 to 503. With 501 current, one of four is beaten and the
// slider stands at 0.25; beating 501 takes it to 0.5 and the text to "2/4".
TEST_F(FightGeneralListTest, AWonFightMovesTheSliderStepByStepThenShowsTheState) {
    list->setGeneralListResponse(generals(12, 1));  // 4, 4, 4; the second general is current
    run(1.0);
    EXPECT_FLOAT_EQ(point(0).SliderValue(), 0.25f);
    EXPECT_NEAR(point(0).sliderGneral->value(), 0.25f, 0.011);  // the last step lands one past
    // A new response locks the checkpoints for a while. Without this wait, the lock checked below
    // could be the old one and not the one set by the won fight.
    run(3.0);  // past the change's lock

    list->SetDungeonGeneralIsSucc(501);
    EXPECT_TRUE(point(0).isLock());
    EXPECT_TRUE(point(0).IsSliderMove());
    point(0).OnFight();  // taps during the animation do nothing
    // The move must still be running at 0.2 s and be over, with the lock released, at 0.3 s.
    run(0.2);
    EXPECT_TRUE(point(0).IsSliderMove());
    EXPECT_LT(point(0).sliderGneral->value(), 0.5f);
    run(0.1);
    EXPECT_FALSE(point(0).IsSliderMove());
    EXPECT_FALSE(point(0).isLock());
    EXPECT_NEAR(point(0).sliderGneral->value(), 0.5f, 0.011);
    EXPECT_EQ(state(0), "2/4");
    // Shows that the tap made during the animation was dropped, not kept and sent when the lock
    // ended.
    EXPECT_TRUE(sent().empty());
}

// With one general per checkpoint, beating 500 completes the first one. Its slider and state text
// then give way to the stamp and the sweep button.
TEST_F(FightGeneralListTest, ACheckpointWhoseLastGeneralIsBeatenShowsItsStampAndSweep) {
    list->setGeneralListResponse(generals(3, 0));  // one general each
    run(4.0);
    list->SetDungeonGeneralIsSucc(500);
    run(1.5);
    EXPECT_TRUE(point(0).spritePo->activeSelf());
    EXPECT_TRUE(point(0).objSaoDang->activeSelf());
    EXPECT_FALSE(point(0).sliderGneral->node().activeSelf());
    EXPECT_EQ(state(0), "");
    // A general of no checkpoint changes nothing.
    list->SetDungeonGeneralIsSucc(999);
    EXPECT_FALSE(point(1).IsSliderMove());
}

// Goes through the outcomes of a tap in turn: an event game, a used event, the two refusals and at
// last the fight. The first part uses checkpoint 0, which has an event, and the rest checkpoint 1,
// which has none.
TEST_F(FightGeneralListTest, ATapFightsTheCurrentGeneralOrOpensItsEventOnce) {
    auto events = std::make_shared<com::varn::scene::dungeonMap::PointGeneralItem>();
    // One entry for each checkpoint: only the first has an event. The table is in place before the
    // response arrives.
    events->PointEvent = {2, 0, 0};
    list->GeneralEventItem = events;
    list->setGeneralListResponse(generals(3, 0));
    run(4.0);
    // Event kind 2: the finger-guessing game, used up by the first tap.
    point(0).OnFight();
    app->stepFrames(2);
    auto* mora = dynamic_cast<FightEventMoraViewScript*>(sm->getSceneViewer(screens::kFingerGuessing));
    ASSERT_NE(mora, nullptr);
    EXPECT_EQ((*point(0).PointEvent)[0], FightGeneralItem::kEventUsed);
    mora->OnBack();
    app->stepFrames(3);
    // Once the event is used up, a tap neither opens the game again nor falls back to a fight, so
    // nothing is sent.
    point(0).OnFight();
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kFingerGuessing), nullptr);
    EXPECT_TRUE(sent().empty());

    // Refusals come before the event; the troops are checked first.
    PlayerManager::instance().SetProperty(Property::forces, std::int32_t{0});
    PlayerManager::instance().SetProperty(Property::token, std::int32_t{0});
    // Makes general 501 the current one. With three generals it is the only one of checkpoint 1,
    // so the taps below go there.
    list->setPointModeResponse([] {
        auto m = std::make_shared<msg::DungeonGeneralModelResponse>();
        m->setGeneral_id(501);
        m->setIsCurrentDungeonGeneral(true);
        return m;
    }());
    run(4.0);
    // Troops and stamina are both zero here, but only the troops are reported. With the troops
    // restored, the next tap gets as far as the stamina check.
    point(1).OnFight();
    PlayerManager::instance().SetProperty(Property::forces, std::int32_t{900});
    point(1).OnFight();
    EXPECT_EQ(tipLog->messages, (std::vector<std::string>{"兵力不足，无法进入战斗", "体力不足，无法进入战斗"}));
    EXPECT_TRUE(sent().empty());

    // Event kind 0 sends the fight on the current dungeon and map.
    PlayerManager::instance().SetProperty(Property::token, std::int32_t{5});
    point(1).OnFight();
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 32);
    EXPECT_EQ(requests[0].fields.at("type"), 2);
    EXPECT_EQ(requests[0].fields.at("dungeonId"), 3);
    EXPECT_EQ(requests[0].fields.at("dungeonMapID"), 31);
    EXPECT_EQ(requests[0].fields.at("general_id"), 501);
    EXPECT_EQ(requests[0].fields.at("ischecked"), false);
    EXPECT_EQ(requests[0].fields.at("award_id"), 0);
}

// Troops stay at 900, so stamina is the only reason for the refusal. Besides the tip, the refusal
// must reach a widget elsewhere on the screen that is tied to the feature only by its functionId.
TEST_F(FightGeneralListTest, RunningOutOfStaminaLightsUpTheStaminaFeatureForAMoment) {
    // A widget that carries the stamina feature's hook, as a screen's template would.
    app->writeAsset("templates/test/StaminaHook.json",
                    R"({"name": "Stamina", "components": [{"class": "UISprite", "fields": {"spriteName": "0"}},
                       {"class": "FunctionNotify", "fields": {"functionId": 60022201}}]})");
    auto* widget = com::varn::manager::Utils::getInst(app->app().resources().loadTemplate("test/StaminaHook"),
                                                      app->node("Manager/UI Root"));
    ASSERT_NE(widget, nullptr);
    app->step();
    auto* hook = widget->getComponent<FunctionNotify>();
    ASSERT_NE(hook, nullptr);

    list->setGeneralListResponse(generals(3, 0));
    run(4.0);
    PlayerManager::instance().SetProperty(Property::token, std::int32_t{0});
    point(0).OnFight();
    EXPECT_EQ(tipLog->messages, (std::vector<std::string>{"体力不足，无法进入战斗"}));
    // State 3 is the highlighted state. After 2.0 s, past the 1.5 s it lasts, the hook is back at
    // 2.
    EXPECT_EQ(hook->State(), 3);
    run(2.0);
    EXPECT_EQ(hook->State(), 2) << "the highlight lasts 1.5 s";
    EXPECT_TRUE(sent().empty());
}

// The last general is the current one, so all three have a model and can be given a name. With a
// lower current, the loop below would meet a general without a model.
TEST_F(FightGeneralListTest, TheBossCheckpointsAutomaticFightOpensTheSweepOfItsLastGeneral) {
    auto map = generals(3, 2);
    for (const auto& g : *map->DungeonGeneralResponseList())
        g->DungeonGeneralModelResponse()->setGeneralName("华雄" + std::to_string(g->General_id()));
    list->setGeneralListResponse(map);
    run(4.0);
    // Only the third checkpoint offers the automatic fight; the same call on the first one must
    // open nothing.
    point(0).UpAutoFight();  // not a boss checkpoint
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kDungeonAutoFight), nullptr);

    point(2).UpAutoFight();
    app->stepFrames(2);
    auto* sweep = sm->getSceneViewer<com::varn::pve::DungeonAutoFightViewScript>(screens::kDungeonAutoFight);
    ASSERT_NE(sweep, nullptr);
    // The title joins "刷怪" with the general's name. The names end in the ids, so 502 proves that
    // the last general was picked.
    EXPECT_EQ(label("DungeonAutoFight/Title")->text, "刷怪华雄502");
    // Its sweep fights that general.
    sweep->OnAutoFight(1);
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 32);
    // The sweep goes out as request 32, the same as a single fight, and must name the general from
    // the title.
    EXPECT_EQ(requests[0].fields.at("general_id"), 502);
}

}  // namespace
}  // namespace tk::test
