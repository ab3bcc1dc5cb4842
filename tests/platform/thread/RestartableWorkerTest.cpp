/*
 * Checks a thread that repeats a pass with a pause after it until it is stopped or a pass throws.
 * The atomic counters are how the test follows the thread, and they are declared before the worker
 * so that they outlive it.
 */
#include "platform/thread/RestartableWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

using platform::thread::RestartableWorker;

TEST(RestartableWorker, PassesWithPausesUntilStopped) {
    std::atomic<int> passes{0};
    std::atomic<int> pauses{0};
    RestartableWorker worker(
        "NetWorker", [&] { ++passes; },
        [&](std::chrono::milliseconds d) {
            // The worker passes its interval to the pause function, which here only yields to keep
            // the test fast.
            EXPECT_EQ(d, std::chrono::milliseconds(100));
            ++pauses;
            std::this_thread::yield();
        });
    EXPECT_FALSE(worker.isAlive());
    EXPECT_TRUE(worker.start());
    EXPECT_FALSE(worker.start());  // already alive: no second thread
    while (passes < 3) std::this_thread::yield();
    worker.stop();
    EXPECT_FALSE(worker.isAlive());
    // The third pass can only begin after two pauses.
    EXPECT_GE(pauses, 2);
    EXPECT_EQ(worker.starts(), 1);
}

TEST(RestartableWorker, AFailedPassEndsTheThreadAndStartBringsItBack) {
    std::atomic<int> passes{0};
    RestartableWorker worker(
        "NetWorker",
        [&] {
            // Only the second pass throws, so the passes after the restart go through and the
            // count can reach 4.
            if (++passes == 2) throw std::runtime_error("socket gone");
        },
        [](std::chrono::milliseconds) { std::this_thread::yield(); });
    worker.start();
    while (worker.isAlive()) std::this_thread::yield();
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(worker.start());
    while (passes < 4) std::this_thread::yield();
    EXPECT_TRUE(worker.isAlive());
    EXPECT_EQ(worker.starts(), 2);
}

TEST(RestartableWorker, StopCutsTheDefaultPauseShort) {
    std::atomic<int> passes{0};
    RestartableWorker worker("Idle", [&] { ++passes; });
    worker.start();
    while (passes < 1) std::this_thread::yield();
    auto begin = std::chrono::steady_clock::now();
    worker.stop();
    // With no pause function given, the worker uses its own pause. Sitting out the 100 ms interval
    // would normally break the 90 ms limit.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(90));
}
