#pragma once
// Reading a file the client did not write itself (a download, a setting, a resource): only a
// regular file is opened (a folder, FIFO or device in its place is refused without waiting on
// it), and only up to a cap, so a huge or sparse file costs nothing to refuse.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A cap for a file with no bound of its own.
inline constexpr std::size_t kMaxReadFileBytes = std::size_t{64} * 1024 * 1024;

enum class FileReadError { None, Missing, NotAFile, TooLarge, Unreadable };

struct FileRead {
    std::optional<std::vector<std::uint8_t>> bytes;
    FileReadError error = FileReadError::None;
    // "is not a regular file", "is larger than N bytes" and the like; empty when read.
    std::string why() const;
};

FileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxReadFileBytes);

}  // namespace platform
