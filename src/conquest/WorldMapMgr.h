#pragma once
// The stronghold table: the "World" JSON table of the conquest map's cities, read through the
// version store on the first lookup that finds its text. Each record names a city's stronghold,
// its boss, and optionally its resources and its counties.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace com::varn::map {

struct ResourcesItem {
    std::string ResourcesIcon;
    std::string ResourcesName;
    std::string ResourcesNum;
};

struct CityItem {
    std::string CityName;
    std::string CityBossName;
    std::string CityBossIcon;
    std::string CityEvent;
    std::string CityDetail;
    std::string GeneralAdviser;
};

struct StrongholdItem {
    std::int32_t MapId = 0;
    std::string StrongholdName;
    std::string BossName;
    std::int32_t BossIcon = 0;
    std::vector<ResourcesItem> ResourcesItems;
    std::vector<CityItem> Citys;
};

class WorldMapMgr {
public:
    static constexpr std::string_view kTableName = "World";

    static WorldMapMgr& Instance();
    static void resetInstance();

    // Reads the table when it has not been read, then the record of that map id, or null.
    std::shared_ptr<const StrongholdItem> GetStrongholdItem(std::int32_t mapId);
    bool isLoadMap() const { return loaded; }

    // The records of a table text; none when the text is no table. A record without a map id,
    // without "citys" or with a map id seen before is left out with a log line.
    static std::optional<std::map<std::int32_t, std::shared_ptr<const StrongholdItem>>> parse(std::string_view text);

private:
    void load();

    std::map<std::int32_t, std::shared_ptr<const StrongholdItem>> Maps;
    bool loaded = false;
};

}  // namespace com::varn::map
