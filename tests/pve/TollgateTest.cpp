// The tollgate run through the scene manager, as the list response opens it: the track laid
// out gate by gate, the runner's run-in, the gate figures' models, a fight's scene, the
// operations' requests, a new list starting afresh and the auto run's tips.

#include "PveFixture.h"
#include "protocol/pve/ThroughDungeon.h"
#include "pve/tollgate/TollgateView.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::pve::TollgateFightScript;
using com::varn::pve::TollgateViewScript;
using nlohmann::json;

using General = std::shared_ptr<msg::ThroughDungeonGeneralResponse>;

// Builds list responses with general() and list(), opens the screen with openWith() and moves the
// clock by hand, so that gates, run-in, fights and tips can be looked at between steps. A single
// fight takes three calls in order: setTollgateResponse() stores its result, OnForceground(true)
// starts its scene, and EndAction() stands for the end of the attack animation. An auto run starts
// from setTollgateFightList() alone. sent() hands over the requests gathered since its last call,
// so a bare sent() clears what came before.
General general(int id, int checkpoint, bool canFight = true, int image = 20001) {
    auto g = std::make_shared<msg::ThroughDungeonGeneralResponse>();
    g->setGeneral_id(id);
    g->setCheckPointsNum(checkpoint);
    g->setGeneralName("守将" + std::to_string(checkpoint));
    g->setIsCanFight(canFight);
    g->setImageID(image);
    return g;
}

// Generals 1..n at checkpoints 1..n; the run stands at `current`.
std::shared_ptr<msg::ThroughDungeonGeneralListResponse> list(int n, int current, bool automatic = true) {
    auto r = std::make_shared<msg::ThroughDungeonGeneralListResponse>();
    // The dungeon id and the map id differ, so a request that takes one for the other fails the
    // field comparison.
    r->setDungeonId(20000);
    r->setCurrentDungeonMapId(20003);
    r->setCurrentDungeonMapName("汜水关");
    r->setDropItem("赤兔马");
    r->setCurrentCheckPointsNum(current);
    r->setNotPassCheckPointsNum(current);
    r->setCanAatomatic(automatic);
    r->setCg_image_id(8);
    auto g = std::make_shared<std::vector<General>>();
    // Ids are 100 plus the checkpoint: checkpoint 1 is general 101, whose node is Gate101 and
    // whose id the attack request carries.
    for (int i = 1; i <= n; ++i) g->push_back(general(100 + i, i));
    r->setThroughDungeonGeneralResponseList(g);
    return r;
}

class TollgateTest : public PveTest {
protected:
    // ASSERT_NE cannot be used in a function that returns a value, so this reports the failure and
    // returns null; the caller has to assert on the result before using it.
    TollgateViewScript* openWith(std::shared_ptr<msg::ThroughDungeonGeneralListResponse> l) {
        auto* v = sm->loadScene<TollgateViewScript>(screens::kThroughDungeon);
        EXPECT_NE(v, nullptr);
        if (!v) return nullptr;
        v->setResponse(std::move(l));
        return v;
    }
    // Positions are local to the gates' parent and come in the list's order; empty slots are
    // skipped, so a missing gate shows as a shorter vector.
    std::vector<float> gateXs(TollgateViewScript* v) {
        std::vector<float> xs;
        for (const auto& g : v->tollList())
            if (g) xs.push_back(g->node().localPosition().x);
        return xs;
    }
    TollgateFightScript* runner(TollgateViewScript* v) { return v->fight.get(); }
    // Fights scroll the track and not the runner, so progress along the road is read as a falling
    // x here.
    float trackX(TollgateViewScript* v) { return v->grid->localPosition().x; }
};

TEST_F(TollgateTest, GatesComeOneEveryThreeTenthsAtMostFourThenTheRunnerRunsIn) {
    struct Case {
        int generals, current;
        std::vector<float> xs;
        float runTo;  // from the track's x
    };
    // Gates stand 195 apart, as in 90, 285, 480, 675. With the run at checkpoint 3 the row starts
    // at 195, the current gate is the third, at 585, and the runner stops 90 into the track
    // instead of at its start.
    const Case cases[] = {
        {10, 1, {90, 285, 480, 675}, 0},
        {10, 3, {195, 390, 585, 780}, 90},
        {2, 1, {90, 285}, 0},
    };
    for (const Case& c : cases) {
        // Puts both inputs into one number for the failure message: 10 generals at checkpoint 3
        // give 1003, 2 at checkpoint 1 give 201.
        SCOPED_TRACE(c.generals * 100 + c.current);
        auto* v = openWith(list(c.generals, c.current));
        ASSERT_NE(v, nullptr);
        const float startX = runner(v)->node().localPosition().x;
        // Each step ends just after a gate is due: 0.31 seconds shows one and 0.62 shows two. The
        // 1.5 that follow bring the total to 2.12, enough for the fourth gate at 1.2 and the
        // run-in after it.
        app->advance(0.31);
        EXPECT_EQ(v->tollList().size(), 1u);
        app->advance(0.31);
        EXPECT_EQ(v->tollList().size(), std::min<std::size_t>(2, c.xs.size()));
        app->advance(1.5);
        EXPECT_EQ(gateXs(v), c.xs);
        EXPECT_EQ(runner(v)->node().localPosition().x, trackX(v) + c.runTo);
        EXPECT_NE(runner(v)->node().localPosition().x, startX);
        EXPECT_EQ(runner(v)->State(), TollgateFightScript::kIdle);
        EXPECT_EQ(v->tollGateLevel(), 0) << "the run-in counts as the first phase";
        EXPECT_EQ(label("Tollgate/Top/Name")->text, "汜水关");
        EXPECT_EQ(label("Tollgate/Top/Drop")->text, "赤兔马");
        EXPECT_EQ(label("Tollgate/Top/Progress")->text, "当前关卡：守将" + std::to_string(c.current))
            << "the line names what it shows from the start";
        // The gate of the current checkpoint carries the marker.
        EXPECT_TRUE(v->tollList()[static_cast<std::size_t>(c.current == 1 ? 0 : 2)]->isCurrent());
        // The screen is taken down and given two frames to go, so the next case starts from a
        // newly loaded one.
        sm->RemoveScene(screens::kThroughDungeon);
        app->stepFrames(2);
    }
}

TEST_F(TollgateTest, AnEmptyListLaysOutNoGateAndTheRunnerStays) {
    auto* v = openWith(list(0, 1, false));
    ASSERT_NE(v, nullptr);
    // Taken before the clock moves; with no gate laid out there is no run-in to shift the runner
    // away from it.
    const auto at = runner(v)->node().localPosition();
    app->advance(2.0);
    EXPECT_TRUE(v->tollList().empty());
    EXPECT_EQ(runner(v)->node().localPosition().x, at.x);
    // The auto run is not allowed, and even before the run-in operation 1 sends nothing.
    sent();
    v->OnBarrierOperating(1);
    EXPECT_TRUE(sent().empty());
}

TEST_F(TollgateTest, GateFiguresChooseTheirModelByCheckpointAndImage) {
    auto l = list(0, 5);
    // Replaces the empty list from list(0, 5) before the view sees it; the run's other fields stay
    // as they are.
    auto g = std::make_shared<std::vector<General>>(
        std::vector<General>{general(1, 5), general(2, 10), general(3, 0, true, 10004), general(4, 7), general(5, 8)});
    l->setThroughDungeonGeneralResponseList(g);
    auto* v = openWith(l);
    ASSERT_NE(v, nullptr);
    app->advance(2.0);
    ASSERT_EQ(v->tollList().size(), 4u) << "at most four at the start";
    // The model is not simply the image sent. Checkpoints 5 and 10 both send 20001 and get 20003,
    // while checkpoint 7 sends 20001 and gets 20005. The third general, at checkpoint 0 with image
    // 10004, also gets 20003 but is the only one with player type 1. The fifth, at checkpoint 8,
    // is beyond the four laid out.
    const int images[] = {20003, 20003, 20003, 20005};
    for (std::size_t i = 0; i < 4; ++i) {
        TollgateFightScript* f = v->tollList()[i]->fight.get();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->imageId(), images[i]) << i;
        EXPECT_EQ(f->PlayerType(), i == 2 ? 1 : 2) << i;
    }
}

TEST_F(TollgateTest, TheOperationsSendTheirRequestsOnlyWhenAllowed) {
    auto* v = openWith(list(3, 1));
    ASSERT_NE(v, nullptr);
    // Drops whatever the opening sent, so the checks below count requests of the operations alone.
    sent();
    v->OnBarrierOperating(1);  // before the run-in
    EXPECT_TRUE(sent().empty());
    app->advance(2.0);
    tap("Tollgate/Buttons/BtnAuto");
    tap("Tollgate/Buttons/BtnReset");
    // An operation number without a request: the two requests counted next are those of the two
    // buttons.
    v->OnBarrierOperating(7);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].id, 67);
    // The auto run (type 4) and the reset (type 3) carry the map id 20003 in both id fields and no
    // general. The attack further down (type 2) carries the dungeon id 20000 and its gate's
    // general, so the fields depend on the operation.
    EXPECT_EQ(requests[0].fields, (json{{"type", 4}, {"dungeonId", 20003}, {"dungeonMapID", 20003}, {"general_id", 0}}));
    EXPECT_EQ(requests[1].fields, (json{{"type", 3}, {"dungeonId", 20003}, {"dungeonMapID", 20003}, {"general_id", 0}}));

    tap("Tollgate/Stage/Track/Gate101/BtnFight");
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields, (json{{"type", 2}, {"dungeonId", 20000}, {"dungeonMapID", 20003}, {"general_id", 101}}));

    // While a gate response waits, the run is busy: no second attack.
    v->setTollgateResponse(general(101, 1, false));
    EXPECT_FALSE(v->IsCanFight());
    tap("Tollgate/Stage/Track/Gate102/BtnFight");
    EXPECT_TRUE(sent().empty());
}

TEST_F(TollgateTest, AFightPlaysWhenTheRunComesBackAndTheNextGateBecomesCurrent) {
    auto* v = openWith(list(3, 1));
    ASSERT_NE(v, nullptr);
    app->advance(2.0);
    const float track = trackX(v);
    v->setTollgateResponse(general(101, 1, false));
    EXPECT_EQ(runner(v)->State(), TollgateFightScript::kIdle) << "nothing plays before the run is in front";
    // The result stored above is played only now; until the run is in front the runner stays idle.
    v->OnForceground(true);
    // The first fight of a list attacks at once; the attack's end scrolls the track by 207.
    EXPECT_EQ(runner(v)->State(), TollgateFightScript::kAttack);
    EXPECT_EQ(trackX(v), track);
    // Called by the test in place of the animation's end; the scroll and the change of the current
    // gate follow from it. The 0.6 seconds after it let the scroll finish.
    v->EndAction(runner(v));
    app->advance(0.6);
    EXPECT_FLOAT_EQ(trackX(v), track - 207);
    EXPECT_EQ(runner(v)->State(), TollgateFightScript::kIdle);
    // The stored result said general 101 can no longer be fought, so its gate counts as passed and
    // the marker moves on to the second.
    EXPECT_TRUE(v->tollList()[0]->isPass());
    EXPECT_TRUE(v->tollList()[1]->isCurrent());
    EXPECT_EQ(label("Tollgate/Top/Progress")->text, "当前关卡：守将2");
    EXPECT_TRUE(v->IsCanFight());

    // Every later fight first approaches by 90.
    v->setTollgateResponse(general(102, 2, false));
    v->OnForceground(true);
    EXPECT_EQ(runner(v)->State(), TollgateFightScript::kRun);
    app->advance(0.6);
    // Both moves add up: 207 after the first fight and 90 for this approach make 297. The
    // backdrop's counter holds the same distance as a positive number.
    EXPECT_FLOAT_EQ(trackX(v), track - 297);
    EXPECT_EQ(runner(v)->State(), TollgateFightScript::kAttack);
    EXPECT_EQ(v->backgroundMove(), 297);
    EXPECT_FALSE(v->tollList()[0]->fight->node().activeSelf()) << "the beaten general has left the road";
    EXPECT_TRUE(v->tollList()[1]->fight->node().activeSelf());
    // The backdrop still spans the screen, as the ground does.
    const float back = v->objectTollgateBackground.get()->localPosition().x;
    // Starting values lie far outside the screen, so the first tile replaces both, and a backdrop
    // without tiles fails the checks.
    float left = 1e9f, right = -1e9f;
    for (const auto& tile : v->tollgateBackgrounds) {
        const platform::Node& n = tile->node();
        // A tile's position is its middle and its scale its width, so each edge is half a scale
        // away. The outermost edges have to reach -480 and 480.
        left = std::min(left, back + n.localPosition().x - n.localScale().x / 2);
        right = std::max(right, back + n.localPosition().x + n.localScale().x / 2);
    }
    EXPECT_LE(left, -480);
    EXPECT_GE(right, 480);
}

TEST_F(TollgateTest, ANewListDropsTheFightWaitingFromTheOldOne) {
    auto* v = openWith(list(3, 1));
    ASSERT_NE(v, nullptr);
    app->advance(2.0);
    v->setTollgateResponse(general(101, 1, false));
    // The waiting result keeps the run busy, which is the state the new list has to clear.
    EXPECT_FALSE(v->IsCanFight());
    v->setResponse(list(4, 1));
    app->advance(2.0);
    EXPECT_TRUE(v->IsCanFight());
    // This is the call that would play a waiting scene; an idle runner and no current gate show
    // that nothing was carried over.
    v->OnForceground(true);
    EXPECT_EQ(runner(v)->State(), TollgateFightScript::kIdle) << "no scene of the old list plays";
    EXPECT_EQ(v->currentTollgate(), nullptr);
}

TEST_F(TollgateTest, AnAutoRunShowsItsRewardTipsOverTheGateAndEndsAfterItsResults) {
    auto* v = openWith(list(3, 1));
    ASSERT_NE(v, nullptr);
    app->advance(2.0);
    auto result = std::make_shared<msg::ThroughFightResponse>();
    result->setGeneral_id(101);
    result->setMoney(150);
    result->setFragment(2);
    // The general inside the result ties it to gate 101, and its false marks that gate as beaten.
    result->setThroughDungeonGeneralResponse(general(101, 1, false));
    auto results = std::make_shared<msg::ThroughFightListResponse>();
    results->setThroughFightResponseList(std::make_shared<std::vector<std::shared_ptr<msg::ThroughFightResponse>>>(
        std::vector<std::shared_ptr<msg::ThroughFightResponse>>{result}));
    v->setTollgateFightList(results);
    EXPECT_TRUE(v->autoRunPlays());
    // Unlike a single fight, the auto run attacks at once, without waiting for OnForceground().
    EXPECT_EQ(runner(v)->State(), TollgateFightScript::kAttack);
    // Reads the tips afresh on every call, in the order they were added to the first gate's node.
    // Children with other names, and tips without a label, are left out.
    auto tips = [&] {
        std::vector<std::string> out;
        for (platform::Node* child : v->tollList()[0]->node().children())
            if (child->name() == "TollgateTip")
                if (auto* l = child->getComponentInChildren<platform::ui::Label>()) out.push_back(l->text);
        return out;
    };
    // The looks fall at 0.05, 0.15 and 0.65 seconds after the start: no tip yet, then the money,
    // then the fragments as well, with the first tip still there.
    app->advance(0.05);
    EXPECT_TRUE(tips().empty());
    app->advance(0.1);
    EXPECT_EQ(tips(), std::vector<std::string>{"铜钱+150"});
    app->advance(0.5);
    EXPECT_EQ(tips(), (std::vector<std::string>{"铜钱+150", "将魂+2"}));
    // The list holds a single result, so the end of its attack and the scroll after it also end
    // the auto run.
    v->EndAction(runner(v));
    app->advance(0.6);
    EXPECT_FALSE(v->autoRunPlays());
    EXPECT_TRUE(v->IsCanFight());
}

TEST_F(TollgateTest, AnAutoResultForNoGateOnTheTrackIsPassedOverAndTheRunGoesOn) {
    using Results = std::vector<std::shared_ptr<msg::ThroughFightResponse>>;
    const auto fightList = [](Results r) {
        auto results = std::make_shared<msg::ThroughFightListResponse>();
        results->setThroughFightResponseList(std::make_shared<Results>(std::move(r)));
        return results;
    };
    // Sets no general id on the result itself: the view has to find the gate through the general
    // inside.
    const auto result = [](General g, int money) {
        auto r = std::make_shared<msg::ThroughFightResponse>();
        r->setMoney(money);
        r->setThroughDungeonGeneralResponse(std::move(g));
        return r;
    };
    auto* v = openWith(list(3, 1));
    ASSERT_NE(v, nullptr);
    app->advance(2.0);
    // A result off the track, then one for the current gate: the second plays.
    v->setTollgateFightList(fightList({result(general(900, 9), 10), result(general(101, 1, false), 150)}));
    EXPECT_EQ(v->tollList().size(), 4u) << "the general off the track is added as a gate";
    EXPECT_TRUE(v->autoRunPlays());
    EXPECT_EQ(runner(v)->State(), TollgateFightScript::kAttack);
    ASSERT_NE(v->currentTollgate(), nullptr);
    EXPECT_EQ(v->currentTollgate()->Response()->General_id(), 101);
    app->advance(0.15);
    // The two results bring 10 and 150; finding the 150 shows that the tips belong to the fight
    // played and not to the one passed over.
    bool moneyTip = false;
    for (platform::Node* child : v->tollList()[0]->node().children())
        if (child->name() == "TollgateTip")
            if (auto* l = child->getComponentInChildren<platform::ui::Label>()) moneyTip |= l->text == "铜钱+150";
    EXPECT_TRUE(moneyTip) << "the tips are the played result's";
    v->EndAction(runner(v));
    app->advance(0.6);
    EXPECT_FALSE(v->autoRunPlays());
    EXPECT_TRUE(v->IsCanFight());

    // Only results off the track (and not next to each other, so that none lays the other's gate
    // out ahead): nothing plays and the run is idle again at once.
    v->setTollgateFightList(fightList({result(general(901, 10), 0), result(general(905, 14), 0)}));
    // The clock has not moved since the list was given, so the run must have ended within that one
    // call.
    EXPECT_FALSE(v->autoRunPlays());
    EXPECT_TRUE(v->IsCanFight());
}

}  // namespace
}  // namespace tk::test
