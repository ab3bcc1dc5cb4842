/*
 * Steps a TestApp through frames and checks when routines started on a component resume and what
 * ends them. Runner's coroutines append to log each time they get past a wait, so the log shows
 * which waits ended and in what order. Creating a routine and starting it are separate steps: the
 * coroutine method returns a Routine, and startRoutine ties it to the component it is called on.
 * Both time and the awaited conditions are changed between frames, never from inside a routine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "support/TestApp.h"

using platform::Component;
using platform::Node;
using platform::Routine;
using tk::test::TestApp;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;

    Routine waitScaled(double s) {
        co_await platform::wait::seconds(s);
        log.push_back("scaled");
    }
    Routine waitReal(double s) {
        co_await platform::wait::realSeconds(s);
        log.push_back("real");
    }
    // Appends "f<frame count>".
    void logFrame() {
        std::string entry = std::to_string(clock().frameCount());
        entry.insert(entry.begin(), 'f');
        log.push_back(std::move(entry));
    }
    // The zero-second wait still costs a frame: the expected entries f1, f2, f3 show it resuming
    // one frame after nextFrame did, not at once.
    Routine frames() {
        logFrame();
        co_await platform::wait::nextFrame();
        logFrame();
        co_await platform::wait::seconds(0);
        logFrame();
    }
    Routine condition() {
        // Capturing this instead of a copy of flag lets the predicate see a change the test makes
        // while the routine is suspended.
        co_await platform::wait::until([this] { return flag; });
        log.push_back("condition");
    }
    Routine forever() {
        // Has no exit of its own, so whatever stops the ticks must come from outside: the handle,
        // the node or its destruction.
        for (;;) {
            co_await platform::wait::nextFrame();
            log.push_back("tick");
        }
    }
};

struct Request {
    bool done = false;
    bool isDone() const { return done; }
};

}  // namespace

TEST(Routines, ScaledWaitStopsAtTimeScaleZeroRealWaitDoesNot) {
    TestApp t;
    auto& r = t.scene().createRoot("N").addComponent<Runner>();
    t.clock().setTimeScale(0);
    r.startRoutine(r.waitScaled(0.5));
    r.startRoutine(r.waitReal(0.5));
    t.advance(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"real"}));
    // The scaled wait has made no progress yet. At scale 2, advancing 0.3 s gives 0.6 s of scaled
    // time, enough for the whole 0.5 s.
    t.clock().setTimeScale(2);
    t.advance(0.3);
    EXPECT_EQ(r.log, (std::vector<std::string>{"real", "scaled"}));
}

TEST(Routines, NextFrameAndZeroWaitResumeOnFollowingFrames) {
    TestApp t;
    auto& r = t.scene().createRoot("N").addComponent<Runner>();
    t.step();
    r.startRoutine(r.frames());
    // Two frames would satisfy both waits; the third shows that nothing more is logged afterwards.
    t.stepFrames(3);
    EXPECT_EQ(r.log, (std::vector<std::string>{"f1", "f2", "f3"}));
}

TEST(Routines, ConditionAndPolledRequest) {
    TestApp t;
    auto& r = t.scene().createRoot("N").addComponent<Runner>();
    auto request = std::make_shared<Request>();
    struct Poller : Component {
        bool finished = false;
        // Taken by value: the parameter lives in the coroutine's frame, so the request stays alive
        // while the routine is suspended.
        Routine run(std::shared_ptr<Request> req) {
            co_await platform::wait::request(req);
            finished = true;
        }
    };
    auto& p = r.node().addComponent<Poller>();
    p.startRoutine(p.run(request));
    r.startRoutine(r.condition());
    t.stepFrames(3);
    EXPECT_FALSE(p.finished);
    EXPECT_TRUE(r.log.empty());
    request->done = true;
    r.flag = true;
    t.step();
    EXPECT_TRUE(p.finished);
    EXPECT_EQ(r.log, (std::vector<std::string>{"condition"}));
}

TEST(Routines, StopWhenNodeDeactivatedNotWhenComponentDisabled) {
    TestApp t;
    Node& n = t.scene().createRoot("N");
    auto& r = n.addComponent<Runner>();
    r.startRoutine(r.forever());
    r.setEnabled(false);
    t.stepFrames(2);
    EXPECT_EQ(r.log.size(), 2u) << "disabling the component does not stop its routines";
    // Switched off and on with no frame between, so the unchanged count means reactivation does
    // not revive the routine.
    n.setActive(false);
    n.setActive(true);
    t.stepFrames(2);
    EXPECT_EQ(r.log.size(), 2u) << "deactivating the node stops them";
}

TEST(Routines, HandleStopsOneFromOutsideAndDestructionEndsThem) {
    TestApp t;
    Node& n = t.scene().createRoot("N");
    auto& r = n.addComponent<Runner>();
    auto a = r.startRoutine(r.forever());
    r.startRoutine(r.waitScaled(10));
    t.step();
    r.stopRoutine(a);
    t.stepFrames(2);
    EXPECT_EQ(r.log, (std::vector<std::string>{"tick"}));
    // The one left is the ten-second wait; stopping by handle did not touch it.
    EXPECT_EQ(t.app().scheduler().routineCount(r), 1u);
    n.destroyNow();
    t.advance(11);  // the destroyed routine's frame is gone; nothing runs
}

TEST(Routines, EndOfFrameRunsAfterLateUpdateAndBeforeDestroys) {
    // Declared before the app so that it is destroyed after it; Probe writes through a pointer to
    // it, even from onDestroy.
    std::vector<std::string> order;
    TestApp t;
    Node& n = t.scene().createRoot("N");
    struct Probe : Component {
        std::vector<std::string>* order = nullptr;
        void lateUpdate() override { order->push_back("late"); }
        void onDestroy() override { order->push_back("destroy"); }
        Routine run() {
            co_await platform::wait::endOfFrame();
            order->push_back("end of frame");
            // The node outlives this call: its onDestroy entry comes after "end of frame", yet
            // within the same step.
            node().destroy();
        }
    };
    auto& p = n.addComponent<Probe>();
    p.order = &order;
    p.startRoutine(p.run());
    t.step();
    EXPECT_EQ(order, (std::vector<std::string>{"late", "end of frame", "destroy"}));
}

TEST(Routines, RefusedOnInactiveNode) {
    TestApp t;
    Node& n = t.scene().createRoot("N");
    auto& r = n.addComponent<Runner>();
    n.setActive(false);
    EXPECT_FALSE(r.startRoutine(r.forever()));
}
