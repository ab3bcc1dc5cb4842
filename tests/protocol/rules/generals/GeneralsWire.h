#pragma once
// Wire bytes of a struct as hex, and decoding from hex, for the general rules' tests.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "protocol/Codec.h"

namespace generals_test {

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

} // namespace generals_test
