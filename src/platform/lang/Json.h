#pragma once
// JSON read and write. Objects keep their insertion order; the writer puts no white space.
// Reading never throws: bad text gives no value and an error; duplicate keys and values of
// the wrong type are collected as issues and the reading goes on.

#include <nlohmann/json.hpp>

#include "platform/lang/JsonDepth.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::lang {

using Json = nlohmann::ordered_json;
using JsonIssues = std::vector<std::string>;

// Parses one JSON text. On a syntax error returns nothing and, when asked, the reason.
// A key repeated within one object keeps its last value and is reported in issues.
std::optional<Json> parseJson(std::string_view text, JsonIssues* issues = nullptr,
                              std::string* error = nullptr);

// Compact text: keys in insertion order, no white space, UTF-8 as it stands
// (invalid UTF-8 in texts is replaced, never fatal).
std::string writeJson(const Json& value);

// Value conversions. A number may arrive as numeric text and means the same:
// 7, 7.0 and "7" all read as the integer 7; 1.5 and "1.5" read as the float 1.5.
std::optional<std::int64_t> jsonToInt(const Json& value);
std::optional<double> jsonToDouble(const Json& value);
// Booleans: true/false, or the texts "true"/"false" in any letter case.
std::optional<bool> jsonToBool(const Json& value);
// Texts only (a number is not turned into text).
std::optional<std::string> jsonToText(const Json& value);

// Field readers of an object: an absent key (or a non-object) gives the fallback silently;
// a present key of the wrong type gives the fallback and an issue naming the key.
std::int64_t jsonInt(const Json& object, std::string_view key, std::int64_t fallback,
                     JsonIssues* issues = nullptr);
double jsonDouble(const Json& object, std::string_view key, double fallback,
                  JsonIssues* issues = nullptr);
bool jsonBool(const Json& object, std::string_view key, bool fallback,
              JsonIssues* issues = nullptr);
std::string jsonText(const Json& object, std::string_view key, std::string fallback,
                     JsonIssues* issues = nullptr);

}  // namespace platform::lang
