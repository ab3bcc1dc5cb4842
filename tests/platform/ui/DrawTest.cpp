/*
 * Places widgets in a scene, runs a frame and reads back the draw commands that a recording
 * renderer kept, so what is checked is the list handed to the renderer and not pixels. A change to
 * a node or widget shows up there after the next step, so tests step between changing and looking,
 * and look the command up again after each step. The UI origin falls on screen point (640, 400),
 * with y going up in the UI and down on the screen; expected rectangles give the left and top
 * edge, then the size. Most scenes use sprites without art, which are drawn as placeholders
 * carrying the sprite's name.
 */
#include <algorithm>

#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteCaptions.h"
#include "platform/ui/UIClasses.h"
#include "platform/ui/UiFixture.h"

using namespace platform;
using namespace platform::ui;
using platform::render::DrawKind;

namespace {
class DrawTest : public tk::test::UiTest {
protected:
    // Runs a frame before reading, so a caller can change the scene and ask at once. The names
    // come in draw order, with later ones drawn over earlier ones; a test that doesn't care about
    // the order sorts them.
    std::vector<std::string> names() {
        t.step();
        std::vector<std::string> out;
        for (const auto& c : renderer.last().commands) out.push_back(c.name);
        return out;
    }
};
}  // namespace

TEST_F(DrawTest, OrderIsPanelThenWidgetDepthThenNearerZThenTreeOrder) {
    Node& back = root->createChild("Back");
    // The back panel is made first but has the higher depth. Creation order alone would put its
    // widgets first, so the expected list proves that depth decides.
    back.addComponent<Panel>().depth = 5;
    Node& front = root->createChild("Front");
    front.addComponent<Panel>().depth = 1;
    // Likewise the deeper widget is made before the shallow one and must still come after it.
    sprite(back, "b-deep", {}, {10, 10}, false, 3);
    sprite(back, "b-shallow", {}, {10, 10}, false, 1);
    sprite(front, "f-far", {0, 0, 10}, {10, 10});
    // The smaller z is nearer and is drawn last of the three, on top, although f-later comes after
    // it in the tree. The two at z 10 tie and keep their tree order.
    sprite(front, "f-near", {0, 0, -40}, {10, 10});
    sprite(front, "f-later", {0, 0, 10}, {10, 10});
    EXPECT_EQ(names(), (std::vector<std::string>{"f-far", "f-later", "f-near", "b-shallow", "b-deep"}));
}

TEST_F(DrawTest, MissingArtDrawsAPlaceholderOfItsKindTintedByItsColour) {
    Node& n = sprite(*root, "10033", {100, 50, 0}, {80, 40});
    auto& s = *n.getComponent<Sprite>();
    s.color = {0.5f, 1, 1, 0.5f};
    t.step();
    const auto* c = renderer.last().find("10033");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->kind, DrawKind::Placeholder);
    // The middle (740, 350) less half the size, 40 and 20, gives the corner (700, 330).
    EXPECT_EQ(c->dst, (render::Rect{700, 330, 80, 40}));  // UI (100, 50) is screen (740, 350)
    EXPECT_EQ(c->placeholder, render::PlaceholderKind::Frame);
    const Color expected = render::placeholderColor(render::PlaceholderKind::Frame);
    // The tint multiplies the placeholder's own colour channel by channel, so red is halved and
    // green stays as it was.
    EXPECT_FLOAT_EQ(c->color.r, expected.r * 0.5f);
    EXPECT_FLOAT_EQ(c->color.g, expected.g);
    EXPECT_FLOAT_EQ(c->color.a, 0.5f);
    EXPECT_FALSE(c->showName) << "names are a debugging aid";
    EXPECT_EQ(c->node, "UI Root/10033");

    // A filled sprite shows its share; an empty name shows nothing.
    s.type = 2;
    s.fillAmount = 0.25f;
    t.step();
    // A quarter of the 80 units of width. The sprite's node keeps its scale; the drawn rectangle
    // is what shrinks.
    EXPECT_FLOAT_EQ(renderer.last().find("10033")->dst.w, 20);
    s.spriteName = "";
    t.step();
    // An empty name yields no command at all, not even a placeholder, and this sprite is the one
    // widget in the scene.
    EXPECT_TRUE(renderer.last().commands.empty());
}

TEST_F(DrawTest, APlaceholdersKindFollowsItsPlaceUnlessTheSpriteNamesOne) {
    using render::PlaceholderKind;
    Node& button = sprite(*root, "button", {}, {100, 40}, true);
    Node& back = sprite(button, "back", {}, {100, 40});
    Node& icon = sprite(*root, "icon", {}, {40, 40}, true);
    Node& frame = sprite(*root, "frame", {}, {200, 100});
    // The kind is worked out from the tree when asked, so it can be read before any frame has run.
    EXPECT_EQ(back.getComponent<Sprite>()->placeholderKind(), PlaceholderKind::Button) << "under a collider";
    EXPECT_EQ(icon.getComponent<Sprite>()->placeholderKind(), PlaceholderKind::Icon) << "with its own collider";
    EXPECT_EQ(frame.getComponent<Sprite>()->placeholderKind(), PlaceholderKind::Frame);
    back.getComponent<Sprite>()->placeholder = PlaceholderKind::Background;
    t.step();
    EXPECT_EQ(renderer.last().find("back")->placeholder, PlaceholderKind::Background) << "a named kind wins";
    EXPECT_EQ(renderer.last().find("icon")->placeholder, PlaceholderKind::Icon);

    // In a layout file the kind is a word; another word fails the placement.
    registerUIClasses(t.classes());
    t.writeAsset("templates/Prefabs/Kinds.json",
                 R"({"components": [{"class": "UISprite", "fields": {"placeholder": "background"}}]})");
    Node* placed = t.templates().instantiate("Prefabs/Kinds", root);
    ASSERT_NE(placed, nullptr) << t.templates().lastError();
    EXPECT_EQ(placed->getComponent<Sprite>()->placeholder, PlaceholderKind::Background);
    t.writeAsset("templates/Prefabs/Kinds.json",
                 R"({"components": [{"class": "UISprite", "fields": {"placeholder": "buton"}}]})");
    platform::LogCapture quiet;
    // A word that is not a kind makes the whole placement fail with null instead of falling back
    // to a default, and the error names the class and field, so the bad entry can be found in the
    // layout.
    EXPECT_EQ(t.templates().instantiate("Prefabs/Kinds", root), nullptr);
    EXPECT_NE(t.templates().lastError().find("UISprite.placeholder"), std::string::npos) << t.templates().lastError();
}

TEST(PlaceholderNames, AreShownOnlyWhenTheDebugSettingAsks) {
    // Three cases: the setting on, the setting off, and, for the empty value, not set at all,
    // which must behave like off.
    for (const char* value : {"1", "0", ""}) {
        // Each case builds its own app instead of using the fixture, because the setting has to be
        // in place before the UI system is made.
        tk::test::TestApp t([&](AppSettings& s) {
            if (*value) s.set("debug.placeholderNames", value);
        });
        // Declared before the UI system that is given them, so they are also destroyed after it.
        render::RecordingRenderer renderer;
        render::FixedMeasurer measurer;
        render::AtlasLibrary atlases;
        UISystem ui(t.app(), renderer, measurer, atlases);
        Node& root = t.scene().createRoot("UI Root");
        root.addComponent<UIRoot>();
        Node& n = root.createChild("Back");
        n.setLocalScale({100, 40, 1});
        n.addComponent<Sprite>().spriteName = "btn_common";
        Node& pic = root.createChild("Look");
        pic.setLocalScale({40, 40, 1});
        pic.addComponent<Texture>().texturePath = "Look/none";
        t.step();
        const bool shown = std::string(value) == "1";
        ASSERT_TRUE(renderer.last().find("btn_common"));
        EXPECT_EQ(renderer.last().find("btn_common")->showName, shown) << value;
        EXPECT_EQ(renderer.last().find("Look/none")->showName, shown) << value;
        // The texture has no collider, yet its kind is Icon, whereas a sprite in the same place
        // would be a Frame.
        EXPECT_EQ(renderer.last().find("Look/none")->placeholder, render::PlaceholderKind::Icon);
    }
}

// A caption says what a picture shows: its placeholder carries it whatever the debug setting,
// and a sprite drawn from its art carries none.
TEST_F(DrawTest, ACaptionGoesOnThePlaceholderOnly) {
    Node& missing = sprite(*root, "207", {}, {60, 60}, true);
    missing.getComponent<Sprite>()->caption = "背包";
    auto image = std::make_shared<render::Image>(12, 12, render::Rgba{255, 0, 0, 255});
    auto atlas = atlases.buildFromImage("Icons", "217", image);
    // After the name come the sprite's rectangle in the picture and four border widths, here 0, so
    // it is drawn in one piece.
    atlas->addSprite({"217", 0, 0, 12, 12, 0, 0, 0, 0});
    Node& drawn = sprite(*root, "217", {100, 0, 0}, {60, 60}, true);
    drawn.getComponent<Sprite>()->atlas = "Icons";
    drawn.getComponent<Sprite>()->caption = "酒馆";
    t.step();
    const auto* placeholder = renderer.last().find("207");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->kind, DrawKind::Placeholder);
    EXPECT_EQ(placeholder->caption, "背包");
    EXPECT_FALSE(placeholder->showName);
    const auto* art = renderer.last().find("217");
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->kind, DrawKind::Image);
    // The sprite does have a caption set, but the art speaks for itself and the command leaves it
    // empty.
    EXPECT_EQ(art->caption, "");

    // A shared picture's caption goes on its icon but not on a button's back of the same name,
    // whose own label says what the button does.
    setSpriteCaptions({{"10095", "将魂"}});
    sprite(*root, "10095", {200, 0, 0}, {40, 40}, true);
    Node& button = root->createChild("Button");
    button.addComponent<BoxCollider>();
    Node& back = sprite(button, "10095", {}, {80, 30});
    back.getComponent<Sprite>()->placeholder = render::PlaceholderKind::Button;
    t.step();
    // Two commands share one name here, and a lookup by name gives a single one, so the loop
    // gathers both captions in draw order.
    std::vector<std::string> captions;
    for (const auto& c : renderer.last().commands)
        if (c.name == "10095") captions.push_back(c.caption);
    // The table is shared by the whole program and outlives the fixture. It is emptied before the
    // check, so later tests don't see this caption.
    setSpriteCaptions({});
    EXPECT_EQ(captions, (std::vector<std::string>{"将魂", ""})) << "the icon, then the button's back";

    // A layout names its caption.
    registerUIClasses(t.classes());
    t.writeAsset("templates/Prefabs/Captioned.json",
                 R"({"components": [{"class": "UISprite", "fields": {"spriteName": "x", "caption": "铜钱"}}]})");
    Node* placed = t.templates().instantiate("Prefabs/Captioned", root);
    ASSERT_NE(placed, nullptr) << t.templates().lastError();
    EXPECT_EQ(placed->getComponent<Sprite>()->caption, "铜钱");
}

TEST_F(DrawTest, RealAtlasSpritesSliceAndHaveGreyTwins) {
    auto image = std::make_shared<render::Image>(12, 12, render::Rgba{255, 0, 0, 255});
    auto atlas = atlases.buildFromImage("Frames", "frame", image);
    // The four border widths of 4 leave a 4 by 4 middle in the 12 by 12 picture.
    atlas->addSprite({"frame", 0, 0, 12, 12, 4, 4, 4, 4});
    Node& n = sprite(*root, "frame", {}, {100, 60});
    auto& s = *n.getComponent<Sprite>();
    s.atlas = "Frames";
    // Type 1 is the sliced kind: corners keep their size while edges and middle stretch, which
    // makes nine commands, row by row from the top left.
    s.type = 1;
    t.step();
    const auto& cmds = renderer.last().commands;
    ASSERT_EQ(cmds.size(), 9u);
    EXPECT_EQ(cmds[0].kind, DrawKind::Image);
    // The sprite's corner lies at (640 - 50, 400 - 30), and the border keeps its own 4 by 4 size.
    EXPECT_EQ(cmds[0].dst, (render::Rect{590, 370, 4, 4}));
    // The fifth piece is the middle: 4 in from the corner, and 100 - 8 by 60 - 8 in size.
    EXPECT_EQ(cmds[4].dst, (render::Rect{594, 374, 92, 52}));

    s.makePixelPerfect();
    // Pixel perfect means the size of the sprite in its picture, which replaces the 100 by 60 set
    // above.
    EXPECT_EQ(n.localScale(), (Vec3{12, 12, 1}));

    atlases.grayTwinOf(atlas);
    s.setGray(true);
    t.step();
    EXPECT_EQ(renderer.last().commands[0].mode, render::DrawMode::Gray);
    s.setGray(false);
    // Turning grey off has to bring back the very same atlas object.
    EXPECT_EQ(s.atlasObject(), atlas);
}

TEST_F(DrawTest, PanelsMultiplyAlphaAndClipTheirWidgets) {
    Node& p = root->createChild("Panel");
    auto& panel = p.addComponent<Panel>();
    panel.alpha = 0.5f;
    panel.setClipping(Clipping::SoftClip);
    panel.setClipRange({0, 0, 200, 100});
    panel.clipSoftness = {4, 4, 0};
    // The inner panel sets no clipping of its own. Its widget must still carry the window of the
    // outer panel and the alpha of both.
    Node& inner = p.createChild("Inner");
    auto& innerPanel = inner.addComponent<Panel>();
    innerPanel.alpha = 0.5f;
    auto& w = *sprite(inner, "in", {}, {10, 10}).getComponent<Sprite>();
    w.color.a = 0.8f;
    sprite(p, "away", {0, 500, 0}, {10, 10});  // wholly outside the window
    t.step();
    const auto* c = renderer.last().find("in");
    ASSERT_TRUE(c);
    // 0.8 of the widget times 0.5 for each of the two panels.
    EXPECT_FLOAT_EQ(c->color.a, 0.2f);
    EXPECT_TRUE(c->clipped);
    // The clip range is given as middle and size: (640 - 100, 400 - 50) is the corner. Moving the
    // middle 100 to the right, as below, moves the corner from 540 to 640.
    EXPECT_EQ(c->clip, (render::Rect{540, 350, 200, 100}));
    EXPECT_FLOAT_EQ(c->softnessX, 4);
    EXPECT_FALSE(renderer.last().find("away"));

    // Moving the clip range moves the window.
    panel.setClipRange({100, 0, 200, 100});
    t.step();
    EXPECT_EQ(renderer.last().find("in")->clip, (render::Rect{640, 350, 200, 100}));
    panel.alpha = 0;
    t.step();
    // With a panel alpha of 0 the widget is left out of the list altogether, not drawn with zero
    // alpha.
    EXPECT_FALSE(renderer.last().find("in"));
}

TEST_F(DrawTest, InactiveDisabledAndCulledWidgetsAreLeftOut) {
    Node& a = sprite(*root, "a", {}, {10, 10});
    Node& b = sprite(*root, "b", {}, {10, 10});
    Node& c = sprite(*root, "c", {}, {10, 10});
    // Two separate ways to hide: a loses its whole node, b just its sprite component.
    a.setActive(false);
    b.getComponent<Sprite>()->setEnabled(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"c"}));
    const int dialog = Layers::nameToLayer("Dialog");
    c.setLayer(dialog);
    auto& cam = root->createChild("Camera").addComponent<UICamera>();
    // A layer is an index and the mask a set of bits, hence the conversion. The camera first sees
    // another layer than the one c is on, so nothing is left to draw.
    cam.setCullingMask(Layers::mask(Layers::nameToLayer("Notice")));
    EXPECT_TRUE(names().empty());
    cam.setCullingMask(Layers::mask(dialog));
    EXPECT_EQ(names(), (std::vector<std::string>{"c"}));
}

TEST_F(DrawTest, LabelsDrawColouredRunsAlignedByPivot) {
    Node& n = root->createChild("Title");
    n.setLocalScale({20, 20, 1});
    auto& label = n.addComponent<Label>();
    label.text = "[ffff00]黄金[-] x5\n合计";
    label.pivot = static_cast<int>(Pivot::Right);
    label.effect = static_cast<int>(LabelEffect::Outline);
    t.step();
    // The command is named after the text as shown, with the colour codes taken out.
    const auto* c = renderer.last().find("黄金 x5\n合计");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->kind, DrawKind::Text);
    EXPECT_FLOAT_EQ(c->fontSize, 20);
    // The fixed measurer gives a Chinese character the full 20 and the others 10, so the first
    // line is 40 + 30 = 70 wide, and two lines are 40 high. The right pivot puts the right edge at
    // x 640 and centres the height on 400.
    EXPECT_EQ(c->dst, (render::Rect{640 - 70, 380, 70, 40}));
    // A run ends where the colour or the line changes: the yellow word, the rest of the first
    // line, the second line.
    ASSERT_EQ(c->runs.size(), 3u);
    EXPECT_EQ(c->runs[0].text, "黄金");
    EXPECT_EQ(c->runs[0].color, (Color{1, 1, 0, 1}));
    EXPECT_EQ(c->runs[1].text, " x5");
    // The second line is 40 wide, so it starts at 70 - 40.
    EXPECT_FLOAT_EQ(c->runs[2].x, 30);  // right-aligned second line
    EXPECT_FLOAT_EQ(c->runs[2].y, 20);
    EXPECT_EQ(c->effect, render::TextEffect::Outline);

    label.markup = false;  // another player's text: the codes are taken out and colour nothing
    label.text = "[ff0000]hi";
    t.step();
    const auto* plain = renderer.last().find("hi");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(renderer.last().find("[ff0000]hi"));
    ASSERT_EQ(plain->runs.size(), 1u);
    EXPECT_EQ(plain->runs[0].text, "hi");
}

TEST_F(DrawTest, TextureWidgetsShowTheirUvRectAndTakeGreyShadersByName) {
    Node& n = root->createChild("Portrait");
    n.setLocalScale({64, 64, 1});
    auto& tex = n.addComponent<Texture>();
    tex.setTexture(std::make_shared<render::Image>(100, 40));
    tex.setUvRect(0.5f, 0.25f, 0.5f, 0.75f);
    t.step();
    // The picture was set as an object and has no name to search by, so the command is found by
    // its node path.
    const auto* c = renderer.last().findByNode("UI Root/Portrait");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->kind, DrawKind::Image);
    // The left edge is 0.5 * 100 and the height 0.75 * 40. Since v counts from the bottom, the top
    // edge is (1 - 0.25 - 0.75) * 40 = 0.
    EXPECT_EQ(c->src, (render::Rect{50, 0, 50, 30}));  // v from the bottom
    EXPECT_EQ(c->mode, render::DrawMode::Normal);
    tex.shader = "Unlit/Transparent Colored (Gray)";
    t.step();
    EXPECT_EQ(renderer.last().findByNode("UI Root/Portrait")->mode, render::DrawMode::Gray);

    // A missing texture path draws a named placeholder.
    tex.texturePath = "Look/none";
    t.step();
    const auto* p = renderer.last().find("Look/none");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->kind, DrawKind::Placeholder);
}

TEST_F(DrawTest, ACameraOfLargerOrthographicSizeShowsMore) {
    sprite(*root, "s", {100, 0, 0}, {100, 100}, true);
    auto& cam = root->createChild("Camera").addComponent<UICamera>();
    // Everything is scaled by 1 / 1.25 = 0.8, so the position 100 and the size 100 both become 80
    // on the screen.
    cam.orthographicSize = 1.25f;  // as for 4:3 screens, zoomed out
    t.step();
    EXPECT_EQ(renderer.last().find("s")->dst, (render::Rect{640 + 80 - 40, 360, 80, 80}));
    EXPECT_EQ(ui->hitTest({720, 400}), root->findChild("s"));
    // The zoomed box ends at 760 and the unzoomed one would reach 790, so 775 tells whether hit
    // tests use the same zoom as drawing.
    EXPECT_EQ(ui->hitTest({775, 400}), nullptr);  // inside the unzoomed box only
}

TEST_F(DrawTest, AReparentedWidgetDrawsWithItsNewPanel) {
    Node& a = root->createChild("A");
    a.addComponent<Panel>().alpha = 0.5f;
    Node& b = root->createChild("B");
    b.addComponent<Panel>().depth = 9;
    Node& w = sprite(a, "w", {}, {10, 10});
    // This frame ties the widget to panel A, so the move below has an earlier panel to replace.
    t.step();
    EXPECT_FLOAT_EQ(renderer.last().find("w")->color.a, 0.5f);
    w.setParent(&b);
    EXPECT_EQ(w.sendMessage("CheckParent"), 1);  // answered, no error
    t.step();
    EXPECT_FLOAT_EQ(renderer.last().find("w")->color.a, 1);
    EXPECT_EQ(w.getComponent<Sprite>()->panel(), b.getComponent<Panel>());
}

TEST_F(DrawTest, AnAtlasWhoseSpriteShaderIsReplacedByAGreyOneDrawsGrey) {
    auto atlas = atlases.buildFromImage("Look/11600", "11600", std::make_shared<render::Image>(8, 8));
    Node& n = sprite(*root, "11600", {}, {8, 8});
    n.getComponent<Sprite>()->setAtlas(atlas);
    t.step();
    EXPECT_EQ(renderer.last().find("11600")->mode, render::DrawMode::Normal);
    // The shader is changed on the atlas and the sprite is not touched; it must still pick up the
    // change on the next frame.
    atlas->setShader("Unlit/Transparent Colored ETCHalf (Gray)");
    t.step();
    EXPECT_EQ(renderer.last().find("11600")->mode, render::DrawMode::Gray);
}

TEST_F(DrawTest, AMissingAtlasIsLookedUpOnceAndAgainWhenItsNameChanges) {
    Node& n = sprite(*root, "10033", {}, {8, 8});
    auto& s = *n.getComponent<Sprite>();
    s.atlas = "UI/none";
    platform::LogCapture logs;
    s.atlas = "../outside";
    // Three frames with one refusal in the log: a lookup that failed is remembered and not tried
    // again each frame, which would flood the log.
    t.stepFrames(3);
    int refusals = 0;
    for (const auto& line : logs.lines()) refusals += line.find("../outside") != std::string::npos;
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(renderer.last().find("10033")->kind, DrawKind::Placeholder);
    auto atlas = atlases.buildFromImage("UI/late", "10033", std::make_shared<render::Image>(4, 4));
    // Giving another name starts a new lookup, so the earlier failure doesn't stick to the sprite.
    s.atlas = "UI/late";
    t.step();
    EXPECT_EQ(renderer.last().find("10033")->kind, DrawKind::Image);
}

// A clip window leaves out the widgets wholly outside it and keeps those that touch it; a
// turned one is left to the renderer. Moving the content moves what is left out.
TEST_F(DrawTest, AClipWindowLeavesOutWhatLiesWhollyOutsideIt) {
    Node& view = root->createChild("View");
    auto& panel = view.addComponent<Panel>();
    panel.setClipping(Clipping::SoftClip);
    panel.setClipRange({0, 0, 200, 100});  // x -100..100, y -50..50
    Node& content = view.createChild("Content");
    // Spans x 90 to 110 and so crosses the window's edge at 100, which is enough to be kept.
    sprite(content, "edge", {100, 0, 0}, {20, 20});
    sprite(content, "below", {0, -80, 0}, {20, 20});
    // Far outside, but turned by 45 degrees, so it stays in the list in all three checks below.
    sprite(content, "turned", {300, 0, 0}, {20, 20}).setLocalEulerAngles({0, 0, 45});
    auto label = [&](const char* text, Vec3 pos) {
        Node& n = content.createChild(text);
        n.setLocalPosition(pos);
        n.setLocalScale({20, 20, 1});
        n.addComponent<Label>().text = text;
    };
    label("near", {0, 0, 0});
    label("far", {0, 200, 0});
    auto drawn = [&] {
        std::vector<std::string> out = names();
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(drawn(), (std::vector<std::string>{"edge", "near", "turned"}));
    // Everything moves up by 80: "below" arrives at y 0, while "edge" and "near" now lie around
    // 80, past the upper edge at 50.
    content.setLocalPosition({0, 80, 0});
    EXPECT_EQ(drawn(), (std::vector<std::string>{"below", "turned"}));
    // "far" goes from 200 to 0 and is the one upright widget left inside.
    content.setLocalPosition({0, -200, 0});
    EXPECT_EQ(drawn(), (std::vector<std::string>{"far", "turned"}));
}

namespace {
// A row sprite that counts how often the draw pass looks at it.
class CountedSprite : public Sprite {
    TK_MESSAGES(CountedSprite, Sprite) {}
    bool drawsWithinRect() const override {
        ++looks;
        return Sprite::drawsWithinRect();
    }

public:
    static inline int looks = 0;
};
}  // namespace

// A long list under a clip window draws what a full walk would, and looks only at the rows
// near the window: its cost follows the rows in view, not the rows it holds.
TEST_F(DrawTest, ALongGridDrawsOnlyTheRowsNearItsClipWindow) {
    Node& view = root->createChild("View");
    auto& panel = view.addComponent<Panel>();
    panel.setClipping(Clipping::SoftClip);
    panel.setClipRange({0, 0, 400, 300});  // y -150..150: about five rows of 60
    Node& list = view.createChild("List");
    list.setLocalPosition({0, 120, 0});
    auto& grid = list.addComponent<Grid>();
    grid.cellHeight = 60;
    grid.maxPerLine = 1;
    // Sorting goes by name, and the names count down as the rows are made, so the last row made,
    // Row95000, gets the top cell. The zero padding keeps text order and number order the same.
    grid.sorted = true;
    for (int i = 0; i < 5000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Row%05d", 99999 - i);  // placed in reverse order of creation
        // The outer node is the cell the grid places; the inner one carries the size and the
        // sprite. Both have the same name, so a drawn name also identifies the row.
        Node& row = list.createChild(name);
        Node& n = row.createChild(name);
        n.setLocalScale({380, 56, 1});
        n.addComponent<CountedSprite>().spriteName = name;
    }
    auto drawn = [&] {
        std::vector<std::string> out = names();
        std::sort(out.begin(), out.end());
        return out;
    };
    // Gives the names expected for a range of cells, both ends included: cell i holds Row(95000 +
    // i), so rows(0, 4) is Row95000 to Row95004, already sorted.
    auto rows = [](int first, int last) {
        std::vector<std::string> out;
        char name[16];
        for (int i = first; i <= last; ++i) {
            std::snprintf(name, sizeof name, "Row%05d", 99999 - 4999 + i);
            out.push_back(name);
        }
        return out;
    };
    // Row i lies at y 120 - 60 * i. Row 4 spans -148 to -92 and is inside; row 5 begins at -152,
    // just below the edge at -150, so exactly five rows are drawn.
    EXPECT_EQ(drawn(), rows(0, 4)) << "the first rows, placed from the top";
    // Reset after the first frame, so that the layout and first walk don't count.
    CountedSprite::looks = 0;
    drawn();
    // 5 + 2 + 2 makes nine; the limit of 12 leaves a little room but would fail at once if all
    // 5000 rows were looked at.
    EXPECT_LE(CountedSprite::looks, 12) << "five rows in view and the two beyond each edge";

    // Scrolled far down: the rows there.
    list.setLocalPosition({0, 120 + 60 * 3000, 0});
    EXPECT_EQ(drawn(), rows(3000, 3004));
    // A row moved by hand into the window is drawn (the grid no longer vouches for its children).
    Node& stray = *list.child(0);  // placed last
    // Cell 3002 is in the middle of the window, so the stray lies on top of the row that belongs
    // there and both must be drawn.
    stray.setLocalPosition({0, -60 * 3002, 0});
    auto withStray = rows(3000, 3004);
    withStray.push_back(stray.name());
    std::sort(withStray.begin(), withStray.end());
    EXPECT_EQ(drawn(), withStray);
    // Laid out again, the list is walked by its cells once more.
    grid.reposition();
    EXPECT_EQ(drawn(), rows(3000, 3004));
    CountedSprite::looks = 0;
    drawn();
    EXPECT_LE(CountedSprite::looks, 12);
}
