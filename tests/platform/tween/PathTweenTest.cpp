/*
 * Checks a component that carries its node along a curve through given points and then messages a
 * receiver. The first tests call the easing and spline functions directly; the others use a
 * fixture with a fresh app and one node, and step time by hand. Play builds the control points and
 * the travel time, the frames after it raise percentage and move the node, and one more frame
 * reports the arrival and switches the component off.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Message.h"
#include "platform/tween/PathTween.h"
#include "support/TestApp.h"

using namespace platform;
using namespace platform::tween;
using Ease = TGFC_nTween::EaseType;

namespace {

// Stands in for the receiver: it records which tween reported and where its own node stood at that
// moment, so a test can tell that the node was in place before the message came.
class Arrival : public Component {
    TK_MESSAGES(Arrival, Component) { t.on("endShine", &Arrival::endShine); }
    void endShine(TGFC_nTween* tween) {
        calls.push_back(tween);
        where = node().position();
    }
    std::vector<TGFC_nTween*> calls;
    Vec3 where;
};

class PathTweenTest : public ::testing::Test {
protected:
    tk::test::TestApp t;
    // Initialised from the app's scene, so it has to be declared after t.
    Node& node = t.scene().createRoot("Role");

    // Adds a tween to the node without starting it, so that a test can set the receiver and other
    // fields before calling Play. The node owns the component; the caller only gets a reference.
    TGFC_nTween& tween(std::vector<Vec3> points, Ease ease = Ease::linear, float speed = 2) {
        auto& tw = node.addComponent<TGFC_nTween>();
        tw.suppliedPath = std::move(points);
        tw.speed = speed;
        tw.easeType = ease;
        return tw;
    }
};

}  // namespace

TEST(PathTweenEasing, EasingsAtSamplePoints) {
    struct Case {
        Ease type;
        float at25, at50;
    } cases[] = {
        {Ease::linear, 0.25f, 0.5f},
        {Ease::easeInQuad, 0.0625f, 0.25f},
        {Ease::easeOutQuad, 0.4375f, 0.75f},
        {Ease::easeInOutQuad, 0.125f, 0.5f},
        {Ease::easeInCubic, 0.015625f, 0.125f},
        {Ease::easeOutCubic, 0.578125f, 0.875f},
        {Ease::easeInOutQuart, 0.03125f, 0.5f},
        {Ease::easeOutQuint, 0.7626953f, 0.96875f},
        {Ease::easeInSine, 0.0761205f, 0.2928932f},
        {Ease::easeInOutSine, 0.1464466f, 0.5f},
        {Ease::easeInExpo, 0.0055243f, 0.03125f},
        {Ease::easeOutCirc, 0.6614378f, 0.8660254f},
        {Ease::easeOutBounce, 0.47265625f, 0.765625f},
        {Ease::easeInBounce, 0.02734375f, 0.234375f},
        {Ease::easeInOutBounce, 0.1171875f, 0.5f},
        {Ease::easeInBack, -0.0641366f, -0.0876975f},
        {Ease::easeOutBack, 0.8174097f, 1.0876975f},
        {Ease::easeOutElastic, 0, 0},  // checked below
        {Ease::spring, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto f = TGFC_nTween::easingOf(c.type);
        ASSERT_NE(f, nullptr);
        // The exponential curves reach their ends within 2^-10.
        EXPECT_NEAR(f(0, 1, 0), 0, 1e-3);
        EXPECT_NEAR(f(0, 1, 1), 1, 1e-3);
        // The zeros in these two rows are no samples, so the loop checks only their ends; their
        // shapes are tested after it.
        if (c.type == Ease::spring || c.type == Ease::easeOutElastic) continue;
        EXPECT_NEAR(f(0, 1, 0.25f), c.at25, 1e-5);
        EXPECT_NEAR(f(0, 1, 0.5f), c.at50, 1e-5);
        // Start and end other than 0 and 1 scale the change.
        EXPECT_NEAR(f(10, 30, 0.5f), 10 + 20 * c.at50, 1e-4);
    }
    // At 0.5 the sine covers 0.425 / 0.3 turns, which comes to 0.5, so the curve stands at 1 + 0.5
    // / 32 = 1.015625, just above its end.
    EXPECT_NEAR(TGFC_nTween::easeOutElastic(0, 1, 0.5f), 1 + std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.075f) * 2 * 3.14159265f / 0.3f), 1e-5);
    // spring overshoots on the way and settles at the end.
    EXPECT_GT(TGFC_nTween::spring(0, 1, 0.6f), 1.0f);
    // Input past the end is held at the end value.
    EXPECT_FLOAT_EQ(TGFC_nTween::spring(0, 1, 2.0f), 1.0f);
    // punch takes an amplitude and a position and comes back to 0 at both ends. It has no start
    // and end values like the other curves, and easingOf gives null for it.
    EXPECT_FLOAT_EQ(TGFC_nTween::punch(3, 0), 0);
    EXPECT_FLOAT_EQ(TGFC_nTween::punch(3, 1), 0);
    EXPECT_NEAR(TGFC_nTween::punch(2, 0.1f), 2 * 0.5f * std::sin(0.1f * 2 * 3.14159265f / 0.3f), 1e-5);
    EXPECT_EQ(TGFC_nTween::easingOf(Ease::punch), nullptr);
    EXPECT_EQ(TGFC_nTween::easingOf(static_cast<Ease>(40)), nullptr);
}

TEST(PathTweenSpline, ControlPointsExtendOpenEndsAndWrapClosedOnes) {
    // Each open end gets one extra point, mirrored through the end: 0 - (10 - 0) = -10 and 10 +
    // (10 - 0) = 20.
    auto open = TGFC_nTween::PathControlPointGenerator({{0, 0, 0}, {0, 0, 10}});
    EXPECT_EQ(open, (std::vector<Vec3>{{0, 0, -10}, {0, 0, 0}, {0, 0, 10}, {0, 0, 20}}));
    // Measured over one more extension at each end: 30, not 10.
    EXPECT_NEAR(TGFC_nTween::PathLength(open), 30, 1e-3);

    auto closed = TGFC_nTween::PathControlPointGenerator({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 0}});
    // First and last point are equal, so the path counts as closed and borrows its neighbours
    // across the seam: the last but one point goes in front, the second one behind.
    EXPECT_EQ(closed.front(), (Vec3{10, 0, 10}));
    EXPECT_EQ(closed.back(), (Vec3{10, 0, 0}));
    // Through the start without a kink: the tangents on both sides of it agree.
    const float e = 1e-4f;
    Vec3 before = TGFC_nTween::Interp(closed, 1) - TGFC_nTween::Interp(closed, 1 - e);
    Vec3 after = TGFC_nTween::Interp(closed, e) - TGFC_nTween::Interp(closed, 0);
    // The differences are scaled to unit length, so only the direction is compared and not the
    // speed.
    EXPECT_TRUE(nearlyEqual(before * (1 / before.length()), after * (1 / after.length()), 1e-2f));
    // An open path bends at the same corner.
    auto open2 = TGFC_nTween::PathControlPointGenerator({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 1}});
    Vec3 openEnd = TGFC_nTween::Interp(open2, 1) - TGFC_nTween::Interp(open2, 1 - e);
    EXPECT_FALSE(nearlyEqual(openEnd * (1 / openEnd.length()), after * (1 / after.length()), 1e-2f));
}

TEST_F(PathTweenTest, TravelsFromWhereItStandsAndArrivesTheFrameAfterTheEnd) {
    auto& arrival = node.addComponent<Arrival>();
    auto& tw = tween({{0, 0, 0}, {0, 0, 10}});
    tw.EventReceiver = node.ref();
    tw.CallFunctionName = "endShine";
    tw.Play();
    EXPECT_EQ(tw.vector3s.size(), 4u);  // the start equals the first point: not repeated
    // The time is the measured length over the speed. The measure includes the added end points,
    // so it is 30 / 2 = 15 s although the node travels only 10.
    EXPECT_NEAR(tw.time, 15, 1e-3);

    t.stepFrames(15, 0.5);
    // Each frame places the node by the percentage reached before it, so after 15 frames it stands
    // where 14 steps of 0.5 s lead: 7 / 15 of 10, about 4.67.
    EXPECT_NEAR(node.position().z, 14 * 0.5f / tw.time * 10, 1e-3);  // one frame behind
    int frames = 15;
    // The limit of 40 frames keeps a tween that never reaches its end from hanging the test.
    while (tw.percentage < 1 && frames < 40) {
        t.step(0.5);
        ++frames;
    }
    EXPECT_GE(frames, 30);  // 15 s at 0.5 s a frame (the measured length rounds either way)
    EXPECT_LE(frames, 31);
    EXPECT_TRUE(arrival.calls.empty());
    // The frame that brings percentage to 1 does not report yet; this next one puts the node on
    // the last point, sends the message and disables the tween.
    t.step(0.5);
    ASSERT_EQ(arrival.calls.size(), 1u);
    EXPECT_EQ(arrival.calls[0], &tw);
    EXPECT_TRUE(nearlyEqual(arrival.where, {0, 0, 10}));
    EXPECT_FALSE(tw.enabled());
    t.stepFrames(3, 0.5);
    EXPECT_EQ(arrival.calls.size(), 1u);
}

TEST_F(PathTweenTest, AStartAwayFromThePathIsJoinedToIt) {
    node.setPosition({-4, 0, 0});
    auto& tw = tween({{0, 0, 0}, {4, 0, 0}}, Ease::easeOutBounce);
    tw.Play();
    // The node's own position becomes the first path point, giving three points plus one control
    // point at each end. Index 0 is a control point, so the start is at index 1.
    EXPECT_EQ(tw.vector3s.size(), 5u);
    EXPECT_EQ(tw.vector3s[1], (Vec3{-4, 0, 0}));
    t.step(0.1);
    EXPECT_TRUE(nearlyEqual(node.position(), {-4, 0, 0}));
    // The extra second leaves room for the frame that comes after the end.
    t.advance(tw.time + 1, 0.1);
    EXPECT_TRUE(nearlyEqual(node.position(), {4, 0, 0}));  // bounce ends exactly at the end
    EXPECT_FALSE(tw.enabled());                            // no receiver: silently off
}

TEST_F(PathTweenTest, RealTimeKeepsItsPaceWhileGameTimeStands) {
    t.clock().setTimeScale(0);
    auto& scaled = tween({{0, 0, 0}, {0, 0, 10}});
    // The second tween needs a node of its own, or both would write the same position.
    Node& other = t.scene().createRoot("Other");
    auto& real = other.addComponent<TGFC_nTween>();
    real.suppliedPath = {{0, 0, 0}, {0, 0, 10}};
    real.useRealTime = true;
    real.IsLocal = true;
    scaled.Play();
    real.Play();
    t.advance(3, 0.5);
    EXPECT_FLOAT_EQ(scaled.percentage, 0);
    // 3 s of the 15 s journey gives 0.2. The scaled tween saw no time pass and is still at 0.
    EXPECT_NEAR(real.percentage, 0.2f, 1e-4);
    EXPECT_GT(other.localPosition().z, 0);
}
