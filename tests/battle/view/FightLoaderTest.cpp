// Role creation and placement, the action cursor, replay reset and teardown.

#include "BattleViewFixture.h"

#include "battle/view/core/CoreClasses.h"
#include "platform/world/WorldClasses.h"

using namespace battle_view_test;

namespace {

class FightLoaderTest : public BattleViewTest {};

// Gives the first record with that id, or null if the role was not placed. The pointer leads into
// the builder's vector, so it is good only until the placements change.
const RolePlacement* placementOf(const TestBuilder& b, int id) {
    for (const auto& p : b.placements)
        if (p.instanceId == id) return &p;
    return nullptr;
}

}  // namespace

TEST_F(FightLoaderTest, KeysGiveGridsPathsMarksAndBars) {
    // Set before play, because the shape is looked up while the roles are made.
    builder.shapes[1002] = {.hasMirror = true, .mirror = true};
    // The key next to a unit decides its grid: 0, 2 and 4 are grids of the same number, 12 is a
    // reinforcement on grid 8, and 100 is the lord on grid 9. The entry path is team * 1000 + grid
    // * 100, so key 4 of team 1 takes path 1400 and key 2 of team 2 takes path 2200.
    play({{0, unit(1, 1001)}, {4, unit(2, 1001)}, {100, unit(3, 10001)}}, {{12, unit(4, 1002)}, {2, unit(5, 1003)}},
         {}, true, 4);
    struct Case {
        int id, grid;
        bool general, reinforce, leader;
        Vec3 start;  // the first point of its entry path, or the reinforcement point
    } cases[] = {
        {1, 0, true, false, false, {0, 0, -9}},  // path 1000
        {2, 4, true, false, false, {4, 0, -9}},  // path 1400
        {3, 9, false, false, false, {9, 0, -9}}, // path 1900: the lord
        {5, 2, true, false, false, {2, 0, 9}},   // path 2200
    };
    ASSERT_EQ(loader.Roles().size(), 5u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* r = role(c.id);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->_Host()->_Grid()->gridIndex, c.grid);
        EXPECT_EQ(r->_Host()->_Grid()->IsGeneral(), c.general);
        EXPECT_EQ(r->_Host()->_Grid()->EnterState(), 2);
        EXPECT_EQ(r->_Host()->_Data()->isReinforce, c.reinforce);
        EXPECT_EQ(placementOf(builder, c.id)->target->position(), c.start);
    }
    // The reinforcement waits at the reinforcement point; it is the enemy leader here.
    auto* reinforcement = role(4);
    EXPECT_EQ(reinforcement->_Host()->_Grid()->gridIndex, 8);
    EXPECT_TRUE(reinforcement->_Host()->_Data()->isReinforce);
    EXPECT_TRUE(reinforcement->_Host()->_Data()->isEnemyLeader);
    EXPECT_EQ(placementOf(builder, 4)->target, field.ReinforcePostion(t.scene()));
    // Team 1 faces its path's end (toward the enemy); a mirrored enemy is flipped and turned.
    EXPECT_NEAR(role(1)->node().eulerAngles().y, 0, 0.01);
    EXPECT_LT(role(5)->node().localScale().x, 0);
    EXPECT_LT(reinforcement->node().localScale().x, 0);
    // Bars for the cells (pool by team), none for the lord.
    EXPECT_EQ(screen.barOf.count(3), 0u);
    // The pool is 1000 plus the team number.
    EXPECT_EQ(screen.barOf.at(1)->pool, 1001);
    EXPECT_EQ(screen.barOf.at(4)->pool, 1002);
    // Five roles less the lord.
    EXPECT_EQ(screen.barOf.size(), 4u);
    EXPECT_EQ(role(1)->_Host()->_Data()->UIListener(), screen.barOf.at(1));
    EXPECT_TRUE(loader.IsLoadedRoles);
}

TEST_F(FightLoaderTest, TheLordTakesThePlayersLookAndItsTextureIsRemembered) {
    struct Case {
        int sex, image, expected;
    } cases[] = {{1, 20005, 10001}, {2, 20005, 10002}, {1, 10002, 10002}, {0, 10001, 10001}};
    // An image of 20005 is replaced according to the player's sex, 10001 for 1 and 10002 for 2.
    // The images 10001 and 10002 stand as they are, even where the sex would give the other one.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sex) + "/" + std::to_string(c.image));
        com::varn::data::cache::PlayerManager::resetInstance();
        com::varn::data::cache::PlayerManager::instance().setSex(static_cast<uint8_t>(c.sex));
        // placementOf returns the first match, so without this the second case would still find
        // the record of the first.
        builder.placements.clear();
        auto lord = unit(3, c.image);
        lord->setChartlet_index(0);
        auto enemyLord = unit(9, c.image);
        enemyLord->setChartlet_index(4);
        play({{100, lord}}, {{100, enemyLord}}, {});
        EXPECT_EQ(placementOf(builder, 3)->imageId, c.expected);
        EXPECT_EQ(placementOf(builder, 3)->textureIndex, 1);  // 0 counts as 1
        // The new look goes to the placement alone; the fight record keeps the image it came with.
        EXPECT_EQ(placementOf(builder, 3)->response->Image(), c.image);
        EXPECT_EQ(loader.cacheTextureIndex, 1);  // team 1's, not the enemy's 4
        loader.ClearAll(false);
    }
}

TEST_F(FightLoaderTest, ARoleThatCannotBeMadeIsLeftOutAndTheFightStillStarts) {
    play({{0, unit(1, 1001)}, {1, unit(2, 5555)}}, {{0, unit(3, 1002)}}, {});
    EXPECT_TRUE(logged("could not be made"));
    EXPECT_EQ(loader.Roles().size(), 2u);
    // The role with image 5555 counts as dealt with although it could not be made. If it did not,
    // the two numbers would never meet and the fight would wait for it.
    EXPECT_EQ(loader.RolesLoaded(), loader.RoleCountToLoad());
    EXPECT_TRUE(loader.IsLoadedRoles);
    runToResult();
    EXPECT_EQ(screen.results, 1);
}

TEST_F(FightLoaderTest, TheCursorHoldsWhilePausedAndEndsInNothing) {
    play({{0, unit(1, 1001)}}, {{0, unit(2, 1002)}}, {act(8, 1, 0, {{2, 0}}), act(8, 2, 0, {{1, 0}})});
    // A running controller would move the cursor by itself. Switched off, it leaves each step to
    // the test.
    controller->setEnabled(false);
    loader.IsPause = true;
    // While paused, Next refuses and the cursor stays where it is.
    EXPECT_FALSE(loader.Next());
    EXPECT_EQ(loader.Cursor(), 0);
    loader.IsPause = false;
    EXPECT_TRUE(loader.Next());
    EXPECT_EQ(loader.CurrentAction()->AttackerObjectID(), 2);
    // The cursor is on the last action, so there is nothing to look ahead to. The Next below still
    // succeeds, since it may move one place past the end.
    EXPECT_FALSE(loader.NextAction());
    EXPECT_TRUE(loader.Next());
    EXPECT_FALSE(loader.CurrentAction());  // cursor == count
    // An index below zero gives null as well.
    EXPECT_FALSE(loader.GetAction(-1));
}

TEST_F(FightLoaderTest, AReplayKeepsTheRecordAndATeardownDropsIt) {
    auto record = play({{0, unit(1, 1001)}}, {{0, unit(2, 1002)}}, {act(8, 1, 0, {{2, 0}})});
    runToResult();
    ASSERT_EQ(screen.results, 1);
    // Kept as an address to compare with. The reset takes the role away, so the pointer must not
    // be followed after that.
    auto* first = role(1);
    loader.IsPause = true;
    // Pause and double speed are set on purpose, to see that the reset clears both.
    TavStudioTimeScale::Factor(2);
    loader.OnReset(false);
    EXPECT_EQ(loader.Response(), record);
    EXPECT_FALSE(loader.IsPause);
    EXPECT_EQ(TavStudioTimeScale::Factor(), 1);
    EXPECT_EQ(loader.Cursor(), 0);
    // The roles are made again and the same fight plays once more to its result.
    ASSERT_TRUE(role(1));
    EXPECT_NE(role(1), first);
    EXPECT_EQ(loader.Roles().size(), 2u);
    runToResult();
    // The screen counts results over both runs, so the second one brings it to 2.
    EXPECT_EQ(screen.results, 2);

    loader.ClearAll(true);
    EXPECT_FALSE(loader.Response());
    EXPECT_TRUE(loader.Roles().empty());
    EXPECT_FALSE(loader.CurrentAction());
}

TEST_F(FightLoaderTest, ABattleFieldFromItsTemplateFindsItsPathsAndCamera) {
    // The template names its components by class name, so both groups must be registered before it
    // is instantiated.
    registerBattleCoreClasses(t.classes());
    platform::world::registerWorldClasses(t.classes());
    t.writeAsset("templates/fight/TestField.json", R"({
      "name": "TestField",
      "components": [{"class": "BattleFieldController",
                      "fields": {"mCamera": {"component": "Eye"}, "sceneRoot": {"node": "Scene"}}}],
      "children": [
        {"name": "Eye", "components": [{"class": "Camera"}]},
        {"name": "Scene", "children": [
          {"name": "Paths", "children": [
            {"name": "1900", "components": [{"class": "WaypointPath", "fields": {"id": 1900}}],
             "children": [{"name": "a", "position": [9, 0, -9]}, {"name": "b", "position": [9, 0, -5]}]}]}]}]
    })");
    fieldNode = t.templates().instantiate("fight/TestField", nullptr);
    ASSERT_TRUE(fieldNode) << t.templates().lastError();
    controller = fieldNode->getComponent<BattleFieldController>();
    ASSERT_TRUE(controller);
    // Nobody assigns the controller here: it enters itself with the loader and as the actors'
    // handler when the template creates it.
    EXPECT_EQ(loader.Controller, controller);
    EXPECT_EQ(AIBattleFieldController::handler.get(), controller);
    EXPECT_TRUE(controller->mCamera.get());
    auto* path = loader.GetPath(1900);
    ASSERT_TRUE(path);
    // The end point is the path's last child, here b; a is the start.
    EXPECT_EQ(FightDataLoader::GetPathEndPoint(path)->position(), (Vec3{9, 0, -5}));
    EXPECT_FALSE(loader.GetPath(1000));
    // A null path gives a null point, so the result of GetPath can be passed straight on, found or
    // not.
    EXPECT_FALSE(FightDataLoader::GetPathStartPoint(nullptr));
    // Gone with its object: the loader and the actors have no field any more.
    fieldNode->destroyNow();
    // The node is gone, so the fixture's pointer to it is cleared as well.
    fieldNode = nullptr;
    t.step();
    EXPECT_EQ(loader.Controller, nullptr);
    EXPECT_EQ(AIBattleFieldController::handler.get(), nullptr);
    EXPECT_FALSE(AIEventDelegate::onProcessHarm);
}

TEST_F(FightLoaderTest, TheNextActionIsReadPastABuffersOnlyOne) {
    // By index: 0 is a plain action of unit 1, 1 has buffers only, 2 is an outage of unit 2, 3 is
    // a plain action of the lord, 4 is a skill, 5 is a failed outage of unit 2, 6 has buffers only
    // and 7 is a plain action of unit 2. From cursor 5 the look ahead steps over 6 and finds 7, so
    // team 2 is next.
    play({{0, unit(1, 1001)}, {100, unit(3, 10001)}}, {{0, unit(2, 1002)}},
         {act(8, 1, 0, {{2, 0}}), act(4, 0, 0, {}), act(5, 2, 0, {}), act(8, 3, 0, {}), act(8, 1, 4, {}),
          act(6, 2, 0, {}), act(4, 0, 0, {}), act(8, 2, 0, {})});
    controller->setEnabled(false);
    struct Case {
        int cursor;
        bool outage;
        int outageRole, failRole;
        bool team1, team2;
    } cases[] = {
        {0, true, 2, 0, false, true},    // past the buffers-only action: 2's outage
        {1, true, 2, 0, false, true},
        {2, false, 0, 0, true, false},   // the lord of team 1, no skill
        {3, false, 0, 0, false, false},  // a skill: not a plain follow-up
        {4, false, 0, 2, false, false},  // a failed outage
        {5, false, 0, 0, false, true},   // past the buffers-only action again
        {7, false, 0, 0, false, false},  // nothing after the last
    };
    // The cursor only moves forward here, so the cases have to stay in rising order.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursor);
        // Next does not advance while paused, so a pause left on would keep the loop below from
        // ending.
        loader.IsPause = false;
        while (loader.Cursor() < c.cursor) loader.Next();
        EXPECT_EQ(loader.NextActionIsOutage(), c.outage);
        // A role id of 0 in the table means that null is expected.
        EXPECT_EQ(loader.GetNextActionOutageRole(), c.outageRole ? role(c.outageRole) : nullptr);
        EXPECT_EQ(loader.GetNextActionFailOutageRole(), c.failRole ? role(c.failRole) : nullptr);
        EXPECT_EQ(loader.IsSameTeamNextAction(1), c.team1);
        EXPECT_EQ(loader.IsSameTeamNextAction(2), c.team2);
    }
}

TEST_F(FightLoaderTest, TheDelayedLoaderStartsTheLoadingOnItsSixthFrame) {
    buildField();
    // Without a controller, play stores the record but makes no roles.
    loader.Controller = nullptr;  // the record arrives before the field is there
    play({{0, unit(1, 1001)}}, {{0, unit(2, 1002)}}, {});
    // Setting the controller does not start the loading by itself, as the empty list below shows.
    // That is left to the delayed loader.
    loader.Controller = controller;
    ASSERT_TRUE(loader.Roles().empty());
    auto& delayed = fieldNode->addComponent<BattleFieldLoader>();
    t.stepFrames(5);
    EXPECT_TRUE(loader.Roles().empty());
    t.step();
    EXPECT_EQ(loader.Roles().size(), 2u);
    // The loader drops its own flag once it has started the loading, and this keeps the ten frames
    // below from making the roles again.
    EXPECT_FALSE(delayed.load);
    t.stepFrames(10);
    EXPECT_EQ(builder.placements.size(), 2u);  // once only
}
