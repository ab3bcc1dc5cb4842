// Response-frame decoding, plain and gzip, against its floor: inflating the same body with
// zlib alone plus decoding each struct on its own, carved from one arena as the frame decoder
// carves them and held until the round ends, as a frame's responses are. The floor is timed
// interleaved with the frame (blocks of frames and blocks of floor rounds in turn), so a load
// that comes and goes on a shared machine falls on both. "x_floor" is the frame decoder's time
// divided by the floor's: the difference is the framing, the table lookup (the client's
// built-in response table) and the queueing wrappers. The "_cpu" counters make the same
// divisions in thread CPU time, the fairer figure on a shared machine (real time also counts
// the moments the bench waits for a core). The floors alone, and the older floor that takes each
// struct from the heap, are the BM_Floor* benchmarks.

#include "net/FrameCodec.h"
#include "net/ResponseProtocolManager.h"
#include "protocol/Codec.h"
#include "protocol/StructArena.h"
#include "protocol/account/Confirmation.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace com::varn::io;

namespace {

constexpr int kMessages = 200;

struct Fixture {
    com::oru::data::ResponseProtocolManager table;
    std::vector<Bytes> bodies;
    Bytes plainBody;  // the messages as they stand in an uncompressed frame body
    Bytes plain, zipped;

    Fixture() {
        // The client's own response table, as the real client loads it.
        std::string error;
        if (!table.loadBuiltin(&error)) std::fprintf(stderr, "net_bench: %s\n", error.c_str());
        std::vector<std::pair<std::int16_t, Bytes>> messages;
        for (int i = 0; i < kMessages; ++i) {
            com::varn::messages::WarningResponse w;
            w.setType(static_cast<std::uint8_t>(i % 7));
            w.setWarningContent("系统公告：第" + std::to_string(i) + "号服务器将于今晚维护，请各位主公提前下线。");
            w.setFunction_type(static_cast<std::int16_t>(i));
            bodies.push_back(protocol::encode(w).bytes);
            messages.emplace_back(27, bodies.back());
        }
        plain = encodeResponseFrame(messages, 0);
        zipped = encodeResponseFrame(messages, 1);
        plainBody.assign(plain.begin() + 6, plain.end());
    }
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

using Warning = com::varn::messages::WarningResponse;

// Each struct decoded on its own from the heap; with `keep`, all of them are held until the
// round ends (the allocator then cannot hand the same block back each time).
void decodeStructs(const Fixture& f, bool keep = false) {
    std::vector<std::shared_ptr<Warning>> kept;
    if (keep) kept.reserve(f.bodies.size());
    for (const auto& body : f.bodies) {
        auto value = std::make_shared<Warning>();
        benchmark::DoNotOptimize(protocol::decodeInto(*value, body));
        if (keep) kept.push_back(std::move(value));
    }
}

// Each struct decoded on its own under the frame's limits and budget, carved from one arena
// for the round and held until it ends: what the frame decoder does for its messages, without
// the frame.
void decodeStructsInArena(const Fixture& f) {
    protocol::DecodeBudget budget{kMaxFrameMemoryBytes};
    protocol::wire::StructArena arena;
    protocol::DecodeLimits limits = kResponseLimits;
    limits.budget = &budget;
    limits.arena = &arena;
    std::vector<std::shared_ptr<Warning>> kept;
    kept.reserve(f.bodies.size());
    for (const auto& body : f.bodies) {
        auto value = arena.make<Warning>();
        benchmark::DoNotOptimize(protocol::decodeInto(*value, body, nullptr, limits));
        kept.push_back(std::move(value));
    }
    benchmark::DoNotOptimize(kept.data());
}

void inflateAlone(const Bytes& zipped, Bytes& out) {
    z_stream zs{};
    inflateInit2(&zs, 15 + 16);
    zs.next_in = const_cast<Bytef*>(zipped.data() + 6);
    zs.avail_in = static_cast<uInt>(zipped.size() - 6);
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    inflate(&zs, Z_FINISH);
    inflateEnd(&zs);
}

double cpuNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Seconds {
    double real = 0, cpu = 0;
};

// Runs `rounds` of `work` and adds their real and CPU time to `total`.
template <class Work>
void timed(Seconds& total, int rounds, Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = cpuNow();
    for (int i = 0; i < rounds; ++i) work();
    total.cpu += cpuNow() - cpuStart;
    total.real += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Frames and floor rounds per block: long enough that the clock reads cost nothing, short enough
// that both sides of a block see the same machine.
constexpr int kBlock = 16;

void runDecode(benchmark::State& state, bool gzip) {
    const auto& f = fixture();
    const Bytes& frame = gzip ? f.zipped : f.plain;
    Bytes out(f.plainBody.size());
    Seconds decoder, floor;
    for (auto _ : state) {
        const double before = decoder.real;
        timed(decoder, kBlock, [&] {
            auto result = decodeResponseFrame(frame, f.table);
            if (result.responses.size() != static_cast<std::size_t>(kMessages)) state.SkipWithError("decode failed");
            benchmark::DoNotOptimize(result);
        });
        state.SetIterationTime(decoder.real - before);
        timed(floor, kBlock, [&] {
            if (gzip) inflateAlone(f.zipped, out);
            decodeStructsInArena(f);
        });

    }
    state.counters["x_floor"] = decoder.real / floor.real;
    state.counters["x_floor_cpu"] = decoder.cpu / floor.cpu;
    state.counters["frame_us"] = decoder.real / static_cast<double>(state.iterations() * kBlock) * 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kBlock *
                            static_cast<std::int64_t>(f.plainBody.size()));
}

void BM_DecodePlainFrame(benchmark::State& state) { runDecode(state, false); }
void BM_DecodeGzipFrame(benchmark::State& state) { runDecode(state, true); }

void BM_FloorStructDecode(benchmark::State& state) {
    for (auto _ : state) decodeStructs(fixture());
}

void BM_FloorStructDecodeInArena(benchmark::State& state) {
    for (auto _ : state) decodeStructsInArena(fixture());
}

void BM_FloorInflatePlusStructDecode(benchmark::State& state) {
    const auto& f = fixture();
    Bytes out(f.plainBody.size());
    for (auto _ : state) {
        inflateAlone(f.zipped, out);
        decodeStructs(f);
    }
}

}  // namespace

BENCHMARK(BM_DecodePlainFrame)->UseManualTime();
BENCHMARK(BM_DecodeGzipFrame)->UseManualTime();
BENCHMARK(BM_FloorStructDecode);
BENCHMARK(BM_FloorStructDecodeInArena);
BENCHMARK(BM_FloorInflatePlusStructDecode);
