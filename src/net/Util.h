#pragma once
// Byte conversions of the wire (big-endian two's complement) and the literal-address test.

#include <array>
#include <cstdint>
#include <string_view>

namespace com::varn::io::Util {

std::array<std::uint8_t, 4> int2ByteArray(std::int32_t i);
std::array<std::uint8_t, 2> short2ByteArray(std::int16_t i);
// Read 4 and 2 bytes, most significant first; the caller guarantees the bytes are there.
std::int32_t byteArray2Int(const std::uint8_t* b);
std::int16_t byteArray2Short(const std::uint8_t* b);

// True when every "."-separated part is one or more decimal digits; "" is no literal.
bool IsIp(std::string_view address);

}  // namespace com::varn::io::Util
