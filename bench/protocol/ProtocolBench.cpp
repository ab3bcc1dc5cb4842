// Decode and encode of five messages: our generated classes against stock `thrift --gen cpp`
// classes for the same IDL. PlayerResponse is the generated fixture; the list-heavy ones (1000
// resources, a roster of 200 generals, a bag of 300 items, a fight record of 300 actions) are
// built from the fixtures of their elements with values drawn from a seeded generator. Prints
// our time as a ratio of theirs.

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include "protocol/Codec.h"
#include "protocol/Fixtures.h"
#include "protocol/Registry.h"
#include "BenchMessages.h"

namespace protocol::generated {
FixtureTable fixtureTable();
}

namespace {

namespace ours = com::varn::messages;
namespace theirs = tkref::com::varn::messages;
using apache::thrift::protocol::TBinaryProtocolT;
using apache::thrift::transport::TMemoryBuffer;
using nlohmann::json;

// An unknown name gives an empty object instead of an error, and vary then turns it into more
// empty objects, so a mistyped element name shows up only as a message of suspiciously few bytes.
json fixture(std::string_view name) {
    for (const auto& f : protocol::generated::fixtureTable())
        if (f.name == "com.varn.messages." + std::string(name)) return json::parse(f.json);
    return json::object();
}

// The fixture's shape with fresh values: small numbers fit every integer type, texts of 2 to 12
// characters mix Chinese and ASCII.
json vary(const json& j, std::mt19937& rng) {
    if (j.is_object()) {
        json out = json::object();
        // Keys are kept and only the values change, so fromJson still finds its fields. This json
        // type walks an object in sorted key order, so the draws from rng come in the same order
        // in each run.
        for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = vary(*it, rng);
        return out;
    }
    if (j.is_array()) {
        json out = json::array();
        for (const auto& e : j) out.push_back(vary(e, rng));
        return out;
    }
    if (j.is_boolean()) return rng() % 2 == 0;
    // Floats must be tested before is_number, which is true for them as well. The result lies
    // between 0 and 999.99.
    if (j.is_number_float()) return static_cast<double>(rng() % 100000) / 100.0;
    // At most 119, which fits even a signed byte (127).
    if (j.is_number()) return rng() % 120;
    if (j.is_string()) {
        static const char* kPieces[] = {"关", "张", "赵", "马", "黄", "将", "军", "a", "b", "7", "-"};
        std::string s;
        // 2 + 0..10 gives 2 to 12 pieces. A Chinese piece takes three bytes in UTF-8, so the text
        // can reach 36 bytes on the wire.
        const unsigned n = 2 + rng() % 11;
        for (unsigned i = 0; i < n; ++i) s += kPieces[rng() % std::size(kPieces)];
        return s;
    }
    // Only null comes this far, and it is passed on unchanged.
    return j;
}

json listOf(std::string_view element, int n, std::mt19937& rng) {
    // The fixture is parsed once, while the shared rng moves on with each element, so the elements
    // have one shape but different values.
    const json shape = fixture(element);
    json list = json::array();
    for (int i = 0; i < n; ++i) list.push_back(vary(shape, rng));
    return list;
}

// Our own encoder makes the input for both sides. That is why add checks that the stock code can
// write the same bytes back.
template <class T>
std::vector<uint8_t> bytesOf(const json& j) {
    T value;
    value.fromJson(j);
    return protocol::encode(value).bytes;
}

// The values index the vector in bytesFor, and kMessageCount ends its loop, so it has to stay
// last. A new message also needs a case in makeBytes, or it gets empty bytes.
enum Message { kPlayer, kResources, kRoster, kBag, kFight, kMessageCount };

std::vector<uint8_t> makeBytes(Message m) {
    // A fixed seed per message keeps the bytes the same from run to run, and drawing more values
    // for one message does not shift those of another.
    std::mt19937 rng(20260318u + static_cast<unsigned>(m));
    switch (m) {
    case kPlayer:
        return bytesOf<ours::PlayerResponse>(fixture("PlayerResponse"));
    case kResources:
        return bytesOf<ours::ResourceListResponse>({{"listResponse", listOf("ResourceResponse", 1000, rng)}});
    case kRoster:
        return bytesOf<ours::GeneralListResponse>({{"generalList", listOf("GeneralResponse", 200, rng)}});
    case kBag:
        return bytesOf<ours::PlayerBagResponse>({{"size", 300}, {"playerBag", listOf("BagResponse", 300, rng)}});
    case kFight: {
        json record = vary(fixture("PlayerFightResponse"), rng);
        // vary keeps the length of the fixture's own lists, so the action list is replaced
        // afterwards to get 300 entries.
        record["fightActionList"] = listOf("FightActionResponse", 300, rng);
        return bytesOf<ours::PlayerFightResponse>(record);
    }
    default:
        return {};
    }
}

const std::vector<uint8_t>& bytesFor(Message m) {
    // Built for every message on the first call, which add makes before the benchmarks run, so no
    // timed loop pays for it. The vector is not changed afterwards, so the returned references
    // stay valid.
    static const std::vector<std::vector<uint8_t>> all = [] {
        std::vector<std::vector<uint8_t>> v;
        for (int m = 0; m < kMessageCount; ++m) v.push_back(makeBytes(static_cast<Message>(m)));
        return v;
    }();
    return all[m];
}

template <class T>
void theirRead(T& value, const std::vector<uint8_t>& bytes) {
    // The buffer only observes this memory and does not copy it, so bytes must outlive the read.
    // The cast is there because the constructor takes a non-const pointer; reading does not write
    // through it.
    auto buffer = std::make_shared<TMemoryBuffer>(const_cast<uint8_t*>(bytes.data()),
                                                  static_cast<uint32_t>(bytes.size()));
    // The two zeros set no limit on string and container sizes. The flags are strict reading (off)
    // and strict writing (on); they concern message headers, which a bare struct does not have.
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
    // getBuffer points into storage that the buffer frees on return, so the bytes are copied out.
    // In encodeTheirs this copy is part of the measured time.
    return std::vector<uint8_t>(data, data + size);
}

template <class Ours>
void decodeOurs(benchmark::State& state, Message which) {
    const auto& bytes = bytesFor(which);
    for (auto _ : state) {
        auto decoded = protocol::decode<Ours>(bytes);
        // A run marked this way is left out by RatioReporter, so its message loses its decode row
        // in the final table.
        if (!decoded) state.SkipWithError(decoded.error.c_str());
        benchmark::DoNotOptimize(decoded.value);
    }
}

template <class Theirs>
void decodeTheirs(benchmark::State& state, Message which) {
    const auto& bytes = bytesFor(which);
    for (auto _ : state) {
        // Declared inside the loop so that building and destroying the object is timed, as it is
        // for the decoded value in decodeOurs.
        Theirs value;
        theirRead(value, bytes);
        benchmark::DoNotOptimize(value);
    }
}

template <class Ours>
void encodeOurs(benchmark::State& state, Message which) {
    // Decoded once outside the loop, so only encoding is timed.
    auto value = protocol::decode<Ours>(bytesFor(which)).value;
    for (auto _ : state) {
        auto encoded = protocol::encode(*value);
        benchmark::DoNotOptimize(encoded.bytes.data());
    }
}

template <class Theirs>
void encodeTheirs(benchmark::State& state, Message which) {
    Theirs value;
    theirRead(value, bytesFor(which));
    for (auto _ : state) {
        auto encoded = theirWrite(value);
        benchmark::DoNotOptimize(encoded.data());
    }
}

// Keeps the real and CPU time of each run for the ratio table: the median when runs are
// repeated. On a shared machine the CPU time is the fairer figure: real time also counts the
// moments the bench waits for a core.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double real = 0, cpu = 0;
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.error_occurred) continue;
            const Times t{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            // Without a median, the last repetition stands. Once a median is stored, later single
            // runs of that name can't overwrite it, whatever order the runs are reported in.
            if (run.run_type == Run::RT_Iteration && !medians.count(run.run_name.str())) times[run.run_name.str()] = t;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians.insert(run.run_name.str());
                times[run.run_name.str()] = t;
            }
        }
        // The base class still prints the usual console table; this override only listens in.
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, Times> times;
    std::set<std::string> medians;
};

// Keeps the order of registration for the ratio table, since the times map is sorted by name.
std::vector<std::string> g_names;

// Registers the four runs of one message and checks that the stock code reads and writes its
// bytes back unchanged, so both sides do the same work.
template <class Ours, class Theirs>
void add(const char* name, Message which) {
    const std::string n = name;
    g_names.push_back(n);
    // The suffixes here must match the ones main joins together when it looks up the times. The
    // trailing argument is passed on to the function as its Message.
    benchmark::RegisterBenchmark((n + "/decode/ours").c_str(), decodeOurs<Ours>, which);
    benchmark::RegisterBenchmark((n + "/decode/thrift").c_str(), decodeTheirs<Theirs>, which);
    benchmark::RegisterBenchmark((n + "/encode/ours").c_str(), encodeOurs<Ours>, which);
    benchmark::RegisterBenchmark((n + "/encode/thrift").c_str(), encodeTheirs<Theirs>, which);
    Theirs v;
    theirRead(v, bytesFor(which));
    // A mismatch is only printed; the benchmarks still run, so read this line before relying on
    // the ratios.
    const bool same = theirWrite(v) == bytesFor(which);
    std::printf("%s: %zu bytes, stock code writes %s\n", name, bytesFor(which).size(),
                same ? "the same bytes" : "different bytes");
}

} // namespace

int main(int argc, char** argv) {
    // The runs have to be registered before RunSpecifiedBenchmarks, and each pair of classes must
    // fit the message whose bytes it is given.
    add<ours::PlayerResponse, theirs::PlayerResponse>("PlayerResponse", kPlayer);
    add<ours::ResourceListResponse, theirs::ResourceListResponse>("ResourceListResponse", kResources);
    add<ours::GeneralListResponse, theirs::GeneralListResponse>("Roster200", kRoster);
    add<ours::PlayerBagResponse, theirs::PlayerBagResponse>("Bag300", kBag);
    add<ours::PlayerFightResponse, theirs::PlayerFightResponse>("Fight300", kFight);
    benchmark::Initialize(&argc, argv);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nours / stock thrift (below 1 is faster)      real    cpu\n");
    for (const auto& name : g_names) {
        for (const char* op : {"/decode", "/encode"}) {
            auto o = reporter.times.find(name + op + "/ours");
            auto t = reporter.times.find(name + op + "/thrift");
            // A side may be missing because a filter left it out or its run failed. The zero
            // checks protect the divisions below.
            if (o == reporter.times.end() || t == reporter.times.end() || t->second.real <= 0 || t->second.cpu <= 0)
                continue;
            // With 50 ns for ours and 100 ns for the stock code this prints 0.50. Both times are
            // per iteration in the same unit, so the unit cancels out.
            std::printf("  %-40s %6.2f %6.2f\n", (name + op).c_str(), o->second.real / t->second.real,
                        o->second.cpu / t->second.cpu);
        }
    }
    benchmark::Shutdown();
    return 0;
}
