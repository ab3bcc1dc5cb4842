/*
 * Renders one frame panel and compares it with a stored picture. The sprites are painted in memory
 * and the configuration row is built in code, so the colours, titles and checked tab in the
 * picture are all decided here. The row goes into the instantiated template through setConfigure,
 * two frames turn it into a draw list, and the list is searched for the expected texts and sprites
 * before the pixels are compared. A change to the art, the row or the screen size changes the
 * picture too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/Golden.h"
#include "framework/widgets/FrameWorkViewScript.h"
#include "framework/widgets/WidgetClasses.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIClasses.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/data/ConfigTables.h"
#include "support/TestApp.h"

using namespace platform;
using namespace platform::render;

namespace {

// The frame's art: a window, a button, the two tab backgrounds and a bar slot,
// each a 16 × 16 box sliced by 5 pixels.
std::shared_ptr<Atlas> frameAtlas(AtlasLibrary& atlases) {
    // Five boxes of 16 pixels side by side make the 80 pixels of width; box s starts at x = 16 *
    // s.
    auto img = std::make_shared<Image>(80, 16, Rgba{0, 0, 0, 0});
    const Rgba edges[] = {{90, 60, 30, 255}, {120, 40, 30, 255}, {60, 60, 70, 255}, {30, 90, 160, 255}, {40, 40, 40, 255}};
    const Rgba fills[] = {{230, 215, 180, 255}, {200, 80, 50, 255}, {150, 150, 160, 255}, {240, 230, 200, 255}, {70, 70, 70, 255}};
    for (int s = 0; s < 5; ++s)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // The border is 3 pixels wide and lies inside the 5-pixel slices, so stretching a
                // sprite repeats only the plain 6-pixel middle and the border keeps its thickness.
                const bool edge = x < 3 || y < 3 || x > 12 || y > 12;
                img->setPixel(s * 16 + x, y, edge ? edges[s] : fills[s]);
            }
    auto atlas = atlases.buildFromImage("FrameWork", "frame", img);
    const char* names[] = {"button", "500010", "500011", "bar"};
    // Box 0 is the window and is added separately below, so names are shifted by one: s = 2 takes
    // names[1], "500010", at x = 32.
    for (int s = 1; s < 5; ++s) atlas->addSprite({names[s - 1], s * 16, 0, 16, 16, 5, 5, 5, 5});
    atlas->addSprite({"frame", 0, 0, 16, 16, 5, 5, 5, 5});
    return atlas;
}

std::shared_ptr<com::oru::data::ScenePrefabItem> frameRow() {
    auto row = std::make_shared<com::oru::data::ScenePrefabItem>();
    row->setId(60005);
    row->setTitle(std::string("武将招募"));
    auto tabs = std::make_shared<std::vector<std::shared_ptr<com::oru::data::NavipaneItem>>>();
    const char* titles[] = {"属性", "技能", "兵法"};
    for (int i = 0; i < 3; ++i) {
        auto tab = std::make_shared<com::oru::data::NavipaneItem>();
        tab->setIndex(static_cast<std::int16_t>(i + 1));
        tab->setTitle(std::string(titles[i]));
        tab->setEventId(i + 1);
        tabs->push_back(tab);
    }
    row->setNavipanes(tabs);
    // Tab indices start at 1, so 2 checks the second tab, "技能".
    row->setNavipaneIndex(2);
    row->setShowProperties(std::make_shared<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{1, 2}));
    row->setHelp(std::string("help"));
    return row;
}

}  // namespace

// The frame template filled from a row with a title and three tabs, the
// second checked, drawn with the software renderer and compared with its
// golden picture. TK_UPDATE_GOLDEN=1 writes the picture instead.
TEST(FrameGolden, TitleAndTabsMatchThePicture) {
    FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.open(&error)) << error;
    tk::test::TestApp t;
    t.app().setScreenSize(800, 480);
    t.app().setClearColor({0.1f, 0.1f, 0.1f, 1});
    ui::registerUIClasses(t.classes());
    framework::registerWidgetClasses(t.classes());
    RecordingRenderer recorder;
    AtlasLibrary atlases;
    // The system works with the app, recorder, fonts and atlases, so it is declared after them and
    // destroyed before them.
    ui::UISystem system(t.app(), recorder, fonts, atlases);
    // The atlas is ready before the template that shows its sprites is instantiated, and this
    // pointer keeps it alive to the end of the test.
    auto atlas = frameAtlas(atlases);

    Node& root = t.scene().createRoot("UI Root");
    // The height equals the 480 rows of the screen. Changing one without the other would rescale
    // the panel.
    root.addComponent<ui::UIRoot>().manualHeight = 480;
    Node* frameNode = t.templates().instantiate("Prefabs/widgets/FrameWork", &root);
    ASSERT_TRUE(frameNode) << t.templates().lastError();
    auto* frame = frameNode->getComponent<com::varn::manager::FrameWorkViewScript>();
    ASSERT_TRUE(frame);
    frame->setConfigure(frameRow());
    t.stepFrames(2);

    const DrawList& list = recorder.last();
    ASSERT_TRUE(list.find("武将招募"));
    for (const char* title : {"属性", "技能", "兵法"}) ASSERT_TRUE(list.find(title)) << title;
    EXPECT_TRUE(list.find("500011")) << "the checked tab's background";
    EXPECT_FALSE(list.find("还原")) << "no revert button without a revert type";
    EXPECT_TRUE(list.find("帮助"));
    // The row has three tabs, so the view at index 3 has nothing to show and must be switched off.
    EXPECT_FALSE(frame->navipanes[3]->node().activeSelf());

    // Runs last, so a failed ASSERT above ends the test before a picture without its title or tabs
    // can be written as the new golden one.
    EXPECT_EQ(tk::test::compareWithGolden(t.app(), std::filesystem::path(TK_WIDGETS_GOLDEN_DIR) / "frame_panel.png"), "");
}
