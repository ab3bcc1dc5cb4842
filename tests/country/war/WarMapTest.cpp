// The war map screen: opening from the map response, its strongholds, routes and view, leaving
// and rebuilding; pushed events in batches; single state responses; moves and route orders;
// battles, building, tips and the end of the war.

#include "WarMapFixture.h"

#include <chrono>

#include "country/warhud/CountryFightSkill.h"
#include "net/RequestWrapper.h"
#include "platform/core/Log.h"
#include "support/TimeBudget.h"

namespace tk::test {
namespace {

using war::CountryFightMapViewer;

// ---- the screen (opening, routes, view, leaving)

TEST_F(WarMapTest, OpensFromTheMapResponseWithStrongholdsInNameOrder) {
    auto* map = open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(CountryFightMapViewer::inView.load(), 1);
    EXPECT_EQ(GameCache::FightMapResponse(), nullptr) << "the cached map is taken";
    ASSERT_EQ(map->strongholds().size(), 34u);
    // Names are padded so that they sort in number order: index 8 is P09 and index 9 is P10. Ids
    // follow the same order from 101, so index 33 is P34 with id 134. Most tests below turn an id
    // into an index by taking off 101.
    for (int i = 0; i < 34; ++i) {
        EXPECT_EQ(map->strongholds()[i]->node().name(), "P" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1));
        EXPECT_EQ(map->strongholds()[i]->pointId(), 101 + i);
    }
    // Index 0 belongs to side 1 and index 20 to side 2. The banner sprite follows the side, so the
    // two banners must differ, and the own mark must agree with the camp checked below.
    EXPECT_TRUE(map->strongholds()[0]->IsSelfPoint);
    EXPECT_FALSE(map->strongholds()[20]->IsSelfPoint);
    EXPECT_EQ(map->strongholds()[0]->spriteBanner->spriteName, "10");
    EXPECT_EQ(map->strongholds()[20]->spriteBanner->spriteName, "08");
    EXPECT_EQ(map->pathManager().size(), 50u);
    EXPECT_EQ(map->SelfPlayerCamp(), 1);
    EXPECT_FALSE(map->IsHelp());
    EXPECT_EQ(map->CountryFight(), (std::array<std::int32_t, 2>{1, 2}));
    EXPECT_EQ(map->CurrentPlayerStrongholdIndex(), 0);
    EXPECT_EQ(map->CurrentPlayerStrongholdId(), 101);
    EXPECT_EQ(map->routes()->pathList()[0]->Lenght(), 10) << "ways give the route lengths";
    // The held count leaves out outposts and strongholds without banner.
    receive(221, point(110, 1, 0));
    // 16 and 16 make 32, so two of the 34 strongholds are missing from the count. The total is
    // told again after a single stronghold update, not only when a whole map arrives.
    EXPECT_EQ(hud->told.back(), "held 16 16");
}

// Country 3 is neither of the two at war, 1 and 2. Such a player is put in camp 1 and marked as
// helping, so both the own mark on strongholds and the win check treat side 1 as his.
TEST_F(WarMapTest, AHelpingCountryPlaysOnTheAttackingSide) {
    joinCountry(3);
    auto* map = open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->SelfPlayerCamp(), 1);
    EXPECT_TRUE(map->IsHelp());
    EXPECT_TRUE(map->strongholds()[3]->IsSelfPoint) << "strongholds of side 1 count as own";
    EXPECT_TRUE(map->GetCuntryWin(1));
    EXPECT_FALSE(map->GetCuntryWin(2));
}

TEST_F(WarMapTest, PathsBetweenStrongholdsById) {
    auto* map = open();
    // Both directions give the same first number, the way, and differ only in the second, the
    // direction: 1 when walking from 101 to 102 and 0 when walking back. Strongholds that are not
    // neighbours and ids that do not exist both give an empty result, so callers must test it
    // before use.
    EXPECT_EQ(map->FihtPath(102, 101), (war::PathData{1, 0}));
    EXPECT_EQ(map->FihtPath(101, 102), (war::PathData{1, 1}));
    EXPECT_EQ(map->FihtPath(101, 134), std::nullopt);
    EXPECT_EQ(map->FihtPath(101, 999), std::nullopt);
    // GetPointIndex takes an id and GetStronghold an index. With 34 strongholds the last index is
    // 33, so 34 is the first one out of range and gives null.
    EXPECT_EQ(map->GetPointIndex(999), -1);
    EXPECT_EQ(map->GetStronghold(34), nullptr);
}

TEST_F(WarMapTest, PansToTheQuadrantOfAStronghold) {
    auto* map = open();
    map->MovePoint(21);
    // The pan is animated, so the position is read only after 2 s and with a tolerance of 1.
    app->advance(2);
    EXPECT_EQ(map->viewIndex(), 0);
    EXPECT_NEAR(panelX(*map), 347, 1);
    EXPECT_NEAR(panelY(*map), -364, 1);
    // Index 24 lies in the same quarter as 21 and keeps view 0. Position 40 is beyond the 34
    // strongholds and must leave the view as it was.
    map->MovePoint(24);
    EXPECT_EQ(map->viewIndex(), 0);
    map->MovePoint(40);
    EXPECT_EQ(map->viewIndex(), 0) << "a position the table does not hold pans nothing";
}

TEST_F(WarMapTest, TheEnemyCityPointerShowsOncePerRun) {
    // The flag is static and outlives a single screen. It has to be cleared before the map opens,
    // because opening reads it and sets it, and a set flag skips the pointer.
    GameCache::IsAddCountryTip = false;
    auto* map = open();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(GameCache::IsAddCountryTip);
    EXPECT_NE(map->strongholds()[1]->node().findChild("PointTip"), nullptr) << "on the defenders' city";
    // The checks follow one sequence in time. After 4.2 s the panel stands over the enemy city at
    // x -347, and after 7.7 s the pointer is gone and the panel rests at the own stronghold.
    app->advance(2.2);
    app->advance(2);
    EXPECT_NEAR(panelX(*map), -347, 1) << "the pointer pans to the enemy city";
    app->advance(3.5);
    EXPECT_EQ(map->strongholds()[1]->node().findChild("PointTip"), nullptr);
    EXPECT_NEAR(panelX(*map), -347, 1);
    EXPECT_NEAR(panelY(*map), -364, 1) << "then to the own stronghold";
    // The third argument of war places the player. 22 is index 21, whose view has x 347 in the pan
    // test above, so this x differs from the -347 before and shows that the panel moved. With the
    // flag set by now, 2 s are enough.
    receive(223, war(1, 2, 22));
    app->advance(2);
    EXPECT_NEAR(panelX(*map), 347, 1) << "a later map pans straight to the own stronghold";
}

TEST_F(WarMapTest, LeavingSendsItsRequestAndStopsTheEvents) {
    auto* map = open();
    // Reading the requests also empties the record. Doing it here drops what opening the map sent,
    // so the check at the end sees only what leaving sends.
    sent();
    map->OnBack();
    app->stepFrames(1);
    EXPECT_NE(screen<CountryFightMapViewer>(screens::kWarMap), nullptr) << "the dialog asks first";
    map->OnConfirmBack();
    // The view mark falls as soon as leaving is confirmed, before another frame runs, while the
    // screen itself is checked only after two frames. Code that asks whether the map is in view
    // must not wait for the screen to be gone.
    EXPECT_EQ(CountryFightMapViewer::inView.load(), 0);
    app->stepFrames(2);
    // Each pair is the kind of the request and its argument. In these tests 0 asks for the map, 1
    // goes to a stronghold, 3 builds, 9 leaves and 10 arrives.
    EXPECT_EQ(warRequests(), (std::vector<std::pair<int, int>>{{9, 0}}));
    EXPECT_EQ(screen<CountryFightMapViewer>(screens::kWarMap), nullptr);
}

TEST_F(WarMapTest, RepairAsksForTheMapAgainAndRebuildsIt) {
    auto* map = open();
    // The lambda returns a shared pointer that is dereferenced on the spot. That temporary lives
    // until the end of the whole statement, so the message is valid for the length of the call.
    map->setFightPlayerToWayResponse(*[] {
        auto w = std::make_shared<wmsg::ClanfightPlayerToWayResponse>();
        auto m = std::make_shared<wmsg::ClanFightPlayerMoveResponse>();
        m->setPlayerResponse(warPlayer(55, 2, 1));
        m->setSourceSeat(seat(true, 104));
        m->setTargetSeat(seat(true, 105));
        w->setClanFightPlayerMoveResponse(m);
        return w;
    }());
    ASSERT_NE(map->marker(55), nullptr);
    sent();
    // The reset takes the markers off at once and sends one map request. The rebuild happens only
    // when the answer arrives as response 223.
    map->AcceptResetCountryFight();
    EXPECT_EQ(map->marker(55), nullptr);
    EXPECT_EQ(warRequests(), (std::vector<std::pair<int, int>>{{0, 0}}));
    receive(223, war());
    // The second map must update what is there and add nothing: 34 strongholds and 50 ways, not 68
    // and 100.
    EXPECT_EQ(map->strongholds().size(), 34u) << "the strongholds stay";
    EXPECT_EQ(map->pathManager().size(), 50u) << "ways are matched by id";
}

TEST_F(WarMapTest, OpenedWithoutAMapItAsksForOne) {
    // No map response is cached here, so the screen opens empty and asks for one itself. It must
    // bear having no strongholds until response 223 fills it.
    sm->loadScene(screens::kWarMap);
    app->stepFrames(3);
    auto* map = screen<CountryFightMapViewer>(screens::kWarMap);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(warRequests(), (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_TRUE(map->strongholds().empty());
    receive(223, war());
    EXPECT_EQ(map->strongholds().size(), 34u);
}

// ---- pushed events

std::shared_ptr<wmsg::ClanFightResponse> ownState(int killItems, int time) {
    // Builds an event of type 6 that carries the own state. The number ends up in the kill item
    // label, so a test can read there which event was applied last, and the time is what the
    // events are sorted by.
    auto e = std::make_shared<wmsg::ClanFightResponse>();
    e->setType(6);
    auto s = std::make_shared<wmsg::ClanFightPlayerSelfResponse>();
    s->setKill_item_num(killItems);
    e->setClanFightPlayerSelfResponse(s);
    e->setTime_diff(time);
    return e;
}

TEST_F(WarMapTest, EventsApplyEveryFiveFramesInTimeOrder) {
    auto* map = open();
    map->addResponse(ownState(1, 1));
    // Brings the test in step with the batch counter. It runs frames until the first event has
    // been applied, so the next batch is exactly five frames away. Without this the counts below
    // would depend on how many frames opening the map took.
    for (int frame = 0; frame < 5 && map->pendingEvents() != 0; ++frame) app->stepFrames(1);
    ASSERT_EQ(map->pendingEvents(), 0u);
    map->addResponse(ownState(30, 30));
    app->stepFrames(1);
    map->addResponse(ownState(10, 10));
    app->stepFrames(1);
    auto broken = std::make_shared<wmsg::ClanFightResponse>();
    broken->setType(1);  // its payload is missing
    broken->setTime_diff(15);
    map->addResponse(broken);
    map->addResponse(ownState(20, 20));
    // These two frames bring the total since the last batch to four, so all four events still wait
    // and the label keeps the 1 of the first batch.
    app->stepFrames(2);
    EXPECT_EQ(map->pendingEvents(), 4u);
    EXPECT_EQ(map->UILable_kill_Item_Num->text, "1");
    // The fifth frame applies the batch sorted by time as 10, 15, 20, 30. The label ends at 30
    // although the event of time 20 was added last. The event of time 15 has no payload and must
    // be dropped without stopping those after it.
    app->stepFrames(1);
    EXPECT_EQ(map->pendingEvents(), 0u);
    EXPECT_EQ(map->UILable_kill_Item_Num->text, "30") << "10, 20, then 30 last";
}

TEST_F(WarMapTest, MarkedEventsArePulledFromTheQueueNextFrame) {
    auto* map = open();
    queue.enqueueResponse(com::varn::io::ResponseWrapper(228, ownState(7, 1)));
    queue.enqueueResponse(com::varn::io::ResponseWrapper(228, ownState(8, 2)));
    // The mark names the response code to fetch. The next frame takes all queued responses of that
    // code, here both, and sets the mark back to 0.
    CountryFightMapViewer::getResponseType = 228;
    app->stepFrames(1);
    EXPECT_EQ(CountryFightMapViewer::getResponseType.load(), 0);
    // Being pulled is not yet being applied. The two events wait on the screen for the next batch,
    // which is why five more frames pass before the label shows the 8 of the later one.
    EXPECT_EQ(map->pendingEvents(), 2u);
    EXPECT_FALSE(queue.GetResponse(228).has_value()) << "taken out of the queue";
    app->stepFrames(5);
    EXPECT_EQ(map->UILable_kill_Item_Num->text, "8");
}

TEST_F(WarMapTest, ScoresMoveTheCitiesBarsOnlyWithBothNumbers) {
    auto* map = open();
    // Index 29 is the attackers' main city, id 130, and index 1 the defenders', id 102.
    auto* attackCity = map->strongholds()[29];
    auto* defendCity = map->strongholds()[1];
    // The attackers' numbers are optional so that a score can leave one out, which is not the same
    // as sending 0. The defenders' 30 of 100 is sent each time.
    auto score = [](std::optional<int> hp, std::optional<int> max) {
        auto e = std::make_shared<wmsg::ClanFightResponse>();
        e->setType(9);
        auto s = std::make_shared<wmsg::ClanfightPartScoreResponse>();
        if (hp) s->setAttackHp(*hp);
        if (max) s->setAttackMaxHp(*max);
        s->setDefendHp(30);
        s->setDefendMaxHp(100);
        s->setContribute(12);
        e->setClanfightPartScoreResponse(s);
        return e;
    };
    // With no maximum the attackers' bar stays full, while the same message still moves the
    // defenders' bar to 30 / 100 = 0.3. One incomplete side does not hold up the other.
    push({score(40, std::nullopt)}, *map);
    EXPECT_FLOAT_EQ(attackCity->pointHp(), 1);
    EXPECT_FLOAT_EQ(defendCity->pointHp(), 0.3f);
    EXPECT_EQ(hud->told.back(), "score");
    push({score(40, 0)}, *map);
    EXPECT_FLOAT_EQ(attackCity->pointHp(), 1) << "a maximum of 0 divides nothing";
    // With both numbers the bar takes 45 / 100 = 0.45, and at this value the city is in fire state
    // 1.
    push({score(45, 100)}, *map);
    EXPECT_FLOAT_EQ(attackCity->pointHp(), 0.45f);
    EXPECT_EQ(attackCity->FireState(), 1);
}

// ---- single state responses

TEST_F(WarMapTest, OwnStateOnAWayAsksToArriveAndTheBadgeFollowsTheStronghold) {
    auto* map = open(war(1, 2, 0));
    sent();
    // The false puts the player on a way instead of in a stronghold. The state then has no
    // stronghold index, which is kept as -1, and the map answers it with an arrival request for
    // that seat.
    auto s = selfAt(false, kWay + 3);
    s->setBodyMaterialNum(4);
    s->setKill_item_num(2);
    s->setWinnerKillNum(7);
    s->setHp(300);
    receive(226, s);
    EXPECT_EQ(warRequests(), (std::vector<std::pair<int, int>>{{10, kWay + 3}}));
    EXPECT_EQ(map->BodyMaterialNum(), 4);
    EXPECT_EQ(map->UILable_kill_Item_Num->text, "2");
    EXPECT_EQ(map->CurrentPlayerStrongholdIndex(), -1);
    ASSERT_NE(map->objSelfTip(), nullptr);
    EXPECT_EQ(map->objSelfTip()->node().name(), "PlayerHead2");
    EXPECT_FALSE(map->objSelfTip()->node().activeSelf());
    EXPECT_EQ(std::count(hud->told.begin(), hud->told.end(), "hp 300"), 0) << "HP needs both numbers";

    // The second state leaves out the materials and the kill items on purpose, and the two are
    // treated differently: the materials keep their last value, 4, while the kill item label falls
    // back to 0.
    auto home = selfAt(true, 130);
    home->setWinnerKillNum(4);
    home->setHp(280);
    home->setMax_hp(400);
    receive(226, home);
    EXPECT_EQ(map->BodyMaterialNum(), 4) << "kept when absent";
    EXPECT_EQ(map->UILable_kill_Item_Num->text, "0") << "absent shows 0";
    const auto& badge = map->objSelfTip()->node();
    EXPECT_TRUE(badge.activeSelf());
    // Id 130 is index 29, a main city, and the badge stands 100 above its node. It was hidden
    // while the player was on a way, because it had no stronghold to stand on.
    EXPECT_EQ(badge.localPosition().y, map->strongholds()[29]->node().localPosition().y + 100) << "above a main city";
    EXPECT_NE(std::find(hud->told.begin(), hud->told.end(), "hp 280"), hud->told.end());
    EXPECT_TRUE(map->InResurrectionPoints());
}

TEST_F(WarMapTest, AnInspirationTextChangesOnlyWithAStateThatCarriesIt) {
    open(war(1, 2, 0));
    // Collects the last two inspiration lines told to the HUD. It walks backwards and inserts at
    // the front, so the result is in the order of telling. The prefix matches both "inspire " and
    // "inspire2 ".
    auto lastTexts = [&] {
        std::vector<std::string> texts;
        for (auto it = hud->told.rbegin(); it != hud->told.rend() && texts.size() < 2; ++it)
            if (it->rfind("inspire", 0) == 0) texts.insert(texts.begin(), *it);
        return texts;
    };
    auto alive = selfAt(true, 101);
    alive->setPlayer_inspire("鼓舞：攻击+10%");
    receive(226, alive);
    EXPECT_EQ(lastTexts(), (std::vector<std::string>{"inspire 鼓舞：攻击+10%", "inspire2 "}));

    // A death tells only the text for the defeated; the first one stays.
    auto dead = selfAt(true, 101);
    // A countdown makes this the state of a dead player. The message carries no text for the
    // living, yet both lines are expected afterwards, so the first text must come from what the
    // map kept.
    dead->setReviveCountdown(20);
    dead->setDead_inspire("复活后攻击+5%");
    receive(226, dead);
    EXPECT_EQ(lastTexts(), (std::vector<std::string>{"inspire 鼓舞：攻击+10%", "inspire2 复活后攻击+5%"}));

    // With the record emptied first, an empty result proves that nothing was told at all, not
    // merely that the same texts were told again.
    hud->told.clear();
    receive(226, selfAt(true, 101));
    EXPECT_TRUE(lastTexts().empty()) << "a state without either text leaves both";
}

TEST_F(WarMapTest, StrongholdUpdatesChangeSidesCountsAndPeople) {
    auto* map = open();
    auto taken = std::make_shared<wmsg::ClanFightPointResponse>();
    // Only the id and the new side are sent. Id 120 is index 19, its banner changes with the side,
    // and the count told afterwards still adds up to 32, now 17 to 15.
    taken->setId(120);
    taken->setGroup(1);
    receive(221, taken);
    EXPECT_TRUE(map->strongholds()[19]->IsSelfPoint);
    EXPECT_EQ(map->strongholds()[19]->spriteBanner->spriteName, "10");
    EXPECT_EQ(hud->told.back(), "held 17 15");
    // This update has no side, so the stronghold must keep the one it has. The count below stays
    // at 17 to 15, which would change if a missing side were read as a new one.
    auto fight = std::make_shared<wmsg::ClanFightPointResponse>();
    fight->setId(101);
    fight->setFireEffect(true);
    receive(221, fight);
    EXPECT_NE(map->strongholds()[0]->PointFightEffect.get(), nullptr);
    EXPECT_NE(std::find(hud->told.begin(), hud->told.end(), "fighting on"), hud->told.end());
    receive(221, point(999, 1));
    EXPECT_EQ(hud->told.back(), "held 17 15") << "an unknown stronghold only recounts";

    auto people = std::make_shared<wmsg::ClanFightPointPeopleListResponse>();
    auto list = std::make_shared<std::vector<std::shared_ptr<wmsg::ClanFightPointPeopleResponse>>>();
    // 104 is index 3 and gets its two numbers. 999 matches no stronghold and must pass without
    // harm. The texts carry a colour code in brackets before the number.
    for (int id : {104, 999}) {
        auto e = std::make_shared<wmsg::ClanFightPointPeopleResponse>();
        e->setId(static_cast<std::int16_t>(id));
        e->setAttakNum(3);
        e->setDefendNum(1);
        list->push_back(e);
    }
    people->setPeopleNumList(list);
    map->setPointPlayerNum(people);
    EXPECT_EQ(map->strongholds()[3]->labelPointPlayerNumA->text, "[00f0ff]3");
    EXPECT_EQ(map->strongholds()[3]->labelPointPlayerNumD->text, "[00ff1e]1");
}

// ---- moves and route orders

TEST_F(WarMapTest, MovesFindTheirPathAndReuseTheMarker) {
    auto* map = open();
    // Clip p5 belongs to the way between 105 and 106, and direction 1 again means walking towards
    // the higher id.
    push({moveEvent(77, 2, seat(true, 105), seat(true, 106), 2)}, *map);
    auto* m = map->marker(77);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->clipName(), "p5");
    EXPECT_EQ(m->PathDir, 1);
    EXPECT_TRUE(m->WaitState);
    // The same player now walks from 107 to 106, on way p6 and against its direction, so 0. The
    // marker must leave the list of the first way, index 4, or two ways would hold the same
    // marker.
    push({moveEvent(77, 2, seat(true, 107), seat(true, 106), 0)}, *map);
    EXPECT_EQ(map->marker(77), m) << "the same marker walks the next way";
    EXPECT_EQ(m->clipName(), "p6");
    EXPECT_EQ(m->PathDir, 0);
    EXPECT_TRUE(map->pathManager()[4]->players().empty()) << "taken off the first way";
    push({moveEvent(78, 2, seat(true, 101), seat(true, 134))}, *map);
    EXPECT_EQ(map->marker(78), nullptr) << "no way joins them";
}

TEST_F(WarMapTest, MoveDirections) {
    auto* map = open();
    // The strongholds are moved to small offsets around the first one, so each direction can be
    // worked out by hand from target minus source.
    auto at = [&](int index, platform::Vec3 p) { map->strongholds()[index]->node().setLocalPosition(p); };
    at(0, {0, 0, 0});
    at(1, {10, 10, 0});
    at(2, {10, 5, 0});
    at(3, {0, -4, 0});
    at(4, {-9, 3, 0});
    // The larger offset decides and a tie counts as vertical. (10, 10) gives 0 for up, (10, 5)
    // gives 3 for right, (0, -4) gives 1 for down and (-9, 3) gives 2 for left. An unknown target
    // falls back to 1.
    EXPECT_EQ(map->GetMoveDir(101, 102), 0);
    EXPECT_EQ(map->GetMoveDir(101, 103), 3);
    EXPECT_EQ(map->GetMoveDir(101, 104), 1);
    EXPECT_EQ(map->GetMoveDir(101, 105), 2);
    EXPECT_EQ(map->GetMoveDir(101, 999), 1);
}

TEST_F(WarMapTest, AGoOrderWalksTheRouteHopByHop) {
    auto* map = open();
    sent();
    auto* target = map->strongholds()[3];  // 1 -> 2 -> 3 -> 4
    target->OnPress(true);
    ASSERT_NE(map->StrongholdMenu(), nullptr);
    // One line for each hop: 101 to 102, 102 to 103 and 103 to 104.
    EXPECT_EQ(map->pathLines().size(), 3u);
    app->stepFrames(1);
    map->StrongholdMenu()->OnInspire(4);
    EXPECT_EQ(map->StrongholdMenu(), nullptr);
    EXPECT_EQ(map->pathLines().size(), 3u) << "the lines stay while the route is walked";
    // Reading the requests empties them, so each part is appended here to keep the whole exchange
    // in order. The first part already holds the go order to 102.
    std::vector<std::pair<int, int>> wire = warRequests();
    for (int hop = 0; hop < 3; ++hop) {
        const int from = 101 + hop, to = 102 + hop;
        // The server puts the player on the way, the marker walks it and arrives.
        auto enter = std::make_shared<wmsg::ClanFightResponse>();
        enter->setType(10);
        auto toWay = std::make_shared<wmsg::ClanfightPlayerToWayResponse>();
        auto mv = std::make_shared<wmsg::ClanFightPlayerMoveResponse>();
        mv->setPlayerResponse(warPlayer(kMe, 1, 0));
        mv->setSourceSeat(seat(true, from));
        mv->setTargetSeat(seat(true, to));
        toWay->setClanFightPlayerMoveResponse(mv);
        enter->setClanfightPlayerToWayResponse(toWay);
        push({enter}, *map);
        EXPECT_EQ(map->CurrentPlayerStrongholdIndex(), -1);
        // Gives the marker time to reach the end of the way, where the arrival request for the
        // next stronghold is sent.
        app->advance(10.6);
        auto wr = warRequests();
        wire.insert(wire.end(), wr.begin(), wr.end());
        // The source is now the seat on the way and the target the stronghold, so this event ends
        // the hop. The index turns from -1 into that of the target, and the route goes on from
        // there.
        push({moveEvent(kMe, 1, seat(false, kWay + 1 + hop), seat(true, to))}, *map);
        EXPECT_EQ(map->CurrentPlayerStrongholdIndex(), hop + 1);
        wr = warRequests();
        wire.insert(wire.end(), wr.begin(), wr.end());
    }
    // Go and arrival take turns for each hop. After the third arrival no further go order follows,
    // and the lines and route points are cleared.
    EXPECT_EQ(wire, (std::vector<std::pair<int, int>>{{1, 102}, {10, 102}, {1, 103}, {10, 103}, {1, 104}, {10, 104}}));
    EXPECT_TRUE(map->pathLines().empty());
    EXPECT_TRUE(map->routePoints().empty());
}

TEST_F(WarMapTest, OrdersThatCannotGo) {
    auto* map = open();
    sent();
    map->strongholds()[0]->OnPress(true);
    app->stepFrames(1);
    map->StrongholdMenu()->OnInspire(4);
    EXPECT_TRUE(warRequests().empty()) << "a go order to the own stronghold does nothing";

    // -1 stands for a player who is on a way. A route needs a stronghold to start from, so the
    // order is dropped.
    map->setCurrentPlayerStrongholdIndex(-1);
    map->strongholds()[5]->OnPress(true);
    app->stepFrames(1);
    map->StrongholdMenu()->OnInspire(4);
    EXPECT_TRUE(warRequests().empty()) << "nor while walking";

    auto lone = war(1, 2, 1);
    lone->setClanFightWayList(std::make_shared<std::vector<std::shared_ptr<wmsg::ClanFightWaytResponse>>>());
    receive(223, lone);
    map->setCurrentPlayerStrongholdIndex(0);
    map->strongholds()[5]->OnPress(true);
    app->stepFrames(1);
    map->StrongholdMenu()->OnInspire(4);
    // The order is for index 5, id 106, but what goes out is the first hop, 102. The list of ways
    // in this map was empty, so the route comes from the map's own data.
    EXPECT_EQ(warRequests(), (std::vector<std::pair<int, int>>{{1, 102}})) << "routes do not need the server's ways";

    auto watching = war();
    // This mark turns the map into watching only. Drawing a route is then refused with a tip, and
    // no line may be left behind.
    watching->setRe_type(1);
    receive(223, watching);
    tips.messages.clear();
    map->CreatePathLine(7);
    EXPECT_EQ(tips.messages, (std::vector<std::string>{"现在是观战模式!"}));
    EXPECT_TRUE(map->pathLines().empty());
}

// ---- battles, building, tips and the end of the war

TEST_F(WarMapTest, TheInsideOfAnotherStrongholdOpensNothingAndItsDuelsWait) {
    auto* map = open();
    auto inside = std::make_shared<wmsg::ClanfightPointInsideResponse>();
    inside->setTargetPointId(107);
    map->setPointInsideResponse(inside);
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kCountryFightWarViewer), nullptr);
    auto duelIn = [](int stronghold) {
        auto d = std::make_shared<wmsg::ClanFightSimpleFightDataResponse>();
        d->setFightSeat(seat(true, stronghold));
        return d;
    };
    // Names the stronghold whose battle was asked for. Duels are held only when their seat
    // matches, so the two in 101 are kept and the one in 102 is dropped.
    map->setSendPointFight_Id(101);
    map->setFightDateResponse(duelIn(101));
    map->setFightDateResponse(duelIn(102));
    map->setFightDateResponse(duelIn(101));
    EXPECT_EQ(map->heldFights(), 2u) << "held for the battle screen of the stronghold asked for";
}

TEST_F(WarMapTest, TheBuildBarRestartsOnTheLastStrongholdAndSendsOnce) {
    auto* map = open();
    sent();
    map->StartPointUpgrade(107, 6);
    app->advance(2);
    // The second order takes over the bar: it starts again at 1 and moves under index 8. Had the
    // first run gone on, it would end about 2 s from here and send a build for 107.
    map->StartPointUpgrade(109, 8);
    EXPECT_FLOAT_EQ(map->sliderUpgrade->value(), 1);
    EXPECT_EQ(map->sliderUpgrade->node().parent(), &map->strongholds()[8]->node());
    app->advance(3.9);
    EXPECT_TRUE(warRequests().empty());
    // The bar runs for about 4 s from its last start: nothing is sent at 3.9 s, and by 4.1 s there
    // is exactly one request, for 109.
    app->advance(0.2);
    EXPECT_EQ(warRequests(), (std::vector<std::pair<int, int>>{{3, 109}}));
    EXPECT_FALSE(map->upgrading());
    EXPECT_FALSE(map->upgradeParnt->activeSelf());
}

TEST_F(WarMapTest, WarTipsByKind) {
    auto* map = open();
    auto hint = [](int type, std::string text) {
        wmsg::UIHintResponse h;
        h.setShowType(static_cast<std::uint8_t>(type));
        h.setWarningContent(std::move(text));
        return h;
    };
    map->AddViewTip(0, &map->node(), hint(5, ""));
    EXPECT_FALSE(map->tranCountryTip->activeSelf());
    map->AddViewTip(0, &map->node(), hint(6, "蜀军攻破了城门"));
    EXPECT_TRUE(map->tranCountryTip->activeSelf());
    EXPECT_TRUE(shownText(*map->tranCountryTip.get(), "蜀军攻破了城门"));
    app->advance(1);
    // The later tip comes 1 s after the first and starts the time again. The banner is still up
    // when the first tip is 3 s old, which a timer left over from the first tip would prevent, and
    // goes 0.2 s later.
    map->AddViewTip(0, &map->node(), hint(6, "魏军援兵已到"));
    app->advance(2.0);
    EXPECT_TRUE(map->tranCountryTip->activeSelf()) << "2.1 s after the later tip";
    app->advance(0.2);
    EXPECT_FALSE(map->tranCountryTip->activeSelf());
    map->AddViewTip(0, &map->node(), hint(3, "据点告急"));
    EXPECT_TRUE(shownText(map->strongholds()[0]->node(), "据点告急"));
}

// A skill list of 100,000 entries in one war event opens the skills screen with its first cards
// only, said once in the log, in a time that does not grow with the cards it leaves out; the
// cards shown still send their use.
TEST_F(WarMapTest, AHugeSkillListOpensTheSkillsScreenWithItsFirstCards) {
    auto* map = open();
    ASSERT_NE(map, nullptr);
    constexpr int kSkills = 100'000;
    auto skills = std::make_shared<std::vector<std::shared_ptr<wmsg::ClanFightPlayerBuffResponse>>>();
    // Ids start at 1 and follow the order of the list, so the id of the last card shown equals the
    // number of cards. That proves the first ones were kept.
    for (int i = 1; i <= kSkills; ++i) {
        auto s = std::make_shared<wmsg::ClanFightPlayerBuffResponse>();
        s->setId(i);
        s->setIcon(801);
        s->setEnergy(0);
        s->setBuffName("技能" + std::to_string(i));
        skills->push_back(std::move(s));
    }
    auto list = std::make_shared<wmsg::ClanFightPlayerBuffListResponse>();
    list->setBuffList(skills);
    auto event = std::make_shared<wmsg::ClanFightResponse>();
    event->setType(7);
    event->setClanFightPlayerBuffListResponse(list);
    // Lets go of the test's own references. Once the event is moved into receive, the test holds
    // nothing of the list.
    skills.reset();
    list.reset();

    platform::LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    receive(228, std::move(event));
    // Events wait up to frameMax frames for their batch. The two frames after that give the skills
    // screen time to open.
    app->stepFrames(map->frameMax + 2);
    EXPECT_LT(std::chrono::steady_clock::now() - start, tk::test::budget(std::chrono::seconds(4)));
    using com::varn::country::warhud::CountryFightSkillViewer;
    auto* viewer = screen<CountryFightSkillViewer>(screens::kCountryFightSkill);
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(viewer->skillItems().size(), CountryFightSkillViewer::kMaxCards);
    EXPECT_EQ(viewer->itemGrid->node().childCount(), CountryFightSkillViewer::kMaxCards);
    EXPECT_EQ(viewer->skillItems().back()->Response()->Id(), static_cast<int>(CountryFightSkillViewer::kMaxCards));
    const auto logged = log.lines();
    // Counted over the whole log: one line for the list, not one for each card left out.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& l) { return l.find("the screen holds 30 cards") != std::string::npos; }),
              1);

    sent();
    viewer->skillItems().front()->OnSelection();
    app->advance(1.5);
    const auto out = sent();
    // Exactly one request must leave for one tap. The default of -1 makes a missing skill id fail
    // the last check instead of passing unseen.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].first, 96);
    EXPECT_EQ(out[0].second.value("skillid", -1), 1);
}

TEST_F(WarMapTest, AwardsWaitOnlyForARunningFall) {
    auto* map = open();
    auto award = std::make_shared<wmsg::ClanFightEndAwardResponse>();
    award->setClan_id(1);
    map->setTempAwardResponse(award);
    EXPECT_EQ(map->TempAwardResponse(), nullptr) << "no city fell: the census opens at once";

    // A main city whose HP reaches 0 starts its fall, during which dragging is off and an award is
    // held back. The 1 s after it puts the award in the middle of that fall.
    map->strongholds()[29]->setPointHp(0);  // the attackers' city falls
    app->advance(1);
    map->setTempAwardResponse(award);
    EXPECT_EQ(map->TempAwardResponse(), award);
    EXPECT_FALSE(map->EndPointState());
    EXPECT_FALSE(map->draggablePanel->dragEnabled);
    // 2.5 s into the fall the panel stands over the fallen city. The award is still held then, and
    // is shown and cleared only after the further wait below.
    app->advance(1.5);
    EXPECT_NEAR(panelX(*map), 347, 1);
    EXPECT_NEAR(panelY(*map), 364, 1);
    app->advance(2.5);
    EXPECT_TRUE(map->EndPointState());
    EXPECT_EQ(map->TempAwardResponse(), nullptr) << "shown 2 s after the spring";
    EXPECT_TRUE(map->draggablePanel->dragEnabled);
    // At the same moment of the first fall dragging was off. That it is on here shows that a
    // second 0 starts no new fall, which would otherwise lock the map again.
    map->strongholds()[29]->setPointHp(0);
    app->advance(1);
    EXPECT_TRUE(map->draggablePanel->dragEnabled) << "a fallen city does not fall again";
}

}  // namespace
}  // namespace tk::test
