#pragma once
// The few text patterns the client needs, as plain scanners (linear time, no recursion).

#include <string>
#include <string_view>
#include <vector>

namespace platform::lang {

// True when the text is one or more ASCII digits and nothing else ("^\d+$").
bool isAllDigits(std::string_view text);

// Removes colour tags ("[" one or more pairs of hex digits "]") and end tags "[-]".
std::string removeColorTags(std::string_view text);

// Removes every line feed together with the rest of the line after it, so only the first line stays.
std::string removeLineBreakTails(std::string_view text);

// Every maximal run of ASCII digits, in order of appearance.
std::vector<std::string> digitRuns(std::string_view text);

}  // namespace platform::lang
