// What inflating a response body allocates: the size trailer sizes the output once, and a
// trailer that lies cannot make it reserve more than the cap or the input can expand to. This
// binary replaces the global operator new to see the largest allocation.

#include "net/FrameCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_watching{false};
std::atomic<std::size_t> g_largest{0};
std::atomic<int> g_count{0};

void* allocate(std::size_t size) {
    if (g_watching.load(std::memory_order_relaxed)) {
        g_count.fetch_add(1, std::memory_order_relaxed);
        std::size_t prev = g_largest.load(std::memory_order_relaxed);
        while (size > prev && !g_largest.compare_exchange_weak(prev, size)) {
        }
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace com::varn::io;

// The trailer's size field (little-endian, the last four bytes) set to `size`.
Bytes withTrailer(Bytes packed, std::uint32_t size) {
    for (int i = 0; i < 4; ++i) packed[packed.size() - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
    return packed;
}

TEST(GzipAllocation, TrailerSizesTheOutputButCannotPassTheCap) {
    Bytes body(300000);
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<std::uint8_t>((i * 7919) >> 5);
    const Bytes packed = gzip(body);
    const Bytes zeros = gzip(Bytes(2000000, 0));
    const struct {
        const char* name;
        Bytes data;
        std::size_t cap;
        bool ok;
        std::size_t largestAtMost;
        int allocationsAtMost;
    } cases[] = {
        {"true trailer: one buffer of the body's size", packed, 1u << 25, true, body.size(), 2},
        {"trailer claiming 4 GiB, cap 32 MiB", withTrailer(packed, 0xffffffffu), 1u << 25, false,
         std::min<std::size_t>(1u << 25, packed.size() * 1032), 64},
        {"trailer claiming 4 GiB, cap 1 MiB", withTrailer(packed, 0xffffffffu), 1u << 20, false, 1u << 20, 64},
        {"trailer claiming 16 bytes: grows in steps up to the body", withTrailer(packed, 16), 1u << 25, false, 2 * body.size(), 64},
        {"two megabytes of zeros under a 1 MiB cap", zeros, 1u << 20, false, 1u << 20, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        g_largest = 0;
        g_count = 0;
        g_watching = true;
        auto out = gunzip(c.data, c.cap, &error);
        g_watching = false;
        EXPECT_EQ(out.has_value(), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(*out, body);
        }
        EXPECT_LE(g_largest.load(), c.largestAtMost);
        EXPECT_LE(g_count.load(), c.allocationsAtMost);
    }
}

}  // namespace
