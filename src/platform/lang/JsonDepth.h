#pragma once
// The nesting bound every JSON reader of the client keeps. Copying, comparing, writing and
// destroying a value recurse per level, so a document nested deeper than the bound is refused
// before any value is built. Header-only so the lowest layers can keep it without a link.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::lang {

// Arrays and objects nested deeper than this are refused as bad input.
constexpr std::size_t kMaxJsonDepth = 64;

// True when no array or object of text nests deeper than limit (texts inside strings skipped).
inline bool jsonDepthWithin(std::string_view text, std::size_t limit = kMaxJsonDepth) {
    std::size_t depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if ((c == ']' || c == '}') && depth > 0) --depth;
    }
    return true;
}

// True when no array of text holds more than maxItems elements (texts inside strings skipped).
// A reader that builds a struct per element checks this before it builds anything.
inline bool jsonListsWithin(std::string_view text, std::size_t maxItems) {
    std::vector<std::size_t> counts;  // per open array: elements begun; objects hold npos
    constexpr std::size_t kObject = static_cast<std::size_t>(-1);
    bool inString = false, escaped = false, awaiting = false;  // awaiting: an array's first element
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (awaiting) {
            awaiting = false;
            if (c != ']' && ++counts.back() > maxItems) return false;
        }
        if (c == '"') inString = true;
        else if (c == '[') {
            counts.push_back(0);
            awaiting = true;
        } else if (c == '{') counts.push_back(kObject);
        else if ((c == ']' || c == '}') && !counts.empty()) counts.pop_back();
        else if (c == ',' && !counts.empty() && counts.back() != kObject) awaiting = true;
    }
    return true;
}

// Reads text into J (nlohmann::json or ordered_json) without throwing: a discarded value when
// the text is not JSON or nests deeper than the bound.
template <typename J = nlohmann::json>
J parseBoundedJson(std::string_view text) {
    if (!jsonDepthWithin(text)) return J(J::value_t::discarded);
    return J::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
}

template <typename J = nlohmann::json>
J parseBoundedJson(const std::vector<std::uint8_t>& bytes) {
    return parseBoundedJson<J>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace platform::lang
