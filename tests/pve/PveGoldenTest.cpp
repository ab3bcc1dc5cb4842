// The normal dungeon level screen with the player's numbers, drawn by the software renderer.
// TK_UPDATE_GOLDEN=1 writes the picture instead of comparing.

#include "support/Golden.h"
#include "PveFixture.h"

#include <filesystem>

#include "platform/render/FontLibrary.h"
#include "pve/NormalLevelView.h"

namespace tk::test {
namespace {

using namespace platform::render;

class PveGoldenTest : public PveTest {};

TEST_F(PveGoldenTest, NormalLevelScreen) {
    ui.reset();  // drawn with the real fonts instead
    FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.open(&error)) << error;
    app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
    RecordingRenderer recorder;
    AtlasLibrary library;
    platform::ui::UISystem system(app->app(), recorder, fonts, library);
    app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;

    PlayerManager::instance().SetProperty(Property::maxTokenNum, std::int32_t{30});
    PlayerManager::instance().SetProperty(Property::token, std::int32_t{24});
    PlayerManager::instance().SetProperty(Property::maxForces, std::int32_t{125000});
    PlayerManager::instance().SetProperty(Property::forces, std::int32_t{86000});
    ASSERT_NE(open<com::varn::pve::NormalLevelView>(screens::kNormalLevel), nullptr);
    app->stepFrames(3);
    for (const char* shown : {"普通副本", "24/30", "体力", "兵力", "简易模式"})
        EXPECT_NE(recorder.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_PVE_GOLDEN_DIR) / "normal_level.png"), "");
}

}  // namespace
}  // namespace tk::test
