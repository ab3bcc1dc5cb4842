#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   platform::Routine Blink::run() {
//       co_await platform::wait::seconds(0.5);      // scaled time
//       co_await platform::wait::realSeconds(1);    // unaffected by the time scale
//       co_await platform::wait::nextFrame();
//       co_await platform::wait::endOfFrame();
//       co_await platform::wait::until([&] { return ready; });
//       co_await platform::wait::request(httpRequest);  // anything with isDone()
//   }
//   ... startRoutine(run());
//
// A routine runs at once up to its first wait. It stops when its node is
// deactivated or destroyed, or when stopped through its handle; disabling the
// component alone does not stop it. A wait of zero resumes on a following frame.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

struct RoutineWait {
    enum class Kind { None, Scaled, Real, NextFrame, EndOfFrame, Condition };
    Kind kind = Kind::None;
    double seconds = 0;
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(m_handle); }
    Handle release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(Handle h) : m_handle(h) {}
    void reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

// Identifies a running routine; stop it with Component::stopRoutine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace wait {

struct Awaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

inline Awaiter seconds(double s) { return {{RoutineWait::Kind::Scaled, s, {}}}; }
inline Awaiter realSeconds(double s) { return {{RoutineWait::Kind::Real, s, {}}}; }
inline Awaiter nextFrame() { return {{RoutineWait::Kind::NextFrame, 0, {}}}; }
inline Awaiter endOfFrame() { return {{RoutineWait::Kind::EndOfFrame, 0, {}}}; }
inline Awaiter until(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Condition, 0, std::move(condition)}};
}
// A polled request: anything with isDone(), held by shared pointer while waited on.
template <class R>
Awaiter request(std::shared_ptr<R> r) {
    return until([r = std::move(r)] { return !r || r->isDone(); });
}

}  // namespace wait
}  // namespace platform
