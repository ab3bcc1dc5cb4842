// The soul stone screen with two worn stones that reach the two-stone bonus and two bag stacks,
// drawn through the SDL backend and compared with its golden picture. TK_UPDATE_GOLDEN=1 writes
// the picture instead.

#include "SoulStoneFixture.h"

#include <filesystem>

#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

class SoulStoneGoldenTest : public SoulStoneTest {};

TEST_F(SoulStoneGoldenTest, TwoWornStonesAndTheBag) {
    platform::render::FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.open(&error)) << error;
    app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
    ui.reset();
    ui = std::make_unique<platform::ui::UISystem>(app->app(), renderer, fonts, atlases);
    app->useUi(*ui);
    platform::Node* uiRoot = app->scene().find("UI Root");
    ASSERT_NE(uiRoot, nullptr);
    uiRoot->getComponent<platform::ui::UIRoot>()->manualHeight = 640;

    addGeneral(7);
    addGeneral(9);
    open();
    reply(bag({{1, stone(1, 1, 6, 180)}, {2, stone(2, 5, 5, 150)}}, {{3, stone(3, 3, 3, 60)}, {1, stone(4, 4, 5, 140)}},
              20, 0));
    app->stepFrames(3);

    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_ITEMS_GOLDEN_DIR) / "soul_stones.png"), "");
}

}  // namespace
}  // namespace tk::test
