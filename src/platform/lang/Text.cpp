/*
 * Conversions between text and values that ignore the locale, plus byte-level walking of UTF-8.
 * Integer parsing runs through one range-checked routine, which the narrower and lenient forms
 * call with their own bounds. The UTF-8 measures share one walker that hands them a byte offset
 * and a length per character. Failed parses come back as an empty optional, or as 0 or false from
 * the lenient forms. No state is kept between calls.
 */
#include "platform/lang/Text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform::lang {

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The result is a view into the caller's bytes, so it must not outlive them. Text made only of
// blanks shrinks to an empty view, which the number parsers test for after calling this.
std::string_view trimView(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}
// Bytes in the UTF-8 sequence that starts with lead (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // The high bits of the lead byte give the length: 0xE4 & 0xF0 is 0xE0, so a sequence starting
    // with 0xE4 has 3 bytes.
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    // Continuation bytes (0x80 to 0xBF) and 0xF8 upwards end here. The length must never be 0, or
    // the walker below would stop advancing.
    return 1;
}
// Calls visit(offset, length) for one sequence after another until the text ends or visit returns
// false. Only the lead byte is examined; the bytes after it are not checked to be continuations.
template <typename Visit>
void forEachCodePoint(std::string_view text, Visit visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = sequenceLength(static_cast<unsigned char>(text[i]));
        // A sequence cut off by the end of the text is shortened to the bytes left, so the offsets
        // passed to visit stay inside the text.
        if (i + n > text.size()) n = text.size() - i;
        if (!visit(i, n)) return;
        i += n;
    }
}
}  // namespace

// Works in one pass and never rescans inserted arguments, so braces inside an argument are copied
// as they are. Doubled braces are tested first: with "a" as the argument, "{{{0}}}" gives "{a}".
std::string formatComposite(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out.push_back('}');
            i += 2;
            continue;
        }
        if (c == '{') {
            std::size_t j = i + 1;
            while (j < format.size() && isDigit(format[j])) ++j;
            // At least one digit and at most four, so the index is 9999 at most and the conversion
            // below cannot overflow.
            if (j > i + 1 && j - i - 1 <= 4 && j < format.size() && format[j] == '}') {
                std::size_t index = 0;
                std::from_chars(format.data() + i + 1, format.data() + j, index);
                if (index < args.size()) {
                    out += args[index];
                    i = j + 1;
                    continue;
                }
            }
        }
        // Also reached by a brace that formed no placeholder. Only that one character is copied,
        // and scanning resumes right after it.
        out.push_back(c);
        ++i;
    }
    return out;
}

std::string replaceAll(std::string_view text, std::string_view key, std::string_view value) {
    // An empty key would be found at every position without moving pos forward, so the loop below
    // would never end.
    if (key.empty()) return std::string(text);
    std::string out;
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = text.find(key, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(value);
        // Continues behind the match in the source text, so matches do not overlap and value is
        // not searched again: "aaa" with "aa" replaced by "b" gives "ba".
        pos = hit + key.size();
    }
    out.append(text.substr(pos));
    return out;
}

// Each pass works on the result of the one before, so the order of keys matters: keys "a", "b"
// with values "b", "c" turn "a" into "c".
std::string replaceEach(std::string_view text, const std::vector<std::string>& keys,
                       const std::vector<std::string>& values) {
    std::string out(text);
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
        out = replaceAll(out, keys[i], values[i]);
    return out;
}

std::optional<std::int64_t> tryParseInteger(std::string_view text, std::int64_t min,
                                            std::int64_t max) {
    std::string_view t = trimView(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    // One sign is already gone, so a second one, as in "--5", fails here.
    for (char c : t)
        if (!isDigit(c)) return std::nullopt;
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude);
    // Digits that do not fit 64 unsigned bits are reported through ec.
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    std::int64_t value;
    if (negative) {
        // The negative side reaches one further than the positive: 9223372036854775808 is allowed
        // here but not below.
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1)
            return std::nullopt;
        // Negating after subtracting 1 avoids signed overflow at the minimum: magnitude 2^63
        // becomes -(2^63 - 1) - 1. Zero is handled apart because magnitude - 1 would wrap around.
        value = magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
    } else {
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        value = static_cast<std::int64_t>(magnitude);
    }
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<std::int64_t> tryParseInt64(std::string_view text) {
    return tryParseInteger(text, std::numeric_limits<std::int64_t>::min(),
                           std::numeric_limits<std::int64_t>::max());
}

std::optional<std::int32_t> tryParseInt32(std::string_view text) {
    auto v = tryParseInteger(text, std::numeric_limits<std::int32_t>::min(),
                             std::numeric_limits<std::int32_t>::max());
    if (!v) return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

std::int32_t parseInt32(std::string_view text) { return tryParseInt32(text).value_or(0); }

std::int32_t parseInt16(std::string_view text) {
    return static_cast<std::int32_t>(tryParseInteger(text, -32768, 32767).value_or(0));
}

std::int32_t parseUInt8(std::string_view text) {
    return static_cast<std::int32_t>(tryParseInteger(text, 0, 255).value_or(0));
}

std::optional<double> tryParseDouble(std::string_view text) {
    std::string_view t = trimView(text);
    // std::from_chars does not accept a leading plus sign.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    // Keeps out the "inf" and "nan" spellings that std::from_chars would accept.
    for (char c : t)
        if (!(isDigit(c) || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+'))
            return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The end check rejects text that is only partly a number: "1-2" passes the character test,
    // but parsing stops after "1".
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> tryParseBool(std::string_view text) {
    std::string lowered = toLowerAscii(trimView(text));
    if (lowered == "true") return true;
    if (lowered == "false") return false;
    return std::nullopt;
}

bool parseBool(std::string_view text) { return tryParseBool(text).value_or(false); }

namespace {
// T stays the caller's own type because the shortest text depends on it: 0.1f gives "0.1", while
// the same value widened to double needs many more digits.
template <typename T>
std::string shortestOf(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}
}  // namespace

std::string shortestText(float value) { return shortestOf(value); }
std::string shortestText(double value) { return shortestOf(value); }

std::string trim(std::string_view text) { return std::string(trimView(text)); }

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t hit = text.find(separator, start);
        if (hit == std::string_view::npos) {
            // The tail is added even when empty, so the result has at least one part: "" gives one
            // empty part and "a-" gives "a" and "".
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, hit - start));
        start = hit + 1;
    }
}

std::string toLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    forEachCodePoint(text, [&](std::size_t, std::size_t) {
        ++count;
        return true;
    });
    return count;
}

std::string utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    std::size_t taken = 0;
    forEachCodePoint(text, [&](std::size_t at, std::size_t n) {
        // Tested before taking a character, so a count of 0 gives empty text. A count beyond the
        // end keeps the whole text.
        if (taken == count) return false;
        ++taken;
        end = at + n;
        return true;
    });
    return std::string(text.substr(0, end));
}

std::size_t displayByteLength(std::string_view text) {
    std::size_t bytes = 0;
    forEachCodePoint(text, [&](std::size_t at, std::size_t n) {
        // A length of 1 alone does not prove ASCII, since a stray byte also has it; such a byte
        // counts 2.
        bytes += (n == 1 && static_cast<unsigned char>(text[at]) < 0x80) ? 1 : 2;
        return true;
    });
    return bytes;
}

std::optional<HostPort> parseHostPort(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || text.find(':', colon + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view portText = text.substr(colon + 1);
    int port = 0;
    const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // std::from_chars takes neither blanks nor "+", and a negative port fails the range test.
    if (portText.empty() || ec != std::errc() || end != portText.data() + portText.size() || port < 1 || port > 65535)
        return std::nullopt;
    return HostPort{std::string(text.substr(0, colon)), port};
}

}  // namespace platform::lang
