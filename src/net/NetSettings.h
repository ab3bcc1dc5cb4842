#pragma once
// Settings of the game connection that come from outside the code: the application fills
// them from its configuration file and command line. The digest key is shared with the
// server; it is never written to a log or shown.

#include <functional>
#include <map>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace com::varn::io {

struct NetSettings {
    std::string digestKey;  // "digestKey" in the configuration, --digest-key on the command line

    // Takes "digestKey" from the settings of a configuration file ("key = value" lines, as
    // platform::AppSettings reads them); other keys are left alone.
    void applyConfig(const std::map<std::string, std::string, std::less<>>& values);
    // Takes "--digest-key KEY" (or "--digest-key=KEY") from the arguments and removes it, so
    // the caller's own parser sees the rest. False with error set when the key lacks a value.
    bool applyCommandLine(std::vector<std::string>& args, std::string* error = nullptr);

    // Why a key cannot be a digest key (too long, or holding a control character); empty when
    // it can. The key itself is never part of the reason.
    static std::string keyError(std::string_view key);
    static constexpr std::size_t kMaxKeyBytes = 256;
};

}  // namespace com::varn::io
