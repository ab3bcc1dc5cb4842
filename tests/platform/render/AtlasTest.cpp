/*
 * Tests the way from atlas files on disk to drawable quads: loading and sharing atlases, their
 * grey twins, placeholder colours, cutting sprites into quads and choosing shaders. The library
 * tests first write a small PNG with its JSON description into a temporary directory, then load it
 * through a library rooted there. The geometry and shader tests work in memory alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/render/Atlas.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteGeometry.h"

using namespace platform;
using namespace platform::render;

namespace {

// Owns a directory for the length of one test and removes it with all its contents at the end.
// Pass it by reference: the destructor of a copy would delete the files while the original is
// still in use.
class TempDir {
public:
    TempDir() {
        // The running test's name is part of the path. There is no current test info outside a
        // running test, so an instance must be created inside one.
        m_path = std::filesystem::temp_directory_path() /
                 ("tk_atlas_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() { std::filesystem::remove_all(m_path); }
    std::string path() const { return m_path.string(); }
    void write(const std::string& name, const std::string& text) const {
        // An output stream does not create missing directories, so they have to exist before it
        // opens the file.
        std::filesystem::create_directories((m_path / name).parent_path());
        std::ofstream(m_path / name) << text;
    }

private:
    std::filesystem::path m_path;
};

// Describes five sprites on an 8x4 image, of which the first two are valid. "outside" ends at 6 +
// 4 = 10, past the width of 8. "overflow" has an x and a width whose sum does not fit in 32 bits.
// "fat-border" asks for 3 + 3 = 6 pixels of border in a width of 4.
void writeAtlas(const TempDir& dir, const std::string& name) {
    Image img(8, 4, {200, 10, 10, 255});
    std::filesystem::create_directories(std::filesystem::path(dir.path() + "/" + name).parent_path());
    ASSERT_TRUE(savePng(dir.path() + "/" + name + ".png", img));
    const std::string base = std::filesystem::path(name).filename().string();
    dir.write(name + ".atlas.json",
              R"({"image": ")" + base + R"(.png", "sprites": [
                   {"name": "500011", "x": 0, "y": 0, "w": 4, "h": 4, "left": 1, "right": 1, "top": 1, "bottom": 1},
                   {"name": "10033", "x": 4, "y": 0, "w": 4, "h": 4},
                   {"name": "outside", "x": 6, "y": 0, "w": 4, "h": 4},
                   {"name": "overflow", "x": 2147483647, "y": 0, "w": 2147483647, "h": 4},
                   {"name": "fat-border", "x": 0, "y": 0, "w": 4, "h": 4, "left": 3, "right": 3}]})");
}

}  // namespace

TEST(AtlasLibrary, LoadsFromTheRootsInOrderAndDropsBadSprites) {
    TempDir dir;
    writeAtlas(dir, "UI/common");
    // The first root does not exist, so the lookup has to move on to the second.
    AtlasLibrary lib({dir.path() + "/missing", dir.path()});
    auto atlas = lib.get("UI/common");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->spriteNames(), (std::vector<std::string>{"500011", "10033"}));
    ASSERT_TRUE(atlas->sprite("500011"));
    EXPECT_TRUE(atlas->sprite("500011")->hasBorder());
    EXPECT_EQ(atlas->image()->width(), 8);
    EXPECT_FALSE(lib.get("UI/none"));
}

TEST(AtlasLibrary, SharedWhileHeldAndGoneAfter) {
    TempDir dir;
    writeAtlas(dir, "a");
    AtlasLibrary lib({dir.path()});
    auto first = lib.get("a");
    auto second = lib.get("a");
    EXPECT_EQ(first, second);
    // Two outside holders give a count of 2: the library's own record is not counted and does not
    // keep the atlas alive.
    EXPECT_EQ(lib.useCount("a"), 2);
    first.reset();
    second.reset();
    EXPECT_EQ(lib.useCount("a"), 0);

    // A single picture becomes an atlas with one sprite and is counted under the name given here,
    // just like a loaded one.
    auto portrait = lib.buildFromImage("Look/11600", "11600", std::make_shared<Image>(2, 2));
    EXPECT_EQ(lib.useCount("Look/11600"), 1);
    EXPECT_EQ(portrait->spriteNames(), (std::vector<std::string>{"11600"}));
}

TEST(AtlasLibrary, RefusesNamesThatLeaveTheRoots) {
    TempDir dir;
    writeAtlas(dir, "inner/a");
    AtlasLibrary lib({dir.path() + "/inner"});
    // "../inner/a" and "./a" would lead to a file that exists, so an empty result shows that the
    // name was refused rather than not found.
    for (const char* bad : {"../inner/a", "/etc/a", "x/../a", "a\\b", "", "./a"}) {
        EXPECT_FALSE(isSafeResourceName(bad)) << bad;
        EXPECT_FALSE(lib.get(bad)) << bad;
    }
    EXPECT_TRUE(isSafeResourceName("Look/look2-atlas"));
    EXPECT_TRUE(lib.get("a"));
}

TEST(AtlasLibrary, GreyTwinIsLinkedBothWays) {
    TempDir dir;
    writeAtlas(dir, "a");
    AtlasLibrary lib({dir.path()});
    auto color = lib.get("a");
    auto gray = lib.grayTwinOf(color);
    ASSERT_TRUE(gray);
    EXPECT_TRUE(gray->isGray());
    EXPECT_FALSE(color->isGray());
    EXPECT_EQ(color->grayTwin(), gray);
    EXPECT_EQ(lib.colorTwinOf(gray), color);
    // Asking for the grey twin of a grey atlas gives the same atlas back, so no chain of twins can
    // grow.
    EXPECT_EQ(lib.grayTwinOf(gray), gray);
    // The source pixel is 200, 10, 10; equal channels show that the picture itself was converted,
    // not merely flagged.
    const Rgba px = gray->image()->pixel(0, 0);
    EXPECT_EQ(px.r, px.g);
    EXPECT_EQ(px.g, px.b);
    EXPECT_EQ(gray->spriteNames(), color->spriteNames());
}

TEST(Placeholder, ColourIsStablePerNameAndReadable) {
    EXPECT_EQ(placeholderColor("10033"), placeholderColor("10033"));
    EXPECT_NE(placeholderColor("10033"), placeholderColor("10034"));
    for (const char* n : {"", "a", "500011", "Look/11600"}) {
        const Color c = placeholderColor(n);
        // The sum keeps placeholders from being too dark to see, even for an empty name.
        EXPECT_GT(c.r + c.g + c.b, 1.0f) << n;
        EXPECT_FLOAT_EQ(c.a, 1.0f);
    }
}

TEST(SpriteGeometry, SlicedKeepsCornersAndStretchesTheMiddle) {
    SpriteData s{"frame", 10, 20, 30, 30, 10, 10, 10, 10};
    SpriteShape shape;
    shape.type = SpriteType::Sliced;
    auto quads = spriteQuads({0, 0, 100, 50}, s, shape);
    ASSERT_EQ(quads.size(), 9u);
    // Quads run row by row: 0 is the top left corner, 4 the middle and 8 the bottom right. The
    // middle takes what the borders leave, 100 - 20 = 80 by 50 - 20 = 30, from a source patch of
    // 10 by 10.
    EXPECT_EQ(quads[0].dst, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(quads[0].src, (Rect{10, 20, 10, 10}));
    EXPECT_EQ(quads[4].dst, (Rect{10, 10, 80, 30}));
    EXPECT_EQ(quads[4].src, (Rect{20, 30, 10, 10}));
    EXPECT_EQ(quads[8].dst, (Rect{90, 40, 10, 10}));

    // Smaller than its borders: the borders shrink to fit, nothing inverts.
    quads = spriteQuads({0, 0, 10, 10}, s, shape);
    // Borders of 10 + 10 do not fit in 10 pixels; unshrunk, the middle would be -10 wide.
    for (const auto& q : quads) {
        EXPECT_GT(q.dst.w, 0);
        EXPECT_GT(q.dst.h, 0);
    }
}

TEST(SpriteGeometry, FilledCutsDestinationAndSourceAlike) {
    SpriteData s{"bar", 0, 0, 100, 10};
    SpriteShape shape;
    shape.type = SpriteType::Filled;
    struct Case {
        FillDirection dir;
        bool invert;
        float amount;
        Rect dst, src;
    } cases[] = {
        {FillDirection::Horizontal, false, 0.25f, {0, 0, 50, 20}, {0, 0, 25, 10}},
        {FillDirection::Horizontal, true, 0.25f, {150, 0, 50, 20}, {75, 0, 25, 10}},
        {FillDirection::Vertical, false, 0.5f, {0, 10, 200, 10}, {0, 5, 100, 5}},
        {FillDirection::Horizontal, false, 3.0f, {0, 0, 200, 20}, {0, 0, 100, 10}},
    };
    // An amount of 0.25 keeps 50 of 200 pixels on screen and 25 of 100 in the source, so the
    // picture is cut, not squeezed. Inverted, the far end stays, starting at 150 and 75. The plain
    // vertical fill keeps the lower half, and an amount of 3 is held to 1.
    for (const auto& c : cases) {
        shape.fillDirection = c.dir;
        shape.invertFill = c.invert;
        shape.fillAmount = c.amount;
        auto quads = spriteQuads({0, 0, 200, 20}, s, shape);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].dst, c.dst);
        EXPECT_EQ(quads[0].src, c.src);
    }
    // An empty bar yields no quad at all rather than one of zero width.
    shape.fillAmount = 0;
    EXPECT_TRUE(spriteQuads({0, 0, 200, 20}, s, shape).empty());
}

TEST(Shaders, GreyTwinsByNameAndUnknownNames) {
    ShaderRegistry reg;
    for (const char* base : {"Unlit/Transparent Colored", "Unlit/Transparent Colored ETC",
                             "Unlit/Transparent Colored ETCHalf"}) {
        const Shader* color = reg.find(base);
        ASSERT_TRUE(color) << base;
        const Shader* gray = reg.grayTwin(color);
        EXPECT_EQ(gray->name, std::string(base) + " (Gray)");
        EXPECT_EQ(gray->mode, DrawMode::Gray);
        // Shaders are compared by pointer, so following both links must lead back to the same
        // object, not an equal one.
        EXPECT_EQ(reg.colorTwin(gray), color);
    }
    EXPECT_FALSE(reg.find("Nope/Shader"));
    const Shader* other = reg.find("Rotating Texture");
    // A shader without a grey version is its own twin, which saves callers a null check.
    EXPECT_EQ(reg.grayTwin(other), other);

    Material m(reg.find("Unlit/Transparent Colored"));
    EXPECT_EQ(m.drawMode(), DrawMode::Normal);
    // The property alone switches the mode; the material's shader stays the same.
    m.setFloat("_Gray", 1);
    EXPECT_EQ(m.drawMode(), DrawMode::Gray);
    EXPECT_EQ(m.renderQueue(), 3000);
    m.setRenderQueue(8500);
    EXPECT_EQ(m.renderQueue(), 8500);
}
