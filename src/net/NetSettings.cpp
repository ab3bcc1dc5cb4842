/*
 * Takes the digest key from configuration values or command-line arguments and checks its form.
 * Each source overwrites the key, so the call made last wins. applyCommandLine validates the key
 * held at its end, so a bad one from applyConfig is reported there too.
 */
#include "net/NetSettings.h"

namespace com::varn::io {

namespace {
constexpr const char* kConfigKey = "digestKey";
constexpr std::string_view kOption = "--digest-key";
}  // namespace

void NetSettings::applyConfig(const std::map<std::string, std::string, std::less<>>& values) {
    if (auto it = values.find(kConfigKey); it != values.end()) digestKey = it->second;
}

std::string NetSettings::keyError(std::string_view key) {
    if (key.size() > kMaxKeyBytes) return "is longer than " + std::to_string(kMaxKeyBytes) + " bytes";
    // The unsigned cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
    // and count as below 0x20.
    for (char c : key)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "holds a control character";
    return {};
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
            // Steps back so that ++i lands on the element that moved into this place; at index 0
            // the unsigned wrap is undone by ++i.
            --i;
        } else if (arg.size() > kOption.size() && arg.compare(0, kOption.size(), kOption) == 0 &&
                   arg[kOption.size()] == '=') {
            digestKey = arg.substr(kOption.size() + 1);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
            --i;
        }
    }
    if (std::string why = keyError(digestKey); !why.empty()) {
        if (error) *error = std::string(kOption) + " " + why;
        return false;
    }
    return true;
}

}  // namespace com::varn::io
