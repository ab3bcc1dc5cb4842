// Bad input is an error within the limits: no crash, no hang, no large allocation.

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "TestClasses.h"
#include "protocol/Codec.h"

namespace {

// Largest single allocation while watching, and the bytes held through operator new with
// their peak; this binary replaces the global operator new.
std::atomic<bool> g_watching{false};
// The size asked for, not the size malloc gives. A test sets it to 0 before it starts watching.
std::atomic<std::size_t> g_largest{0};
// Counts everything the binary holds, with what was allocated before a test began, so only the
// difference between two readings means something.
std::atomic<long long> g_live{0};
// Only ever rises by itself, so a test sets it to the current live count before it measures.
std::atomic<long long> g_peak{0};

// Every replaced operator new ends here. It must get memory from malloc and must not use anything
// that calls operator new, or it would call itself without end.
void* allocate(std::size_t size) {
    if (g_watching.load(std::memory_order_relaxed)) {
        std::size_t prev = g_largest.load(std::memory_order_relaxed);
        // A failed exchange loads the current value into prev, so the loop ends either when this
        // size is stored or when another thread has stored one at least as large.
        while (size > prev && !g_largest.compare_exchange_weak(prev, size)) {
        }
    }
    // malloc(0) may return null, which would look like running out of memory, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        // fetch_add returns the old count, so the size is added once more to get the new one. The
        // usable size is counted because it can be asked for again at release, and both sides then
        // balance exactly.
        long long live = g_live.fetch_add(static_cast<long long>(malloc_usable_size(p))) +
                         static_cast<long long>(malloc_usable_size(p));
        long long peak = g_peak.load(std::memory_order_relaxed);
        while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
        }
        return p;
    }
    throw std::bad_alloc();
}

void release(void* p) {
    if (!p) return;
    // The size has to be read before the block is freed.
    g_live.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
    std::free(p);
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
// The sized forms ignore the size they are given and ask malloc, as the plain ones do, so any
// pairing of new and delete keeps the count right.
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}

namespace {

using tktest::shapes::AllKinds;
using tktest::shapes::Reward;
using tktest::shapes::Tree;

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The bytes are a std::string and not a literal because the deep nesting cases are built at run
// time.
struct Malformed {
    const char* name;
    std::string bytes;
};

TEST(MalformedInput, EveryCaseIsAnErrorWithoutLargeAllocation) {
    // A count or length is a signed 32-bit number: ffffffff is -1, and 7fffffff is 2147483647 with
    // only a few bytes behind it. The nested structs are complete, with 201 stops for 200 structs
    // and the message, so depth is their only fault.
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
        // The hex text is parsed before the watch starts, and the watch ends right after the
        // decode, so neither the parsing nor the messages of a failed check are counted.
        g_largest = 0;
        g_watching = true;
        auto decoded = protocol::decode<AllKinds>(*bytes);
        g_watching = false;
        EXPECT_FALSE(decoded);
        EXPECT_FALSE(decoded.error.empty());
        EXPECT_LT(g_largest.load(), 64u * 1024u) << "largest allocation";
    }
}

// Guards the test above: a watch that saw nothing would pass every upper bound there, so here an
// allocation of a known size must show up.
TEST(MalformedInput, AllocationWatchSeesALegitimateLargeString) {
    // The header of a string field with id 7 and the length 00010000, which is 65536 bytes.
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
    // The input is the one that has just been read with the default limits, so only the lower
    // depth can make it fail.
    tight.maxDepth = 5;
    EXPECT_FALSE(protocol::decode<Tree>(*shallow, tight));
}

TEST(MalformedInput, StringAndContainerCaps) {
    // Both caps are inclusive: 4 bytes or 2 elements pass, 5 bytes or 3 elements fail. The refused
    // inputs are complete and well formed otherwise.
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

// A list of structs costs one byte per element on the wire and a whole struct in memory; the
// decode's budget refuses it before the list is reserved, and the bytes held stay under it.
TEST(MalformedInput, MemoryBudgetBoundsWhatADecodeBuilds) {
    auto hexCount = [](uint32_t n) {
        // Eight digits and the closing zero.
        char buf[9];
        std::snprintf(buf, sizeof buf, "%08x", n);
        return std::string(buf);
    };
    // field 12 list<Reward> of n empty structs
    auto emptyRewards = [&](uint32_t n) { return "0f000c" "0c" + hexCount(n) + repeat("00", static_cast<int>(n)) + "00"; };
    // field 14 list<list<string>> of n empty lists
    auto emptyRows = [&](uint32_t n) { return "0f000e" "0f" + hexCount(n) + repeat("0b00000000", static_cast<int>(n)) + "00"; };
    // field 10 set<string> of n distinct one-byte strings
    auto names = [&](uint32_t n) {
        std::string out = "0e000a" "0b" + hexCount(n);
        // Keeps the last two hex digits, so 199 becomes c7. The strings are distinct only up to n
        // = 256; beyond that the set would absorb repeats.
        for (uint32_t i = 0; i < n; ++i) out += "00000001" + hexCount(i).substr(6);
        return out + "00";
    };
    // The cost of one listed reward as these cases reckon it: its pointer in the list, the struct,
    // and 16 bytes more.
    const std::size_t perReward = sizeof(std::shared_ptr<Reward>) + sizeof(Reward) + 16;
    const struct {
        const char* name;
        std::string bytes;
        std::size_t budget;
        bool ok;
    } cases[] = {
        {"structs within the budget", emptyRewards(1000), 1000 * perReward + 4096, true},
        {"structs over the budget", emptyRewards(200000), 1000 * perReward, false},
        {"one struct past the budget", emptyRewards(1000), 999 * perReward, false},
        {"empty lists over the budget", emptyRows(100000), 64 * 1024, false},
        {"set of short strings over the budget", names(200), 2000, false},
        {"set of short strings within the budget", names(200), 64 * 1024, true},
        {"one struct field sent again and again over the budget", repeat("0c0008" "00", 200000) + "00",
         1000 * perReward, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = protocol::fromHex(c.bytes);
        ASSERT_TRUE(bytes);
        protocol::DecodeLimits limits;
        limits.maxMemoryBytes = c.budget;
        const long long before = g_live.load();
        // Starting the peak at the current count leaves out earlier tests and the input bytes,
        // which are already held.
        g_peak = before;
        auto decoded = protocol::decode<AllKinds>(*bytes, limits);
        EXPECT_EQ(static_cast<bool>(decoded), c.ok) << decoded.error;
        if (!c.ok) {
            // Makes sure the decode failed for want of budget and not through a mistake in the
            // test's bytes.
            EXPECT_NE(decoded.error.find("budget"), std::string::npos) << decoded.error;
        }
        // What the decode held at its peak: the struct graph, the protocol's own buffers.
        EXPECT_LT(g_peak.load() - before, static_cast<long long>(c.budget + 64 * 1024));
    }
}

// A struct field sent 5000 times is built 5000 times from shared chunks: what a kept struct
// holds is at most its chunk, and once it goes too every byte comes back.
TEST(MalformedInput, RepeatedStructFieldsGiveTheirMemoryBack) {
    // Field 8 is sent with the ids 0 to 4999, each time as a complete struct, so the last one to
    // arrive is the one kept.
    std::string text;
    for (int i = 0; i < 5000; ++i) {
        char id[9];
        std::snprintf(id, sizeof id, "%08x", i);
        text += std::string("0c0008" "080002") + id + "00";
    }
    auto bytes = protocol::fromHex(text + "00");
    ASSERT_TRUE(bytes);
    // Read after the input is built, so the text and the bytes, which live to the end of the test,
    // cancel out.
    const long long before = g_live.load();
    auto decoded = protocol::decode<AllKinds>(*bytes);
    ASSERT_TRUE(decoded) << decoded.error;
    std::shared_ptr<Reward> kept = decoded.value->Reward();
    decoded.value.reset();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Id(), 4999);
    EXPECT_LE(g_live.load() - before, 40 * 1024);
    kept.reset();
    // Demands the exact starting count, so even one small block left behind fails the test.
    EXPECT_EQ(g_live.load(), before);
}

// Several decodes can draw on one budget: what the first used, the second cannot.
TEST(MalformedInput, SharedBudgetSpansDecodes) {
    auto bytes = protocol::fromHex("0f000c" "0c" "00000064" + repeat("00", 100) + "00");
    ASSERT_TRUE(bytes);
    // Enough for one decode of the 100 structs (hex 64), with 1024 bytes to spare.
    const std::size_t one = 100 * (sizeof(std::shared_ptr<Reward>) + sizeof(Reward) + 16) + 1024;
    // One and a half times that: the first decode fits, and what is left is less than the second
    // needs. The limits hold only a pointer to this budget, so it must live as long as they are
    // used.
    protocol::DecodeBudget budget{one + one / 2};
    protocol::DecodeLimits limits;
    limits.budget = &budget;
    EXPECT_TRUE(protocol::decode<AllKinds>(*bytes, limits));
    EXPECT_LT(budget.remaining, one);
    EXPECT_FALSE(protocol::decode<AllKinds>(*bytes, limits));
}

} // namespace
