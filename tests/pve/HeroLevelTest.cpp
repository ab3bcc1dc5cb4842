// The hero dungeon's level screen, opened through the scene manager from the built-in screen
// table: its first request, a map flying in on the virtual clock, paging, reset and the fight
// with its refusals, and a map that arrives while the screen is hidden.

#include "PveFixture.h"
#include "framework/DialogQueueLink.h"
#include "protocol/pve/Dungeon.h"
#include "protocol/pve/HeroDungeon.h"
#include "pve/HeroLevelView.h"
#include "game/FunctionNotify.h"
#include "game/StrategyListScript.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::pve::HerolLevelView;
using nlohmann::json;

// Name and fighting capacity follow from the id, so a card can be traced to its general: 100 gives
// "将100" and 1000. Without the model, the response carries nothing but the id.
std::shared_ptr<msg::BossDungeonGeneralResponse> general(int id, bool current = false, bool canFight = true,
                                                         bool withModel = true) {
    auto g = std::make_shared<msg::BossDungeonGeneralResponse>();
    g->setGeneral_id(id);
    if (withModel) {
        auto m = std::make_shared<msg::DungeonGeneralModelResponse>();
        m->setGeneral_id(id);
        m->setGeneralName("将" + std::to_string(id));
        m->setIsCurrentDungeonGeneral(current);
        m->setIsCanFight(canFight);
        m->setFighting_capacity(id * 10);
        g->setDungeonGeneralModelResponse(m);
    }
    return g;
}

// The ids run on from firstId and the first general is the current one, so map(3, 2, 4, 12) is map
// 3 between maps 2 and 4 with generals 100 to 111. A neighbour of 0 stands for no map on that
// side.
std::shared_ptr<msg::BossDungeonGeneralListResponse> map(int mapId, int last, int next, int generals,
                                                         int firstId = 100) {
    auto r = std::make_shared<msg::BossDungeonGeneralListResponse>();
    r->setDungeonId(10000);
    r->setCurrentDungeonMapId(mapId);
    r->setCurrentDungeonMapName("第" + std::to_string(mapId) + "关");
    r->setLastDungeonMapId(last);
    r->setNextDungeonMapId(next);
    r->setRefeshGold(50);
    r->setDropContent("赤兔马");
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::BossDungeonGeneralResponse>>>();
    for (int i = 0; i < generals; ++i) list->push_back(general(firstId + i, i == 0));
    r->setBossDungeonGeneralResponseList(list);
    return r;
}

// The fields a hero dungeon request must carry: type 1 asks for a map, 2 fights a general and 3
// resets the map. The last three fields are the same in every request these tests expect.
json bossRequest(int type, int dungeon, int mapId, int generalId) {
    return {{"type", type}, {"dungeonId", dungeon}, {"dungeonMapID", mapId}, {"general_id", generalId},
            {"ischecked", false}, {"borrow_general_id", 0}, {"isSell", false}};
}

class HeroLevelTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        // The seam is static and outlives a test, so TearDown has to reset it; otherwise the next
        // test would start with this one's log installed.
        com::varn::manager::SceneManager::dialogQueueSeam.install(tipLog);
        PlayerManager::instance().SetProperty(Property::token, std::int32_t{5});
        // Five tokens and 900 troops are enough for a fight, so a test that wants a refusal sets
        // one of them to 0.
        PlayerManager::instance().SetProperty(Property::forces, std::int32_t{900});
    }
    void TearDown() override {
        com::varn::manager::SceneManager::dialogQueueSeam.reset();
        PveTest::TearDown();
    }
    HerolLevelView* openHero() {
        auto* v = open<HerolLevelView>(screens::kHeroLevel);
        // Drops the first map request, so later counts start from nothing. The tests about that
        // first request therefore open the screen directly.
        sent();
        return v;
    }
    // Delivers a map and plays its entry to the end.
    void settle(HerolLevelView* v, std::shared_ptr<msg::BossDungeonGeneralListResponse> m) {
        v->setBossDungeonListResponse(std::move(m));
        // Well past the end of the entry: even twelve cards have settled after about 1.2 s.
        app->advance(3.0);
    }
    std::vector<SentRequest> bossRequests() {
        std::vector<SentRequest> out;
        // Taking the log empties it, so a second call in a test sees only newer requests.
        for (auto& r : sent())
            if (r.id == 42) out.push_back(r);
        return out;
    }
    std::string itemName(int index) {
        auto* l = label("HeroLevel/Enemies/Grid/Enemy" + std::to_string(index) + "/Name");
        return l ? l->text : "<none>";
    }
    // The virtual clock in short frames, for the entry's beat.
    void run(double seconds) { app->advance(seconds, 0.01); }
    // The fixture shares the log with the seam, so tests can read and clear the tips. GoogleTest
    // builds a new fixture for each test, so no tip carries over.
    std::shared_ptr<MessageLog> tipLog = std::make_shared<MessageLog>();
};

TEST_F(HeroLevelTest, TheFirstRequestAsksForTheDefaultMapOrTheQuestsTarget) {
    // Without a quest record: map 0, general 0.
    auto* v = open<HerolLevelView>(screens::kHeroLevel);
    ASSERT_NE(v, nullptr);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 42);
    EXPECT_EQ(requests[0].fields, bossRequest(1, 10000, 0, 0));
    // Shown again: the screen asked once in its life.
    sm->loadScene(screens::kHeroLevel);
    app->stepFrames(2);
    EXPECT_TRUE(sent().empty());
    // The first screen has to be closed here, since the open below must build a new one that sends
    // a first request of its own.
    v->OnBack();
    app->stepFrames(3);

    // A quest's record [screen, map, general] names the map and its target, and is used up.
    GameCache::cachedSceneInfoFromTask = std::vector<std::int32_t>{screens::kHeroLevel, 7, 4401};
    ASSERT_NE(open<HerolLevelView>(screens::kHeroLevel), nullptr);
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields, bossRequest(1, 10000, 7, 4401));
    // The record is cleared so that a later visit does not jump to the quest again; the target
    // general lives on in its own field.
    EXPECT_FALSE(GameCache::cachedSceneInfoFromTask);
    EXPECT_EQ(GameCache::dungeonTargerId, 4401);
}

TEST_F(HeroLevelTest, AShortOrForeignQuestRecordIsLeftAlone) {
    // The first record has the right screen but lacks the general, and the second is complete but
    // names another screen. Either way the request falls back to map 0 and general 0.
    for (const auto& record : std::vector<std::vector<std::int32_t>>{{screens::kHeroLevel, 7},
                                                                     {screens::kNormalLevel, 7, 4401}}) {
        GameCache::cachedSceneInfoFromTask = record;
        auto* v = open<HerolLevelView>(screens::kHeroLevel);
        ASSERT_NE(v, nullptr);
        auto requests = sent();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].fields, bossRequest(1, 10000, 0, 0)) << record.size();
        // A record that does not fit stays as it was, so the screen it belongs to can still find
        // it.
        EXPECT_EQ(GameCache::cachedSceneInfoFromTask, record);
        v->OnBack();
        app->stepFrames(3);
    }
}

TEST_F(HeroLevelTest, TwelveGeneralsFlyInOneByOneAsARowOfTenAndARowOfTwo) {
    auto* v = openHero();
    ASSERT_NE(v, nullptr);
    // Delivered directly and not through settle(), which would run the clock past everything
    // checked here. Card i arrives at about 0.10 + 0.05 * i seconds: the first at 0.10, the second
    // at 0.15 and the twelfth at 0.65.
    v->setBossDungeonListResponse(map(3, 2, 4, 12));
    EXPECT_EQ(label("HeroLevel/Title")->text, "第3关");
    EXPECT_EQ(label("HeroLevel/BtnReset/Label")->text, "重置(50)元宝");
    EXPECT_EQ(label("HeroLevel/Drops/Value")->text, "赤兔马");
    // The labels are filled and the lock is set within the call, before there is any card.
    EXPECT_TRUE(v->LockEnemy());
    EXPECT_TRUE(v->enemyList().empty());

    run(0.09);
    EXPECT_TRUE(v->enemyList().empty());
    run(0.02);  // 0.11 s: the first
    EXPECT_EQ(v->enemyList().size(), 1u);
    run(0.05);  // 0.16 s: the second
    EXPECT_EQ(v->enemyList().size(), 2u);
    run(0.5);   // 0.66 s: all twelve
    ASSERT_EQ(v->enemyList().size(), 12u);
    EXPECT_EQ(itemName(0), "将100");
    EXPECT_EQ(itemName(11), "将111");
    run(0.05);  // the list is through: fights are taken again
    EXPECT_FALSE(v->LockEnemy());
    // Two states end at different times: the lock on fights is gone by 0.71 s, while the entry
    // counts as finished only at about 0.65 + 0.55 = 1.20 s. The checks at 1.18 s and 1.22 s
    // enclose that moment.
    EXPECT_FALSE(v->IsFinshEnemyAnimation());
    run(0.47);  // 1.18 s
    EXPECT_FALSE(v->IsFinshEnemyAnimation());
    run(0.04);  // 1.22 s: settled 0.55 s after the last
    EXPECT_TRUE(v->IsFinshEnemyAnimation());

    // Ten to a row, 150 across and 275 down, all at their slots after their flight.
    const auto at = [&](int i) { return v->enemyList()[static_cast<std::size_t>(i)]->node().localPosition(); };
    EXPECT_FLOAT_EQ(at(9).x, 9 * 150.0f);
    EXPECT_FLOAT_EQ(at(9).y, 0.0f);
    // Card 10 is at row 10 / 10 = 1 and column 10 % 10 = 0, hence x 0 and y -275; card 11 is one
    // column further at 150.
    EXPECT_FLOAT_EQ(at(10).x, 0.0f);
    EXPECT_FLOAT_EQ(at(10).y, -275.0f);
    EXPECT_FLOAT_EQ(at(11).x, 150.0f);
}

TEST_F(HeroLevelTest, TheEntryEndsWithThePanelSprungToTheCurrentGeneralOrTheLast) {
    // The distance in world space from the middle of the window's clip area to a card. The clip
    // centre is local to the panel, so it has to be transformed before the two can be subtracted.
    const auto centreOffset = [&](HerolLevelView* v, int card) {
        platform::ui::Panel* window = v->panelEnemyLisy.get();
        const auto clip = window->clipRange();
        const platform::Vec3 centre = window->node().transformPoint({clip.x, clip.y, 0});
        return v->enemyList()[static_cast<std::size_t>(card)]->node().position() - centre;
    };
    // No index equals -1, so that round has no current general and the last card, 11, is expected
    // in the middle.
    for (int current : {7, -1}) {
        SCOPED_TRACE(current);
        auto* v = openHero();
        ASSERT_NE(v, nullptr);
        auto m = map(3, 2, 4, 12);
        // Every mark is rewritten, because map() has already marked the first general as the
        // current one.
        for (std::size_t i = 0; i < m->BossDungeonGeneralResponseList()->size(); ++i)
            (*m->BossDungeonGeneralResponseList())[i]->DungeonGeneralModelResponse()->setIsCurrentDungeonGeneral(
                static_cast<int>(i) == current);
        settle(v, m);
        // Centred on the card, not held within the panel's content.
        const platform::Vec3 off = centreOffset(v, current >= 0 ? current : 11);
        EXPECT_NEAR(off.x, 0.0f, 1.0f);
        EXPECT_NEAR(off.y, 0.0f, 1.0f);
        // Closes the screen so that the next round opens a new one with its own entry.
        v->OnBack();
        app->stepFrames(3);
    }
}

TEST_F(HeroLevelTest, AllTwelveGeneralsAreReachedByDraggingTheEnemyWindow) {
    auto* v = openHero();
    ASSERT_NE(v, nullptr);
    settle(v, map(3, 2, 4, 12));
    ASSERT_EQ(v->enemyList().size(), 12u);
    const auto enemy = [](int i) { return "HeroLevel/Enemies/Grid/Enemy" + std::to_string(i); };
    // The generals a player's tap reaches now: a tap fights the general under the finger.
    const auto tappable = [&] {
        std::vector<int> out;
        for (int i = 0; i < 12; ++i) {
            // An answer other than the empty string means that the tap did not reach the card, so
            // it does not count.
            if (app->tap("UI Root/" + enemy(i)) != "") continue;
            app->advance(1.0);
            // The log is emptied on every pass, so a fight found here comes from the tap just
            // made. Card 10 counts only if general 110 on map 3 is asked for.
            for (const auto& r : bossRequests())
                if (r.fields == bossRequest(2, 10000, 3, 100 + i)) out.push_back(i);
        }
        return out;
    };
    // A general the player sees whole, down to its fighting capacity.
    platform::ui::Panel* window = v->panelEnemyLisy.get();
    ASSERT_NE(window, nullptr);
    // Being tappable is not enough: card 10 can be tapped at the start although its capacity label
    // lies outside the window.
    const auto seenWhole = [&](int i) {
        platform::Node* power = app->node("Manager/UI Root/" + enemy(i) + "/Power");
        return power && window->isVisible(power->position());
    };
    const auto drag = [&](int from, int to) {
        // ASSERT_EQ needs a function that returns void, and a failure leaves only this lambda, so
        // the test goes on with its next step.
        ASSERT_EQ(app->drag("UI Root/" + enemy(from), "UI Root/" + enemy(to)), "") << from << " to " << to;
        app->advance(2.0);  // the glide and the spring back to the edge
    };
    EXPECT_EQ(tappable(), (std::vector<int>{0, 1, 2, 3, 4, 10, 11})) << "five a row in the window";
    EXPECT_FALSE(seenWhole(10)) << "the lower row is cut by the window";

    // A drag is measured in cards, and both must be in the window when it starts. These two cover
    // 4 + 2 = 6 columns where 5 bring cards 5 to 9 into view; the spring at the edge takes back
    // the rest.
    drag(4, 0);  // to the left, and once more to the row's end
    drag(7, 5);
    // Each drag begins on a card, so this shows that pressing a card and moving away does not
    // count as a tap on it.
    EXPECT_TRUE(bossRequests().empty()) << "a drag fights no one";
    EXPECT_EQ(tappable(), (std::vector<int>{5, 6, 7, 8, 9}));

    drag(5, 9);  // back to the row's start
    drag(5, 9);
    drag(10, 0);  // and up to the lower row
    for (int i : {10, 11}) EXPECT_TRUE(seenWhole(i)) << i;
    EXPECT_EQ(tappable(), (std::vector<int>{0, 1, 2, 3, 4, 10, 11}));
}

TEST_F(HeroLevelTest, PagingButtonsFollowTheNeighbourMapsAndASecondMapStartsAgain) {
    auto* v = openHero();
    ASSERT_NE(v, nullptr);
    struct Case { int last, next; bool prev, nextShown; };
    // The rounds stand for the first, a middle and the last map: a neighbour of 0 hides its
    // button.
    for (const Case c : {Case{0, 2, false, true}, Case{1, 3, true, true}, Case{2, 0, true, false}}) {
        // The ids do not overlap between rounds (100 to 102, 110 to 112, 120 to 122), so a card
        // left over from the map before shows up by its name as well as by the count.
        settle(v, map(c.last + 1, c.last, c.next, 3, 100 + 10 * c.last));
        EXPECT_EQ(shown("HeroLevel/BtnPrev"), c.prev) << c.last;
        EXPECT_EQ(shown("HeroLevel/BtnNext"), c.nextShown) << c.last;
        ASSERT_EQ(v->enemyList().size(), 3u) << "a new map replaces the old items";
        EXPECT_EQ(itemName(0), "将" + std::to_string(100 + 10 * c.last));
    }
    // Map 3 (last 2): the previous button asks for map 2, the next for 0 is not shown.
    tap("HeroLevel/BtnPrev");
    auto requests = bossRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields, bossRequest(1, 10000, 2, 0));
    tap("HeroLevel/BtnReset");
    requests = bossRequests();
    ASSERT_EQ(requests.size(), 1u);
    // A reset names the map on display, 3, whereas paging names the neighbour.
    EXPECT_EQ(requests[0].fields, bossRequest(3, 10000, 3, 0));
}

TEST_F(HeroLevelTest, PagingAndResetWaitForTheEntryToEnd) {
    auto* v = openHero();
    ASSERT_NE(v, nullptr);
    v->setBossDungeonListResponse(map(3, 2, 4, 4));
    // Still within the entry: the fourth card arrives at about 0.25 s and the entry ends near 0.80
    // s.
    app->advance(0.2);
    // Called directly, so the refusal has to come from the methods themselves and not from a
    // button that cannot be tapped. The argument 2 means the next map, not map 2, as the request
    // for map 4 below shows.
    v->OnGetDungeonList(2);
    v->OnResetDungeonList();
    EXPECT_TRUE(bossRequests().empty());
    app->advance(2.0);
    v->OnGetDungeonList(2);
    auto requests = bossRequests();
    // One request and not three: the calls made during the entry were dropped, not kept for later.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields, bossRequest(1, 10000, 4, 0));
}

TEST_F(HeroLevelTest, TappingAGeneralFightsItOrSaysWhyNot) {
    auto* v = openHero();
    ASSERT_NE(v, nullptr);
    auto m = map(5, 4, 6, 3);
    (*m->BossDungeonGeneralResponseList())[2] = general(102, false, false);  // beaten
    // The beaten general is put in before the delivery, so its card is built in that state.
    settle(v, m);

    tap("HeroLevel/Enemies/Grid/Enemy0");
    auto requests = bossRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields, bossRequest(2, 10000, 5, 100));
    // The general being fought is kept in the cache when the request goes out.
    ASSERT_TRUE(GameCache::saveDugeon);
    EXPECT_EQ(GameCache::saveDugeon->General_id(), 100);

    // Each case breaks a single condition, so exactly one tip is expected and its text tells which
    // check refused the fight.
    struct Case { const char* what; int item; int token; int forces; const char* tip; };
    for (const Case c : {Case{"beaten", 2, 5, 900, "副本已被击破，请重置后再试"},
                         Case{"no tokens", 0, 0, 900, "体力不足，无法进入战斗"},
                         Case{"no troops", 0, 5, 0, "兵力不足，无法进入战斗"}}) {
        // Both values are set in every round because they outlast it: the third case needs its 5
        // tokens back after the second took them to 0.
        PlayerManager::instance().SetProperty(Property::token, std::int32_t{c.token});
        PlayerManager::instance().SetProperty(Property::forces, std::int32_t{c.forces});
        tipLog->messages.clear();
        tap("HeroLevel/Enemies/Grid/Enemy" + std::to_string(c.item));
        EXPECT_TRUE(bossRequests().empty()) << c.what;
        EXPECT_EQ(tipLog->messages, std::vector<std::string>{c.tip}) << c.what;
    }
}

TEST_F(HeroLevelTest, FightsDuringTheLayoutAreIgnoredWithoutATip) {
    auto* v = openHero();
    ASSERT_NE(v, nullptr);
    v->setBossDungeonListResponse(map(5, 4, 6, 6));
    // Six cards take until about 0.35 s, so by now some have arrived and the lock is still on.
    app->advance(0.2);
    ASSERT_FALSE(v->enemyList().empty());
    ASSERT_TRUE(v->LockEnemy());
    // Passes a card's own model to the method, which avoids having to hit a card in flight. Unlike
    // the refusals for tokens or troops, this one must stay silent.
    v->OnFight(v->enemyList()[0]->ModeResponse());
    EXPECT_TRUE(bossRequests().empty());
    EXPECT_TRUE(tipLog->messages.empty());
}

TEST_F(HeroLevelTest, AnUpdateDuringTheLayoutLandsAfterTheLastEntry) {
    auto* v = openHero();
    ASSERT_NE(v, nullptr);
    v->setBossDungeonListResponse(map(5, 4, 6, 3));
    // Only the first card is out, at 0.10 s; the card of general 101 is due at 0.15 s, so the
    // update comes before there is a card to change.
    app->advance(0.12);
    // General 101 is now beaten; general 300 is new on this map.
    v->setBossDungeonResponse(general(101, false, false));
    v->setBossDungeonResponse(general(300, true));
    app->advance(3.0);
    // Three generals from the map and one from the update. The known general 101 changes its card
    // at index 1, while the unknown 300 is added at the end.
    ASSERT_EQ(v->enemyList().size(), 4u);
    EXPECT_EQ(itemName(3), "将300");
    EXPECT_FALSE(v->enemyList()[1]->ModeResponse()->IsCanFight());
    EXPECT_FALSE(v->LockEnemy());

    // After the layout an update is shown at once.
    v->setBossDungeonResponse(general(100, false, false));
    // No time passes between the update and this check, so the card must change within the call.
    EXPECT_FALSE(v->enemyList()[0]->ModeResponse()->IsCanFight());
}

TEST_F(HeroLevelTest, AMapForAHiddenScreenIsLaidOutWhenItShowsAgain) {
    auto* v = openHero();
    ASSERT_NE(v, nullptr);
    // Hidden before the map comes, so the layout cannot start on delivery.
    v->node().setActive(false);
    v->setBossDungeonListResponse(map(8, 7, 9, 2));
    app->advance(1.0);
    // One second would be plenty for two cards, due by about 0.15 s, so an empty list means that
    // the layout is waiting and not just late.
    EXPECT_TRUE(v->enemyList().empty());
    v->node().setActive(true);
    app->advance(3.0);
    ASSERT_EQ(v->enemyList().size(), 2u);
    EXPECT_EQ(label("HeroLevel/Title")->text, "第8关");
    EXPECT_EQ(v->currentDungeonMapId(), 8);
}

TEST_F(HeroLevelTest, TheHiddenSiblingComesBackWithTheBackButton) {
    // The screen below (here a plain object on the screens' layer) is hidden while the hero
    // screen is open, kept hidden when something shows it meanwhile, and shown again by the
    // back button either way.
    platform::Node* root = app->node("Manager/UI Root");
    ASSERT_NE(root, nullptr);
    for (bool shownMeanwhile : {false, true}) {
        platform::Node& below = root->createChild("Below");
        // The same layer as the hero screen, which is asserted below; it makes this node count as
        // a screen underneath.
        below.setLayer(8);
        // A handle that can be tested: after the screen has closed, it tells whether the node
        // still exists, which a plain reference could not.
        platform::NodeRef belowRef = below.ref();
        auto* v = openHero();
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->node().layer(), 8);
        EXPECT_EQ(HerolLevelView::Instance, v);
        EXPECT_FALSE(belowRef->activeSelf());
        if (shownMeanwhile) {
            belowRef->setActive(true);
            // The screen is given two frames to notice that the node was shown and to hide it
            // again.
            app->stepFrames(2);
            EXPECT_FALSE(belowRef->activeSelf());
        }
        tap("HeroLevel/BtnBack");
        app->stepFrames(3);
        EXPECT_EQ(sm->getSceneViewer(screens::kHeroLevel), nullptr);
        EXPECT_FALSE(HerolLevelView::Exit());
        ASSERT_TRUE(belowRef);
        EXPECT_TRUE(belowRef->activeSelf()) << shownMeanwhile;
        // Removed at once, so that the next round's child of the same name is the only one under
        // the root.
        belowRef->destroyNow();
        app->stepFrames(1);
    }
}

TEST_F(HeroLevelTest, TheStrategyPanelShowsTheFightCapacityAndLightsItsNoticeWhenBackInFront) {
    PlayerManager::instance().SetProperty(Property::fight_capacity, std::int32_t{5230});
    auto* v = openHero();
    ASSERT_NE(v, nullptr);
    auto* panel = v->node().getComponentInChildren<com::varn::game::StrategyListScript>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->labelFightCapacity->text, "5230");
    PlayerManager::instance().SetProperty(Property::fight_capacity, std::int32_t{6100});
    // The label follows the property while the screen is open, with no call from the test in
    // between.
    EXPECT_EQ(panel->labelFightCapacity->text, "6100");

    auto* notice = panel->notifStragegyLight.get();
    ASSERT_NE(notice, nullptr);
    v->OnForceground(true);
    EXPECT_EQ(notice->State(), 0) << "nothing new to show";
    panel->isAddNewJ = true;
    v->OnForceground(true);
    // Coming to the front uses up the flag, so the same news lights the notice only once.
    EXPECT_FALSE(panel->isAddNewJ);
    EXPECT_EQ(notice->State(), 3);
    app->advance(9.5);
    // Lit after 9.5 s and changed after 10.5 s, so the light lasts about ten seconds.
    EXPECT_EQ(notice->State(), 3);
    app->advance(1.0);
    EXPECT_EQ(notice->State(), 2);
}

}  // namespace
}  // namespace tk::test
