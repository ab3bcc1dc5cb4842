#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/Golden.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIClasses.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "support/TestApp.h"

using namespace platform;
using namespace platform::render;

namespace {

// A 16 × 16 frame: a dark 5-pixel border around a light centre.
std::shared_ptr<Image> frameImage() {
    auto img = std::make_shared<Image>(16, 16, Rgba{40, 60, 120, 255});
    for (int y = 5; y < 11; ++y)
        for (int x = 5; x < 11; ++x) img->setPixel(x, y, {225, 215, 190, 255});
    return img;
}

struct GoldenCase {
    const char* templatePath;
    const char* golden;
    int width, height;
};

}  // namespace

// Renders a test layout with the software renderer and compares it with its
// golden picture. TK_UPDATE_GOLDEN=1 writes the picture instead.
TEST(Golden, TestLayoutsMatchTheirPictures) {
    FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.open(&error)) << error;

    const GoldenCase cases[] = {
        {"test/Golden", "test_layout.png", 320, 240},
    };
    for (const auto& c : cases) {
        tk::test::TestApp t;
        t.app().setScreenSize(c.width, c.height);
        t.app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        ui::registerUIClasses(t.classes());
        RecordingRenderer recorder;
        AtlasLibrary atlases;
        ui::UISystem system(t.app(), recorder, fonts, atlases);
        auto frame = atlases.buildFromImage("GoldenFrame", "frame", frameImage());
        frame->addSprite({"frame", 0, 0, 16, 16, 5, 5, 5, 5});

        Node& root = t.scene().createRoot("UI Root");
        root.addComponent<ui::UIRoot>().manualHeight = c.height;
        Node* layout = t.templates().instantiate(c.templatePath, &root);
        ASSERT_TRUE(layout) << t.templates().lastError();
        t.stepFrames(2);

        // What the picture must show, checked on the draw list first.
        const DrawList& list = recorder.last();
        const DrawCommand* title = list.find("三国英雄 VIP5 战力");
        ASSERT_TRUE(title) << c.templatePath;
        ASSERT_GE(title->runs.size(), 3u);
        EXPECT_EQ(title->runs[0].color, (Color{1, 0.8f, 0, 1}));
        // The grid sorts i1, i2, i3 by name: two on the first line, one below.
        const DrawCommand* i1 = list.find("10031");
        const DrawCommand* i2 = list.find("10032");
        const DrawCommand* i3 = list.find("10033");
        ASSERT_TRUE(i1 && i2 && i3);
        EXPECT_LT(i1->dst.x, i2->dst.x);
        EXPECT_EQ(i1->dst.y, i2->dst.y);
        EXPECT_LT(i1->dst.y, i3->dst.y);
        EXPECT_FALSE(list.find("10034"));     // hidden grid child
        EXPECT_FALSE(list.find("row5"));      // below the clip window
        ASSERT_TRUE(list.find("row4"));       // partly inside it
        EXPECT_TRUE(list.find("row4")->clipped);

        EXPECT_EQ(tk::test::compareWithGolden(t.app(), std::filesystem::path(TK_GOLDEN_DIR) / c.golden), "");
    }
}
