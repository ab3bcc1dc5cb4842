/*
 * Pins the easing curves at known points and drives TweenTimeline by hand with explicit time
 * steps. advance adds time and returns true once the run is over, while factor tells where between
 * 0 and 1 it stands. Delay, direction and style decide how the added time moves the factor.
 */
#include <gtest/gtest.h>

#include "platform/tween/Easing.h"

using namespace platform::tween;

// The in curves mirror the out curves: BounceIn at 0.5 is 1 - 0.765625 = 0.234375. The samples are
// exact fractions, so the tolerance only covers float rounding.
TEST(Easing, EndsAndMidpoints) {
    struct Case {
        Method m;
        float at25, at50;
    } cases[] = {
        {Method::Linear, 0.25f, 0.5f},
        {Method::EaseIn, 0.0625f, 0.25f},
        {Method::EaseOut, 0.4375f, 0.75f},
        {Method::EaseInOut, 0.125f, 0.5f},
        {Method::BounceOut, 0.47265625f, 0.765625f},
        {Method::BounceIn, 0.02734375f, 0.234375f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ease(c.m, 0), 0) << static_cast<int>(c.m);
        EXPECT_FLOAT_EQ(ease(c.m, 1), 1) << static_cast<int>(c.m);
        EXPECT_NEAR(ease(c.m, 0.25f), c.at25, 1e-5) << static_cast<int>(c.m);
        EXPECT_NEAR(ease(c.m, 0.5f), c.at50, 1e-5) << static_cast<int>(c.m);
    }
    // With the third argument set, EaseIn at 0.5 drops from 0.25 to 0.125.
    EXPECT_FLOAT_EQ(ease(Method::EaseIn, 0.5f, true), 0.125f);
    // Input past the end is held at 1, and codes without a method fall back to Linear.
    EXPECT_FLOAT_EQ(ease(Method::Linear, 2.0f), 1);
    EXPECT_EQ(methodFromCode(5), Method::BounceOut);
    EXPECT_EQ(methodFromCode(9), Method::Linear);
    EXPECT_EQ(methodFromCode(-1), Method::Linear);
}

TEST(TweenTimeline, StandsAtItsStartThroughTheDelay) {
    TweenTimeline t;
    t.setDelay(0.5f);
    t.setDuration(1);
    EXPECT_FLOAT_EQ(t.factor(), 0);
    EXPECT_FALSE(t.advance(0.4f));
    EXPECT_FLOAT_EQ(t.factor(), 0);
    EXPECT_FALSE(t.started());
    EXPECT_FALSE(t.advance(0.2f));  // 0.1 past the delay
    EXPECT_TRUE(t.started());
    EXPECT_NEAR(t.factor(), 0.1f, 1e-5);
    EXPECT_FALSE(t.advance(0.8f));
    // 1.1 s past the delay is more than the duration of 1, so the run ends and the factor is held
    // at 1.
    EXPECT_TRUE(t.advance(0.2f));
    EXPECT_FLOAT_EQ(t.factor(), 1);
}

TEST(TweenTimeline, BackwardFromTheStartEndsAtOnce) {
    TweenTimeline t;
    t.setDuration(2);
    t.play(false);
    // Backward from factor 0 there is nothing left to cover, so any step finishes the run.
    EXPECT_TRUE(t.advance(0.016f));
    EXPECT_FLOAT_EQ(t.factor(), 0);

    // From the end, backward runs the whole way down.
    t.setFactor(1);
    t.play(false);
    EXPECT_FALSE(t.advance(1));
    EXPECT_NEAR(t.factor(), 0.5f, 1e-5);
    EXPECT_TRUE(t.advance(1));
    EXPECT_FLOAT_EQ(t.factor(), 0);
}

TEST(TweenTimeline, LoopAndPingPongNeverFinish) {
    TweenTimeline loop;
    loop.setStyle(Style::Loop);
    loop.setDuration(1);
    TweenTimeline pp;
    pp.setStyle(Style::PingPong);
    pp.setDuration(1);
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(loop.advance(0.3f));
        EXPECT_FALSE(pp.advance(0.3f));
        EXPECT_GE(pp.factor(), 0);
        EXPECT_LE(pp.factor(), 1);
    }
    // 30 s: the loop stands at 0 again, the ping-pong at an even turn going up.
    EXPECT_NEAR(loop.factor(), 0, 1e-3);
    EXPECT_NEAR(pp.factor(), 0, 1e-3);

    TweenTimeline p2;
    p2.setStyle(Style::PingPong);
    p2.setDuration(1);
    p2.advance(1.25f);
    // 1.25 s is one full way up and 0.25 back down. Adding 3 s gives 4.25, which is two full round
    // trips and 0.25 up again.
    EXPECT_NEAR(p2.factor(), 0.75f, 1e-5);
    EXPECT_FALSE(p2.forward());
    p2.advance(3.0f);  // several turns in one step
    EXPECT_NEAR(p2.factor(), 0.25f, 1e-5);
    EXPECT_TRUE(p2.forward());
}

TEST(TweenTimeline, ResetAndZeroDuration) {
    TweenTimeline t;
    t.setDuration(1);
    t.advance(0.5f);
    t.reset();
    EXPECT_FLOAT_EQ(t.factor(), 0);
    t.play(false);
    // reset goes to the start of the current direction, which is factor 1 when playing backward.
    t.reset();
    EXPECT_FLOAT_EQ(t.factor(), 1);

    TweenTimeline z;
    z.setDuration(0);
    // A zero duration finishes on the first advance, even one of zero seconds, and lands on the
    // end.
    EXPECT_TRUE(z.advance(0));
    EXPECT_FLOAT_EQ(z.factor(), 1);
}
