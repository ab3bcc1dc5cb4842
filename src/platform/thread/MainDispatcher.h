#pragma once
// Any thread posts closures; the frame loop runs them, in order, at the start of the frame.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace platform::thread {

class MainDispatcher {
public:
    using Job = std::function<void()>;

    // Queue a closure for the main thread. Ignored after shutdown.
    void post(Job job);

    // Queue a closure and block until the main thread has run it.
    // Returns false (without running it) when the dispatcher shuts down first.
    bool postAndWait(Job job);

    // Main thread: run every closure queued so far. Returns how many ran.
    std::size_t drain();

    // Release every waiter without running its closure; later posts are dropped.
    void shutdown();
    bool isShutDown() const;

    // Back to the first state (tests).
    void reset();

private:
    struct Waiter {
        bool done = false;
        bool ran = false;
    };
    struct Entry {
        Job job;
        std::shared_ptr<Waiter> waiter;
    };
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<Entry> m_queue;
    bool m_shutdown = false;
};

}  // namespace platform::thread
