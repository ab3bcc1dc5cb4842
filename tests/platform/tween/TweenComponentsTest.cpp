/*
 * Checks the tween components on real nodes, from the first frame after they are added to their
 * finish reports. A fixture gives each test an app with one node; tests set a tween's fields or
 * call beginTween, advance time, and read the value back from the node, widget, panel or audio
 * source it drives. A run that ends disables its tween, then calls onFinished and then sends the
 * named message, and several tests depend on that order.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/core/Message.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "support/TestApp.h"

using namespace platform;
using namespace platform::tween;

namespace {

// Receives finish calls by name.
class Receiver : public Component {
    TK_MESSAGES(Receiver, Component) {
        t.on("OnTweenDone", &Receiver::onDone);
    }
    void onDone(Tweener* tw) { done.push_back(tw); }
    std::vector<Tweener*> done;
};

class TweenTest : public ::testing::Test {
protected:
    // Declared before the app: sources still stop their voices when the scene goes.
    audio::NullAudio backend;
    // Takes the backend, so it has to be declared after it.
    audio::ClipLibrary clips{backend, {}};
    tk::test::TestApp t;
    // Created from the app's scene, so it comes after t.
    Node& node = t.scene().createRoot("Box");
};

}  // namespace

TEST_F(TweenTest, AJustAddedTweenStandsAtItsStartUntilItsDelayIsOver) {
    node.setLocalPosition({5, 5, 0});
    auto& tw = node.addComponent<TweenPosition>();
    tw.from = {0, 0, 0};
    tw.to = {0, 150, 0};
    tw.duration = 0.3f;
    tw.delay = 0.2f;
    EXPECT_FLOAT_EQ(tw.factor(), 0);
    t.advance(0.1);
    EXPECT_EQ(node.localPosition(), (Vec3{5, 5, 0}));  // untouched during the delay
    // 0.35 s in all, of which the delay takes 0.2, leaves 0.15 s of the 0.3 s run, so y is
    // strictly between the ends.
    t.advance(0.25);
    EXPECT_GT(node.localPosition().y, 0);
    EXPECT_LT(node.localPosition().y, 150);
    t.advance(0.3);
    EXPECT_EQ(node.localPosition(), (Vec3{0, 150, 0}));
    EXPECT_FALSE(tw.enabled());
}

TEST_F(TweenTest, OnceFinishesOnceCallingItsMethodByNameWithItself) {
    auto& r = node.addComponent<Receiver>();
    auto& tw = node.addComponent<TweenAlpha>();
    tw.duration = 1.2f;
    tw.from = 1;
    tw.to = 0;
    tw.callWhenFinished = "OnTweenDone";
    int callbacks = 0;
    tw.onFinished = [&](Tweener& self) {
        EXPECT_EQ(&self, &tw);
        EXPECT_FALSE(self.enabled());  // off before it reports
        ++callbacks;
        // Also holds on the second run: the message then goes to the other node, so done stays at
        // 1 while callbacks is already 2.
        EXPECT_LT(r.done.size(), static_cast<std::size_t>(callbacks));  // the callback comes first
    };
    t.advance(3);
    EXPECT_EQ(callbacks, 1);
    ASSERT_EQ(r.done.size(), 1u);
    EXPECT_EQ(r.done[0], &tw);

    // Another receiver; no handler there is no error.
    Node& other = t.scene().createRoot("Other");
    tw.eventReceiver = other.ref();
    tw.play(true);
    // The tween stands at its end after the first run, so it has to go back to its start to have a
    // way to cover.
    tw.resetToBeginning();
    t.advance(3);
    EXPECT_EQ(r.done.size(), 1u);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(TweenTest, LoopAndPingPongNeverFinish) {
    for (Style style : {Style::Loop, Style::PingPong}) {
        Node& n = t.scene().createRoot("N");
        auto& r = n.addComponent<Receiver>();
        auto& tw = n.addComponent<TweenScale>();
        tw.style = static_cast<int>(style);
        tw.duration = 0.5f;
        tw.to = {2, 2, 2};
        tw.callWhenFinished = "OnTweenDone";
        bool called = false;
        tw.onFinished = [&](Tweener&) { called = true; };
        // 10 s is twenty times the duration, so a style that could finish would have done so.
        t.advance(10);
        EXPECT_TRUE(r.done.empty());
        EXPECT_FALSE(called);
        EXPECT_TRUE(tw.enabled());
        // onFinished refers to called, which ends with this round of the loop, so the tween must
        // be gone before that.
        n.destroyNow();
    }
}

TEST_F(TweenTest, BackwardFromTheStartEndsAtTheStartValueOnItsFirstUpdate) {
    auto& r = node.addComponent<Receiver>();
    auto& tw = node.addComponent<TweenPosition>();
    tw.from = {0, -150, 0};
    tw.to = {0, 0, 0};
    tw.duration = 0.3f;
    tw.callWhenFinished = "OnTweenDone";
    tw.play(false);
    // The factor starts at 0, so playing backward has nothing to cover: a single frame writes the
    // from value and reports the finish.
    t.step();
    EXPECT_EQ(node.localPosition(), (Vec3{0, -150, 0}));
    EXPECT_EQ(r.done.size(), 1u);

    // From its end, backward runs the whole way.
    tw.sample(1);
    EXPECT_EQ(node.localPosition(), (Vec3{0, 0, 0}));
    tw.play(true);
    tw.resetToBeginning();
    // Runs to the end first, so that the way back takes the full 0.3 s: after 0.1 s the node is
    // still above -150, and 0.5 s more brings it home.
    t.advance(0.5);
    tw.play(false);
    t.advance(0.1);
    EXPECT_GT(node.localPosition().y, -150);
    t.advance(0.5);
    EXPECT_EQ(node.localPosition(), (Vec3{0, -150, 0}));
}

// Other components play a node's tweens by name (a check box's change animation).
TEST_F(TweenTest, PlaysForwardAndBackwardByName) {
    auto& tw = node.addComponent<TweenPosition>();
    tw.from = {0, 0, 0};
    tw.to = {0, 100, 0};
    tw.duration = 0.2f;
    // An added tween would start running by itself; disabled, it waits for the message, which has
    // to switch it on.
    tw.setEnabled(false);
    sendMessage(node, "PlayForward");
    t.advance(0.3);
    EXPECT_EQ(node.localPosition(), (Vec3{0, 100, 0}));
    sendMessage(node, "PlayReverse");
    t.advance(0.3);
    EXPECT_EQ(node.localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(TweenTest, ATweenDiesWithItsNode) {
    Node& child = node.createChild("Child");
    bool called = false;
    {
        auto& tw = child.addComponent<TweenRotation>();
        tw.to = {0, 0, 90};
        tw.duration = 1;
        tw.onFinished = [&](Tweener&) { called = true; };
    }
    // A ComponentRef turns false when its component is gone, so it can be asked after the destroy,
    // when a plain reference could no longer be used.
    ComponentRef<TweenRotation> ref = child.getComponent<TweenRotation>();
    t.advance(0.5);
    child.destroy();
    t.step();
    EXPECT_FALSE(ref);
    // Runs well past the duration of 1 s, to show that no late finish call comes from the
    // destroyed tween.
    t.advance(2);
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, TheFinishHandlerMayDestroyTheNode) {
    auto& tw = node.addComponent<TweenPosition>();
    tw.duration = 0.1f;
    // The node destroyed here owns the tween that is making this very call, so the tween's update
    // has to cope with its owner going away under it.
    tw.onFinished = [&](Tweener&) { node.destroy(); };
    t.advance(0.5);
    EXPECT_EQ(t.scene().find("Box"), nullptr);
}

TEST_F(TweenTest, AFinishHandlerMayStartTheNextTweenOfItsKind) {
    auto& first = beginTween<TweenPosition>(node, 0.2f, {10, 0, 0});
    int chained = 0;
    first.onFinished = [&](Tweener&) {
        ++chained;
        // Replaces the tween whose handler is running, so first must not be used from here on. The
        // new tween has no handler of its own: both 0.2 s runs fit well within the second, yet
        // chained stays at 1.
        beginTween<TweenPosition>(node, 0.2f, {10, 10, 0});
    };
    t.advance(1);
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(node.localPosition(), (Vec3{10, 10, 0}));
    EXPECT_EQ(node.getComponents<TweenPosition>().size(), 1u);
}

TEST_F(TweenTest, BeginReplacesTheTweenOfTheSameKindAndRunsFromTheCurrentValue) {
    node.setLocalPosition({10, 0, 0});
    auto& first = beginTween<TweenPosition>(node, 1, {100, 0, 0});
    // A tween of another kind on the same node, which the second beginTween must leave alone.
    node.addComponent<TweenScale>();
    t.advance(0.5);
    auto& second = beginTween<TweenPosition>(node, 1, {0, 0, 0});
    EXPECT_EQ(node.getComponents<TweenPosition>().size(), 1u);
    EXPECT_EQ(node.getComponents<TweenScale>().size(), 1u);
    EXPECT_NE(&first, nullptr);
    // Halfway from 10 to 100 is 55. The new tween starts from there and not from the first one's
    // start or target; the tolerance allows for whole frames.
    EXPECT_NEAR(second.from.x, 55, 2);
    t.advance(1.1);
    EXPECT_EQ(node.localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(TweenTest, AlphaGoesToThePanelElseTheWidgetAndIgnoreTimeScale) {
    auto& panel = node.addComponent<ui::Panel>();
    Node& w = node.createChild("W");
    auto& sprite = w.addComponent<ui::Sprite>();
    t.clock().setTimeScale(0);
    // The node has a panel, so its alpha is the one that fades; w has only a sprite, so there the
    // colour's alpha is driven.
    auto& onPanel = beginTween<TweenAlpha>(node, 1, 0.0f);
    onPanel.ignoreTimeScale = true;
    auto& onWidget = beginTween<TweenAlpha>(w, 1, 0.0f);
    t.advance(2);
    EXPECT_FLOAT_EQ(panel.alpha, 0);
    EXPECT_FLOAT_EQ(sprite.color.a, 1);  // scaled time stands still
    t.clock().setTimeScale(1);
    t.advance(2);
    EXPECT_FLOAT_EQ(sprite.color.a, 0);
    EXPECT_FALSE(onWidget.enabled());

    auto& colour = beginTween<TweenColor>(w, 1, Color{1, 0, 0, 1});
    colour.method = static_cast<int>(Method::EaseIn);
    t.advance(0.5);
    // EaseIn has covered 0.25 at half time, so green, on its way from 1 to 0, stands near 0.75; a
    // linear run would give 0.5.
    EXPECT_NEAR(sprite.color.g, 1 - 0.25f, 0.05f);
    t.advance(1);
    EXPECT_EQ(sprite.color, (Color{1, 0, 0, 1}));
}

TEST_F(TweenTest, VolumeFadesTheNodesSource) {
    backend.setAcceptAll(true);
    Node& sys = t.scene().createRoot("Audio");
    sys.addComponent<audio::AudioSystem>().attach(&backend, &clips);
    auto& source = audio::AudioSource::get(node);
    source.setClip(backend.loadClip("Audio/bgm1.ogg"));
    source.loop = true;
    source.play();
    auto& fade = beginTween<TweenVolume>(node, 1.5f, 0.0f);
    t.advance(0.75);
    // Half of the 1.5 s has passed, so the volume is halfway from 1 to 0.
    EXPECT_NEAR(source.volume(), 0.5f, 0.05f);
    t.advance(1);
    EXPECT_FLOAT_EQ(source.volume(), 0);
    EXPECT_FALSE(fade.enabled());
    // Asks the backend as well, because the source's own number would not show that the fade
    // reached the voice. at(0) relies on the voice still playing, even at volume 0.
    EXPECT_FLOAT_EQ(backend.voiceVolume(backend.playingVoices().at(0)), 0);
}
