// Writes seed inputs for fuzz_tables into a folder, behind their table byte: the built-in
// response, screen and component tables and the built-in JSON tables, and the hostile shapes
// of a download (JSON nested past the reading bound, a table of the wrong shape).

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_table_seeds DIR\n";
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    const std::filesystem::path data = TK_BUILTIN_DATA_DIR;
    const std::filesystem::path json = TK_JSON_TABLES;
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    const struct {
        const char* name;
        char table;
        std::string bytes;
    } seeds[] = {
        {"response", 0, readAll(data / "Configure/thrift/ResponseItemList.bytes")},
        {"screens", 1, readAll(data / "Configure/thrift/ScenePrefabItemList.bytes")},
        {"components", 2, readAll(data / "Configure/thrift/ComponentPrefabItemList.bytes")},
        {"lock", 3, readAll(json / "Lock.json")},
        {"building", 4, readAll(json / "Building.json")},
        {"functions", 5, readAll(json / "Functions.json")},
        {"deep-lock", 3, "{\"locks\": " + deep + "}"},
        {"deep-functions", 5, "{\"function\": " + deep + "}"},
        {"shape-functions", 5, "{\"function\": {\"type\": 1}}"},
    };
    for (const auto& seed : seeds) {
        std::ofstream out(std::string(argv[1]) + "/" + seed.name, std::ios::binary);
        out.put(seed.table);
        out << seed.bytes;
        if (!out || seed.bytes.empty()) {
            std::cerr << "cannot write seed " << seed.name << " to " << argv[1] << '\n';
            return 1;
        }
    }
    return 0;
}
