// The dungeon point events: the box game, opened through the scene manager, and the event
// request each sends.

#include "PveFixture.h"
#include "protocol/pve/Dungeon.h"
#include "pve/DungeonEvent.h"
#include "pve/FightEventMoraViewScript.h"
#include "pve/FightEventOpenBoxViewScript.h"
#include "pve/FightEventViewScript.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::pve::FightEventMoraViewScript;
using com::varn::pve::FightEventOpenBoxViewScript;
using com::varn::pve::FightEventViewScript;
using com::varn::pve::MoraItem;

// Builds the reply model a screen takes through setModeResponse. Only the id and name are filled;
// the id comes back as general_id in the event request.
std::shared_ptr<msg::DungeonGeneralModelResponse> general(int id, const std::string& name) {
    auto g = std::make_shared<msg::DungeonGeneralModelResponse>();
    g->setGeneral_id(id);
    g->setGeneralName(name);
    return g;
}

// The event request's award split into its four bytes, highest first.
std::array<int, 4> awardBytes(const nlohmann::json& fields) {
    const auto v = fields.at("event_award").get<std::uint32_t>();
    return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
            static_cast<int>(v & 0xff)};
}

// Shares one dungeon state among the box cases. The ids set here are the ones expectOneEvent looks
// for in the request, so the two must change together.
class BoxGameTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        addStandIn(screens::kDungeonGeneral5);
        GameCache::CurrentDungeonId = 3;
        GameCache::dungeonMapID = 9001;
    }
    // Returns null when the screen did not load, so callers assert on the result before using it.
    FightEventOpenBoxViewScript* openBox() {
        auto* v = open<FightEventOpenBoxViewScript>(screens::kBoxGame);
        if (v) v->setModeResponse(general(4102, "张角"));
        return v;
    }
    // The one event request: its fields apart from the award, and the award's bytes.
    void expectOneEvent(std::array<int, 4>& bytes) {
        auto requests = sent();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].id, 32);
        auto fields = requests[0].fields;
        bytes = awardBytes(fields);
        fields.erase("event_award");
        EXPECT_EQ(fields, (nlohmann::json{{"type", 9}, {"dungeonId", 3}, {"general_id", 4102}, {"dungeonMapID", 9001},
                                         {"ischecked", true}, {"award_id", 0}}));
    }
    // Takes the box number as in the node names, 1 to 3, whereas cacheIdx() and spriteBoxes count
    // from 0.
    float scaleOf(int box) { return app->node("Manager/UI Root/FightEventOpenBox/Box" + std::to_string(box))->localScale().x; }
};

TEST_F(BoxGameTest, TheCountdownOpensABoxAfterTenSeconds) {
    ASSERT_EQ(com::varn::pve::diceIconCount(), 6) << "the built-in point event table";
    auto* v = openBox();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(label("FightEventOpenBox/Time")->text, "10");
    // The label counts whole seconds: 9.5 s in it reads 1, and the further 0.6 s below passes the
    // 10 s mark, where a box opens by itself.
    app->advance(9.5);
    EXPECT_EQ(label("FightEventOpenBox/Time")->text, "1");
    EXPECT_TRUE(sent().empty());
    app->advance(0.6);
    EXPECT_EQ(label("FightEventOpenBox/Time")->text, "0");
    ASSERT_TRUE(v->isOpen());
    std::array<int, 4> bytes{};
    expectOneEvent(bytes);
    EXPECT_EQ(bytes[0], 1) << "the dice event";
    for (int i = 1; i < 4; ++i) {
        EXPECT_GE(bytes[i], 1);
        EXPECT_LE(bytes[i], 6) << "six dice icons";
    }
    // The box is picked at random here, so only its range is checked. Adding 1 turns the index
    // into the node's number, and the chosen box must be the enlarged one.
    const int chosen = v->cacheIdx() + 1;
    ASSERT_GE(chosen, 1);
    ASSERT_LE(chosen, 3);
    EXPECT_FLOAT_EQ(scaleOf(chosen), 1.5f);
    // Waiting on after the opening shows that the finished countdown does not fire a second time.
    app->advance(5);
    EXPECT_TRUE(sent().empty());
}

TEST_F(BoxGameTest, ATapOpensThatBoxAtOnceAndStopsTheCountdown) {
    auto* v = openBox();
    ASSERT_NE(v, nullptr);
    app->advance(3.2);
    tap("FightEventOpenBox/Box2/Btn");
    EXPECT_TRUE(v->isOpen());
    EXPECT_FALSE(v->isPlayBoxAnim());
    // Index 1 is Box2, the tapped one. Its sprite changes to the opened picture while Box1 keeps
    // the closed one.
    EXPECT_EQ(v->spriteBoxes[1]->spriteName, "box_2");
    EXPECT_EQ(v->spriteBoxes[0]->spriteName, "box_1");
    EXPECT_FLOAT_EQ(scaleOf(1), 1.0f);
    EXPECT_FLOAT_EQ(scaleOf(2), 1.5f);
    EXPECT_FLOAT_EQ(scaleOf(3), 1.0f);
    std::array<int, 4> bytes{};
    expectOneEvent(bytes);
    EXPECT_EQ(bytes[0], 1);
    // Of the 10 s, 3.2 had passed at the tap, which leaves 7 on the label. The tap helper then
    // lets another second go by, so a countdown still running would read 6.
    const std::string stopped = label("FightEventOpenBox/Time")->text;
    EXPECT_EQ(stopped, "7");

    // The second tap and the wait together cover 11 s, longer than the whole countdown. Neither
    // may change the chosen box, the label or the queue.
    tap("FightEventOpenBox/Box3/Btn");
    app->advance(10);
    EXPECT_TRUE(sent().empty()) << "one opening, one request";
    EXPECT_EQ(v->cacheIdx(), 1);
    EXPECT_EQ(label("FightEventOpenBox/Time")->text, stopped);
}

TEST_F(BoxGameTest, DiceFollowTheSeededSource) {
    std::array<int, 4> first{}, second{};
    for (auto* bytes : {&first, &second}) {
        // Seeding comes before the screen opens, so that every draw of the round starts from the
        // same point. Without it the second round would go on from where the first left the
        // sequence.
        com::varn::manager::Utils::seed(41);
        auto* v = openBox();
        ASSERT_NE(v, nullptr);
        // Calls the handler directly, which leaves out the second that the tap helper adds.
        v->OnFunction(1);
        expectOneEvent(*bytes);
        // The screen is closed and given three frames to go away, so that the next round opens a
        // new one instead of meeting the old one.
        v->OnBack();
        app->stepFrames(3);
    }
    EXPECT_EQ(first, second);
}

TEST_F(BoxGameTest, TheEndOfTheHintsClosesAndReturnsToThePointsGenerals) {
    auto* v = openBox();
    ASSERT_NE(v, nullptr);
    v->OnFunction(3);
    sent();
    v->EndViewTips();
    app->advance(0.4);
    EXPECT_NE(sm->getSceneViewer(screens::kBoxGame), nullptr);
    app->advance(0.2);
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kBoxGame), nullptr);
    EXPECT_NE(sm->getSceneViewer(screens::kDungeonGeneral5), nullptr);
}


// ---- Finger-guessing ----

class FingerGuessingTest : public PveTest {
protected:
    // As in the box cases, the base goes first because it clears the caches. The name carries a
    // colour code on purpose: the opening test checks that it appears as plain text.
    void SetUp() override {
        PveTest::SetUp();
        addStandIn(screens::kDungeonGeneral5);
        GameCache::CurrentDungeonId = 3;
        GameCache::dungeonMapID = 9002;
        PlayerManager::instance().SetProperty(Property::userName, std::string("[00ff00]刘备"));
    }
    // Opens the screen and lets the player's entrance end and the round start (1 s later).
    FightEventMoraViewScript* openRound() {
        auto* v = open<FightEventMoraViewScript>(screens::kFingerGuessing);
        if (!v) return nullptr;
        v->setModeResponse(general(5203, "典韦"));
        // The 0.5 s is the entrance and the 1.0 s the pause before the round; the extra 0.05 s
        // makes sure both have passed. The round's own countdown has therefore barely begun on
        // return.
        app->advance(0.5 + 1.0 + 0.05, kStep);
        return v;
    }
    // The tests tell apart moves that come 0.05 s and 0.06 s after one another, so the step has to
    // be well below their 0.01 s difference.
    static constexpr double kStep = 0.005;
    // Small steps until the condition holds, at most `seconds`.
    bool stepUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += kStep) {
            if (done()) return true;
            app->step(kStep);
        }
        return done();
    }
    // The highlight stands at -151, 0 or 151 for hands 1, 2 and 3.
    float highlightX() { return app->node("Manager/UI Root/FightEventMora/Mora/Selection")->localPosition().x; }
};

TEST_F(FingerGuessingTest, OpeningShowsTheNamesAndAPrizeOfTheDiceIcons) {
    auto* v = openRound();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(label("FightEventMora/MonsterName")->text, "典韦");
    EXPECT_EQ(label("FightEventMora/PlayerName")->text, "[00ff00]刘备");
    EXPECT_FALSE(label("FightEventMora/PlayerName")->markup);
    EXPECT_GE(v->rewardIndex(), 1);
    EXPECT_LE(v->rewardIndex(), 6);
    // Prize icons are numbered from 10650, so reward 6 is sprite 10655, the same one the dice
    // reels use for their sixth icon.
    EXPECT_EQ(v->spriteRewardIcon->spriteName, std::to_string(10649 + v->rewardIndex()));
    EXPECT_TRUE(shown("FightEventMora/Mora"));
    EXPECT_TRUE(shown("FightEventMora/Reward"));
    EXPECT_EQ(v->texturePlayer->texturePath, "Login/Player-0");
}

TEST_F(FingerGuessingTest, WithoutATapTheSelectionSlowsDownAndPicksTheLastHand) {
    auto* v = openRound();
    ASSERT_NE(v, nullptr);
    MoraItem& m = *v->mItem;
    app->advance(9.5, kStep);
    EXPECT_EQ(label("FightEventMora/Mora/Time")->text, "1");
    EXPECT_FALSE(m.isAutoMore());
    // Stops within one step of the countdown's end, because the waits that follow are measured
    // from that moment.
    ASSERT_TRUE(stepUntil([&] { return m.isAutoMore(); }, 1.0));
    EXPECT_EQ(label("FightEventMora/Mora/Time")->text, "");
    EXPECT_GE(m.maxMoveCount(), 12);
    EXPECT_LE(m.maxMoveCount(), 21);
    EXPECT_EQ(m.moveCount(), 0);
    app->advance(0.04, kStep);
    EXPECT_EQ(m.moveCount(), 0) << "the first move comes 0.05 s after the countdown";
    app->advance(0.02, kStep);
    EXPECT_EQ(m.moveCount(), 1);
    EXPECT_FLOAT_EQ(highlightX(), 0) << "slot 1 of -151, 0, 151";
    // The second move waits 0.06 s.
    app->advance(0.045, kStep);
    // The second move is due 0.05 + 0.06 = 0.11 s after the countdown. The steps so far add up to
    // 0.105 s, and the next 0.02 s brings them to 0.125 s.
    EXPECT_EQ(m.moveCount(), 1);
    app->advance(0.02, kStep);
    EXPECT_EQ(m.moveCount(), 2);
    EXPECT_FLOAT_EQ(highlightX(), 151);

    tap("FightEventMora/Mora/Hand1");
    EXPECT_EQ(m.moreKeyIndex(), -1) << "taps during the selection are ignored";
    ASSERT_TRUE(stepUntil([&] { return m.moreKeyIndex() != -1; }, 5.0));
    // The highlight starts on hand 1 and moves one slot at a time, wrapping after hand 3. So 12
    // moves end on hand 1 at -151, 13 on hand 2 at 0 and 14 on hand 3 at 151.
    const int last = m.maxMoveCount() % 3 + 1;
    EXPECT_EQ(m.moveCount(), m.maxMoveCount());
    EXPECT_EQ(m.moreKeyIndex(), last);
    EXPECT_FLOAT_EQ(highlightX(), static_cast<float>(last - 1) * 151 - 151);
}

TEST_F(FingerGuessingTest, ATapChoosesAtOnceAndTheOutcomeGoesOut) {
    bool sawWin = false, sawLoss = false;
    // The outcome depends on the seed, so rounds are played with seeds 1 to 39 until a win and a
    // loss have both been seen.
    for (std::uint32_t seed = 1; seed < 40 && !(sawWin && sawLoss); ++seed) {
        com::varn::manager::Utils::seed(seed);
        auto* v = openRound();
        ASSERT_NE(v, nullptr);
        // The prize and, below, the outcome are copied into locals because the screen, and its
        // item with it, may be gone by the time the request is checked.
        const int prize = v->rewardIndex();
        MoraItem& m = *v->mItem;
        app->advance(3, kStep);
        tap("FightEventMora/Mora/Hand2");
        EXPECT_EQ(m.moreKeyIndex(), 2);
        EXPECT_FLOAT_EQ(highlightX(), 0);
        EXPECT_FALSE(shown("FightEventMora/Mora/Time"));
        const int outcome = m.sussIndex();
        // Here 0 is a win and 1 a loss; a draw is not accepted as a result.
        ASSERT_TRUE(outcome == 0 || outcome == 1);
        tap("FightEventMora/Mora/Hand3");
        EXPECT_EQ(m.moreKeyIndex(), 2) << "decided once";
        ASSERT_TRUE(stepUntil([&] { return m.spriteMoreResult->node().activeSelf(); }, 2.0));
        // Revealed: hand 2 beats hand 1 and loses to hand 3.
        EXPECT_EQ(m.tempMoreIndex(), 2);
        EXPECT_EQ(m.tempMoreIndex2(), outcome == 0 ? 1 : 3);
        // The hand sprites run from 10644 for hand 1 to 10646 for hand 3. The player's hand 2 is
        // therefore 10645 in both outcomes, and only the opponent's differs.
        EXPECT_EQ(m.spriteMore[0]->spriteName, "10645");
        EXPECT_EQ(m.spriteMore[1]->spriteName, outcome == 0 ? "10644" : "10646");
        EXPECT_EQ(m.spriteMoreResult->spriteName, outcome == 0 ? "10647" : "10648");
        EXPECT_TRUE(sent().empty()) << "the outcome is reported 1.6 s after the reveal";
        app->advance(2.0, kStep);
        auto requests = sent();
        ASSERT_EQ(requests.size(), 1u) << seed;
        EXPECT_EQ(requests[0].id, 32);
        auto fields = requests[0].fields;
        if (outcome == 0) {
            sawWin = true;
            // A win puts event 2 in the top byte and the prize in the next; the two low bytes stay
            // 0, unlike the dice event, which fills all three.
            EXPECT_EQ(awardBytes(fields), (std::array<int, 4>{2, prize, 0, 0}));
            fields.erase("event_award");
            EXPECT_EQ(fields, (nlohmann::json{{"type", 9}, {"dungeonId", 3}, {"general_id", 5203},
                                             {"dungeonMapID", 9002}, {"ischecked", true}, {"award_id", 0}}));
            EXPECT_NE(sm->getSceneViewer(screens::kFingerGuessing), nullptr) << "open for the server's hints";
            v->EndViewTips();
            app->advance(0.6);
            EXPECT_NE(sm->getSceneViewer(screens::kDungeonGeneral5), nullptr);
        } else {
            sawLoss = true;
            // A loss goes out as type 2 with ischecked false and no award. Nothing in it is
            // random, so the whole request is compared without erasing a field.
            EXPECT_EQ(fields, (nlohmann::json{{"type", 2}, {"dungeonId", 3}, {"general_id", 5203}, {"dungeonMapID", 9002},
                                             {"ischecked", false}, {"award_id", 0}, {"event_award", 0}}));
            app->stepFrames(2);
        }
        EXPECT_EQ(sm->getSceneViewer(screens::kFingerGuessing), nullptr);
        if (auto* map = sm->getSceneViewer(screens::kDungeonGeneral5)) map->OnBack();
        app->stepFrames(3);
    }
    // Guards against a run in which one branch above was never reached, and so never checked.
    EXPECT_TRUE(sawWin);
    EXPECT_TRUE(sawLoss);
}


// ---- The dice reels ----

class DiceReelTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        GameCache::CurrentDungeonId = 3;
        GameCache::dungeonMapID = 9001;
    }
};

TEST_F(DiceReelTest, OneTapSpinsTheReelsAndTheirStopsGoOut) {
    auto* v = open<FightEventViewScript>(screens::kDiceReel);
    ASSERT_NE(v, nullptr);
    v->setGeneral_Id(4102);
    ASSERT_EQ(v->tickItems.size(), 3u);

    tap("FightEventDice/Intro");  // the tap helper lets 1 s pass
    // The reels woke with their group: one sprite per dice icon.
    for (auto& reel : v->tickItems) ASSERT_EQ(reel->sprite_items.size(), 6u);
    // Index 5 is the sixth icon: node names count from 1 and sprites from 10650.
    EXPECT_EQ(v->tickItems[0]->sprite_items[5]->spriteName, "10655");
    EXPECT_EQ(v->tickItems[0]->sprite_items[5]->node().name(), "sprite - item - 6");
    EXPECT_TRUE(v->isStartDice());
    EXPECT_FALSE(shown("FightEventDice/Intro"));
    EXPECT_TRUE(shown("FightEventDice/Dice"));
    for (auto& reel : v->tickItems) EXPECT_TRUE(reel->spinning()) << "each starts within 0.5 s";
    EXPECT_NE(app->node("Manager/UI Root/FightEventDice/Dice/Reel1/Strip - clone"), nullptr);
    v->OnStartDiceEvent();  // a second start changes nothing
    EXPECT_TRUE(sent().empty());

    // With the second spent in the tap helper this is 4.5 s after the tap: the reels have stopped,
    // but the result is still held back.
    app->advance(3.5);
    for (auto& reel : v->tickItems) EXPECT_FALSE(reel->spinning());
    EXPECT_TRUE(sent().empty()) << "the result goes 1.5 s after the shine";
    app->advance(2.0);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 32);
    auto fields = requests[0].fields;
    std::array<int, 4> expected{1, 0, 0, 0};
    // Reels count their stops from 0 and the request from 1, after the leading event byte. Stops
    // 0, 4 and 2 are sent as {1, 1, 5, 3}.
    for (int k = 0; k < 3; ++k) expected[k + 1] = v->tickItems[k]->ItemIndex() + 1;
    EXPECT_EQ(awardBytes(fields), expected);
    for (int k = 1; k < 4; ++k) {
        EXPECT_GE(expected[k], 1);
        EXPECT_LE(expected[k], 6);
    }
    fields.erase("event_award");
    EXPECT_EQ(fields, (nlohmann::json{{"type", 9}, {"dungeonId", 3}, {"general_id", 4102}, {"dungeonMapID", 9001},
                                     {"ischecked", true}, {"award_id", 0}}));
    // The stops depend on the draw, so the tip is checked both ways: it must show for three equal
    // dice and stay hidden otherwise.
    const bool allSame = expected[1] == expected[2] && expected[2] == expected[3];
    EXPECT_EQ(shown("FightEventDice/MaxTip"), allSame);

    app->advance(3.1);
    EXPECT_EQ(sm->getSceneViewer(screens::kDiceReel), nullptr) << "closed 3 s after the result";
}

}  // namespace
}  // namespace tk::test
