// The expedition map's stages follow the player's expedition stage (the current one opens the
// expedition menu, the others explain), and the review-mode conquest map follows the map id live.

#include "ConquestFixture.h"

#include "conquest/SceneConquerView_New.h"
#include "conquest/WorldMapViewer.h"
#include "login/main/MainUI_New.h"

namespace tk::test {
namespace {

using com::varn::map::ConquerMapItem;
using com::varn::map::LockState;
using com::varn::map::SceneConquerView_New;
using com::varn::map::WorldMapViewer;

// Checks how two maps turn the player's progress into city states and what a tap on each city
// does. The expedition tests go through the conquest map first, then read the lock states and tap
// cities directly. The review-mode tests change the map id while the map is open and expect
// colours, states and counts to follow. Requests are drained before a tap whose request is to be
// counted, and tips are read from the log that the fixture installs.
class ExpeditionTest : public ConquestTest {
protected:
    WorldMapViewer* open(int stage) {
        set(Property::world_map_id, std::int32_t{stage});
        // A change of the stage is remembered as a pending move; resetting here makes the starting
        // stage count as settled.
        PlayerManager::instance().resetWorldAnimationState();
        set(Property::playerLevel, std::int32_t{30});
        auto* conquer = sm->loadScene<ConquerMapViewScript>(50110);
        app->stepFrames(2);
        // The expedition map is entered from the conquest map, so that one is loaded first and
        // left through its own button handler.
        conquer->OnGoWorld();
        auto* map = sm->loadScene<WorldMapViewer>(50121);
        app->stepFrames(3);
        // Drops the requests made while opening, so a test sees only those of its own taps.
        sent();
        return map;
    }
    // Follows the order of conquerMaps, where index i stands for stage i + 1.
    static std::vector<LockState> states(const WorldMapViewer& map) {
        std::vector<LockState> out;
        for (const auto& c : map.conquerMaps) out.push_back(c->lockState());
        return out;
    }
};

TEST_F(ExpeditionTest, TheCurrentStageOpensTheMenuAndTheOthersExplain) {
    auto* map = open(5);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(GameCache::IsYuanZhen);
    auto* hud = map->GetComponentView<MainUI>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->tellScript);
    EXPECT_FALSE(hud->tellScript->activeSelf()) << "the HUD takes its expedition form on the expedition map";
    // Stage 5 is index 4: the four before it are unlocked, and the sixth is locked.
    EXPECT_EQ(states(*map), (std::vector<LockState>{LockState::UnLock, LockState::UnLock, LockState::UnLock,
                                                    LockState::UnLock, LockState::Current, LockState::Lock}));
    map->conquerMaps[4]->OnSelection();
    app->stepFrames(2);
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id, 74);
    EXPECT_EQ(asked[0].fields, nlohmann::json::parse(R"({"type": 0, "map_id": 5})"));
    EXPECT_NE(sm->getSceneViewer(60088), nullptr);
    // Stage 3 lies behind the player and stage 6 ahead, so each tap only explains, with a
    // different tip.
    map->conquerMaps[2]->OnSelection();
    map->conquerMaps[5]->OnSelection();
    EXPECT_EQ(tips.messages, (std::vector<std::string>{"该关卡已经攻克", "请先攻克前面的关卡"}));

    map->OnGoConquer();
    // Leaving for the conquest map has to clear the expedition flag that was set on the way in.
    EXPECT_FALSE(GameCache::IsYuanZhen);
}

TEST_F(ExpeditionTest, StageZeroLocksEveryCityAndAPendingMoveLandsAtOnce) {
    auto* map = open(0);
    ASSERT_NE(map, nullptr);
    // With stage 0 there is no current city either, so even the first one is locked.
    for (LockState s : states(*map)) EXPECT_EQ(s, LockState::Lock);

    // The server moves the player from stage 2 to stage 3 while the map is open.
    set(Property::world_map_id, std::int32_t{2});
    // Stage 2 is settled first, so that the following change to 3 leaves exactly one pending move,
    // recorded under the old stage, 2.
    PlayerManager::instance().resetWorldAnimationState();
    set(Property::world_map_id, std::int32_t{3});
    ASSERT_EQ(PlayerManager::instance().WorldAnimationMapId(), 2);
    // Carries out the pending move: stage 2 becomes unlocked, stage 3 current, the battle marker
    // moves to city index 2, and the pending id returns to -1.
    map->checkOccupyAnim();
    EXPECT_EQ(states(*map), (std::vector<LockState>{LockState::UnLock, LockState::UnLock, LockState::Current,
                                                    LockState::Lock, LockState::Lock, LockState::Lock}))
        << "the current stage stays open after the pending move";
    EXPECT_EQ(map->fightingRoot->parent(), &map->conquerMaps[2]->node());
    EXPECT_EQ(PlayerManager::instance().WorldAnimationMapId(), -1);
}

TEST_F(ConquestTest, TheReviewMapFollowsTheMapIdAndOpensTheCurrentCitysPoints) {
    set(Property::map_id, std::int32_t{1});
    auto* map = sm->loadScene<SceneConquerView_New>(150110);
    ASSERT_NE(map, nullptr);
    app->stepFrames(2);
    // Reads the background's colour at the time of the call, so the same lambda shows later
    // changes.
    const auto colour = [&](std::size_t i) { return map->conquerMaps[i]->cityBackgroud->color; };
    EXPECT_EQ(map->conquerMaps[0]->lockState(), LockState::Current);
    EXPECT_EQ(colour(0), SceneConquerView_New::EnableColor);
    for (std::size_t i = 1; i < map->conquerMaps.size(); ++i) EXPECT_EQ(colour(i), SceneConquerView_New::DisableColor) << i;
    map->conquerMaps[1]->OnSelection();
    EXPECT_EQ(tips.messages, (std::vector<std::string>{"该城池尚未解锁"}));

    set(Property::map_id, std::int32_t{3});
    set(Property::map_id, std::int32_t{4});
    // The map was not reopened: the id passed from 3 to 4, so city 3 turned from current to
    // unlocked.
    EXPECT_EQ(map->conquerMaps[2]->lockState(), LockState::UnLock);
    EXPECT_EQ(map->conquerMaps[3]->lockState(), LockState::Current);
    // Counts the cities before the current one: with map id 4 these are 1, 2 and 3.
    EXPECT_EQ(map->unlockSum(), 3);
    sent();
    map->conquerMaps[3]->OnSelection();
    app->stepFrames(2);
    EXPECT_NE(sm->getSceneViewer(160059), nullptr);
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    // The points are requested for the tapped city: index 3 is dungeon 4.
    EXPECT_EQ(asked[0].fields["dungeonId"], 4);
}

TEST_F(ConquestTest, AReviewCitysTutorialNoticeTakesTheFeatureIdOfItsKind) {
    set(Property::map_id, std::int32_t{1});
    auto* map = sm->loadScene<SceneConquerView_New>(150110);
    ASSERT_NE(map, nullptr);
    app->stepFrames(2);
    auto& city = *map->conquerMaps[2];
    auto& notice = city.node().addComponent<FakeNotify>();
    for (const auto& [conquest, id] : {std::pair{true, 50110103}, std::pair{false, 5012103}}) {
        // The setter alone has to update the notice's id; no frame runs before the check, and
        // switching from true to false must replace the earlier id.
        city.setIsConquer(conquest);
        EXPECT_EQ(notice.id, id) << conquest;
    }
}

// In review mode the conquest map opens by its review id with that row's own panels: the
// reduced HUD, not the full one, under the base id that the screens look up.
TEST_F(ConquestTest, ReviewModeOpensTheMapWithTheReducedHud) {
    // The flag has to be set before ConquerSceneId() is called, since that call picks the review
    // id.
    GameCache::IsIOSChkMode = true;
    SceneViewer* map = sm->loadScene(sm->ConquerSceneId());
    ASSERT_NE(map, nullptr);
    app->stepFrames(2);
    EXPECT_NE(dynamic_cast<SceneConquerView_New*>(map), nullptr);
    EXPECT_EQ(map->SceneId(), 50110);
    // The screen reports the base id but is also found under the review id, and both lead to the
    // same object.
    EXPECT_EQ(sm->getSceneViewer(150110), map);
    EXPECT_NE(map->GetComponentView<com::varn::manager::mainui::MainUI_New>(), nullptr);
    EXPECT_EQ(map->GetComponentView<MainUI>(), nullptr) << "no full HUD";
    // Besides the missing component, no node named MainUI may hang under the map, so the full HUD
    // was not even created there.
    EXPECT_EQ(map->node().find("MainUI"), nullptr);
}

}  // namespace
}  // namespace tk::test
