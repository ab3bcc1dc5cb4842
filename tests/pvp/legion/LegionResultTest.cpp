// The legion fight's result: the title, the head counts, the reward line, the winning-streak
// rows, the replay, and leaving for the activity list.

#include "LegionFixture.h"

#include "framework/Color_.h"
#include "framework/LoadingViews.h"

namespace tk::test {
namespace {

using com::oru::data::ConstDict;
using com::varn::pvp::legion::legionRewardLine;
using com::varn::pvp::legion::LegionResultTableItemViewScript;

class LegionResultTest : public LegionTest {
protected:
    // Ids count up from first and each name carries its id, so side(101, 15) gives players 101 to
    // 115, named 将101 to 将115. Category and hit points keep their defaults.
    static std::vector<LegionPlayer> side(std::int32_t first, int count) {
        std::vector<LegionPlayer> out;
        for (int i = 0; i < count; ++i) out.push_back({first + i, "将" + std::to_string(first + i)});
        return out;
    }
    // Expected texts are read from the same table the screens use, so a change of wording there
    // does not break these tests.
    static std::string text(int id) { return ConstDict::Instance().Get(id); }
};

TEST_F(LegionResultTest, TheRewardLineNamesEachValueAboveZeroAndTheItemInItsColour) {
    // The expected line always starts with text 10263. An amount of zero adds neither its name nor
    // a separator, so the last case is that text alone.
    struct Case {
        const char* name;
        std::int32_t prestige, exploit, money, item;
        std::string expected;
    } cases[] = {
        {"prestige, money and an item", 30, 0, 500, 7,
         text(10263) + text(2104) + "*30" + text(2101) + "*500,[" +
             com::varn::manager::Color_::GetTraitColorStringValue(4) + "]青龙刀"},
        {"exploit alone", 0, 12, 0, 0, text(10263) + text(2103) + "*12"},
        {"nothing", 0, 0, 0, 0, text(10263)},
    };
    for (const auto& c : cases) {
        // Names the failing case in the report, since the three share one assertion.
        SCOPED_TRACE(c.name);
        legion_msg::AwardResponse award;
        award.setPrestige(c.prestige);
        award.setExploit(c.exploit);
        award.setMoney(c.money);
        // The trait and the item name are set in each case, so an item id of 0 is enough to keep
        // the item out of the line.
        award.setItemID(c.item);
        award.setTrait(4);
        award.setItemName("青龙刀");
        EXPECT_EQ(legionRewardLine(award), c.expected);
    }
}

TEST_F(LegionResultTest, ALostBattleShowsItsCountsAndARowPerWinningStreakKeyInArrivalOrder) {
    // Twelve attackers (1 to 12) and fifteen defenders (101 to 115) give the total of 27 expected
    // below. With no steps there are no duels to wait for, so the result is due within two
    // seconds.
    auto battle = legionBattle(side(1, 12), side(101, 15), {}, false);
    auto streaks = std::make_shared<protocol::OrderedMap<std::int32_t, std::uint8_t>>();
    // The keys are neither rising nor falling (105, 999, 2), so a table that sorted them would
    // fail the row checks. Key 999 belongs to no player on either side.
    streaks->insert_or_assign(105, std::uint8_t{3});
    streaks->insert_or_assign(999, std::uint8_t{1});
    streaks->insert_or_assign(2, std::uint8_t{2});
    battle->setWinningStreakMap(streaks);
    receive(battle);
    ASSERT_LT(untilResult(2), 2);
    auto* screen = result();
    EXPECT_EQ(screen->spriteTitle->spriteName, "image139");
    const std::string& counts = text(LegionResultViewScript::kCountText);
    EXPECT_EQ(screen->labelTotal->text, com::varn::manager::compositeFormat(counts, {"27"}));
    EXPECT_EQ(screen->labelAttack->text, com::varn::manager::compositeFormat(counts, {"12"}));
    EXPECT_EQ(screen->labelDefence->text, com::varn::manager::compositeFormat(counts, {"15"}));

    ASSERT_EQ(screen->rows().size(), 3u);
    auto row = [&](std::size_t i) { return screen->rows()[i].get(); };
    EXPECT_EQ(row(0)->labelPlayerName->text, "将105");
    // The fixture derives the level from the id: 30 + 105 % 10 = 35. The player's own streak is
    // 105 % 5 = 0, while the map holds 3 for this key, which tells the two sources apart.
    EXPECT_EQ(row(0)->labelLevel->text, "35");
    EXPECT_EQ(row(0)->labelWin->text, "0") << "the player's own streak, not the map's value";
    EXPECT_EQ(row(1)->labelPlayerName->text, "") << "a key of no listed player keeps the template's texts";
    EXPECT_EQ(row(2)->labelPlayerName->text, "将2");
    // The rows stand in the grid top to bottom in that order.
    EXPECT_GT(row(0)->node().localPosition().y, row(2)->node().localPosition().y);
}

TEST_F(LegionResultTest, AReplayPlaysTheBattleAgainAndOpensTheResultAgain) {
    // One duel on lane 1: the single hit of 900 takes the whole of the defender's hit points.
    auto battle = legionBattle({{1, "关羽"}}, {{2, "吕布"}}, {{1, 1, 2, 1}, {2, 1, 2, 1, true, {{2, -900}}}});
    auto streaks = std::make_shared<protocol::OrderedMap<std::int32_t, std::uint8_t>>();
    streaks->insert_or_assign(1, std::uint8_t{1});
    battle->setWinningStreakMap(streaks);
    // The same fight screen serves the replay, so this pointer is used again after the result has
    // closed.
    auto* fight = receive(battle);
    ASSERT_LT(untilResult(15), 15);
    EXPECT_EQ(result()->spriteTitle->spriteName, "image140");
    // Kept for its address: after the replay it is compared with the new figure but not used to
    // reach the old one.
    LegionPlayerScript* firstDefender = fight->defenders()[0].get();
    EXPECT_FALSE(firstDefender->node().activeSelf());

    ASSERT_EQ(app->tap("UI Root/LegionResult/BtnPlayback"), "");
    app->stepFrames(2);
    EXPECT_EQ(result(), nullptr);
    ASSERT_EQ(fight->defenders().size(), 1u);
    EXPECT_NE(fight->defenders()[0].get(), firstDefender) << "the figures are made again";
    EXPECT_TRUE(fight->defenders()[0]->node().activeSelf());
    // The lane's distance and the end flag are left over from the first run. They must be back at
    // their starting values, or the second run would begin in the middle or count as finished.
    EXPECT_EQ(fight->pools()[0]->moveDistance, 0.0f);
    EXPECT_FALSE(fight->isEndFight());

    ASSERT_LT(untilResult(15), 15);
    // The map has one key, so rows kept from the first opening would make this two.
    EXPECT_EQ(result()->rows().size(), 1u) << "the table is filled afresh";
}

TEST_F(LegionResultTest, LeavingClosesBothScreensAndOpensTheActivityList) {
    // A battle without steps reaches its result at once, which keeps this test to the way out.
    receive(legionBattle({{1, "关羽"}}, {{2, "吕布"}}, {}));
    ASSERT_LT(untilResult(2), 2);
    ASSERT_EQ(app->tap("UI Root/LegionResult/BtnExit"), "");
    // The overlay that closes the fight has no screen of its own to open; the list opens at once,
    // behind it.
    auto* overlay = dynamic_cast<com::varn::manager::LoadingViewScript*>(sm->LoadingViewer());
    // The cast gives null for any other kind of loading view, so this also checks which overlay is
    // in use.
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->lockSceneItem());
    EXPECT_EQ(overlay->lockSceneItem()->Style(), 8);
    EXPECT_EQ(overlay->lockSceneItem()->SceneId(), 0);
    EXPECT_NE(sm->getSceneViewer(screens::kActiveteList), nullptr);
    // Gives the overlay time to finish. The list is checked before and after, because closing the
    // two fight screens must not take it along.
    app->advance(2.0);
    EXPECT_NE(sm->getSceneViewer(screens::kActiveteList), nullptr);
    EXPECT_EQ(fight(), nullptr);
    EXPECT_EQ(result(), nullptr);
    // The cached battle has to go with the screens, so that a finished fight is not left in the
    // cache.
    EXPECT_EQ(GameCache::legionFightResponse, nullptr);
    // The list takes the player's input: its back button closes it.
    ASSERT_EQ(app->tap("UI Root/ActiveteList/BtnBack"), "");
    app->advance(1.0);
    EXPECT_EQ(sm->getSceneViewer(screens::kActiveteList), nullptr);
}

}  // namespace
}  // namespace tk::test
