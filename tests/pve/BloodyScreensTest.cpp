// The bloody battle's menu and fight screen opened the way the server opens them, through
// the dispatcher's rows and the fight routing; what the player sees is read off the widgets
// and every request off the wire.

#include <gtest/gtest.h>

#include "BloodyFixture.h"
#include "data/cache/CDTimeManager.h"
#include "framework/Utils.h"
#include "protocol/account/CityEconomy.h"
#include "platform/ui/Driver.h"
#include "protocol/generals/GeneralRecord.h"

namespace tk::test {
namespace {

using com::varn::pve::bloody::Pve3FightGeneralItem;
using com::varn::pve::bloody::Pve3MenuItem;

class BloodyMenu : public BloodyTest {
protected:
    // Three checkpoints: one to enter, one locked, one with an award waiting.
    Pve3MenuView* openMenu() {
        auto open = point(301, "黄巾之乱", 3, 10);
        // More than the five stars a row has, to show that the surplus is cut off.
        open->setStarLevel(7);
        auto locked = point(302, "董卓进京", 0, 10);
        locked->setCanfight(false);
        locked->setUnlock_desc("主公等级30级开启");
        auto award = point(303, "讨伐董卓", 10, 10);
        award->setHasAward(true);
        award->setStarLevel(2);
        auto m = menu({open, locked, award});
        m->setReciveAllAward(true);
        push(193, m);
        return menuScreen();
    }
    // Needs an open menu, and at() throws when there are fewer rows. The row is looked up anew on
    // each call, because a new menu answer replaces the rows and would leave a kept pointer
    // dangling.
    Pve3MenuItem* row(std::size_t i) { return menuScreen()->menuList().at(i).get(); }
    static std::vector<std::string> stars(Pve3MenuItem& r) {
        std::vector<std::string> out;
        for (auto& s : r.spriteStars) out.push_back(s->spriteName);
        return out;
    }
};

TEST_F(BloodyMenu, TheAnswerOpensTheMenuWithOneRowPerCheckpoint) {
    auto* v = openMenu();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(GameCache::BloodyBattle, nullptr);  // taken by the menu
    ASSERT_EQ(v->menuList().size(), 3u);
    EXPECT_EQ(row(0)->labelName->text, "黄巾之乱");
    EXPECT_EQ(row(0)->labelProgress->text, "3/10");
    const std::string lit = "10210", dark = "10209";
    EXPECT_EQ(stars(*row(0)), std::vector<std::string>(5, lit));  // star level 7 lights five
    EXPECT_EQ(stars(*row(1)), std::vector<std::string>(5, dark));
    EXPECT_EQ(stars(*row(2)), (std::vector<std::string>{lit, lit, dark, dark, dark}));
    EXPECT_TRUE(row(1)->labelLockDesc->node().activeInHierarchy());
    EXPECT_EQ(row(1)->labelLockDesc->text, "主公等级30级开启");
    EXPECT_FALSE(row(0)->labelLockDesc->node().activeInHierarchy());
    // The award box is shown only for the checkpoint that has an award; the row with 3 of 10 hides
    // it.
    EXPECT_FALSE(row(0)->parentBox->activeInHierarchy());
    EXPECT_TRUE(row(2)->parentBox->activeInHierarchy());
    EXPECT_TRUE(shown("Pve3Menu/BtnGetAll"));
}

TEST_F(BloodyMenu, ATouchClaimsTheAwardFirstEntersOtherwiseAndALockIgnoresIt) {
    openMenu();
    // sent() hands over the requests collected so far and empties the collection. A bare call
    // drops what opening the menu may have sent, so the next call holds only what the touch
    // caused.
    sent();
    row(1)->OnActive();  // locked
    EXPECT_TRUE(sent().empty());
    row(2)->OnActive();  // an award and open: the award only
    auto claim = sent();
    ASSERT_EQ(claim.size(), 1u);
    // This checkpoint could also be entered, yet one touch sends just the claim (reqType 2) and no
    // enter request (reqType 4).
    EXPECT_EQ(claim[0].fields, (nlohmann::json{{"reqType", 2}, {"dungeonId", 303}}));
    // The box changes its picture at once but stays visible for a moment, and is gone 0.35 seconds
    // later. No server answer is pushed in between, so the row does this by itself.
    EXPECT_EQ(row(2)->spriteAwardBox->spriteName, "box_2");
    EXPECT_TRUE(row(2)->parentBox->activeInHierarchy());
    app->advance(0.35);
    EXPECT_FALSE(row(2)->parentBox->activeInHierarchy());
    row(0)->OnActive();
    auto enter = sent();
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_EQ(enter[0].fields, (nlohmann::json{{"reqType", 4}, {"dungeonId", 301}}));
    // The touch also fills what the fight screen starts from: whether this is the first battle,
    // and the checkpoint itself.
    EXPECT_FALSE(GameCache::isFirstBloodyBattle);  // progress 3
    EXPECT_EQ(GameCache::currentBloodBattlePoint->DungeonId(), 301);
}

TEST_F(BloodyMenu, ClaimAllHidesEveryBox) {
    openMenu();
    sent();
    tap("Pve3Menu/BtnGetAll");
    auto all = sent();
    ASSERT_EQ(all.size(), 1u);
    // Claiming everything names no checkpoint, so the request carries no dungeonId. The button and
    // the boxes disappear without waiting for an answer.
    EXPECT_EQ(all[0].fields, (nlohmann::json{{"reqType", 3}}));
    EXPECT_FALSE(shown("Pve3Menu/BtnGetAll"));
    EXPECT_FALSE(row(2)->parentBox->activeInHierarchy());
}

TEST_F(BloodyMenu, APendingAwardIsAnnouncedLineByLine) {
    auto m = menu({point(301, "黄巾之乱", 0, 10)});
    auto award = std::make_shared<msg::ResourceListResponse>();
    auto item = std::make_shared<msg::ResourceResponse>();
    item->setType(0);
    item->setResource("青龙偃月刀碎片");
    auto money = std::make_shared<msg::ResourceResponse>();
    money->setType(1);
    money->setNum(25000);
    auto unknown = std::make_shared<msg::ResourceResponse>();  // a kind this client has no name for
    unknown->setType(200);
    unknown->setNum(5);
    // Each kind takes a different path. Type 0 shows its resource text, type 1 the word for copper
    // coins with the amount, and type 200 adds no line at all, not even an empty one.
    award->setListResponse(listOf<msg::ResourceResponse>({item, money, unknown}));
    m->setResource(award);
    push(193, m);
    EXPECT_EQ(text("OhYeah/Name"), "血战奖励");
    EXPECT_EQ(text("OhYeah/Desc"), "青龙偃月刀碎片\n铜钱+" + com::varn::manager::Utils::GetValString(25000, 9999));
    sent();
    tap("OhYeah/BtnGet");
    auto take = sent();
    ASSERT_EQ(take.size(), 1u);
    // Accepting the popup sends a request of its own, without a checkpoint id.
    EXPECT_EQ(take[0].fields, (nlohmann::json{{"reqType", 10}}));
}

TEST_F(BloodyMenu, ANewAnswerWhileOpenReplacesTheRowsAndOneCheckpointUpdatesItsRow) {
    openMenu();
    // An answer with id 193 replaces the whole list, so three rows become one. An answer with id
    // 191 looks for the row with its dungeon id and changes only that one; 999 matches none and is
    // dropped.
    push(193, menu({point(401, "虎牢关", 1, 5)}));
    ASSERT_EQ(menuScreen()->menuList().size(), 1u);
    EXPECT_EQ(row(0)->labelName->text, "虎牢关");
    push(191, point(401, "虎牢关", 2, 5));
    EXPECT_EQ(row(0)->labelProgress->text, "2/5");
    push(191, point(999, "无", 4, 5));  // no such row: nothing changes
    EXPECT_EQ(row(0)->labelProgress->text, "2/5");
}

// ---- The fight screen ----

class BloodyFight : public BloodyTest {
protected:
    // Returns null when the cell holds no figure, which is how the tests see that a general has
    // left a cell.
    Pve3FightGeneralItem* figure(const std::string& groupPath, int cell) {
        platform::Node* n = app->node("Manager/UI Root/Pve3Fight/Offset/Field/" + groupPath + "/Cells/Cell" +
                                      std::to_string(cell) + "/Figure");
        return n ? n->getComponent<Pve3FightGeneralItem>() : nullptr;
    }
    // Fight pressed, up to the request it sends.
    std::vector<SentRequest> pressFight() {
        // Earlier requests are dropped first, then two seconds pass because the request does not
        // have to leave in the frame of the tap. Requests of other types are filtered out of the
        // result.
        sent();
        tap("Pve3Fight/Buttons/Fight");
        app->advance(2.0);
        return bloodyOfType(sent(), 5);
    }
    static nlohmann::json fightOf(int g) {
        // Mirrors the ids that group(g) gives its group, so for g = 1 it expects map 11 and
        // general 901. The two have to be changed together.
        return {{"reqType", 5}, {"dungeonId", 301}, {"dungeonMapID", 10 + g}, {"dungeon_general_id", 900 + g}};
    }
    // Group g beaten in one killing action, the player's general 2 hit after it.
    static std::shared_ptr<msg::PlayerFightResponse> win(std::int32_t id, int g) {
        // For g = 0 the units are 101 and 102, for g = 1 they are 201 and 202.
        const std::int32_t a = 100 * (g + 1) + 1, b = a + 1;
        // Four actions make two rounds and a rest. Unit a has 500 HP, loses 300 and then 250, and
        // dies in the second action; b dies in the third. The last action kills nobody and so
        // belongs to no round.
        return record(id, true, {{1, 1000}, {2, 800}}, {{a, 500}, {b, 500}},
                      {{{a, -300}}, {{a, -250}, {1, -100}}, {{b, -500}}, {{2, -50}}});
    }
};

TEST_F(BloodyFight, EnteringClosesTheMenuAndShowsBothSides) {
    // The menu is opened first so that its closing can be seen: entering has to remove it.
    push(193, menu({point(301, "黄巾之乱", 1, 3)}));
    ASSERT_NE(menuScreen(), nullptr);
    auto* v = enter();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(menuScreen(), nullptr);
    EXPECT_EQ(text("Pve3Fight/Header/Name"), "黄巾之乱");
    EXPECT_EQ(figure("Attacker", 1)->labelName->text, "关羽");
    EXPECT_EQ(figure("Attacker", 4)->labelName->text, "张飞");
    EXPECT_EQ(figure("Attacker", 1)->spriteIcon->spriteName, "11600");  // no icon of its own
    EXPECT_FLOAT_EQ(figure("Attacker", 4)->sliderHp->value(), 0.8f);
    EXPECT_EQ(text("Pve3Fight/Offset/Field/Enemies/Matrix/Grid/Group0/Name"), "黄巾前军");
    EXPECT_EQ(text("Pve3Fight/Offset/Field/Enemies/Matrix/Grid/Group2/Talk/Label"), "苍天已死，黄天当立！");
    // The parent of the name label is the plate, and for enemies the whole plate is hidden. That
    // is why the next check looks for the name in the caption.
    EXPECT_FALSE(figure("Enemies/Matrix/Grid/Group0", 0)->labelName->node().parent()->activeInHierarchy());
    // Without a name plate an enemy's figure names it; the player's generals have their plate.
    EXPECT_EQ(figure("Enemies/Matrix/Grid/Group0", 0)->spriteBackground->caption, "黄巾兵0");
    EXPECT_EQ(figure("Attacker", 1)->spriteBackground->caption, "");
    EXPECT_EQ(v->currentEnemyIndex(), 0);
}

TEST_F(BloodyFight, TheHeaderFollowsFoodGoldAndTheBloodyBattleCooldown) {
    // Food is set before the screen opens and gold after it, so both the first reading and the
    // later update are covered.
    PlayerManager::instance().SetProperty(Property::food, std::int32_t{12000});
    enter();
    EXPECT_EQ(text("Pve3Fight/Header/Food"), "12000");
    PlayerManager::instance().SetProperty(Property::gold, std::int32_t{880});
    EXPECT_EQ(text("Pve3Fight/Header/Gold"), "880");
    auto other = std::make_shared<msg::CDTimeResponse>();
    other->setId(1);
    // Type 11 leaves the header empty and type 14 fills it, so the timer is chosen by its type.
    // Both go through the same manager.
    other->setType(11);
    other->setCdTime(60);
    com::varn::data::cache::CDTimeManager::instance().UpdateCDTimeResponse(other);
    EXPECT_EQ(text("Pve3Fight/Header/CD"), "") << "another timer";
    auto bloody = std::make_shared<msg::CDTimeResponse>();
    bloody->setId(2);
    bloody->setType(14);
    bloody->setCdTime(3725);
    com::varn::data::cache::CDTimeManager::instance().UpdateCDTimeResponse(bloody);
    // The expected text comes from the same helper, so this pins the seconds shown, not how they
    // are written.
    EXPECT_EQ(text("Pve3Fight/Header/CD"), com::varn::manager::Utils::GetDurationTimeString(3725));
}

TEST_F(BloodyFight, ValuesOutOfRangeFromTheServerShowDefaults) {
    auto state = entered();
    // A quality beyond the frames, a unit without a maximum, and a checkpoint of one group.
    auto odd = unit(1, 1, 400, 0, "关羽", 5001);
    odd->setTrait(200);
    // With 400 HP and a maximum of 0 there is no ratio to show, and the bar stays at 0. Trait 200
    // falls back to the frame 20800.
    state->setPlayerEmbattleList(listOf<msg::BloodyBattleEmbattleResponse>({odd}));
    state->setMonsterEmbattleList(listOf<msg::BloodyBattleEmbattleListResponse>({group(0)}));
    auto* v = enter(state);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(figure("Attacker", 1)->spriteBackground->spriteName, "20800");
    EXPECT_FLOAT_EQ(figure("Attacker", 1)->sliderHp->value(), 0.0f);
    // The place for the third group exists even though only one group came; its talk label is
    // there and empty.
    EXPECT_EQ(text("Pve3Fight/Offset/Field/Enemies/Matrix/Grid/Group2/Talk/Label"), "");
    EXPECT_TRUE(enabled(3));
}

TEST_F(BloodyFight, TheButtonsFollowTheLineUpAndTheFirstFightFlag) {
    struct Case {
        bool firstFight;
        bool reset;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        // The flag is set before entering because the buttons are checked right after the screen
        // opens. On a first battle Reset is off, otherwise it is on.
        GameCache::isFirstBloodyBattle = c.firstFight;
        enter();
        EXPECT_TRUE(enabled(0)) << "张飞 is below full HP";
        EXPECT_EQ(enabled(1), c.reset);
        EXPECT_FALSE(enabled(2)) << "no fight in the log";
        EXPECT_TRUE(enabled(3));
        EXPECT_TRUE(enabled(4));
        // The screen is removed so that the second case opens a new one and does not update the
        // old.
        sm->RemoveScene(screens::kBloodyFight);
        app->stepFrames(2);
    }
}

TEST_F(BloodyFight, AWonFightShowsItsRoundsAndAsksForTheNextGroupByItself) {
    auto* v = enter();
    auto first = pressFight();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].fields, fightOf(0));

    fight(win(71, 0));
    // One entry for each killing action; the hit that follows the last kill adds none.
    ASSERT_EQ(v->fightBounds().size(), 2u);
    app->advance(0.6);  // the first clash has ended: its hits float over the figures
    // The two hits on 101, -300 and -250, float as one number, because a round adds up the changes
    // for each unit.
    EXPECT_EQ(hpNumbers("Enemies/Matrix/Grid/Group0"), std::vector<std::string>{"-550"});
    EXPECT_EQ(hpNumbers("Attacker"), std::vector<std::string>{"-100"});
    auto* number = app->node("Manager/UI Root/Pve3Fight/Offset/Field/Attacker/Cells/Cell1/Figure/HpNumber-100/Label");
    ASSERT_NE(number, nullptr);
    // More red than green marks a loss.
    EXPECT_GT(number->getComponent<platform::ui::Label>()->color.r, number->getComponent<platform::ui::Label>()->color.g);
    app->advance(0.3);
    EXPECT_NE(v->skillRoot->findChild("2220701"), nullptr) << "the clash effect";
    app->advance(1.2);
    EXPECT_TRUE(hpNumbers("Attacker").empty()) << "the numbers fade and go";
    EXPECT_EQ(v->skillRoot->findChild("2220701"), nullptr) << "the effect goes by itself";
    EXPECT_TRUE(v->enemyGroup(0)->getCellItem(0)->hasDeadMark());

    sent();
    // Nothing is tapped from here on: the request for group 1 has to come from the screen itself
    // once the replay is over.
    app->advance(5.0);  // the second round, the group flying apart, the grid sliding on
    auto next = bloodyOfType(sent(), 5);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].fields, fightOf(1));
    // The hit after the last kill is shown too: 张飞 ends at 750 of 1000.
    EXPECT_FLOAT_EQ(figure("Attacker", 4)->sliderHp->value(), 0.75f);
    // The beaten group is destroyed and the index moves on to group 1, matching the request just
    // checked.
    EXPECT_TRUE(v->enemyGroup(0)->IsDestroyed());
    EXPECT_EQ(v->currentEnemyIndex(), 1);
}

TEST_F(BloodyFight, TheBossTipComesBeforeTheBossFight) {
    auto* v = enter();
    pressFight();
    fight(win(71, 0));
    // Eight seconds are enough for the first replay and the automatic request for group 1, which
    // the next line drops.
    app->advance(8.0);
    sent();
    fight(win(72, 1));
    bool tipBeforeRequest = false;
    // Steps one frame at a time so that the tip is checked in the very frame in which the request
    // is seen. If no request comes within 200 frames the loop ends, the flag stays false and the
    // test fails.
    for (int i = 0; i < 200; ++i) {
        app->step();
        auto requests = bloodyOfType(sent(), 5);
        if (requests.empty()) continue;
        EXPECT_EQ(requests[0].fields, fightOf(2));
        tipBeforeRequest = shown("Pve3Fight/BossTip");
        break;
    }
    EXPECT_TRUE(tipBeforeRequest);
    app->advance(2.0);
    EXPECT_FALSE(shown("Pve3Fight/BossTip"));
    EXPECT_EQ(v->currentEnemyIndex(), 2);
}

TEST_F(BloodyFight, ALostFightLeavesTheScreenReadyWithTheDeadShowingTheirResetButton) {
    auto* v = enter();
    pressFight();
    // Each action kills one general, 2 with his 800 HP and then 1 with his 1000, so there are two
    // rounds and no enemy is hurt.
    fight(record(81, false, {{1, 1000}, {2, 800}}, {{101, 500}, {102, 500}}, {{{2, -800}}, {{1, -1000}}}));
    app->advance(8.0);
    EXPECT_TRUE(sent().empty()) << "a lost fight asks for nothing";
    EXPECT_TRUE(v->isActive());
    // The screen is active again, but Fight needs a living general and stays off until one is
    // reset.
    EXPECT_FALSE(enabled(3)) << "no general alive";
    EXPECT_TRUE(enabled(2)) << "the fight is in the log";
    auto* cell = v->attackerCells->getCellItem(4);
    EXPECT_TRUE(cell->hasDeadMark());
    ASSERT_TRUE(cell->hasResetButton());
    tap("Pve3Fight/Offset/Field/Attacker/Cells/Cell4/ResetButton/Btn");
    auto reset = sent();
    ASSERT_EQ(reset.size(), 1u);
    // general_id carries the instance id 5002, not the unit id 2 that the fight record uses.
    EXPECT_EQ(reset[0].fields, (nlohmann::json{{"reqType", 6}, {"general_id", 5002}}));
}

TEST_F(BloodyFight, TheLogListsTheFightsAndARowAsksForItsReplay) {
    auto* v = enter();
    pressFight();
    fight(record(81, false, {{1, 1000}, {2, 800}}, {{101, 500}, {102, 500}}, {{{2, -800}}, {{1, -1000}}}));
    app->advance(8.0);
    tap("Pve3Fight/Buttons/Log");
    EXPECT_TRUE(shown("Pve3Fight/Log/Row0"));
    // A row is named after the checkpoint and the enemy group, joined by a hyphen.
    EXPECT_EQ(text("Pve3Fight/Log/Row0/Label"), "黄巾之乱-黄巾前军");
    EXPECT_FALSE(shown("Pve3Fight/Log/Row1"));
    sent();
    tap("Pve3Fight/Log/Row0");
    auto rerun = sent();
    ASSERT_EQ(rerun.size(), 1u);
    // A replay is asked for with request id 23, not with the battle's own 88, and names the fight
    // by its record id, 81.
    EXPECT_EQ(rerun[0].id, 23);
    EXPECT_EQ(rerun[0].fields.value("id", 0), 81);
    EXPECT_EQ(rerun[0].fields.value("rerun_type", -1), 0);
    EXPECT_EQ(GameCache::bloodBattleFightLogId, 81);
    EXPECT_FALSE(shown("Pve3Fight/Log/Row0"));
    // No replay has been answered yet, so the two rounds of the lost fight are still in place.
    EXPECT_EQ(v->fightBounds().size(), 2u);
}

TEST_F(BloodyFight, AWonBossFightIsTakenOverAndTheBossFliesApartBackInFront) {
    auto* v = enter();
    pressFight();
    fight(win(71, 0));
    app->advance(8.0);
    fight(win(72, 1));
    app->advance(8.0);
    // The boss fight itself plays in the battle presentation; the screen takes the outcome.
    v->setFightResponse(record(73, true, {{1, 900}, {2, 750}}, {{301, 500}, {302, 500}},
                               {{{301, -500}}, {{302, -500}, {1, -100}}}, true));
    EXPECT_TRUE(hpNumbers("Attacker").empty());
    // The screen subtracts from the HP it already shows: 1000 - 100 - 100 - 100 = 700. Starting
    // from the 900 in this record would give 0.8.
    EXPECT_FLOAT_EQ(figure("Attacker", 1)->sliderHp->value(), 0.7f);  // 100 lost in each fight
    EXPECT_TRUE(v->enemyGroup(2)->getCellItem(0)->hasDeadMark());
    // Coming back to the front starts the boss group's flight. With no group left after it, the
    // index stays at 2.
    v->OnForceground(true);
    app->advance(3.0);
    EXPECT_FALSE(v->enemyGroup(0)->node().activeSelf());
    EXPECT_FALSE(v->enemyGroup(1)->node().activeSelf());
    EXPECT_EQ(v->currentEnemyIndex(), 2) << "no new enemies arrived";
    EXPECT_EQ(text("Pve3Fight/Header/Name"), "黄巾之乱");
}

TEST_F(BloodyFight, ResettingTheCheckpointReplacesTheEnemySide) {
    GameCache::isFirstBloodyBattle = false;
    auto state = entered(0);  // group 0 already beaten
    GameCache::currentBloodBattlePoint = point(301, "黄巾之乱", 3, 3);
    push(193, state);
    app->advance(1.0);
    auto* v = fightScreen();
    ASSERT_NE(v, nullptr);
    // With both units at 0 HP, group 0 counts as beaten on entry, so the battle stands at group 1.
    EXPECT_EQ(v->currentEnemyIndex(), 1);
    EXPECT_FALSE(v->isActive()) << "the line-up is locked";
    EXPECT_FALSE(enabled(4));
    EXPECT_TRUE(enabled(3));
    auto* reset = v->buttons[1].get();
    // hightLights() can be null, so it is tested before the lookup. Both here and after the tap,
    // the highlight belongs to the Reset button.
    ASSERT_TRUE(sm->hightLights() && sm->hightLights()->count(Pve3FightView::kResetHighlight));
    sent();
    tap("Pve3Fight/Buttons/Reset");
    auto request = sent();
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].fields, (nlohmann::json{{"reqType", 8}, {"dungeonId", 301}}));
    // The button turns off and the highlight goes with the tap, before the server has answered, so
    // Reset cannot be pressed twice.
    EXPECT_FALSE(reset->enabled());
    EXPECT_FALSE(sm->hightLights() && sm->hightLights()->count(Pve3FightView::kResetHighlight));
    auto fresh = entered();
    // Type 3 is the answer to a reset. It replaces the enemy side on the open screen: the index
    // returns to 0, the dead marks go and the line-up is unlocked.
    fresh->setRespType(3);
    push(193, fresh);
    app->advance(3.0);
    EXPECT_EQ(v->currentEnemyIndex(), 0);
    EXPECT_TRUE(v->isActive());
    EXPECT_FALSE(v->enemyGroup(0)->getCellItem(0)->hasDeadMark());
    EXPECT_TRUE(enabled(3));
}

TEST_F(BloodyFight, FightingOnFromABeatenFirstGroupClearsItAwayFirst) {
    GameCache::currentBloodBattlePoint = point(301, "黄巾之乱", 3, 10);
    push(193, entered(0));
    app->advance(1.0);
    auto* v = fightScreen();
    // The start position is kept because the grid is expected to move by exactly one cell width,
    // bringing group 1 to the place of group 0.
    const float x0 = v->gridEnemy->node().localPosition().x;
    sent();
    tap("Pve3Fight/Buttons/Fight");
    // The tap alone must send nothing; the request for group 1 follows only when the beaten group
    // has been cleared and the grid has moved.
    EXPECT_TRUE(bloodyOfType(sent(), 5).empty()) << "group 0 flies apart first";
    app->advance(4.0);
    auto fightRequest = bloodyOfType(sent(), 5);
    ASSERT_EQ(fightRequest.size(), 1u);
    EXPECT_EQ(fightRequest[0].fields, fightOf(1));
    EXPECT_TRUE(v->enemyGroup(0)->IsDestroyed());
    EXPECT_FLOAT_EQ(v->gridEnemy->node().localPosition().x, x0 - v->gridEnemy->cellWidth);
}

TEST_F(BloodyFight, TheLineUpFollowsItsUpdates) {
    auto* v = enter();
    // 张飞 moves from cell 4 to cell 5 healed to full: a green number of the gain.
    push(192, unit(5, 2, 1000, 1000, "张飞", 5002));
    // The update names the unit by its id 2, so the figure leaves its old cell and is not shown
    // twice. The gain is 1000 - 800 = 200.
    EXPECT_EQ(figure("Attacker", 4), nullptr);
    ASSERT_NE(figure("Attacker", 5), nullptr);
    EXPECT_EQ(hpNumbers("Attacker"), std::vector<std::string>{"200"});
    app->advance(2.0);
    // Taken out of the line-up.
    push(192, unit(255, 2, 1000, 1000, "张飞", 5002));
    // Site 255 is no cell; it means that the general is out of the line-up.
    EXPECT_EQ(figure("Attacker", 5), nullptr);
    // A dead general placed back shows no number.
    push(192, unit(7, 9, 0, 1000, "赵云", 5009));
    EXPECT_TRUE(hpNumbers("Attacker").empty());
    EXPECT_TRUE(v->attackerCells->getCellItem(7)->hasDeadMark());
    EXPECT_TRUE(v->attackerCells->getCellItem(7)->hasResetButton());
}

TEST_F(BloodyFight, DraggingAFigureAsksToPlaceItAndADeadOneSnapsBack) {
    auto* v = enter();
    platform::ui::Driver driver(*ui);
    auto drag = [&](const std::string& from, const std::string& to) {
        std::string error;
        const std::string cells = "UI Root/Pve3Fight/Offset/Field/Attacker/Cells/";
        // An ASSERT in a lambda leaves only the lambda, so a drag that cannot start is reported
        // while the test itself runs on.
        ASSERT_TRUE(driver.drag(cells + from, cells + to, &error)) << error;
        // The step limit keeps a drag that never finishes from hanging the test.
        for (int i = 0; i < 300 && driver.busy(); ++i) {
            app->step();
        }
        app->stepFrames(3);
    };
    sent();
    drag("Cell1/Figure", "Cell3");
    auto move = sent();
    ASSERT_EQ(move.size(), 1u);
    EXPECT_EQ(move[0].fields, (nlohmann::json{{"reqType", 9}, {"general_id", 5001}, {"site", 3}}));
    push(192, unit(7, 9, 0, 1000, "赵云", 5009));
    drag("Cell7/Figure", "Cell2");
    auto dead = sent();
    ASSERT_EQ(dead.size(), 1u);
    // A dead general's drag is sent like any other. No answer is pushed, so the figure has to
    // return to its own cell, which the check of its parent confirms.
    EXPECT_EQ(dead[0].fields, (nlohmann::json{{"reqType", 9}, {"general_id", 5009}, {"site", 2}}));
    ASSERT_NE(figure("Attacker", 7), nullptr) << "back in its cell";
    EXPECT_EQ(figure("Attacker", 7)->node().parent(), &v->attackerCells->getCellItem(7)->node());
}

TEST_F(BloodyFight, TheRosterHidesPlacedGeneralsAndTradesThemWithTheLineUp) {
    // Without the pause between cards the roster is complete after the short wait below. TearDown
    // restores the value.
    com::varn::generals::GeneralsListScript::buildPause = std::chrono::milliseconds{0};
    std::vector<std::shared_ptr<msg::GeneralResponse>> owned;
    for (std::int32_t instance : {5001, 5002, 5003}) {
        auto g = std::make_shared<msg::GeneralResponse>();
        // Card ids are 4001 to 4003 and instance ids 5001 to 5003. The later lookup of 4003 uses
        // the card id and finds the general whose requests carry 5003.
        g->setGeneral_id(instance - 1000);
        g->setGeneral_instance_id(instance);
        g->setName("将" + std::to_string(instance));
        g->setCell(255);
        owned.push_back(g);
    }
    msg::GeneralListResponse list;
    list.setGeneralList(std::make_shared<std::vector<std::shared_ptr<msg::GeneralResponse>>>(owned));
    com::varn::data::cache::general::GeneralManager::instance().InitGeneralList(list);
    auto* v = enter();
    app->advance(1.0);
    auto shownCards = [&] {
        std::vector<std::int32_t> out;
        // Cards of placed generals stay in the list and are only switched off, so inactive ones
        // are left out here.
        for (const auto& card : v->generalList->listItems())
            if (card && card->node().activeSelf()) out.push_back(card->Response()->General_instance_id());
        return out;
    };
    EXPECT_EQ(shownCards(), std::vector<std::int32_t>{5003}) << "the placed generals are not in the roster";
    push(192, unit(255, 2, 800, 1000, "张飞", 5002));
    // Taking 5002 out of the line-up brings back his card in its old place, ahead of 5003.
    EXPECT_EQ(shownCards(), (std::vector<std::int32_t>{5002, 5003}));
    sent();
    auto* card = v->generalList->findGeneralListItem(4003);
    ASSERT_NE(card, nullptr);
    // Dropping the card on cell 3 asks for site 3, and giving it back to the list asks for site
    // 255. Both only send requests, since no answer comes in between.
    v->attackerCells->getCellItem(3)->doDrop(card);
    v->SetGeneralToList(card);
    auto placed = sent();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].fields, (nlohmann::json{{"reqType", 9}, {"general_id", 5003}, {"site", 3}}));
    EXPECT_EQ(placed[1].fields, (nlohmann::json{{"reqType", 9}, {"general_id", 5003}, {"site", 255}}));
}

TEST_F(BloodyFight, LeavingAsksForTheMenuAndLeavesNoFightScreenToCatchOtherFights) {
    enter();
    sent();
    tap("Pve3Fight/BtnBack");
    auto back = sent();
    // Leaving sends the same request type that asks for the menu, and the fight screen is gone a
    // few frames later without any answer.
    ASSERT_EQ(bloodyOfType(back, 1).size(), 1u);
    EXPECT_EQ(back[0].fields, (nlohmann::json{{"reqType", 1}}));
    app->stepFrames(3);
    EXPECT_EQ(sm->getSceneViewer(screens::kBloodyFight), nullptr);
}

}  // namespace
}  // namespace tk::test
