#include "app/Options.h"

#include <cmath>
#include <cstdlib>

namespace app {

const char* usageText() {
    return "usage: tkclient [options]\n"
           "  --data DIR         writable data folder (default: $XDG_DATA_HOME/tkclient)\n"
           "  --config FILE      settings file of \"key = value\" lines\n"
           "  --headless         no window; the clock steps 1/30 s per frame without waiting\n"
           "  --seconds S        run S seconds of game time, then quit\n"
           "  --screenshot FILE  write the last frame as PNG on exit\n"
           "  --digest-key KEY   digest key of the game protocol (default: digestKey in the settings)\n"
           "  --help             this text\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    auto value = [&](std::size_t& i, const std::string& name) -> const std::string* {
        if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
            r.error = "option " + name + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    for (std::size_t i = 0; i < args.size() && r.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            r.options.help = true;
        } else if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--data") {
            if (auto v = value(i, a)) r.options.dataFolder = *v;
        } else if (a == "--config") {
            if (auto v = value(i, a)) r.options.configFile = *v;
        } else if (a == "--screenshot") {
            if (auto v = value(i, a)) r.options.screenshot = *v;
        } else if (a == "--seconds") {
            if (auto v = value(i, a)) {
                char* end = nullptr;
                double s = std::strtod(v->c_str(), &end);
                if (v->empty() || *end != '\0' || !std::isfinite(s) || s < 0)
                    r.error = "option --seconds needs a number of seconds, got \"" + *v + "\"";
                else
                    r.options.seconds = s;
            }
        } else {
            r.error = "unknown option " + a;
        }
    }
    return r;
}

}  // namespace app
