#pragma once
// Any thread posts closures; the frame loop runs them, in order, at the start of the frame.
//
// A worker that will post again soon can announce it first: the announcement counts until the
// closure is posted with it or the announcement is dropped. A frame loop that runs on a clock of
// its own rather than the host's (tests) waits for the announced closures before each frame, so
// a worker's next hand-over lands in the next frame whatever the speed of the frames.

#include <chrono>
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

    // A closure on its way: counts from announce() until it is posted or dropped. Move-only; the
    // dispatcher outlives it.
    class Announcement {
    public:
        Announcement() = default;
        Announcement(Announcement&& other) noexcept;
        Announcement& operator=(Announcement&& other) noexcept;
        Announcement(const Announcement&) = delete;
        Announcement& operator=(const Announcement&) = delete;
        ~Announcement() { release(); }

    private:
        friend class MainDispatcher;
        explicit Announcement(MainDispatcher* owner) : m_owner(owner) {}
        void release();
        MainDispatcher* m_owner = nullptr;
    };

    // Queue a closure for the main thread. Ignored after shutdown.
    void post(Job job);
    // The same, and the announcement of it ends as it is queued (or dropped after shutdown).
    void post(Job job, Announcement announced);

    // Any thread: a closure will follow.
    Announcement announce();
    // Waits until no announced closure is still to come, the dispatcher shuts down or the limit
    // passes. False when the limit passed first.
    bool awaitAnnounced(std::chrono::milliseconds limit);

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
    std::size_t m_announced = 0;
    bool m_shutdown = false;
};

}  // namespace platform::thread
