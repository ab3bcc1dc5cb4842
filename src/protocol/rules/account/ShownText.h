#pragma once
// The length bound of text from the server that a screen draws (chat lines, names, notices,
// short messages, announcements, service replies, hints): longer text is cut where its
// response is handled, before any cache or screen holds it, so that a line of megabytes costs
// neither memory nor the time of laying it out.

#include <cstddef>
#include <string>
#include <string_view>

namespace protocol::rules::account {

// About 1300 Chinese characters: more than any line, name or notice a screen shows.
inline constexpr std::size_t kMaxShownTextBytes = 4096;

// The text cut to kMaxShownTextBytes, at the start of a UTF-8 character; shorter text as it is.
inline std::string cutShownText(std::string_view text) {
    if (text.size() <= kMaxShownTextBytes) return std::string(text);
    std::size_t end = kMaxShownTextBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

} // namespace protocol::rules::account
