#pragma once
// The shape of the equipment colour table "json/EquipUpgradeColorsMapping": {"version": n,
// "colors": [{"colorType": n, "colorStr": "..."}]}.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace com::varn::items {

struct EquipUpgradeColorsItem {
    std::int32_t colorType = 0;
    std::string colorStr;
};

struct EquipUpgradeColors {
    std::int32_t version = 0;
    std::vector<EquipUpgradeColorsItem> colors;
};

// Missing keys keep their defaults; a value of the wrong type throws nlohmann's type error.
inline void from_json(const nlohmann::json& j, EquipUpgradeColorsItem& item) {
    item.colorType = j.value("colorType", 0);
    item.colorStr = j.value("colorStr", std::string());
}

inline void from_json(const nlohmann::json& j, EquipUpgradeColors& table) {
    table.version = j.value("version", 0);
    table.colors = j.value("colors", std::vector<EquipUpgradeColorsItem>{});
}

}  // namespace com::varn::items
