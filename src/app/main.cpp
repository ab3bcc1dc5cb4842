#include <cstdio>
#include <string>
#include <vector>

#include "app/Client.h"
#include "app/Options.h"
#include "net/NetSettings.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The digest key of the game protocol may come from the command line; it is taken out
    // first and never echoed.
    com::varn::io::NetSettings cli;
    std::string keyError;
    if (!cli.applyCommandLine(args, &keyError)) {
        std::fprintf(stderr, "tkclient: %s (see --help)\n", keyError.c_str());
        return 2;
    }
    auto parsed = app::parseOptions(args);
    if (!cli.digestKey.empty()) parsed.options.digestKey = cli.digestKey;
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tkclient: %s (see --help)\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::usageText(), stdout);
        return 0;
    }
    return app::runClient(parsed.options);
}
