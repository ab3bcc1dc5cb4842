/*
 * Keeps two kinds of timed work for components: delayed calls in m_calls, run by runDue(), and
 * coroutines in m_routines, resumed by resumeRoutines() and resumeEndOfFrame(). An entry holds its
 * owner twice: a handle that tells whether the owner still exists, and a plain pointer used only
 * for comparing. Work may add, cancel or stop other work while it runs, so cancelled calls are
 * marked first and erased at the end of runDue(), and routines are looked up again by id after one
 * has run.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace platform {

// Rethrows to get at the message for the log. Returning normally lets the coroutine reach its
// final suspend, so resume() sees done() and destroys the frame.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::exception(std::string("Routine: failed: ") + e.what());
    } catch (...) {
        Log::exception("Routine: failed");
    }
}

Scheduler::~Scheduler() {
    for (auto& [id, r] : m_routines)
        if (r.handle) r.handle.destroy();
}

double Scheduler::now(TimeKind kind) const {
    return kind == TimeKind::Scaled ? m_clock.time() : m_clock.unscaledTime();
}

void Scheduler::schedule(Component& owner, std::string name, double delay, double period, std::function<void()> fn,
                         TimeKind kind) {
    if (!fn) return;
    // Written as a negation so that NaN becomes 0 as well as negative delays.
    if (!(delay > 0)) delay = 0;
    double due = now(kind) + delay;
    m_calls.push_back(
        Call{m_nextSeq++, owner.ref(), &owner, std::move(name), due, due, 0, period > 0 ? period : 0, kind, std::move(fn)});
}

void Scheduler::cancel(const Component& owner, std::string_view name) {
    for (auto& c : m_calls)
        if (c.ownerPtr == &owner && c.name == name) c.cancelled = true;
}

void Scheduler::cancelAll(const Component& owner) {
    for (auto& c : m_calls)
        if (c.ownerPtr == &owner) c.cancelled = true;
}

// A one-shot call is already marked cancelled when its function runs, so from inside it this is
// false unless another call of that name is waiting; a repeating call still counts.
bool Scheduler::isPending(const Component& owner, std::string_view name) const {
    return std::any_of(m_calls.begin(), m_calls.end(),
                       [&](const Call& c) { return !c.cancelled && c.ownerPtr == &owner && c.name == name; });
}

bool Scheduler::hasPending(const Component& owner) const {
    return std::any_of(m_calls.begin(), m_calls.end(),
                       [&](const Call& c) { return !c.cancelled && c.ownerPtr == &owner; });
}

void Scheduler::runDue() {
    std::unordered_map<std::uint64_t, int> runs;
    // Calls scheduled while these run wait for the next frame, so a call that
    // schedules itself with no delay cannot hold the frame.
    const std::uint64_t scheduledBefore = m_nextSeq;
    for (;;) {
        // The most overdue call; ties by scheduling order.
        Call* best = nullptr;
        double bestLate = 0;
        for (auto& c : m_calls) {
            if (c.cancelled || !c.owner || c.seq >= scheduledBefore) continue;
            double late = now(c.kind) - c.due;
            if (late < 0) continue;
            // A repeating call that is far behind runs at most this many times in a pass; the
            // remaining runs stay due for the next one.
            if (c.period > 0 && runs[c.seq] >= kMaxCatchUpPerFrame) continue;
            // With the clock at 10, a call due at 9.2 (0.8 late) goes before one due at 9.7 (0.3
            // late).
            if (!best || late > bestLate || (late == bestLate && c.seq < best->seq)) {
                best = &c;
                bestLate = late;
            }
        }
        if (!best) break;
        // Copied because the function may schedule another call, and growth of the vector would
        // leave best dangling.
        std::function<void()> fn = best->fn;
        std::string name = best->name;
        if (best->period > 0) {
            ++best->runs;
            // Counted from the first due time, so late frames and rounding do not add up: with
            // first 2 and period 0.5, due is 3.5 after the third run.
            best->due = best->first + static_cast<double>(best->runs) * best->period;
            ++runs[best->seq];
        } else {
            best->cancelled = true;
        }
        try {
            fn();
        } catch (const std::exception& e) {
            Log::exception("Scheduler: call \"" + name + "\" failed: " + e.what());
        } catch (...) {
            Log::exception("Scheduler: a delayed call failed");
        }
    }
    std::erase_if(m_calls, [](const Call& c) { return c.cancelled || !c.owner; });
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    std::uint64_t id = m_nextRoutine++;
    m_routines.emplace(id, Running{owner.ref(), &owner, routine.release()});
    resume(id);
    return {id};
}

void Scheduler::resume(std::uint64_t id) {
    auto it = m_routines.find(id);
    if (it == m_routines.end()) return;
    // Saved because a routine may start another from its body: when 3 starts 4, m_current goes
    // from 3 to 4 and back to 3.
    std::uint64_t outer = m_current;
    m_current = id;
    it->second.handle.resume();
    m_current = outer;
    it = m_routines.find(id);
    if (it == m_routines.end()) return;
    Running& r = it->second;
    if (r.stopped || r.handle.done()) {
        r.handle.destroy();
        m_routines.erase(it);
        return;
    }
    arm(r);
}

// Called after the routine suspends, so the wait counts from then: 0.5 scaled seconds begun at
// 12.0 end at 12.5.
void Scheduler::arm(Running& r) {
    const RoutineWait& w = r.handle.promise().wait;
    r.frame = m_clock.frameCount();
    double s = w.seconds > 0 ? w.seconds : 0;
    if (w.kind == RoutineWait::Kind::Scaled) r.until = m_clock.time() + s;
    if (w.kind == RoutineWait::Kind::Real) r.until = m_clock.realtimeSinceStartup() + s;
}

bool Scheduler::ready(const Running& r) const {
    const RoutineWait& w = r.handle.promise().wait;
    // Except for end-of-frame waits, a wait begun in frame 7 ends in frame 8 at the earliest, even
    // one of zero seconds.
    bool later = m_clock.frameCount() > r.frame;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame: return later;
        case RoutineWait::Kind::Scaled: return later && m_clock.time() >= r.until;
        case RoutineWait::Kind::Real: return later && m_clock.realtimeSinceStartup() >= r.until;
        case RoutineWait::Kind::EndOfFrame: return true;
        case RoutineWait::Kind::Condition: {
            if (!later) return false;
            try {
                return !w.condition || w.condition();
            } catch (...) {
                Log::exception("Routine: wait condition failed");
                // Counts as met; otherwise a condition that keeps throwing would be logged again
                // on each pass.
                return true;
            }
        }
    }
    return false;
}

void Scheduler::dropFinished() {
    for (auto it = m_routines.begin(); it != m_routines.end();) {
        if (it->first != m_current && (it->second.stopped || !it->second.owner)) {
            it->second.handle.destroy();
            it = m_routines.erase(it);
        } else {
            ++it;
        }
    }
}

void Scheduler::resumeRoutines() {
    dropFinished();
    std::vector<std::uint64_t> ids;
    for (auto& [id, r] : m_routines) ids.push_back(id);
    for (auto id : ids) {
        auto it = m_routines.find(id);
        if (it == m_routines.end() || it->second.stopped || !it->second.owner) continue;
        // Left to resumeEndOfFrame(), since ready() would let these through at once.
        if (it->second.handle.promise().wait.kind == RoutineWait::Kind::EndOfFrame) continue;
        if (ready(it->second)) resume(id);
    }
    dropFinished();
}

void Scheduler::resumeEndOfFrame() {
    dropFinished();
    // Collected up front, so a routine that waits for the end of the frame again resumes once per
    // pass instead of looping here.
    std::vector<std::uint64_t> ids;
    for (auto& [id, r] : m_routines)
        if (r.handle.promise().wait.kind == RoutineWait::Kind::EndOfFrame) ids.push_back(id);
    for (auto id : ids) {
        auto it = m_routines.find(id);
        if (it == m_routines.end() || it->second.stopped || !it->second.owner) continue;
        resume(id);
    }
    dropFinished();
}

void Scheduler::stop(RoutineHandle handle) {
    auto it = m_routines.find(handle.id);
    if (it == m_routines.end()) return;
    if (handle.id == m_current) {
        // A routine that stops itself is still executing, and its frame cannot be destroyed until
        // it suspends; resume() does that afterwards.
        it->second.stopped = true;
        return;
    }
    it->second.handle.destroy();
    m_routines.erase(it);
}

void Scheduler::stopAll(const Component& owner) {
    for (auto it = m_routines.begin(); it != m_routines.end();) {
        if (it->second.ownerPtr != &owner) {
            ++it;
        } else if (it->first == m_current) {
            it->second.stopped = true;
            ++it;
        } else {
            it->second.handle.destroy();
            it = m_routines.erase(it);
        }
    }
}

bool Scheduler::isRunning(RoutineHandle handle) const {
    auto it = m_routines.find(handle.id);
    return it != m_routines.end() && !it->second.stopped;
}

std::size_t Scheduler::routineCount(const Component& owner) const {
    return static_cast<std::size_t>(std::count_if(m_routines.begin(), m_routines.end(), [&](auto& p) {
        return p.second.ownerPtr == &owner && !p.second.stopped;
    }));
}

}  // namespace platform
