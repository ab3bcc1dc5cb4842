#pragma once
// Command line of tkclient.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Options {
    std::string dataFolder;      // --data DIR
    std::string configFile;      // --config FILE
    bool headless = false;       // --headless
    bool drawFrames = false;     // --draw-frames (headless: every frame drawn offscreen, as a window draws it)
    std::optional<double> seconds;  // --seconds S (game time, then quit)
    std::string screenshot;      // --screenshot FILE
    std::string digestKey;       // --digest-key KEY (overrides the configuration)
    std::string loginServer;     // --login-server HOST:PORT (overrides loginServer in the settings)
    std::string script;          // --script FILE (steps run against the live client)
    std::string replay;          // --replay FILE (a fight record played without a server)
    std::optional<std::uint32_t> seed;  // --seed N (the shared random numbers repeat)
    bool help = false;           // --help
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is fine
};

ParseResult parseOptions(const std::vector<std::string>& args);
const char* usageText();

// The settings key of the login server's address, "HOST:PORT".
inline constexpr const char* kLoginServerKey = "loginServer";
// Why a login-server address is unusable: it needs a host, a ':' and a port from 1 to 65535.
// Empty when it is fine.
std::string loginServerError(std::string_view value);

}  // namespace app
