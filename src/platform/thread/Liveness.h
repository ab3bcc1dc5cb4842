#pragma once
// Liveness tokens: an owner keeps a Liveness member; work that outlives a frame (worker steps,
// HTTP completions) holds a token and asks it whether the owner still exists before touching it.

#include <memory>

namespace platform::thread {

class LivenessToken {
public:
    LivenessToken() = default;  // a token of no owner: never alive

    bool alive() const { return !m_alive.expired(); }

private:
    friend class Liveness;
    explicit LivenessToken(std::weak_ptr<const void> alive) : m_alive(std::move(alive)) {}
    std::weak_ptr<const void> m_alive;
};

class Liveness {
public:
    Liveness();
    Liveness(const Liveness&) = delete;
    Liveness& operator=(const Liveness&) = delete;

    LivenessToken token() const;
    // The owner is gone from now on (also done by destruction).
    void end();

private:
    std::shared_ptr<const int> m_alive;
};

}  // namespace platform::thread
