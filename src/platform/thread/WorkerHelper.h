#pragma once
// Runs jobs on worker threads that hand their steps to the main thread: the worker sleeps
// (about 4 ms), posts one step to the main thread and waits until it has run, and so on;
// after the last step it posts a finish step without waiting. Each of those closures is announced
// to the dispatcher (MainDispatcher::announce) from the moment the job starts working towards it.
//
// Each step and the finish run only while the owner's token is alive. Cancellation: once the
// worker sees the owner gone it stops at once; the remaining steps and the finish are
// skipped, and the thread ends. The loop also ends when the helper stops or the dispatcher
// shuts down, so no worker ever waits for a frame that will not come.

#include "platform/thread/Liveness.h"
#include "platform/thread/MainDispatcher.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <thread>

namespace platform::thread {

class WorkerHelper {
public:
    using SleepFn = std::function<void(std::chrono::milliseconds)>;
    using StepFn = std::function<void(int index)>;
    using FinishFn = std::function<void()>;

    static constexpr std::chrono::milliseconds kStepInterval{4};

    // sleep replaces the pause between steps (tests pass one that returns at once).
    explicit WorkerHelper(MainDispatcher& dispatcher, SleepFn sleep = {});
    // A pause of its own length between steps; none at zero.
    WorkerHelper(MainDispatcher& dispatcher, std::chrono::milliseconds stepPause);
    ~WorkerHelper();  // stop()
    WorkerHelper(const WorkerHelper&) = delete;
    WorkerHelper& operator=(const WorkerHelper&) = delete;

    // Starts a job of stepCount steps (0..stepCount-1), then finish (may be empty).
    void run(LivenessToken owner, int stepCount, StepFn step, FinishFn finish = {});

    // Jobs whose thread has not ended yet.
    std::size_t running() const;

    // Releases every waiting worker and joins all threads. Steps not yet run are dropped.
    void stop();

private:
    struct Shared;
    struct Job;
    struct HandOver;
    void joinEnded();
    static void work(std::shared_ptr<Shared> shared, std::shared_ptr<Job> job);

    MainDispatcher& m_dispatcher;
    SleepFn m_sleep;
    std::shared_ptr<Shared> m_shared;
    std::list<std::shared_ptr<Job>> m_jobs;
};

}  // namespace platform::thread
