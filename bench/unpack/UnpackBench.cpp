// The built-in packs unpacked by our reader, timed against liblzma's .lzma ("alone") decoder
// on the same record streams. Each of our benchmarks also times the reference within the
// same iterations and reports the ratio (ours / reference) as the counter "ratio_vs_xz".
// Unpacking into a folder is also timed against its own floor, interleaved in the same
// iterations: the same decode into memory, then each file written once, whole, with plain
// system calls (counter "ratio_vs_floor").
//
//   bench_unpack [--benchmark_filter=...]

#include "startup/unpack/BuiltinPacks.h"
#include "startup/unpack/ResPackReader.h"
#include "startup/unpack/UnzipLocalResList.h"

#include <benchmark/benchmark.h>
#include <lzma.h>

#include <fcntl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace com::oru::manager;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

Bytes readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One record as a complete .lzma file: the five property bytes, the 64-bit size, the stream.
struct AloneStream {
    Bytes file;
    std::uint64_t size = 0;
};

struct Corpus {
    std::vector<Bytes> packs;
    std::vector<AloneStream> streams;
    std::uint64_t bytesOut = 0;
};

std::int64_t readLe(const Bytes& b, std::size_t at, int n) {
    std::uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
    return static_cast<std::int64_t>(v);
}

// The length of the raw stream that starts at `at`: what the decoder consumes.
std::size_t streamLength(const Bytes& pack, std::size_t at, std::uint64_t size) {
    lzma_filter probe{LZMA_FILTER_LZMA1, nullptr};
    if (lzma_properties_decode(&probe, nullptr, pack.data(), 5) != LZMA_OK) throw std::runtime_error("props");
    lzma_options_lzma opt = *static_cast<lzma_options_lzma*>(probe.options);
    std::free(probe.options);
    opt.ext_flags = 0;
    lzma_set_ext_size(opt, size);
    lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &opt}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream s = LZMA_STREAM_INIT;
    if (lzma_raw_decoder(&s, filters) != LZMA_OK) throw std::runtime_error("decoder");
    Bytes out(static_cast<std::size_t>(size) + 1);
    s.next_in = pack.data() + at;
    s.avail_in = pack.size() - at;
    s.next_out = out.data();
    s.avail_out = out.size();
    const lzma_ret ret = lzma_code(&s, LZMA_FINISH);
    const std::size_t used = static_cast<std::size_t>(s.total_in);
    lzma_end(&s);
    if (ret != LZMA_STREAM_END) throw std::runtime_error("stream");
    return used;
}

const Corpus& corpus() {
    static const Corpus c = [] {
        Corpus out;
        const fs::path root = builtinPackRoot();
        const auto list = UnzipLocalResList::decode(readAll(root / "Configure/thrift/UnzipLocalResItemList.bytes"));
        if (!list || !list->items) throw std::runtime_error("no built-in pack list");
        for (const auto& entry : *list->items) {
            Bytes pack = readAll(root / (entry.assetPath.value_or("") + ".bytes"));
            const std::int64_t count = readLe(pack, 5, 4);
            std::size_t at = 9 + 4 + static_cast<std::size_t>(readLe(pack, 9, 4));
            for (std::int64_t i = 0; i < count; ++i) {
                at += 4 + static_cast<std::size_t>(readLe(pack, at, 4));
                const auto size = static_cast<std::uint64_t>(readLe(pack, at, 8));
                at += 8;
                const std::size_t length = streamLength(pack, at, size);
                AloneStream s;
                s.size = size;
                s.file.assign(pack.begin(), pack.begin() + 5);
                for (int b = 0; b < 8; ++b) s.file.push_back(static_cast<std::uint8_t>(size >> (8 * b)));
                s.file.insert(s.file.end(), pack.begin() + static_cast<std::ptrdiff_t>(at),
                              pack.begin() + static_cast<std::ptrdiff_t>(at + length));
                out.streams.push_back(std::move(s));
                out.bytesOut += size;
                at += length;
            }
            out.packs.push_back(std::move(pack));
        }
        return out;
    }();
    return c;
}

// liblzma alone, as `xz -d --format=lzma` decodes: every stream into memory.
void decodeAlone(const Corpus& c, Bytes& out) {
    for (const auto& s : c.streams) {
        lzma_stream strm = LZMA_STREAM_INIT;
        if (lzma_alone_decoder(&strm, UINT64_MAX) != LZMA_OK) throw std::runtime_error("alone decoder");
        out.resize(std::max<std::size_t>(out.size(), static_cast<std::size_t>(s.size) + 1));
        strm.next_in = s.file.data();
        strm.avail_in = s.file.size();
        strm.next_out = out.data();
        strm.avail_out = out.size();
        const lzma_ret ret = lzma_code(&strm, LZMA_FINISH);
        lzma_end(&strm);
        if (ret != LZMA_STREAM_END) throw std::runtime_error("alone decode failed");
        benchmark::DoNotOptimize(out.data());
    }
}

struct MemorySink final : ResPackSink {
    Bytes data;
    bool openRoot(const std::string&) override { return true; }
    bool begin(const std::string&, std::uint64_t size) override {
        data.clear();
        data.reserve(static_cast<std::size_t>(size));
        return true;
    }
    bool write(const std::uint8_t* p, std::size_t n) override {
        data.insert(data.end(), p, p + n);
        return true;
    }
    bool end(bool) override { return true; }
};

// The floor of unpacking into a folder: the same decode into memory, and each file, once
// whole, written with one open, write and close.
struct WriteOnceSink final : ResPackSink {
    fs::path folder;
    std::string name;
    Bytes data;
    explicit WriteOnceSink(fs::path f) : folder(std::move(f)) {}
    bool openRoot(const std::string& root) override {
        folder /= root;
        fs::create_directories(folder);
        return true;
    }
    bool begin(const std::string& n, std::uint64_t size) override {
        name = n;
        data.clear();
        data.reserve(static_cast<std::size_t>(size));
        return true;
    }
    bool write(const std::uint8_t* p, std::size_t n) override {
        data.insert(data.end(), p, p + n);
        return true;
    }
    bool end(bool) override {
        const int fd = ::open((folder / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        const bool whole = ::write(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size());
        return ::close(fd) == 0 && whole;
    }
};

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

template <class Ours>
void againstReference(benchmark::State& state, Ours&& ours) {
    const Corpus& c = corpus();
    Bytes scratch;
    double oursTotal = 0, refTotal = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ours(c);
        const auto t1 = Clock::now();
        decodeAlone(c, scratch);
        const auto t2 = Clock::now();
        state.SetIterationTime(seconds(t0, t1));
        oursTotal += seconds(t0, t1);
        refTotal += seconds(t1, t2);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.bytesOut));
    state.counters["files"] = static_cast<double>(c.streams.size());
    state.counters["ratio_vs_xz"] = refTotal > 0 ? oursTotal / refTotal : 0.0;
}

void BM_ReferenceAloneDecoder(benchmark::State& state) {
    const Corpus& c = corpus();
    Bytes scratch;
    for (auto _ : state) decodeAlone(c, scratch);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.bytesOut));
    state.counters["files"] = static_cast<double>(c.streams.size());
}

// Our reader decoding every built-in pack into memory: the decoding alone.
void BM_PackReaderToMemory(benchmark::State& state) {
    MemorySink sink;
    againstReference(state, [&](const Corpus& c) {
        for (const auto& pack : c.packs) benchmark::DoNotOptimize(ResPackReader::unpack(pack, sink));
    });
}

// The first-start unpack as it runs: every built-in pack written to a data folder.
void BM_PackReaderToFolder(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("tk_bench_unpack_" + std::to_string(::getpid()));
    const fs::path floorFolder = folder / "floor";
    const fs::path oursFolder = folder / "ours";
    const Corpus& c = corpus();
    Bytes scratch;
    double oursTotal = 0, floorTotal = 0, refTotal = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        // Each round unpacks into empty folders, as a first start does.
        for (const auto& f : {oursFolder, floorFolder}) {
            fs::remove_all(f);
            fs::create_directories(f);
        }
        // Ours and the floor take turns going first, so that neither always meets the other's
        // writes still on their way to the disk.
        const auto oursRound = [&] {
            const auto t0 = Clock::now();
            for (const auto& pack : c.packs) benchmark::DoNotOptimize(ResPackReader::unpackTo(pack, oursFolder));
            return seconds(t0, Clock::now());
        };
        const auto floorRound = [&] {
            const auto t0 = Clock::now();
            for (const auto& pack : c.packs) {
                WriteOnceSink sink(floorFolder);
                if (!ResPackReader::unpack(pack, sink).complete()) state.SkipWithError("the floor's unpack failed");
            }
            return seconds(t0, Clock::now());
        };
        double oursSeconds = 0, floorSeconds = 0;
        if (oursFirst) {
            oursSeconds = oursRound();
            floorSeconds = floorRound();
        } else {
            floorSeconds = floorRound();
            oursSeconds = oursRound();
        }
        oursFirst = !oursFirst;
        const auto t2 = Clock::now();
        decodeAlone(c, scratch);
        const auto t3 = Clock::now();
        state.SetIterationTime(oursSeconds);
        oursTotal += oursSeconds;
        floorTotal += floorSeconds;
        refTotal += seconds(t2, t3);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.bytesOut));
    state.counters["files"] = static_cast<double>(c.streams.size());
    state.counters["ratio_vs_xz"] = refTotal > 0 ? oursTotal / refTotal : 0.0;
    state.counters["ratio_vs_floor"] = floorTotal > 0 ? oursTotal / floorTotal : 0.0;
    fs::remove_all(folder);
}

BENCHMARK(BM_ReferenceAloneDecoder);
BENCHMARK(BM_PackReaderToMemory)->UseManualTime();
BENCHMARK(BM_PackReaderToFolder)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
