/*
 * Turns JSON values into floats, colours and reference paths for the field codecs, and looks up
 * registered classes and their fields. The parsers return an error text, empty on success. The
 * colour and path parsers touch their output only on success, so a bad value leaves the field as
 * it was.
 */
#include "platform/res/ComponentClasses.h"

#include <cstdio>

namespace platform::res {
namespace detail {

// Numbers are stored as they are read, so a bad item leaves the earlier ones in out. Callers pass
// a scratch array with room for maxCount floats, and entries past the list's end keep their
// defaults.
std::string parseFloats(const nlohmann::json& j, std::size_t minCount, std::size_t maxCount, float* out) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        return "expected a list of " + std::to_string(minCount) +
               (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers";
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return "expected a list of numbers";
        out[i] = j[i].get<float>();
    }
    return {};
}

std::string parseColor(const nlohmann::json& j, Color& out) {
    if (j.is_string()) {
        auto s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return "expected \"#rrggbb\" or \"#rrggbbaa\"";
        float v[4] = {1, 1, 1, 1};
        // Each pass reads the two digits at i + 1 and i + 2: "#ff8000" gives 255, 128 and 0, so
        // about 1, 0.502 and 0, with alpha left at 1.
        for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
            unsigned value = 0;
            for (std::size_t k = 1 + i; k < 3 + i; ++k) {
                char ch = s[k];
                int d = ch >= '0' && ch <= '9' ? ch - '0'
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                 : -1;
                if (d < 0) return "expected \"#rrggbb\" or \"#rrggbbaa\"";
                value = value * 16 + static_cast<unsigned>(d);
            }
            v[i / 2] = static_cast<float>(value) / 255.0f;
        }
        out = {v[0], v[1], v[2], v[3]};
        return {};
    }
    float v[4] = {1, 1, 1, 1};
    if (auto e = parseFloats(j, 3, 4, v); !e.empty()) return "expected a colour [r, g, b(, a)] or \"#rrggbb\"";
    out = {v[0], v[1], v[2], v[3]};
    return {};
}

std::string referencePath(const nlohmann::json& j, const char* key, std::string& path) {
    // contains must come before j[key], because operator[] on a const object may not be given a
    // missing key.
    if (!j.is_object() || j.size() != 1 || !j.contains(key) || !j[key].is_string())
        return std::string("expected {\"") + key + "\": \"path\"}";
    path = j[key].get<std::string>();
    return {};
}

}  // namespace detail

const ClassDef::Field* ClassDef::field(std::string_view name) const {
    for (auto& f : m_fields)
        if (f.name == name) return &f;
    // The pointer leads into m_fields, so adding another field to the class can invalidate it.
    return nullptr;
}

const ClassDef* ComponentClasses::find(std::string_view name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second.get();
}

const ClassDef* ComponentClasses::findByType(std::type_index type) const {
    // Matches the exact type only; a class derived from a registered one is not found through its
    // base.
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second;
}

}  // namespace platform::res
