/*
 * Tests a random source for its bounds and repeatability, then overrides its virtual draw with a
 * scripted list to check how raw draws become results.
 */
#include "platform/lang/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace platform::lang;

namespace {
// Replays a fixed list of raw draws.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::vector<std::int32_t> values) : m_values(std::move(values)) {}
    // The index wraps, so draws past the end start over at the first value. The list must not be
    // empty, as the remainder would divide by zero.
    std::int32_t Next() override { return m_values[m_at++ % m_values.size()]; }

private:
    std::vector<std::int32_t> m_values;
    std::size_t m_at = 0;
};
}  // namespace

TEST(Random, InclusiveAndExclusiveBounds) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(3, 5);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 5);
        seen.insert(v);
        int e = r.rangeExclusive(3, 5);
        ASSERT_GE(e, 3);
        ASSERT_LE(e, 4);
        float f = r.unit();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(r.rangeExclusive(9, 9), 9);
    EXPECT_EQ(r.range(9, 9), 9);
    // This span holds 2^32 values, one more than a 32-bit count can express.
    int wide = r.range(INT32_MIN, INT32_MAX);
    (void)wide;  // must not overflow (checked by the sanitizer build)
}

TEST(Random, SeededRunsRepeatAndScriptedDrawsMap) {
    Random a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Next(), b.Next());

    ScriptedRandom s({0, 9, 10, 2147483647});
    EXPECT_EQ(s.range(0, 9), 0);
    EXPECT_EQ(s.range(0, 9), 9);
    EXPECT_EQ(s.range(0, 9), 0);   // 10 mod 10
    // The largest draw maps to exactly 1, so the upper bound is included.
    EXPECT_FLOAT_EQ(s.unit(), 1.0f);
}
