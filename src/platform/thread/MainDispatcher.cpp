#include "platform/thread/MainDispatcher.h"

#include "platform/core/Log.h"

#include <exception>
#include <string>

namespace platform::thread {

void MainDispatcher::post(Job job) {
    std::lock_guard lock(m_mutex);
    if (m_shutdown) return;
    m_queue.push_back({std::move(job), nullptr});
}

bool MainDispatcher::postAndWait(Job job) {
    auto waiter = std::make_shared<Waiter>();
    std::unique_lock lock(m_mutex);
    if (m_shutdown) return false;
    m_queue.push_back({std::move(job), waiter});
    m_cv.wait(lock, [&] { return waiter->done; });
    return waiter->ran;
}

std::size_t MainDispatcher::drain() {
    std::deque<Entry> batch;
    {
        std::lock_guard lock(m_mutex);
        batch.swap(m_queue);
    }
    std::size_t count = 0;
    for (auto& e : batch) {
        // A job that throws costs only itself: the rest of the batch still runs and its
        // waiter is released.
        try {
            e.job();
        } catch (const std::exception& ex) {
            Log::exception(std::string("MainDispatcher: job failed: ") + ex.what());
        } catch (...) {
            Log::exception("MainDispatcher: job failed");
        }
        ++count;
        if (e.waiter) {
            std::lock_guard lock(m_mutex);
            e.waiter->done = true;
            e.waiter->ran = true;
            m_cv.notify_all();
        }
    }
    return count;
}

void MainDispatcher::shutdown() {
    std::lock_guard lock(m_mutex);
    m_shutdown = true;
    for (auto& e : m_queue)
        if (e.waiter) e.waiter->done = true;
    m_queue.clear();
    m_cv.notify_all();
}

bool MainDispatcher::isShutDown() const {
    std::lock_guard lock(m_mutex);
    return m_shutdown;
}

void MainDispatcher::reset() {
    shutdown();
    std::lock_guard lock(m_mutex);
    m_shutdown = false;
}

}  // namespace platform::thread
