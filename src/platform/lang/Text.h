#pragma once
// Text formatting and parsing. Texts are UTF-8 throughout.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::lang {

// Composite formatting: "{0}", "{1}" ... are replaced by the argument of that index;
// "{{" and "}}" write one brace. A placeholder without a matching argument, or any other
// brace text, is kept as it stands (never an error).
std::string formatComposite(std::string_view format, const std::vector<std::string>& args);

// Every occurrence of key replaced by value (an empty key changes nothing).
std::string replaceAll(std::string_view text, std::string_view key, std::string_view value);
// keys[i] by values[i], for i in order over keys; keys without a value are skipped.
std::string replaceEach(std::string_view text, const std::vector<std::string>& keys,
                       const std::vector<std::string>& values);

// Strict decimal integer parse: optional blanks around, at most one leading "+" or "-",
// then ASCII digits only. Anything else, or a value outside [min, max], gives nothing.
std::optional<std::int64_t> tryParseInteger(std::string_view text, std::int64_t min,
                                            std::int64_t max);
std::optional<std::int64_t> tryParseInt64(std::string_view text);
std::optional<std::int32_t> tryParseInt32(std::string_view text);

// Lenient forms of the same rule: bad or out-of-range text gives 0.
std::int32_t parseInt32(std::string_view text);
std::int32_t parseInt16(std::string_view text);  // -32768..32767
std::int32_t parseUInt8(std::string_view text);  // 0..255; any negative value gives 0

// Decimal floating-point text ("1.5", "-2", "3e2") with blanks around; no hex, no inf/nan.
std::optional<double> tryParseDouble(std::string_view text);

// "true" or "false" in any letter case, with blanks around. Anything else ("1", "yes") gives
// nothing (tryParseBool) or false (parseBool).
std::optional<bool> tryParseBool(std::string_view text);
bool parseBool(std::string_view text);

// The shortest decimal text that reads back as the same value: 0.5f -> "0.5", 2.0f -> "2".
std::string shortestText(float value);
std::string shortestText(double value);

// Blanks (space, tab, CR, LF, VT, FF) removed at both ends.
std::string trim(std::string_view text);
// Split at every separator; empty parts are kept ("a--b" gives "a", "", "b").
std::vector<std::string> split(std::string_view text, char separator);
std::string toLowerAscii(std::string_view text);

// A network address written "host:port": exactly one ':', a host that is not empty and a
// decimal port from 1 to 65535; none for anything else.
struct HostPort {
    std::string host;
    int port = 0;
    bool operator==(const HostPort&) const = default;
};
std::optional<HostPort> parseHostPort(std::string_view text);

// Number of code points of UTF-8 text (a broken byte counts as one).
std::size_t utf8Length(std::string_view text);
// The first count code points.
std::string utf8Prefix(std::string_view text, std::size_t count);
// Length in the client's display byte rule: an ASCII character counts 1 and every other
// character (CJK, full-width punctuation, anything beyond ASCII) counts 2, as in the
// double-byte encodings of Chinese systems.
std::size_t displayByteLength(std::string_view text);

}  // namespace platform::lang
