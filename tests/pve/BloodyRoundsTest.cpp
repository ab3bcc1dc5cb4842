// The bloody battle's replay rules on small records: where rounds end, which clash each side
// plays, the HP sums a round shows and the log of the last three fights.

#include <gtest/gtest.h>

#include "BloodyFixture.h"
#include "pve/bloody/BloodyRounds.h"

namespace tk::test {
namespace {

using namespace com::varn::pve::bloody;

// Player units 1 and 2 (500 HP), enemy units 101 and 102 (300 HP).
std::shared_ptr<msg::PlayerFightResponse> fightOf(std::vector<std::vector<BloodyTest::Hit>> actions) {
    return BloodyTest::record(7, true, {{1, 500}, {2, 500}}, {{101, 300}, {102, 300}}, std::move(actions));
}

TEST(BloodyRounds, ARoundEndsWithEachKillingActionAndTheRestIsTrailing) {
    // Ten actions; the third kills enemy 101, the seventh enemy 102.
    std::vector<std::vector<BloodyTest::Hit>> actions(10, std::vector<BloodyTest::Hit>{{1, -5}});
    actions[0] = {{101, -100}};
    actions[2] = {{101, -200}};
    actions[6] = {{102, -300}};
    const CutRecord cut = cutRounds(*fightOf(actions));
    ASSERT_EQ(cut.rounds.size(), 2u);
    EXPECT_EQ(cut.rounds[0].actions.size(), 3u);
    EXPECT_EQ(cut.rounds[1].actions.size(), 4u);
    EXPECT_EQ(cut.rounds[0].killDefender, 1);
    EXPECT_EQ(cut.rounds[0].killAttacker, 0);
    EXPECT_EQ(cut.trailing.size(), 3u);
}

TEST(BloodyRounds, AUnitIsKilledOnceAndTheRecordKeepsItsHp) {
    // A second hit on the dead 101 and a heal that leaves it below 1 end no round.
    auto record = fightOf({{{101, -300}}, {{101, -50}}, {{101, 20}}, {{102, 0}}, {{2, -500}}});
    const CutRecord cut = cutRounds(*record);
    ASSERT_EQ(cut.rounds.size(), 2u);
    EXPECT_EQ(cut.rounds[0].actions.size(), 1u);
    EXPECT_EQ(cut.rounds[1].actions.size(), 4u);
    EXPECT_EQ(cut.rounds[1].killAttacker, 1);
    EXPECT_EQ((*record->TargetFriend()->find(0))->Hp(), 300);
}

TEST(BloodyRounds, ClashIndexesFollowWhoLostUnits) {
    struct Case {
        int killAttacker, killDefender, player, enemy;
    };
    for (const Case c : {Case{0, 1, 1, 2}, Case{0, 2, 0, 2}, Case{1, 1, 2, 2}, Case{1, 0, 2, 1}, Case{2, 0, 2, 0}}) {
        const ClashIndexes got = clashIndexes({c.killAttacker, c.killDefender, {}});
        EXPECT_EQ(got.player, c.player) << c.killAttacker << "/" << c.killDefender;
        EXPECT_EQ(got.enemy, c.enemy) << c.killAttacker << "/" << c.killDefender;
    }
}

TEST(BloodyRounds, HitsOnOneUnitAreSummedAndZeroHitsLeftOut) {
    const CutRecord cut = cutRounds(*fightOf({{{101, -120}, {1, 0}}, {{101, -200}, {2, -40}}}));
    ASSERT_EQ(cut.rounds.size(), 1u);
    const auto sums = harmSums(cut.rounds[0].actions);
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(*sums.find(101), -320);
    EXPECT_EQ(*sums.find(2), -40);
    EXPECT_FALSE(sums.contains(1));
}

TEST(BloodyRounds, TheLogKeepsTheLastThreeFights) {
    ::protocol::OrderedMap<std::int32_t, std::string> log;
    for (std::int32_t id : {30, 10, 20}) addLogEntry(log, id, "f" + std::to_string(id));
    addLogEntry(log, 5, "f5");
    std::vector<std::int32_t> keys;
    for (const auto& [k, v] : log) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::int32_t>{10, 20, 5}));
    // A fight already in the log moves to the end and nothing else goes.
    addLogEntry(log, 10, "again");
    keys.clear();
    for (const auto& [k, v] : log) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::int32_t>{20, 5, 10}));
    EXPECT_EQ(*log.find(10), "again");
}

}  // namespace
}  // namespace tk::test
