// The boss fight screen: opened by the server's menu, its status, waiting and ranking panels,
// the join queue and the player's own fighter on the battlefield, the synopsis replay, the
// end, and the world boss with its panels.

#include "BossFixture.h"
#include "protocol/account/PlayerRecord.h"
#include "pve/boss/BossTemplateScripts.h"

namespace tk::test {
namespace {

using com::varn::pve::boss::BossEnemyInfoScript;
using com::varn::pve::boss::BossPlayerInfoScript;

// ---- Opening and the first menu ----

TEST_F(BossTest, AStoredMenuOpensTheScreenAndOnlyTheFirstMenuBuildsTheField) {
    // The people message is pushed before a screen exists, so it has to be kept until one opens.
    // That order is what the cache checks below depend on: with the screen already open, they
    // would not show that a stored message is picked up later.
    ASSERT_EQ(sm->getSceneViewer(screens::kBossFight), nullptr);
    auto people = std::make_shared<msg::BossFightPeopleNumberResponse>();
    people->setNumber_of_people(12);
    people->setName("<b>曹操</b>");
    people->setAddRate("10%");
    push(131, people);
    auto* v = openBoss(menu(100000));
    ASSERT_NE(v, nullptr);
    // Both cached messages are null once the screen is up: opening it uses them up, so a later
    // opening cannot start from an old menu or head count.
    EXPECT_EQ(GameCache::bossFightMenuResponse, nullptr);
    EXPECT_EQ(GameCache::bossFightPeopleNumberResponse, nullptr);
    EXPECT_EQ(text("BossFight/Status/Name"), "董卓");
    EXPECT_EQ(text("BossFight/Status/Hp"), "100000/100000");
    EXPECT_EQ(text("BossFight/Status/Wait/People"), "当前人数:12");
    EXPECT_EQ(text("BossFight/Ranking/People"), "参战人数:12");
    EXPECT_EQ(text("BossFight/Status/Bonus"), "10%");
    // The join tip carries the name as it stands.
    auto* tips = app->node("Manager/UI Root/BossFight/JoinTips");
    ASSERT_NE(tips, nullptr);
    ASSERT_EQ(tips->childCount(), 1u);
    auto* tip = tips->child(0)->getComponentInChildren<platform::ui::Label>(true);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text, "<b>曹操</b>加入战斗");
    EXPECT_FALSE(tip->markup);

    // Eight lines of four squads make 32. The last squad of each line carries maxHp -1 and cannot
    // be killed, which leaves 24 that can: the 23 squads and one boss counted below.
    ASSERT_EQ(v->frontLines().size(), 8u);
    for (const auto& line : v->frontLines()) {
        ASSERT_EQ(line.size(), 4u);
        EXPECT_EQ(line.back()->maxHp, -1);  // the last of a line never dies
    }
    EXPECT_EQ(v->frontLines()[2][1]->ID, 2 * 100000 + 1 + 1000000);
    ASSERT_EQ(v->reserveLines().size(), 4u);
    EXPECT_EQ(v->reserveSoldiers().size(), 4u);
    // 23 squads and one boss share 90 % of the boss: the boss a twentieth, the rest evenly.
    EXPECT_EQ(v->maxBossCount(), 1);
    EXPECT_EQ(v->maxEnemyCount(), 23);
    EXPECT_EQ(v->frontLines()[3][1]->maxHp, 90000 / 20);
    EXPECT_EQ(v->frontLines()[0][0]->maxHp, (90000 - 4500) / 23);

    // A later menu, even with another boss, only updates the panel.
    auto later = menu(80000, 100000, 0, 10193);
    later->setBossName("吕布");
    push(79, later);
    EXPECT_EQ(text("BossFight/Status/Name"), "吕布");
    EXPECT_EQ(v->frontLines().size(), 8u);
    EXPECT_EQ(v->frontLines()[0].size(), 4u);
}

TEST_F(BossTest, AWoundedBossLosesFrontSquadsForTheHpAlreadyTaken) {
    // 60 % taken: each removal takes a squad's share until the difference is covered.
    auto* v = openBoss(menu(40000));
    ASSERT_NE(v, nullptr);
    std::size_t left = 0;
    for (const auto& line : v->frontLines()) left += line.size();
    const int share = (90000 - 4500) / 23;
    // The field stands for the top 90 % only, so the HP to cover is 90000 - 40000 = 50000, not
    // 60000. With a share of 3717, thirteen squads cover 48321 and fourteen cover 52038, so the
    // rounded-up division expects 14 squads gone and 18 left.
    EXPECT_EQ(32u - left, static_cast<std::size_t>((50000 + share - 1) / share));

    // Nothing left: the floor at a tenth rewrites the menu's HP first, so 80 % is taken off,
    // squad by squad round the lines, and the last two lines keep one killable squad.
    sm->RemoveScene(screens::kBossFight);
    // The old screen has to be gone before the next menu is pushed. A menu that finds the screen
    // open only updates its panel and would leave the field of the first half in place.
    app->stepFrames(2);
    auto* w = openBoss(menu(0));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->frontLines().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(w->frontLines()[i].size(), i >= 6 ? 2u : 1u) << i;
}

TEST_F(BossTest, BelowATenthTheBarStopsAndOnlyTheWorldBossShowsItsRealHp) {
    struct Case {
        bool world;
        const char* shown;
    } cases[] = {{false, "10000/100000"}, {true, "5000/100000"}};
    for (const auto& c : cases) {
        BossFightViewScript* v = nullptr;
        // The world boss comes in through message 156 and its own scene, the ordinary boss through
        // its menu. Both get 5000 of 100000, which is 5 % and so below the tenth where the bar
        // stops.
        if (c.world) {
            auto state = std::make_shared<msg::ExpeditionResponse>();
            state->setName("董卓");
            state->setIcon(0);
            state->setHp(5000);
            state->setMax_hp(100000);
            state->setFight_surplus_time(600);
            state->setResurrection_cd(0);
            push(156, state);
            v = dynamic_cast<BossFightViewScript*>(sm->getSceneViewer(screens::kExpeditionFight));
        } else {
            v = openBoss(menu(5000));
        }
        ASSERT_NE(v, nullptr) << c.world;
        ASSERT_NE(v->viewInfo(), nullptr);
        EXPECT_EQ(v->viewInfo()->labelHP->text, c.shown) << c.world;
        EXPECT_FLOAT_EQ(v->viewInfo()->sliderHP->value(), 0.1f) << c.world;
        EXPECT_TRUE(v->viewInfo()->colourAnimated()) << c.world;
        // The ordinary boss has its response rewritten to the floor of 10000, so whatever reads
        // the HP from it afterwards sees the raised value. The world boss keeps 5000 in the
        // response, and only its slider is held at 0.1.
        EXPECT_EQ(v->viewInfo()->Response()->Hp(), c.world ? 5000 : 10000) << c.world;
        sm->RemoveScene(c.world ? screens::kExpeditionFight : screens::kBossFight);
        app->stepFrames(2);
    }
}

TEST_F(BossTest, FightEffectsFireOnlyInsideTheirWindowsOrAtOnce) {
    auto* v = openBoss(menu(80000));
    ASSERT_NE(v, nullptr);
    auto* info = v->viewInfo();
    auto effect = [&](int i) { return shown(std::string("BossFight/Status/Effect") + std::to_string(i)); };
    // The opening menu at 0.8 fires nothing; a gradual jump to 0.35 skips both windows.
    EXPECT_FALSE(effect(1));
    info->HP = 35000;
    info->SetHp(false);
    // A gradual change fires its effect one second late, so the wait has to be longer than that.
    // Checked any earlier, a missing effect would prove nothing.
    app->advance(1.5);
    EXPECT_FALSE(effect(1));
    EXPECT_FALSE(effect(2));
    // An immediate update at 0.35 fires the 70 % effect only.
    info->SetHp(true);
    EXPECT_TRUE(effect(1));
    EXPECT_FALSE(effect(2));
    // Gradually into the 40 % window: the effect 1 s later.
    info->HP = 40000;
    info->SetHp(false);
    EXPECT_FALSE(effect(2));
    app->advance(1.2);
    EXPECT_TRUE(effect(2));
}

// ---- Start, the own fighter and the ranking poll ----

TEST_F(BossTest, TheCountdownStartsTheGameAndTheOwnFighterReportsItsArrival) {
    // The third argument is the menu's date time: 15 gives a countdown of 15 s before the start.
    // With the fixture's default of 0 the game is started as soon as the screen opens, which the
    // tests further down count on.
    auto* v = openBoss(menu(100000, 100000, 15));
    ASSERT_NE(v, nullptr);
    // Reading the log also empties it. This call throws away the requests made while opening, so
    // that the later counts hold only what the steps of this test sent.
    sent();
    EXPECT_TRUE(shown("BossFight/Status/Countdown"));
    EXPECT_FALSE(shown("BossFight/Status/BtnAuto"));
    EXPECT_FALSE(v->started());
    tap("BossFight/Status/BtnStart");  // hidden before the start
    EXPECT_TRUE(ofType(sent(), 46, 4).empty());
    app->advance(15.0);
    EXPECT_TRUE(v->started());
    EXPECT_TRUE(shown("BossFight/Ranking"));
    EXPECT_FALSE(shown("BossFight/Status/Countdown"));
    EXPECT_TRUE(shown("BossFight/Status/BtnStart"));

    tap("BossFight/Status/BtnStart");
    auto log = sent();
    auto joined = ofType(log, 46, 4);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].fields, (nlohmann::json{{"type", 4}, {"activityId", 3}}));
    ASSERT_NE(v->ownFighter(), nullptr);
    EXPECT_EQ(v->ownFighter()->labelSignals->text, "刘备");
    EXPECT_FALSE(shown("BossFight/Status/BtnStart"));
    EXPECT_EQ(v->viewInfo()->waitTime(), 29);  // 30 s, one second already gone
    // A second tap while the own fighter is out sends nothing.
    v->viewInfo()->OnStartFight();
    auto again = sent();
    EXPECT_TRUE(ofType(again, 46, 4).empty());
    // The first poll may fall into any of the drained batches, depending on how much time the taps
    // took. The batches are joined so that the poll count further down covers the whole time since
    // the start.
    log.insert(log.end(), again.begin(), again.end());

    app->advance(3.0);  // the march
    auto all = sent();
    log.insert(log.end(), all.begin(), all.end());
    auto arrived = ofType(all, 46, 5);
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0].fields, (nlohmann::json{{"type", 5}, {"activityId", 3}}));

    // The ranking poll: 2 s after the start, then every 5 s.
    auto polls = ofType(log, 46, 6);
    // A little over three seconds have passed since the start: the poll at 2 s has gone out and
    // the one at 7 s has not. The next 5 s take in just that second one.
    ASSERT_EQ(polls.size(), 1u);
    EXPECT_EQ(polls[0].fields, (nlohmann::json{{"type", 6}, {"activityId", 3}}));
    app->advance(5.0);
    EXPECT_EQ(ofType(sent(), 46, 6).size(), 1u);

    // The server's result: the own harm, the front enemy takes it, the wait comes from it.
    auto result = std::make_shared<msg::BossFightResultResponse>();
    // Type 0 accepts the fight and type 1 refuses it, as the next test shows. The forces time
    // replaces the 30 s wait that the client had set itself when the fighter went out.
    result->setType(0);
    result->setHarm(2400);
    result->setForcesTime(40);
    push(82, result);
    ASSERT_NE(v->ownFighter(), nullptr);
    EXPECT_EQ(v->ownFighter()->Harm(), 2400);
    EXPECT_NEAR(v->viewInfo()->waitTime(), 40, 1);
    EXPECT_FALSE(shown("BossFight/Status/BtnClear"));  // the fighter is still out
}

TEST_F(BossTest, ARefusedOwnFightRemovesTheFighterAtOnceAndTheWaitStillApplies) {
    auto* v = openBoss(menu(100000));
    ASSERT_NE(v, nullptr);
    // The fighter is put on the field before the server has answered, and it counts among the
    // fighters from then on. A refusal therefore has to take back both the fighter and the count.
    ASSERT_TRUE(v->OnStartFight());
    ASSERT_NE(v->ownFighter(), nullptr);
    EXPECT_EQ(v->fightPlayerNumber(), 1);
    auto result = std::make_shared<msg::BossFightResultResponse>();
    result->setType(1);
    result->setForcesTime(20);
    push(82, result);
    EXPECT_EQ(v->ownFighter(), nullptr);
    EXPECT_EQ(v->fightPlayerNumber(), 0);
    EXPECT_EQ(v->viewInfo()->waitTime(), 20);
    // The clear button needs two things: a wait still running and no own fighter out. Here the
    // refusal removed the fighter and left 20 s of waiting, while in the accepted fight above the
    // same button stays hidden.
    EXPECT_TRUE(shown("BossFight/Status/BtnClear"));
    tap("BossFight/Status/BtnClear");
    auto clear = ofType(sent(), 46, 3);
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_EQ(clear[0].fields, (nlohmann::json{{"type", 3}, {"activityId", 3}}));
}

TEST_F(BossTest, InspireButtonsSendTheirValueAndHideAtAHundred) {
    auto* v = openBoss(menu(100000));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text("BossFight/Status/Inspire/Text"), "鼓舞加成20%");
    tap("BossFight/Status/Inspire/Buttons/GuWu2");
    auto all = sent();
    ASSERT_EQ(ofType(all, 46, 2).size(), 1u);
    // The request's type is the button's own value, here 2. Inspire shares message 46 with clear,
    // join, arrival, poll and leave, and the type alone tells them apart.
    EXPECT_EQ(ofType(all, 46, 2)[0].fields, (nlohmann::json{{"type", 2}, {"activityId", 3}}));
    auto full = menu(100000);
    full->setInspire(100);
    push(79, full);
    EXPECT_FALSE(shown("BossFight/Status/Inspire/Buttons"));
}

TEST_F(BossTest, AutoFightWaitsForTheWaitThenJoins) {
    auto* v = openBoss(menu(100000));
    ASSERT_NE(v, nullptr);
    // The wait is set by hand because the menu brings none. Auto fight may be switched on during
    // it, but the join request and the fighter come only when the 3 s have run out.
    v->viewInfo()->SetWaitTime(3);
    sent();
    tap("BossFight/Status/BtnAuto");
    EXPECT_TRUE(v->viewInfo()->AutoFight());
    EXPECT_TRUE(ofType(sent(), 46, 4).empty());
    EXPECT_EQ(v->ownFighter(), nullptr);
    app->advance(3.0);
    EXPECT_EQ(ofType(sent(), 46, 4).size(), 1u);
    EXPECT_NE(v->ownFighter(), nullptr);
    EXPECT_FALSE(shown("BossFight/Status/BtnClear"));
}

// ---- The join queue and the battlefield ----

TEST_F(BossTest, HarmPutsTheQueuedPlayerOnTheFieldAndUnknownHarmIsDropped) {
    auto* v = openBoss(menu(100000));
    ASSERT_NE(v, nullptr);
    // Harm is matched to a queued player by user ID. With nobody queued it is dropped rather than
    // stored, so a player who joins later does not inherit it.
    push(83, harm(501, 900));  // nobody queued
    EXPECT_EQ(v->fightPlayerNumber(), 0);
    EXPECT_EQ(v->harmQueueCount(), 0u);

    auto list = std::make_shared<msg::ListPlayerBossFightResponse>();
    list->setBossPlayer(std::make_shared<std::vector<std::shared_ptr<msg::PlayerBossFightResponse>>>(
        std::vector<std::shared_ptr<msg::PlayerBossFightResponse>>{player(501, "[ff0000]孙权"), player(502, "周瑜")}));
    push(81, list);
    EXPECT_EQ(v->PlayerListCount(), 2u);
    // Player 501 is first in the list, yet the harm names 502, so 502 enters and 501 stays queued.
    // Order matters only when a place becomes free, as the next test shows.
    push(83, harm(502, 900));
    EXPECT_EQ(v->fightPlayerNumber(), 1);
    EXPECT_EQ(v->PlayerListCount(), 1u);
    BossPlayerInfoScript* fighter = nullptr;
    // The line a fighter lands on is not fixed, so all eight are searched. With one fighter on the
    // field the last one found is the only one.
    for (int line = 0; line < 8; ++line)
        for (auto* f : v->fightersOn(line)) fighter = f;
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->ID, 502);
    EXPECT_EQ(fighter->Harm(), 900);
    // The third number of the harm message, the player's HP of 3000, ends up in this field, apart
    // from the harm of 900 that the fighter will deal.
    EXPECT_EQ(fighter->DefferHarm, 3000);
    EXPECT_FALSE(fighter->labelSignals->markup);
}

TEST_F(BossTest, AFullFieldStoresHarmAndTheOldestQueuedPlayerEntersWhenOneLeaves) {
    auto* v = openBoss(menu(100000));
    ASSERT_NE(v, nullptr);
    // Thirty is the limit of the field. Each player is queued first and then named by a harm
    // message, since the harm is what brings them in, and all thirty have to be still fighting
    // when the count is checked.
    for (int i = 0; i < 30; ++i) {
        push(84, player(600 + i, "兵" + std::to_string(i)));
        push(83, harm(600 + i, 30));
    }
    ASSERT_EQ(v->fightPlayerNumber(), 30);
    push(84, player(700, "甲"));
    push(84, player(701, "乙"));
    push(83, harm(701, 600));  // the field is full: kept for later
    // The harm for 701 waits in a queue of its own while 701 stays in the player queue: the two
    // counts are separate, one stored harm and two waiting players.
    EXPECT_EQ(v->harmQueueCount(), 1u);
    EXPECT_EQ(v->PlayerListCount(), 2u);
    // The first fighter fades out: 700 (the oldest queued) enters, without a stored harm.
    BossPlayerInfoScript* first = v->fightersOn(0).empty() ? nullptr : v->fightersOn(0).front();
    for (int line = 0; !first && line < 8; ++line)
        if (!v->fightersOn(line).empty()) first = v->fightersOn(line).front();
    ASSERT_NE(first, nullptr);
    // Ending a fighter does not free its place at once. It fades out first, and the half second
    // below covers the fade and the entry of the next player.
    first->EndFrame();
    app->advance(0.5);
    EXPECT_EQ(v->fightPlayerNumber(), 30);
    EXPECT_EQ(v->PlayerListCount(), 1u);
    EXPECT_EQ(v->harmQueueCount(), 1u);
    BossPlayerInfoScript* entered = nullptr;
    for (int line = 0; line < 8; ++line)
        for (auto* f : v->fightersOn(line))
            if (f->ID == 700) entered = f;
    ASSERT_NE(entered, nullptr);
    // Player 700 enters with harm 0, not with the 600 stored for 701. The stored harm keeps its
    // owner's ID and stays in the queue, so the harm count above is still 1.
    EXPECT_EQ(entered->Harm(), 0);

    // The queue holds at most 40.
    for (int i = 0; i < 45; ++i) v->setbossPlayerResponse(player(800 + i, "丙"));
    EXPECT_EQ(v->PlayerListCount(), 40u);
}

TEST_F(BossTest, ABossWithFewerLinesPutsEveryFighterOnALineItHas) {
    // Two lines: the random fallback line stays within them.
    auto* v = openBoss(menu(100000, 100000, 0, 10191));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->frontLines().size(), 2u);
    // Reserves go with the number of lines: one for this boss's two, four for the eight lines of
    // the default boss.
    ASSERT_EQ(v->reserveSoldiers().size(), 1u);
    for (int i = 0; i < 12; ++i) {
        push(84, player(400 + i, "兵"));
        push(83, harm(400 + i, 30));
    }
    EXPECT_EQ(v->fightPlayerNumber(), 12);
    EXPECT_EQ(v->fightersOn(0).size() + v->fightersOn(1).size(), 12u);
}

TEST_F(BossTest, AFighterDealsItsHarmInThreeRoundsThenLeaves) {
    struct Case {
        int harm;
        int hit;
    } cases[] = {{9, 3}, {10, 3}};
    for (const auto& c : cases) {
        auto* v = openBoss(menu(100000));
        ASSERT_NE(v, nullptr);
        push(84, player(900, "张飞"));
        push(83, harm(900, c.harm));
        ASSERT_EQ(v->fightPlayerNumber(), 1);
        const int hp0 = v->viewInfo()->HP;
        app->advance(20.0);
        // Harm is divided by three as integers and the remainder is lost: 9 gives three hits of 3,
        // and 10 gives the same three hits, so the bar drops by 9 in both cases.
        EXPECT_EQ(hp0 - v->viewInfo()->HP, 3 * c.hit) << c.harm;
        EXPECT_EQ(v->fightPlayerNumber(), 0) << c.harm;
        // Each case needs its own opening, so that the second starts from full HP and an empty
        // field.
        sm->RemoveScene(screens::kBossFight);
        app->stepFrames(2);
    }
}

TEST_F(BossTest, TheBrokenWallShowsOnceTheShownHpFallsBelowAThird) {
    // The wall breaks below 100000 / 3 = 33333. The fight starts above that at 40000, and one hit
    // of 30000 / 3 = 10000 brings the shown HP to 30000. Four seconds are enough for the first
    // round, so the overlay is due to that hit alone.
    auto* v = openBoss(menu(40000));
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->hasOverlay());
    push(84, player(900, "张飞"));
    push(83, harm(900, 30000));
    app->advance(4.0);  // the march and the first round: 10000 off
    EXPECT_LT(v->viewInfo()->HP, 100000 / 3);
    EXPECT_TRUE(v->hasOverlay());
    EXPECT_TRUE(shown("BossFight/Field/Boss/Overlay"));
}

TEST_F(BossTest, AnUnknownHarmFightsOnAndDealsNothing) {
    auto* v = openBoss(menu(100000));
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->OnStartFight());  // harm -1 until the server's result
    app->advance(30.0);
    EXPECT_NE(v->ownFighter(), nullptr);
    EXPECT_EQ(v->viewInfo()->HP, 100000);
    // A fighter with known harm leaves after three rounds. Going past that count shows that harm
    // -1 keeps the fighter in place, and the unchanged HP shows that the -1 is never dealt as a
    // number.
    EXPECT_GE(v->ownFighter()->fightData, 4);
}

TEST_F(BossTest, BossAttackTimersFollowTheFightersOnTheField) {
    auto* v = openBoss(menu(100000));
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->started());
    // A started game is not enough: with nobody on the field the boss has no one to attack, and
    // its timers stay off until a fighter comes. They go off again when the last one has left.
    EXPECT_FALSE(v->bossTimersOn());
    push(84, player(900, "张飞"));
    push(83, harm(900, 3000));
    app->advance(5.2);
    EXPECT_TRUE(v->bossTimersOn());
    app->advance(30.0);
    EXPECT_EQ(v->fightPlayerNumber(), 0);
    EXPECT_FALSE(v->bossTimersOn());
}

TEST_F(BossTest, TheFallingSkillStrikesItsLinesAndGivesTwoSecondsOfCover) {
    EXPECT_EQ(com::varn::pve::boss::struckLines(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(com::varn::pve::boss::struckLines(2), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(com::varn::pve::boss::struckLines(3).empty());
    EXPECT_EQ(com::varn::pve::boss::struckLines(7), (std::vector<int>{6, 7, 8}));
    EXPECT_TRUE(com::varn::pve::boss::struckLines(9).empty());

    auto* v = openBoss(menu(100000));
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->OnStartFight());
    auto* own = v->ownFighter();
    ASSERT_NE(own, nullptr);
    const int line = own->LineIndex;
    const int skill = line <= 2 ? 0 : (line == 3 ? 4 : (line == 4 ? 5 : 6));
    // Each strike that lands adds one child to the fighter's node, so the child count serves as a
    // hit counter.
    auto hits = [&] { return own->node().childCount(); };
    const std::size_t before = hits();
    v->OnSkillEnd(skill);  // still marching: struck
    EXPECT_EQ(hits(), before + 1);
    EXPECT_FALSE(own->isCanBossHurm);
    v->OnSkillEnd(skill);  // covered for 2 s
    EXPECT_EQ(hits(), before + 1);
    v->OnSkillEnd(3);
    EXPECT_EQ(hits(), before + 1);
}

TEST_F(BossTest, SkillTypesComeFromTheSpriteNames) {
    // Names are matched by a part of them, with or without a trailing number. An unknown name
    // falls back to 0, the same value as the first entry, so 0 does not prove that a name was
    // recognised.
    const std::pair<const char*, int> cases[] = {{"Boss_QiangBing_0", 0}, {"Boss_DaoBing_0", 1}, {"Boss_QiBing_0", 2},
                                                 {"Boss_ZhuangHan_0", 3}, {"Boss_MuNiu", 4},     {"Boss_TouShiJi_0", 5},
                                                 {"chuan_04_0", 6},       {"chuan_01_0", 7},     {"shui", 7},
                                                 {"other", 0}};
    for (const auto& [name, type] : cases) EXPECT_EQ(com::varn::pve::boss::skillTypeOf(name), type) << name;
}

// ---- The end ----

TEST_F(BossTest, TheEndShowsAtOnceOnAnEmptyFieldAndAfterTheLastFighterOtherwise) {
    auto* v = openBoss(menu(100000));
    ASSERT_NE(v, nullptr);
    push(84, player(900, "张飞"));
    push(83, harm(900, 30));
    auto end = std::make_shared<msg::BossFightTheEndResponse>();
    end->setResult("董卓已被击退");
    push(88, end);
    // The end message arrives while a fighter is out, so the panel is held back until the field is
    // empty. Twenty seconds cover the march, the three rounds and the leaving.
    EXPECT_FALSE(shown("BossFight/End"));
    app->advance(20.0);
    EXPECT_TRUE(shown("BossFight/End"));
    EXPECT_EQ(text("BossFight/End/Text"), "董卓已被击退");
    EXPECT_FALSE(shown("BossFight/Field/Fighters"));
    sent();
    app->advance(10.0);
    // Ten seconds would hold two polls at the usual 5 s step, so an empty log means the poll has
    // really stopped.
    EXPECT_TRUE(ofType(sent(), 46, 6).empty());  // the poll stopped
    EXPECT_FALSE(v->OnStartFight());

    sm->RemoveScene(screens::kBossFight);
    app->stepFrames(2);
    ASSERT_NE(openBoss(menu(100000)), nullptr);
    push(88, end);
    EXPECT_TRUE(shown("BossFight/End"));
}

TEST_F(BossTest, LeavingSendsTheLeaveRequestBehindTheLoadingOverlay) {
    ASSERT_NE(openBoss(menu(100000)), nullptr);
    sent();
    tap("BossFight/BtnBack");
    auto leave = ofType(sent(), 46, 7);
    ASSERT_EQ(leave.size(), 1u);
    EXPECT_EQ(leave[0].fields, (nlohmann::json{{"type", 7}, {"activityId", 3}}));
}

// ---- Synopsis ----

TEST_F(BossTest, ASynopsisReplaysOnTheClientAndSendsNoFightRequests) {
    auto list = std::make_shared<msg::BossFightSynopsisListResponse>();
    // The replay message brings its own boss menu, so it opens the screen without a separate menu
    // push. Each entry pairs a player with a harm of the same user ID, which the field needs to
    // let the player in.
    list->setBossResponse(menu(100000));
    auto entries = std::make_shared<std::vector<std::shared_ptr<msg::BossFightSynopsisResponse>>>();
    for (int i = 0; i < 3; ++i) {
        auto e = std::make_shared<msg::BossFightSynopsisResponse>();
        e->setSeq_id(i);
        e->setPlayerBossFight(player(300 + i, "将" + std::to_string(i)));
        e->setPlayerBossFightHarm(harm(300 + i, 3000));
        e->setDelay(500);
        entries->push_back(e);
    }
    list->setSynopsisList(entries);
    push(101, list);
    waitForTheOverlay();
    auto* v = dynamic_cast<BossFightViewScript*>(sm->getSceneViewer(screens::kBossFight));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isSynopsis());
    EXPECT_FALSE(shown("BossFight/BtnBack"));
    app->advance(2.0);
    EXPECT_GE(v->fightPlayerNumber(), 2);

    ASSERT_TRUE(v->OnStartFight());
    // No server result comes in a replay, so the client picks the own harm itself. The value
    // changes from run to run and only its bounds, 5000 to 15000, can be checked.
    EXPECT_GE(v->ownSynopsisHarm(), 5000);
    EXPECT_LE(v->ownSynopsisHarm(), 15000);
    EXPECT_EQ(v->viewInfo()->waitTime(), 30);
    app->advance(16.0);  // three rounds, then the own fighter leaves and the clear button shows
    EXPECT_EQ(v->ownFighter(), nullptr);
    tap("BossFight/Status/BtnClear");  // cleared locally
    EXPECT_EQ(v->viewInfo()->waitTime(), 0);
    app->advance(10.0);
    auto all = sent();
    // The four types are clear, join, arrival and ranking poll. The steps above went through all
    // four situations, so each would have shown up in the log if the replay had sent it.
    for (int type : {3, 4, 5, 6}) EXPECT_TRUE(ofType(all, 46, type).empty()) << type;
    // The client's own ranking: names as they stand.
    EXPECT_TRUE(shown("BossFight/Ranking/Rows/Row0"));
    EXPECT_FALSE(label("BossFight/Ranking/Rows/Row0")->markup);
}

// ---- The ranking panel ----

TEST_F(BossTest, RankingRowsShowNamesAsTheyStandAndAZeroShareAsItsText) {
    auto* v = openBoss(menu(100000));
    ASSERT_NE(v, nullptr);
    auto r = std::make_shared<msg::BossFightResponse>();
    r->setPlayerNum(31);
    r->setHarm(1234567);
    r->setHarm_percent(0);
    r->setBoss_hp(70000);
    auto rows = std::make_shared<std::vector<std::shared_ptr<msg::BossFightRankingResponse>>>();
    for (int i = 0; i < 12; ++i) {
        auto e = std::make_shared<msg::BossFightRankingResponse>();
        e->setRankingID(static_cast<std::int8_t>(i + 1));
        e->setName(i == 0 ? "[ff0000]孙策[-]" : "将" + std::to_string(i));
        e->setHarm(9000 - i);
        // The second row gets a share of exactly 0, which is written as 0% without decimals. The
        // others get 12.5, written with two decimals as 12.50%.
        e->setHarm_percent(i == 1 ? 0 : 12.5);
        rows->push_back(e);
    }
    r->setRanking(rows);
    push(80, r);
    // The ranking message carries the server's HP as well. It goes into RealHP, a field separate
    // from the HP that the fighters' hits lower on the client.
    EXPECT_EQ(v->viewInfo()->RealHP, 70000);
    EXPECT_EQ(text("BossFight/Ranking/People"), "参战人数:31");
    EXPECT_EQ(text("BossFight/Ranking/Own"),
              "我的伤害:" + com::varn::manager::Utils::GetValString(1234567, 999999) + "(0%)");
    EXPECT_EQ(text("BossFight/Ranking/Rows/Row0"), "1.[ff0000]孙策[-] 9000(12.50%)");
    EXPECT_FALSE(label("BossFight/Ranking/Rows/Row0")->markup);
    EXPECT_EQ(text("BossFight/Ranking/Rows/Row1"), "2.将1 8999(0%)");
    EXPECT_TRUE(shown("BossFight/Ranking/Rows/Row9"));  // ten rows, the rest not shown
}

// ---- The world boss ----

class WorldBossTest : public BossTest {
protected:
    // The two arguments are the seconds of fighting left and the seconds of cool-down. Between
    // them they decide which request the client sends next: fight, paid clear or end.
    std::shared_ptr<msg::ExpeditionResponse> state(int remain, int relive) {
        auto s = std::make_shared<msg::ExpeditionResponse>();
        s->setName("南蛮王");
        s->setIcon(0);
        s->setHp(800000);
        s->setMax_hp(1000000);
        s->setFight_surplus_time(remain);
        s->setResurrection_cd(relive);
        s->setEffect(1);
        s->setPlayer_hp(3000);
        return s;
    }
    BossFightViewScript* openWorld(std::shared_ptr<msg::ExpeditionResponse> s) {
        push(156, std::move(s));
        app->stepFrames(2);
        return dynamic_cast<BossFightViewScript*>(sm->getSceneViewer(screens::kExpeditionFight));
    }
};

TEST_F(WorldBossTest, TheFirstStateStartsTheFightAndTheGame) {
    auto* v = openWorld(state(600, 0));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isWorldBoss());
    auto start = ofType(sent(), 74, 3);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].fields.value("map_id", -1), 0);
    EXPECT_TRUE(shown("BossFight/World"));
    // The game starts with the world boss's first state: the ranking shows, no poll runs.
    EXPECT_TRUE(v->started());
    EXPECT_TRUE(shown("BossFight/Ranking"));
    // Eight seconds would cover the ordinary boss's polls at 2 s and 7 s, so their absence shows
    // that the world boss does not use that poll.
    app->advance(8.0);
    EXPECT_TRUE(ofType(sent(), 46, 6).empty());
}

TEST_F(WorldBossTest, EachStateLeadsToAtMostOneRequestOfEachKind) {
    auto* v = openWorld(state(0, 0));
    ASSERT_NE(v, nullptr);
    auto log = sent();
    app->advance(3.0);
    auto later = sent();
    log.insert(log.end(), later.begin(), later.end());
    // Zero seconds left asks for the end straight away. The log is collected over three more
    // seconds because the panel keeps ticking and a request without a guard would go out again.
    EXPECT_EQ(ofType(log, 74, 5).size(), 1u);  // time over: the end, once

    // A 30 s cool-down with auto fight: from the 6th second one paid clear, one second after arming.
    push(156, state(600, 30));
    v->bossWorldInfo->OnSetAutoFight(true);
    sent();
    app->advance(4.5);
    EXPECT_FALSE(shown("BossFight/World/BtnFight"));
    // Nothing is sent in the first 4.5 s, since auto fight waits before it spends anything. The
    // clear falls into the next 3 s, and another 5 s without one show that it is not repeated for
    // the same state.
    EXPECT_TRUE(ofType(sent(), 74, 4).empty());
    app->advance(3.0);
    EXPECT_EQ(ofType(sent(), 74, 4).size(), 1u);
    app->advance(5.0);
    EXPECT_TRUE(ofType(sent(), 74, 4).empty());
    // A state saying the cool-down is over after one was seen: fight again on the next tick.
    push(156, state(600, 0));
    sent();
    app->advance(1.2);
    // Asking to fight again depends on a cool-down having been seen before: the earlier state had
    // 30 s and this one has 0. The request goes out once, and later ticks stay quiet until a new
    // state comes.
    EXPECT_EQ(ofType(sent(), 74, 3).size(), 1u);
    app->advance(3.0);
    EXPECT_TRUE(ofType(sent(), 74, 3).empty());
}

TEST_F(WorldBossTest, ManyQueuedPlayersOnlyLowerTheBarWhichSnapsToTheServersHp) {
    auto* v = openWorld(state(600, 0));
    ASSERT_NE(v, nullptr);
    for (int i = 0; i < 5; ++i) v->setbossPlayerResponse(player(600 + i, "兵"));
    v->viewInfo()->RealHP = 100000;
    auto event = std::make_shared<msg::ExpeditionFightResponse>();
    event->setUser_id(999);
    event->setHarm(1000);
    // User 999 is not among the queued players. With five already waiting, the event adds nobody
    // to the queue or the field and only takes its 1000 off the bar, 800000 to 799000, before the
    // comparison with RealHP.
    push(157, event);
    EXPECT_EQ(v->PlayerListCount(), 5u);
    EXPECT_EQ(v->fightPlayerNumber(), 0);
    EXPECT_EQ(v->viewInfo()->HP, 100000);  // 799000 is more than 300000 above the server's HP
}

TEST_F(WorldBossTest, TheCostTextComparesTheExactRecruitMoney) {
    PlayerManager::instance().SetProperty(Property::recruit_money, std::int32_t{2000000});
    auto s = state(600, 30);
    // The same state is pushed twice and only the player's money changes. 2000000 covers the cost
    // of 1500000, so the money text shows with all its digits; 1000 does not, so the price in gold
    // takes its place.
    s->setConsume(1500000);
    s->setConsumeGold(50);
    ASSERT_NE(openWorld(s), nullptr);
    EXPECT_EQ(text("BossFight/World/Consume"),
              com::varn::manager::compositeFormat(com::oru::data::ConstDict::Instance().Get(2104), {"1500000"}));
    PlayerManager::instance().SetProperty(Property::recruit_money, std::int32_t{1000});
    push(156, s);
    EXPECT_EQ(text("BossFight/World/Consume"), "50元宝");
    EXPECT_EQ(text("BossFight/World/MoneyTip"), "清除冷却需要50元宝");
}

TEST_F(WorldBossTest, TheResultOpensOnAnEmptyFieldWithItsAwards) {
    auto* v = openWorld(state(600, 0));
    ASSERT_NE(v, nullptr);
    auto result = std::make_shared<msg::ExpeditionFightResultResponse>();
    auto self = std::make_shared<msg::BossFightRankingResponse>();
    self->setRankingID(7);
    self->setName("[b]刘备");
    self->setHarm(12000);
    result->setSelf_ranking(self);
    auto ranking = std::make_shared<std::vector<std::shared_ptr<msg::BossFightRankingResponse>>>();
    for (int i = 0; i < 2; ++i) {
        auto e = std::make_shared<msg::BossFightRankingResponse>();
        e->setRankingID(static_cast<std::int8_t>(i + 1));
        e->setName("将" + std::to_string(i));
        e->setHarm(90000 - i);
        ranking->push_back(e);
    }
    result->setFight_ranking(ranking);
    auto fail = std::make_shared<msg::ResourceResponse>();
    fail->setType(1);
    fail->setNum(25000);
    result->setFail_award(fail);
    push(158, result);
    EXPECT_TRUE(shown("BossFight/WorldResult"));
    // Row 0 belongs to the player, whatever the rank, here 7. The ranking follows from row 1, so
    // Harm2 is the second entry, 90000 - 1 = 89999, and row 3 stays empty because only two entries
    // were sent.
    EXPECT_EQ(text("BossFight/WorldResult/Rank0"), "第7名");
    EXPECT_EQ(text("BossFight/WorldResult/Name0"), "[b]刘备");
    EXPECT_FALSE(label("BossFight/WorldResult/Name0")->markup);
    EXPECT_EQ(text("BossFight/WorldResult/Harm2"), "89999");
    EXPECT_EQ(text("BossFight/WorldResult/Name3"), "");
    EXPECT_EQ(text("BossFight/WorldResult/Award1"), "25000铜钱");
    EXPECT_FALSE(shown("BossFight/WorldResult/Award2"));
    EXPECT_EQ(text("BossFight/WorldResult/Title"), "讨伐失败");
}

TEST_F(WorldBossTest, AwardTextsForResourcesAndItems) {
    struct Case {
        int type, num;
        const char* name;
        bool win;
        std::string want;
    } cases[] = {
        {1, 25000, "", false, "25000铜钱"},
        {2, 1500000, "", true, com::varn::manager::Utils::GetValString(1500000, 999999) + "元宝"},
        {20, 5, "", true, "5"},  // a type beyond the name table: the amount alone
        {0, 1, "青龙刀", true, "青龙刀"},
        {0, 3, "青龙刀", false, "青龙刀x3"},
    };
    for (const auto& c : cases) {
        msg::ResourceResponse award;
        award.setType(static_cast<std::int8_t>(c.type));
        award.setNum(c.num);
        if (*c.name) award.setResource(c.name);
        EXPECT_EQ(com::varn::pve::boss::worldAwardText(award, c.win), c.want) << c.type << " " << c.num;
    }
}

TEST_F(WorldBossTest, LeavingAsksFirstAndTheConfirmEndsTheExpedition) {
    auto* v = openWorld(state(600, 0));
    ASSERT_NE(v, nullptr);
    sent();
    tap("BossFight/BtnBack");
    // The back button sends nothing by itself here, unlike on the ordinary boss screen, where it
    // sends the leave request at once. The request goes out only when the confirm message reaches
    // the viewer's node.
    EXPECT_TRUE(sent().empty());
    v->node().sendMessage("OnApplyOk");
    auto end = ofType(sent(), 74, 5);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].fields.value("map_id", -1), 0);
}

// ---- Template helpers ----

class BossTemplateTest : public PveTest {};

TEST_F(BossTemplateTest, SlantedRowsStartAgainFromTheFirstChildEveryMaxPerLine) {
    auto& root = app->app().scene().createRoot("Squad");
    auto& layout = root.addComponent<com::varn::pve::boss::BossSlash45EmbattleScript>();
    layout.maxPerLine = 3;
    layout.cellWidth = 10;
    layout.cellHeight = -5;
    layout.switchLineWidth = 100;
    layout.switchLineHeight = 50;
    for (int i = 0; i < 6; ++i) {
        std::string name = "c";
        name += std::to_string(i);
        // Each child gets its own z, so that the check below can tell that the layout moves x and
        // y only.
        root.createChild(name).setLocalPosition({0, 0, static_cast<float>(i)});
    }
    root.child(0)->setLocalPosition({7, 3, 0});
    layout.Reposition();
    // The first child is the origin and stays at (7, 3). Within a row each step adds (10, -5). The
    // fourth child starts a new row from the origin, not from the third child: (7 + 100, 3 + 50) =
    // (107, 53), and steps on from there.
    const platform::Vec3 want[] = {{7, 3, 0}, {17, -2, 1}, {27, -7, 2}, {107, 53, 3}, {117, 48, 4}, {127, 43, 5}};
    for (int i = 0; i < 6; ++i) {
        const auto p = root.child(static_cast<std::size_t>(i))->localPosition();
        EXPECT_FLOAT_EQ(p.x, want[i].x) << i;
        EXPECT_FLOAT_EQ(p.y, want[i].y) << i;
        EXPECT_FLOAT_EQ(p.z, want[i].z) << i;
    }
    // One laid-out child changes nothing.
    auto& single = app->app().scene().createRoot("Single");
    auto& one = single.addComponent<com::varn::pve::boss::BossSlash45EmbattleScript>();
    single.createChild("a").setLocalPosition({5, 6, 0});
    single.createChild("b").setLocalPosition({1, 1, 0});
    // An inactive child is not counted, which leaves a single one to lay out. The hidden child has
    // to keep its own position; as a second cell it would move by the step.
    single.child(1)->setActive(false);
    one.Reposition();
    EXPECT_FLOAT_EQ(single.child(1)->localPosition().x, 1);
}

TEST_F(BossTemplateTest, StoppingRightAfterAStepRequestLeavesTheFirstPicture) {
    auto& root = app->app().scene().createRoot("BigBoss");
    auto& tex = root.addComponent<platform::ui::Texture>();
    auto& figure = root.addComponent<com::varn::pve::boss::BossUpdateScript>();
    figure.TextruesFight = {"Ui/a", "Ui/b", "Ui/c"};
    app->stepFrames(1);
    figure.StartFight();
    figure.OnUpdateFight();
    // The stop comes before any frame has run, so the requested step is still pending. It has to
    // be dropped, or the figure would move on to the second picture after it was stopped.
    figure.StopFight();
    app->advance(0.5);
    EXPECT_EQ(tex.texturePath, "Ui/a");
    EXPECT_EQ(figure.fps, 0);
    // A step asked for after the stop is still carried out and shows the second picture. The stop
    // cancels what was pending and does not block later requests.
    figure.OnUpdateFight();
    app->advance(0.5);
    EXPECT_EQ(tex.texturePath, "Ui/b");
}

}  // namespace
}  // namespace tk::test
