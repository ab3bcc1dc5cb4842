#pragma once
// A fixed set of threads that run queued work items in parallel. Progress is a pair of atomic
// counters the main thread may read every frame. A work item that throws counts as done and
// failed; the failure is logged and goes no further.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::thread {

class ThreadPool {
public:
    using Work = std::function<void()>;

    explicit ThreadPool(std::size_t threadCount);
    // Drops the items not yet started and waits for those running.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void submit(Work work);

    std::size_t submitted() const { return m_submitted.load(); }
    // Items that have ended (failed ones included).
    std::size_t completed() const { return m_completed.load(); }
    std::size_t failed() const { return m_failed.load(); }
    // completed / submitted, 1 when nothing was submitted.
    float progress() const;

    // Blocks until every submitted item has ended.
    void waitIdle();

private:
    void loop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Work> m_queue;
    std::size_t m_active = 0;
    bool m_stopping = false;
    std::atomic<std::size_t> m_submitted{0};
    std::atomic<std::size_t> m_completed{0};
    std::atomic<std::size_t> m_failed{0};
    std::vector<std::thread> m_threads;
};

}  // namespace platform::thread
