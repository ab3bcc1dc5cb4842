/*
 * Builds small UI scenes node by node, plays finger and keyboard input into them, and checks what
 * the controls report and where their nodes end up. Controls send named messages to a shared
 * receiver node, whose component logs them as strings or numbers, so a test can compare the whole
 * ordered list of reports. A scene is wired first and then stepped: the first step is where
 * components start, start reports go out and grids lay out, so fields that influence the start are
 * set before it. The drag tests follow parents and positions instead, from press through move and
 * release.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Records calls by name with their argument.
class Receiver : public Component {
    // The strings are the message names the controls send, so they must match exactly. The slider
    // test sets its name by hand; the other tests rely on the default name of the control.
    TK_MESSAGES(Receiver, Component) {
        t.on("OnActivate", &Receiver::onActivate);
        t.on("OnSliderChangeBuy", &Receiver::onSlider);
        t.on("OnSubmit", &Receiver::onSubmit);
        t.on("OnSelectionChange", &Receiver::onSelection);
    }
    // Adds a "?" when no current check box is set while the message is handled. Every test that
    // expects a plain "true" or "false" therefore also checks that UICheckbox::current was set
    // during the report.
    void onActivate(bool v) { calls.push_back(std::string(v ? "true" : "false") + (UICheckbox::current ? "" : "?")); }
    void onSlider(float v) { values.push_back(v); }
    void onSubmit(const std::string& s) { calls.push_back("submit " + s); }
    void onSelection(const std::string& s) { calls.push_back("select " + s); }
    std::vector<std::string> calls;
    std::vector<float> values;
};

// Records the plays a check box asks of its animation node.
class Plays : public Component {
    TK_MESSAGES(Plays, Component) {
        t.on("PlayForward", &Plays::forward);
        t.on("PlayReverse", &Plays::reverse);
    }
    void forward() { seen.push_back("forward"); }
    void reverse() { seen.push_back("reverse"); }
    std::vector<std::string> seen;
};

class ControlsTest : public tk::test::UiTest {
protected:
    // Members are initialized in the order they are declared: root comes from the base class, and
    // rec needs receiverNode to exist already, so these two lines can't be swapped.
    Node& receiverNode = root->createChild("Receiver");
    Receiver& rec = receiverNode.addComponent<Receiver>();

    // Makes a tappable 40 by 40 box with a child sprite as its check mark. The fields are filled
    // in before the caller's first step, because the start reads them. With instantTween on, the
    // mark's alpha can be compared exactly right after a change; a test of the fade has to turn it
    // off again. Without a radio node the box stands alone.
    UICheckbox& box(Node& parent, const std::string& name, bool checked, Node* radio = nullptr) {
        Node& n = sprite(parent, name, {}, {40, 40}, true);
        Node& mark = sprite(n, name + "Mark", {}, {1, 1});
        auto& b = n.addComponent<UICheckbox>();
        b.checkSprite = mark.getComponent<Sprite>();
        b.instantTween = true;
        b.startsChecked = checked;
        b.eventReceiver = receiverNode.ref();
        if (radio) b.radioButtonRoot = radio->ref();
        return b;
    }
    using Strings = std::vector<std::string>;
};

}  // namespace

TEST_F(ControlsTest, CheckBoxReportsAtStartAndOnEveryClickThatChecks) {
    auto& a = box(*root, "A", true);
    auto& b = box(*root, "B", false);  // only-checks and unchecked: nothing at start
    // The two calls cancel out and leave the box checked, so the step below has one state to
    // report: "true", once, with nothing left over from the earlier calls.
    a.Set(false, true);                 // before the start: recorded, shown, silent
    a.Set(true, true);
    EXPECT_TRUE(rec.calls.empty());
    t.step();
    EXPECT_EQ(rec.calls, (Strings{"true"}));
    EXPECT_FALSE(b.isChecked());
    EXPECT_FLOAT_EQ(b.checkSprite->color.a, 0);

    tap(a.node());  // a checked box clicked: reports true again
    EXPECT_EQ(rec.calls, (Strings{"true", "true"}));
    // The current box is set for the length of a report and is null again afterwards, so a handler
    // has to read it while it is being called.
    EXPECT_EQ(UICheckbox::current, nullptr);

    auto& c = box(*root, "C", false);
    // Has to come before the step that starts the box. A box that only checks would keep quiet
    // about an unchecked start, and the second tap below could not uncheck it.
    c.isOnlyChecked = false;
    rec.calls.clear();
    t.step();
    EXPECT_EQ(rec.calls, (Strings{"false"}));  // reports its unchecked start
    tap(c.node());
    tap(c.node());
    EXPECT_EQ(rec.calls, (Strings{"false", "true", "false"}));
}

TEST_F(ControlsTest, RadioGroupsUncheckOthersSilentlyInactiveOnesIncluded) {
    Node& group = root->createChild("Tabs");
    auto& a = box(group, "A", true, &group);
    auto& b = box(group, "B", false, &group);
    auto& c = box(group, "C", false, &group);
    t.step();
    // An inactive member still takes part in both directions: checking c unchecks a here, and
    // tapping b further down unchecks c.
    c.node().setActive(false);
    c.Set(true, false);
    EXPECT_FALSE(a.isChecked());
    // Drops the "true" that a reported at its start, so that the list below holds the tap on b
    // alone.
    rec.calls.clear();

    tap(b.node());
    EXPECT_TRUE(b.isChecked());
    EXPECT_FALSE(c.isChecked());
    EXPECT_EQ(rec.calls, (Strings{"true"}));  // only the box that changed reports
    EXPECT_FLOAT_EQ(c.checkSprite->color.a, 0);

    b.setChecked(false);  // refused: a started radio member that only checks
    EXPECT_TRUE(b.isChecked());
    // With the flag off the box can be unchecked from code, which leaves the group with no checked
    // member at all.
    b.isOnlyChecked = false;
    b.setChecked(false);
    EXPECT_FALSE(b.isChecked());
    EXPECT_EQ(rec.calls, (Strings{"true", "false"}));
}

TEST_F(ControlsTest, SilentSetStillRunsTheNoticeAndTheHook) {
    auto& a = box(*root, "A", false);
    // Lets the mark fade, so that the alpha can be seen part of the way.
    a.instantTween = false;
    t.step();
    std::vector<bool> notices;
    int hooks = 0;
    a.onStateChange = [&](bool v) { notices.push_back(v); };
    a.notify = [&] { ++hooks; };
    // The second argument governs the message to the receiver alone. The state notice and the hook
    // still run, once each.
    a.Set(true, false);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(notices, (std::vector<bool>{true}));
    EXPECT_EQ(hooks, 1);
    // The mark fades in over 0.15 seconds.
    t.step(0.05);
    // One third of the fade has passed (0.05 of 0.15 seconds), so the alpha lies strictly between
    // its ends. The next advance brings the total to 0.25 seconds, past the end.
    EXPECT_GT(a.checkSprite->color.a, 0);
    EXPECT_LT(a.checkSprite->color.a, 1);
    t.advance(0.2);
    EXPECT_FLOAT_EQ(a.checkSprite->color.a, 1);
}

// The change animation plays forward on every check and backward on every uncheck after the
// start, the silent uncheck of a radio sibling included; before the start nothing plays.
TEST_F(ControlsTest, ACheckPlaysTheAnimationForwardAndAnUncheckBackward) {
    Node& group = root->createChild("Tabs");
    auto& a = box(group, "A", true, &group);
    auto& b = box(group, "B", false, &group);
    Plays& playsA = root->createChild("AnimA").addComponent<Plays>();
    Plays& playsB = root->createChild("AnimB").addComponent<Plays>();
    // Both animation nodes are connected before the first step, since the start itself plays an
    // animation.
    a.checkAnimation = playsA.node().ref();
    b.checkAnimation = playsB.node().ref();
    // Needed twice: it lets the unchecked start of b play backward, and it lets the last tap
    // uncheck b.
    b.isOnlyChecked = false;
    b.Set(false, true);
    EXPECT_TRUE(playsB.seen.empty()) << "not started yet";
    t.step();
    EXPECT_EQ(playsA.seen, (Strings{"forward"})) << "the start reports the state";
    EXPECT_EQ(playsB.seen, (Strings{"reverse"}));
    tap(b.node());
    EXPECT_EQ(playsB.seen, (Strings{"reverse", "forward"}));
    EXPECT_EQ(playsA.seen, (Strings{"forward", "reverse"})) << "the sibling unchecked silently";
    tap(b.node());
    EXPECT_EQ(playsB.seen, (Strings{"reverse", "forward", "reverse"}));
}

TEST_F(ControlsTest, SliderReportsValuesAndFollowsDrags) {
    Node& n = sprite(*root, "Slider", {}, {200, 20}, true);
    Node& fg = sprite(n, "Fill", {}, {1, 1});
    auto& s = n.addComponent<Slider>();
    s.foreground = fg.getComponent<Sprite>();
    // Type 2 is the filled kind of sprite, which shows its share through fillAmount; the slider's
    // value is read back from there below.
    fg.getComponent<Sprite>()->type = 2;
    s.fullSize = {1, 1, 1};  // the slider's own scale is its size
    s.eventReceiver = receiverNode.ref();
    s.functionName = "OnSliderChangeBuy";
    std::vector<float> seen;
    s.onChange = [&](float v) { seen.push_back(v); };
    t.step();
    s.setValue(0.25f);
    s.setValue(7);  // clamped
    // NaN compares false with both limits, so a plain clamp would let it through. The slider is
    // expected to turn it into 0, which is the third value in the list.
    s.setValue(std::nanf(""));
    EXPECT_EQ(rec.values, (std::vector<float>{0.25f, 1, 0}));
    // The callback and the message must deliver the same values in the same order.
    EXPECT_EQ(seen, rec.values);
    EXPECT_FLOAT_EQ(fg.getComponent<Sprite>()->fillAmount, 0);

    const Vec2 p = ui->screenPointOf(n);
    ui->pressAt(1, p);
    // The value follows the distance moved, not the place touched. It stands at 0 after the NaN,
    // and 50 / 200 adds 0.25. Taken by place, 50 units right of the middle would be 150 / 200 =
    // 0.75.
    ui->moveTo(1, {p.x + 50, p.y});  // a quarter of 200 units
    ui->releaseAt(1, {p.x + 50, p.y});
    t.step();
    EXPECT_FLOAT_EQ(s.value(), 0.25f);

    auto& bar = sprite(*root, "Bar", {0, 100, 0}, {200, 20}, true).addComponent<ProgressBar>();
    bar.fullSize = {1, 1, 1};
    t.step();
    bar.setValue(0.5f);
    const Vec2 q = ui->screenPointOf(bar.node());
    ui->pressAt(1, q);
    // The same movement as on the slider; if the bar took it, its value would go from 0.5 to 0.75.
    ui->moveTo(1, {q.x + 50, q.y});
    ui->releaseAt(1, {q.x + 50, q.y});
    t.step();
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);  // input does not move a progress bar
}

TEST_F(ControlsTest, InputFieldLimitsValidatesMasksAndSubmits) {
    Node& n = sprite(*root, "Input", {}, {200, 30}, true);
    Node& text = n.createChild("Text");
    text.setLocalScale({20, 20, 1});
    auto& input = n.addComponent<UIInput>();
    input.label = &text.addComponent<Label>();
    input.eventReceiver = receiverNode.ref();
    // The limit counts characters, not bytes. In the first case two Chinese characters, "abc" and
    // "[" make six, while six bytes of UTF-8 would end after the two Chinese characters.
    input.maxChars = 6;
    t.step();

    // Each case names the rule, what is typed and what stays. Rule 0 is held back by the length
    // alone; rule 1 keeps digits and a leading minus but drops the later one; rule 2 keeps the
    // first dot, so "1.5.2" becomes "1.52"; rule 3 drops the space, the underscore and the
    // exclamation mark.
    struct Case {
        int validation;
        const char* typed;
        const char* kept;
    } cases[] = {
        {0, "张三abc[ff0000]", "张三abc["},
        {1, "-12a3-4", "-1234"},
        {2, "1.5.2", "1.52"},
        {3, "a b_c9!", "abc9"},
    };
    for (const auto& c : cases) {
        input.validation = c.validation;
        // Insert adds to what is there, so text left from the previous case would use up the six
        // characters.
        input.clear();
        input.insert(c.typed);
        EXPECT_EQ(input.text, c.kept) << c.typed;
    }
    EXPECT_FALSE(input.label->markup);  // typed text never turns into markup

    input.validation = 0;
    input.isPassword = true;
    // The label gets one star for each of the four characters.
    input.setText("pass");
    EXPECT_EQ(input.label->text, "****");

    // Typing reaches the field once it was clicked.
    input.clear();
    ui->typeText("x");
    EXPECT_EQ(input.text, "");
    tap(n);
    EXPECT_TRUE(input.selected());
    // The field is still a password field here, yet the submitted text must be the real one and
    // not stars. Backspace takes off the whole last character, the "1", before enter submits.
    ui->typeText("密码1");
    ui->typeBackspace();
    ui->typeEnter();
    EXPECT_EQ(rec.calls, (Strings{"submit 密码"}));
}

TEST_F(ControlsTest, PopupListOpensChoosesAndReports) {
    Node& n = sprite(*root, "Popup", {0, 200, 0}, {200, 30}, true);
    auto& popup = n.addComponent<PopupList>();
    popup.items = {"本地服务器", "测试服务器"};
    popup.eventReceiver = receiverNode.ref();
    t.step();
    tap(n);
    ASSERT_TRUE(popup.isOpen());
    // The open list is a child named "PopupList" of the popup, with its entries numbered from 0,
    // so Item1 is the second entry.
    Node* second = n.find("PopupList/Item1");
    ASSERT_TRUE(second);
    tap(*second);
    EXPECT_FALSE(popup.isOpen());
    EXPECT_EQ(popup.selection, "测试服务器");
    EXPECT_EQ(rec.calls, (Strings{"select 测试服务器"}));
    popup.setSelection("测试服务器");  // no change, no report
    EXPECT_EQ(rec.calls.size(), 1u);
}

TEST_F(ControlsTest, DragDropItemMovesUnderTheDragRootAndReturnsToItsGrid) {
    Node& dragRoot = root->createChild("DragRoot");
    dragRoot.addComponent<UIDragRoot>();
    Node& gridNode = root->createChild("Grid");
    auto& grid = gridNode.addComponent<Grid>();
    grid.cellWidth = 100;
    sprite(gridNode, "a", {}, {80, 80}, true);
    Node& b = sprite(gridNode, "b", {}, {80, 80}, true);
    b.addComponent<DragDropItem>();
    // The grid lays out its children during this step: a goes to x 0 and b, one cell width
    // further, to x 100. The return at the end is measured against that place.
    t.step();
    EXPECT_EQ(b.localPosition(), (Vec3{100, 0, 0}));

    const Vec2 p = ui->screenPointOf(b);
    ui->pressAt(1, p);
    ui->moveTo(1, {p.x + 40, p.y});
    t.step();
    EXPECT_EQ(b.parent(), &dragRoot);
    // The item follows the finger: its cell at 100 plus the 40 moved.
    EXPECT_FLOAT_EQ(b.position().x, 140);
    // With its collider off, the dragged item can't be the thing found under the finger. It has to
    // come back on after the drop, or the item could not be picked up again.
    EXPECT_FALSE(b.getComponent<BoxCollider>()->enabled());
    ui->releaseAt(1, {p.x + 40, p.y});
    t.step();
    EXPECT_EQ(b.parent(), &gridNode);
    EXPECT_EQ(b.localPosition(), (Vec3{100, 0, 0}));
    EXPECT_TRUE(b.getComponent<BoxCollider>()->enabled());
}

// A drag-and-drop item that settles into a "Target" it is released over and keeps sideways
// movements inside a scroll panel for itself.
class Settler : public DragDropItem {
    TK_MESSAGES(Settler, DragDropItem) {}

public:
    // The direction has unit length, so the limits of 0.7 take movements up to about 44 degrees
    // from the horizontal. A move of (40, 10) has y 10 / 41.2 = 0.24 and is taken; a move straight
    // along y has 1 or -1 and is left to the panel.
    bool takesDrag(Vec2 direction) const override { return direction.y > -0.7f && direction.y < 0.7f; }
    std::vector<std::string> surfaces;

protected:
    // The return value decides where the item ends up. On true it stays where this method has put
    // it, so the reparenting must be done here; on false it goes back to its old parent. The
    // surface is null when nothing lies under the finger.
    bool onDragDropDrop(Node* surface) override {
        surfaces.push_back(surface ? surface->name() : "none");
        if (!surface || surface->name() != "Target") return false;
        node().setParent(surface, false);
        return true;
    }
};

TEST_F(ControlsTest, ADroppedItemIsOfferedTheWidgetUnderTheFingerAndMayStayThere) {
    Node& dragRoot = root->createChild("DragRoot");
    dragRoot.addComponent<UIDragRoot>();
    Node& target = sprite(*root, "Target", {300, 0, 0}, {80, 80}, true);
    sprite(*root, "Other", {-300, 0, 0}, {80, 80}, true);
    Node& home = root->createChild("Home");
    Node& item = sprite(home, "item", {}, {60, 60}, true);
    auto& settler = item.addComponent<Settler>();
    t.step();

    // Drags the item in four even moves from where it is now. The start is read anew for each
    // call, so the second drag doesn't depend on where the first one began. The step before the
    // release lets the drag get under way first.
    auto dragTo = [&](const Node& to) {
        const Vec2 from = ui->screenPointOf(item);
        const Vec2 end = ui->screenPointOf(to);
        ui->pressAt(1, from);
        for (int i = 1; i <= 4; ++i) ui->moveTo(1, {from.x + (end.x - from.x) * i / 4, from.y + (end.y - from.y) * i / 4});
        t.step();
        ui->releaseAt(1, end);
        t.step();
    };
    dragTo(*root->find("Other"));
    EXPECT_EQ(item.parent(), &home);  // refused: back where it came from
    dragTo(target);
    EXPECT_EQ(item.parent(), &target);
    EXPECT_EQ(settler.surfaces, (std::vector<std::string>{"Other", "Target"}));
    EXPECT_TRUE(item.getComponent<BoxCollider>()->enabled());
}

TEST_F(ControlsTest, AnItemInAScrollPanelKeepsTheMovementsItTakesAndLeavesTheRestToThePanel) {
    Node& dragRoot = root->createChild("DragRoot");
    dragRoot.addComponent<UIDragRoot>();
    Node& view = root->createChild("View");
    auto& panel = view.addComponent<Panel>();
    panel.setClipping(Clipping::SoftClip);
    panel.setClipRange({0, 0, 200, 200});
    auto& sv = view.addComponent<ScrollView>();
    sv.scale = {0, 1, 0};
    sv.restrictWithinPanel = false;
    Node& content = view.createChild("Content");
    // Six rows 100 apart are far taller than the 200 high window, so the panel has something to
    // scroll.
    for (int i = 0; i < 6; ++i) {
        std::string name = "c";
        name += std::to_string(i);
        sprite(content, name, {0, -100.0f * i, 0}, {90, 90}, true);
    }
    Node& item = *content.find("c0");
    // Both components sit on one node and receive the same drag: DragContents hands movement to
    // the scroll view, and takesDrag decides which movements the item keeps.
    item.addComponent<DragContents>();
    item.addComponent<Settler>();
    t.step();

    const Vec2 p = ui->screenPointOf(item);
    ui->pressAt(1, p);
    ui->moveTo(1, {p.x, p.y + 30});  // straight down: the panel scrolls
    t.step();
    EXPECT_EQ(item.parent(), &content);
    ui->releaseAt(1, {p.x, p.y + 30});
    t.step();

    // Read again because the scrolling above has moved the item.
    const Vec2 q = ui->screenPointOf(item);
    ui->pressAt(1, q);
    ui->moveTo(1, {q.x + 40, q.y + 10});  // mostly sideways: the item drags
    t.step();
    EXPECT_EQ(item.parent(), &dragRoot);
    ui->releaseAt(1, {q.x + 40, q.y + 10});
    t.step();
    // There is no "Target" in this scene, so the drop is refused and the item returns to the
    // content node.
    EXPECT_EQ(item.parent(), &content);
}

TEST_F(ControlsTest, CenterOnChildSpringsTheNearestChildToTheMiddle) {
    Node& view = root->createChild("View");
    auto& panel = view.addComponent<Panel>();
    panel.setClipping(Clipping::SoftClip);
    panel.setClipRange({0, 0, 300, 100});
    auto& sv = view.addComponent<ScrollView>();
    sv.scale = {1, 0, 0};
    sv.restrictWithinPanel = false;
    Node& content = view.createChild("Content");
    for (int i = 0; i < 5; ++i) sprite(content, std::string("c").append(std::to_string(i)), {100.0f * i, 0, 0}, {90, 90});
    auto& center = content.addComponent<UICenterOnChild>();
    bool done = false;
    center.onFinished = [&] { done = true; };
    t.step();
    // c2 goes from 200 to 40 and c1 from 100 to -60, so c2 is nearest to the middle at 0.
    sv.moveRelative({-160, 0, 0});  // c2 is now 40 units right of the middle
    // The chosen child is returned at once, while the movement itself runs over the following
    // frames; hence the long advance and the tolerance below.
    EXPECT_EQ(center.recenter(), content.findChild("c2"));
    t.advance(3);
    EXPECT_TRUE(done);
    EXPECT_NEAR(content.findChild("c2")->position().x, 0, 0.1f);
}
