#pragma once
// Remapping of built-in resource paths, read once from the built-in text
// resource "__ResPathMap" (a JSON object from old path to new path).

#include <map>
#include <string>
#include <string_view>

namespace platform::res {
class Resources;
}

namespace com::oru::manager {

class ResPathMgr {
public:
    static constexpr const char* RES_PATH = "__ResPathMap";

    static ResPathMgr& Instance();
    // Back to the state before the first lookup.
    static void reset();

    // The path to load for oldPath. The first call reads the map from the
    // client app's resources; a missing, empty or malformed map turns
    // remapping off for good (a malformed one is logged).
    std::string GetResPath(std::string_view oldPath);
    std::string GetResPath(platform::res::Resources& resources, std::string_view oldPath);

private:
    std::string lookup(std::string_view oldPath) const;

    bool m_loaded = false;
    bool m_enabled = false;
    std::map<std::string, std::string, std::less<>> m_map;
};

}  // namespace com::oru::manager
