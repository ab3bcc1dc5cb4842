#pragma once
// The rows of the built-in screen table, read from its sources (assets/data/thrift): what the
// layout checks open one by one.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tk::test::layout {

struct ScreenRow {
    int id = 0;
    std::string description;
    bool fullScreen = false;  // the screen fills the screen; a row without it is a popup or an overlay
};

inline void PrintTo(const ScreenRow& row, std::ostream* out) { *out << row.id << " " << row.description; }

inline std::vector<ScreenRow> screenTableRows() {
    std::vector<ScreenRow> rows;
    const std::filesystem::path thrift = std::filesystem::path(TK_SOURCE_ASSETS) / "data" / "thrift";
    auto add = [&](const std::filesystem::path& file, bool wrapped) {
        std::ifstream in(file);
        const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
        if (table.is_discarded()) return;
        const nlohmann::json& items = wrapped ? table["value"]["items"] : table["items"];
        for (const auto& item : items)
            rows.push_back({item.value("id", 0), item.value("description", ""), item.value("fullScreen", false)});
    };
    add(thrift / "ScenePrefabItemList.json", true);
    std::vector<std::filesystem::path> parts;
    for (const auto& entry : std::filesystem::directory_iterator(thrift / "ScenePrefabItemList.d")) parts.push_back(entry.path());
    std::sort(parts.begin(), parts.end());
    for (const auto& part : parts) add(part, false);
    return rows;
}

}  // namespace tk::test::layout
