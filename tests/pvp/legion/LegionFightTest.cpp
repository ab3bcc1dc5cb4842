// The legion fight replay: opened by the battle record, its figures and atlases, the
// scheduling of actions onto lanes, a duel with its hits, pushes and end, the squads following
// the hit points, and a battle that cannot be played as sent still reaching its result.

#include "LegionFixture.h"

#include <cmath>
#include <functional>

namespace tk::test {
namespace {

using com::varn::pvp::legion::LegionPlayerAction;

class LegionFightTest : public LegionTest {
protected:
    // Steps the game in small slices until the condition holds, at most `limit` seconds.
    bool until(const std::function<bool()>& done, double limit = 10) {
        for (double t = 0; t < limit; t += 0.05) {
            if (done()) return true;
            app->advance(0.05);
        }
        return done();
    }
    static std::vector<std::string> sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(LegionFightTest, TheRecordOpensTheScreenWithOneFigurePerPlayerAndTheirAtlases) {
    auto* screen = receive(legionBattle({{1, "关羽", 3}, {3, "张飞", 7}}, {{2, "吕布", 0}, {4, "貂蝉", 12}}, {}));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->attackers().size(), 2u);
    ASSERT_EQ(screen->defenders().size(), 2u);
    EXPECT_EQ(screen->attackers()[1]->labelName->text, "张飞");
    EXPECT_EQ(screen->defenders()[0]->labelName->text, "吕布");
    EXPECT_EQ(sorted(screen->atlasNames()),
              (std::vector<std::string>{"Legion/Back/03", "Legion/Back/07", "Legion/Front/00", "Legion/Front/12"}));
    EXPECT_EQ(screen->defenders()[1]->soliders[0]->atlas, "Legion/Front/12");
    // Each figure stands on its reserve slot, ordered by the markers' names.
    platform::Node* slot = app->node("Manager/UI Root/LegionFight/Field/Markers/ReserveDefender/D01");
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(platform::nearlyEqual(screen->defenders()[1]->node().position(), slot->position()));

    // Nothing to play: the result follows 0.8 s after the start.
    app->advance(0.6);
    EXPECT_EQ(result(), nullptr);
    app->advance(0.4);
    EXPECT_NE(result(), nullptr);

    // Closing the screen forgets the battle and lets its atlases go.
    sm->RemoveScene(screens::kLegionResult);
    sm->RemoveScene(screens::kLegionFight);
    app->stepFrames(2);
    EXPECT_EQ(GameCache::legionFightResponse, nullptr);
}

TEST_F(LegionFightTest, ActionsStartWhenTheirLaneIsFreeAndTheirPlayersAreReadyInTheirOrder) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> hit{{2, -100}};
    struct Case {
        const char* name;
        std::vector<LegionStep> steps;
        int lane1, lane2;  // the action each lane plays after the first pass
    } cases[] = {
        {"independent duels run side by side", {{2, 1, 2, 1, true, {{2, -100}}}, {2, 3, 4, 2, true, {{4, -100}}}}, 0, 1},
        {"a busy player waits for its duel", {{2, 1, 2, 1, true, hit}, {2, 1, 4, 2, true, {{4, -100}}}}, 0, -1},
        {"a busy lane waits", {{2, 1, 2, 1, true, hit}, {2, 3, 4, 1, true, {{4, -100}}}}, 0, -1},
        {"a player's earlier action starts first",
         {{2, 1, 2, 1, true, hit}, {2, 5, 6, 1, true, {{6, -100}}}, {2, 7, 6, 2, true, {{6, -100}}}}, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* screen = receive(legionBattle({{1, "甲"}, {3, "丙"}, {5, "戊"}, {7, "庚"}},
                                            {{2, "乙"}, {4, "丁"}, {6, "己"}}, c.steps));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(playing(1), c.lane1);
        EXPECT_EQ(playing(2), c.lane2);
        // Whatever waited, the battle plays out to its result.
        EXPECT_LT(untilResult(30), 30);
        sm->RemoveScene(screens::kLegionResult);
        sm->RemoveScene(screens::kLegionFight);
        app->stepFrames(2);
    }
}

TEST_F(LegionFightTest, ADuelPlaysItsHitsPushesTheFrontLineAndLeavesTheWinnerOnTheLane) {
    auto* screen = receive(legionBattle({{1, "关羽"}}, {{2, "吕布"}},
                                        {{1, 1, 2, 1},
                                         {2, 1, 2, 1, true, {{2, -450}, {1, -90}}},
                                         {3, 1, -1, 1}}));
    ASSERT_NE(screen, nullptr);
    LegionPlayerScript* a = screen->attackers()[0].get();
    LegionPlayerScript* d = screen->defenders()[0].get();
    LegionPoolScript* lane = screen->pools()[0].get();

    // Both walk onto lane 1 and stand on its fight markers.
    ASSERT_TRUE(until([&] { return playing(1) == 1; }));
    platform::Node* mark = app->node("Manager/UI Root/LegionFight/Field/Markers/LineDefender/L1");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(a->IsInPool());
    // The first hit is on the defender: half its hit points, four soldiers left, its number in red,
    // and the front line pushed towards the defenders by half a step.
    EXPECT_EQ(d->hp, 450);
    EXPECT_EQ(d->standing(), 4);
    EXPECT_EQ(a->playerAction(), LegionPlayerAction::Attack);
    auto shownNumber = [](LegionPlayerScript* f) -> std::string {
        for (auto& l : f->hps)
            if (l->node().activeSelf()) return l->text;
        return "";
    };
    EXPECT_EQ(shownNumber(d), "-450");
    EXPECT_NEAR(lane->moveDistance, std::sqrt(0.05f * 0.05f * 2), 1e-4);
    EXPECT_TRUE(platform::nearlyEqual(d->node().position(), mark->position() + platform::Vec3{0.05f, 0.05f, 0}));

    // The second hit on the attacker pushes back; then the loser vanishes and the winner counts a win.
    ASSERT_TRUE(until([&] { return a->hp == 810; }));
    EXPECT_NEAR(lane->moveDistance, std::sqrt(0.05f * 0.05f * 2) - std::sqrt(0.01f * 0.01f * 2), 1e-4);
    ASSERT_TRUE(until([&] { return !d->node().activeSelf(); }));
    EXPECT_EQ(a->labelKill->text, "首胜");
    EXPECT_TRUE(a->labelKill->node().activeSelf());
    EXPECT_TRUE(platform::nearlyEqual(a->node().position(), lane->AttackPosition)) << "the winner holds the line";

    // The winner walks off and the battle ends.
    ASSERT_TRUE(until([&] { return playing(1) == 2; }));
    EXPECT_LT(untilResult(10), 10);
    EXPECT_FALSE(a->node().activeSelf()) << "a figure that walked off is hidden";
}

TEST_F(LegionFightTest, ABattleWithActionsThatCannotBePlayedStillReachesItsResult) {
    // An unknown action type, an enter of a player nobody lists, a duel against a missing figure,
    // a lane that does not exist and a hit naming neither duellist: each is passed over.
    auto* screen = receive(legionBattle({{1, "关羽"}}, {{2, "吕布"}},
                                        {{9, 1, 2, 1},
                                         {1, 77, -1, 2},
                                         {2, 1, 88, 1},
                                         {1, 1, 2, 6},
                                         {1, 1, 2, 1},
                                         {2, 1, 2, 1, true, {{99, -10}, {2, -900}}}}));
    ASSERT_NE(screen, nullptr);
    // Each is passed over at once, well before a lane's bounded wait would give up on it.
    const double limit = LegionPoolScript::kStallTimeout - 2;
    EXPECT_LT(untilResult(limit), limit);
    EXPECT_FALSE(screen->defenders()[0]->node().activeSelf()) << "the playable duel was still played";
}

TEST_F(LegionFightTest, ALaneWhoseFiguresNeverReportGivesUpAfterItsBoundedWait) {
    auto* screen = receive(legionBattle({{1, "关羽"}}, {{2, "吕布"}}, {{1, 1, 2, 1}}));
    ASSERT_NE(screen, nullptr);
    // A walk of no steps never ends, so its report never comes.
    for (auto& f : screen->attackers()) f->MOVE_FRAMES = 0;
    for (auto& f : screen->defenders()) f->MOVE_FRAMES = 0;
    app->advance(LegionPoolScript::kStallTimeout - 1);
    EXPECT_EQ(result(), nullptr);
    EXPECT_LT(untilResult(3), 3);
}

TEST_F(LegionFightTest, TheSquadFollowsTheHitPoints) {
    struct Case {
        const char* name;
        std::int32_t maxHp;
        std::vector<std::int32_t> changes;
        int standing;
        float lastRatio;
    } cases[] = {
        {"half the hit points: four of nine stand", 900, {-450}, 4, 0.5f},
        {"no hit points left", 900, {-900}, 0, 1.0f},
        {"a sliver of hit points keeps one soldier", 900, {-850}, 1, 850.0f / 900},
        {"a heal stands the fallen up again", 900, {-450, 450}, 9, -0.5f},
        {"a blow above the maximum pushes at most a whole step", 1000, {-5000}, 0, 1.0f},
        {"without a maximum the squad is full or empty and nothing is pushed", 0, {-10}, 0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* screen = receive(legionBattle({{1, "关羽", 0, c.maxHp}}, {}, {}));
        ASSERT_NE(screen, nullptr);
        LegionPlayerScript* f = screen->attackers()[0].get();
        float ratio = -1;
        for (std::int32_t change : c.changes) {
            legion_msg::LegionHarm h;
            h.setRoleInstanceId(1);
            h.setDamageHp(change);
            ratio = f->ProcessHarm(h);
        }
        EXPECT_EQ(f->standing(), c.standing);
        EXPECT_NEAR(ratio, c.lastRatio, 1e-5);
        sm->RemoveScene(screens::kLegionResult);
        sm->RemoveScene(screens::kLegionFight);
        app->stepFrames(2);
    }
}

TEST_F(LegionFightTest, PushesStopAtTheirLimitInEachDirection) {
    auto* screen = receive(legionBattle({{1, "关羽"}}, {{2, "吕布"}}, {}));
    ASSERT_NE(screen, nullptr);
    LegionPoolScript* lane = screen->pools()[0].get();
    const float step = std::sqrt(0.02f);
    for (int i = 0; i < 7; ++i) lane->doMoveOffset(true, 1);
    EXPECT_NEAR(lane->moveDistance, 5 * step, 1e-4) << "the fifth push passes the limit; no sixth";
    lane->doMoveOffset(false, 1);
    EXPECT_NEAR(lane->moveDistance, 4 * step, 1e-4) << "a push the other way still moves";
    for (int i = 0; i < 12; ++i) lane->doMoveOffset(false, 1);
    EXPECT_NEAR(lane->moveDistance, -5 * step, 1e-4);
}

}  // namespace
}  // namespace tk::test
