/*
 * Reads the stronghold table on demand and answers lookups by map id. A lookup triggers load,
 * which hands the table's text to parse and replaces the stored map only when parse returns a
 * result. Records are shared as const, so a caller may keep one even after resetInstance has
 * dropped the manager.
 */
#include "conquest/WorldMapMgr.h"

#include "data/tables/JsonValues.h"
#include "data/tables/TableLookup.h"
#include "platform/core/Log.h"

namespace com::varn::map {

namespace json = com::oru::data::json;
using platform::lang::Json;

namespace {

// Holds the single instance. After resetInstance empties it, the next Instance call builds a
// manager that has not loaded yet, and references from before the reset are no longer valid.
std::unique_ptr<WorldMapMgr>& worldMapMgrSlot() {
    static std::unique_ptr<WorldMapMgr> instance;
    return instance;
}

std::string text(const Json& object, std::string_view key) { return json::memberText(object, key).value_or(""); }

// The array under object[key]["item"]; null when there is none.
const Json* items(const Json& object, std::string_view key) {
    // Both levels are checked, so a missing key, a non-object or an "item" that is no array all
    // give null.
    const auto outer = object.find(key);
    if (outer == object.end() || !outer->is_object()) return nullptr;
    const auto inner = outer->find("item");
    return inner != outer->end() && inner->is_array() ? &*inner : nullptr;
}

void warn(const std::string& what) { platform::Log::warning("WorldMapMgr:::" + what); }

}  // namespace

WorldMapMgr& WorldMapMgr::Instance() {
    if (!worldMapMgrSlot()) worldMapMgrSlot() = std::make_unique<WorldMapMgr>();
    return *worldMapMgrSlot();
}

void WorldMapMgr::resetInstance() { worldMapMgrSlot().reset(); }

std::shared_ptr<const StrongholdItem> WorldMapMgr::GetStrongholdItem(std::int32_t mapId) {
    // A failed load leaves the flag unset, so the next lookup tries again. A valid table without
    // records counts as loaded and is not read again.
    if (!loaded) load();
    const auto found = Maps.find(mapId);
    return found != Maps.end() ? found->second : nullptr;
}

void WorldMapMgr::load() {
    const auto source = com::oru::manager::loadVersionText(kTableName);
    // Absent or empty text ends quietly; only text that is no table is logged.
    if (!source || source->empty()) return;
    auto records = parse(*source);
    if (!records) {
        warn("\"World\" is not a table");
        return;
    }
    Maps = std::move(*records);
    loaded = true;
}

std::optional<std::map<std::int32_t, std::shared_ptr<const StrongholdItem>>> WorldMapMgr::parse(std::string_view source) {
    auto doc = platform::lang::parseJson(source);
    if (!doc || !doc->is_object()) return std::nullopt;
    const auto list = doc->find("StrongholdItem");
    if (list == doc->end() || !list->is_array()) return std::nullopt;
    std::map<std::int32_t, std::shared_ptr<const StrongholdItem>> out;
    for (const Json& record : *list) {
        // One bad entry costs only itself; the rest of the list is still read.
        if (!record.is_object()) continue;
        const auto mapId = json::memberI32(record, "mapId");
        // "citys" must be there, but its array may be empty.
        const Json* citys = items(record, "citys");
        if (!mapId || !citys) {
            warn("a record without \"mapId\" or \"citys\" left out");
            continue;
        }
        // Checked before the record is built, so a repeated id cannot alter the one already
        // stored.
        if (out.count(*mapId)) {
            warn("map id " + std::to_string(*mapId) + " seen twice; the first record kept");
            continue;
        }
        auto item = std::make_shared<StrongholdItem>();
        item->MapId = *mapId;
        item->StrongholdName = text(record, "strongholdName");
        item->BossName = text(record, "bossName");
        item->BossIcon = json::memberI32(record, "bossIcon").value_or(0);
        // Unlike "citys", resources are optional; without them the list stays empty.
        if (const Json* resources = items(record, "resources"))
            for (const Json& r : *resources)
                if (r.is_object()) item->ResourcesItems.push_back({text(r, "icon"), text(r, "name"), text(r, "num")});
        for (const Json& c : *citys)
            if (c.is_object())
                item->Citys.push_back({text(c, "cityName"), text(c, "cityBossName"), text(c, "cityBossIcon"),
                                       text(c, "cityEvent"), text(c, "cityDetail"), text(c, "generalAdviser")});
        out.emplace(*mapId, std::move(item));
    }
    return out;
}

}  // namespace com::varn::map
