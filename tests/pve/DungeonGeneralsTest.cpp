// The enemy generals of a campaign point: opened by a quest's jump through the scene manager,
// laid out by the number of enemies on the layout of the map id, drawn by each enemy's state,
// touched through the fight checks, changed by the server's updates, and its award box
// animated and handed to the award-box screen on the virtual clock.

#include "DungeonFixture.h"
#include "protocol/account/PlayerRecord.h"
#include "pve/DungeonAutoFight.h"
#include "pve/DungeonGeneral5.h"
#include "pve/FightEventMoraViewScript.h"
#include "pve/FightEventOpenBoxViewScript.h"
#include "pve/RewardViewer.h"

namespace tk::test {
namespace {

using com::varn::pve::DungeonGeneral5;
using com::varn::pve::DungeonGeneralItem5;
using nlohmann::json;

using Enemies = std::vector<std::shared_ptr<msg::DungeonGeneralResponse>>;

// The dungeon id is always 7, matching the one openPoint puts in the cache. No award boxes are
// set, so a test that wants them adds them to the returned list.
std::shared_ptr<msg::DungeonGeneralListResponse> pointList(int mapId, Enemies enemies) {
    auto list = std::make_shared<msg::DungeonGeneralListResponse>();
    list->setDungeonMapID(mapId);
    list->setDungeonID(7);
    list->setDungeonName("汜水关");
    list->setDungeonGeneralResponseList(std::make_shared<Enemies>(std::move(enemies)));
    return list;
}

// The award belongs to dungeon 7 but to map 79, which differs from the maps the tests open. A test
// can therefore tell whether the award's own map id was carried along.
std::shared_ptr<msg::DungeonModelResponse> awardPoint(bool canReceive) {
    auto p = std::make_shared<msg::DungeonModelResponse>();
    p->setDungeonId(7);
    p->setDungeonMapID(79);
    p->setDungeonType(3);
    p->setIsCanReceiveAward(canReceive);
    auto resources = std::make_shared<msg::ResourceListResponse>();
    auto money = std::make_shared<msg::ResourceResponse>();
    money->setType(1);
    money->setNum(5000);
    resources->setListResponse(std::make_shared<std::vector<std::shared_ptr<msg::ResourceResponse>>>(
        std::vector{money}));
    p->setResource(resources);
    return p;
}

class DungeonGeneralsTest : public DungeonTest {
protected:
    // The cache is filled before the screen opens, the state a quest jump also leaves behind. The
    // opening request is dropped at the end, so a later requestsOf(32) counts only what the test
    // itself causes. Returns null when the screen did not open.
    DungeonGeneral5* openPoint(int mapId, Enemies enemies) {
        GameCache::CurrentDungeonId = 7;
        GameCache::dungeonMapID = mapId;
        auto* v = open<DungeonGeneral5>(screens::kDungeonGeneral5);
        if (!v) return nullptr;
        v->setResponse(pointList(mapId, std::move(enemies)));
        app->stepFrames(2);
        sent();
        return v;
    }
    // The layout must be the one the map id picks, for example 1 for map 10, or the path leads to
    // a layout that is not shown.
    std::string rowPath(int layout, int slot) {
        return "DungeonGeneral5/Layout" + std::to_string(layout) + "/Slot" + std::to_string(slot) +
               "/DungeonGeneralItem5";
    }
    // The slots of the shown layout that hold a row, in slot order.
    std::vector<int> filledSlots(int layout) {
        std::vector<int> out;
        for (int s = 0; s < 9; ++s)
            if (shown(rowPath(layout, s))) out.push_back(s);
        return out;
    }
};

TEST_F(DungeonGeneralsTest, AQuestJumpOpensThePointAndAsksForItsEnemies) {
    // The second and third fields of the jump text become the dungeon id, 7, and the map id, 71.
    // Both end up in the cache and in the request.
    sm->GetTaskGuide("69220#7#71#0");
    app->stepFrames(2);
    EXPECT_NE(sm->getSceneViewer<DungeonGeneral5>(screens::kDungeonGeneral5), nullptr);
    EXPECT_EQ(GameCache::CurrentDungeonId, 7);
    EXPECT_EQ(GameCache::dungeonMapID, 71);
    auto asked = requestsOf(32);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].fields, (json{{"type", 1}, {"dungeonId", 7}, {"dungeonMapID", 71}, {"general_id", 0},
                                     {"ischecked", false}, {"award_id", 0}, {"event_award", 0}}));
}

// The two functions are static and need no app, so this is a plain test without the fixture. Three
// enemies stand on 0, 3 and 8, not on 0, 1 and 8, and twelve are cut to the nine slots there are.
TEST(DungeonGeneralSlots, TheLastEnemyAlwaysStandsOnTheBossSlot) {
    const struct {
        std::size_t n;
        std::vector<int> slots;
    } cases[] = {
        {0, {}},
        {1, {8}},
        {2, {0, 8}},
        {3, {0, 3, 8}},
        {4, {0, 1, 2, 8}},
        {9, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {12, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : cases) EXPECT_EQ(DungeonGeneral5::slotsFor(c.n), c.slots) << c.n;
    // The layout is the map id modulo 3, brought into 0 to 2 for negative ids as well. C++ gives
    // -1 % 3 as -1, yet layout 2 is expected.
    for (auto [mapId, layout] : std::vector<std::pair<int, int>>{{7, 1}, {10, 1}, {9, 0}, {-1, 2}, {-3, 0}})
        EXPECT_EQ(DungeonGeneral5::layoutOf(mapId), layout) << mapId;
}

TEST_F(DungeonGeneralsTest, TheMapIdPicksTheLayoutAndBackgroundAndTheCountPicksTheSlots) {
    Enemies four;
    // Map 10 gives 10 mod 3 = 1, so layout 1. The four ids are 500 to 503, and the last one, 503,
    // takes the boss slot.
    for (int i = 0; i < 4; ++i) four.push_back(enemy(500 + i, i == 0, false));
    ASSERT_NE(openPoint(10, four), nullptr);
    EXPECT_EQ(label("DungeonGeneral5/Title")->text, "汜水关");
    EXPECT_TRUE(shown("DungeonGeneral5/Layout1"));
    EXPECT_FALSE(shown("DungeonGeneral5/Layout0"));
    EXPECT_FALSE(shown("DungeonGeneral5/Layout2"));
    EXPECT_EQ(filledSlots(1), (std::vector<int>{0, 1, 2, 8}));
    EXPECT_EQ(label(rowPath(1, 8) + "/Name")->text, "将503");
    auto* background = app->node("Manager/UI Root/DungeonGeneral5/Background")->getComponent<platform::ui::Texture>();
    EXPECT_EQ(background->texturePath, "Ui/200062");

    // A new list rebuilds every row; more enemies than slots keep the last one on the boss slot.
    Enemies twelve;
    // The ids run from 600 to 611. Slots 0 to 7 take 600 to 607, slot 8 takes the last, 611, and
    // 608 to 610 get no row.
    for (int i = 0; i < 12; ++i) twelve.push_back(enemy(600 + i, false, false));
    auto* v = sm->getSceneViewer<DungeonGeneral5>(screens::kDungeonGeneral5);
    v->setResponse(pointList(10, twelve));
    app->stepFrames(2);
    EXPECT_EQ(v->Generals().size(), 9u);
    EXPECT_EQ(label(rowPath(1, 8) + "/Name")->text, "将611");
    EXPECT_EQ(label(rowPath(1, 7) + "/Name")->text, "将607");
}

TEST_F(DungeonGeneralsTest, EachRowShowsItsEnemysState) {
    // Slots 0, 3 and 8 for three enemies: current, captured, and a captured boss; then ahead.
    const struct {
        // The expected marks follow from the flags. An enemy that can be fought and is not current
        // counts as captured, and one that cannot be fought is drawn grey. Capture hides the
        // portrait on an ordinary row but not on the boss row. The sweep button needs a boss that
        // is neither locked nor current, so the boss still ahead has it too.
        const char* name;
        Enemies enemies;
        int slot;
        bool fighting, captured, portrait, colour, sweep;
    } cases[] = {
        {"current", {enemy(1, true, true, false, 101), enemy(2, false, false), enemy(3, false, false)}, 0,
         true, false, true, true, false},
        {"captured", {enemy(1, false, true, false, 101), enemy(2, true, true), enemy(3, false, false)}, 0,
         false, true, false, true, false},
        {"captured boss", {enemy(1, false, true), enemy(2, false, true), enemy(3, false, true, false, 103)}, 8,
         false, true, true, true, true},
        {"ahead boss", {enemy(1, true, true), enemy(2, false, false), enemy(3, false, false, false, 103)}, 8,
         false, false, true, false, true},
        {"locked boss", {enemy(1, false, true), enemy(2, false, true), enemy(3, false, true, true, 103)}, 8,
         false, true, true, true, false},
        {"current boss", {enemy(1, false, true), enemy(2, false, true), enemy(3, true, true, false, 103)}, 8,
         true, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* v = openPoint(9, c.enemies);
        ASSERT_NE(v, nullptr);
        const std::string row = rowPath(0, c.slot);
        EXPECT_EQ(shown(row + "/Fighting"), c.fighting);
        EXPECT_EQ(shown(row + "/Captured"), c.captured);
        EXPECT_EQ(shown(row + "/Portrait"), c.portrait);
        EXPECT_EQ(shown(row + "/BtnSaoDang"), c.sweep);
        // The lookup through the app takes the full path from the root, unlike the helpers above,
        // which take it from the screen's name on.
        auto* solder = app->node("Manager/UI Root/" + row + "/Solder")->getComponent<platform::ui::Sprite>();
        EXPECT_EQ(solder->atlas, c.colour ? "Solder" : "SolderGray");
        // Each case closes the screen and lets frames pass, so the next one opens a new screen and
        // not one with old rows.
        v->OnBack();
        app->stepFrames(3);
    }
}

TEST_F(DungeonGeneralsTest, ATouchChecksForcesTokensAndTheEnemyBeforeItFights) {
    // The checks run in the order forces, tokens, enemy, and the first that fails ends the touch.
    // With both forces and tokens at 0 only the tip about forces appears.
    const struct {
        const char* name;
        int forces, tokens;
        bool canFight;
        std::vector<std::string> tips;
        bool fights;
    } cases[] = {
        {"no forces and no tokens", 0, 0, true, {"兵力不足，无法进入战斗"}, false},
        {"no tokens", 50, 0, true, {"体力不足，无法进入战斗"}, false},
        {"cannot be fought", 50, 3, false, {"无法进入战斗"}, false},
        {"fights", 50, 3, true, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerManager::instance().SetProperty(Property::forces, std::int32_t{c.forces});
        setTokens(c.tokens);
        // Enemy 77 is the second of two and so stands on slot 8. It is the current enemy exactly
        // in the cases where it can be fought.
        auto* v = openPoint(9, {enemy(1, false, true), enemy(77, !c.canFight ? false : true, c.canFight)});
        ASSERT_NE(v, nullptr);
        tap(rowPath(0, 8));
        EXPECT_EQ(tips(), c.tips);
        // Reading the requests also empties the log, so each case counts only its own touch.
        auto fights = requestsOf(32);
        ASSERT_EQ(fights.size(), c.fights ? 1u : 0u);
        if (c.fights) {
            EXPECT_EQ(fights[0].fields, (json{{"type", 2}, {"dungeonId", 7}, {"dungeonMapID", 9}, {"general_id", 77},
                                              {"ischecked", false}, {"award_id", 0}, {"event_award", 0}}));
        }
        v->OnBack();
        app->stepFrames(3);
    }
}

TEST_F(DungeonGeneralsTest, ACurrentEnemyWithAnEventOpensItsGameExceptOnTheBossRow) {
    // The built-in point events: map 9001 has the box game on its second enemy, 9002 the
    // finger-guessing game on its first.
    ASSERT_NE(openPoint(9001, {enemy(1, false, true), enemy(2, true, true), enemy(3, false, false)}), nullptr);
    tap(rowPath(1, 3));  // 9001 mod 3 = 1; three enemies stand on 0, 3 and 8
    EXPECT_NE(sm->getSceneViewer<com::varn::pve::FightEventOpenBoxViewScript>(screens::kBoxGame), nullptr);
    // The event takes the place of the fight, so no fight request may go out.
    EXPECT_TRUE(requestsOf(32).empty());
    sm->getSceneViewer(screens::kBoxGame)->OnBack();
    sm->getSceneViewer(screens::kDungeonGeneral5)->OnBack();
    app->stepFrames(3);

    // With only two enemies the second one moves from slot 3 to slot 8. It is still the enemy with
    // the event, so only the slot makes the difference.
    ASSERT_NE(openPoint(9001, {enemy(1, false, true), enemy(2, true, true)}), nullptr);
    tap(rowPath(1, 8));  // the same event on the boss row fights
    EXPECT_EQ(requestsOf(32).size(), 1u);
    EXPECT_EQ(sm->getSceneViewer(screens::kBoxGame), nullptr);
    sm->getSceneViewer(screens::kDungeonGeneral5)->OnBack();
    app->stepFrames(3);

    ASSERT_NE(openPoint(9002, {enemy(1, true, true), enemy(2, false, false), enemy(3, false, false)}), nullptr);
    tap(rowPath(2, 0));  // 9002 mod 3 = 2
    EXPECT_NE(sm->getSceneViewer<com::varn::pve::FightEventMoraViewScript>(screens::kFingerGuessing), nullptr);
}

TEST_F(DungeonGeneralsTest, TheBossSweepButtonOpensTheSweepForThatEnemy) {
    // Enemy 3 is the last of two and so on slot 8. It is unlocked and not current, which is what
    // makes its sweep button show.
    ASSERT_NE(openPoint(9, {enemy(1, true, true), enemy(3, false, true)}), nullptr);
    tap(rowPath(0, 8) + "/BtnSaoDang");
    auto* sweep = sm->getSceneViewer<com::varn::pve::DungeonAutoFightViewScript>(screens::kDungeonAutoFight);
    ASSERT_NE(sweep, nullptr);
    ASSERT_NE(sweep->Response(), nullptr);
    EXPECT_EQ(sweep->Response()->General_id(), 3);
}

TEST_F(DungeonGeneralsTest, UpdatesMoveTheCurrentEnemyAndMarkTheBossCaptured) {
    // The three enemies stand on slots 0, 3 and 8 of layout 0, since 9 mod 3 = 0.
    auto* v = openPoint(9, {enemy(1, true, true), enemy(2, false, false), enemy(3, false, false)});
    ASSERT_NE(v, nullptr);
    // The next enemy becomes current: the previous one's mark goes first.
    v->UpdateDungeonGeneral(enemy(2, true, true));
    EXPECT_FALSE(shown(rowPath(0, 0) + "/Fighting"));
    EXPECT_TRUE(shown(rowPath(0, 0) + "/Captured"));
    EXPECT_TRUE(shown(rowPath(0, 3) + "/Fighting"));
    // An update for no row changes nothing.
    v->UpdateDungeonGeneral(enemy(99, false, true));
    EXPECT_TRUE(shown(rowPath(0, 3) + "/Fighting"));

    // A point update of another map leaves the rows; this map captured marks the boss.
    auto other = std::make_shared<msg::DungeonModelResponse>();
    // Point updates are matched by map id, so 10 must not touch the rows of map 9 even though it
    // reports a capture.
    other->setDungeonMapID(10);
    other->setIsCapture(true);
    v->UpdateDungeonModelResponse(other);
    EXPECT_FALSE(shown(rowPath(0, 8) + "/Captured"));
    auto same = std::make_shared<msg::DungeonModelResponse>();
    same->setDungeonMapID(9);
    same->setIsCapture(true);
    // The boss was sent as not yet fightable, so its captured mark can come only from this update.
    v->UpdateDungeonModelResponse(same);
    EXPECT_TRUE(shown(rowPath(0, 8) + "/Captured"));
    EXPECT_FALSE(shown(rowPath(0, 8) + "/Fighting"));
    // The dungeon's award point is kept for the box.
    v->UpdateDungeonModelResponse(awardPoint(true));
    // The award is kept although its map id, 79, is not that of the open point, 9.
    EXPECT_EQ(v->awardResponse->DungeonMapID(), 79);
}

TEST_F(DungeonGeneralsTest, TheLastPointsCityAwardAnimatesAndOpensAsABoxOfAwardIdZero) {
    // Opened by hand and not through openPoint, because the last-point flag and the award have to
    // be in place before the list arrives.
    GameCache::CurrentDungeonId = 7;
    GameCache::dungeonMapID = 9;
    auto* v = open<DungeonGeneral5>(screens::kDungeonGeneral5);
    ASSERT_NE(v, nullptr);
    v->isLastDungeon = true;
    v->awardResponse = awardPoint(true);
    v->setResponse(pointList(9, {enemy(1, false, true), enemy(2, false, true)}));
    app->stepFrames(2);
    EXPECT_TRUE(shown("DungeonGeneral5/AwardBox"));
    // On the virtual clock the box is still playing after 6.0 seconds and has opened the reward
    // screen by 6.6.
    app->advance(6.0);
    EXPECT_EQ(sm->getSceneViewer(screens::kReward), nullptr) << "the box still plays";
    app->advance(0.6);
    auto* reward = sm->getSceneViewer<com::varn::pve::RewardViewer>(screens::kReward);
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(reward->AwardLis(), nullptr);
    ASSERT_EQ(reward->AwardLis()->size(), 1u);
    const auto& box = *reward->AwardLis()->front();
    // The city award is wrapped in a single box with award id 0, and its map id 79 and amount 5000
    // come straight from awardPoint.
    EXPECT_EQ(box.Award_id(), 0);
    EXPECT_TRUE(box.IsHasBox());
    EXPECT_EQ(box.DungeonMapID(), 79);
    EXPECT_EQ(box.ResourceList()->ListResponse()->at(0)->Num(), 5000);
    app->stepFrames(3);
    EXPECT_EQ(sm->getSceneViewer(screens::kDungeonGeneral5), nullptr) << "the point screen closed itself";
}

TEST_F(DungeonGeneralsTest, ABoxListDuringAFightMarksTheBossAndOpensWhenThePointIsInFrontAgain) {
    auto* v = openPoint(9, {enemy(1, false, true), enemy(2, true, true)});
    ASSERT_NE(v, nullptr);
    auto boxes = std::make_shared<msg::AwardBoxListRensponse>();
    boxes->setDungeonMapID(9);
    auto box = std::make_shared<msg::AwardBoxRensponse>();
    box->setAward_id(31);
    box->setDungeonMapID(9);
    boxes->setAwardBoxRensponseList(std::make_shared<std::vector<std::shared_ptr<msg::AwardBoxRensponse>>>(
        std::vector{box}));
    // The boss was the current enemy, and the box list alone turns it to captured, without a
    // separate point update.
    v->setRewardResponse(boxes);
    EXPECT_TRUE(shown(rowPath(0, 8) + "/Captured"));
    // Seven seconds would be enough for the whole animation, so this shows that it has not
    // started, not merely that it is slow.
    app->advance(7.0);
    EXPECT_EQ(sm->getSceneViewer(screens::kReward), nullptr) << "nothing opens before the point is in front";
    v->OnForceground(true);
    // The animation runs from the moment the point is in front, so the full time has to pass again
    // from here.
    app->advance(6.6);
    auto* reward = sm->getSceneViewer<com::varn::pve::RewardViewer>(screens::kReward);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->AwardLis()->front()->Award_id(), 31);
}

TEST_F(DungeonGeneralsTest, WithBoxesInTheListButNoneKeptTheBoxShowsAndOpensNothing) {
    auto* v = open<DungeonGeneral5>(screens::kDungeonGeneral5);
    ASSERT_NE(v, nullptr);
    auto list = pointList(9, {enemy(1, true, true)});
    auto boxes = std::make_shared<msg::AwardBoxListRensponse>();
    boxes->setAwardBoxRensponseList(std::make_shared<std::vector<std::shared_ptr<msg::AwardBoxRensponse>>>(
        std::vector{std::make_shared<msg::AwardBoxRensponse>()}));
    list->setAwardBoxList(boxes);
    // The boxes in the list decide only whether the box shows. Nothing came through
    // setRewardResponse and no city award is set, so opening it has nothing to hand on.
    v->setResponse(list);
    app->stepFrames(2);
    EXPECT_TRUE(shown("DungeonGeneral5/AwardBox"));
    v->OpenAwardBox();
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kReward), nullptr);
    // Without boxes and without the city award the box is hidden.
    v->setResponse(pointList(9, {enemy(1, true, true)}));
    app->stepFrames(2);
    EXPECT_FALSE(shown("DungeonGeneral5/AwardBox"));
}

}  // namespace
}  // namespace tk::test
