#include "platform/thread/WorkerHelper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace platform::thread;

namespace {
struct Fixture {
    MainDispatcher dispatcher;
    std::atomic<int> sleeps{0};
    WorkerHelper helper{dispatcher, [this](std::chrono::milliseconds d) {
                            EXPECT_EQ(d, WorkerHelper::kStepInterval);
                            ++sleeps;
                        }};

    // Plays the frame loop until every job has ended and its last posts have run.
    void pumpUntilIdle() {
        while (helper.running() > 0) {
            dispatcher.drain();
            std::this_thread::yield();
        }
        dispatcher.drain();
    }
};

struct Owner {
    Liveness life;
    std::vector<std::string> seen;
};
}  // namespace

TEST(WorkerHelper, StepsThenFinishInOrderOnTheMainThread) {
    Fixture f;
    Owner owner;
    const auto mainId = std::this_thread::get_id();
    bool allOnMain = true;
    f.helper.run(
        owner.life.token(), 5,
        [&](int i) {
            allOnMain &= std::this_thread::get_id() == mainId;
            owner.seen.push_back(std::to_string(i));
        },
        [&] {
            allOnMain &= std::this_thread::get_id() == mainId;
            owner.seen.push_back("finish");
        });
    f.pumpUntilIdle();
    EXPECT_EQ(owner.seen, (std::vector<std::string>{"0", "1", "2", "3", "4", "finish"}));
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(f.sleeps, 5);
}

TEST(WorkerHelper, OwnerDyingMidJobStopsTheJobAndNothingTouchesIt) {
    Fixture f;
    auto owner = std::make_unique<Owner>();
    std::vector<int> steps;
    bool finished = false;
    Owner* raw = owner.get();
    f.helper.run(
        owner->life.token(), 64,
        [&](int i) {
            steps.push_back(i);
            raw->seen.push_back("cell");  // would be a use after free once the owner is gone
            if (i == 2) owner.reset();    // the grid closes while its cells are being filled
        },
        [&] { finished = true; });
    f.pumpUntilIdle();
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(finished);
    EXPECT_EQ(f.helper.running(), 0u);
    EXPECT_LE(f.sleeps, 4);  // the worker gave up instead of sleeping through 64 steps
}

TEST(WorkerHelper, ShutdownAndStopReleaseAWaitingWorker) {
    {
        Fixture f;
        Owner owner;
        int stepsRun = 0;
        f.helper.run(owner.life.token(), 10, [&](int) { ++stepsRun; });
        // Nobody drains: the worker waits for its first step until the dispatcher shuts down.
        while (f.sleeps == 0) std::this_thread::yield();
        f.dispatcher.shutdown();
        while (f.helper.running() > 0) std::this_thread::yield();
        EXPECT_EQ(stepsRun, 0);
    }
    {
        Fixture f;
        Owner owner;
        f.helper.run(owner.life.token(), 10, [&](int) {});
        while (f.sleeps == 0) std::this_thread::yield();
        f.helper.stop();  // joins without a single drain
        EXPECT_EQ(f.helper.running(), 0u);
        f.dispatcher.drain();  // the dropped step runs harmlessly now or not at all
    }
}

TEST(WorkerHelper, AStepThatThrowsIsLoggedAndTheJobGoesOn) {
    Fixture f;
    Owner owner;
    std::vector<int> steps;
    bool finished = false;
    f.helper.run(
        owner.life.token(), 3,
        [&](int i) {
            steps.push_back(i);
            if (i == 1) throw std::runtime_error("bad cell");
        },
        [&] { finished = true; });
    f.pumpUntilIdle();
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(finished);
}

// A frame loop that waits for what the worker announced before each frame gets one step per
// frame at the real pause, however fast its frames are, and is never left waiting for a job that
// gave up.
TEST(WorkerHelper, AFrameLoopThatAwaitsAnnouncedStepsGetsOneStepPerFrame) {
    MainDispatcher dispatcher;
    WorkerHelper helper{dispatcher, WorkerHelper::kStepInterval};
    auto frame = [&] {
        EXPECT_TRUE(dispatcher.awaitAnnounced(std::chrono::seconds(5)));
        return dispatcher.drain();
    };
    {
        Owner owner;
        helper.run(
            owner.life.token(), 5, [&](int i) { owner.seen.push_back(std::to_string(i)); },
            [&] { owner.seen.push_back("finish"); });
        std::vector<std::size_t> perFrame;
        for (int i = 0; i < 7; ++i) perFrame.push_back(frame());
        EXPECT_EQ(perFrame, (std::vector<std::size_t>{1, 1, 1, 1, 1, 1, 0}));
        EXPECT_EQ(owner.seen, (std::vector<std::string>{"0", "1", "2", "3", "4", "finish"}));
    }
    {
        auto owner = std::make_unique<Owner>();
        int steps = 0;
        helper.run(owner->life.token(), 64, [&](int i) {
            ++steps;
            if (i == 1) owner.reset();
        });
        for (int i = 0; i < 4; ++i) frame();
        EXPECT_EQ(steps, 2);
    }
    {
        Owner owner;
        helper.run(owner.life.token(), 64, [](int) {});
        frame();
        helper.stop();
        EXPECT_TRUE(dispatcher.awaitAnnounced(std::chrono::milliseconds(0))) << "a stopped job announces nothing";
        dispatcher.drain();
        EXPECT_TRUE(dispatcher.awaitAnnounced(std::chrono::milliseconds(0)));
    }
}
