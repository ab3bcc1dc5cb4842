#pragma once
// Files under the writable data folder. Every path is relative to it and is
// checked: absolute or rooted parts, "..", "\\" and results outside the folder
// (through links as well) are refused.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::res {

class DataFiles {
public:
    explicit DataFiles(std::filesystem::path root) : m_root(std::move(root)) {}

    const std::filesystem::path& root() const { return m_root; }
    void setRoot(std::filesystem::path root) { m_root = std::move(root); }

    // The data folder joined with the relative parts; none when a part is unsafe
    // or the result leaves the folder. "" is the folder itself.
    std::optional<std::filesystem::path> join(std::string_view relative) const;
    std::optional<std::filesystem::path> join(std::initializer_list<std::string_view> parts) const;
    // Where a downloaded file may go: join's checks, and the result lies in a folder below
    // the data folder. The folder's own top level holds the client's stores (settings,
    // secrets and their journals and temporary files), which no download may replace.
    std::optional<std::filesystem::path> joinDownload(std::string_view relative) const;

    bool exists(std::string_view relative) const;
    std::optional<std::vector<std::uint8_t>> readBytes(std::string_view relative) const;
    std::optional<std::string> readText(std::string_view relative) const;
    // Writes through a temporary file in the same folder and renames it over the
    // target, so a reader sees the old or the new content, never a part. Creates
    // missing folders.
    bool write(std::string_view relative, const std::vector<std::uint8_t>& bytes) const;
    bool writeText(std::string_view relative, std::string_view text) const;
    bool remove(std::string_view relative) const;
    bool makeFolder(std::string_view relative) const;

    // The relative-path check alone (no file system access).
    static bool isSafeRelative(std::string_view relative);

private:
    bool writeRaw(std::string_view relative, const char* data, std::size_t size) const;
    std::filesystem::path m_root;
};

}  // namespace platform::res
