#pragma once
// A background thread that runs one pass of work, sleeps 100 ms, and goes round again until
// asked to stop. Whoever supervises it tests isAlive() and calls start() again when the
// thread has ended (a pass that throws ends it; the failure is logged).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform::thread {

class RestartableWorker {
public:
    using Pass = std::function<void()>;
    using SleepFn = std::function<void(std::chrono::milliseconds)>;

    static constexpr std::chrono::milliseconds kPause{100};

    // sleep replaces the pause between passes (tests pass one that returns at once); by
    // default the pause is cut short by stop().
    RestartableWorker(std::string name, Pass pass, SleepFn sleep = {});
    ~RestartableWorker();  // stop()
    RestartableWorker(const RestartableWorker&) = delete;
    RestartableWorker& operator=(const RestartableWorker&) = delete;

    // Starts a new thread unless one is alive. True when one was started.
    bool start();
    bool isAlive() const { return m_alive.load(); }
    // Asks the loop to end after its current pass and waits for the thread.
    void stop();
    // How many threads have been started so far.
    int starts() const { return m_starts.load(); }

private:
    void loop();
    void pause();

    std::string m_name;
    Pass m_pass;
    SleepFn m_sleep;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_alive{false};
    std::atomic<int> m_starts{0};
    std::thread m_thread;
};

}  // namespace platform::thread
