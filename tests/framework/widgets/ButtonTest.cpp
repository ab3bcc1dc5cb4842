/*
 * Taps, drags and calls a button and reads one shared log, in which the receiver writes the method
 * it was called with and the guide hook writes "guide". The order in that log is the contract:
 * first the handler, then the guide. A call that goes through locks the button for half a second,
 * so tests that tap twice advance the clock in between. Releases that end a drag, disabled buttons
 * and empty method names must leave the log empty.
 */
#include "framework/widgets/UIButtonEventScript.h"

#include "framework/Color_.h"
#include "framework/widgets/WidgetsFixture.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"

namespace tk::test {
namespace {

using com::varn::manager::UIButtonEventScript;

// Destroys a node when it is called.
class Closer : public platform::Component {
    TK_MESSAGES(Closer, platform::Component) { t.on("OnHit", &Closer::close); }
    platform::NodeRef target;
    void close() {
        // Destroys the target inside the call, not at the end of the frame, so the sender is
        // already gone when its own message returns.
        if (target) target->destroyNow();
    }
};

class Button : public WidgetsTest {
protected:
    // The hook and the button sit on one node and write to one log through the fixture. A keyEvent
    // of 0 stands for no number.
    UIButtonEventScript& button(const std::string& method, int keyEvent = 0) {
        platform::Node& n = touchable("Button");
        hook = &n.addComponent<GuideHook>(&log);
        auto& b = n.addComponent<UIButtonEventScript>();
        b.receiver = receiver;
        b.functionName = method;
        b.keyEvent = keyEvent;
        return b;
    }
    GuideHook* hook = nullptr;
};

TEST_F(Button, ReleaseCallsTheMethodWithItsNumberThenTellsTheGuide) {
    struct Case {
        // Only 0 is left out of the call; a negative number is passed on like a positive one, as
        // "OnHit -2".
        int keyEvent;
        const char* call;
    } cases[] = {{3, "OnHit 3"}, {0, "OnHit"}, {-2, "OnHit -2"}};
    for (const auto& c : cases) {
        log.clear();
        auto& b = button("OnHit", c.keyEvent);
        tap(b.node());
        EXPECT_EQ(log, (std::vector<std::string>{c.call, "guide"})) << c.keyEvent;
        b.node().destroyNow();
    }
}

TEST_F(Button, LocksItselfForHalfASecondAgainstDoubleTaps) {
    auto& b = button("OnHit", 1);
    tap(b.node());
    EXPECT_FALSE(b.enabled());
    t.advance(0.1);
    // This tap falls inside the lock and must not extend it. Counted from here, a new half second
    // would last until about 0.7 s, but the button is enabled again after 0.35 s more, at about
    // 0.55 s.
    tap(b.node());  // about 0.2 s after the first
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnHit 1"), 1);
    t.advance(0.35);
    EXPECT_TRUE(b.enabled());
    tap(b.node());
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnHit 1"), 2);
}

TEST_F(Button, ADragCancelsThatReleaseOnly) {
    auto& b = button("OnHit", 2);
    // The drag spoils its own release and nothing after it: no call, no lock, and the tap that
    // follows at once goes through.
    dragTap(b.node());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(b.enabled()) << "a cancelled release does not lock";
    tap(b.node());
    EXPECT_EQ(log, (std::vector<std::string>{"OnHit 2", "guide"}));
}

TEST_F(Button, ARowThatDragsItsListCallsNothingAndATapStillCalls) {
    platform::Node& list = root->createChild("List");
    auto& panel = list.addComponent<platform::ui::Panel>();
    panel.setClipping(platform::ui::Clipping::SoftClip);
    panel.setClipRange({0, 0, 400, 200});
    auto& scroll = list.addComponent<platform::ui::ScrollView>();
    // The list moves along x only, and with the restriction off it is free to follow the finger,
    // so a move of 30 must show in its local position.
    scroll.scale = {1, 0, 0};
    scroll.restrictWithinPanel = false;
    auto& b = button("OnHit", 4);
    b.node().setParent(&list, false);
    b.node().addComponent<platform::ui::DragContents>();
    t.step();

    // The list takes the touch once the finger moves.
    const auto p = ui->screenPointOf(b.node());
    ui->pressAt(1, p);
    t.step();
    ui->moveTo(1, {p.x + 30, p.y});
    t.step();
    EXPECT_GT(list.localPosition().x, 0.0f) << "the list follows the finger";
    ui->releaseAt(1, {p.x + 30, p.y});
    t.step();
    EXPECT_TRUE(log.empty());
    t.advance(0.6);
    tap(b.node());
    EXPECT_EQ(log, (std::vector<std::string>{"OnHit 4", "guide"}));

    // A release that no finger makes (the tutorial's arrow) still calls.
    log.clear();
    // The tap above locked the button; 0.6 s outlasts that half second, so the lock cannot be what
    // decides the bare release below.
    t.advance(0.6);
    b.OnPress(false);
    EXPECT_EQ(log, (std::vector<std::string>{"OnHit 4", "guide"}));
}

TEST_F(Button, DisabledOrNamelessButtonsDoNothing) {
    auto& b = button("OnHit", 1);
    b.setEnable(false);
    tap(b.node());
    // The direct call is refused as well, so being disabled guards more than the touch.
    b.notifyMessage();
    EXPECT_TRUE(log.empty());
    b.setEnable(true);
    b.functionName.clear();
    tap(b.node());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(b.enabled()) << "no call, no lock";
}

TEST_F(Button, WithoutReceiverTheButtonsOwnObjectIsCalled) {
    auto& b = button("OnHit", 4);
    b.receiver = nullptr;
    b.node().addComponent<Recorder>(&log);
    b.notifyMessage();
    EXPECT_EQ(log, (std::vector<std::string>{"OnHit 4", "guide"}));
    // The fallback is written into the field: after the first call the receiver is the button's
    // own node.
    EXPECT_EQ(b.receiver.get(), &b.node());
}

TEST_F(Button, AHandlerThatDestroysTheButtonIsSafe) {
    auto& b = button("OnHit", 0);
    receiver->addComponent<Closer>().target = &b.node();
    // A NodeRef turns false once its node is destroyed, whereas b dangles after the call and must
    // not be used again.
    platform::NodeRef gone = &b.node();
    b.notifyMessage();
    EXPECT_FALSE(gone);
    EXPECT_EQ(log, (std::vector<std::string>{"OnHit"})) << "the guide of a destroyed button is not told";
    // Runs past the half-second lock, so that an unlock still waiting for the destroyed button
    // would come up here.
    t.advance(1);
}

TEST_F(Button, StateRecoloursTheLabelOnlyWhenAllowed) {
    auto& b = button("OnHit");
    auto& label = root->createChild("Label").addComponent<platform::ui::Label>();
    b.labelButtonName = &label;
    b.setState(false);
    EXPECT_EQ(label.color, com::varn::manager::Color_::GetColor(158, 158, 158));
    b.setState(true);
    EXPECT_EQ(label.color, com::varn::manager::Color_::GetColor(255, 250, 142));
    EXPECT_TRUE(b.enabled()) << "the look does not disable";
    // With the flag off the label keeps its last colour, here the one for the enabled state,
    // whatever state is set.
    b.isCanChangeBackgroundByState = false;
    b.setState(false);
    EXPECT_EQ(label.color, com::varn::manager::Color_::GetColor(255, 250, 142));
}

}  // namespace
}  // namespace tk::test
