/*
 * Hands closures from posting threads to the thread that calls drain, through one queue. The
 * queue, the count of announcements and the shutdown flag share one mutex, and one condition
 * variable wakes both kinds of waiter, so each wait rechecks its own condition.
 */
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

void MainDispatcher::post(Job job, Announcement announced) {
    std::lock_guard lock(m_mutex);
    // Queued before the count drops, under one lock, so a thread woken from awaitAnnounced finds
    // the job in the queue.
    if (!m_shutdown) m_queue.push_back({std::move(job), nullptr});
    if (announced.m_owner == this) {
        // Cleared so that the destructor of announced does not count down a second time.
        announced.m_owner = nullptr;
        --m_announced;
        m_cv.notify_all();
    }
}

MainDispatcher::Announcement MainDispatcher::announce() {
    std::lock_guard lock(m_mutex);
    ++m_announced;
    return Announcement(this);
}

bool MainDispatcher::awaitAnnounced(std::chrono::milliseconds limit) {
    std::unique_lock lock(m_mutex);
    // Shutdown also gives true, even with announcements outstanding.
    return m_cv.wait_for(lock, limit, [&] { return m_announced == 0 || m_shutdown; });
}

MainDispatcher::Announcement::Announcement(Announcement&& other) noexcept : m_owner(other.m_owner) {
    other.m_owner = nullptr;
}

MainDispatcher::Announcement& MainDispatcher::Announcement::operator=(Announcement&& other) noexcept {
    if (this != &other) {
        release();
        m_owner = other.m_owner;
        other.m_owner = nullptr;
    }
    return *this;
}

void MainDispatcher::Announcement::release() {
    MainDispatcher* owner = m_owner;
    if (!owner) return;
    m_owner = nullptr;
    std::lock_guard lock(owner->m_mutex);
    --owner->m_announced;
    owner->m_cv.notify_all();
}

bool MainDispatcher::postAndWait(Job job) {
    auto waiter = std::make_shared<Waiter>();
    std::unique_lock lock(m_mutex);
    if (m_shutdown) return false;
    m_queue.push_back({std::move(job), waiter});
    // Only drain or shutdown ends this wait, so the draining thread must not call postAndWait.
    m_cv.wait(lock, [&] { return waiter->done; });
    return waiter->ran;
}

std::size_t MainDispatcher::drain() {
    std::deque<Entry> batch;
    {
        std::lock_guard lock(m_mutex);
        // Jobs run without the lock and may post; what they post waits for the next drain.
        // Shutdown no longer reaches this batch, which still runs to its end.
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
            // Set after a throw too, so postAndWait returns true for a job that failed.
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
    // Comes before the lock because shutdown takes the same non-recursive mutex. m_announced is
    // kept, as live announcements will still count it down.
    shutdown();
    std::lock_guard lock(m_mutex);
    m_shutdown = false;
}

}  // namespace platform::thread
