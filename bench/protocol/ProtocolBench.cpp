// Decode and encode of PlayerResponse and of a list-heavy ResourceListResponse: our generated
// classes against stock `thrift --gen cpp` classes for the same IDL. Prints our time as a ratio
// of theirs.

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include "protocol/Codec.h"
#include "protocol/Fixtures.h"
#include "protocol/Registry.h"
#include TK_BENCH_OURS
#include TK_BENCH_THEIRS

namespace protocol::generated {
FixtureTable fixtureTable();
}

namespace {

namespace ours = com::varn::messages;
namespace theirs = tkref::com::varn::messages;
using apache::thrift::protocol::TBinaryProtocolT;
using apache::thrift::transport::TMemoryBuffer;

constexpr int kListLength = 1000;

nlohmann::json fixture(std::string_view name) {
    for (const auto& f : protocol::generated::fixtureTable())
        if (f.name == name) return nlohmann::json::parse(f.json);
    return nlohmann::json::object();
}

std::vector<uint8_t> playerBytes() {
    ours::PlayerResponse p;
    p.fromJson(fixture("com.varn.messages.PlayerResponse"));
    return protocol::encode(p).bytes;
}

std::vector<uint8_t> listBytes() {
    auto element = fixture("com.varn.messages.ResourceResponse");
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < kListLength; ++i) list.push_back(element);
    ours::ResourceListResponse r;
    r.fromJson({{"listResponse", list}});
    return protocol::encode(r).bytes;
}

const std::vector<uint8_t>& bytesFor(int which) {
    static const std::vector<uint8_t> player = playerBytes();
    static const std::vector<uint8_t> list = listBytes();
    return which == 0 ? player : list;
}

template <class T>
void theirRead(T& value, const std::vector<uint8_t>& bytes) {
    auto buffer = std::make_shared<TMemoryBuffer>(const_cast<uint8_t*>(bytes.data()),
                                                  static_cast<uint32_t>(bytes.size()));
    TBinaryProtocolT<TMemoryBuffer> proto(buffer, 0, 0, false, true);
    value.read(&proto);
}

template <class T>
std::vector<uint8_t> theirWrite(const T& value) {
    auto buffer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocolT<TMemoryBuffer> proto(buffer, 0, 0, false, true);
    value.write(&proto);
    uint8_t* data = nullptr;
    uint32_t size = 0;
    buffer->getBuffer(&data, &size);
    return std::vector<uint8_t>(data, data + size);
}

template <class Ours>
void decodeOurs(benchmark::State& state, int which) {
    const auto& bytes = bytesFor(which);
    for (auto _ : state) {
        auto decoded = protocol::decode<Ours>(bytes);
        if (!decoded) state.SkipWithError(decoded.error.c_str());
        benchmark::DoNotOptimize(decoded.value);
    }
}

template <class Theirs>
void decodeTheirs(benchmark::State& state, int which) {
    const auto& bytes = bytesFor(which);
    for (auto _ : state) {
        Theirs value;
        theirRead(value, bytes);
        benchmark::DoNotOptimize(value);
    }
}

template <class Ours>
void encodeOurs(benchmark::State& state, int which) {
    auto value = protocol::decode<Ours>(bytesFor(which)).value;
    for (auto _ : state) {
        auto encoded = protocol::encode(*value);
        benchmark::DoNotOptimize(encoded.bytes.data());
    }
}

template <class Theirs>
void encodeTheirs(benchmark::State& state, int which) {
    Theirs value;
    theirRead(value, bytesFor(which));
    for (auto _ : state) {
        auto encoded = theirWrite(value);
        benchmark::DoNotOptimize(encoded.data());
    }
}

// Keeps the real time of each run for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("PlayerResponse/decode/ours", decodeOurs<ours::PlayerResponse>, 0);
    benchmark::RegisterBenchmark("PlayerResponse/decode/thrift", decodeTheirs<theirs::PlayerResponse>, 0);
    benchmark::RegisterBenchmark("PlayerResponse/encode/ours", encodeOurs<ours::PlayerResponse>, 0);
    benchmark::RegisterBenchmark("PlayerResponse/encode/thrift", encodeTheirs<theirs::PlayerResponse>, 0);
    benchmark::RegisterBenchmark("ResourceListResponse/decode/ours", decodeOurs<ours::ResourceListResponse>, 1);
    benchmark::RegisterBenchmark("ResourceListResponse/decode/thrift", decodeTheirs<theirs::ResourceListResponse>, 1);
    benchmark::RegisterBenchmark("ResourceListResponse/encode/ours", encodeOurs<ours::ResourceListResponse>, 1);
    benchmark::RegisterBenchmark("ResourceListResponse/encode/thrift", encodeTheirs<theirs::ResourceListResponse>, 1);
    benchmark::Initialize(&argc, argv);

    // Both sides read the same bytes; the stock code writing the same bytes shows a like-for-like run.
    for (int which = 0; which < 2; ++which) {
        std::vector<uint8_t> again;
        if (which == 0) {
            theirs::PlayerResponse v;
            theirRead(v, bytesFor(0));
            again = theirWrite(v);
        } else {
            theirs::ResourceListResponse v;
            theirRead(v, bytesFor(1));
            again = theirWrite(v);
        }
        std::printf("%s: %zu bytes, stock code writes %s\n", which == 0 ? "PlayerResponse" : "ResourceListResponse",
                    bytesFor(which).size(), again == bytesFor(which) ? "the same bytes" : "different bytes");
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nours / stock thrift (real time; below 1 is faster)\n");
    for (const char* name : {"PlayerResponse/decode", "PlayerResponse/encode", "ResourceListResponse/decode",
                             "ResourceListResponse/encode"}) {
        auto o = reporter.times.find(std::string(name) + "/ours");
        auto t = reporter.times.find(std::string(name) + "/thrift");
        if (o == reporter.times.end() || t == reporter.times.end() || t->second <= 0) continue;
        std::printf("  %-28s %.2f\n", name, o->second / t->second);
    }
    benchmark::Shutdown();
    return 0;
}
