/*
 * Checks that submitted items run on the pool's threads, that waitIdle returns once they have
 * ended, and that the counters and progress agree with them.
 */
#include "platform/thread/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

using platform::thread::ThreadPool;

TEST(ThreadPool, RunsEveryItemAndCountsProgress) {
    ThreadPool pool(4);
    // With nothing submitted, progress is 1 rather than a division of zero by zero.
    EXPECT_FLOAT_EQ(pool.progress(), 1.0f);
    std::atomic<int> sum{0};
    for (int i = 1; i <= 100; ++i)
        pool.submit([&sum, i] {
            if (i == 50) throw std::runtime_error("bad pack");
            sum += i;
        });
    pool.waitIdle();
    EXPECT_EQ(pool.submitted(), 100u);
    // The item that threw counts as completed and as failed; it left before adding its 50, hence
    // 5000.
    EXPECT_EQ(pool.completed(), 100u);
    EXPECT_EQ(pool.failed(), 1u);
    EXPECT_EQ(sum, 5050 - 50);
    EXPECT_FLOAT_EQ(pool.progress(), 1.0f);
}

TEST(ThreadPool, ProgressReadsWhileItemsRun) {
    // With one thread, the first item holds back the three behind it, so progress stays at 0 of 4
    // until release is set.
    ThreadPool pool(1);
    std::atomic<bool> release{false};
    pool.submit([&] {
        while (!release) std::this_thread::yield();
    });
    for (int i = 0; i < 3; ++i) pool.submit([] {});
    EXPECT_EQ(pool.completed(), 0u);
    EXPECT_FLOAT_EQ(pool.progress(), 0.0f);
    release = true;
    pool.waitIdle();
    EXPECT_EQ(pool.completed(), 4u);
    EXPECT_FLOAT_EQ(pool.progress(), 1.0f);
}
