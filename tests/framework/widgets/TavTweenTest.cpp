/*
 * Checks the timing, easing and finish notices of value tweens through Probe, a subclass that
 * stores each value passed to OnUpdate with its finished flag. The tests set a tween up, move time
 * on or call Sample directly, and then read the stored samples, the factor or the signed speed.
 */
#include "framework/widgets/TavTween.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace tk::test {
namespace {

using com::varn::manager::AnimationCurve;
using com::varn::manager::TavTween;

// Records every sampled value.
class Probe : public TavTween {
    TK_MESSAGES(Probe, TavTween) {}
    std::vector<std::pair<float, bool>> samples;

protected:
    void OnUpdate(float v, bool finished) override { samples.push_back({v, finished}); }
};

class ValueTweens : public ::testing::Test {
protected:
    Probe& probe() {
        auto& p = t.scene().createRoot("P").addComponent<Probe>();
        // An empty curve leaves the eased value as it is, so the samples show the easing method
        // alone.
        p.animationCurve = {};
        return p;
    }
    TestApp t;
};

TEST_F(ValueTweens, ZeroDurationFinishesOnItsFirstUpdate) {
    auto& p = probe();
    int finished = 0;
    p.duration = 0;
    p.onFinished = [&] { ++finished; };
    t.step();
    ASSERT_FALSE(p.samples.empty());
    EXPECT_EQ(p.samples.back(), (std::pair<float, bool>{1, true}));
    EXPECT_FALSE(p.enabled());
    EXPECT_EQ(finished, 1);
}

TEST_F(ValueTweens, AmountPerDeltaFollowsTheDurationWithItsSign) {
    auto& p = probe();
    p.setEnabled(false);
    p.duration = 2;
    EXPECT_FLOAT_EQ(p.amountPerDelta(), 0.5f);
    p.PlayReverse();
    p.duration = 0;
    // The amount is 1 / duration, as in 1 / 2 = 0.5 above, and follows later changes of duration.
    // Zero gives a size of 1000 instead of a division by zero, and PlayReverse has made the sign
    // negative.
    EXPECT_FLOAT_EQ(p.amountPerDelta(), -1000);
}

TEST_F(ValueTweens, ReverseOnAFreshTweenFinishesAtZeroAtOnce) {
    auto& p = probe();
    p.setEnabled(false);
    // A fresh tween stands at factor 0, which is already the end when running down. PlayReverse
    // also switches the disabled tween on again, or the step would record nothing.
    p.PlayReverse();
    t.step();
    ASSERT_FALSE(p.samples.empty());
    EXPECT_EQ(p.samples.back(), (std::pair<float, bool>{0, true}));
    EXPECT_FALSE(p.enabled());
}

TEST_F(ValueTweens, PingPongFoldsBackAndLoopWraps) {
    auto& p = probe();
    p.style = TavTween::Style::PingPong;
    p.duration = 1;
    t.step(0);  // the start fixes the start time
    t.step(1.25);
    // 1.25 is 0.25 past the end: ping-pong turns back to 1 - 0.25 = 0.75, while the loop below
    // starts over at 0.25.
    EXPECT_NEAR(p.tweenFactor(), 0.75f, 1e-5);
    EXPECT_LT(p.amountPerDelta(), 0) << "going down";
    auto& l = probe();
    l.style = TavTween::Style::Loop;
    t.step(0);
    t.step(1.25);
    EXPECT_NEAR(l.tweenFactor(), 0.25f, 1e-5);
}

TEST_F(ValueTweens, EasingsCurveAndBounce) {
    EXPECT_NEAR(TavTween::bounce(0.3f), 0.681165f, 1e-5);
    auto& p = probe();
    p.setEnabled(false);
    struct Case {
        TavTween::Method method;
        bool steeper;
        float in, out;
    } cases[] = {{TavTween::Method::EaseIn, true, 0.5f, 0.25f},
                 {TavTween::Method::EaseOut, true, 0.5f, 0.75f},
                 {TavTween::Method::EaseOut, false, 0.5f, 0.7071068f},
                 {TavTween::Method::EaseInOut, true, 0.25f, 0.125f},
                 {TavTween::Method::BounceOut, false, 0.7f, 1 - TavTween::bounce(0.3f)}};
    for (const auto& c : cases) {
        p.method = c.method;
        p.steeperCurves = c.steeper;
        p.Sample(c.in, false);
        EXPECT_NEAR(p.samples.back().first, c.out, 1e-5) << static_cast<int>(c.method);
    }
    p.method = TavTween::Method::Linear;
    p.animationCurve = AnimationCurve::standard();
    p.Sample(0.25f, false);
    EXPECT_NEAR(p.samples.back().first, 0.25f, 1e-5) << "the default keys' tangents make a straight line";
    // With zero tangents the curve is 3t² - 2t³, which at 0.25 gives 0.1875 - 0.03125 = 0.15625.
    p.animationCurve = {{{0, 0, 0, 0}, {1, 1, 0, 0}}};
    p.Sample(0.25f, false);
    EXPECT_NEAR(p.samples.back().first, 0.15625f, 1e-5) << "flat tangents ease in and out";
}

TEST_F(ValueTweens, ANoticeRunningSkipsTheNoticeOfATweenItFinishes) {
    auto& first = probe();
    auto& second = probe();
    second.setEnabled(false);
    second.duration = 0;
    int secondNotices = 0;
    second.onFinished = [&] { ++secondNotices; };
    first.duration = 0;
    // Plays second from inside first's notice, and the zero duration ends it there. One notice is
    // already running, so second's own is not called; current is null again once first's notice
    // has returned.
    first.onFinished = [&] { second.Play(true); };
    t.step();
    EXPECT_EQ(secondNotices, 0);
    EXPECT_EQ(TavTween::current, nullptr);
}

TEST_F(ValueTweens, BeginAddsATweenBesideOneOfAnotherGroup) {
    platform::Node& n = t.scene().createRoot("N");
    auto& grouped = n.addComponent<Probe>();
    grouped.tweenGroup = 1;
    grouped.setEnabled(false);
    // Begin looks for a tween of group 0. The one on the node has group 1, so a new one is added,
    // enabled and given the duration 2, hence 1 / 2 = 0.5 below.
    Probe* begun = TavTween::Begin<Probe>(n, 2);
    ASSERT_NE(begun, nullptr);
    EXPECT_NE(begun, &grouped);
    EXPECT_EQ(n.getComponents<Probe>().size(), 2u);
    EXPECT_TRUE(begun->enabled());
    EXPECT_FLOAT_EQ(begun->amountPerDelta(), 0.5f);
    EXPECT_EQ(TavTween::Begin<Probe>(n, 1), begun) << "the group-0 tween is reused";
}

}  // namespace
}  // namespace tk::test
