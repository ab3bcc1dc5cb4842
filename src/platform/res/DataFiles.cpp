/*
 * Reads, writes and removes files below one root folder. Each operation first turns its relative
 * path into a resolved absolute one through join, which checks the text and then the real
 * location, and fails without touching the target when join gives none. Writes go through
 * writeRaw, which fills a temporary file and renames it into place. Failures come back as false or
 * an empty optional.
 */
#include "platform/res/DataFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "platform/core/AppSettings.h"
#include "platform/core/FileRead.h"
#include "platform/core/Log.h"

namespace platform::res {
namespace fs = std::filesystem;

bool DataFiles::isSafeRelative(std::string_view relative) {
    if (relative.empty()) return true;
    if (relative.front() == '/' || relative.find('\\') != std::string_view::npos ||
        relative.find('\0') != std::string_view::npos || relative.find(':') != std::string_view::npos)
        return false;
    std::string_view rest = relative;
    while (!rest.empty()) {
        auto slash = rest.find('/');
        auto step = rest.substr(0, slash);
        // Only a whole step of ".." is refused: "a/../b" fails, while "a..b" passes.
        if (step == "..") return false;
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return true;
}

std::optional<fs::path> DataFiles::join(std::string_view relative) const {
    if (m_root.empty() || !isSafeRelative(relative)) return std::nullopt;
    fs::path rel{std::string(relative)};
    if (rel.is_absolute() || rel.has_root_path()) return std::nullopt;
    std::error_code ec;
    fs::path root = fs::weakly_canonical(fs::absolute(m_root, ec), ec);
    if (ec) return std::nullopt;
    // Resolving follows links in the part of the path that exists and accepts a tail that does not
    // exist yet, so new files can be joined too. Callers get the link's destination, so a write or
    // remove acts on that and not on the link.
    fs::path joined = fs::weakly_canonical(root / rel, ec);
    if (ec) return std::nullopt;
    // Inside the folder: the root's steps are a prefix of the result's.
    auto r = root.begin(), j = joined.begin();
    // Compared step by step and not as text: with root /data/app, the path /data/app2/x shares the
    // leading characters but differs at the step "app2".
    for (; r != root.end(); ++r, ++j) {
        if (r->empty() && std::next(r) == root.end()) break;  // trailing separator
        if (j == joined.end() || *r != *j) {
            Log::warning("DataFiles: refused a path that leaves the data folder");
            return std::nullopt;
        }
    }
    return joined;
}

std::optional<fs::path> DataFiles::join(std::initializer_list<std::string_view> parts) const {
    std::string rel;
    for (auto p : parts) {
        if (p.empty()) continue;
        // Each part is checked alone, before joining, since a leading '/' in a later part would no
        // longer stand at the front of the result.
        if (!isSafeRelative(p)) return std::nullopt;
        if (!rel.empty() && rel.back() != '/') rel += '/';
        rel += p;
    }
    return join(rel);
}

std::optional<fs::path> DataFiles::joinDownload(std::string_view relative) const {
    auto joined = join(relative);
    if (!joined) return std::nullopt;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::absolute(m_root, ec), ec);
    if (ec) return std::nullopt;
    // Steps beyond the root's: a folder and a name at least.
    std::ptrdiff_t below = std::distance(joined->begin(), joined->end()) - std::distance(root.begin(), root.end());
    // A trailing separator counts as an extra empty step in the root. For root /d/ (3 steps) and
    // /d/json/a.txt (4 steps) the difference is 1, and this makes it 2.
    if (!root.empty() && root.filename().empty()) ++below;  // the root's trailing separator
    const fs::path relativeToRoot = joined->lexically_relative(root);
    // The top folder is taken from the resolved path, so a link inside a download folder is judged
    // by where it leads.
    const std::string top = relativeToRoot.empty() ? std::string() : relativeToRoot.begin()->string();
    const bool downloadFolder =
        std::find(std::begin(kDownloadFolders), std::end(kDownloadFolders), top) != std::end(kDownloadFolders);
    if (below < 2 || !downloadFolder) {
        Log::warning("DataFiles: refused a download path outside the download folders");
        return std::nullopt;
    }
    return joined;
}

bool DataFiles::exists(std::string_view relative) const {
    auto p = join(relative);
    std::error_code ec;
    return p && fs::exists(*p, ec);
}

std::optional<std::vector<std::uint8_t>> DataFiles::readBytes(std::string_view relative, std::size_t maxBytes) const {
    auto p = join(relative);
    if (!p) return std::nullopt;
    auto read = readRegularFile(*p, maxBytes);
    // The cap is named only for a file over it.
    if (read.error == FileReadError::NotAFile)
        Log::error("DataFiles: " + cutForMessage(relative) + " " + read.why() + "; not read");
    else if (read.error == FileReadError::TooLarge)
        Log::error("DataFiles: " + cutForMessage(relative) + " " + read.why() + " (" + std::to_string(maxBytes) +
                   " bytes); not read");
    return std::move(read.bytes);
}

std::optional<std::string> DataFiles::readText(std::string_view relative) const {
    auto bytes = readBytes(relative);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool DataFiles::writeRaw(std::string_view relative, const char* data, std::size_t size) const {
    auto p = join(relative);
    // An empty path would name the data folder itself, which must not be replaced by a file.
    if (!p || relative.empty()) return false;
    std::error_code ec;
    fs::create_directories(p->parent_path(), ec);
    if (ec) return false;
    std::random_device rd;
    fs::path tmp = *p;
    // The random suffix keeps two writers of the same target from sharing a temporary file.
    tmp += ".tmp" + std::to_string(rd());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(data, static_cast<std::streamsize>(size));
        // Flushing before the check brings out errors, such as a full disk, that buffered data
        // would otherwise hide until the stream closes.
        out.flush();
        if (!out) {
            // The stream is closed first because Windows does not delete a file that is still open
            // this way.
            out.close();
            fs::remove(tmp, ec);
            return false;
        }
    }
    // The block above has ended, so the stream is closed before the rename.
    fs::rename(tmp, *p, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool DataFiles::write(std::string_view relative, const std::vector<std::uint8_t>& bytes) const {
    return writeRaw(relative, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool DataFiles::writeText(std::string_view relative, std::string_view text) const {
    return writeRaw(relative, text.data(), text.size());
}

bool DataFiles::remove(std::string_view relative) const {
    auto p = join(relative);
    if (!p || relative.empty()) return false;
    std::error_code ec;
    // fs::remove also returns false when nothing was there, so removing a missing file counts as
    // failure.
    return fs::remove(*p, ec) && !ec;
}

bool DataFiles::makeFolder(std::string_view relative) const {
    auto p = join(relative);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(*p, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // the error code and by what is there now.
    return !ec && fs::is_directory(*p, ec);
}

}  // namespace platform::res
