#pragma once
// Wire helpers for the account rule tests: a struct's bytes as hex, and a struct as the
// receiver reads it back (so presence flags show what went on the wire).

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "protocol/Codec.h"

namespace account_test {

inline std::string wireHex(const protocol::TBase& value) {
    auto encoded = protocol::encode(value);
    EXPECT_TRUE(encoded) << encoded.error;
    return protocol::toHex(encoded.bytes);
}

template <class T>
std::shared_ptr<T> overTheWire(const T& value) {
    auto encoded = protocol::encode(value);
    EXPECT_TRUE(encoded) << encoded.error;
    auto decoded = protocol::decode<T>(encoded.bytes);
    EXPECT_TRUE(decoded) << decoded.error;
    return decoded.value;
}

} // namespace account_test
