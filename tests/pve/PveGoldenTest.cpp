// The normal dungeon level screen with the player's numbers, the hero dungeon's level screen on
// a map of four generals and on one of twelve before and after a drag, and the exclusive
// levels' route in its second chapter, drawn by the software renderer.
// TK_UPDATE_GOLDEN=1 writes the picture instead of comparing.

#include "support/Golden.h"
#include "PveFixture.h"
#include "DrawnWithRealFonts.h"

#include <filesystem>

#include "platform/render/FontLibrary.h"
#include "protocol/pve/Dungeon.h"
#include "protocol/pve/HeroDungeon.h"
#include "protocol/pve/Doors.h"
#include "pve/ExclusiveLevel.h"
#include "pve/HeroLevelView.h"
#include "pve/NormalLevelView.h"

namespace tk::test {
namespace {

using namespace platform::render;

// Adds the drawing on top of PveTest, so open(), the caches and the built-in tables are available
// here too.
class PveGoldenTest : public DrawnWithRealFonts<PveTest> {};

TEST_F(PveGoldenTest, NormalLevelScreen) {
    // The numbers are set before the screen opens, so it finds them when it first fills its
    // labels. Token 24 of 30 is what the text "24/30" below comes from.
    PlayerManager::instance().SetProperty(Property::maxTokenNum, std::int32_t{30});
    PlayerManager::instance().SetProperty(Property::token, std::int32_t{24});
    PlayerManager::instance().SetProperty(Property::maxForces, std::int32_t{125000});
    PlayerManager::instance().SetProperty(Property::forces, std::int32_t{86000});
    ASSERT_NE(open<com::varn::pve::NormalLevelView>(screens::kNormalLevel), nullptr);
    app->stepFrames(3);
    // Checking the drawn texts first names the missing one, which a picture difference alone would
    // not. Within the loop the variable hides the fixture's shown() helper.
    for (const char* shown : {"普通副本", "24/30", "体力", "兵力", "简易模式"})
        EXPECT_NE(recorder.last().find(shown), nullptr) << shown;
    // The comparison returns a message, empty when the picture matches, so a failure prints the
    // reason.
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVE_GOLDEN_DIR) / "normal_level.png"), "");
}

TEST_F(PveGoldenTest, HeroLevelScreen) {
    namespace msg = com::varn::messages;
    auto* v = open<com::varn::pve::HerolLevelView>(screens::kHeroLevel);
    ASSERT_NE(v, nullptr);
    auto map = std::make_shared<msg::BossDungeonGeneralListResponse>();
    map->setDungeonId(10000);
    map->setCurrentDungeonMapId(2);
    map->setCurrentDungeonMapName("黄巾之乱");
    map->setLastDungeonMapId(1);
    // The reset price ends up in the button text, checked below as "重置(20)元宝".
    map->setRefeshGold(20);
    map->setDropContent("黄巾战袍");
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::BossDungeonGeneralResponse>>>();
    const char* names[] = {"黄巾力士", "黄巾头目", "张宝", "张角"};
    // Makes four generals with ids 8801 to 8804 and capacities 1200, 1500, 1800 and 2100. The
    // second is the current one and the first cannot be fought, so the picture covers both states.
    // The id is set on the entry and on its inner model alike.
    for (int i = 0; i < 4; ++i) {
        auto g = std::make_shared<msg::BossDungeonGeneralResponse>();
        g->setGeneral_id(8801 + i);
        auto m = std::make_shared<msg::DungeonGeneralModelResponse>();
        m->setGeneral_id(8801 + i);
        m->setGeneralName(names[i]);
        m->setIsCurrentDungeonGeneral(i == 1);
        m->setIsCanFight(i >= 1);
        m->setFighting_capacity(1200 + 300 * i);
        g->setDungeonGeneralModelResponse(m);
        list->push_back(g);
    }
    map->setBossDungeonGeneralResponseList(list);
    // Handed over only when the list is complete, so the view builds its row from all four
    // generals.
    v->setBossDungeonListResponse(map);
    app->advance(2.0);
    for (const char* shown : {"黄巾之乱", "重置(20)元宝", "张角", "黄巾战袍"})
        EXPECT_NE(recorder.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVE_GOLDEN_DIR) / "hero_level.png"), "");
}

TEST_F(PveGoldenTest, HeroLevelOfTwelveGeneralsBeforeAndAfterADrag) {
    namespace msg = com::varn::messages;
    // Replaces the UI that SetUp attached. It has to happen before the screen opens, so that the
    // screen and the later drags work with the same UI.
    app->useUi(*system);
    auto* v = open<com::varn::pve::HerolLevelView>(screens::kHeroLevel);
    ASSERT_NE(v, nullptr);
    auto map = std::make_shared<msg::BossDungeonGeneralListResponse>();
    map->setDungeonId(10000);
    map->setCurrentDungeonMapId(3);
    map->setCurrentDungeonMapName("讨伐董卓");
    map->setRefeshGold(30);
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::BossDungeonGeneralResponse>>>();
    const char* names[] = {"华雄", "胡轸", "李肃", "徐荣", "赵岑", "张济", "樊稠", "郭汜", "李傕", "牛辅", "吕布", "董卓"};
    // Twelve generals, ids 8901 to 8912, are more than the window holds. All can be fought and the
    // first is current, which fixes where the row stands at the start.
    for (int i = 0; i < 12; ++i) {
        auto g = std::make_shared<msg::BossDungeonGeneralResponse>();
        g->setGeneral_id(8901 + i);
        auto m = std::make_shared<msg::DungeonGeneralModelResponse>();
        m->setGeneral_id(8901 + i);
        m->setGeneralName(names[i]);
        m->setIsCurrentDungeonGeneral(i == 0);
        m->setIsCanFight(true);
        m->setFighting_capacity(1000 + 100 * i);
        g->setDungeonGeneralModelResponse(m);
        list->push_back(g);
    }
    map->setBossDungeonGeneralResponseList(list);
    v->setBossDungeonListResponse(map);
    app->advance(2.0);
    // The seventh name must not be drawn yet; finding it after the drags then proves that the row
    // moved.
    EXPECT_EQ(recorder.last().find("樊稠"), nullptr) << "beyond the window";
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVE_GOLDEN_DIR) / "hero_level_twelve.png"), "");

    // Centred on the first general, then dragged to the row's end.
    for (auto [from, to] : {std::pair{2, 0}, std::pair{4, 0}, std::pair{7, 5}}) {
        ASSERT_EQ(app->drag("UI Root/HeroLevel/Enemies/Grid/Enemy" + std::to_string(from),
                            "UI Root/HeroLevel/Enemies/Grid/Enemy" + std::to_string(to)),
                  "");
        // Lets the row come to rest, since the next drag takes its start and end from where the
        // nodes are then.
        app->advance(2.0);
    }
    // These are the seventh and tenth names in the list.
    for (const char* shown : {"樊稠", "牛辅"}) EXPECT_NE(recorder.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVE_GOLDEN_DIR) / "hero_level_twelve_dragged.png"),
              "");
}

TEST_F(PveGoldenTest, ExclusiveLevelRoute) {
    // Set before opening; this is the "18" looked for among the drawn texts.
    PlayerManager::instance().SetProperty(Property::token, std::int32_t{18});
    auto* v = open<com::varn::pve::ExclusiveLevel>(screens::kExclusiveLevel);
    ASSERT_NE(v, nullptr);
    auto map = std::make_shared<com::varn::messages::DoorsMapResponse>();
    // Level 13 with 14 next, on route 1 of chapter 2. Of these values none is looked up as text
    // below, so the picture is what checks them.
    map->setDoorsCurrentLevel(13);
    map->setRoute(1);
    map->setNextLevel(14);
    map->setChapter(2);
    map->setNeed_level(1);
    v->setResponse(map);
    app->stepFrames(3);
    for (const char* shown : {"专属关卡", "章节", "18", "重置", "扫荡"})
        EXPECT_NE(recorder.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVE_GOLDEN_DIR) / "exclusive_level.png"), "");
}

}  // namespace
}  // namespace tk::test
