#pragma once
// Pseudo-random numbers. Each Random is its own generator; seed it for repeatable runs, or
// derive from it to script the raw values a test needs.

#include <cstdint>
#include <random>

namespace platform::lang {

class Random {
public:
    // Seeded from the clock.
    Random();
    explicit Random(std::uint64_t seed);
    virtual ~Random() = default;

    // A non-negative 31-bit integer (0 .. 2^31 - 1). Every other draw is built on it.
    virtual std::int32_t Next();

    // An integer in min..max, both included (min + Next() modulo the span). Bounds given
    // the wrong way round are swapped.
    std::int32_t range(std::int32_t min, std::int32_t max);
    // An integer in min..max-1; equal bounds give that bound; max below min gives min.
    std::int32_t rangeExclusive(std::int32_t min, std::int32_t max);
    // A float in 0..1, both included.
    float unit();
    // A double in [0, 1).
    double nextDouble();

    void seed(std::uint64_t seed);

private:
    std::mt19937_64 m_engine;
};

}  // namespace platform::lang
