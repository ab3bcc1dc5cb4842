// Bad input is an error within the limits: no crash, no hang, no large allocation.

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "TestClasses.h"
#include "protocol/Codec.h"

namespace {

// Largest single allocation while watching; this binary replaces the global operator new.
std::atomic<bool> g_watching{false};
std::atomic<std::size_t> g_largest{0};

void* allocate(std::size_t size) {
    if (g_watching.load(std::memory_order_relaxed)) {
        std::size_t prev = g_largest.load(std::memory_order_relaxed);
        while (size > prev && !g_largest.compare_exchange_weak(prev, size)) {
        }
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using tktest::shapes::AllKinds;
using tktest::shapes::Tree;

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

struct Malformed {
    const char* name;
    std::string bytes;
};

TEST(MalformedInput, EveryCaseIsAnErrorWithoutLargeAllocation) {
    const Malformed cases[] = {
        {"negative string length", "0b0007" "ffffffff" "00"},
        {"huge string length", "0b0007" "7fffffff" "616263" "00"},
        {"string longer than the input", "0b0007" "00000100" "6162"},
        {"negative list count", "0f0009" "08" "ffffffff" "00"},
        {"huge list count", "0f0009" "08" "7fffffff" "00000001" "00"},
        {"huge list count under a bogus element type", "0f0009" "00" "7fffffff" "00"},
        {"huge list of structs", "0f000c" "0c" "7fffffff" "00" "00"},
        {"huge list of lists", "0f000e" "0f" "10000000" "00"},
        {"negative map count", "0d000b" "080b" "ffffffff" "00"},
        {"huge map count", "0d000b" "080b" "7fffffff" "00"},
        {"huge set count", "0e000a" "0b" "7fffffff" "00"},
        {"huge count inside a skipped field", "0f0063" "08" "7fffffff" "00"},
        {"huge string inside a skipped field", "0b0063" "7ffffff0" "00"},
        {"negative count inside a skipped map", "0d0063" "0808" "80000000" "00"},
        {"unknown type code in a field header", "140001" "00000000" "00"},
        {"unknown element type in a skipped list", "0f0063" "14" "00000001" "00" "00"},
        {"field type code with the high bit set", "c00001" "00000000" "00"},
        {"list element type with the high bit set", "0f0009" "ff" "00000001" "00000001" "00"},
        {"map key type with the high bit set in a skipped field", "0d0063" "8008" "00000001" "00"},
        {"set element type with the high bit set", "0e000a" "90" "00000001" "00"},
        {"deep nesting of skipped structs", repeat("0c0063", 200) + repeat("00", 201)},
        {"deep nesting of skipped lists", repeat("0f0063" "0f00000001", 1) + repeat("0f00000001", 200) + "00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = protocol::fromHex(c.bytes);
        ASSERT_TRUE(bytes);
        g_largest = 0;
        g_watching = true;
        auto decoded = protocol::decode<AllKinds>(*bytes);
        g_watching = false;
        EXPECT_FALSE(decoded);
        EXPECT_FALSE(decoded.error.empty());
        EXPECT_LT(g_largest.load(), 64u * 1024u) << "largest allocation";
    }
}

TEST(MalformedInput, AllocationWatchSeesALegitimateLargeString) {
    std::vector<uint8_t> bytes = {0x0b, 0x00, 0x07, 0x00, 0x01, 0x00, 0x00};
    bytes.resize(bytes.size() + 0x10000, 'x');
    bytes.push_back(0);
    g_largest = 0;
    g_watching = true;
    auto decoded = protocol::decode<AllKinds>(bytes);
    g_watching = false;
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.value->Text()->size(), 0x10000u);
    EXPECT_GE(g_largest.load(), 0x10000u);
}

TEST(MalformedInput, DeepNestingOfKnownStructsStopsAtTheDepthLimit) {
    // Tree.parent (id 3) nested 200 deep.
    auto deep = protocol::fromHex(repeat("0c0003", 200) + repeat("00", 201));
    ASSERT_TRUE(deep);
    auto decoded = protocol::decode<Tree>(*deep);
    EXPECT_FALSE(decoded);

    // Within the limit the same shape reads.
    auto shallow = protocol::fromHex(repeat("0c0003", 10) + repeat("00", 11));
    ASSERT_TRUE(shallow);
    EXPECT_TRUE(protocol::decode<Tree>(*shallow));

    protocol::DecodeLimits tight;
    tight.maxDepth = 5;
    EXPECT_FALSE(protocol::decode<Tree>(*shallow, tight));
}

TEST(MalformedInput, StringAndContainerCaps) {
    protocol::DecodeLimits limits;
    limits.maxStringBytes = 4;
    limits.maxContainerCount = 2;
    const struct {
        const char* name;
        const char* bytes;
        bool ok;
    } cases[] = {
        {"string at the cap", "0b0007" "00000004" "61626364" "00", true},
        {"string over the cap", "0b0007" "00000005" "6162636465" "00", false},
        {"list at the cap", "0f0009" "08" "00000002" "00000001" "00000002" "00", true},
        {"list over the cap", "0f0009" "08" "00000003" "00000001" "00000002" "00000003" "00", false},
        {"map over the cap", "0d000b" "080b" "00000003" "00000001" "00000000" "00000002" "00000000" "00000003" "00000000" "00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = protocol::fromHex(c.bytes);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(static_cast<bool>(protocol::decode<AllKinds>(*bytes, limits)), c.ok);
    }
}

} // namespace
