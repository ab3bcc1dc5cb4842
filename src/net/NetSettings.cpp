#include "net/NetSettings.h"

namespace com::varn::io {

namespace {
constexpr const char* kConfigKey = "digestKey";
constexpr std::string_view kOption = "--digest-key";
}  // namespace

void NetSettings::applyConfig(const std::map<std::string, std::string, std::less<>>& values) {
    if (auto it = values.find(kConfigKey); it != values.end()) digestKey = it->second;
}

bool NetSettings::applyCommandLine(std::vector<std::string>& args, std::string* error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == kOption) {
            if (i + 1 >= args.size()) {
                if (error) *error = std::string(kOption) + " needs a value";
                return false;
            }
            digestKey = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            --i;
        } else if (arg.size() > kOption.size() && arg.compare(0, kOption.size(), kOption) == 0 &&
                   arg[kOption.size()] == '=') {
            digestKey = arg.substr(kOption.size() + 1);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
            --i;
        }
    }
    return true;
}

}  // namespace com::varn::io
