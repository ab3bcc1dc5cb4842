#pragma once

#include <chrono>

// A time budget for the tests that check work grows in proportion to its input. The sanitizer
// build runs the same code up to twenty times slower (the widest lists: about seventeen), so its
// budgets are wider; a quadratic pass over the inputs these tests use still overruns them by far.
namespace tk::test {

#ifdef TK_SANITIZED
inline constexpr int kSlowdown = 20;
#else
inline constexpr int kSlowdown = 1;
#endif

template <typename Rep, typename Period>
constexpr auto budget(std::chrono::duration<Rep, Period> d) {
    return d * kSlowdown;
}

}  // namespace tk::test
