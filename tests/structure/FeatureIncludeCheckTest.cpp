// The layering of src/ as the includes show it: a feature folder includes no other feature's
// files (features reach each other's screens through the screen interfaces of
// framework/targets/ and the shared widgets of game/), and the layers below the features
// include none of them. The layers above (dispatch/, app/) may include any feature.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kFeatures = {"commerce", "generals", "items", "login", "pve", "pvp", "social", "tutorial"};
const std::set<std::string> kBelowFeatures = {"platform", "protocol", "net",    "data",
                                              "startup",  "framework", "battle", "game"};

std::string topFolder(const fs::path& relative) {
    return relative.begin() == relative.end() ? std::string() : relative.begin()->string();
}

// Every include under `root` that crosses the rule, as "file:line: included path", in file order.
std::vector<std::string> featureIncludeCrossings(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> crossings;
    for (const auto& file : files) {
        const fs::path relative = fs::relative(file, root);
        const std::string from = topFolder(relative);
        const bool isFeature = kFeatures.count(from) > 0;
        if (!isFeature && !kBelowFeatures.count(from)) continue;
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (line.find("include") == std::string::npos || !std::regex_search(line, m, include)) continue;
            const std::string to = topFolder(fs::path(m[1].str()));
            if (to != from && kFeatures.count(to))
                crossings.push_back(relative.generic_string() + ":" + std::to_string(number) + ": " + m[1].str());
        }
    }
    return crossings;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(FeatureIncludes, NoFeatureIncludesAnotherAndNoLayerBelowIncludesAFeature) {
    const auto crossings = featureIncludeCrossings(TK_SOURCE_ROOT);
    EXPECT_TRUE(crossings.empty()) << joined(crossings);
}

// A tree with one file per case: the crossings found are exactly the planted ones.
TEST(FeatureIncludes, APlantedCrossingIsFoundAndTheAllowedIncludesAreNot) {
    struct Case {
        const char* file;
        const char* line;
        bool crosses;
    };
    const Case cases[] = {
        {"pve/Fight.cpp", "#include \"generals/Card.h\"", true},
        {"pve/bloody/Menu.h", "#include \"login/main/Hud.h\"", true},
        {"social/Row.h", "  #  include <items/Cell.h>", true},
        {"game/Card.h", "#include \"items/Cell.h\"", true},
        {"battle/view/Result.cpp", "#include \"commerce/Shop.h\"", true},
        {"pve/Level.cpp", "#include \"pve/bloody/Menu.h\"", false},
        {"items/Bag.cpp", "#include \"game/Card.h\"", false},
        {"items/Detail.cpp", "#include \"framework/targets/ItemsTargets.h\"", false},
        {"items/Old.cpp", "// #include \"generals/Card.h\"", false},
        {"dispatch/Rows.cpp", "#include \"login/main/Hud.h\"", false},
        {"app/Root.cpp", "#include \"generals/Card.h\"", false},
    };
    const fs::path root = fs::temp_directory_path() / ("tk-includes-" + std::to_string(std::random_device{}()));
    std::vector<std::string> planted;
    for (const auto& c : cases) {
        fs::create_directories((root / c.file).parent_path());
        std::ofstream(root / c.file) << "#pragma once\n" << c.line << "\n";
        if (c.crosses) {
            std::smatch m;
            const std::string line = c.line;
            std::regex_search(line, m, std::regex(R"([<"]([^">]+)[">])"));
            planted.push_back(std::string(c.file) + ":2: " + m[1].str());
        }
    }
    std::sort(planted.begin(), planted.end());
    auto found = featureIncludeCrossings(root);
    fs::remove_all(root);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, planted) << joined(found);
}

}  // namespace
