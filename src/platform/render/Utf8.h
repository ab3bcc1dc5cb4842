#pragma once
// UTF-8 to code points and back into buffers whose room is kept, for text drawn frame after
// frame (the forms that return a new string are in TextLayout.h). Malformed bytes become U+FFFD.

#include <string>
#include <string_view>

namespace platform::render {

void decodeUtf8(std::string_view text, std::u32string& out);
void encodeUtf8(std::u32string_view text, std::string& out);

}  // namespace platform::render
