#pragma once
// Waiting for work on other threads (real I/O completions) in tests, never the game clock.

#include <chrono>
#include <functional>
#include <thread>

namespace tk::test {

// True once pred holds, false after the limit; yields between checks instead of sleeping.
inline bool eventually(const std::function<bool()>& pred, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace tk::test
