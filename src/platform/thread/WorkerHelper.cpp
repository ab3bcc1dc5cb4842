/*
 * Drives each job from a thread of its own that does no step itself: it posts a closure to the
 * dispatcher, waits on a condition variable until the closure reports back, then goes on to the
 * next. One mutex, shared by the helper, its workers and the posted closures, guards the stopping
 * flag, the hand-over flags and the job's next announcement. run() starts jobs and clears away
 * ended ones; stop() wakes the waiting workers and joins them all.
 */
#include "platform/thread/WorkerHelper.h"

#include "platform/core/Log.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace platform::thread {

// Held by shared_ptr, because a closure still queued in the dispatcher may lock this mutex after
// the helper is gone.
struct WorkerHelper::Shared {
    std::mutex mutex;
    std::condition_variable cv;
    bool stopping = false;
};

// One step handed to the main thread: whether it ran, and whether the worker stopped waiting
// for it (a step that runs after that announces nothing more).
struct WorkerHelper::HandOver {
    bool ran = false;
    bool abandoned = false;
};

struct WorkerHelper::Job {
    MainDispatcher* dispatcher = nullptr;
    SleepFn sleep;
    LivenessToken owner;
    int stepCount = 0;
    StepFn step;
    FinishFn finish;
    // The next closure this job posts (a step or the finish), announced while the job runs
    // towards it; set under Shared::mutex once the thread is running.
    MainDispatcher::Announcement next;
    std::atomic<bool> ended{false};
    std::thread thread;
};

namespace {
// Logs whatever fn throws and returns normally, so a failed step still counts as run and the job
// carries on with the next one.
void runGuarded(const std::function<void()>& fn, const char* what) {
    try {
        fn();
    } catch (const std::exception& e) {
        platform::Log::error(std::string("WorkerHelper: ") + what + " failed: " + e.what());
    } catch (...) {
        platform::Log::error(std::string("WorkerHelper: ") + what + " failed");
    }
}
}  // namespace

WorkerHelper::WorkerHelper(MainDispatcher& dispatcher, SleepFn sleep)
    : m_dispatcher(dispatcher), m_sleep(std::move(sleep)), m_shared(std::make_shared<Shared>()) {
    if (!m_sleep) m_sleep = [](std::chrono::milliseconds d) { std::this_thread::sleep_for(d); };
}

WorkerHelper::WorkerHelper(MainDispatcher& dispatcher, std::chrono::milliseconds stepPause)
    : WorkerHelper(dispatcher, [stepPause](std::chrono::milliseconds) {
          // The interval that work() passes in is ignored; the length captured here decides.
          if (stepPause.count() > 0) std::this_thread::sleep_for(stepPause);
      }) {}

WorkerHelper::~WorkerHelper() { stop(); }

void WorkerHelper::run(LivenessToken owner, int stepCount, StepFn step, FinishFn finish) {
    joinEnded();
    {
        std::lock_guard lock(m_shared->mutex);
        // Makes the helper usable again after a stop().
        m_shared->stopping = false;
    }
    auto job = std::make_shared<Job>();
    job->dispatcher = &m_dispatcher;
    job->sleep = m_sleep;
    job->owner = owner;
    job->stepCount = stepCount;
    job->step = std::move(step);
    job->finish = std::move(finish);
    // Needs no lock, as the worker thread does not exist yet. With a stepCount of 0 the loop is
    // skipped and this announcement serves the finish.
    job->next = m_dispatcher.announce();
    job->thread = std::thread(&WorkerHelper::work, m_shared, job);
    m_jobs.push_back(std::move(job));
}

void WorkerHelper::work(std::shared_ptr<Shared> shared, std::shared_ptr<Job> job) {
    auto stopping = [&] {
        std::lock_guard lock(shared->mutex);
        return shared->stopping;
    };
    bool completed = true;
    for (int i = 0; i < job->stepCount; ++i) {
        if (stopping() || !job->owner.alive() || job->dispatcher->isShutDown()) {
            completed = false;
            break;
        }
        job->sleep(kStepInterval);
        auto handOver = std::make_shared<HandOver>();
        LivenessToken owner = job->owner;
        StepFn step = job->step;
        MainDispatcher::Announcement announced;
        {
            std::lock_guard lock(shared->mutex);
            // Moved out under the lock, because the closure of the previous step wrote it on the
            // dispatcher's side.
            announced = std::move(job->next);
        }
        job->dispatcher->post(
            [shared, handOver, job, owner, step, i] {
                if (owner.alive() && step) runGuarded([&] { step(i); }, "step");
                std::lock_guard lock(shared->mutex);
                // The worker goes on from here: what it posts next is on its way before it wakes.
                if (!handOver->abandoned) job->next = job->dispatcher->announce();
                // Set in the same locked block as next, so a worker that sees ran also finds its
                // following announcement in place.
                handOver->ran = true;
                shared->cv.notify_all();
            },
            std::move(announced));
        std::unique_lock lock(shared->mutex);
        // A dispatcher that shuts down drops the step unrun: look again now and then.
        while (!handOver->ran && !shared->stopping) {
            shared->cv.wait_for(lock, std::chrono::milliseconds(20));
            if (!handOver->ran && job->dispatcher->isShutDown()) break;
        }
        if (!handOver->ran) {
            // Set while the mutex is held, so a closure that gets there later sees it and leaves
            // next alone, which this thread is about to take for the last time.
            handOver->abandoned = true;
            completed = false;
            break;
        }
    }
    MainDispatcher::Announcement announced;
    {
        std::lock_guard lock(shared->mutex);
        announced = std::move(job->next);
    }
    // All steps having run is not enough: a stop() or the owner's end may have come after the last
    // one.
    if (completed && !stopping() && job->owner.alive() && job->finish) {
        LivenessToken owner = job->owner;
        FinishFn finish = job->finish;
        job->dispatcher->post(
            [owner, finish] {
                if (owner.alive()) runGuarded(finish, "finish");
            },
            std::move(announced));
    }
    // Lets go of an announcement that no finish used before ended reports the job as over.
    announced = {};
    job->ended = true;
}

std::size_t WorkerHelper::running() const {
    std::size_t count = 0;
    for (const auto& job : m_jobs)
        if (!job->ended) ++count;
    return count;
}

void WorkerHelper::joinEnded() {
    for (auto it = m_jobs.begin(); it != m_jobs.end();) {
        // The worker sets ended as its last action, so this join does not wait for any step.
        if ((*it)->ended) {
            (*it)->thread.join();
            it = m_jobs.erase(it);
        } else {
            ++it;
        }
    }
}

void WorkerHelper::stop() {
    {
        std::lock_guard lock(m_shared->mutex);
        // A worker may be waiting for a step that only the joining thread could run. The flag and
        // the wake-up let it leave its wait, so the joins below can return.
        m_shared->stopping = true;
        m_shared->cv.notify_all();
    }
    for (auto& job : m_jobs)
        if (job->thread.joinable()) job->thread.join();
    m_jobs.clear();
}

}  // namespace platform::thread
