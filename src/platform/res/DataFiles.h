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
    // Where a downloaded file may go: join's checks, and the result lies below one of the
    // download and resource folders. The folder's own top level holds the client's stores
    // (settings, secrets and their journals and temporary files) and its other folders hold
    // what the client writes itself (chat logs and the like): no download may replace those.
    std::optional<std::filesystem::path> joinDownload(std::string_view relative) const;
    // The top-level folders downloads go to: the tables, the asset bundles, the unpacked resources.
    static constexpr std::string_view kDownloadFolders[] = {"Configure", "json", "text", "assetbundles", "LocalRes"};

    // A downloaded table, a chat log and the like is never larger than this.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} * 1024 * 1024;

    bool exists(std::string_view relative) const;
    // Only a regular file within the cap is read; anything else is none (a line says why).
    std::optional<std::vector<std::uint8_t>> readBytes(std::string_view relative,
                                                       std::size_t maxBytes = kMaxFileBytes) const;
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
