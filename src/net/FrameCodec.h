#pragma once
// Both frame formats of the game protocol.
//
// Request frame: length (4, frame size - 4), session id (4), [filler length n (4), n filler
// bytes 0..9], count (1), then per message: id (2), body length (4), body (a bare Thrift
// struct), digest (32 lower-case hex characters: MD5 of the body bytes written as unsigned
// decimal numbers, followed by the digest key).
// Response frame: length (4), zip flag (1, non-zero = gzip body), count (1), body of count
// messages: id (2), body length (4), body. All integers big-endian.

#include "net/RequestWrapper.h"
#include "protocol/Codec.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::lang {
class Md5;
}

namespace com::oru::data {
class ResponseProtocolManager;
}

namespace com::varn::io {

using Bytes = std::vector<std::uint8_t>;

// Largest response frame accepted, its length prefix included; also the cap on the
// inflated size of a compressed body.
inline constexpr std::int32_t kMaxPackageLength = 33554432;
inline constexpr int kMaxRequestsPerFrame = 255;

// The digest text of one body: its bytes in decimal, then the key; 32 hex characters.
std::string messageDigest(std::span<const std::uint8_t> body, std::string_view key, platform::lang::Md5& md5);

struct RequestFrameOptions {
    std::int32_t sessionId = 0;
    std::string_view digestKey;
    // Review-mode filler: returns a number in [lo, hi]. Empty: no filler.
    std::function<int(int lo, int hi)> filler;
};

// One request frame of the given requests (at most 255; the caller splits). A struct that
// cannot be written gives nothing, with the reason in error.
std::optional<Bytes> encodeRequestFrame(std::span<const std::shared_ptr<RequestWrapper>> requests,
                                        const RequestFrameOptions& options, platform::lang::Md5& md5,
                                        std::string* error = nullptr);

struct ResponseFrame {
    bool ignored = false;  // 4 bytes or fewer: nothing to read, no heartbeat answer
    std::vector<ResponseWrapper> responses;  // in frame order, up to a failure
    std::string error;  // empty when the whole frame was read
    explicit operator bool() const { return error.empty(); }
};

// Caps fit for responses: no answer of the game holds lists near these sizes.
inline constexpr protocol::DecodeLimits kResponseLimits{4 * 1024 * 1024, 100000, protocol::kMaxNesting};
// What the messages of one frame may build together, in estimated bytes of memory. A list of
// empty structs costs one byte each on the wire and a whole struct in memory.
inline constexpr std::size_t kMaxFrameMemoryBytes = std::size_t{128} * 1024 * 1024;

struct ResponseDecodeOptions {
    protocol::DecodeLimits limits = kResponseLimits;  // its budget is the frame's, set per frame
    std::size_t maxFrameMemoryBytes = kMaxFrameMemoryBytes;
    std::size_t maxInflatedBytes = static_cast<std::size_t>(kMaxPackageLength);
    bool debug = false;  // writes the unknown-id line
};

// Reads one complete response frame (prefix included). Heartbeat answers (id 1) are dropped,
// ids the table cannot make a struct for are skipped.
ResponseFrame decodeResponseFrame(std::span<const std::uint8_t> frame,
                                  const com::oru::data::ResponseProtocolManager& table,
                                  const ResponseDecodeOptions& options = {});

// The gzip stream inflated, refusing more than maxBytes of output.
std::optional<Bytes> gunzip(std::span<const std::uint8_t> data, std::size_t maxBytes, std::string* error = nullptr);
// One gzip stream of the data (the test server and tools send compressed frames).
Bytes gzip(std::span<const std::uint8_t> data);

// A response frame of the given messages (id, Thrift body), plain or compressed with the
// given flag. Used by the test server and tools; count and lengths must fit their fields.
Bytes encodeResponseFrame(const std::vector<std::pair<std::int16_t, Bytes>>& messages, std::uint8_t zipFlag = 0);

}  // namespace com::varn::io
