// The generals roster with a filled list, drawn by the software renderer. TK_UPDATE_GOLDEN=1
// writes the picture instead of comparing.

#include "GeneralsFixture.h"
#include "support/Golden.h"

#include <filesystem>

#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace tk::test {
namespace {

using namespace platform::render;

class GeneralsGoldenTest : public GeneralsTest {};

// Checks the recorded draw list and the star positions before the picture, so a missing name or a
// straying star is reported by name and not just as a difference in pixels.
TEST_F(GeneralsGoldenTest, RosterWithAFilledList) {
    FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.open(&error)) << error;
    // The picture depends on size and background, so both are fixed before the screen loads. The
    // UI root gets the same height of 640 as the screen.
    app->app().setScreenSize(960, 640);
    app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
    RecordingRenderer recorder;
    AtlasLibrary atlases;
    platform::ui::UISystem system(app->app(), recorder, fonts, atlases);
    platform::Node* uiRoot = app->scene().find("UI Root");
    ASSERT_NE(uiRoot, nullptr);
    uiRoot->getComponent<platform::ui::UIRoot>()->manualHeight = 640;

    // Between them the nine generals cover star levels 0 to 5 and types 0 to 6, on cells and on
    // none.
    roster({general(1, 4, "苏定远", 3, 3), general(2, 1, "韩青锋", 2, 1), general(3, 255, "孟长风", 1, 2, "勇"),
            general(4, 255, "周子衡", 5, 5), general(5, 10, "陈伯言", 4, 0), general(6, 255, "吴文远", 0, 1),
            general(7, 255, "郑仲谋", 6, 4), general(8, 255, "王元直", 1, 2), general(9, 255, "冯公瑾", 2, 3)});
    auto* screen = sm->loadScene(screens::kGeneralAdvanced);
    auto* list = listOf(screen);
    ASSERT_NE(list, nullptr);
    settle(list);
    app->stepFrames(3);

    const DrawList& drawn = recorder.last();
    for (const char* shown : {"武将", "苏定远", "冯公瑾", "返回"}) EXPECT_NE(drawn.find(shown), nullptr) << shown;
    // Every lit star stays on its card, five stars too.
    for (const auto& card : list->listItems()) {
        platform::Node* frame = card->spriteBackground ? &card->spriteBackground->node() : nullptr;
        ASSERT_NE(frame, nullptr);
        // The world scale serves as the sprite's width here. A frame centred at 100 with scale 80
        // allows star edges from 60 to 140.
        const float half = frame->lossyScale().x / 2;
        const float centre = frame->position().x;
        for (const auto& star : card->spriteGeneralStar) {
            if (!star || !star->node().activeInHierarchy()) continue;
            const float x = star->node().position().x, r = star->node().lossyScale().x / 2;
            EXPECT_GE(x - r, centre - half) << card->labelName->text;
            EXPECT_LE(x + r, centre + half) << card->labelName->text;
        }
    }
    // The comparison returns a text that is empty on a match, so a failure prints what it has to
    // say.
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_GENERALS_GOLDEN_DIR) / "roster.png"), "");
}

}  // namespace
}  // namespace tk::test
