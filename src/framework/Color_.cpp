/*
 * Turns 0-255 channels and packed integers into platform colours, and answers lookups in the trait
 * colour table and two fixed state palettes. The trait getters call readXml first, which parses
 * the table into two static maps, one of colours and one of packed integers. Both maps are filled
 * together only after the whole table has passed its checks, so a lookup sees a complete table or
 * an empty one.
 */
#include "framework/Color_.h"

#include <nlohmann/json.hpp>

#include "platform/lang/JsonDepth.h"

#include "framework/Utils.h"
#include "platform/core/Log.h"

namespace com::varn::manager {
namespace {

// All bits set, which is -1 as an int; its text form comes out as "ffffff" once the two leading
// digits are cut.
constexpr int kMissingTrait = static_cast<int>(0xFFFFFFFFu);

// A JSON number or a numeric text.
std::optional<long long> number(const nlohmann::json& v) {
    if (v.is_number_integer()) return v.get<long long>();
    // A fraction is cut towards zero, so 12.7 gives 12.
    if (v.is_number()) return static_cast<long long>(v.get<double>());
    if (v.is_string()) {
        try {
            std::size_t used = 0;
            long long n = std::stoll(v.get<std::string>(), &used);
            // The whole text has to be used up: "12" gives 12, while "12px" stops after two
            // characters and counts as no number.
            if (used == v.get<std::string>().size()) return n;
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

}  // namespace

platform::Color Color_::GetColor(int r, int g, int b, int a) {
    return platform::Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

platform::Color Color_::GetColor(int r, int g, int b) { return GetColor(r, g, b, 255); }

platform::Color Color_::GetColor(int packed) {
    auto u = static_cast<std::uint32_t>(packed);
    return GetColor(static_cast<int>((u >> 16) & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>(u & 0xFF));
}

void Color_::reset() {
    s_loaded = false;
    traitColorMap.clear();
    traitColorValues.clear();
}

void Color_::readXml() {
    if (s_loaded) return;
    auto text = Utils::LoadTextResource("json/trait-color-mapping");
    if (!text) {
        // A missing resource counts as loaded with empty maps, so it is not looked for again until
        // reset.
        s_loaded = true;
        return;
    }
    std::map<std::uint8_t, platform::Color> colours;
    std::map<std::uint8_t, int> values;
    auto json = platform::lang::parseBoundedJson(text->text());
    const nlohmann::json* list = json.is_object() && json.contains("resource") ? &json["resource"] : nullptr;
    if (!list || !list->is_array()) {
        platform::Log::error("Color_: json/trait-color-mapping has no \"resource\" list");
        return;
    }
    for (const auto& entry : *list) {
        if (!entry.is_object()) {
            platform::Log::error("Color_: json/trait-color-mapping has an entry that is not an object");
            return;
        }
        auto get = [&](const char* key) -> std::optional<long long> {
            return entry.contains(key) ? number(entry[key]) : std::nullopt;
        };
        auto id = get("id"), r = get("red"), g = get("green"), b = get("blue");
        // An entry of four members has no room for an alpha and is opaque; with more than four, a
        // readable alpha is required.
        std::optional<long long> a = entry.size() > 4 ? get("alpha") : std::optional<long long>(255);
        if (!id || !r || !g || !b || !a || *id < 0 || *id > 255) {
            platform::Log::error("Color_: json/trait-color-mapping has a bad entry");
            return;
        }
        auto trait = static_cast<std::uint8_t>(*id);
        if (colours.count(trait)) {
            platform::Log::error("Color_: json/trait-color-mapping repeats trait " + std::to_string(*id));
            return;
        }
        colours[trait] = GetColor(static_cast<int>(*r), static_cast<int>(*g), static_cast<int>(*b), static_cast<int>(*a));
        // Alpha goes first, since GetTraitColorStringValue cuts the two leading digits as the
        // alpha.
        std::vector<int> four{static_cast<int>(*a), static_cast<int>(*r), static_cast<int>(*g), static_cast<int>(*b)};
        values[trait] = Utils::byte2Int(&four);
    }
    traitColorMap = std::move(colours);
    traitColorValues = std::move(values);
    s_loaded = true;
}

platform::Color Color_::GetTraitColor(std::uint8_t trait) {
    readXml();
    auto it = traitColorMap.find(trait);
    return it == traitColorMap.end() ? platform::Color{} : it->second;
}

int Color_::GetTraitColorValue(std::uint8_t trait) {
    readXml();
    auto it = traitColorValues.find(trait);
    return it == traitColorValues.end() ? kMissingTrait : it->second;
}

std::string Color_::GetTraitColorStringValue(std::uint8_t trait) {
    static const char* hex = "0123456789abcdef";
    auto u = static_cast<std::uint32_t>(GetTraitColorValue(trait));
    std::string text;
    // Digits are made from the lowest up and put in front; the do loop gives "0" for a value of 0.
    do {
        text.insert(text.begin(), hex[u & 15]);
        u >>= 4;
    } while (u != 0);
    // Eight digits start with the alpha: "ffff8000" becomes "ff8000".
    if (text.size() == 8) text.erase(0, 2);
    return text;
}

platform::Color Color_::GetCdColor(int state) {
    if (state == 0) return {0, 1, 0, 1};
    if (state == 1) return {0, 0.82f, 1, 1};
    return {1, 0, 0, 1};
}

platform::Color Color_::GetServerState(int state) {
    switch (state) {
    case 0: return {0.6f, 0.6f, 0.6f, 1};
    case 1: return {0, 1, 0, 1};
    case 2: return {1, 1, 0.3f, 1};
    default: return {1, 0, 0, 1};
    }
}

}  // namespace com::varn::manager
