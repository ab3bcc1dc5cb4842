#pragma once
// Encoding and decoding of one bare struct (no message header, no length prefix) with the
// Thrift binary protocol: strict write, non-strict read. No exception leaves these functions.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/TBase.h"

namespace protocol {

using ByteView = std::span<const uint8_t>;

namespace wire {
class StructArena;
}

// What a decode may still build, in estimated bytes of memory: every struct and every
// container element is charged its in-memory size before it is reserved or built. One budget
// can be shared by several decodes (the messages of one frame).
struct DecodeBudget {
    std::size_t remaining = 0;
};

// Caps for decoding untrusted bytes. The message size limit is always the input's length.
struct DecodeLimits {
    int32_t maxStringBytes = 16 * 1024 * 1024;
    int32_t maxContainerCount = 1024 * 1024;
    int maxDepth = kMaxNesting;
    // The memory one decode may build when no shared budget is given.
    std::size_t maxMemoryBytes = std::size_t{512} * 1024 * 1024;
    // When set, the decode draws on this budget instead (and leaves in it what it did not use).
    DecodeBudget* budget = nullptr;
    // When set, the decode carves its single struct fields from this arena (several decodes of
    // one frame share one) instead of an arena of its own.
    wire::StructArena* arena = nullptr;
};

struct Encoded {
    std::vector<uint8_t> bytes;
    std::string error;  // empty on success
    explicit operator bool() const { return error.empty(); }
};

template <class T>
struct Decoded {
    std::shared_ptr<T> value;  // null on failure
    std::string error;
    explicit operator bool() const { return value != nullptr; }
};

Encoded encode(const TBase& value);

// Reads into `target`, which should be freshly created. On failure returns false with the
// reason in `error`; `target` then holds a partial read and is to be discarded.
bool decodeInto(TBase& target, ByteView bytes, std::string* error = nullptr, const DecodeLimits& limits = {});

// decode by class name is in protocol/Registry.h.

template <class T>
Decoded<T> decode(ByteView bytes, const DecodeLimits& limits = {}) {
    auto value = std::make_shared<T>();
    std::string error;
    if (!decodeInto(*value, bytes, &error, limits)) return {nullptr, std::move(error)};
    return {std::move(value), {}};
}

// Lower-case hex without separators, and back (whitespace between digits is allowed).
std::string toHex(ByteView bytes);
std::optional<std::vector<uint8_t>> fromHex(std::string_view text);

} // namespace protocol
