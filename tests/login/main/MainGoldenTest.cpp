// The main screen with its HUD filled from a fixture player, drawn by the
// software renderer. TK_UPDATE_GOLDEN=1 writes the picture instead of comparing.

#include "support/Golden.h"
#include "MainFixture.h"

#include <cstdlib>
#include <filesystem>

#include "data/cache/TaskManager.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseParser.h"
#include "protocol/OrderedMap.h"
#include "protocol/country/OpenWorldMap.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/items/Quest.h"
#include "protocol/rules/ScreenIds.h"

namespace tk::test {
namespace {

using namespace platform::render;

class MainGoldenTest : public MainTest {
protected:
    // Draws with the real fonts at the pictures' size; the HUD filled from a fixture player.
    void SetUp() override {
        MainTest::SetUp();
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        app->app().setScreenSize(960, 640);
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        system = std::make_unique<platform::ui::UISystem>(app->app(), recorder, fonts, atlases);
        platform::Node* uiRoot = app->scene().find("UI Root");
        ASSERT_NE(uiRoot, nullptr);
        uiRoot->getComponent<platform::ui::UIRoot>()->manualHeight = 640;

        GameCache::tempCountryId = 2;
        GameCache::lastestGuideId = 219;  // a returning player: no cloud cover
        set(Property::userName, std::string("赵子龙"));
        set(Property::playerLevel, std::int32_t{35});
        set(Property::vipLvl, std::int32_t{5});
        set(Property::money, std::int64_t{1234567});
        set(Property::gold, std::int32_t{888});
        set(Property::fight_capacity, std::int32_t{56789});
        set(Property::exp, std::int32_t{50});
        set(Property::expNextLevel, std::int32_t{200});
        set(Property::game_year, std::string("建安三年"));
        set(Property::icon, std::int32_t{1001});
        set(Property::map_id, std::int32_t{3});
        auto quest = std::make_shared<com::varn::messages::QuestNotifyResponse>();
        quest->setQuestID(1);
        quest->setQuestName("讨伐黄巾");
        quest->setQuestState(1);
        com::varn::data::cache::task::TaskManager::instance().setNotifyResponse(quest);
    }
    void TearDown() override {
        system.reset();
        MainTest::TearDown();
    }

    FontLibrary fonts;
    RecordingRenderer recorder;
    AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> system;
};

TEST_F(MainGoldenTest, MainScreenWithAFilledHud) {
    MainUI* hud = openMain();
    ASSERT_NE(hud, nullptr);
    app->stepFrames(3);

    const DrawList& list = recorder.last();
    for (const char* shown : {"赵子龙", "35", "123万", "888", "讨伐黄巾", "建安三年", "征战天下"})
        EXPECT_NE(list.find(shown), nullptr) << shown;
    EXPECT_EQ(hud->labelPlayerName->node().path(), "Manager/UI Root/ConquerMap/MainUI/PlayerPanel/Name");

    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_MAIN_GOLDEN_DIR) / "main_screen.png"), "");
}

// The main screen on a wide and a tall window: the map's picture is stretched when the screen
// opens so that the map covers the width of either shape (the tall one's screen camera zooms out
// to show the whole HUD, leaving a strip above and below); its cities show between the HUD's
// columns.
struct MainShape {
    int width, height;
    const char* golden;
};

class MainShapeGolden : public MainGoldenTest, public ::testing::WithParamInterface<MainShape> {};

TEST_P(MainShapeGolden, TheMapCoversTheScreen) {
    const MainShape shape = GetParam();
    app->app().setScreenSize(shape.width, shape.height);
    MainUI* hud = openMain();
    ASSERT_NE(hud, nullptr);
    app->stepFrames(3);

    const DrawList& list = recorder.last();
    const DrawCommand* map = list.findByNode("Manager/UI Root/ConquerMap/Map");
    ASSERT_NE(map, nullptr);
    EXPECT_LE(map->dst.x, 0.5f);
    EXPECT_GE(map->dst.right(), shape.width - 0.5f);
    if (2 * shape.width >= 3 * shape.height) {
        EXPECT_LE(map->dst.y, 0.5f);
        EXPECT_GE(map->dst.bottom(), shape.height - 0.5f);
    }
    // The cities are drawn through the map panel's clip, which stands between the HUD's left and
    // right columns on either shape, so no city lies under a column's buttons.
    const DrawCommand* city = list.find("洛阳");
    ASSERT_NE(city, nullptr);
    ASSERT_TRUE(city->clipped);
    const DrawCommand* left = list.findByNode("Manager/UI Root/ConquerMap/MainUI/Left/Left0");
    const DrawCommand* right = list.findByNode("Manager/UI Root/ConquerMap/MainUI/Right/Right0");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_GE(city->clip.x, left->dst.right() - 0.5f);
    EXPECT_LE(city->clip.right(), right->dst.x + 0.5f);

    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_MAIN_GOLDEN_DIR) / shape.golden), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, MainShapeGolden,
                         ::testing::Values(MainShape{1138, 640, "main_screen_wide.png"},
                                           MainShape{853, 640, "main_screen_tall.png"}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

// The window made narrower under the main screen: drawn by the SDL surface at its new size, the
// HUD is laid out again, centred at the new scale; the screen camera's zoom and the map's stretch
// were fitted when the screen opened, so the HUD's outer columns now run past the window's sides.
TEST_F(MainGoldenTest, AResizedWindowLaysTheMainScreenOutAgain) {
    std::string error;
    system.reset();
    auto sdl = SdlRenderer::createOffscreen(960, 640, &fonts, &error);
    ASSERT_TRUE(sdl) << error;
    system = std::make_unique<platform::ui::UISystem>(app->app(), *sdl, fonts, atlases);
    app->app().setScreenshotHook([&](const std::filesystem::path& file) { return sdl->writePng(file.string(), nullptr); });
    MainUI* hud = openMain();
    ASSERT_NE(hud, nullptr);
    app->stepFrames(3);
    const platform::ui::Vec2 before = system->screenPointOf(hud->labelPlayerName->node());

    ASSERT_TRUE(sdl->resize(720, 600, &error)) << error;
    app->app().setScreenSize(sdl->width(), sdl->height());
    app->stepFrames(2);
    const platform::ui::Vec2 after = system->screenPointOf(hud->labelPlayerName->node());
    const float k = 600.0f / 640.0f;
    EXPECT_NEAR(after.x, 360 + (before.x - 480) * k, 1.0f) << "the name keeps its place in the layout";
    EXPECT_NEAR(after.y, before.y * k, 1.0f);
    EXPECT_EQ(sdl->readPixels().height(), 600);

    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_MAIN_GOLDEN_DIR) / "main_screen_resized.png"), "");
    system.reset();
}

// In world mode the map flags each city with its country and points the attack arrow from the
// start area to the contested one.
TEST_F(MainGoldenTest, WorldModeWithTheAttackArrow) {
    ASSERT_NE(openMain(), nullptr);
    auto& parser = app->app().scene().createRoot("Parser").addComponent<com::varn::io::ResponseParser>();
    auto world = std::make_shared<com::varn::messages::OpenWorldMapResponse>();
    auto held = std::make_shared<protocol::OrderedMap<std::int32_t, std::shared_ptr<std::vector<std::uint8_t>>>>();
    held->insert_or_assign(1, std::make_shared<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{1, 2}));
    held->insert_or_assign(2, std::make_shared<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{3, 4}));
    held->insert_or_assign(3, std::make_shared<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{5}));
    world->setClanMapsMap(held);
    world->setStartId(4);
    world->setFightClanId(5);
    GameCache::IsShowYun = false;  // the cover lifted long ago
    com::varn::io::handlers::rows().at(231)(parser, world);
    app->stepFrames(3);

    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_MAIN_GOLDEN_DIR) / "world_mode_arrow.png"), "");
}

// The player detail panel names each of its numbers and has a close button that reads as one.
TEST_F(MainGoldenTest, ThePlayerDetailNamesItsNumbersAndTheBackKeyAsksToLeaveOverIt) {
    FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.open(&error)) << error;
    app->app().setScreenSize(960, 640);
    app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
    RecordingRenderer recorder;
    AtlasLibrary atlases;
    platform::ui::UISystem system(app->app(), recorder, fonts, atlases);
    platform::Node* uiRoot = app->scene().find("UI Root");
    ASSERT_NE(uiRoot, nullptr);
    uiRoot->getComponent<platform::ui::UIRoot>()->manualHeight = 640;

    GameCache::lastestGuideId = 219;
    set(Property::userName, std::string("赵子龙"));
    set(Property::playerLevel, std::int32_t{35});
    set(Property::money, std::int64_t{52000});
    set(Property::recruit_money, std::int32_t{12});
    set(Property::token, std::int32_t{20});
    set(Property::exploit, std::int32_t{150});
    set(Property::officer_name, std::string("偏将军"));
    set(Property::exp, std::int32_t{50});
    set(Property::expNextLevel, std::int32_t{200});
    MainUI* hud = openMain();
    ASSERT_NE(hud, nullptr);
    hud->openDetail();
    app->advance(0.5);
    app->stepFrames(2);

    const DrawList& list = recorder.last();
    for (const char* shown : {"官职", "偏将军", "等级", "经验", "招募令", "12", "铜钱", "军令", "军功", "150", "关闭"})
        EXPECT_NE(list.find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_MAIN_GOLDEN_DIR) / "player_detail.png"), "");

    // The panel is part of the base screen: the back key asks to leave the game over it.
    app->advance(1.0);
    sm->ProcessBackKey();
    app->stepFrames(2);
    EXPECT_NE(sm->getSceneViewer(screens::kExit), nullptr);
}

}  // namespace
}  // namespace tk::test
