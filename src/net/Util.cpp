/*
 * Packs integers into wire bytes by shifting their unsigned form, rebuilds them from such bytes,
 * and tests text for dotted digits; no function keeps state.
 */
#include "net/Util.h"

namespace com::varn::io::Util {

std::array<std::uint8_t, 4> int2ByteArray(std::int32_t i) {
    auto u = static_cast<std::uint32_t>(i);
    return {static_cast<std::uint8_t>(u >> 24), static_cast<std::uint8_t>(u >> 16),
            static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u)};
}

std::array<std::uint8_t, 2> short2ByteArray(std::int16_t i) {
    auto u = static_cast<std::uint16_t>(i);
    return {static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u)};
}

std::int32_t byteArray2Int(const std::uint8_t* b) {
    // Each byte is widened to 32 unsigned bits first: shifted as a plain int, a top byte of 0x80
    // or more would run into the sign bit. FF FF FF FE gives -2.
    std::uint32_t u = (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) |
                      std::uint32_t(b[3]);
    return static_cast<std::int32_t>(u);
}

std::int16_t byteArray2Short(const std::uint8_t* b) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((std::uint16_t(b[0]) << 8) | b[1]));
}

bool IsIp(std::string_view address) {
    if (address.empty()) return false;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = address.find('.', start);
        std::string_view part = address.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // Catches a leading, doubled or trailing dot: "10.0." ends in an empty part.
        if (part.empty()) return false;
        for (char c : part)
            if (c < '0' || c > '9') return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

}  // namespace com::varn::io::Util
