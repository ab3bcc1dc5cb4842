/*
 * Turns a built-in resource path into the path to load, through a map read on the first lookup
 * that has resources to read from. Both GetResPath overloads end in lookup once the map has been
 * tried, and a path without an entry comes back unchanged.
 */
#include "startup/ResPathMgr.h"

#include <nlohmann/json.hpp>

#include "platform/lang/JsonDepth.h"

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "startup/ClientApp.h"

namespace com::oru::manager {

ResPathMgr& ResPathMgr::Instance() {
    static ResPathMgr instance;
    return instance;
}

void ResPathMgr::reset() { Instance() = ResPathMgr{}; }

std::string ResPathMgr::GetResPath(std::string_view oldPath) {
    if (!m_loaded) {
        if (platform::App* app = core::clientApp()) return GetResPath(app->resources(), oldPath);
        // m_loaded stays false here, so a call made once the client app exists can still read the
        // map.
        return std::string(oldPath);
    }
    return lookup(oldPath);
}

std::string ResPathMgr::GetResPath(platform::res::Resources& resources, std::string_view oldPath) {
    if (!m_loaded) {
        // Set before the read, so a missing or malformed map is not read again on each lookup.
        m_loaded = true;
        if (auto text = resources.loadText(RES_PATH); text && !text->bytes().empty()) {
            auto json = platform::lang::parseBoundedJson(text->text());
            if (json.is_object()) {
                for (auto& [from, to] : json.items())
                    if (to.is_string()) m_map.emplace(from, to.get<std::string>());
                m_enabled = true;
            } else {
                platform::Log::error("ResPathMgr: __ResPathMap is not a JSON object; remapping is off");
            }
        }
    }
    return lookup(oldPath);
}

// Matches the whole path and takes one step: with entries a to b and b to c, a gives b.
std::string ResPathMgr::lookup(std::string_view oldPath) const {
    if (!m_enabled) return std::string(oldPath);
    auto it = m_map.find(oldPath);
    return it == m_map.end() ? std::string(oldPath) : it->second;
}

}  // namespace com::oru::manager
