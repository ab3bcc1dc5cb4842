#include "platform/thread/MainDispatcher.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using platform::thread::MainDispatcher;

TEST(MainDispatcher, RunsPostsInOrderOnDrain) {
    MainDispatcher d;
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) d.post([&, i] { seen.push_back(i); });
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(d.drain(), 3u);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(MainDispatcher, PostAndWaitBlocksUntilRunAndShutdownReleases) {
    MainDispatcher d;
    std::atomic<int> result{-1};
    std::thread poster([&] { result = d.postAndWait([] {}) ? 1 : 0; });
    while (d.drain() == 0) std::this_thread::yield();
    poster.join();
    EXPECT_EQ(result, 1);

    std::atomic<bool> ran{false};
    std::thread waiter([&] { result = d.postAndWait([&] { ran = true; }) ? 1 : 0; });
    // Whether the closure was queued before the shutdown or not, it is released, never run.
    d.shutdown();
    waiter.join();
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(ran);
    EXPECT_EQ(d.drain(), 0u);
}

TEST(MainDispatcher, ThrowingJobCostsOnlyItselfAndReleasesItsWaiter) {
    MainDispatcher d;
    platform::Log::setConsole(false);
    std::vector<int> seen;
    std::atomic<int> result{-1};
    d.post([] { throw std::runtime_error("boom"); });
    d.post([&] { seen.push_back(1); });
    std::thread poster([&] { result = d.postAndWait([] { throw std::runtime_error("boom"); }) ? 1 : 0; });
    while (result == -1) {
        d.drain();
        std::this_thread::yield();
    }
    poster.join();
    platform::Log::setConsole(true);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(seen, std::vector<int>{1});
}
