/*
 * Produces random integers and fractions from a 64-bit Mersenne Twister. The engine is read in
 * Next() alone, which is virtual, so an override controls the other draws as well.
 */
#include "platform/lang/Random.h"

#include <chrono>

namespace platform::lang {

Random::Random()
    : m_engine(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

Random::Random(std::uint64_t seed) : m_engine(seed) {}

void Random::seed(std::uint64_t seed) { m_engine.seed(seed); }

// Dropping 33 of 64 bits leaves 31, so the result is never negative.
std::int32_t Random::Next() { return static_cast<std::int32_t>(m_engine() >> 33); }

std::int32_t Random::range(std::int32_t min, std::int32_t max) {
    if (max < min) std::swap(min, max);
    // Computed in 64 bits, as the full int32 range spans 2^32. For 1..6 the span is 6, and a draw
    // of 13 gives 1 + 13 % 6 = 2.
    std::int64_t span = static_cast<std::int64_t>(max) - min + 1;
    std::int64_t draw = static_cast<std::int64_t>(Next());
    // One draw has 31 bits, too few for such a span; a second Next() supplies bit 31.
    if (span > 0x7fffffffLL) draw |= static_cast<std::int64_t>(Next() & 1) << 31;
    return static_cast<std::int32_t>(min + draw % span);
}

std::int32_t Random::rangeExclusive(std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    return range(min, max - 1);
}

float Random::unit() {
    return static_cast<float>(Next()) / static_cast<float>(0x7fffffff);
}

// The divisor is 2^31, one above the largest draw, so 1.0 is not reached.
double Random::nextDouble() { return static_cast<double>(Next()) / 2147483648.0; }

}  // namespace platform::lang
