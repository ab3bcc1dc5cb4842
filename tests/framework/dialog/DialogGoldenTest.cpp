/*
 * Renders a dialog over a city screen and checks it twice. The recorded draw commands first show
 * that the texts are there and in the right order, which gives a readable failure; then the whole
 * picture is compared with the stored one. Screen size, clear colour and UI height are fixed so
 * that the picture does not depend on the defaults.
 */
#include <cstdlib>
#include <filesystem>

#include "support/Golden.h"
#include "framework/dialog/DialogFixture.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace tk::test {
namespace {

using namespace platform::render;

// The ground is scaled to 480 by 320, the size set for the screen, so it fills the picture.
constexpr const char* kCityScreen = R"({
  "name": "CityScreen",
  "components": [{"class": "SceneViewer"}, {"class": "UIPanel", "fields": {"depth": 1}}],
  "children": [
    {"name": "Camera", "components": [{"class": "UICamera"}]},
    {"name": "Ground", "scale": [480, 320, 1], "components": [{"class": "UISprite", "fields": {"spriteName": "city_ground", "depth": 0, "color": [0.2, 0.45, 0.3, 1]}}]},
    {"name": "Title", "position": [0, 130, 0], "scale": [26, 26, 1], "components": [{"class": "UILabel", "fields": {"text": "洛阳城", "depth": 1}}]}
  ]
})";

// A confirm dialog with Chinese text over a screen, drawn by the software renderer.
// TK_UPDATE_GOLDEN=1 writes the picture instead of comparing.
TEST_F(DialogTest, GoldenConfirmDialogOverAScreen) {
    FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.open(&error)) << error;
    app->app().setScreenSize(480, 320);
    app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
    RecordingRenderer recorder;
    AtlasLibrary atlases;
    // Works on the three objects above; they are declared first and therefore outlive it.
    platform::ui::UISystem system(app->app(), recorder, fonts, atlases);
    // The manager's UI root, under the manager object, is the one the toolkit draws.
    platform::Node* uiRoot = app->scene().find("UI Root");
    ASSERT_NE(uiRoot, nullptr);
    // Equal to the screen height, so one UI unit is one pixel.
    uiRoot->getComponent<platform::ui::UIRoot>()->manualHeight = 320;

    app->writeAsset("templates/test/CityScreen.json", kCityScreen);
    // The host's row is listed again beside the screen, because the dialog opened below still
    // needs it.
    std::vector<std::shared_ptr<ScenePrefabItem>> rows{makeRow({50002, 10, false, false, true}, "Prefabs/dialog/DialogHost"),
                                                       makeRow({60002, 1}, "test/CityScreen")};
    com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
    ASSERT_NE(sm->loadScene(60002), nullptr);
    dm().OpenDialog("是否花费50元宝刷新商店?");
    ASSERT_EQ(shown(), "是否花费50元宝刷新商店?");
    app->stepFrames(3);

    const DrawList& list = recorder.last();
    const DrawCommand* text = list.find("是否花费50元宝刷新商店?");
    const DrawCommand* title = list.find("洛阳城");
    const DrawCommand* apply = list.find("确定");
    // Checked before the pointers are used: the subtraction below needs both to lie in the command
    // list.
    ASSERT_TRUE(text && title && apply && list.find("取消"));
    // Commands are drawn in list order, so a higher index lies on top.
    EXPECT_GT(text - list.commands.data(), title - list.commands.data()) << "the dialog is drawn over the screen";

    // An empty text means the pictures match; otherwise the text appears in the failure.
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_DIALOG_GOLDEN_DIR) / "confirm_dialog.png"), "");
}

}  // namespace
}  // namespace tk::test
