#pragma once
// The built-in pack list "Configure/thrift/UnzipLocalResItemList": a Thrift
// com.oru.data.UnzipLocalResItemList in the binary protocol, read and written through the
// generated class, held here as plain values for the unpacking step and the pack tool.
//   UnzipLocalResItem:     1 id (i32), 2 assetPath (string), 3 unzipPath (string)
//   UnzipLocalResItemList: 1 version (string), 2 items (list<UnzipLocalResItem>),
//                          3 fileSize (i32: the number of file records of all packs)
// Fields are optional; unknown or mistyped fields are skipped when reading.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace com::oru::manager {

struct UnzipLocalResEntry {
    std::optional<std::int32_t> id;
    std::optional<std::string> assetPath;
    std::optional<std::string> unzipPath;
};

struct UnzipLocalResList {
    std::optional<std::string> version;
    // Absent in the data reads as no list, not as an empty one.
    std::optional<std::vector<UnzipLocalResEntry>> items;
    std::optional<std::int32_t> fileSize;

    std::string Version() const { return version.value_or(std::string()); }
    std::int32_t FileSize() const { return fileSize.value_or(0); }

    // None when the bytes are not such a struct.
    static std::optional<UnzipLocalResList> decode(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> encode() const;
};

}  // namespace com::oru::manager
