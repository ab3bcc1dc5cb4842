/*
 * Finds the bytes of a config, picks the downloaded or the built-in copy and decodes or parses
 * them. The two struct loaders that know a download share one path: locate it, decode it through
 * decodeAs, and on failure log it and turn to the built-in asset. DataSources is asked for the
 * store, the files and the assets on each call, and nothing is kept here between calls. Failures
 * travel in the return value, as an error text or an empty result.
 */
#include "data/tables/TableLookup.h"

#include "platform/core/Log.h"
#include "protocol/Registry.h"

namespace com::oru::manager {

namespace {

// Callers take an empty error to mean that nothing failed, so a decoder that gives no reason is
// reported as "unreadable". The source is set only on success; a failed result keeps
// TableSource::None.
LoadedTable<protocol::TBase> decodeAs(std::string_view className, const std::vector<std::uint8_t>& bytes,
                                      TableSource source) {
    LoadedTable<protocol::TBase> out;
    auto decoded = protocol::decode(className, bytes);
    if (!decoded) {
        out.error = decoded.error.empty() ? "unreadable" : decoded.error;
        return out;
    }
    out.data = std::move(decoded.value);
    out.source = source;
    return out;
}

void logBadDownload(std::string_view name, std::string_view path, std::string_view error) {
    platform::Log::error("TableLookup:::downloaded copy of " + std::string(name) + " at " + std::string(path) +
                         " is unreadable (" + std::string(error) + "), using the built-in copy");
}

}  // namespace

const char* tableSourceName(TableSource source) {
    switch (source) {
        case TableSource::Downloaded: return "downloaded";
        case TableSource::Builtin: return "builtin";
        case TableSource::None: break;
    }
    return "none";
}

std::string fixedDownloadPath(std::string_view tableName) {
    return "Configure/thrift/" + std::string(tableName) + ".bytes";
}

std::string fixedBuiltinPath(std::string_view tableName) { return "Configure/thrift/" + std::string(tableName); }

LoadedTable<protocol::TBase> loadBuiltinStruct(std::string_view className, std::string_view assetPath) {
    auto bytes = DataSources::Instance().builtinBytes(assetPath);
    if (!bytes) {
        LoadedTable<protocol::TBase> out;
        out.error = "no built-in asset " + std::string(assetPath);
        return out;
    }
    return decodeAs(className, *bytes, TableSource::Builtin);
}

LoadedTable<protocol::TBase> loadVersionStruct(std::string_view className, std::string_view versionName,
                                               bool onlyUseInnerData) {
    auto& sources = DataSources::Instance();
    IVersionStore* store = sources.versionStore();
    // An entry implies a store, so the code below dereferences store without another null check.
    std::optional<VersionEntry> entry = store ? store->GetItem(versionName) : std::nullopt;
    // Neither data nor error: this lets a caller tell a table that is absent from one that is
    // broken.
    if (!entry) return {};
    if (!onlyUseInnerData && !store->ForceUseInnerData() && sources.downloadedExists(entry->LocalPath)) {
        auto bytes = sources.downloadedBytes(entry->LocalPath);
        // A file that exists but cannot be read is treated like one that does not decode: the
        // result has null data, so the built-in copy is tried next.
        auto loaded = bytes ? decodeAs(className, *bytes, TableSource::Downloaded)
                            : LoadedTable<protocol::TBase>{nullptr, TableSource::None, "read failed"};
        if (loaded) return loaded;
        logBadDownload(versionName, entry->LocalPath, loaded.error);
    }
    auto bytes = sources.builtinBytes(entry->AssetPath);
    // A missing asset is reported without an error here, unlike in loadBuiltinStruct, which names
    // the path.
    if (!bytes) return {};
    return decodeAs(className, *bytes, TableSource::Builtin);
}

// The version store and its ForceUseInnerData setting play no part here. For "TellInAdvanceList"
// the order is "Configure/thrift/TellInAdvanceList.bytes" among the downloads, then the built-in
// "Configure/thrift/TellInAdvanceList".
LoadedTable<protocol::TBase> loadFixedStruct(std::string_view className, std::string_view tableName) {
    auto& sources = DataSources::Instance();
    const std::string local = fixedDownloadPath(tableName);
    if (sources.downloadedExists(local)) {
        auto bytes = sources.downloadedBytes(local);
        auto loaded = bytes ? decodeAs(className, *bytes, TableSource::Downloaded)
                            : LoadedTable<protocol::TBase>{nullptr, TableSource::None, "read failed"};
        if (loaded) return loaded;
        logBadDownload(tableName, local, loaded.error);
    }
    return loadBuiltinStruct(className, fixedBuiltinPath(tableName));
}

std::optional<std::string> loadVersionText(std::string_view versionName, bool onlyUseInnerData) {
    auto& sources = DataSources::Instance();
    IVersionStore* store = sources.versionStore();
    std::optional<VersionEntry> entry = store ? store->GetItem(versionName) : std::nullopt;
    if (!entry) return std::nullopt;
    if (!onlyUseInnerData && !store->ForceUseInnerData()) {
        // The content is not checked, so downloaded bytes that can be read are final, even when
        // there are zero of them; the built-in copy follows when the read gives nothing.
        if (auto bytes = sources.downloadedBytes(entry->LocalPath)) return std::string(bytes->begin(), bytes->end());
    }
    auto bytes = sources.builtinBytes(entry->AssetPath);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<platform::lang::Json> loadVersionJson(std::string_view versionName) {
    auto& sources = DataSources::Instance();
    IVersionStore* store = sources.versionStore();
    std::optional<VersionEntry> entry = store ? store->GetItem(versionName) : std::nullopt;
    if (!entry) return std::nullopt;
    if (!store->ForceUseInnerData()) {
        if (auto bytes = sources.downloadedBytes(entry->LocalPath)) {
            std::string error;
            const std::string text(bytes->begin(), bytes->end());
            if (text.empty()) return std::nullopt;
            if (auto json = platform::lang::parseJson(text, nullptr, &error)) return json;
            logBadDownload(versionName, entry->LocalPath, error);
        }
    }
    auto bytes = sources.builtinBytes(entry->AssetPath);
    if (!bytes || bytes->empty()) return std::nullopt;
    std::string error;
    auto json = platform::lang::parseJson(std::string(bytes->begin(), bytes->end()), nullptr, &error);
    // There is no further copy to fall back on, so a parse failure here is logged and comes back
    // as none.
    if (!json) platform::Log::error("TableLookup:::built-in " + std::string(versionName) + " is not JSON: " + error);
    return json;
}

}  // namespace com::oru::manager
