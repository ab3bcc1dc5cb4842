/*
 * Small text scanners written as plain loops over bytes, without a regular expression engine. They
 * work on ASCII characters, so the bytes of multi-byte UTF-8 text match none of the tests and pass
 * through unchanged.
 */
#include "platform/lang/Regex.h"

namespace platform::lang {

namespace {
bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Length of the tag starting at text[at] ("[" one or more hex pairs "]", or "[-]"), 0 if none.
// Scanned by hand: a backtracking matcher would recurse once per character of a long tag.
std::size_t tagLength(std::string_view text, std::size_t at) {
    // Needs at to be inside text.
    if (text[at] != '[') return 0;
    if (text.substr(at, 3) == "[-]") return 3;
    std::size_t i = at + 1;
    while (i < text.size() && isHex(text[i])) ++i;
    std::size_t digits = i - at - 1;
    // "[ff00]" gives 6; "[]", "[fff]" with its odd count and an unclosed "[ff" give 0.
    if (digits == 0 || digits % 2 != 0 || i >= text.size() || text[i] != ']') return 0;
    return i - at + 1;
}
}  // namespace

bool isAllDigits(std::string_view text) {
    // Empty text has no digit, so it does not count as a number.
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string removeColorTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t tag = tagLength(text, i);
        // A single pass that does not look again at its own output: "[[ff]ff]" loses the inner tag
        // and yields "[ff]".
        if (tag > 0) {
            i += tag;
        } else {
            out.push_back(text[i]);
            ++i;
        }
    }
    return out;
}

// Keeps what stands before the first '\n' and drops all later lines. A '\r' just before it stays.
std::string removeLineBreakTails(std::string_view text) {
    auto pos = text.find('\n');
    return std::string(pos == std::string_view::npos ? text : text.substr(0, pos));
}

// "a12b03" gives "12" and "03"; runs stay text, so leading zeros survive and long runs cannot
// overflow.
std::vector<std::string> digitRuns(std::string_view text) {
    std::vector<std::string> runs;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] >= '0' && text[i] <= '9') {
            std::size_t start = i;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
            runs.emplace_back(text.substr(start, i - start));
        } else {
            ++i;
        }
    }
    return runs;
}

}  // namespace platform::lang
