/*
 * Loads one table object and serves the typed lookups from it. The getters first call
 * ensureLoaded, which runs LoadData while there is no table, and then search the dictionary for
 * their type; the getters for a single number or flag parse the text that Get returns. LoadData
 * tries the downloaded copy before the built-in one.
 */
#include "data/tables/ConstDict.h"

#include "data/tables/TableLookup.h"
#include "platform/core/Log.h"
#include "platform/lang/Text.h"
#include "protocol/Codec.h"

namespace com::oru::data {

using manager::DataSources;

namespace {

constexpr const char* kVersionName = "ConstStringDict";
constexpr const char* kDefaultAsset = "Configure/thrift/ConstStringDict";

// Covers a dictionary the table does not carry: a null map gives the same null result as an
// unknown id.
template <class Map>
auto findIn(const Map& map, std::int32_t id) -> decltype(map->find(id)) {
    return map ? map->find(id) : nullptr;
}

}  // namespace

ConstDict& ConstDict::Instance() {
    static ConstDict instance;
    return instance;
}

bool ConstDict::LoadData(bool onlyUseInnerData) {
    auto& sources = DataSources::Instance();
    manager::IVersionStore* store = sources.versionStore();
    std::optional<manager::VersionEntry> entry = store ? store->GetItem(kVersionName) : std::nullopt;
    if (entry && !onlyUseInnerData && sources.downloadedExists(entry->LocalPath)) {
        auto bytes = sources.downloadedBytes(entry->LocalPath);
        auto decoded = bytes ? protocol::decode<ConstStringDict>(*bytes) : protocol::Decoded<ConstStringDict>{};
        if (decoded) {
            m_data = std::move(decoded.value);
        } else {
            platform::Log::error("ConstDict:::LoadData:::downloaded copy is unreadable: " + decoded.error);
        }
    }
    // Also true for a table from an earlier call. LoadData(true) on a loaded dictionary therefore
    // keeps the current table; reset() has to come first to get the built-in one.
    if (m_data) return true;
    const std::string asset = entry && !entry->AssetPath.empty() ? entry->AssetPath : kDefaultAsset;
    auto loaded = manager::loadBuiltin<ConstStringDict>(asset);
    if (!loaded) {
        platform::Log::error("ConstDict:::LoadData:::" + loaded.error);
        return false;
    }
    m_data = std::move(loaded.data);
    return true;
}

void ConstDict::ensureLoaded() {
    // A failed load leaves m_data null, so the next lookup tries again.
    if (!m_data) LoadData(false);
}

const std::string& ConstDict::Get(std::int32_t id) {
    // Static, because Get returns a reference and the empty text must outlive the call.
    static const std::string kEmpty;
    ensureLoaded();
    const std::string* text = m_data ? findIn(m_data->Dicts(), id) : nullptr;
    return text ? *text : kEmpty;
}

ConstDict::TextList ConstDict::GetArray(std::int32_t id) {
    ensureLoaded();
    auto* found = m_data ? findIn(m_data->ListDicts(), id) : nullptr;
    // Null stands for both an unknown id and a table that did not load. A list that is found is
    // shared with the table, not copied.
    return found ? *found : nullptr;
}

ConstDict::TextMap ConstDict::GetDict(std::int32_t id) {
    ensureLoaded();
    auto* found = m_data ? findIn(m_data->StrDDicts(), id) : nullptr;
    return found ? *found : nullptr;
}

ConstDict::NumberList ConstDict::GetI32Array(std::int32_t id) {
    ensureLoaded();
    auto* found = m_data ? findIn(m_data->I32LDicts(), id) : nullptr;
    return found ? *found : nullptr;
}

ConstDict::NumberMap ConstDict::GetI32Dict(std::int32_t id) {
    ensureLoaded();
    auto* found = m_data ? findIn(m_data->I32DDicts(), id) : nullptr;
    return found ? *found : nullptr;
}

std::int32_t ConstDict::GetI32(std::int32_t id) { return platform::lang::parseInt32(Get(id)); }
std::int32_t ConstDict::GetI16(std::int32_t id) { return platform::lang::parseInt16(Get(id)); }
std::int32_t ConstDict::GetI8(std::int32_t id) { return platform::lang::parseUInt8(Get(id)); }
bool ConstDict::GetBool(std::int32_t id) { return platform::lang::parseBool(Get(id)); }

}  // namespace com::oru::data
