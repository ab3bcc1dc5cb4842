/*
 * Repeats a pass callback on its own thread, with a pause between passes. An atomic alive flag
 * links the two sides: start() raises it, the loop lowers it as its last act, and until then
 * start() refuses to launch another thread.
 */
#include "platform/thread/RestartableWorker.h"

#include "platform/core/Log.h"

#include <exception>

namespace platform::thread {

RestartableWorker::RestartableWorker(std::string name, Pass pass, SleepFn sleep)
    : m_name(std::move(name)), m_pass(std::move(pass)), m_sleep(std::move(sleep)) {}

RestartableWorker::~RestartableWorker() { stop(); }

bool RestartableWorker::start() {
    if (m_alive.load()) return false;
    // A thread whose loop ended by itself is still joinable, and assigning over a joinable
    // std::thread terminates the process.
    if (m_thread.joinable()) m_thread.join();
    m_stop = false;
    m_alive = true;
    ++m_starts;
    m_thread = std::thread([this] { loop(); });
    return true;
}

void RestartableWorker::stop() {
    {
        // The lock keeps the flag from changing between the predicate check and the wait in
        // pause(), where the notification would be lost.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_cv.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void RestartableWorker::pause() {
    if (m_sleep) {
        m_sleep(kPause);
        return;
    }
    std::unique_lock lock(m_mutex);
    m_cv.wait_for(lock, kPause, [&] { return m_stop.load(); });
}

void RestartableWorker::loop() {
    while (!m_stop.load()) {
        try {
            if (m_pass) m_pass();
        } catch (const std::exception& e) {
            platform::Log::error(m_name + ": pass failed, thread ends: " + e.what());
            break;
        } catch (...) {
            platform::Log::error(m_name + ": pass failed, thread ends");
            break;
        }
        if (m_stop.load()) break;
        pause();
    }
    m_alive = false;
}

}  // namespace platform::thread
