#pragma once
// Command line of tkclient.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string dataFolder;      // --data DIR
    std::string configFile;      // --config FILE
    bool headless = false;       // --headless
    std::optional<double> seconds;  // --seconds S (game time, then quit)
    std::string screenshot;      // --screenshot FILE
    std::string digestKey;       // --digest-key KEY (overrides the configuration)
    bool help = false;           // --help
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is fine
};

ParseResult parseOptions(const std::vector<std::string>& args);
const char* usageText();

}  // namespace app
