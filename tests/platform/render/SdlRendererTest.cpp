/*
 * Draws small command lists on an offscreen SDL surface and checks single pixels of the result.
 * The usual path is to create the renderer, fill a draw list, present it and read the pixels back;
 * the reading is what makes an offscreen frame get drawn, unless drawing every frame is switched
 * on. Other tests cover PNG files, image comparison, fonts and the rows that make up a polygon.
 * Tests that depend on a system font skip themselves, or their last part, when none can be opened.
 */
#include <cstdlib>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/FontLibrary.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SdlScratch.h"

using namespace platform;
using namespace platform::render;

namespace {
// Only builds a path; the caller creates the file and removes it. Two tests must not use the same
// name, or they would overwrite each other's picture.
std::string tempPng(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("tk_render_") + name + ".png")).string();
}
}  // namespace

TEST(SdlRenderer, OffscreenFillsImagesAndClipping) {
    std::string error;
    auto r = SdlRenderer::createOffscreen(40, 20, nullptr, &error);
    ASSERT_TRUE(r) << error;

    DrawList list;
    list.width = 40;
    list.height = 20;
    // Colours in a draw list are floats from 0 to 1, while image pixels are bytes, so this blue
    // reads back as 0, 0, 255, 255.
    list.clearColor = {0, 0, 1, 1};
    DrawCommand fill;
    fill.kind = DrawKind::Fill;
    fill.dst = {0, 0, 10, 10};
    fill.color = {1, 0, 0, 1};
    list.commands.push_back(fill);

    auto img = std::make_shared<Image>(2, 1);
    img->setPixel(0, 0, {0, 255, 0, 255});
    img->setPixel(1, 0, {255, 255, 255, 255});
    DrawCommand pic;
    pic.kind = DrawKind::Image;
    pic.image = img;
    // Takes only the green left pixel of the two. White showing up in the drawn square would mean
    // that the source rectangle was ignored.
    pic.src = {0, 0, 1, 1};
    pic.dst = {20, 0, 10, 10};
    list.commands.push_back(pic);

    DrawCommand clipped = fill;
    clipped.dst = {0, 10, 40, 10};
    clipped.clipped = true;
    // The fill spans x 0 to 40 but the clip starts at 30, so only the last ten columns turn red.
    clipped.clip = {30, 0, 10, 20};
    list.commands.push_back(clipped);
    DrawCommand clippedPic = pic;
    clippedPic.image = std::make_shared<Image>(4, 4, Rgba{0, 255, 0, 255});
    clippedPic.src = {0, 0, 4, 4};
    clippedPic.dst = {10, 10, 10, 10};
    clippedPic.clipped = true;
    // The picture covers x 10 to 20 and the clip begins at 15. Column 12 therefore keeps the
    // background and column 17 is green, which checks clipping for images as well as for fills.
    clippedPic.clip = {15, 0, 20, 20};
    list.commands.push_back(clippedPic);

    r->present(list);
    const Image out = r->readPixels();
    EXPECT_EQ(out.pixel(5, 5), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(out.pixel(25, 5), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(out.pixel(15, 5), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(out.pixel(5, 15), (Rgba{0, 0, 255, 255}));   // outside the clip
    EXPECT_EQ(out.pixel(35, 15), (Rgba{255, 0, 0, 255}));  // inside the clip
    EXPECT_EQ(out.pixel(12, 15), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(out.pixel(17, 15), (Rgba{0, 255, 0, 255}));

    // Grey drawing mode.
    list.commands = {pic};
    list.commands[0].mode = DrawMode::Gray;
    r->present(list);
    // The source is pure green, so equal channels can only come from the conversion to grey.
    const Rgba g = r->readPixels().pixel(25, 5);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
}

// A resized surface draws at its new size with the pictures it had cached before, and a size
// that cannot be keeps the old one.
TEST(SdlRenderer, AResizedOffscreenSurfaceDrawsAtItsNewSize) {
    std::string error;
    auto r = SdlRenderer::createOffscreen(8, 4, nullptr, &error);
    ASSERT_TRUE(r) << error;
    DrawList list;
    list.clearColor = {0, 0, 1, 1};
    DrawCommand pic;
    pic.kind = DrawKind::Image;
    pic.image = std::make_shared<Image>(1, 1, Rgba{0, 255, 0, 255});
    pic.src = {0, 0, 1, 1};
    pic.dst = {0, 0, 2, 2};
    DrawCommand turned;
    turned.kind = DrawKind::Fill;
    turned.color = {1, 0, 0, 1};
    // A quarter turn about its centre maps a square onto itself, so the expected pixels are those
    // of the unturned box even though the command has an angle.
    turned.angle = 90;
    list.commands = {pic, turned};
    // The list holds copies of the commands, so the box has to be set on the copy; changing the
    // local variable from here on would have no effect on the frame.
    list.commands[1].dst = {4, 0, 2, 2};
    r->present(list);
    ASSERT_EQ(r->readPixels().pixel(1, 1), (Rgba{0, 255, 0, 255}));

    ASSERT_TRUE(r->resize(20, 10, &error)) << error;
    EXPECT_EQ(r->width(), 20);
    EXPECT_EQ(r->height(), 10);
    // This box starts at 16, 6, wholly outside the former 8x4 surface, so drawing or clipping by
    // the old size would lose it.
    list.commands[1].dst = {16, 6, 2, 2};
    r->present(list);
    const Image out = r->readPixels();
    ASSERT_EQ(out.width(), 20);
    ASSERT_EQ(out.height(), 10);
    EXPECT_EQ(out.pixel(1, 1), (Rgba{0, 255, 0, 255})) << "the cached picture is made again for the new surface";
    EXPECT_EQ(out.pixel(17, 7), (Rgba{255, 0, 0, 255})) << "a turned fill past the old edge";
    EXPECT_EQ(out.pixel(10, 8), (Rgba{0, 0, 255, 255}));

    // One bad dimension is enough to refuse the change. The size and the readable frame must both
    // survive the refusal, so the renderer stays usable after it.
    for (auto [w, h] : {std::pair{0, 10}, std::pair{20, -1}}) {
        EXPECT_FALSE(r->resize(w, h, &error)) << w << "x" << h;
        EXPECT_EQ(r->width(), 20);
        EXPECT_EQ(r->readPixels().height(), 10);
    }
}

TEST(SdlRenderer, PngRoundTrip) {
    DrawList list;
    list.width = 8;
    list.height = 6;
    list.clearColor = {0.5f, 0.25f, 1, 1};
    const std::string path = tempPng("roundtrip");
    std::string error;
    ASSERT_TRUE(renderToPng(list, nullptr, path, &error)) << error;
    Image back;
    ASSERT_TRUE(loadPng(path, back, &error)) << error;
    EXPECT_EQ(back.width(), 8);
    // Channels are rounded, not cut off: 0.5 * 255 = 127.5 becomes 128 and 0.25 * 255 = 63.75
    // becomes 64.
    EXPECT_EQ(back.pixel(3, 3), (Rgba{128, 64, 255, 255}));
    std::filesystem::remove(path);

    // Comparing: within the tolerance a pixel counts as the same.
    Image other = back;
    // With a tolerance of 12, the first change of 138 - 128 = 10 counts as equal and the second of
    // 255 - 200 = 55 does not. That leaves one differing pixel and a largest delta of 55.
    other.setPixel(0, 0, {138, 64, 255, 255});
    other.setPixel(1, 0, {128, 64, 200, 255});
    const ImageDiff diff = compareImages(back, other, 12);
    EXPECT_TRUE(diff.sameSize);
    EXPECT_EQ(diff.differingPixels, 1);
    EXPECT_EQ(diff.maxChannelDelta, 55);
    EXPECT_FALSE(compareImages(back, Image(8, 7), 0).sameSize);

    // The file was removed above, so loading fails, and the message has to name the path that was
    // tried.
    EXPECT_FALSE(loadPng(path, back, &error));
    EXPECT_NE(error.find(path), std::string::npos);
}

TEST(FontLibrary, MissingCjkFontFailsWithAClearMessage) {
    FontLibrary fonts;
    std::string error;
    EXPECT_FALSE(fonts.open({"/nonexistent/wqy.ttc"}, {}, &error));
    EXPECT_NE(error.find("no CJK font"), std::string::npos);
    // The message must also list the font files it looked for, as the bare failure would not tell
    // the user where a font was expected.
    EXPECT_NE(error.find("/nonexistent/wqy.ttc"), std::string::npos);
    EXPECT_FALSE(fonts.isOpen());
}

TEST(FontLibrary, SystemFontMeasuresChineseAndLatin) {
    FontLibrary fonts;
    std::string error;
    if (!fonts.open(&error)) GTEST_SKIP() << error;
    const float han = fonts.advance(U'国', 20);
    const float latin = fonts.advance(U'i', 20);
    // A Han character fills about one em, so its advance is close to the font size of 20. The
    // margin of 3 allows for differences between installed fonts.
    EXPECT_NEAR(han, 20, 3);
    EXPECT_GT(latin, 0);
    EXPECT_LT(latin, han);
    // Fractional sizes scale from the whole-pixel face.
    EXPECT_NEAR(fonts.advance(U'国', 10.5f), fonts.advance(U'国', 10) * 1.05f, 1.0f);
    EXPECT_TRUE(fonts.faceFor(U'国', 20));
}

TEST(SdlRenderer, ChangedOrCopiedPicturesAreNotServedFromTheCache) {
    std::string error;
    auto r = SdlRenderer::createOffscreen(4, 4, nullptr, &error);
    ASSERT_TRUE(r) << error;
    auto img = std::make_shared<Image>(1, 1, Rgba{255, 0, 0, 255});
    DrawList list;
    list.width = list.height = 4;
    DrawCommand c;
    c.kind = DrawKind::Image;
    c.image = img;
    c.src = {0, 0, 1, 1};
    c.dst = {0, 0, 4, 4};
    list.commands = {c};
    r->present(list);
    EXPECT_EQ(r->readPixels().pixel(1, 1), (Rgba{255, 0, 0, 255}));
    // The list shares this image by pointer, so the edit reaches the next frame without a new
    // command. A cache that went by the address alone would still show red.
    img->setPixel(0, 0, {0, 0, 255, 255});
    r->present(list);
    EXPECT_EQ(r->readPixels().pixel(1, 1), (Rgba{0, 0, 255, 255}));
    Image copy = *img;
    // A copy needs an identity of its own. If both shared one, the cache could serve the picture
    // of one for the other once their pixels differ.
    EXPECT_NE(copy.id(), img->id());
}

TEST(SdlRenderer, SoftClipEdgesFadeIntoWhatLiesBelow) {
    std::string error;
    auto r = SdlRenderer::createOffscreen(40, 10, nullptr, &error);
    ASSERT_TRUE(r) << error;
    DrawList list;
    list.width = 40;
    list.height = 10;
    list.clearColor = {0, 0, 0, 1};
    DrawCommand c;
    c.kind = DrawKind::Fill;
    c.color = {1, 1, 1, 1};
    c.dst = {0, 0, 40, 10};
    c.clipped = true;
    c.clip = {10, 0, 20, 10};
    // The clip covers x 10 to 30, and the fade runs inwards over 4 pixels from each side. Column
    // 10 is therefore faint, column 12 brighter and column 20 full white, while column 29 mirrors
    // column 10.
    c.softnessX = 4;
    list.commands = {c};
    r->present(list);
    const Image out = r->readPixels();
    EXPECT_EQ(out.pixel(5, 5).r, 0);     // outside
    EXPECT_EQ(out.pixel(20, 5).r, 255);  // inside, past the soft band
    const int edge = out.pixel(10, 5).r, band = out.pixel(12, 5).r;
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, band);
    EXPECT_LT(band, 255);
    EXPECT_NEAR(out.pixel(29, 5).r, edge, 1);  // both sides alike
}

// One placeholder filling a frame of the given size.
DrawList onePlaceholder(int w, int h, Color color, PlaceholderKind kind) {
    // The name, the caption and the flag to show the name keep their defaults; callers set them
    // afterwards on the only command in the list.
    DrawList list;
    list.width = w;
    list.height = h;
    DrawCommand c;
    c.kind = DrawKind::Placeholder;
    c.dst = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    c.color = color;
    c.placeholder = kind;
    list.commands.push_back(c);
    return list;
}

TEST(SdlRenderer, PlaceholdersAreBevelledByKindAndNamedOnlyWhenAsked) {
    FontLibrary fonts;
    std::string error;
    // A missing font does not end the test here, because the bevels need no text. The renderer
    // then gets no font library, and just the last check is skipped.
    const bool haveFonts = fonts.open(&error);
    auto r = SdlRenderer::createOffscreen(200, 40, haveFonts ? &fonts : nullptr, &error);
    ASSERT_TRUE(r) << error;
    auto draw = [&](PlaceholderKind kind, bool showName) {
        DrawList list = onePlaceholder(200, 40, {0.5f, 0.5f, 0.5f, 1}, kind);
        list.commands[0].name = "btn_common";
        list.commands[0].showName = showName;
        r->present(list);
        return r->readPixels();
    };
    // The grey of 0.5 comes out as 128, and the edges are judged as lighter or darker than that.
    const int body = 128;
    struct Case {
        PlaceholderKind kind;
        int bevel;  // pixels of edge on each side
        bool raised;
    };
    for (const Case& c : {Case{PlaceholderKind::Button, 3, true}, Case{PlaceholderKind::Frame, 2, true},
                          Case{PlaceholderKind::Icon, 2, false}, Case{PlaceholderKind::Background, 1, true}}) {
        const Image out = draw(c.kind, false);
        // These are the innermost bevel pixels on the left and right. For a bevel of 3 they lie in
        // columns 2 and 197, so an edge that is too thin fails here and one that is too thick
        // fails in the next check. Raised kinds are light at the top and left and dark opposite;
        // the icon is the other way round and looks sunken.
        const int upper = out.pixel(c.bevel - 1, 20).r, lower = out.pixel(199 - (c.bevel - 1), 20).r;
        EXPECT_EQ(out.pixel(c.bevel, 20).r, body) << static_cast<int>(c.kind) << ": the bevel ends";
        EXPECT_EQ(out.pixel(100, c.bevel - 1).r, upper) << "top like left";
        EXPECT_EQ(out.pixel(100, 39 - (c.bevel - 1)).r, lower) << "bottom like right";
        if (c.raised) {
            EXPECT_GT(upper, body);
            EXPECT_LT(lower, body);
        } else {
            EXPECT_LT(upper, body);
            EXPECT_GT(lower, body);
        }
    }
    // The name is written in the top left corner only when the command asks for it.
    auto inked = [](const Image& img) {
        int n = 0;
        for (int y = 4; y < 16; ++y)
            for (int x = 4; x < 80; ++x) n += img.pixel(x, y).r < 100;
        return n;
    };
    EXPECT_EQ(inked(draw(PlaceholderKind::Button, false)), 0);
    // Skipping at this point does not hide failures recorded by the checks above.
    if (!haveFonts) GTEST_SKIP() << error;
    EXPECT_GT(inked(draw(PlaceholderKind::Button, true)), 10);
}

// A caption is written dark across a light box and light across a dark one.
TEST(SdlRenderer, ACaptionReadsOnLightAndDarkBoxesAlike) {
    FontLibrary fonts;
    std::string error;
    if (!fonts.open(&error)) GTEST_SKIP() << error;
    auto r = SdlRenderer::createOffscreen(120, 40, &fonts, &error);
    ASSERT_TRUE(r) << error;
    // A shade of 0.15 is about 38, so the words must be brighter than 158; a shade of 0.9 is about
    // 230, so they must be darker than 110. The absolute difference lets one threshold serve both.
    for (const float shade : {0.15f, 0.9f}) {
        DrawList list = onePlaceholder(120, 40, {shade, shade, shade, 1}, PlaceholderKind::Background);
        list.commands[0].caption = "武器";
        r->present(list);
        const Image out = r->readPixels();
        // This point lies inside the one-pixel bevel and outside the area searched for words, so
        // it gives the plain box colour.
        const int body = out.pixel(3, 3).r;
        int far = 0;  // pixels of the words that stand well apart from the box
        for (int y = 8; y < 32; ++y)
            for (int x = 30; x < 90; ++x) far += std::abs(out.pixel(x, y).r - body) > 120;
        EXPECT_GT(far, 10) << "box shade " << shade;
    }
}

// Offscreen, a presented frame is drawn only when its pixels are read: a headless run that
// takes no screenshot draws nothing, and one that does sees the last frame presented.
TEST(SdlRenderer, OffscreenFramesAreDrawnOnlyWhenRead) {
    std::string error;
    auto r = SdlRenderer::createOffscreen(4, 4, nullptr, &error);
    ASSERT_TRUE(r) << error;
    DrawList list;
    list.width = list.height = 4;
    for (Color c : {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}}) {
        list.clearColor = c;
        r->present(list);
    }
    // Three frames were presented and none drawn; the red and green ones are replaced before
    // anyone reads them and never cost a draw.
    EXPECT_EQ(r->framesDrawn(), 0u);
    EXPECT_EQ(r->readPixels().pixel(2, 2), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(r->framesDrawn(), 1u);
    EXPECT_EQ(r->readPixels().pixel(2, 2), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(r->framesDrawn(), 1u) << "a frame is drawn once";
}

TEST(SdlRenderer, FramesToldToDrawAreDrawnAsTheyArePresented) {
    std::string error;
    auto r = SdlRenderer::createOffscreen(4, 4, nullptr, &error);
    ASSERT_TRUE(r) << error;
    // Turns the waiting off, so both frames count as drawn although only the green one is read.
    r->setDrawEveryFrame(true);
    DrawList list;
    list.width = list.height = 4;
    for (Color c : {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}}) {
        list.clearColor = c;
        r->present(list);
    }
    EXPECT_EQ(r->framesDrawn(), 2u);
    EXPECT_EQ(r->readPixels().pixel(2, 2), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(r->framesDrawn(), 2u) << "reading draws nothing more";
}

TEST(SdlRenderer, PolygonRowsCoverThePixelCentresInsideAndStayOnTheScreen) {
    struct Case {
        const char* what;
        std::vector<SDL_FPoint> pts;
        std::vector<SDL_Rect> rows;
    };
    // A pixel belongs to a row when its centre lies between the edges, with the left edge included
    // and the right one not. In the triangle, the row at height 0.5 runs from 0.5 to 5.5 and takes
    // pixels 0 to 4, five in all. At 1.5 it runs from 1.5 to 4.5 and takes three, and at 2.5 just
    // one.
    const std::vector<Case> cases = {
        {"a square on pixel edges", {{1, 1}, {4, 1}, {4, 3}, {1, 3}}, {{1, 1, 3, 1}, {1, 2, 3, 1}}},
        {"the same square wound the other way", {{1, 3}, {4, 3}, {4, 1}, {1, 1}}, {{1, 1, 3, 1}, {1, 2, 3, 1}}},
        {"a triangle narrowing downwards", {{0, 0}, {6, 0}, {3, 3}}, {{0, 0, 5, 1}, {1, 1, 3, 1}, {2, 2, 1, 1}}},
        {"cut at the screen's edges", {{-5, -5}, {20, -5}, {20, 2}, {-5, 2}},
         {{0, 0, 8, 1}, {0, 1, 8, 1}}},
        {"wholly off the screen", {{20, 20}, {30, 20}, {30, 30}}, {}},
        {"too few points", {{1, 1}, {5, 5}}, {}},
        {"no height", {{1, 2}, {5, 2}, {7, 2}}, {}},
    };
    // Starts with a leftover row and is reused for all cases, so the function must clear its
    // output first, also when a polygon yields no rows.
    std::vector<SDL_Rect> rows{{9, 9, 9, 9}};
    for (const Case& c : cases) {
        polygonRows(c.pts, 8, 6, rows);
        // A wrong count has to stop the test, as the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(rows.size(), c.rows.size()) << c.what;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].x, c.rows[i].x) << c.what << " row " << i;
            EXPECT_EQ(rows[i].y, c.rows[i].y) << c.what << " row " << i;
            EXPECT_EQ(rows[i].w, c.rows[i].w) << c.what << " row " << i;
            EXPECT_EQ(rows[i].h, 1) << c.what << " row " << i;
        }
    }
}

TEST(SdlRenderer, FiguresDrawTheirBodyAndShadowAndNothingOffTheScreen) {
    std::string error;
    auto r = SdlRenderer::createOffscreen(60, 60, nullptr, &error);
    ASSERT_TRUE(r) << error;
    DrawList list;
    list.width = list.height = 60;
    list.clearColor = {1, 1, 1, 1};
    FigureCommand f;
    f.bounds = {20, 10, 20, 40};
    f.color = {1, 0, 0, 1};
    f.facingOnScreen = 0;
    list.figures.push_back(f);
    // A second figure far beyond the 60x60 surface. Were it pulled back to the edge instead of
    // dropped, the white corner checked at 58, 58 would be coloured.
    FigureCommand away = f;
    away.bounds = {500, 500, 20, 40};
    list.figures.push_back(away);
    r->present(list);
    const Image out = r->readPixels();
    EXPECT_EQ(out.pixel(30, 35), (Rgba{255, 0, 0, 255})) << "the torso";
    // The shadow beside the feet: white darkened by a third of black.
    const Rgba shadow = out.pixel(19, 50);
    EXPECT_NEAR(shadow.r, 166, 2);
    EXPECT_EQ(shadow.r, shadow.g);
    EXPECT_EQ(out.pixel(2, 2), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(out.pixel(58, 58), (Rgba{255, 255, 255, 255}));
}

// A figure wider than tall (an aura, a ring) lies flat: a disc within its box, with no head above
// it and no facing marker reaching out of it.
TEST(SdlRenderer, AFlatFigureIsADiscWithinItsBox) {
    std::string error;
    auto r = SdlRenderer::createOffscreen(80, 60, nullptr, &error);
    ASSERT_TRUE(r) << error;
    DrawList list;
    list.width = 80;
    list.height = 60;
    list.clearColor = {1, 1, 1, 1};
    FigureCommand f;
    f.bounds = {10, 30, 60, 12};
    f.color = {0, 0, 1, 1};
    f.facingOnScreen = -90;  // a marker would point up out of the box
    list.figures.push_back(f);
    r->present(list);
    const Image out = r->readPixels();
    // The middle of the box is 10 + 60 / 2 = 40 across and 30 + 12 / 2 = 36 down.
    EXPECT_EQ(out.pixel(40, 36), (Rgba{0, 0, 255, 255})) << "the disc's middle";
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            if (x >= 10 && x < 70 && y >= 30 && y < 42) continue;
            // Asserting ends the test at the first stray pixel, which keeps a misplaced figure
            // from reporting thousands of failures.
            ASSERT_EQ(out.pixel(x, y), (Rgba{255, 255, 255, 255})) << "drawn outside the box at " << x << "," << y;
        }
}
