/*
 * Drives the UI system with synthetic pointers, keys and SDL events, and checks which nodes hear
 * about them and in what order. Most cases queue input on ui, step the app, then compare the
 * shared log that the Probe components write as "Name:event". Hit testing, drag thresholds, scroll
 * panels, hover and text input are each set up from plain nodes under root. Since the log keeps
 * growing, cases that reuse their nodes clear it between phases.
 */
#include <SDL.h>

#include <cstring>

#include "platform/ui/Controls.h"
#include "platform/ui/Events.h"
#include "platform/ui/SdlInput.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFixture.h"

using namespace platform;
using namespace platform::ui;
using tk::test::Probe;

namespace {

class InputTest : public tk::test::UiTest {
protected:
    // Makes a 100 × 40 sprite with a collider and a Probe. All buttons write to the same log, so
    // its entries show the delivery order across nodes as well as within one.
    Node& button(const std::string& name, Vec3 pos, int depth = 0) {
        Node& n = sprite(*root, name, pos, {100, 40}, true, depth);
        n.addComponent<Probe>(&log);
        return n;
    }
    using Strings = std::vector<std::string>;
};

}  // namespace

TEST_F(InputTest, ClickOnlyWithoutADrag) {
    struct Case {
        const char* what;
        float moveBy;  // UI units, while pressed
        Strings expected;
    } cases[] = {
        {"still", 0, {"Ok:press", "Ok:release", "Ok:click"}},
        {"inside the threshold", 4, {"Ok:press", "Ok:release", "Ok:click"}},
        {"a drag", 30, {"Ok:press", "Ok:drag", "Ok:release"}},
    };
    Node& ok = button("Ok", {0, 0, 0});
    for (const auto& c : cases) {
        log.clear();
        const Vec2 p = ui->screenPointOf(ok);
        ui->pressAt(1, p);
        t.step();
        // A zero case sends no move at all, so it covers a press and release without any motion
        // event between them.
        if (c.moveBy > 0) ui->moveTo(1, {p.x + c.moveBy, p.y});
        t.step();
        // The release uses the moved point; going back to p would add a second movement to the
        // drag case.
        ui->releaseAt(1, {p.x + c.moveBy, p.y});
        t.step();
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

TEST_F(InputTest, ReleaseReachesEveryComponentBeforeAnyClick) {
    Node& ok = button("Ok", {0, 0, 0});
    // With two probes on one node each event is logged twice. The expected order shows that the
    // release goes round both components before the first click, so a click handler can rely on
    // every release handler having run.
    ok.addComponent<Probe>(&log);
    tap(ok);
    EXPECT_EQ(log, (Strings{"Ok:press", "Ok:press", "Ok:release", "Ok:release", "Ok:click", "Ok:click"}));
}

TEST_F(InputTest, LongPressFiresOnceAfterTheHoldTime) {
    Node& ok = button("Ok", {0, 0, 0});
    ui->pressAt(1, ui->screenPointOf(ok));
    // The hold time lies between the two checks: nothing after 0.4 s, a long press by 0.6 s. The
    // further second shows that it does not repeat while the touch stays down.
    t.advance(0.4);
    EXPECT_EQ(log, (Strings{"Ok:press"}));
    EXPECT_EQ(ui->touchCount(), 1);
    t.advance(0.2);
    t.advance(1.0);
    EXPECT_EQ(log, (Strings{"Ok:press", "Ok:long"}));

    // A drag before the hold time: no long press.
    log.clear();
    ui->releaseAt(1, ui->screenPointOf(ok));
    t.step();
    // Clears the log a second time because ending the first touch writes entries of its own, which
    // would otherwise precede the new press.
    log.clear();
    const Vec2 p = ui->screenPointOf(ok);
    ui->pressAt(1, p);
    ui->moveTo(1, {p.x + 20, p.y});
    t.advance(1.0);
    EXPECT_EQ(log, (Strings{"Ok:press", "Ok:drag"}));
}

TEST_F(InputTest, DropReachesTheWidgetUnderThePointerAfterTheRelease) {
    Node& item = button("Item", {-300, 0, 0});
    Node& slot = button("Slot", {300, 0, 0});
    button("Other", {0, 200, 0});
    // Like a dragged item, it stops being hit while it is carried.
    EventListener::get(item).onDrag = [&](Vec2) {
        item.getComponent<BoxCollider>()->setEnabled(false);
        // Moves the item by 600, from -300 to 300, which puts it exactly over Slot. With its
        // collider still on it would cover the slot at the release point.
        item.setLocalPosition(item.localPosition() + Vec3{600, 0, 0});
    };
    ui->pressAt(1, at(-300, 0));
    t.step();
    ui->moveTo(1, at(300, 0));
    t.step();
    ui->releaseAt(1, at(300, 0));
    t.step();
    EXPECT_EQ(log, (Strings{"Item:press", "Item:drag", "Item:release", "Slot:drop Item"}));
    EXPECT_EQ(ui->lastHit(), &slot);

    // Released over nothing: no drop.
    log.clear();
    item.getComponent<BoxCollider>()->setEnabled(true);
    item.setLocalPosition({-300, 0, 0});
    // Without this the drag would switch the collider off and shift the item again, as in the
    // first half.
    EventListener::get(item).onDrag = nullptr;
    ui->pressAt(1, at(-300, 0));
    ui->moveTo(1, at(0, -300));
    ui->releaseAt(1, at(0, -300));
    // Press, move and release all go in before a single step, and the item still hears all three
    // in order.
    t.step();
    EXPECT_EQ(log, (Strings{"Item:press", "Item:drag", "Item:release"}));
    EXPECT_EQ(ui->lastHit(), nullptr);
}

// Lays a large modal over a button and varies panel depth, node z and collider offset. The rows
// show that a smaller z is nearer and outranks panel depth: at depth -10 the modal still wins with
// z -5, or with only its box moved to -1, but loses with z 5. Panel depth decides when z is equal,
// as in the first row.
TEST_F(InputTest, TheTopModalSwallowsTouches) {
    Node& under = button("Under", {0, 0, 0});
    struct Case {
        const char* what;
        int panelDepth;
        float z, boxZ;
        bool modalOn;
        const char* hit;
    } cases[] = {
        {"higher panel", 10, 0, 0, true, "Modal"},
        {"nearer in z, lower panel", -10, -5, 0, true, "Modal"},
        {"farther and lower", -10, 5, 0, true, "Under"},
        {"collider switched off", 10, 0, 0, false, "Under"},
        {"lower, its box moved nearer", -10, 0, -1, true, "Modal"},
    };
    Node& modalRoot = root->createChild("ModalPanel");
    auto& panel = modalRoot.addComponent<Panel>();
    Node& modal = modalRoot.createChild("Modal");
    // The collider is scaled with its node, so this makes the modal cover the button wherever tap
    // presses it.
    modal.setLocalScale({1280, 800, 1});
    auto& box = modal.addComponent<BoxCollider>();
    modal.addComponent<Probe>(&log);
    for (const auto& c : cases) {
        panel.depth = c.panelDepth;
        modal.setLocalPosition({0, 0, c.z});
        box.center = {0, 0, c.boxZ};
        box.setEnabled(c.modalOn);
        log.clear();
        tap(under);
        ASSERT_FALSE(log.empty()) << c.what;
        EXPECT_EQ(log.back(), std::string(c.hit) + ":click") << c.what;
        // Exactly press, release and click: the touch went to one node and the other heard
        // nothing.
        EXPECT_EQ(log.size(), 3u) << c.what;
    }
}

// Puts two buttons in the same place on different layers, so that only the cameras can decide
// between them. The camera at depth 36 is asked before the one at 32, and each finds only nodes
// whose layer is in its event mask.
TEST_F(InputTest, CamerasRouteByEventMaskFromTheHighestDepth) {
    const int a = Layers::nameToLayer("Dialog"), b = Layers::nameToLayer("Notice");
    // Both names must resolve, since the masks below are built from these indexes.
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    Node& low = button("Low", {0, 0, 0});
    Node& high = button("High", {0, 0, 0});
    low.setLayer(a);
    high.setLayer(b);
    auto& camLow = root->createChild("CamLow").addComponent<UICamera>();
    camLow.depth = 32;
    camLow.setEventMask(Layers::mask(a));
    auto& camHigh = root->createChild("CamHigh").addComponent<UICamera>();
    camHigh.depth = 36;
    camHigh.setEventMask(Layers::mask(b));
    EXPECT_EQ(ui->hitTest(at(0, 0)), &high);
    camHigh.setEventMask(0);  // focus on nothing
    // A camera with an empty mask does not block the ones below it; the search goes on to camLow.
    EXPECT_EQ(ui->hitTest(at(0, 0)), &low);
}

TEST_F(InputTest, ClippedCollidersAreNotHitOutsideTheirWindow) {
    Node& clipNode = root->createChild("Clip");
    auto& panel = clipNode.addComponent<Panel>();
    panel.setClipping(Clipping::SoftClip);
    // The window is 200 × 200 around the origin, so it ends at y 100. Out spans 275 to 325 and
    // lies wholly beyond it, although its collider is enabled.
    panel.setClipRange({0, 0, 200, 200});
    Node& inside = sprite(clipNode, "In", {0, 0, 0}, {50, 50}, true);
    Node& outside = sprite(clipNode, "Out", {0, 300, 0}, {50, 50}, true);
    EXPECT_EQ(ui->hitTest(ui->screenPointOf(inside)), &inside);
    EXPECT_EQ(ui->hitTest(ui->screenPointOf(outside)), nullptr);
}

TEST_F(InputTest, ScrollPanelTakesTheTouchOverAfterItsDeadZone) {
    Node& view = root->createChild("View");
    auto& panel = view.addComponent<Panel>();
    panel.setClipping(Clipping::SoftClip);
    panel.setClipRange({0, 0, 400, 200});
    auto& sv = view.addComponent<ScrollView>();
    sv.scale = {0, 1, 0};
    // Off, so that the positions checked below come from the drag alone and not from a pull back
    // to the bounds.
    sv.restrictWithinPanel = false;
    Node& row = sprite(view, "Row", {0, 0, 0}, {400, 40}, true);
    row.addComponent<Probe>(&log);
    row.addComponent<DragContents>();
    t.step();

    const Vec2 p = ui->screenPointOf(row);
    ui->pressAt(1, p);
    t.step();
    ui->moveTo(1, {p.x, p.y - 3});  // inside the dead zone: nothing moves yet
    t.step();
    EXPECT_FLOAT_EQ(view.localPosition().y, 0);
    // Screen y grows downwards and local y upwards, so 30 less on screen is 30 more for the view.
    // The 3 units spent in the dead zone are included, and the sideways 10 is dropped because
    // scale.x is 0.
    ui->moveTo(1, {p.x + 10, p.y - 30});
    t.step();
    EXPECT_FLOAT_EQ(view.localPosition().y, 30);  // up by the whole movement, x locked
    EXPECT_FLOAT_EQ(view.localPosition().x, 0);
    EXPECT_FLOAT_EQ(panel.clipCenter.y, -30);     // the window stays where it was
    ui->releaseAt(1, {p.x, p.y - 30});
    t.step();
    // The row gets neither drag nor click: once the panel takes the touch over, only the release
    // still reaches the pressed node.
    EXPECT_EQ(log, (Strings{"Row:press", "Row:release"}));

    // With the child's forwarding off, the child drags instead.
    log.clear();
    row.getComponent<DragContents>()->setEnabled(false);
    // Asked again because the view, and the row with it, has moved up by 30 since p was taken.
    const Vec2 q = ui->screenPointOf(row);
    ui->pressAt(1, q);
    ui->moveTo(1, {q.x, q.y - 30});
    ui->releaseAt(1, {q.x, q.y - 30});
    t.step();
    EXPECT_EQ(log, (Strings{"Row:press", "Row:drag", "Row:release"}));
}

TEST_F(InputTest, KeysAreSeenForOneFrame) {
    ui->key(Key::Back, true);
    // Key changes become visible through a step and are gone after the next, so code that polls
    // them must look every frame.
    t.step();
    EXPECT_TRUE(ui->keyDown(Key::Back));
    EXPECT_FALSE(ui->keyUp(Key::Back));
    ui->key(Key::Back, false);
    t.step();
    EXPECT_FALSE(ui->keyDown(Key::Back));
    EXPECT_TRUE(ui->keyUp(Key::Back));
    t.step();
    EXPECT_FALSE(ui->keyUp(Key::Back));
}

TEST_F(InputTest, HoverFollowsThePointerWithNothingPressed) {
    Node& a = button("A", {-200, 0, 0});
    std::vector<std::string> hover;
    EventListener::get(a).onHover = [&](bool over) { hover.push_back(over ? "in" : "out"); };
    ui->moveTo(-1, at(-200, 0));
    // Still over A, which spans x -250 to -150, so this move reports nothing. Only entering and
    // leaving call onHover, which gives two entries for three moves.
    ui->moveTo(-1, at(-190, 5));
    ui->moveTo(-1, at(300, 300));
    t.step();
    EXPECT_EQ(hover, (Strings{"in", "out"}));
    EXPECT_EQ(ui->hovered(), nullptr);
}

TEST_F(InputTest, DesktopEventsBecomeTouchesKeysAndTyping) {
    Node& ok = button("Ok", {0, 0, 0});
    const Vec2 p = ui->screenPointOf(ok);
    int touchId = 0;
    EventListener::get(ok).onPress = [&](bool) { touchId = ui->currentTouchId(); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = static_cast<int>(p.x);
    e.button.y = static_cast<int>(p.y);
    EXPECT_TRUE(feedSdlEvent(*ui, e));
    // Only the type changes; the button and position stay in the event, so the release lands where
    // the press did and makes a click.
    e.type = SDL_MOUSEBUTTONUP;
    feedSdlEvent(*ui, e);
    t.step();
    EXPECT_EQ(log, (Strings{"Ok:press", "Ok:release", "Ok:click"}));
    EXPECT_EQ(touchId, -2);  // below -1: not the first button

    SDL_Event k{};
    k.type = SDL_KEYUP;
    k.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_TRUE(feedSdlEvent(*ui, k));
    t.step();
    EXPECT_TRUE(ui->keyUp(Key::Back));
    k.key.keysym.sym = SDLK_a;
    // A key with no use here returns false, which tells the caller that the event was not
    // consumed.
    EXPECT_FALSE(feedSdlEvent(*ui, k));
}

TEST_F(InputTest, AnInputMethodsCompositionShowsUntilItIsCommitted) {
    Node& field = sprite(*root, "Field", {}, {200, 30}, true);
    auto& input = field.addComponent<UIInput>();
    input.label = &field.createChild("Text").addComponent<Label>();
    t.step();
    tap(field);
    ASSERT_TRUE(input.selected());
    auto editing = [&](const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        // strncpy fills the rest of the buffer with zeros, so these short texts arrive terminated.
        std::strncpy(e.edit.text, text, sizeof(e.edit.text) - 1);
        EXPECT_TRUE(feedSdlEvent(*ui, e));
    };
    auto commit = [&](const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
        EXPECT_TRUE(feedSdlEvent(*ui, e));
    };
    auto key = [&](SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        feedSdlEvent(*ui, e);
    };

    commit("你");
    editing("h");
    // Each editing event carries the whole composition and replaces the one before, so the label
    // shows "hao" and not "hhao".
    editing("hao");
    EXPECT_EQ(input.label->text, "你hao");  // the composition shows after the text
    EXPECT_EQ(input.text, "你");            // and is not yet typed
    key(SDLK_BACKSPACE);                     // the input method's keys while it composes
    key(SDLK_RETURN);
    // Backspace belongs to the composition here; applied to the field it would have deleted the
    // committed character.
    EXPECT_EQ(input.text, "你");
    editing("好");
    commit("好");
    EXPECT_EQ(input.text, "你好");
    EXPECT_EQ(input.label->text, "你好");  // the committed text replaces the composition

    // A long composition arrives in the extended event, whose text the backend frees.
    const char* longText = "zhongguorenminjiefangjunzhongguo";
    SDL_Event ext{};
    ext.type = SDL_TEXTEDITING_EXT;
    // The text must come from SDL's allocator because it is released by the receiver; a string
    // literal would not do. At 32 letters plus the terminator it is one byte too long for the
    // fixed buffer of a normal editing event.
    ext.editExt.text = SDL_strdup(longText);
    EXPECT_TRUE(feedSdlEvent(*ui, ext));
    EXPECT_EQ(input.label->text, std::string("你好") + longText);
    editing("");  // cancelled
    EXPECT_EQ(input.label->text, "你好");

    // A composition stays with its field when the focus moves.
    editing("ni");
    Node& other = sprite(*root, "Other", {0, -100, 0}, {200, 30}, true);
    auto& second = other.addComponent<UIInput>();
    t.step();
    tap(other);
    EXPECT_TRUE(second.selected());
    // Losing the focus drops the unfinished "ni" from the label without committing it.
    EXPECT_EQ(input.label->text, "你好");
    EXPECT_EQ(input.text, "你好");
}

TEST_F(InputTest, AReleasedScrollPanelCoastsThenSpringsBackInsideItsBounds) {
    Node& view = root->createChild("View");
    auto& panel = view.addComponent<Panel>();
    panel.setClipping(Clipping::SoftClip);
    panel.setClipRange({0, 0, 400, 200});
    auto& sv = view.addComponent<ScrollView>();
    sv.scale = {0, 1, 0};
    for (int i = 0; i < 20; ++i) {
        // Row0 is centred at 80, so its top edge is at 100, level with the window's. The 20 rows
        // reach down to -700, which leaves the view room to scroll from 0 to 600.
        Node& row = sprite(view, "Row" + std::to_string(i), {0, 80.0f - 40 * i, 0}, {400, 40}, true);
        row.addComponent<DragContents>();
    }
    t.step();

    // A quick flick upwards.
    Vec2 p = ui->screenPointOf(*view.findChild("Row1"));
    ui->pressAt(1, p);
    t.step();
    // One move for each frame, so that the panel sees a steady speed to coast with after the
    // release.
    for (int i = 0; i < 3; ++i) {
        p.y -= 20;
        ui->moveTo(1, p);
        t.step();
    }
    ui->releaseAt(1, p);
    t.step();
    const float released = view.localPosition().y;
    EXPECT_TRUE(sv.isMoving());
    t.advance(0.2);
    EXPECT_GT(view.localPosition().y, released);  // it coasts on
    t.advance(3);
    EXPECT_FALSE(sv.isMoving());
    // False means that nothing had to be corrected, so the coasting ended within the content.
    EXPECT_FALSE(sv.restrictWithinBounds(true));  // it came to rest inside

    // Pulled down past the top: back to the top after the release.
    sv.resetPosition();
    p = ui->screenPointOf(*view.findChild("Row1"));
    ui->pressAt(1, p);
    ui->moveTo(1, {p.x, p.y + 60});
    t.step();
    // While the touch is held the view may go past its edge; the spring acts only after the
    // release.
    EXPECT_LT(view.localPosition().y, 0);
    ui->releaseAt(1, {p.x, p.y + 60});
    t.advance(3);
    EXPECT_NEAR(view.localPosition().y, 0, 0.1f);
}
