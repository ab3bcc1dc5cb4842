// The battle inside a stronghold: the rows and panels from the inside record, duels replayed
// one after another by fighters that walk until they touch and land exactly on the server's
// HP, the queue tip, players coming and going, a duel that does not fit the front fighters,
// the boss and the enemies after it, the player's own death, and leaving on the wire.

#include "WarFightFixture.h"

#include <algorithm>

#include "country/warfight/StrongholdBattle.h"
#include "framework/Utils.h"
#include "platform/tween/Tweens.h"
#include "pve/bloody/BloodyClasses.h"

namespace tk::test {
namespace {

using com::varn::country::warfight::CountryFightPointPlayer;
using com::varn::country::warfight::CountryFightWarViewer;

// The stronghold of the battle and the two revive points have different ids, because a player who
// leaves is treated by where he goes.
constexpr int kPoint = 12;
constexpr int kAttackRevive = 90;
constexpr int kDefendRevive = 91;

// Kills are set to 0 explicitly, so they are present in the message. The type chooses the figure
// and defaults to 0.
std::shared_ptr<msg::ClanFightPlayerResponse> warrior(int uid, const std::string& name, int group, int type = 0) {
    auto p = std::make_shared<msg::ClanFightPlayerResponse>();
    p->setUid(uid);
    p->setPlayerName(name);
    p->setGroup(static_cast<std::uint8_t>(group));
    p->setPlayerType(static_cast<std::uint8_t>(type));
    p->setWinnerKillNum(0);
    return p;
}

// The first list is the attackers' and the second the defenders'. With the default group 1 in
// open, the attackers are the own side.
std::shared_ptr<msg::ClanfightPointInsideResponse> inside(std::vector<std::shared_ptr<msg::ClanFightPlayerResponse>> own,
                                                           std::vector<std::shared_ptr<msg::ClanFightPlayerResponse>> enemies) {
    auto r = std::make_shared<msg::ClanfightPointInsideResponse>();
    r->setTargetPointId(kPoint);
    r->setAttackPlayerList(std::make_shared<std::vector<std::shared_ptr<msg::ClanFightPlayerResponse>>>(std::move(own)));
    r->setDefendPlayerList(std::make_shared<std::vector<std::shared_ptr<msg::ClanFightPlayerResponse>>>(std::move(enemies)));
    return r;
}

// A duel as the server decided it: attacker against defender, winner 0 the attacker.
std::shared_ptr<msg::ClanFightSimpleFightDataResponse> duel(int attacker, int defender, int winner, std::array<int, 3> attackHp,
                                                            std::array<int, 3> defendHp, int kills = 1) {
    // Each HP array holds start, end and maximum in that order, so {500, 490, 500} is a loss of
    // 10. The defender's name is fixed, and the boss test reads it back from the boss's label.
    auto d = std::make_shared<msg::ClanFightSimpleFightDataResponse>();
    d->setAttackerId(attacker);
    d->setDefendId(defender);
    d->setDefendIdName("守将");
    d->setWinner(static_cast<std::uint8_t>(winner));
    d->setWinnerKillNum(static_cast<std::int16_t>(kills));
    d->setAttackerStartHp(attackHp[0]);
    d->setAttackerEndHp(attackHp[1]);
    d->setAttackerMaxHp(attackHp[2]);
    d->setDefendStartHp(defendHp[0]);
    d->setDefendEndHp(defendHp[1]);
    d->setDefendMaxHp(defendHp[2]);
    return d;
}

// The resurrection screen as the battle reaches it.
class ResurrectionStandIn : public com::varn::manager::SceneViewer, public com::varn::manager::targets::ICountryFightResurrection {
    TK_MESSAGES(ResurrectionStandIn, com::varn::manager::SceneViewer) {}

public:
    // Both setters only record, so a test can see what the battle handed over. The price starts at
    // -1 to tell a price that never came from a price of 0.
    void setSelfResponse(std::shared_ptr<msg::ClanFightPlayerSelfResponse> value) override { self = std::move(value); }
    void setResurrectionPrice(std::int32_t gold) override { price = gold; }
    std::shared_ptr<msg::ClanFightPlayerSelfResponse> self;
    std::int32_t price = -1;
};

class StrongholdBattleTest : public WarFightTest {
protected:
    void SetUp() override {
        WarFightTest::SetUp();
        com::varn::pve::bloody::registerBloodyClasses(app->classes());
        // A fixed seed makes the random draws taken through Utils the same in each run.
        com::varn::manager::Utils::seed(7);
    }
    CountryFightWarViewer* open(std::shared_ptr<msg::ClanfightPointInsideResponse> record, int group = 1) {
        auto* s = sm->loadScene<CountryFightWarViewer>(screens::kCountryFightWarViewer);
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // one. So a failure is noted here, null is returned, and each caller asserts on the
        // pointer.
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        s->setAttackRevivePoint(kAttackRevive);
        s->setDefendRevivePoint(kDefendRevive);
        // The revive points and the own group are set before the record. The record is laid out
        // inside setResponse, with no frame in between, so what decides the sides has to be known
        // by then.
        s->setSelfGroup(group);
        s->setResponse(std::move(record));
        s->setIsCityPoint(false);
        app->stepFrames(2);
        return s;
    }
    static std::vector<int> uids(const std::vector<platform::ComponentRef<CountryFightPointPlayer>>& figures) {
        std::vector<int> out;
        for (const auto& f : figures) out.push_back(f->uid());
        return out;
    }
    // These are positions inside the row, not on the screen. The row's root can move as well,
    // which the test of successive duels checks separately.
    static std::vector<float> xs(const std::vector<platform::ComponentRef<CountryFightPointPlayer>>& figures) {
        std::vector<float> out;
        for (const auto& f : figures) out.push_back(f->node().localPosition().x);
        return out;
    }
    // Gives each entry as node name and label text, so one comparison covers order, numbering and
    // names. Panel 0 is the own side and 1 the enemy.
    static std::vector<std::string> panel(const CountryFightWarViewer& s, int i) {
        std::vector<std::string> out;
        for (const auto& e : s.FightList[static_cast<std::size_t>(i)]->entries()) out.push_back(e->node().name() + " " + e->labelPlayerName->text);
        return out;
    }
    void standInResurrection() {
        // The class has to be registered under this name, because the prefab written next refers
        // to it by that string.
        app->classes().add<ResurrectionStandIn>("ResurrectionStandIn");
        app->writeAsset("templates/test/ResurrectionStandIn.json",
                        R"({"name": "ResurrectionStandIn", "components": [{"class": "ResurrectionStandIn"}], "children": [{"name": "Camera", "components": [{"class": "UICamera"}]}]})");
        auto& table = com::oru::data::ScenePrefabManager::Instance();
        auto rows = table.rows();
        std::erase_if(rows, [](const auto& row) { return row && row->Id() == screens::kCountryFightScreen60905; });
        rows.push_back(makeRow({screens::kCountryFightScreen60905, 5}, "test/ResurrectionStandIn"));
        table.setRows(std::move(rows));
    }
};

TEST_F(StrongholdBattleTest, TheRecordFillsFourPlacesASideAndNumbersThePanels) {
    // Five own fighters for four places: the row shows the first four, 250 apart and growing to
    // the left, while the panel lists all five.
    auto* s = open(inside({warrior(1, "甲", 1), warrior(2, "乙", 1), warrior(kSelf, "我", 1), warrior(4, "丁", 1), warrior(5, "戊", 1)},
                          {warrior(21, "[ff0000]敌[-]", 2, 9)}));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(uids(s->attackFigures()), (std::vector<int>{1, 2, kSelf, 4}));
    EXPECT_EQ(xs(s->attackFigures()), (std::vector<float>{0, -250, -500, -750}));
    EXPECT_EQ(xs(s->defenceFigures()), (std::vector<float>{0}));
    EXPECT_EQ(s->attackFigures()[0]->node().name(), "我方100001");
    EXPECT_EQ(s->defenceFigures()[0]->node().name(), "敌人100001");
    // The node name is 10000 plus the place in the list and the label starts with that place plus
    // 1, so the third player is "10002 3、我".
    EXPECT_EQ(panel(*s, 0), (std::vector<std::string>{"10000 1、甲", "10001 2、乙", "10002 3、我", "10003 4、丁", "10004 5、戊"}));
    EXPECT_EQ(panel(*s, 1), (std::vector<std::string>{"10000 1、[ff0000]敌[-]"}));
    // The enemy's name contains colour tags. With markup off they appear as typed, so a player's
    // name cannot colour the panel.
    EXPECT_FALSE(s->FightList[1]->entries()[0]->labelPlayerName->markup);
    EXPECT_EQ(s->FightList[0]->labelPlayerNum->text, "我方  5  人");
    EXPECT_EQ(s->FightList[1]->labelPlayerNum->text, "敌方  1  人");
    EXPECT_EQ(s->FightList[0]->labelPlayerSelf->text, "3、我");
    // The own player is third in the list, so two stand before him.
    EXPECT_EQ(s->labelFightTip->text, "你前面还有2个人");
    EXPECT_EQ(s->defenceFigures()[0]->spritePlayer->node().getComponent<platform::ui::Sprite>()->spriteName, "Bing_Left_Attack_01")
        << "a type with no sprites draws as foot, facing left on the enemy side";

    // The sixth player goes to the end of the list. The four places in the row are taken, so only
    // the panel and its count change.
    s->setAddPlayer(warrior(6, "己", 1));
    EXPECT_EQ(s->FightList[0]->labelPlayerNum->text, "我方  6  人");
    EXPECT_EQ(panel(*s, 0).back(), "10005 6、己");
    auto move = std::make_shared<msg::ClanFightPlayerMoveResponse>();
    move->setPlayerResponse(warrior(2, "乙", 1));
    auto seat = std::make_shared<msg::ClanFightSeatResponse>();
    seat->setIsPoint(true);
    seat->setSeatId(kAttackRevive);
    move->setTargetSeat(seat);
    s->RemovePlayer(move);
    EXPECT_EQ(panel(*s, 0).size(), 6u) << "a player sent to a revive point stays listed";
    // The move shares this seat object, so changing the id here changes the message for the second
    // call. 40 is no revive point, and now the player really leaves.
    seat->setSeatId(40);
    s->RemovePlayer(move);
    // With player 2 gone the fifth moves into the fourth place and the sixth still waits. Panel
    // names and numbers are given out anew from 10000 and 1, and only one player is left before
    // the own one.
    EXPECT_EQ(uids(s->attackFigures()), (std::vector<int>{1, kSelf, 4, 5}));
    EXPECT_EQ(xs(s->attackFigures()), (std::vector<float>{0, -250, -500, -750})) << "the fighters behind move up one place";
    EXPECT_EQ(panel(*s, 0), (std::vector<std::string>{"10000 1、甲", "10001 2、我", "10002 3、丁", "10003 4、戊", "10004 5、己"}));
    EXPECT_EQ(s->labelFightTip->text, "你前面还有1个人");
}

TEST_F(StrongholdBattleTest, ADuelWalksCollidesAndEndsExactlyOnTheServersHp) {
    struct Case {
        std::array<int, 3> attacker;
        std::array<int, 3> defender;
        int winner;
    };
    // The server's end HP is exact for the winner only. In the first case the attacker must land
    // on 490, while the defender goes from 300 to 0 although the server says 120.
    const Case cases[] = {
        {{500, 490, 500}, {300, 120, 300}, 0},  // a loss of 10 for the winner
        {{400, 400, 400}, {50, 7, 300}, 0},     // the winner loses nothing
        {{401, 400, 400}, {1, 0, 300}, 0},      // losses of 1: the first blow takes nothing
        {{200, 150, 400}, {300, 260, 300}, 1},  // the defender wins
    };
    for (const Case& k : cases) {
        auto* s = open(inside({warrior(1, "甲", 1)}, {warrior(21, "敌", 2)}));
        ASSERT_NE(s, nullptr);
        CountryFightPointPlayer* a = s->attackFigures()[0].get();
        CountryFightPointPlayer* e = s->defenceFigures()[0].get();
        const float aStart = a->node().position().x;
        const float eStart = e->node().position().x;
        s->setFightDateResponse(duel(1, 21, k.winner, k.attacker, k.defender, 3));
        EXPECT_FALSE(s->waiting());
        // A few frames are enough to see both sides moving towards each other, but too few for
        // them to meet. After the 0.4 s below they touch and stand still.
        app->stepFrames(3);
        EXPECT_GT(a->node().position().x, aStart) << "the own side walks right";
        EXPECT_LT(e->node().position().x, eStart) << "the enemy walks left";
        app->advance(0.4);
        EXPECT_EQ(a->speed(), 0) << "touching stops the walk";
        EXPECT_EQ(e->speed(), 0);
        EXPECT_TRUE(a->isInFight());

        const bool attackerWon = k.winner == 0;
        // These references turn null when a fighter is destroyed, which happens to the loser
        // during the loop below. The plain pointers above must not be used after that.
        platform::ComponentRef<CountryFightPointPlayer> winner(attackerWon ? a : e);
        platform::ComponentRef<CountryFightPointPlayer> loser(attackerWon ? e : a);
        const auto& winnerHp = attackerWon ? k.attacker : k.defender;
        const auto& loserHp = attackerWon ? k.defender : k.attacker;
        // Followed while the fighters live: their HP and every number each of them showed.
        int winnerLast = -1, loserLast = -1;
        using Seen = std::vector<std::pair<platform::NodeRef, int>>;
        // Holds each number node with its value. A reference to a node that is gone no longer
        // compares equal, so a new number at the same address is not taken for one already seen.
        Seen winnerNumbers, loserNumbers;
        const auto note = [](const CountryFightPointPlayer& f, Seen& seen) {
            const platform::Node* anchor = f.transHp.get();
            for (std::size_t i = 0; i < anchor->childCount(); ++i) {
                platform::Node* number = anchor->child(i);
                const std::string name = number->name();
                const bool known = std::any_of(seen.begin(), seen.end(), [&](const auto& s) { return s.first.get() == number; });
                // The value is part of the node's name after the 8 letters of "HpNumber", so
                // "HpNumber-10" is read as -10.
                if (!known && name.rfind("HpNumber", 0) == 0) seen.emplace_back(number->ref(), std::stoi(name.substr(8)));
            }
        };
        // Looks in steps of 0.1 s for 3 s, because numbers and the loser vanish on the way and one
        // look at the end would miss them. Each reference is tested again in each step for the
        // same reason.
        for (int step = 0; step < 30; ++step) {
            app->advance(0.1);
            if (winner) winnerLast = winner->StartHp(), note(*winner, winnerNumbers);
            if (loser) loserLast = loser->StartHp(), note(*loser, loserNumbers);
        }
        const auto sum = [](const Seen& seen) {
            int total = 0;
            for (const auto& [node, n] : seen) total += n;
            return total;
        };
        EXPECT_EQ(loserLast, 0) << "the loser ends at 0 whatever the server's end HP";
        EXPECT_EQ(loser.get(), nullptr) << "the loser's death effect took it off";
        ASSERT_NE(winner.get(), nullptr);
        EXPECT_EQ(winnerLast, winnerHp[1]) << "never below the server's HP";
        // The blows add up to the server's loss: -10 in the first case, 0 in the second, -1 in the
        // third and -40 in the last, where the defender wins.
        EXPECT_EQ(sum(winnerNumbers), winnerHp[1] - winnerHp[0]);
        for (const auto& [node, n] : winnerNumbers) EXPECT_LT(n, 0) << "a blow that takes nothing shows no number";
        // The loser's numbers add up to his whole start HP. In the second case that is -50, not
        // the -43 that the server's end HP of 7 would give.
        EXPECT_EQ(sum(loserNumbers), -loserHp[0]);
        EXPECT_EQ(winner->labelKillNum->text, "连杀3");
        EXPECT_FLOAT_EQ(winner->sliderHp->value(), static_cast<float>(winnerHp[1]) / static_cast<float>(winnerHp[2]));
        // The battle is closed and the sent requests dropped, so that the next case opens a fresh
        // screen.
        sm->RemoveScene(screens::kCountryFightWarViewer);
        app->stepFrames(2);
        sent();
    }
}

TEST_F(StrongholdBattleTest, DuelsPlayOneAfterAnotherAndTheRowMovesUp) {
    auto* s = open(inside({warrior(1, "甲", 1), warrior(2, "乙", 1), warrior(3, "丙", 1), warrior(4, "丁", 1), warrior(5, "戊", 1)},
                          {warrior(21, "敌一", 2), warrior(22, "敌二", 2)}));
    ASSERT_NE(s, nullptr);
    // The defender wins and is left with 200, which is where the second duel starts for him. The
    // attacker's place becomes free, so the own row has to move up in between.
    s->setFightDateResponse(duel(1, 21, 1, {300, 0, 300}, {300, 200, 300}));
    s->setFightDateResponse(duel(2, 21, 0, {300, 250, 300}, {200, 0, 300}));
    EXPECT_EQ(s->pendingDuels(), 1u) << "the second duel waits for the first";
    app->advance(4.0);
    EXPECT_EQ(uids(s->attackFigures()), (std::vector<int>{2, 3, 4, 5}));
    const auto at = xs(s->attackFigures());
    // Here the fighters keep their places inside the row and the root moves by 250 instead. The
    // fifth fighter enters one step behind the others, at -1000.
    EXPECT_EQ(std::vector<float>(at.begin() + 1, at.end()), (std::vector<float>{-500, -750, -1000})) << "the fifth came in behind the others";
    EXPECT_GE(at[0], -250) << "the front fighter walks up to its next opponent";
    // -80 is the root's x before any move, so after one fallen fighter it stands at 170.
    EXPECT_FLOAT_EQ(s->attackRoot->localPosition().x - (-80), 250) << "the own row moved up one place";
    EXPECT_EQ(panel(*s, 0).front(), "10000 1、乙");
    EXPECT_EQ(s->pendingDuels(), 0u) << "the second duel started once the row had moved";
    app->advance(4.0);
    EXPECT_EQ(uids(s->defenceFigures()), (std::vector<int>{22}));
    EXPECT_TRUE(s->waiting());
}

TEST_F(StrongholdBattleTest, ADuelThatDoesNotFitTheFrontTakesTheFighterOffWithoutADeath) {
    auto* s = open(inside({warrior(1, "甲", 1), warrior(2, "乙", 1)}, {warrior(21, "敌一", 2)}));
    ASSERT_NE(s, nullptr);
    CountryFightPointPlayer* first = s->attackFigures()[0].get();
    // Taken before the duel, because the call below takes the fighter off. The reference may be
    // null afterwards, so it is tested before it is asked whether it is active.
    platform::NodeRef death = first->delEffect;
    // The duel names player 2 while player 1 stands in front. Player 1 gives way without a fight,
    // and player 2 takes the place at 0 and plays the duel at once.
    s->setFightDateResponse(duel(2, 21, 0, {300, 280, 300}, {100, 0, 100}));
    EXPECT_FALSE(death && death->activeSelf()) << "no death is shown for a player the server did not beat";
    EXPECT_EQ(uids(s->attackFigures()), (std::vector<int>{2}));
    EXPECT_EQ(xs(s->attackFigures()), (std::vector<float>{0})) << "the next fighter stands where the first stood";
    EXPECT_EQ(panel(*s, 0).size(), 2u) << "the panel keeps listing him";
    EXPECT_FALSE(s->waiting()) << "the duel plays with the fighter it names";

    // The next record of the stronghold brings him back to the queue.
    app->advance(4.0);
    // A new record replaces both rows in its own order. Player 1 is listed behind player 2 now and
    // gets a place again, since the panel never dropped him.
    s->setResponse(inside({warrior(2, "乙", 1), warrior(1, "甲", 1)}, {warrior(22, "敌二", 2)}));
    EXPECT_EQ(uids(s->attackFigures()), (std::vector<int>{2, 1}));
    EXPECT_EQ(uids(s->defenceFigures()), (std::vector<int>{22}));
}

TEST_F(StrongholdBattleTest, TheBossFightsWhileTheEnemySideIsEmptyAndEnemiesFightAgainAfterIt) {
    auto* s = open(inside({warrior(1, "甲", 1, 2)}, {}));
    ASSERT_NE(s, nullptr);
    // A boss duel does not start by itself. It shows the boss button, and the tap below brings the
    // boss in, with the name and id of the duel's defender.
    s->setFightData2(duel(1, 7001, 0, {300, 260, 300}, {500, 0, 500}));
    EXPECT_TRUE(s->BossLoad->activeSelf());
    tap("CountryFightWar/BossLoad");
    ASSERT_NE(s->boss(), nullptr);
    EXPECT_FALSE(s->BossLoad->activeSelf());
    EXPECT_EQ(s->boss()->labelName->text, "守将");
    EXPECT_EQ(s->boss()->BossPlayerId(), 7001);
    EXPECT_TRUE(s->boss()->labelKillNum->node().activeSelf()) << "the guard of a stronghold that is no city keeps its kill label";
    app->advance(3.0);
    EXPECT_EQ(s->attackFigures()[0]->StartHp(), 260);
    EXPECT_EQ(s->boss(), nullptr) << "the boss fell";
    EXPECT_EQ(s->labelFightTip->text, "全歼敌军");
    const auto& lights = sm->hightLights();
    ASSERT_TRUE(lights && lights->size() == 1u) << "the back button is highlighted";
    // An enemy who arrives after the boss gives the side a front fighter again. His duel starts
    // from 260, the HP the boss fight left, and must not stay in the queue.
    s->setAddPlayer(warrior(23, "敌三", 2));
    s->setFightDateResponse(duel(1, 23, 0, {260, 180, 300}, {100, 0, 100}));
    EXPECT_EQ(s->pendingDuels(), 0u) << "an enemy after the boss fights as usual";
    app->advance(3.0);
    EXPECT_EQ(s->attackFigures()[0]->StartHp(), 180);
}

TEST_F(StrongholdBattleTest, TheOwnDeathWhileDeadOpensTheResurrectionAndLeavingGoesOnTheWire) {
    standInResurrection();
    auto* map = openWarMap();
    ASSERT_NE(map, nullptr);
    map->revivePrice = 35;
    auto* s = open(inside({warrior(kSelf, "我", 1)}, {warrior(21, "敌", 2)}));
    ASSERT_NE(s, nullptr);
    auto dead = std::make_shared<msg::ClanFightPlayerSelfResponse>();
    // The dead state arrives 2.2 s before the duel that shows the death. The battle keeps it and
    // takes the time passed off the countdown: 5 less at least 2.2 leaves no more than 3 by the
    // time the screen opens.
    dead->setReviveCountdown(5);
    s->setPlayerSelfResponse(dead);
    app->advance(2.2);
    s->setFightDateResponse(duel(kSelf, 21, 1, {100, 0, 100}, {300, 280, 300}));
    app->advance(4.0);
    auto* revive = shown<ResurrectionStandIn>(screens::kCountryFightScreen60905);
    ASSERT_NE(revive, nullptr);
    ASSERT_NE(revive->self, nullptr);
    EXPECT_LE(revive->self->ReviveCountdown(), 3) << "the seconds since the dead state came are taken off";
    EXPECT_GE(revive->self->ReviveCountdown(), 1);
    EXPECT_EQ(revive->price, 35);
    // Other fallen fighters leave the row, but the own one stays, because he can come back through
    // the resurrection screen.
    ASSERT_EQ(s->attackFigures().size(), 1u) << "the own fighter stays in its row";
    sm->RemoveScene(screens::kCountryFightScreen60905);
    app->stepFrames(2);

    sent();
    s->setPlayerSelfResponse(dead);
    tap("CountryFightWar/BtnBackMap");
    // Leaving sends one request of kind 13 with the stronghold's id.
    EXPECT_EQ(warRequests(), (std::vector<std::vector<int>>{{13, kPoint, 0, 0}}));
    EXPECT_FALSE(isOpen(screens::kCountryFightWarViewer));
    // The map is told 0, so it no longer waits for duels of this stronghold, and it gets back the
    // same state object the battle was holding.
    EXPECT_EQ(map->sendPointFightIds, (std::vector<std::int16_t>{0}));
    EXPECT_EQ(map->tempSelf, dead);
}

}  // namespace
}  // namespace tk::test
