// Both teams walking onto the field before the first action, and the enemy's run back to its
// entry cells when its leader falls.

#include "BattleViewFixture.h"

using namespace battle_view_test;

namespace {

class WalkInTest : public BattleViewTest {};

}  // namespace

TEST_F(WalkInTest, TheFirstArrivalEndsATeamsWalkAndTheFightStartsASecondAfterBoth) {
    // Team 1's paths: 2, 4 and 8 units at speed 5; team 2's: 3 units at speed 6.
    pathLength = {{{1, 0}, 2.0f}, {{1, 1}, 4.0f}, {{1, 2}, 8.0f}, {{2, 0}, 3.0f}};
    const double t0 = t.clock().time();
    play({{0, unit(1, 1001)}, {1, unit(2, 1001)}, {2, unit(3, 1001)}}, {{0, unit(4, 1002)}}, {});
    // Team 2 waits while team 1 walks; the bars stay hidden.
    EXPECT_TRUE(role(1)->IsMoving() || role(1)->_Host()->_MoveHandler()->moving());
    EXPECT_FALSE(role(4)->_Host()->_MoveHandler()->moving());
    ASSERT_TRUE(advanceUntil([&] { return role(4)->_Host()->_MoveHandler()->moving(); }, 5, 0.01));
    EXPECT_NEAR(t.clock().time() - t0, 0.4, 0.05);  // 2 units at speed 5
    EXPECT_NEAR(camera.at(103) - t0, 0.4, 0.05);
    // The other two walk on and come to rest where their paths end.
    EXPECT_TRUE(role(3)->_Host()->_MoveHandler()->moving());
    ASSERT_TRUE(advanceUntil([&] { return camera.at(601) >= 0; }, 5, 0.01));
    EXPECT_NEAR(camera.at(601) - t0, 0.4 + 0.5 + 1.0, 0.06);  // team 2 arrives after 3/6 s
    EXPECT_EQ(role(3)->node().position(), (Vec3{2, 0, -5}));
    for (int id : {1, 2, 3}) EXPECT_EQ(screen.barOf.at(id)->calls.back(), "show") << id;
    // Facing the enemy's cell of the same grid.
    EXPECT_NEAR(role(1)->node().eulerAngles().y, 0, 1.0);
    runToResult();
    EXPECT_EQ(screen.results, 1);
}

TEST_F(WalkInTest, ATeamWithoutWalkersEndsItsWalkAtOnce) {
    struct Case {
        const char* name;
        bool attackers, defenders;
        std::vector<int> cameras;
    } cases[] = {{"no team 1", false, true, {103, 601}},
                 {"no team 2", true, false, {103, 601}},
                 {"nobody: no walk-in at all", false, false, {601}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera.plays.clear();
        screen.results = 0;
        std::vector<std::pair<int, std::shared_ptr<FightFriendDataResponse>>> a, d;
        if (c.attackers) a = {{0, unit(1, 1001)}};
        if (c.defenders) d = {{0, unit(2, 1002)}};
        const double t0 = t.clock().time();
        play(a, d, {});
        if (!c.attackers && c.defenders) {
            EXPECT_EQ(camera.indices(), std::vector<int>{103});  // team 2 walks at once
        }
        runToResult(5);
        EXPECT_EQ(screen.results, 1);
        EXPECT_EQ(camera.indices(), c.cameras);
        EXPECT_LT(camera.at(601) - t0, 2.0);
        loader.ClearAll(false);
        fieldNode->destroyNow();
        fieldNode = nullptr;
        t.step();
    }
}

TEST_F(WalkInTest, AWalkerWithoutAPathStaysAndTheWalkStillEnds) {
    play({{0, unit(1, 1001)}}, {{0, unit(2, 1002)}}, {});
    // The record is set again after the paths went: nobody has a path now.
    loader.Paths().clear();
    screen.results = 0;
    loader.OnReset(false);
    runToResult(5);
    EXPECT_EQ(screen.results, 1);
    EXPECT_TRUE(logged("has no entry path"));
}

TEST_F(WalkInTest, TheEnemyRunsBackWhenItsLeaderFalls) {
    builder.shapes[1001] = {.attack = 0.3, .strikes = 1};
    play({{0, unit(1, 1001)}}, {{0, unit(2, 1002, 10, 100)}, {3, unit(4, 1002)}, {5, unit(5, 1002)}},
         {act(8, 1, 0, {{2, -10, true}, {5, -500, true}})}, true, 2);
    ASSERT_EQ(loader.Response()->FightActionList()->size(), 2u);  // the exit run comes last
    ASSERT_TRUE(untilPlaying(1, kAttack));
    strike(*role(1));
    ASSERT_TRUE(advanceUntil([&] { return loader.Cursor() == 1 && role(4)->IsMoving(); }, 3, 0.01));
    const double runAt = t.clock().time();
    // Only the living run, toward their entry cells, turned to face them.
    EXPECT_FALSE(role(2)->IsMoving());
    EXPECT_FALSE(controller->runDone);
    EXPECT_EQ(role(4)->targetPosition, (Vec3{3, 0, 15}));
    EXPECT_NEAR(role(4)->moveSpeed, 7, 1e-4);
    EXPECT_NEAR(std::fabs(role(4)->node().eulerAngles().z), 180, 0.5);  // a mirrored enemy
    // The next step (here the end) waits for the first arrival.
    ASSERT_TRUE(advanceUntil([&] { return screen.results == 1; }, 5, 0.01));
    EXPECT_NEAR(screen.resultAt - runAt, 10.0 / 7 + 0.1, 0.1);  // 10 units at speed 7, then a step
    EXPECT_EQ(role(4)->node().position(), (Vec3{3, 0, 15}));
}

TEST_F(WalkInTest, AnExitRunWithNobodyLeftMovesOnAtOnce) {
    builder.shapes[1001] = {.attack = 0.3, .strikes = 1};
    play({{0, unit(1, 1001)}}, {{0, unit(2, 1002, 10, 100)}}, {act(8, 1, 0, {{2, -10, true}})}, true, 2);
    ASSERT_TRUE(untilPlaying(1, kAttack));
    strike(*role(1));
    ASSERT_TRUE(advanceUntil([&] { return loader.Cursor() == 1; }, 3, 0.01));
    const double exitAt = t.clock().time();
    runToResult(3);
    EXPECT_EQ(screen.results, 1);
    EXPECT_LT(t.clock().time() - exitAt, 0.5);
}

TEST_F(WalkInTest, AWalkWhoseArrivalNeverComesEndsAfterABoundedWait) {
    for (int team : {1, 2}) {
        SCOPED_TRACE(team);
        screen.results = 0;
        logs = std::make_unique<platform::LogCapture>();
        play({{0, unit(1, 1001)}}, {{0, unit(2, 1002)}}, {act(8, 1, 0, {{2, 0}})});
        AIOrder* walker = role(team);
        ASSERT_TRUE(advanceUntil([&] { return walker->_Host()->_MoveHandler()->moving(); }, 2, 0.01));
        walker->_Host()->_MoveHandler()->stopMove();  // it stops short and never reports
        runToResult(BattleFieldCoreController::kStallTimeout + 5);
        EXPECT_EQ(screen.results, 1);
        EXPECT_TRUE(logged(team == 1 ? "team 1 walk-in had no report" : "team 2 walk-in had no report"));
        loader.ClearAll(false);
        fieldNode->destroyNow();
        fieldNode = nullptr;
        t.step();
    }
}
