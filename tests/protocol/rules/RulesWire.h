#pragma once
// Wire helpers for the struct-rule tests: a struct's bytes as hex, a struct read back from
// hex or from its own bytes (so presence flags show what went on the wire).

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "protocol/Codec.h"

namespace rules_test {

inline std::string wireHex(const protocol::TBase& value) {
    auto encoded = protocol::encode(value);
    EXPECT_TRUE(encoded) << encoded.error;
    return protocol::toHex(encoded.bytes);
}

template <class T>
std::shared_ptr<T> fromWire(const std::string& hex) {
    auto bytes = protocol::fromHex(hex);
    EXPECT_TRUE(bytes) << hex;
    if (!bytes) return nullptr;
    auto decoded = protocol::decode<T>(*bytes);
    EXPECT_TRUE(decoded) << decoded.error;
    return decoded.value;
}

template <class T>
std::shared_ptr<T> overTheWire(const T& value) {
    auto encoded = protocol::encode(value);
    EXPECT_TRUE(encoded) << encoded.error;
    auto decoded = protocol::decode<T>(encoded.bytes);
    EXPECT_TRUE(decoded) << decoded.error;
    return decoded.value;
}

// "03 00 01" -> "030001"
inline std::string compact(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }), text.end());
    return text;
}

} // namespace rules_test
