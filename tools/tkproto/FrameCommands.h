#pragma once
// The frame commands and the helpers tkproto's commands share.

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace tkproto {

// One line on standard error, exit status 1.
int fail(const std::string& message);
int usage();
std::string readAll(std::istream& in);
// HEX or @FILE into bytes; false with the reason in `error`.
bool readBytesArgument(const std::string& arg, std::vector<std::uint8_t>& bytes, std::string& error);

int frameEncode(const std::vector<std::string>& args);
int frameDecode(const std::vector<std::string>& args);

}  // namespace tkproto
