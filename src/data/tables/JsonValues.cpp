/*
 * Reads JSON members leniently as to type but strictly as to content. memberText turns a scalar
 * into text, and the numeric readers parse that text, so 7 and "7" give the same number. A result
 * of none covers a missing key, a value of the wrong kind and a number that does not parse,
 * without telling them apart.
 */
#include "data/tables/JsonValues.h"

#include "platform/lang/Text.h"

#include <limits>

namespace com::oru::data::json {

using namespace platform::lang;

std::optional<std::string> valueText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) {
        // Unsigned values take their own path because those above the int64_t maximum, such as
        // 18446744073709551615, would not survive the signed read.
        return value.is_number_unsigned() ? std::to_string(value.get<std::uint64_t>())
                                          : std::to_string(value.get<std::int64_t>());
    }
    if (value.is_number_float()) return shortestText(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? std::string("true") : std::string("false");
    return std::nullopt;
}

std::optional<std::string> memberText(const Json& object, std::string_view key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    return valueText(*it);
}

std::optional<std::int64_t> memberInt(const Json& object, std::string_view key, std::int64_t min, std::int64_t max) {
    auto text = memberText(object, key);
    if (!text) return std::nullopt;
    return tryParseInteger(*text, min, max);
}

std::optional<std::int32_t> memberI32(const Json& object, std::string_view key) {
    auto v = memberInt(object, key, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (!v) return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

std::optional<std::uint8_t> memberByte(const Json& object, std::string_view key) {
    // The limits match uint8_t, so the cast below cannot lose bits: 255 is the largest value to
    // get through.
    auto v = memberInt(object, key, 0, 255);
    if (!v) return std::nullopt;
    return static_cast<std::uint8_t>(*v);
}

std::optional<double> memberDouble(const Json& object, std::string_view key) {
    auto text = memberText(object, key);
    if (!text) return std::nullopt;
    return tryParseDouble(*text);
}

std::optional<std::vector<std::int32_t>> intList(std::string_view text) {
    std::vector<std::int32_t> out;
    for (const std::string& piece : split(trim(text), ',')) {
        auto v = tryParseInt32(piece);
        // One bad piece voids the list: "3,x,5" gives none rather than 3 and 5, so later values
        // cannot slip into an earlier position.
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> byteList(std::string_view text) {
    std::vector<std::uint8_t> out;
    for (const std::string& piece : split(trim(text), ',')) {
        auto v = tryParseInteger(piece, 0, 255);
        if (!v) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(*v));
    }
    return out;
}

// Trims only the ends of the whole text here, not each name.
std::vector<std::string> nameList(std::string_view text) { return split(trim(text), ','); }

}  // namespace com::oru::data::json
