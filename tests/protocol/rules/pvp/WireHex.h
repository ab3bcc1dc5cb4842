#pragma once
// Wire bytes of a struct as hex, for comparing with the byte vectors of the messages.

#include <algorithm>
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "protocol/Codec.h"

namespace pvp_test {

inline std::string wireHex(const protocol::TBase& value) {
    auto encoded = protocol::encode(value);
    EXPECT_TRUE(encoded) << encoded.error;
    return protocol::toHex(encoded.bytes);
}

// "03 00 01" -> "030001"
inline std::string compact(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }), text.end());
    return text;
}

} // namespace pvp_test
