// The resource-pack reader over arbitrary bytes, into a sink that only counts: the names it
// is given are safe, the output of each file and of the pack stays within the bounds, and the
// counts add up.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/core/Log.h"
#include "startup/unpack/ResPackReader.h"

namespace {

using com::oru::manager::ResPackReader;

class CountingSink final : public com::oru::manager::ResPackSink {
public:
    std::uint64_t total = 0;

    // The reader passes only checked roots; an empty one is refused here as the file sink does.
    bool openRoot(const std::string& root) override {
        if (!ResPackReader::isSafeRelative(root, true)) std::abort();
        return !root.empty();
    }
    bool begin(const std::string& name, std::uint64_t size) override {
        if (!ResPackReader::isSafeRelative(name, false) || size > ResPackReader::kMaxFileBytes) std::abort();
        m_size = size;
        m_written = 0;
        return true;
    }
    bool write(const std::uint8_t*, std::size_t size) override {
        m_written += size;
        total += size;
        if (m_written > m_size) std::abort();
        return true;
    }
    bool end(bool) override { return true; }

private:
    std::uint64_t m_size = 0;
    std::uint64_t m_written = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CountingSink sink;
    const auto result = ResPackReader::unpack(std::span<const std::uint8_t>(data, size), sink);
    if (sink.total > static_cast<std::uint64_t>(size) * ResPackReader::kMaxRatio) std::abort();
    if (result.filesDone < 0 || result.recordsFailed < 0) std::abort();
    if (result.packRead && result.filesDone + result.recordsFailed > result.recordCount) std::abort();
    return 0;
}
