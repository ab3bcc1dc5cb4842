/*
 * Checks a queue of closures that any thread may post and that run when drain is called. Every
 * test makes its own dispatcher and plays the main thread itself, calling drain where a frame loop
 * would. Waiting posts, announcements and shutdown are set against each other, partly from a
 * second thread that is joined before the test ends.
 */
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
    // i is captured by value, since the closures run after the loop variable is gone.
    for (int i = 0; i < 3; ++i) d.post([&, i] { seen.push_back(i); });
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(d.drain(), 3u);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(MainDispatcher, PostAndWaitBlocksUntilRunAndShutdownReleases) {
    MainDispatcher d;
    std::atomic<int> result{-1};
    // The poster blocks until its closure has run, so the test drains in a loop: a single drain
    // could come before the post.
    std::thread poster([&] { result = d.postAndWait([] {}) ? 1 : 0; });
    while (d.drain() == 0) std::this_thread::yield();
    poster.join();
    EXPECT_EQ(result, 1);

    std::atomic<bool> ran{false};
    std::thread waiter([&] { result = d.postAndWait([&] { ran = true; }) ? 1 : 0; });
    // Whether the closure was queued before the shutdown or not, it is released, never run.
    d.shutdown();
    // This join would hang if shutdown left the waiter blocked.
    waiter.join();
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(ran);
    EXPECT_EQ(d.drain(), 0u);
}

TEST(MainDispatcher, ThrowingJobCostsOnlyItselfAndReleasesItsWaiter) {
    MainDispatcher d;
    // The console switch belongs to Log, not to this dispatcher, so it is turned back on below for
    // the tests that follow.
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
    // A job that threw still counts as run for its waiter; false is the answer when shutdown
    // released it.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(seen, std::vector<int>{1});
}

TEST(MainDispatcher, AnnouncedClosuresAreAwaitedUntilPostedDroppedOrShutDown) {
    MainDispatcher d;
    // A zero timeout makes the call a plain question: is any announcement still open?
    EXPECT_TRUE(d.awaitAnnounced(std::chrono::milliseconds(0))) << "nothing announced";

    auto posted = d.announce();
    auto dropped = d.announce();
    EXPECT_FALSE(d.awaitAnnounced(std::chrono::milliseconds(0)));
    int ran = 0;
    // Moving the announcement into post ends it once the closure is queued, not once it has run;
    // the wait further down succeeds before drain is called.
    d.post([&] { ++ran; }, std::move(posted));
    EXPECT_FALSE(d.awaitAnnounced(std::chrono::milliseconds(0))) << "one still to come";
    auto moved = std::move(dropped);
    dropped = {};  // an emptied announcement counts for nothing
    EXPECT_FALSE(d.awaitAnnounced(std::chrono::milliseconds(0)));
    moved = {};
    EXPECT_TRUE(d.awaitAnnounced(std::chrono::milliseconds(0)));
    EXPECT_EQ(d.drain(), 1u);
    EXPECT_EQ(ran, 1);

    // From another thread: the wait ends when the closure is queued, which the next drain runs.
    auto coming = d.announce();
    // The lambda is mutable because the announcement it owns has to be moved out again.
    std::thread worker([&, a = std::move(coming)]() mutable { d.post([&] { ++ran; }, std::move(a)); });
    EXPECT_TRUE(d.awaitAnnounced(std::chrono::seconds(5)));
    worker.join();
    EXPECT_EQ(d.drain(), 1u);
    EXPECT_EQ(ran, 2);

    // A shut-down dispatcher waits for nothing; what is posted to it then is dropped.
    auto late = d.announce();
    d.shutdown();
    EXPECT_TRUE(d.awaitAnnounced(std::chrono::seconds(5)));
    d.post([&] { ++ran; }, std::move(late));
    // While shut down, the wait succeeds even with an announcement open, so only after reset can
    // the next check show that none is left.
    d.reset();
    EXPECT_TRUE(d.awaitAnnounced(std::chrono::milliseconds(0))) << "the dropped post ended its announcement";
    EXPECT_EQ(d.drain(), 0u);
}
