/*
 * Checks callbacks registered with ui->gui().addPass by running frames and reading the renderer's
 * last draw list or values noted inside the pass. A pass runs during a step, so input and
 * registration come before t.step() and assertions after it. The cases cover draw order, quad
 * lifetime, texture lookup and the input state a pass can read.
 */
#include "UiFixture.h"

#include <filesystem>

#include "platform/render/Image.h"

namespace tk::test {
namespace {

using platform::render::DrawKind;
using platform::render::Rect;

class GuiPass : public UiTest {};

TEST_F(GuiPass, QuadsGoOverTheUiAndLastOneFrame) {
    sprite(*root, "panel", {0, 0, 0}, {400, 300}, false, 50);
    bool drawing = true;
    int runs = 0;
    // The pass holds references to runs and drawing, so the test can stop the quad while the pass
    // keeps running.
    const int id = ui->gui().addPass([&] {
        ++runs;
        if (drawing) ui->gui().drawTexture({10, 20, 40, 40}, "Ui/marker");
    });
    t.step();
    const auto& list = renderer.last();
    ASSERT_GE(list.commands.size(), 2u);
    EXPECT_EQ(list.commands.front().name, "panel");
    const auto& quad = list.commands.back();
    EXPECT_EQ(quad.kind, DrawKind::Placeholder) << "no such texture";
    EXPECT_EQ(quad.name, "Ui/marker");
    EXPECT_EQ(quad.dst, (Rect{10, 20, 40, 40}));

    drawing = false;
    t.step();
    EXPECT_EQ(renderer.last().find("Ui/marker"), nullptr) << "the next frame starts with no quads";
    ui->gui().removePass(id);
    t.step();
    // Three steps but two runs, because the pass was removed before the third.
    EXPECT_EQ(runs, 2);
}

TEST_F(GuiPass, ATextureThatReadsIsDrawnAsItsImage) {
    const auto file = t.assetFolder() / "Ui/marker.png";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(platform::render::savePng(file.string(), platform::render::Image(2, 2)));
    ui->gui().addPass([&] { ui->gui().drawTexture({0, 0, 40, 40}, "Ui/marker"); });
    t.step();
    const auto* quad = renderer.last().find("Ui/marker");
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->kind, DrawKind::Image);
    ASSERT_NE(quad->image, nullptr);
    // The source rectangle is the whole 2 × 2 image, although the quad is 40 × 40.
    EXPECT_EQ(quad->src, (Rect{0, 0, 2, 2}));
}

TEST_F(GuiPass, PassesSeeThisFramesPointerAndTouches) {
    struct Seen {
        bool down, up;
        std::size_t touches;
    };
    std::vector<Seen> seen;
    ui->gui().addPass([&] { seen.push_back({ui->primaryDown(), ui->primaryUp(), ui->touchPhases().size()}); });
    ui->pressAt(-1, {5, 5});
    t.step();
    ui->releaseAt(-1, {5, 5});
    ui->pressAt(0, {9, 9});
    t.step();
    t.step();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].down && !seen[0].up && seen[0].touches == 0);
    EXPECT_TRUE(!seen[1].down && seen[1].up && seen[1].touches == 1);
    // Touch 0 is still held here, yet touchPhases is empty because nothing happened to it in this
    // frame.
    EXPECT_TRUE(!seen[2].down && !seen[2].up && seen[2].touches == 0) << "only this frame's events";
}

}  // namespace
}  // namespace tk::test
