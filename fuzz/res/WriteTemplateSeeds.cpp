// Writes seed inputs for fuzz_template into a folder: every template of assets/templates, and
// one nested past the reading bound.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_template_seeds DIR\n";
        return 1;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(argv[1], ec);
    int n = 0;
    for (const auto& entry : fs::recursive_directory_iterator(TK_TEMPLATES)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // The running number flattens the tree into t0.json, t1.json and so on, so templates with
        // equal file names in different folders don't overwrite each other.
        fs::copy_file(entry.path(), fs::path(argv[1]) / ("t" + std::to_string(n++) + ".json"),
                      fs::copy_options::overwrite_existing, ec);
        // copy_file clears ec on success, so an error left by create_directories does not count
        // against a copy that worked.
        if (ec) {
            std::cerr << "cannot copy " << entry.path() << ": " << ec.message() << '\n';
            return 1;
        }
    }
    std::ofstream deep(fs::path(argv[1]) / "deep.json", std::ios::binary);
    // The 50000 opening brackets are all closed again, so the text is well-formed JSON and depth
    // is what sets it apart.
    deep << "{\"name\": \"Deep\", \"children\": " << std::string(50000, '[') << std::string(50000, ']') << "}";
    return deep ? 0 : 1;
}
