#include <cstdio>
#include <string>
#include <vector>

#include "app/Client.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::parseOptions(args);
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
