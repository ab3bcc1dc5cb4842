// The legion fight in the middle of its duels, and its result, drawn by the software renderer.
// TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include "LegionFixture.h"

#include <filesystem>

#include "../RealFonts.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

using LegionGoldenTest = DrawnWithRealFonts<LegionTest>;

// Four attackers meet six defenders on three lanes: each lane gets a type 1 step and then a type 2
// step with hits. Each loser's hits add up to the default 900 hit points, as 450 + 450 for player
// 2 and 300 + 600 for player 3. Players 7, 8, 10 and 12 take part in no step, so they stay
// undefeated in the picture.
std::shared_ptr<legion_msg::LegionFightResponse> threeLanes() {
    auto battle = legionBattle(
        {{1, "关羽", 1}, {3, "张飞", 2}, {5, "赵云", 3}, {7, "马超", 4}},
        {{2, "吕布", 1}, {4, "华雄", 2}, {6, "颜良", 3}, {8, "文丑", 4}, {10, "张辽", 5}, {12, "高顺", 6}},
        {{1, 1, 2, 1}, {1, 3, 4, 2}, {1, 5, 6, 3},
         {2, 1, 2, 1, true, {{2, -450}, {1, -200}, {2, -450}}},
         {2, 3, 4, 2, false, {{3, -300}, {4, -100}, {3, -600}}},
         {2, 5, 6, 3, true, {{6, -900}}}});
    auto award = std::make_shared<legion_msg::AwardResponse>();
    award->setExploit(120);
    award->setItemID(7);
    award->setTrait(4);
    award->setItemName("青龙刀");
    battle->setAward(award);
    auto streaks = std::make_shared<protocol::OrderedMap<std::int32_t, std::uint8_t>>();
    // Key 1 is an attacker and key 4 a defender, so the result screen has to look for names on
    // both sides.
    streaks->insert_or_assign(1, std::uint8_t{2});
    streaks->insert_or_assign(4, std::uint8_t{1});
    battle->setWinningStreakMap(streaks);
    return battle;
}

TEST_F(LegionGoldenTest, FightDuringItsDuels) {
    receive(threeLanes());
    // The moment is part of the picture: a change to the fight's timing changes what is drawn
    // here.
    app->advance(2.3);
    for (const char* text : {"军团战", "关羽", "吕布", "张辽"}) EXPECT_TRUE(drawn(text)) << text;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVP_GOLDEN_DIR) / "legion_fight.png"), "");
}

TEST_F(LegionGoldenTest, ResultOverTheFight) {
    receive(threeLanes());
    ASSERT_LT(untilResult(30), 30);
    app->stepFrames(3);
    for (const char* text : {"关羽", "华雄", "连胜", "回放"}) EXPECT_TRUE(drawn(text)) << text;
    // The title's placeholder, without its art, says how the fight ended.
    const platform::render::DrawCommand* title = nullptr;
    // The length is tested first because size() - 18 would wrap round for a shorter name. The loop
    // runs on after a match, so the last matching command is kept.
    for (const auto& c : recorder.last().commands)
        if (c.node.size() >= 18 && c.node.compare(c.node.size() - 18, 18, "LegionResult/Title") == 0) title = &c;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->caption, "胜利");
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVP_GOLDEN_DIR) / "legion_result.png"), "");
}

}  // namespace
}  // namespace tk::test
