#pragma once
// Value reading shared by the JSON tables: every value is taken as the text of the JSON value
// and parsed, so 7 and "7" mean the same; lists travel as one text separated by ",".

#include "platform/lang/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace com::oru::data::json {

using platform::lang::Json;

// The text of a string, number or boolean value; none for null, arrays and objects.
std::optional<std::string> valueText(const Json& value);
// The text of object[key]; none when the key is absent or the value has no text form.
std::optional<std::string> memberText(const Json& object, std::string_view key);
// object[key] as a decimal integer within [min, max] (blanks around allowed).
std::optional<std::int64_t> memberInt(const Json& object, std::string_view key, std::int64_t min, std::int64_t max);
std::optional<std::int32_t> memberI32(const Json& object, std::string_view key);
std::optional<std::uint8_t> memberByte(const Json& object, std::string_view key);
std::optional<double> memberDouble(const Json& object, std::string_view key);

// The text trimmed, split at every ","; each piece a decimal i32 (blanks around a piece
// allowed). None when a piece is empty or not a number.
std::optional<std::vector<std::int32_t>> intList(std::string_view text);
// The same pieces as bytes (0 to 255).
std::optional<std::vector<std::uint8_t>> byteList(std::string_view text);
// The text trimmed, split at every ","; pieces keep their inner blanks.
std::vector<std::string> nameList(std::string_view text);

}  // namespace com::oru::data::json
