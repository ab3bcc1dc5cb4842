// Player markers and the paths they walk: timing by the way's travel time, arrival, attacks on
// a base, duels on contact, head tags, and the way records that place them.

#include "WarFixture.h"

#include "platform/world/Contacts.h"

namespace tk::test {
namespace {

// Builds the record of a way between points a and b. A side without players keeps its set unset
// instead of empty, so the record says nothing about that side. Players in fromA walk towards b
// and those in fromB towards a.
std::shared_ptr<wmsg::ClanFightWaytResponse> way(int id, int a, int b, int time,
                                                 std::vector<std::shared_ptr<wmsg::ClanFightPlayerResponse>> fromA = {},
                                                 std::vector<std::shared_ptr<wmsg::ClanFightPlayerResponse>> fromB = {}) {
    auto w = std::make_shared<wmsg::ClanFightWaytResponse>();
    w->setId(static_cast<std::int16_t>(id));
    w->setPointA(static_cast<std::int16_t>(a));
    w->setPointB(static_cast<std::int16_t>(b));
    w->setWayTime(static_cast<std::int16_t>(time));
    auto set = [](const auto& players) {
        auto s = std::make_shared<war::CountryFightPath::PlayerSet>();
        for (const auto& p : players) s->insert(p);
        return s;
    };
    if (!fromA.empty()) w->setFightPlayerOfASet(set(fromA));
    if (!fromB.empty()) w->setFightPlayerOfBSet(set(fromB));
    return w;
}

// Builds a decided duel on a way, since the seat is marked as not being a point. Winner 0 means
// the attacker won. The winner's kill number is fixed at 3, the value expected on the winning
// marker once the record is applied.
std::shared_ptr<wmsg::ClanFightSimpleFightDataResponse> duel(int attacker, int defender, int winner, int aStart, int aEnd,
                                                            int dStart, int dEnd, int wayId = 50) {
    auto d = std::make_shared<wmsg::ClanFightSimpleFightDataResponse>();
    auto seat = std::make_shared<wmsg::ClanFightSeatResponse>();
    seat->setIsPoint(false);
    seat->setSeatId(static_cast<std::int16_t>(wayId));
    d->setFightSeat(seat);
    d->setAttackerId(attacker);
    d->setDefendId(defender);
    d->setWinner(static_cast<std::uint8_t>(winner));
    d->setWinnerKillNum(3);
    d->setAttackerStartHp(aStart);
    d->setAttackerEndHp(aEnd);
    d->setDefendStartHp(dStart);
    d->setDefendEndHp(dEnd);
    return d;
}

class MarkerTest : public WarPartsTest {
protected:
    void SetUp() override {
        WarPartsTest::SetUp();
        row(6);
        placeMarkers();
        path = &root->createChild("Paths").addComponent<war::CountryFightPath>();
        path->MParnt = &map;
    }
    war::CountryFightPath* newPath() {
        auto* p = &root->createChild("Paths2").addComponent<war::CountryFightPath>();
        p->MParnt = &map;
        return p;
    }
    float x(int uid) { return markers.at(uid)->node().localPosition().x; }
    // Returns the placements recorded since the last look and then empties the whole list,
    // arrivals included. Each check in a test therefore sees only what the latest record caused.
    std::vector<std::string> placed() {
        std::vector<std::string> out;
        for (const auto& c : map.calls)
            if (c.rfind("place", 0) == 0) out.push_back(c);
        map.calls.clear();
        return out;
    }
    bool hpShown(war::CountryFightMapPlayer* m, const std::string& text) { return shownText(m->node(), text); }
    war::CountryFightPath* path = nullptr;
};

TEST_F(MarkerTest, WalkTimedFromTheTimeAlreadyTravelled) {
    // The markers and calls of the first pass are cleared, so that the second looks at its own
    // marker and its own arrival. Both directions play the same clip p5, forwards or backwards.
    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "forward" : "backward");
        map.calls.clear();
        markers.clear();
        auto* p = newPath();
        p->setWaytResponse(forward ? way(50, 5, 6, 10, {warPlayer(kMe, 1, 3)}) : way(51, 6, 5, 10, {warPlayer(kMe, 1, 3)}));
        auto* m = markers.at(kMe);
        EXPECT_EQ(m->clipName(), "p5");
        app->stepFrames(1);
        // With 3 of 10 seconds already travelled the marker starts 30 units along: 400 + 30 going
        // to 6, or 500 - 30 going to 5. Seven seconds remain, so it is still moving after 6.8 and
        // has arrived after 7.1.
        EXPECT_NEAR(x(kMe), forward ? 430 : 470, 0.5);
        app->advance(6.8);
        EXPECT_TRUE(m->isMove);
        app->advance(0.3);
        EXPECT_FALSE(m->isMove);
        EXPECT_EQ(map.calls.back(), forward ? "arrived 5" : "arrived 4");
        EXPECT_NEAR(x(kMe), forward ? 500 : 400, 0.5);
        EXPECT_FALSE(m->node().activeSelf()) << "arrived inside: hidden and off the path";
        EXPECT_TRUE(p->players().empty());
    }
}

TEST_F(MarkerTest, OnlyTheEventAtTheMarkersOwnEndActsAndTheKilledReportNothing) {
    path->setWaytResponse(way(50, 5, 6, 10, {warPlayer(kMe, 1, 0)}));
    auto* m = markers.at(kMe);
    // The clip carries an event at either end, and this marker walks away from the first. Calling
    // the start handler by hand must therefore leave it moving.
    m->MoveStart();
    EXPECT_TRUE(m->isMove);
    // A marker flagged as killed still runs to the end of its clip and is hidden there, but the
    // map gets no arrival from it.
    m->setIsKill(true);
    app->advance(10.5);
    EXPECT_EQ(std::count(map.calls.begin(), map.calls.end(), "arrived 5"), 0);
    EXPECT_FALSE(m->node().activeSelf());
}

// A travel time of 0 leaves no duration to spread the walk over. The marker must still be placed
// and must still report its arrival, within three frames here.
TEST_F(MarkerTest, AWayOfNoTravelTimeIsWalkedAtOnce) {
    path->setWaytResponse(way(50, 5, 6, 0, {warPlayer(kMe, 1, 0)}));
    app->stepFrames(3);
    EXPECT_EQ(map.calls.back(), "arrived 5");
}

TEST_F(MarkerTest, ArrivalEventsGoOnAClipOnce) {
    path->setWaytResponse(way(50, 5, 6, 10, {warPlayer(kMe, 1, 0)}));
    auto clip = markers.at(kMe)->AM->GetClip("p5");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->events().size(), 2u);
    // A second war map in the same run asks again for the same shared clip.
    war::CountryFightMapPlayer::AddAniEvent(*clip);
    // The clip is shared, so events added on a second call would stay on it and the end would fire
    // twice. The single arrival counted below depends on this size staying at 2.
    EXPECT_EQ(clip->events().size(), 2u);
    app->advance(10.2);
    EXPECT_EQ(std::count(map.calls.begin(), map.calls.end(), "arrived 5"), 1);
}

TEST_F(MarkerTest, ACarAttacksTheEnemyBaseBeforeItGoes) {
    // Index 5 is stronghold 6, given to side 2 with a base, so the side 1 car walking there finds
    // an enemy base. The last argument of warPlayer is the figure kind, and 1 is drawn as Che.
    map.strongholds[5]->setPointResponse(point(6, 2, war::kDefendCity));
    path->setWaytResponse(way(50, 5, 6, 4, {warPlayer(31, 1, 0, 1)}, {warPlayer(32, 2, 0, 1)}));
    auto* car = markers.at(31);
    auto* other = markers.at(32);  // walking to stronghold 5, no base
    app->advance(4.1);
    EXPECT_FALSE(other->node().activeSelf()) << "removed at once";
    EXPECT_TRUE(car->node().activeSelf());
    EXPECT_TRUE(car->CityInFight);
    EXPECT_EQ(car->figureFrames(), "Che_Right_Attack");
    EXPECT_EQ(map.strongholds[5]->node().findChild("CityAttack"), nullptr);
    // The attack plays in steps after the arrival at 4 seconds: the car turns to its attack figure
    // first, the effect on the base shows by 5.1 seconds, and the car is gone by 6.1.
    app->advance(1.0);
    EXPECT_NE(map.strongholds[5]->node().findChild("CityAttack"), nullptr);
    app->advance(1.0);
    EXPECT_FALSE(car->node().activeSelf());
    // The same marker walks again later: it takes part in duels like any other.
    path->DelPlayer(31, "", "");
    path->setWaytResponse(way(50, 5, 6, 4, {warPlayer(31, 1, 1, 1)}));
    // The flag from the attack on the base has to be cleared when the marker is placed again, or
    // it would stay out of duels on its later walks.
    EXPECT_FALSE(car->CityInFight);
}

TEST_F(MarkerTest, FigureKindsOutsideTheTableDrawAsFootSoldiers) {
    // Kind 9 has no figure of its own and falls back to Bing. The direction has a fallback too: 7
    // is drawn as Down.
    path->setWaytResponse(way(50, 5, 6, 10, {warPlayer(40, 1, 0, 9)}));
    EXPECT_EQ(markers.at(40)->figureFrames(), "Bing_Right_Run");
    markers.at(40)->MoveDir = 7;
    markers.at(40)->setAttackState(1);
    EXPECT_EQ(markers.at(40)->figureFrames(), "Bing_Down_Attack");
}

TEST_F(MarkerTest, EnemiesMeetingOnTheirWayPlayTheDecidedDuel) {
    root->addComponent<platform::world::ContactArea>();
    map.pathEffect = &root->createChild("PathFightTemplate");
    // The template is switched off so that only its copies show. The copy is named after the way,
    // which gives effect - 50 for way 50.
    map.pathEffect->setActive(false);
    path->setWaytResponse(way(50, 5, 6, 10, {warPlayer(61, 1, 0)}, {warPlayer(62, 2, 0)}));
    auto* a = markers.at(61);
    auto* b = markers.at(62);
    // The duel is given to marker 61 alone. That one marker stops and plays it for both, which is
    // why 62 shows its loss without ever being in a fight itself.
    a->FightDtas = std::make_shared<std::vector<std::shared_ptr<wmsg::ClanFightSimpleFightDataResponse>>>(
        std::vector{duel(61, 62, 0, 100, 60, 80, 20)});
    // Each walks 10 units a second from opposite ends, so after 4 seconds they stand at 440 and
    // 460, still 20 apart. The gap closes by 20 a second, and the loop steps single frames to
    // catch the moment of contact, with a limit so that a missed contact ends in a failure.
    app->advance(4.0);
    EXPECT_FALSE(a->IsFight);
    for (int frame = 0; frame < 30 && !a->IsFight; ++frame) app->stepFrames(1);  // they meet near half way
    ASSERT_TRUE(a->IsFight) << "paused for the duel";
    EXPECT_LT(x(62) - x(61), 16.0f);
    EXPECT_FALSE(b->IsFight) << "the other runs its duel only from its own list";
    EXPECT_TRUE(hpShown(a, "-40"));
    // The loser is shown losing everything it started with, 80, although the record leaves it 20.
    // The winner shows the real difference, 100 - 60 = 40.
    EXPECT_TRUE(hpShown(b, "-80"));
    // The battles' floating number: it rises from the figure, then fades and goes.
    platform::Node* number = a->node().findChild("HpNumber-40");
    ASSERT_NE(number, nullptr);
    // The reference reads as null once the node is destroyed, so the end of the number can be
    // checked after the plain pointer has stopped being usable.
    const platform::NodeRef numberRef = number->ref();
    const platform::Vec3 numberFrom = number->localPosition();
    EXPECT_EQ(b->EndHP, 0);
    EXPECT_NE(root->findChild("effect - 50"), nullptr);
    const float stoppedAt = x(61);
    app->advance(0.4);
    EXPECT_GT(number->localPosition().y, numberFrom.y + 10);
    app->advance(0.5);
    // At 0.9 seconds the duel still holds the winner in place, and by 1.1 seconds it is over. The
    // position may not drift meanwhile, because the walk has to continue from this spot.
    EXPECT_NEAR(x(61), stoppedAt, 0.01);
    app->advance(0.2);
    EXPECT_FALSE(a->IsFight);
    EXPECT_FALSE(b->node().activeSelf()) << "the loser's walk ends";
    EXPECT_EQ(numberRef.get(), nullptr);
    app->advance(0.5);
    EXPECT_GT(x(61), stoppedAt) << "the winner walks on from where it stopped";
    EXPECT_EQ(root->findChild("effect - 50"), nullptr) << "1.5 s after the last duel";
}

TEST_F(MarkerTest, ContactsWithoutADuelChangeNothing) {
    auto* other = newPath();
    path->setWaytResponse(way(50, 5, 6, 10, {warPlayer(71, 1, 0), warPlayer(72, 1, 0)}));
    other->setWaytResponse(way(51, 4, 5, 10, {warPlayer(73, 2, 0)}));
    // Both duels name marker 71 and a real opponent, so only the side of 72 and the way of 73 can
    // keep them from starting. Both must also stay in the list, as a refused contact may not use
    // up a duel.
    markers.at(71)->FightDtas = std::make_shared<std::vector<std::shared_ptr<wmsg::ClanFightSimpleFightDataResponse>>>(
        std::vector{duel(71, 72, 0, 10, 5, 10, 0), duel(71, 73, 0, 10, 5, 10, 0)});
    markers.at(71)->OnContactEnter(&markers.at(72)->node());  // same side
    markers.at(71)->OnContactEnter(&markers.at(73)->node());  // another way
    EXPECT_FALSE(markers.at(71)->IsFight);
    EXPECT_EQ(markers.at(71)->FightDtas->size(), 2u);
}

TEST_F(MarkerTest, HeadTags) {
    auto leader = warPlayer(81, 1, 0);
    // Ranking id 0 marks a leader. The tag differs for another leader, an ordinary player and the
    // player who leads, and the badge with the kill streak exists only on a leader's tag. That is
    // why the ordinary player has no badge even with 5 kills.
    leader->setClan_ranking_id(0);
    leader->setWinnerKillNum(0);
    auto plain = warPlayer(82, 1, 0);
    plain->setWinnerKillNum(5);
    auto me = warPlayer(kMe, 1, 0);
    me->setClan_ranking_id(0);
    me->setWinnerKillNum(4);
    path->setWaytResponse(way(50, 5, 6, 10, {leader, plain, me}));
    auto* lTag = markers.at(81)->playerOffice();
    auto* pTag = markers.at(82)->playerOffice();
    auto* mTag = markers.at(kMe)->playerOffice();
    ASSERT_TRUE(lTag && pTag && mTag);
    EXPECT_EQ(lTag->node().name(), "PlayerHead1");
    EXPECT_EQ(pTag->node().name(), "PlayerHead3");
    EXPECT_EQ(mTag->node().name(), "PlayerHead4");
    EXPECT_TRUE(lTag->IsBigBoss);
    EXPECT_FALSE(lTag->tG->node().activeSelf()) << "a streak of 0 hides the badge";
    EXPECT_TRUE(mTag->tG->node().activeSelf());
    EXPECT_EQ(mTag->labelKill->text, "4");
    EXPECT_FALSE(pTag->tG) << "no badge for a player who leads nobody";
    EXPECT_EQ(pTag->labelName->text, "将士82");
    EXPECT_FALSE(pTag->labelName->markup);
}

TEST_F(MarkerTest, WayRecordsPlaceNewAndRetimedTravellersOnly) {
    auto a = warPlayer(1, 1, 2), b = warPlayer(2, 1, 2), c = warPlayer(3, 1, 4);
    path->setWaytResponse(way(50, 5, 6, 10, {a, b}));
    EXPECT_EQ(placed(), (std::vector<std::string>{"place 1 to 6 time 2/10", "place 2 to 6 time 2/10"}));
    EXPECT_TRUE(markers.at(1)->IsInPoint);
    path->setWaytResponse(way(50, 5, 6, 10, {a, b, c}));
    EXPECT_EQ(placed(), (std::vector<std::string>{"place 3 to 6 time 4/10"}));
    // These are new objects with the old values, so travellers have to be recognised by id and
    // time and not by pointer. Otherwise a repeated record would throw walkers back to an earlier
    // place.
    path->setWaytResponse(way(50, 5, 6, 10, {warPlayer(1, 1, 2), warPlayer(2, 1, 2), warPlayer(3, 1, 4)}));
    EXPECT_TRUE(placed().empty()) << "the same travellers again: they walk on";
    // A record may name only some of the travellers. Player 2 is placed again because its time
    // went from 2 to 6, while 1 and 3 stay on the way, as the three players counted below show.
    path->setWaytResponse(way(50, 5, 6, 10, {warPlayer(2, 1, 6)}));
    EXPECT_EQ(placed(), (std::vector<std::string>{"place 2 to 6 time 6/10"}));
    // This record carries a travel time and no player sets. The time is merged into the stored
    // record, and the sets already there survive.
    auto retimed = std::make_shared<wmsg::ClanFightWaytResponse>();
    retimed->setWayTime(12);
    path->setWaytResponse(retimed);
    EXPECT_TRUE(placed().empty()) << "nobody restarts from an old record";
    EXPECT_EQ(path->WaytResponse()->WayTime(), 12);
    EXPECT_EQ(path->WaytResponse()->FightPlayerOfASet()->size(), 3u);
    EXPECT_EQ(path->players().size(), 3u);
    path->setWaytResponse(way(50, 6, 5, 10, {}, {warPlayer(4, 2, 1)}));
    EXPECT_EQ(placed(), (std::vector<std::string>{"place 4 to 6 time 1/10"})) << "from B the walk ends at A";
}

TEST_F(MarkerTest, LeavingPlayersLetTheOthersWalkOnWhenOneSideRemains) {
    map.pathEffect = &root->createChild("PathFightTemplate");
    path->setWaytResponse(way(50, 5, 6, 10, {warPlayer(1, 1, 0), warPlayer(2, 1, 0)}, {warPlayer(3, 2, 0)}));
    // Stops the three markers as a duel would. Any departure removes the effect, but the stopped
    // ones resume only when no opponent is left: after 1 goes, 2 still faces 3, and after 3 goes
    // it is free.
    for (int uid : {1, 2, 3}) markers.at(uid)->TempStop();
    path->PathFightEffect = root->createChild("effect").ref();
    path->DelPlayer(1, "", "");
    EXPECT_EQ(path->PathFightEffect.get(), nullptr);
    EXPECT_TRUE(markers.at(2)->IsFight) << "both sides remain: nobody resumes";
    EXPECT_FALSE(markers.at(1)->node().activeSelf());
    path->DelPlayer(3, "", "");
    EXPECT_FALSE(markers.at(2)->IsFight) << "only one side left: it walks on";
    EXPECT_EQ(path->players().size(), 1u);
}

TEST_F(MarkerTest, DuelRecordsOfTheWay) {
    path->setWaytResponse(way(50, 5, 6, 10, {warPlayer(1, 1, 0)}, {warPlayer(2, 2, 0)}));
    // Player 9 won this duel but is not on the way. With no winner to show, the loser keeps its
    // running figure and nobody's kill number changes.
    path->setFightData(*duel(9, 2, 0, 10, 5, 10, 0));  // only the loser is here
    EXPECT_EQ(markers.at(2)->figureFrames(), "Bing_Left_Run");
    EXPECT_EQ(markers.at(1)->KillNum, 0);
    path->setFightData(*duel(1, 2, 0, 10, 5, 10, 0));
    EXPECT_EQ(markers.at(1)->figureFrames(), "Bing_Right_Attack");
    EXPECT_EQ(markers.at(1)->KillNum, 3);
}

TEST_F(MarkerTest, FightEffectStays1Point5SecondsAfterTheLastDuelWithoutResuming) {
    path->setWaytResponse(way(50, 5, 6, 10, {warPlayer(1, 1, 0)}));
    markers.at(1)->TempStop();
    path->PathFightEffect = root->createChild("effect").ref();
    path->setIsFight(true);
    app->advance(1.0);
    // The second fight restarts the wait. Counted from the first, the effect would go at 1.5
    // seconds, but it is still there at 2.2 and goes before 2.6, which is 1.6 after the second.
    // The marker stays stopped throughout, as the end of the effect resumes nobody.
    path->setIsFight(true);
    app->advance(1.2);
    EXPECT_NE(path->PathFightEffect.get(), nullptr);
    app->advance(0.4);
    EXPECT_EQ(path->PathFightEffect.get(), nullptr);
    EXPECT_TRUE(markers.at(1)->IsFight);
}

}  // namespace
}  // namespace tk::test
