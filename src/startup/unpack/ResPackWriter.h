#pragma once
// Makes resource packs in the layout that ResPackReader reads (see there). Used by the
// pack tool, by tests and by benchmarks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace com::oru::manager {

struct ResPackFile {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

class ResPackWriter {
public:
    // preset: the xz preset level 0-9. None when the encoder fails.
    static std::optional<std::vector<std::uint8_t>> write(const std::string& root,
                                                          const std::vector<ResPackFile>& files,
                                                          std::uint32_t preset = 6);

    // The raw LZMA stream of one file (no header, no end marker), as it sits in a pack.
    static std::optional<std::vector<std::uint8_t>> encodeStream(const std::vector<std::uint8_t>& bytes,
                                                                 std::uint32_t preset,
                                                                 std::uint8_t properties[5]);

    // Pieces of the layout, for hand-made packs in tests.
    static void putI32(std::vector<std::uint8_t>& out, std::int32_t v);
    static void putI64(std::vector<std::uint8_t>& out, std::int64_t v);
    static void putText(std::vector<std::uint8_t>& out, const std::string& text);
};

}  // namespace com::oru::manager
