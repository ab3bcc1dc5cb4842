/*
 * Checks where layout components put their children and how panels, labels and bounds measure
 * them. Grids and tables are called directly or left to the layout pass of a step, while scroll
 * panels and springs need simulated time to reach their target. Positions are local, with y
 * pointing up, so later rows have smaller y values.
 */
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFixture.h"

using namespace platform;
using namespace platform::ui;

namespace {
class LayoutTest : public tk::test::UiTest {};

// Names the active children in reading order, each followed by a space: a, b and c from left to
// right give "a b c ". The y values are compared exactly, so children share a row only if their y
// is identical.
std::string order(const Node& parent) {
    // Children by their placed position: rows top to bottom, then left to right.
    std::vector<const Node*> kids;
    for (Node* c : parent.children())
        if (c->activeSelf()) kids.push_back(c);
    std::stable_sort(kids.begin(), kids.end(), [](const Node* a, const Node* b) {
        const Vec3 p = a->localPosition(), q = b->localPosition();
        return p.y != q.y ? p.y > q.y : p.x < q.x;
    });
    std::string s;
    for (const Node* k : kids) s += k->name() + " ";
    return s;
}
}  // namespace

// Builds a new grid for each row, with children made in the order B2, C1, A10, A02 and C1 hidden.
// Centring shifts the block as a whole: three cells of 100 start at -100, and two lines of two
// start at (-50, 25). The lone B2 on the second line therefore stays in the left column.
TEST_F(LayoutTest, GridRepositionsBySortedNameAndSkipsHiddenChildren) {
    struct Case {
        const char* what;
        int arrangement, perLine;
        bool sorted, hideInactive;
        // Children absent from this list are not checked, which is how the hidden C1 is left out.
        std::vector<std::pair<const char*, Vec3>> expected;
        bool centered = false;
    } cases[] = {
        {"tree order, hidden skipped", 0, 2, false, true,
         {{"B2", {0, 0, 0}}, {"A10", {100, 0, 0}}, {"A02", {0, -50, 0}}}},
        {"sorted by name", 0, 2, true, true,
         {{"A02", {0, 0, 0}}, {"A10", {100, 0, 0}}, {"B2", {0, -50, 0}}}},
        {"vertical, sorted", 1, 2, true, true,
         {{"A02", {0, 0, 0}}, {"A10", {0, -50, 0}}, {"B2", {100, 0, 0}}}},
        {"hidden kept in place", 0, 0, true, false,
         {{"A02", {0, 0, 0}}, {"A10", {100, 0, 0}}, {"B2", {200, 0, 0}}, {"C1", {300, 0, 0}}}},
        {"one line centred on the shown", 0, 0, false, true,
         {{"B2", {-100, 0, 0}}, {"A10", {0, 0, 0}}, {"A02", {100, 0, 0}}}, true},
        {"two lines centred", 0, 2, true, true,
         {{"A02", {-50, 25, 0}}, {"A10", {50, 25, 0}}, {"B2", {-50, -25, 0}}}, true},
    };
    for (const auto& c : cases) {
        Node& gridNode = root->createChild(std::string("Grid ") + c.what);
        auto& grid = gridNode.addComponent<Grid>();
        grid.cellWidth = 100;
        grid.cellHeight = 50;
        grid.arrangement = c.arrangement;
        grid.maxPerLine = c.perLine;
        grid.sorted = c.sorted;
        grid.hideInactive = c.hideInactive;
        grid.centered = c.centered;
        // An off-grid start proves that x and y are overwritten, while z must stay 3.
        for (const char* name : {"B2", "C1", "A10", "A02"}) gridNode.createChild(name).setLocalPosition({7, 7, 3});
        gridNode.findChild("C1")->setActive(false);
        grid.reposition();
        for (const auto& [name, pos] : c.expected)
            EXPECT_EQ(gridNode.findChild(name)->localPosition(), (Vec3{pos.x, pos.y, 3})) << c.what << " " << name;
    }
}

TEST_F(LayoutTest, GridRepositionsInTheLayoutPassWhenAskedAndForgetsDestroyedChildren) {
    Node& gridNode = root->createChild("Grid");
    auto& grid = gridNode.addComponent<Grid>();
    grid.cellWidth = 10;
    grid.sorted = true;
    for (const char* name : {"c", "b", "a"}) gridNode.createChild(name);
    t.step();  // start repositions
    EXPECT_EQ(order(gridNode), "a b c ");
    gridNode.findChild("a")->destroyNow();
    gridNode.createChild("0");
    grid.requestReposition();
    // The request only marks the grid. The new child is still at its default position, and the
    // next step does the work.
    EXPECT_EQ(gridNode.findChild("0")->localPosition(), (Vec3{0, 0, 0}));
    // Left at the origin, "0" would already come first and the order check would pass without any
    // layout.
    gridNode.findChild("0")->setLocalPosition({99, 0, 0});
    t.step();  // the layout pass runs before drawing
    EXPECT_EQ(order(gridNode), "0 b c ");
    EXPECT_FALSE(grid.repositionNow);
}

TEST_F(LayoutTest, TableColumnsTakeTheWidestChild) {
    Node& tableNode = root->createChild("Table");
    auto& table = tableNode.addComponent<Table>();
    table.columns = 2;
    sprite(tableNode, "a", {}, {100, 20});
    sprite(tableNode, "b", {}, {30, 40});
    sprite(tableNode, "c", {}, {50, 10});
    table.reposition();
    // Each child's top left corner at its cell's top left corner.
    EXPECT_EQ(tableNode.findChild("a")->localPosition(), (Vec3{50, -10, 0}));
    // Column 0 is as wide as a, 100, so b is centred at 100 + 15. Row 0 is as high as b, 40, so
    // its centre is at -20.
    EXPECT_EQ(tableNode.findChild("b")->localPosition(), (Vec3{115, -20, 0}));
    // The second row starts at -40, and half of c's height of 10 brings it to -45.
    EXPECT_EQ(tableNode.findChild("c")->localPosition(), (Vec3{25, -45, 0}));
}

TEST_F(LayoutTest, LabelSizeIsItsScaleAndWrapsMixedTextAtItsLineWidth) {
    Node& n = root->createChild("Label");
    n.setLocalScale({20, 20, 1});
    auto& label = n.addComponent<Label>();
    label.text = "[ff0000]获得[-]VIP10奖励";
    label.lineWidth = 100;
    // 获得 (40) + VIP10 (50) fit; 奖励 wraps.
    EXPECT_EQ(label.lineCount(), 2);
    // The colour tags take no room. The widest line is 40 + 50, and two lines of 20 make the
    // height.
    EXPECT_EQ(label.printedSizeUnits(), (Vec2{90, 40}));
    EXPECT_EQ(label.printedSize(), (Vec2{4.5f, 2}));  // local units: times the scale gives UI units

    label.setFontSize(30);  // a bigger text size wraps earlier
    // At size 30 the parts measure 60, 75 and 60, and no two neighbours fit into 100, so each gets
    // its own line.
    EXPECT_EQ(label.lineCount(), 3);

    label.shrinkToFit = true;
    label.maxLineCount = 1;
    label.lineWidth = 120;
    EXPECT_EQ(label.lineCount(), 1);
    EXPECT_LE(label.printedSizeUnits().x, 120);
    // Size 18 gives a width of 117, while 19 would give 123.5.
    EXPECT_FLOAT_EQ(label.processedFontSize(), 18);  // 6.5 em of text in 120 units

    label.shrinkToFit = false;
    label.maxLineCount = 0;
    label.lineWidth = 0;
    for (const char* empty : {"", "\n"}) {
        label.text = empty;
        EXPECT_EQ(label.printedSizeUnits().x, 0) << '"' << empty << '"';
    }
    // The text is still the loop's last value, a lone newline, which counts as two empty lines.
    EXPECT_EQ(label.lineCount(), 2);
}

TEST_F(LayoutTest, BoundsOfASubtreeAndFittedColliders) {
    Node& group = root->createChild("Group");
    group.setLocalPosition({100, 0, 0});
    sprite(group, "a", {0, 0, 0}, {20, 20});
    sprite(group, "b", {50, 30, 0}, {20, 40});
    Node& hidden = sprite(group, "c", {500, 0, 0}, {10, 10});
    hidden.setActive(false);
    // a spans -10 to 10 both ways, b spans 40 to 60 across and 10 to 50 up. The hidden c is left
    // out unless the third argument asks for it, and then its right edge at 505 sets maxX.
    const Bounds b = subtreeBounds(group, group);
    EXPECT_FLOAT_EQ(b.minX, -10);
    EXPECT_FLOAT_EQ(b.maxX, 60);
    EXPECT_FLOAT_EQ(b.minY, -10);
    EXPECT_FLOAT_EQ(b.maxY, 50);
    // Seen from root, the group's own offset of 100 is added to its left edge of -10.
    EXPECT_FLOAT_EQ(subtreeBounds(*root, group).minX, 90);  // relative to another node
    EXPECT_FLOAT_EQ(subtreeBounds(group, group, true).maxX, 505);

    auto& box = addFittedCollider(group);
    EXPECT_EQ(box.center, (Vec3{25, 20, 0}));
    EXPECT_EQ(box.size, (Vec3{70, 60, 0}));
    box.enlarge(1.5f);
    EXPECT_EQ(box.size, (Vec3{105, 90, 0}));
    // This point is 75 from the group's origin. The fitted box ended at 60, but the enlarged one
    // reaches 25 + 52.5 = 77.5.
    EXPECT_EQ(ui->hitTest(at(100 + 25 + 50, 20)), &group);
}

TEST_F(LayoutTest, ScrollPanelSpringsToATargetAndRestrictsWithinBounds) {
    Node& view = root->createChild("View");
    auto& panel = view.addComponent<Panel>();
    panel.setClipping(Clipping::SoftClip);
    panel.setClipRange({0, 0, 200, 100});
    auto& sv = view.addComponent<ScrollView>();
    sv.scale = {0, 1, 0};
    // The rows fill y 50 down to -150 and the window shows 50 to -50, so the view can move from 0
    // to 100 without leaving a gap.
    for (int i = 0; i < 10; ++i) sprite(view, "row" + std::to_string(i), {0, 40.0f - 20 * i, 0}, {200, 20});
    t.step();

    bool finished = false;
    sv.springTo({0, 50, 0}, 8, [&] { finished = true; });
    t.advance(0.2);
    EXPECT_GT(view.localPosition().y, 10);
    EXPECT_LT(view.localPosition().y, 50);
    EXPECT_TRUE(sv.isMoving());
    EXPECT_FALSE(finished);
    t.advance(2);
    EXPECT_TRUE(finished);
    EXPECT_FLOAT_EQ(view.localPosition().y, 50);
    // The clip centre moves against the view, which keeps the window fixed on screen while the
    // content slides.
    EXPECT_FLOAT_EQ(panel.clipCenter.y, -50);
    EXPECT_FALSE(sv.isMoving());

    // Dragged past the top: back inside at once.
    sv.moveRelative({0, -80, 0});
    EXPECT_TRUE(sv.restrictWithinBounds(true));
    EXPECT_FLOAT_EQ(view.localPosition().y, 0);
    EXPECT_FALSE(sv.restrictWithinBounds(true));

    // A fixed content box replaces the widgets' bounds.
    Bounds fixed;
    fixed.add(-100, -1000);
    fixed.add(100, 50);
    sv.setFixedBounds(fixed);
    sv.moveRelative({0, 500, 0});
    // At 500 the window covers -550 to -450 of the content. That is inside the fixed box but far
    // below the last row, so the widgets' own bounds would have forced a move.
    EXPECT_FALSE(sv.restrictWithinBounds(true));

    sv.resetPosition();
    EXPECT_FLOAT_EQ(view.localPosition().y, 0);
    EXPECT_FLOAT_EQ(panel.clipCenter.y, 0);
}

TEST_F(LayoutTest, PanelConstrainOffset) {
    Node& n = root->createChild("P");
    auto& panel = n.addComponent<Panel>();
    // Empty bounds ask for no movement.
    EXPECT_EQ(panel.calculateConstrainOffset({}), (Vec3{}));
    panel.setClipping(Clipping::SoftClip);
    panel.setClipRange({0, 0, 100, 100});
    struct Case {
        float minX, minY, maxX, maxY;
        Vec3 offset;
    } cases[] = {
        {-20, -20, 20, 20, {0, 0, 0}},      // inside
        {60, -20, 80, 20, {-30, 0, 0}},     // small, off to the right
        {-20, -300, 20, 100, {0, 0, 0}},    // taller than the window and covering it
        {-20, -300, 20, 20, {0, 30, 0}},    // tall, top below the window's top
    };
    for (const auto& c : cases) {
        Bounds b;
        b.add(c.minX, c.minY);
        b.add(c.maxX, c.maxY);
        EXPECT_EQ(panel.calculateConstrainOffset(b), c.offset);
    }
}

TEST_F(LayoutTest, SpringPositionMovesAPlainNodeAndReports) {
    Node& n = root->createChild("Figure");
    int finished = 0;
    // The component that begin returns stays on the node after the movement and only disables
    // itself, so sp can still be read at the end.
    auto& sp = SpringPosition::begin(n, {100, 0, 0}, 13);
    sp.onFinished = [&] { ++finished; };
    t.step();
    const float first = n.localPosition().x;
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 100);
    t.advance(2);
    // An exact comparison: the spring ends on the target itself and not merely close to it.
    EXPECT_EQ(n.localPosition(), (Vec3{100, 0, 0}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(sp.enabled());
}
