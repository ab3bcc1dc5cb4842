#include "platform/lang/Json.h"

#include "platform/lang/Text.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace platform::lang {


std::optional<Json> parseJson(std::string_view text, JsonIssues* issues, std::string* error) {
    if (!jsonDepthWithin(text)) {
        if (error) *error = "nesting too deep";
        return std::nullopt;
    }
    std::vector<std::set<std::string>> keysSeen;
    auto callback = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
            keysSeen.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            if (!keysSeen.empty()) keysSeen.pop_back();
            break;
        case Json::parse_event_t::key:
            if (!keysSeen.empty() && parsed.is_string()) {
                const auto& key = parsed.get_ref<const std::string&>();
                if (!keysSeen.back().insert(key).second && issues)
                    issues->push_back("duplicate key \"" + key + "\"");
            }
            break;
        default:
            break;
        }
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), callback, true, false);
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::int64_t> jsonToInt(const Json& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            return std::nullopt;
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        double d = value.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d || d < -9.2e18 || d > 9.2e18)
            return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    if (value.is_string()) return tryParseInt64(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<double> jsonToDouble(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return tryParseDouble(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<bool> jsonToBool(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return tryParseBool(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::string> jsonToText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

namespace {
template <typename T, typename Convert>
T readField(const Json& object, std::string_view key, T fallback, JsonIssues* issues,
            Convert convert, const char* expected) {
    if (!object.is_object()) return fallback;
    auto it = object.find(std::string(key));
    if (it == object.end()) return fallback;
    auto converted = convert(*it);
    if (!converted) {
        if (issues) issues->push_back("\"" + std::string(key) + "\" is not " + expected);
        return fallback;
    }
    return *converted;
}
}  // namespace

std::int64_t jsonInt(const Json& object, std::string_view key, std::int64_t fallback,
                     JsonIssues* issues) {
    return readField(object, key, fallback, issues, jsonToInt, "an integer");
}

double jsonDouble(const Json& object, std::string_view key, double fallback, JsonIssues* issues) {
    return readField(object, key, fallback, issues, jsonToDouble, "a number");
}

bool jsonBool(const Json& object, std::string_view key, bool fallback, JsonIssues* issues) {
    return readField(object, key, fallback, issues, jsonToBool, "a boolean");
}

std::string jsonText(const Json& object, std::string_view key, std::string fallback,
                     JsonIssues* issues) {
    return readField(object, key, std::move(fallback), issues, jsonToText, "a text");
}

}  // namespace platform::lang
