/*
 * Keeps the list of replaceable data files and serves each file from its downloaded or built-in
 * copy. attach() names the two sources and forgets the list; the next lookup, merge or write loads
 * it again. A read goes from a name to its entry, then to downloaded() and builtin(), skipping the
 * first when inner data is forced. SetLastest() merges the server's rows into the list in memory
 * and recounts the updates, and Write() stores that list for the next load.
 */
#include "startup/VersionManager.h"

#include "platform/core/Log.h"
#include "platform/res/DataFiles.h"
#include "platform/res/Resources.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace com::oru::data {

namespace {

// The device copy of the list, relative to the data folder.
std::string localListPath() {
    // PATH_LOCAL begins with a slash, which would make it an absolute path; dropping it gives a
    // path relative to the data folder.
    return VersionManager::PATH_LOCAL.substr(1);
}

std::optional<long long> versionPart(std::string_view part) {
    long long value = 0;
    const char* end = part.data() + part.size();
    const auto [ptr, ec] = std::from_chars(part.data(), end, value);
    // from_chars may stop early, so the whole part must be consumed: "12" gives 12, while "12a",
    // an empty part or a number too large for long long gives none.
    if (part.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::vector<std::string_view> splitDots(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto dot = text.find('.');
        // Without a further dot this takes the rest, so "1.2.3" gives three parts and "1." gives
        // "1" and an empty one.
        parts.push_back(text.substr(0, dot));
        if (dot == std::string_view::npos) return parts;
        text.remove_prefix(dot + 1);
    }
}

// Copies what the server decides and leaves the row's other fields, such as its current version
// and local path, as they are on the device. Each presence flag is copied after its setter, so a
// field the server left out also ends up marked absent here.
void takeServerFields(VersionItem& local, const VersionItem& server) {
    local.setLastestVersion(server.LastestVersion());
    local.__isset.lastestVersion = server.__isset.lastestVersion;
    local.setVersionType(server.VersionType());
    local.__isset.versionType = server.__isset.versionType;
    local.setUrlPath(server.UrlPath());
    local.__isset.urlPath = server.__isset.urlPath;
    local.setAssetPath(server.AssetPath());
    local.__isset.assetPath = server.__isset.assetPath;
    local.setUnzipPath(server.UnzipPath());
    local.__isset.unzipPath = server.__isset.unzipPath;
    local.setAdditionUpdate(server.AdditionUpdate());
    local.__isset.additionUpdate = server.__isset.additionUpdate;
}

}  // namespace

std::optional<int> compareVersionText(std::string_view first, std::string_view second) {
    // Identical texts count as equal before any parsing, even when they are not numbers.
    if (first.empty() || second.empty() || first == second) return 0;
    const auto a = splitDots(first);
    const auto b = splitDots(second);
    std::vector<long long> left;
    std::vector<long long> right;
    // Both texts are parsed completely before comparing, so a bad part anywhere gives none even if
    // an earlier part would have decided.
    for (auto part : a) {
        const auto v = versionPart(part);
        if (!v) return std::nullopt;
        left.push_back(*v);
    }
    for (auto part : b) {
        const auto v = versionPart(part);
        if (!v) return std::nullopt;
        right.push_back(*v);
    }
    // Parts compare as numbers: "1.2.10" against "1.2.9" gives 1 because 10 > 9. Parts beyond the
    // shorter text are ignored, so "1.2" against "1.2.5" gives 0.
    const std::size_t n = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (left[i] > right[i]) return 1;
        if (left[i] < right[i]) return -1;
    }
    return 0;
}

VersionManager& VersionManager::Instance() {
    static VersionManager instance;
    return instance;
}

void VersionManager::attach(const platform::res::DataFiles* files, platform::res::Resources* resources) {
    m_files = files;
    m_resources = resources;
    m_data.reset();
    m_loaded = false;
    m_fromList = false;
}

void VersionManager::reset() {
    attach(nullptr, nullptr);
    m_standIn = nullptr;
    m_forceInner = false;
    m_needUpdateCount = 0;
    m_beforeRename = nullptr;
}

std::optional<std::vector<std::uint8_t>> VersionManager::downloaded(const std::string& localPath) const {
    if (m_files == nullptr || localPath.empty()) return std::nullopt;
    // The path comes from list data, so it is checked before the file system is touched. To the
    // callers a refusal looks like a missing copy, and they go on to the built-in asset.
    if (!platform::res::DataFiles::isSafeRelative(localPath)) {
        platform::Log::warning("VersionManager: refused download path " + localPath);
        return std::nullopt;
    }
    if (!m_files->exists(localPath)) return std::nullopt;
    return m_files->readBytes(localPath);
}

std::optional<std::vector<std::uint8_t>> VersionManager::builtin(const std::string& assetPath) const {
    if (m_resources == nullptr || assetPath.empty()) return std::nullopt;
    const auto text = m_resources->loadText(assetPath);
    if (!text) return std::nullopt;
    return text->bytes();
}

bool VersionManager::LoadData() {
    // Set before reading, so a failed load is not repeated by every later lookup; calling
    // LoadData() directly still reads again.
    m_loaded = true;
    std::shared_ptr<VersionItemList> list;
    const std::string local = localListPath();
    if (m_files != nullptr && m_files->exists(local)) {
        const auto bytes = m_files->readBytes(local);
        // An empty file is treated as a failed read, so it leads to the built-in list instead of
        // being decoded.
        auto read = bytes && !bytes->empty() ? ::protocol::decode<VersionItemList>(*bytes)
                                             : ::protocol::Decoded<VersionItemList>{nullptr, "empty or unreadable file"};
        if (read)
            list = std::move(read.value);
        else
            platform::Log::error("VersionManager:::LoadData:::" + local + ": " + read.error);
    }
    if (!list) {
        if (const auto bytes = builtin(PATH_ASSET)) {
            auto read = ::protocol::decode<VersionItemList>(*bytes);
            if (read)
                list = std::move(read.value);
            else
                platform::Log::error("VersionManager:::LoadData:::" + PATH_ASSET + ": " + read.error);
        }
    }
    m_fromList = list != nullptr;
    // The list object exists after every load, even a failed one, which lets SetLastest() and
    // Write() use m_data without a null check.
    m_data = list ? std::move(list) : std::make_shared<VersionItemList>();
    return m_fromList;
}

bool VersionManager::IsMatch(const VersionItem& kValue, std::string_view key) {
    return kValue.VersionName().value_or(std::string()) == key;
}

std::shared_ptr<VersionItem> VersionManager::GetVersionItem(std::string_view name) {
    if (!m_loaded) LoadData();
    const auto rows = List();
    if (!rows) return nullptr;
    for (const auto& row : *rows)
        if (row && IsMatch(*row, name)) return row;
    return nullptr;
}

std::optional<com::oru::manager::VersionEntry> VersionManager::GetItem(std::string_view versionName) {
    if (const auto row = GetVersionItem(versionName))
        return com::oru::manager::VersionEntry{row->VersionName().value_or(std::string()),
                                               row->LocalPath().value_or(std::string()),
                                               row->AssetPath().value_or(std::string())};
    if (!m_fromList && m_standIn != nullptr) return m_standIn->GetItem(versionName);
    return std::nullopt;
}

std::optional<std::string> VersionManager::GetResVersionText(std::string_view name, bool onlyUseInnerData) {
    const auto entry = GetItem(name);
    if (!entry) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes;
    // The content is not examined here, so the built-in copy steps in when no downloaded bytes
    // were obtained, not when they are odd.
    if (useDownloaded(onlyUseInnerData)) bytes = downloaded(entry->LocalPath);
    if (!bytes) bytes = builtin(entry->AssetPath);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::shared_ptr<::protocol::TBase> VersionManager::GetResVersionData(std::string_view className,
                                                                     std::string_view name, bool onlyUseInnerData) {
    const auto entry = GetItem(name);
    if (!entry) return nullptr;
    if (useDownloaded(onlyUseInnerData)) {
        if (const auto bytes = downloaded(entry->LocalPath)) {
            // A copy that decodes ends the search; one that does not is logged and control falls
            // through to the built-in asset.
            auto read = ::protocol::decode(className, *bytes);
            if (read) return read.value;
            platform::Log::error("VersionManager:::GetResVersionData:::" + entry->LocalPath + ": " + read.error);
        }
    }
    const auto bytes = builtin(entry->AssetPath);
    if (!bytes) return nullptr;
    auto read = ::protocol::decode(className, *bytes);
    if (!read) platform::Log::error("VersionManager:::GetResVersionData:::" + entry->AssetPath + ": " + read.error);
    return read.value;
}

void VersionManager::SetLastest(const VersionItemList& lastest) {
    if (!m_loaded) LoadData();
    auto rows = List();
    if (!rows) {
        // The new row list is handed to m_data at once, so rows pushed below belong to the list
        // that Write() encodes.
        rows = std::make_shared<Items>();
        m_data->setItems(rows);
    }
    if (lastest.Items()) {
        for (const auto& server : *lastest.Items()) {
            if (!server) continue;
            const std::string name = server->VersionName().value_or(std::string());
            std::shared_ptr<VersionItem> local;
            for (const auto& row : *rows)
                if (row && IsMatch(*row, name)) {
                    local = row;
                    break;
                }
            if (local)
                takeServerFields(*local, *server);
            else
                rows->push_back(std::make_shared<VersionItem>(*server));
        }
    }
    // The count is rebuilt over all rows, including those the server did not mention, so repeated
    // merges do not add up.
    m_needUpdateCount = 0;
    for (const auto& row : *rows) {
        if (!row) continue;
        const auto cmp = compareVersionText(row->LastestVersion().value_or(std::string()),
                                            row->CurrentVersion().value_or(std::string()));
        if (!cmp)
            platform::Log::error("VersionManager:::SetLastest:::not a version in " + row->VersionName().value_or(""));
        // Only a newer server version asks for a download: latest "1.0.10" with current "1.0.9"
        // does, while an older, equal, empty or unparsable one does not.
        const bool need = cmp.value_or(0) == 1;
        row->setNeedUpdate(need);
        if (need) ++m_needUpdateCount;
    }
}

bool VersionManager::Write() {
    if (!m_loaded) LoadData();
    if (m_files == nullptr) {
        platform::Log::error("VersionManager:::Write:::no data folder");
        return false;
    }
    const auto encoded = ::protocol::encode(*m_data);
    if (!encoded.error.empty()) {
        platform::Log::error("VersionManager:::Write:::" + encoded.error);
        return false;
    }
    const std::string target = localListPath();
    // The temporary file lies beside the target, so the rename stays within one folder and can
    // replace the old list in one step.
    const std::string temporary = target + ".tmp";
    if (!m_files->write(temporary, encoded.bytes)) {
        platform::Log::error("VersionManager:::Write:::cannot write " + temporary);
        return false;
    }
    // Stopping here leaves the finished temporary file behind and the old list in place.
    if (m_beforeRename && !m_beforeRename()) return false;
    const auto from = m_files->join(temporary);
    const auto to = m_files->join(target);
    std::error_code ec;
    if (from && to) std::filesystem::rename(*from, *to, ec);
    if (!from || !to || ec) {
        platform::Log::error("VersionManager:::Write:::cannot replace " + target + ": " + ec.message());
        // Clears away the temporary file, since the old list remains the one in use.
        m_files->remove(temporary);
        return false;
    }
    return true;
}

}  // namespace com::oru::data
