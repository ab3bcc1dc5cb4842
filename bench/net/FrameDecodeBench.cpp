// Response-frame decoding, plain and gzip, against its floor: inflating the same body with
// zlib alone plus decoding each struct on its own. The counter "x_floor" is the frame
// decoder's time per frame divided by the floor's; the difference is the framing, the table
// lookup (the client's built-in response table) and the queueing wrappers. "x_floor_kept"
// divides by a floor that holds its decoded structs until the round ends, as a frame does.
// The "_cpu" counters make the same divisions in process CPU time, the fairer figure on a
// shared machine (real time also counts the moments the bench waits for a core).

#include "net/FrameCodec.h"
#include "net/ResponseProtocolManager.h"
#include "protocol/Codec.h"
#include "protocol/account/Confirmation.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <string>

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

// Each struct decoded on its own; with `keep`, all of them are held until the round ends, as a
// frame's responses are (the allocator then cannot hand the same block back each time).
void decodeStructs(const Fixture& f, bool keep = false) {
    std::vector<std::shared_ptr<com::varn::messages::WarningResponse>> kept;
    if (keep) kept.reserve(f.bodies.size());
    for (const auto& body : f.bodies) {
        auto value = std::make_shared<com::varn::messages::WarningResponse>();
        benchmark::DoNotOptimize(protocol::decodeInto(*value, body));
        if (keep) kept.push_back(std::move(value));
    }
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
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Seconds {
    double real = 0, cpu = 0;
};

// Seconds per round of the floor, measured once.
Seconds floorSeconds(bool gzip, bool keep) {
    const auto& f = fixture();
    Bytes out(f.plainBody.size());
    constexpr int kRounds = 200;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = cpuNow();
    for (int i = 0; i < kRounds; ++i) {
        if (gzip) inflateAlone(f.zipped, out);
        decodeStructs(f, keep);
    }
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds,
            (cpuNow() - cpuStart) / kRounds};
}

void runDecode(benchmark::State& state, bool gzip) {
    const auto& f = fixture();
    const Bytes& frame = gzip ? f.zipped : f.plain;
    const Seconds floor = floorSeconds(gzip, false);
    const Seconds floorKept = floorSeconds(gzip, true);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = cpuNow();
    for (auto _ : state) {
        auto result = decodeResponseFrame(frame, f.table);
        if (result.responses.size() != static_cast<std::size_t>(kMessages)) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(result);
    }
    const double frames = static_cast<double>(state.iterations());
    const double perFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
    const double perFrameCpu = (cpuNow() - cpuStart) / frames;
    state.counters["x_floor"] = perFrame / floor.real;
    state.counters["x_floor_kept"] = perFrame / floorKept.real;
    state.counters["x_floor_cpu"] = perFrameCpu / floor.cpu;
    state.counters["x_floor_kept_cpu"] = perFrameCpu / floorKept.cpu;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(f.plainBody.size()));
}

void BM_DecodePlainFrame(benchmark::State& state) { runDecode(state, false); }
void BM_DecodeGzipFrame(benchmark::State& state) { runDecode(state, true); }

void BM_FloorStructDecode(benchmark::State& state) {
    for (auto _ : state) decodeStructs(fixture());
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

BENCHMARK(BM_DecodePlainFrame);
BENCHMARK(BM_DecodeGzipFrame);
BENCHMARK(BM_FloorStructDecode);
BENCHMARK(BM_FloorInflatePlusStructDecode);
