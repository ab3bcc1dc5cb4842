/*
 * Feeds one shared queue of work items to several threads. submit() appends an item and wakes a
 * thread, which takes the front item under the mutex, runs it unlocked, then counts it and wakes
 * waitIdle() if nothing is left. The mutex guards the queue, the active count and the stopping
 * flag; the other counters are atomic so they can be read without it.
 */
#include "platform/thread/ThreadPool.h"

#include "platform/core/Log.h"

#include <exception>

namespace platform::thread {

ThreadPool::ThreadPool(std::size_t threadCount) {
    if (threadCount == 0) threadCount = 1;
    for (std::size_t i = 0; i < threadCount; ++i) m_threads.emplace_back([this] { loop(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    for (auto& t : m_threads) t.join();
}

void ThreadPool::submit(Work work) {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) return;
        m_queue.push_back(std::move(work));
        ++m_submitted;
    }
    m_wake.notify_one();
}

float ThreadPool::progress() const {
    std::size_t total = m_submitted.load();
    if (total == 0) return 1.0f;
    return static_cast<float>(m_completed.load()) / static_cast<float>(total);
}

void ThreadPool::waitIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [&] { return m_queue.empty() && m_active == 0; });
}

void ThreadPool::loop() {
    while (true) {
        Work work;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) return;
            work = std::move(m_queue.front());
            m_queue.pop_front();
            // Raised under the same lock as the pop, so waitIdle() cannot find the queue empty and
            // nothing active while this item is in hand.
            ++m_active;
        }
        try {
            work();
        } catch (const std::exception& e) {
            ++m_failed;
            platform::Log::error(std::string("ThreadPool: work item failed: ") + e.what());
        } catch (...) {
            ++m_failed;
            platform::Log::error("ThreadPool: work item failed");
        }
        // Counted before the active count drops, so a caller returning from waitIdle() already
        // finds the item in completed().
        ++m_completed;
        {
            std::lock_guard lock(m_mutex);
            --m_active;
            if (m_queue.empty() && m_active == 0) m_idle.notify_all();
        }
    }
}

}  // namespace platform::thread
