// The sweep screens: the campaign sweep opened from the boss row of a dungeon point, the hero
// sweep opened from the hero dungeon screen. Each fight goes out only after the previous
// answer was logged; the counts follow the buttons and the tokens, the dialogs and the log
// text are the player's, and every request is read back from the wire.

#include "DungeonFixture.h"
#include "protocol/pve/HeroDungeon.h"
#include "pve/DungeonAutoFight.h"
#include "pve/DungeonGeneral5.h"
#include "pve/HeroLevelView.h"

namespace tk::test {
namespace {

using com::varn::pve::DungeonAutoFight_HeroViewScript;
using com::varn::pve::DungeonAutoFightViewScript;
using com::varn::pve::DungeonGeneral5;
using com::varn::pve::HerolLevelView;
using com::varn::pve::sweepLogEntry;
using nlohmann::json;

// The ids 7 and 71 have to match what CampaignSweepTest::openSweep puts into GameCache. The whole
// object is compared, so a field added to or dropped from the request fails the test too.
json sweepRequest(int generalId) {
    return {{"type", 3}, {"dungeonId", 7}, {"dungeonMapID", 71}, {"general_id", generalId},
            {"ischecked", true}, {"award_id", 0}, {"event_award", 0}};
}

// Dungeon 10000 and map 3 are the ones heroMap sets. The sell flag is the one value besides the
// general that differs between tests.
json heroSweepRequest(int generalId, bool sell) {
    return {{"type", 5}, {"dungeonId", 10000}, {"dungeonMapID", 3}, {"general_id", generalId},
            {"ischecked", false}, {"borrow_general_id", 0}, {"isSell", sell}};
}

// Sets just the id and the money, so a log entry made from it has its heading and a single 获得铜钱
// line.
std::shared_ptr<msg::DungeonFightResponse> fought(int generalId, int money) {
    auto r = std::make_shared<msg::DungeonFightResponse>();
    r->setId(generalId);
    r->setMoney(money);
    return r;
}

// Drives the campaign sweep from the point screen and plays the server by handing answers directly
// to the view. Since a new fight waits for the previous answer, a test controls the pace by when
// it calls setFResponse.
class CampaignSweepTest : public DungeonTest {
protected:
    // The point screen with a boss that can be swept, and its sweep button pressed.
    DungeonAutoFightViewScript* openSweep() {
        // Both cached ids are set before the screen opens and agree with the list given to it
        // below.
        GameCache::CurrentDungeonId = 7;
        GameCache::dungeonMapID = 71;
        auto* point = open<DungeonGeneral5>(screens::kDungeonGeneral5);
        if (!point) return nullptr;
        auto list = std::make_shared<msg::DungeonGeneralListResponse>();
        list->setDungeonMapID(71);
        list->setDungeonID(7);
        list->setDungeonName("虎牢关");
        // Of the two enemies, 302 is the one behind the sweep button in Slot8, which is why titles
        // and requests in these tests name 302.
        list->setDungeonGeneralResponseList(std::make_shared<std::vector<std::shared_ptr<msg::DungeonGeneralResponse>>>(
            std::vector{enemy(301, false, true), enemy(302, false, true)}));
        point->setResponse(list);
        app->stepFrames(2);
        tap("DungeonGeneral5/Layout2/Slot8/DungeonGeneralItem5/BtnSaoDang");
        auto* sweep = sm->getSceneViewer<DungeonAutoFightViewScript>(screens::kDungeonAutoFight);
        // Drops the requests made while opening, so the first one a test reads comes from its own
        // tap.
        sent();
        return sweep;
    }
    std::string log() { return label("DungeonAutoFight/Info/Log")->text; }
    std::string progress() { return label("DungeonAutoFight/FightTip")->text; }
    // Answers every fight request as the server would until none is left.
    int answerAll(DungeonAutoFightViewScript* v, int money = 100) {
        int fights = 0;
        // Reading requests also consumes them, so each pass sees only what was sent since the last
        // one. The loop ends when an answer brings no further fight, which also covers a sweep
        // that never started: the result is then 0.
        for (auto r = requestsOf(32); !r.empty(); r = requestsOf(32)) {
            EXPECT_EQ(r.size(), 1u) << "one fight in flight at a time";
            EXPECT_EQ(r[0].fields, sweepRequest(302));
            ++fights;
            v->setFResponse(fought(302, money));
            app->advance(2.0);  // the log scrolls before the next fight goes out
        }
        return fights;
    }
};

TEST_F(CampaignSweepTest, TheButtonsAndTheTokensDecideHowOftenTheBossIsFought) {
    // The number of fights is the smaller of what the button asks for and the tokens held: Btn10
    // with 12 tokens gives 10, Btn5 with 3 gives 3. The dialog appears only in the case where the
    // tokens fall short.
    const struct {
        const char* name;
        int tokens;
        const char* button;
        const char* dialog;  // "" when the sweep starts at once
        int fights;
    } cases[] = {
        {"once", 9, "Btn1", "", 1},
        {"ten times", 12, "Btn10", "", 10},
        {"every token", 7, "BtnAll", "", 7},
        {"five with three tokens", 3, "Btn5", "你拥有体力只能刷怪3次，确认继续？", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setTokens(c.tokens);
        auto* v = openSweep();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(label("DungeonAutoFight/Title")->text, "刷怪将302");
        tap("DungeonAutoFight/" + std::string(c.button));
        // With no dialog open the text is empty, so the same comparison also checks that a sweep
        // started without asking.
        EXPECT_EQ(dialogText(), c.dialog);
        if (*c.dialog) answer(true);
        EXPECT_TRUE(v->isRunning());
        EXPECT_EQ(answerAll(v), c.fights);
        EXPECT_FALSE(v->isRunning());
        EXPECT_EQ(progress(), "刷怪次数");
        // The sweep screen is closed before the point screen under it, with frames in between, so
        // the next case opens both afresh.
        v->OnBack();
        app->stepFrames(3);
        sm->getSceneViewer(screens::kDungeonGeneral5)->OnBack();
        app->stepFrames(3);
    }
}

TEST_F(CampaignSweepTest, NoTokensRefusesAndACancelledDialogSendsNothing) {
    setTokens(0);
    auto* v = openSweep();
    ASSERT_NE(v, nullptr);
    tap("DungeonAutoFight/BtnAll");
    EXPECT_EQ(tips(), std::vector<std::string>{"体力不足，无法刷怪"});
    // Two tokens are too few for ten fights, which brings up the confirmation that the next step
    // cancels.
    setTokens(2);
    tap("DungeonAutoFight/Btn10");
    answer(false);
    EXPECT_TRUE(requestsOf(32).empty());
    EXPECT_FALSE(v->isRunning());
}

TEST_F(CampaignSweepTest, AConfirmedSweepRunsAloneAndTheLogGoesOnAcrossSweeps) {
    setTokens(3);
    auto* v = openSweep();
    ASSERT_NE(v, nullptr);
    tap("DungeonAutoFight/Btn5");
    answer(true);
    // While the confirmed fights run, the buttons are grey and a press starts nothing beside them.
    tap("DungeonAutoFight/Btn1");
    // This read consumes the first of the three confirmed fights, so that one is answered by hand
    // below and answerAll finds the other two.
    EXPECT_EQ(requestsOf(32).size(), 1u);
    const std::string frame = progress();
    // rfind with position 0 matches only at the start of the text, so this is a prefix check.
    EXPECT_EQ(frame.rfind("刷怪.", 0), 0u) << frame;
    app->advance(0.3);
    EXPECT_NE(progress(), frame) << "the progress text steps every 0.2 s";
    v->setFResponse(fought(302, 100));
    app->advance(1.0);
    EXPECT_EQ(answerAll(v), 2);
    setTokens(9);
    tap("DungeonAutoFight/Btn1");
    // The different amount, 5 instead of 100, tells this sweep's entry apart from the three before
    // it.
    EXPECT_EQ(answerAll(v, 5), 1);
    const std::string text = log();
    // Entry 4 comes from the second sweep, so finding it right behind entry 3 shows that neither
    // the numbering nor the text starts over. A blank line separates the two.
    EXPECT_NE(text.find("第[FFFF00]3[-]次刷怪战绩:\n获得铜钱:100\n\n第[FFFF00]4[-]次刷怪战绩:\n获得铜钱:5\n"),
              std::string::npos)
        << text;
}

TEST_F(CampaignSweepTest, AFullBagAsksFirstAndSweepsWithTheTokensCounted) {
    // All eight places are taken, which is what makes the sweep ask before it starts.
    setBag(8, 8);
    setTokens(4);
    auto* v = openSweep();
    ASSERT_NE(v, nullptr);
    tap("DungeonAutoFight/BtnAll");
    EXPECT_EQ(dialogText(), "背包已满，继续刷怪将自动出售所获得物品，确认继续？");
    answer(true);
    EXPECT_EQ(answerAll(v), 4);
}

// Calls the formatting function directly, without an app or a screen. The entries are compared
// whole, so the order of the lines counts as well.
TEST(SweepLog, EachEntryWritesOnlyWhatTheAnswerCarries) {
    auto all = std::make_shared<msg::DungeonFightResponse>();
    all->setExploit(12);
    all->setItemName("青釭剑");
    all->setTrait(3);
    all->setMoney(300);
    all->setExp(40);
    // The description brings its own line break; the entry adds none after it.
    all->setFight_describe("大胜\n");
    auto awards = std::make_shared<std::vector<std::shared_ptr<msg::ResourceResponse>>>();
    // An award with the number 0 is still listed, but without its count: 粮草 becomes 粮草X20 while 令旗
    // stands alone.
    for (auto [name, num] : std::vector<std::pair<const char*, int>>{{"粮草", 20}, {"令旗", 0}}) {
        auto a = std::make_shared<msg::ResourceResponse>();
        a->setResource(name);
        a->setNum(num);
        awards->push_back(a);
    }
    all->setListAward(awards);
    auto unknownQuality = std::make_shared<msg::DungeonFightResponse>();
    unknownQuality->setItemName("木剑");
    // Quality 3 is coloured FF0000, whereas 9 lies outside the colour table and must fall back to
    // FFFFFF.
    unknownQuality->setTrait(9);
    const struct {
        const char* name;
        std::shared_ptr<msg::DungeonFightResponse> r;
        const char* text;
    } cases[] = {
        {"nothing set", std::make_shared<msg::DungeonFightResponse>(), "第[FFFF00]2[-]次刷怪战绩:\n"},
        {"every field", all,
         "第[FFFF00]2[-]次刷怪战绩:\n获得军功:12\n获得物品:[FF0000]青釭剑[-]\n获得铜钱:300\n获得经验:40\n大胜\n"
         "获得:粮草X20\n获得:令旗\n"},
        {"a quality past the table", unknownQuality, "第[FFFF00]2[-]次刷怪战绩:\n获得物品:[FFFFFF]木剑[-]\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(sweepLogEntry(2, *c.r), c.text) << c.name;
}

// ---- the hero sweep ----

std::shared_ptr<msg::BossDungeonGeneralListResponse> heroMap(const std::vector<std::pair<int, bool>>& enemies) {
    // Each pair is a general's id and whether it can be fought. The list keeps the given order,
    // which the sweep is expected to follow.
    auto r = std::make_shared<msg::BossDungeonGeneralListResponse>();
    r->setDungeonId(10000);
    r->setCurrentDungeonMapId(3);
    r->setCurrentDungeonMapName("黄巾之乱");
    r->setDropContent("黄巾战袍");
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::BossDungeonGeneralResponse>>>();
    for (auto [id, canFight] : enemies) {
        auto g = std::make_shared<msg::BossDungeonGeneralResponse>();
        g->setGeneral_id(id);
        // The model gets the same id as the entry around it, and none of the enemies is marked as
        // current.
        g->setDungeonGeneralModelResponse(enemyModel(id, false, canFight));
        list->push_back(g);
    }
    r->setBossDungeonGeneralResponseList(list);
    return r;
}

// Works like the campaign fixture, but the sweep runs through a list of different enemies, so the
// tests pass in that list and follow the id in each request.
class HeroSweepTest : public DungeonTest {
protected:
    DungeonAutoFight_HeroViewScript* openSweep(const std::vector<std::pair<int, bool>>& enemies) {
        auto* hero = open<HerolLevelView>(screens::kHeroLevel);
        if (!hero) return nullptr;
        hero->setBossDungeonListResponse(heroMap(enemies));
        app->advance(3.0);
        // Clears the requests before the tap, not after it, so what the sweep screen asks for on
        // opening, such as the bag, can still be read by the test.
        sent();
        tap("HeroLevel/BtnSweep");
        return sm->getSceneViewer<DungeonAutoFight_HeroViewScript>(screens::kDungeonAutoFightHero);
    }
    std::string monsters() { return label("DungeonAutoFightHero/Monsters")->text; }
};

TEST_F(HeroSweepTest, EveryFightableEnemyIsSweptOnceInOrder) {
    setBag(2, 8);
    auto* v = openSweep({{41, true}, {42, false}, {43, true}});
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(label("DungeonAutoFightHero/Title")->text, "黄巾之乱");
    // 42 can't be fought and is already missing from the list before the sweep starts.
    EXPECT_EQ(monsters(), "将41[-]\n将43[-]\n");
    tap("DungeonAutoFightHero/BtnAuto");
    EXPECT_TRUE(v->isRunning());
    // Exactly one request may be waiting in each round; the next enemy's goes out only after the
    // answer and the time for the log.
    for (int id : {41, 43}) {
        auto r = requestsOf(42);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].fields, heroSweepRequest(id, false));
        v->setFResponse(fought(id, 10));
        app->advance(2.0);
    }
    EXPECT_EQ(monsters(), "已全部击败");
    EXPECT_TRUE(requestsOf(42).empty());
    EXPECT_FALSE(v->isRunning());
    EXPECT_EQ(label("DungeonAutoFightHero/FightTip")->text, "刷怪对象");
}

TEST_F(HeroSweepTest, AnAnswerForAnotherGeneralStillUsesUpTheEnemySent) {
    setBag(0, 8);
    auto* v = openSweep({{41, true}, {43, true}});
    ASSERT_NE(v, nullptr);
    // 999 is not on the map. If the sweep removed enemies by the id in the answer, 41 would stay
    // in the list and be sent again.
    tap("DungeonAutoFightHero/BtnAuto");
    ASSERT_EQ(requestsOf(42).at(0).fields, heroSweepRequest(41, false));
    v->setFResponse(fought(999, 10));
    app->advance(2.0);
    auto r = requestsOf(42);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].fields, heroSweepRequest(43, false)) << "the next enemy, not the same one again";
}

TEST_F(HeroSweepTest, TokensBoundTheSweepAndNoneOffersToBuy) {
    setBag(0, 8);
    // One token against two enemies makes the sweep ask first.
    setTokens(1);
    auto* v = openSweep({{41, true}, {43, true}});
    ASSERT_NE(v, nullptr);
    tap("DungeonAutoFightHero/BtnAuto");
    EXPECT_EQ(dialogText(), "您的体力在全部英雄副本刷怪，确认继续？");
    auto* hero = sm->getSceneViewer<HerolLevelView>(screens::kHeroLevel);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->ButtonBuyTokenLightKey(), 0) << "the hero screen lights its buy-token button";
    EXPECT_TRUE(sm->hightLights() && sm->hightLights()->count(hero->ButtonBuyTokenLightKey()));
    answer(true);
    EXPECT_EQ(requestsOf(42).size(), 1u);
    // Set before the answer is handed over, because the sweep decides afterwards whether to go on.
    // Enemy 43 is still left, so the missing token is what stops it.
    setTokens(0);  // the server took the token
    v->setFResponse(fought(41, 10));
    app->advance(2.0);
    EXPECT_TRUE(requestsOf(42).empty());
    EXPECT_FALSE(v->isRunning());

    // With no tokens the same button offers to buy some instead of asking about the sweep, and
    // confirming sends a buy request rather than a fight.
    tap("DungeonAutoFightHero/BtnAuto");
    EXPECT_EQ(dialogText(), "您的体力为0，是否购买体力，确认继续？");
    answer(true);
    auto buy = requestsOf(54);
    ASSERT_EQ(buy.size(), 1u);
    EXPECT_EQ(buy[0].fields, (json{{"buyType", 0}, {"number", 0}}));
}

TEST_F(HeroSweepTest, AFullBagSellsWhenConfirmedAndEndsTheSweepWhenCancelled) {
    setBag(8, 8);
    auto* v = openSweep({{41, true}, {43, true}});
    ASSERT_NE(v, nullptr);
    tap("DungeonAutoFightHero/BtnAuto");
    EXPECT_EQ(dialogText(), "背包已满，继续刷怪将自动出售所获得物品，确认继续？");
    // Cancelling must also clear the running state, or the second press below could not start the
    // sweep.
    answer(false);
    EXPECT_TRUE(requestsOf(42).empty());
    EXPECT_FALSE(v->isRunning()) << "a cancelled sweep does not wait for an answer that never comes";

    tap("DungeonAutoFightHero/BtnAuto");
    // Confirming switches automatic selling on, which shows in three places: the view's flag, the
    // checkbox and isSell in the request.
    answer(true);
    EXPECT_TRUE(v->isAutoSell());
    EXPECT_TRUE(app->node("Manager/UI Root/DungeonAutoFightHero/AutoSell")
                    ->getComponent<platform::ui::UICheckbox>()
                    ->isChecked());
    auto r = requestsOf(42);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].fields, heroSweepRequest(41, true));
}

TEST_F(HeroSweepTest, WithoutFightableEnemiesNothingStartsAndAnEmptyBagIsAskedFor) {
    auto* v = openSweep({{42, false}});
    ASSERT_NE(v, nullptr);
    // This test doesn't call setBag as the other hero tests do, so the screen has no bag contents
    // to go by and requests them once when it opens.
    auto bag = requestsOf(12);
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_EQ(bag[0].fields["type"], 1);
    // The only enemy can't be fought, so the press ends in a tip and the sweep never enters its
    // running state.
    tap("DungeonAutoFightHero/BtnAuto");
    EXPECT_EQ(tips(), std::vector<std::string>{"木有可刷怪的英雄副本"});
    EXPECT_FALSE(v->isRunning());
}

}  // namespace
}  // namespace tk::test
