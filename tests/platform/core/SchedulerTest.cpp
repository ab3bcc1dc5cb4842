/*
 * Checks delayed and repeating calls on a component: when they fire, in what order, and what
 * cancels them. A call is either a method found by its registered name or a callable stored under
 * a label, and both are cancelled and queried by that text. The tests move time through TestApp
 * and then compare Ticker's counters or a list of labels. Due times are chosen to fall clearly
 * between steps, except where the frame edge itself matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "support/TestApp.h"

using platform::Component;
using platform::Node;
using platform::TimeKind;
using tk::test::TestApp;

namespace {

class Ticker : public Component {
    // Registration is what lets invoke find a method by text; lock() depends on the "Unlock"
    // entry.
    TK_MESSAGES(Ticker, Component) {
        t.on("Tick", &Ticker::tick);
        t.on("Unlock", &Ticker::unlock);
    }

public:
    int ticks = 0;
    bool locked = false;
    std::vector<std::string>* order = nullptr;
    void tick() { ++ticks; }
    // The "lock, then unlock half a second after the last call" pattern.
    void lock() {
        locked = true;
        // Without this, the call from an earlier lock() would stay pending and open the lock too
        // soon.
        cancelInvoke("Unlock");
        invoke("Unlock", 0.5);
    }
    void unlock() { locked = false; }
};

}  // namespace

TEST(Scheduler, OnceByNameAndCallableFireAfterScaledDelay) {
    TestApp t;
    auto& k = t.scene().createRoot("N").addComponent<Ticker>();
    int lambda = 0;
    k.invoke("Tick", 0.5);
    k.invoke("anon", 0.2, [&] { ++lambda; });
    // The steps add up to 0.17, 0.24 and 0.54 s, so the 0.2 s and 0.5 s calls are each checked on
    // both sides of their due time.
    t.advance(0.17);
    EXPECT_EQ(lambda, 0);
    t.advance(0.07);
    EXPECT_EQ(lambda, 1);
    EXPECT_TRUE(k.isInvoking("Tick"));
    t.advance(0.3);
    EXPECT_EQ(k.ticks, 1);
    EXPECT_FALSE(k.isInvoking("Tick"));
    t.advance(1);
    EXPECT_EQ(k.ticks, 1);
}

TEST(Scheduler, CancelByNameRestartsTheUnlockTimer) {
    TestApp t;
    auto& k = t.scene().createRoot("N").addComponent<Ticker>();
    k.lock();
    t.advance(0.3);
    k.lock();
    t.advance(0.4);
    EXPECT_TRUE(k.locked) << "0.7 s after the first call, 0.4 s after the second";
    // Now 0.85 s in total, past the second call's due time of 0.3 + 0.5 = 0.8 s.
    t.advance(0.15);
    EXPECT_FALSE(k.locked);
}

TEST(Scheduler, TimeScaleZeroStopsScaledCallsNotUnscaledOnes) {
    TestApp t;
    auto& k = t.scene().createRoot("N").addComponent<Ticker>();
    int unscaled = 0;
    k.invoke("Tick", 0.1);
    k.invoke("u", 0.1, [&] { ++unscaled; }, TimeKind::Unscaled);
    // Set after scheduling, so the scaled call is held back rather than lost: it fires once the
    // scale is 1 again.
    t.clock().setTimeScale(0);
    t.advance(1);
    EXPECT_EQ(k.ticks, 0);
    EXPECT_EQ(unscaled, 1);
    t.clock().setTimeScale(1);
    t.advance(0.2);
    EXPECT_EQ(k.ticks, 1);
}

TEST(Scheduler, SubFramePeriodCatchesUpInTimeOrder) {
    // 100 calls of 0.01 s last one second at 30 frames a second.
    TestApp t;
    auto& k = t.scene().createRoot("N").addComponent<Ticker>();
    k.invokeRepeating("Tick", 0.01, 0.01);
    t.stepFrames(30);
    // The hundredth call is due at 1.00 s, right at the end of the thirtieth frame, so rounding
    // may put it on either side.
    EXPECT_NEAR(k.ticks, 100, 1);
    int before = k.ticks;
    t.step();
    // One frame of 1/30 s holds 3.33 periods, hence three or four calls.
    EXPECT_LE(k.ticks - before, 4);
}

TEST(Scheduler, CatchUpIsCappedPerFrameAndNothingIsLost) {
    TestApp t;
    auto& k = t.scene().createRoot("N").addComponent<Ticker>();
    // With no initial delay the due times run from 0.00 to 0.25 s, both ends included, which makes
    // 26.
    k.invokeRepeating("Tick", 0, 0.01);
    t.step(0.25);  // a long frame: 26 occurrences due
    EXPECT_EQ(k.ticks, platform::Scheduler::kMaxCatchUpPerFrame);
    // Zero-length frames add no new due times, so these steps can only work off the backlog.
    t.step(0);
    t.step(0);
    EXPECT_EQ(k.ticks, 26);
}

TEST(Scheduler, SameTimeCallsRunInSchedulingOrderAndCallbacksMayCancel) {
    TestApp t;
    auto& k = t.scene().createRoot("N").addComponent<Ticker>();
    std::vector<std::string> order;
    int selfCancelling = 0;
    k.invoke("first", 0.1, [&] { order.push_back("first"); });
    k.invoke("second", 0.1, [&] {
        order.push_back("second");
        // "third" is already due in the same frame, so a cancel must be honoured between calls of
        // one batch.
        k.cancelInvoke("third");
    });
    k.invoke("third", 0.1, [&] { order.push_back("third"); });
    k.invokeRepeating("self", 0, 0.05, [&] {
        if (++selfCancelling == 3) k.cancelInvoke("self");
    });
    t.advance(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(selfCancelling, 3);
    EXPECT_FALSE(k.isInvoking());
}

TEST(Scheduler, PendingCallsSurviveDisableAndEndWithDestruction) {
    TestApp t;
    Node& n = t.scene().createRoot("N");
    auto& k = n.addComponent<Ticker>();
    k.invoke("Tick", 0.1);
    k.setEnabled(false);
    t.advance(0.2);
    EXPECT_EQ(k.ticks, 1) << "a disabled component still gets its delayed call";

    int calls = 0;
    k.invokeRepeating("r", 0.1, 0.1, [&] { ++calls; });
    t.advance(0.25);
    // Taken as a reference instead of a fixed number; the point is that it stops growing after the
    // node is destroyed.
    int seen = calls;
    n.destroy();
    t.advance(1);
    EXPECT_EQ(calls, seen);
}

TEST(Scheduler, CancelAllOfOneComponentLeavesOthers) {
    TestApp t;
    auto& a = t.scene().createRoot("A").addComponent<Ticker>();
    auto& b = t.scene().createRoot("B").addComponent<Ticker>();
    a.invokeRepeating("Tick", 0.1, 0.1);
    a.invoke("Tick", 0.3);
    b.invoke("Tick", 0.1);
    // Without a name it drops both the repeating and the single call of a, while b's call of the
    // same name stays.
    a.cancelInvoke();
    t.advance(0.5);
    EXPECT_EQ(a.ticks, 0);
    EXPECT_EQ(b.ticks, 1);
}

TEST(Scheduler, CallSchedulingItselfWithoutDelayRunsOncePerFrame) {
    TestApp t;
    auto& k = t.scene().createRoot("N").addComponent<Ticker>();
    // Needs a named std::function because the body passes itself on; an auto variable could not
    // appear in its own initializer.
    std::function<void()> again = [&] {
        ++k.ticks;
        k.invoke("again", 0, again);
    };
    k.invoke("again", 0, again);
    // If a zero delay could run within the same frame, each call would trigger the next at once
    // and the count would exceed the frames.
    t.stepFrames(3);
    EXPECT_EQ(k.ticks, 3);
}
