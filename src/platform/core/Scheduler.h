#pragma once
// Delayed and repeating calls, and timed routines, per component.
//
// Delayed calls count scaled time by default (at time scale 0 they do not fire)
// or unscaled time. Calls due in the same frame run in time order, calls due at
// the same time in the order they were scheduled. A repeat whose period is shorter
// than a frame catches up: each occurrence due runs, at most kMaxCatchUpPerFrame
// per frame; occurrences over the cap run on the following frames, none is lost.
// Pending calls survive the component's disable and end with its destruction.
// A call scheduled by a running call runs on a later frame at the earliest.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace platform {

class Clock;
class Component;

enum class TimeKind { Scaled, Unscaled };

class Scheduler {
public:
    static constexpr int kMaxCatchUpPerFrame = 10;

    explicit Scheduler(const Clock& clock) : m_clock(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `period` <= 0 means once. `name` may be empty for an anonymous callable.
    void schedule(Component& owner, std::string name, double delay, double period, std::function<void()> fn,
                  TimeKind kind = TimeKind::Scaled);
    // Every pending call of that name on that component.
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);
    bool isPending(const Component& owner, std::string_view name) const;
    bool hasPending(const Component& owner) const;

    // Frame phase: run every call that is due.
    void runDue();

    // Routines. start() runs the routine up to its first wait.
    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(const Component& owner);
    bool isRunning(RoutineHandle handle) const;
    std::size_t routineCount(const Component& owner) const;

    // Frame phases: routines whose wait is over (all but end-of-frame waits),
    // then, late in the frame, those waiting for the end of the frame.
    void resumeRoutines();
    void resumeEndOfFrame();

private:
    struct Call {
        std::uint64_t seq;
        ComponentHandle owner;
        const Component* ownerPtr;
        std::string name;
        double due;
        double first;  // repeats: due = first + runs * period (no drift)
        std::uint64_t runs = 0;
        double period;
        TimeKind kind;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct Running {
        ComponentHandle owner;
        const Component* ownerPtr;
        Routine::Handle handle;
        double until = 0;
        std::uint64_t frame = 0;
        bool stopped = false;
    };

    double now(TimeKind kind) const;
    void resume(std::uint64_t id);
    void arm(Running& r);
    bool ready(const Running& r) const;
    void dropFinished();

    const Clock& m_clock;
    std::vector<Call> m_calls;
    std::uint64_t m_nextSeq = 1;
    std::map<std::uint64_t, Running> m_routines;
    std::uint64_t m_nextRoutine = 1;
    std::uint64_t m_current = 0;  // the routine being resumed, if any
};

}  // namespace platform
