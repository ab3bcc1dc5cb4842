/*
 * Writes request and response frames and reads response frames back. The writers start with four
 * zero bytes, append the fields, and fill in the length once the size is known. Reading checks the
 * header, inflates a compressed body into a buffer of its own, then walks the messages, creating a
 * struct by id and decoding into it under limits shared by the frame. Failures are reported as an
 * empty optional or an error text, and a failed response frame keeps the messages decoded before
 * the failure.
 */
#include "net/FrameCodec.h"

#include "net/ResponseProtocolManager.h"
#include "net/Util.h"
#include "platform/core/Log.h"
#include "platform/lang/Md5.h"
#include "protocol/StructArena.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <limits>

namespace com::varn::io {

namespace {

void append(Bytes& out, std::span<const std::uint8_t> data) { out.insert(out.end(), data.begin(), data.end()); }

// Big-endian fields of a message header, read in place.
std::int16_t readI16(const std::uint8_t* b) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((b[0] << 8) | b[1]));
}
// Bytes are widened to unsigned before the shift, so a top byte of 0x80 or more does not overflow
// a signed int. 00 00 01 02 gives 258, and FF FF FF FF gives -1.
std::int32_t readI32(const std::uint8_t* b) {
    return static_cast<std::int32_t>((std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                                     (std::uint32_t{b[2]} << 8) | std::uint32_t{b[3]});
}

}  // namespace

std::string messageDigest(std::span<const std::uint8_t> body, std::string_view key, platform::lang::Md5& md5) {
    std::string text;
    text.reserve(body.size() * 3 + key.size());
    // Numbers are joined without padding or separator: bytes 1, 20, 255 with key "k" give the text
    // "120255k". Three digits per byte is the most, hence the reserve.
    for (std::uint8_t b : body) text += std::to_string(b);
    text.append(key);
    md5.update(text);
    return md5.finishHex(false);
}

std::optional<Bytes> encodeRequestFrame(std::span<const std::shared_ptr<RequestWrapper>> requests,
                                        const RequestFrameOptions& options, platform::lang::Md5& md5,
                                        std::string* error) {
    // The count travels in one byte, where 256 would be written as 0.
    if (requests.empty() || requests.size() > static_cast<std::size_t>(kMaxRequestsPerFrame)) {
        if (error) *error = "request count out of range";
        return std::nullopt;
    }
    Bytes frame(4, 0);
    append(frame, Util::int2ByteArray(options.sessionId));
    // Nothing in the frame marks whether filler is present, so the receiver has to know by other
    // means which layout to expect.
    if (options.filler) {
        int n = options.filler(100, 200);
        append(frame, Util::int2ByteArray(n));
        for (int i = 0; i < n; ++i) frame.push_back(static_cast<std::uint8_t>(options.filler(0, 9)));
    }
    frame.push_back(static_cast<std::uint8_t>(requests.size()));
    // One request that cannot be written discards the whole frame; no shortened frame is returned.
    for (const auto& rw : requests) {
        if (!rw || !rw->request) {
            if (error) *error = "empty request";
            return std::nullopt;
        }
        auto body = protocol::encode(*rw->request);
        if (!body) {
            if (error) *error = body.error;
            return std::nullopt;
        }
        append(frame, Util::short2ByteArray(rw->requestType));
        append(frame, Util::int2ByteArray(static_cast<std::int32_t>(body.bytes.size())));
        append(frame, body.bytes);
        // The body length written above leaves the digest out, so a reader has to step 32 bytes
        // past the body to reach the next message.
        std::string digest = messageDigest(body.bytes, options.digestKey, md5);
        frame.insert(frame.end(), digest.begin(), digest.end());
    }
    // One message with a 10-byte body and no filler makes 4 + 4 + 1 + 2 + 4 + 10 + 32 = 57 bytes,
    // and the length field says 53.
    auto length = Util::int2ByteArray(static_cast<std::int32_t>(frame.size() - 4));
    std::copy(length.begin(), length.end(), frame.begin());
    return frame;
}

std::optional<Bytes> gunzip(std::span<const std::uint8_t> data, std::size_t maxBytes, std::string* error) {
    z_stream zs{};
    // 15 is the largest window; adding 16 makes zlib expect a gzip wrapper and refuse a bare zlib
    // stream.
    if (inflateInit2(&zs, 15 + 16) != Z_OK) {
        if (error) *error = "gzip: cannot start";
        return std::nullopt;
    }
    // Error returns from here on go through this, because zs now owns memory that inflateEnd has
    // to release.
    auto fail = [&](const char* why) -> std::optional<Bytes> {
        inflateEnd(&zs);
        if (error) *error = why;
        return std::nullopt;
    };
    // The size trailer (the last four bytes, the size modulo 2^32) sizes the output at once. It
    // is only a hint: never more than the cap, nor more than deflate can expand the input to.
    constexpr std::size_t kMaxDeflateRatio = 1032;
    constexpr std::size_t kStep = 16384;
    std::size_t hint = 0;
    // 18 bytes are the gzip header (10) and trailer (8); anything shorter has no trailer to read.
    // Unlike the frame fields, the trailer is little-endian: 00 01 00 00 means 256.
    if (data.size() >= 18) {
        const std::uint8_t* t = data.data() + data.size() - 4;
        hint = static_cast<std::size_t>(t[0]) | static_cast<std::size_t>(t[1]) << 8 |
               static_cast<std::size_t>(t[2]) << 16 | static_cast<std::size_t>(t[3]) << 24;
    }
    // 100 input bytes that claim 4 GB reserve at most 103200 bytes. A hint of 0 falls back to one
    // step.
    hint = std::min({hint, maxBytes, data.size() * kMaxDeflateRatio});
    Bytes out(hint > 0 ? hint : std::min(maxBytes, kStep));
    std::size_t produced = 0;
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    for (;;) {
        if (produced == out.size()) {
            if (out.size() >= maxBytes) {
                // Full at the cap: one more byte of output is too much.
                std::uint8_t probe = 0;
                // A body of exactly maxBytes can fill the output before inflate has read the
                // trailer. The spare byte lets it finish, and if that byte gets written the body
                // is over the cap.
                zs.next_out = &probe;
                zs.avail_out = 1;
                const int rc = inflate(&zs, Z_NO_FLUSH);
                // Tested before the return code, so a stream that ends right on the extra byte is
                // still refused.
                if (zs.avail_out == 0) return fail("gzip: inflated body too large");
                if (rc == Z_STREAM_END) break;
                if (rc != Z_OK) return fail(rc == Z_BUF_ERROR ? "gzip: stream ends early" : "gzip: corrupt stream");
                if (zs.avail_in == 0) return fail("gzip: stream ends early");
                continue;
            }
            // Doubles, but grows by at least one step and stops at the cap: 1000 becomes 17384,
            // not 2000.
            out.resize(std::min(maxBytes, std::max(out.size() * 2, out.size() + kStep)));
        }
        // avail_out is a uInt, so a larger remainder is offered in several rounds.
        const std::size_t room = std::min<std::size_t>(out.size() - produced, std::numeric_limits<uInt>::max());
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(room);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        produced += room - zs.avail_out;
        if (rc == Z_STREAM_END) break;
        // There is room for output at this point, so Z_BUF_ERROR means the input ran out.
        if (rc != Z_OK) return fail(rc == Z_BUF_ERROR ? "gzip: stream ends early" : "gzip: corrupt stream");
        if (zs.avail_in == 0 && zs.avail_out > 0) return fail("gzip: stream ends early");
    }
    inflateEnd(&zs);
    // The hint may have been too large; the surplus is cut off here.
    out.resize(produced);
    return out;
}

Bytes gzip(std::span<const std::uint8_t> data) {
    z_stream zs{};
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound covers the worst case, so the single Z_FINISH call has room for the whole
    // stream and needs no loop.
    Bytes out(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

Bytes encodeResponseFrame(const std::vector<std::pair<std::int16_t, Bytes>>& messages, std::uint8_t zipFlag) {
    Bytes body;
    for (const auto& [id, bytes] : messages) {
        append(body, Util::short2ByteArray(id));
        append(body, Util::int2ByteArray(static_cast<std::int32_t>(bytes.size())));
        append(body, bytes);
    }
    // Compression covers the messages alone. The flag and count stay outside, where the decoder
    // reads them before it inflates.
    if (zipFlag != 0) body = gzip(body);
    Bytes frame(4, 0);
    frame.push_back(zipFlag);
    frame.push_back(static_cast<std::uint8_t>(messages.size()));
    append(frame, body);
    auto length = Util::int2ByteArray(static_cast<std::int32_t>(frame.size() - 4));
    std::copy(length.begin(), length.end(), frame.begin());
    return frame;
}

ResponseFrame decodeResponseFrame(std::span<const std::uint8_t> frame,
                                  const com::oru::data::ResponseProtocolManager& table,
                                  const ResponseDecodeOptions& options) {
    ResponseFrame result;
    // An ignored frame has no error and so converts to true; callers have to test ignored
    // separately. A frame of 5 bytes is an error instead.
    if (frame.size() <= 4) {
        result.ignored = true;
        return result;
    }
    if (frame.size() < 6) {
        result.error = "frame ends inside its header";
        return result;
    }
    const std::uint8_t zip = frame[4];
    const int count = frame[5];
    std::span<const std::uint8_t> body = frame.subspan(6);
    // Owns the inflated bytes that body then points into, so it has to outlive the message loop.
    Bytes inflated;
    if (zip != 0) {
        auto out = gunzip(body, options.maxInflatedBytes, &result.error);
        if (!out) return result;
        inflated = std::move(*out);
        body = inflated;
    }
    // One look at the table for the whole frame.
    const auto classes = table.snapshot();
    // One budget serves all messages of the frame, so many small messages cannot each use the full
    // allowance.
    protocol::DecodeBudget budget{options.maxFrameMemoryBytes};
    // The frame's structs, and the struct fields and containers inside them, are carved from shared chunks:
    // a response kept alone keeps its chunk.
    protocol::wire::StructArena arena;
    protocol::DecodeLimits limits = options.limits;
    limits.budget = &budget;
    limits.arena = &arena;
    std::size_t pos = 0;
    std::string error;
    // An int, because the minimum lies outside the 16-bit ids; the first message therefore looks
    // up its class.
    int lastId = std::numeric_limits<int>::min();  // no id yet
    const protocol::ClassEntry* lastClass = nullptr;
    for (int i = 0; i < count; ++i) {
        // pos never passes body.size(), so the subtraction cannot wrap. Comparing what is left
        // also avoids adding an unchecked length to pos.
        if (body.size() - pos < 6) {
            result.error = "message header runs past the end";
            return result;
        }
        const std::int16_t id = readI16(body.data() + pos);
        const std::int32_t length = readI32(body.data() + pos + 2);
        pos += 6;
        // Tested before the cast below, which would turn -1 into a huge size and report it as a
        // body past the end.
        if (length < 0) {
            result.error = "negative message length";
            return result;
        }
        if (static_cast<std::size_t>(length) > body.size() - pos) {
            result.error = "message body runs past the end";
            return result;
        }
        auto bytes = body.subspan(pos, static_cast<std::size_t>(length));
        pos += static_cast<std::size_t>(length);
        // pos is already behind the body here, so skipping a message leaves the walk aligned on
        // the next header.
        if (id == 1) continue;
        // A frame mostly repeats a few ids: the class of the last one is kept.
        if (id != lastId) {
            lastId = id;
            lastClass = classes->classOf(id);
        }
        // An entry without createIn, or no entry, falls back to InstanceProtocol on the same
        // snapshot.
        auto value = lastClass && lastClass->createIn ? lastClass->createIn(arena) : classes->InstanceProtocol(id, arena);
        // An unknown id costs just its own message; the ones after it are still read.
        if (!value) {
            if (options.debug) platform::Log::warning("QueueCache:::deserialize:::error:::type=" + std::to_string(id));
            continue;
        }
        // A body that fails to decode ends the frame, unlike an unknown id, and the error text
        // names the response.
        if (!protocol::decodeInto(*value, bytes, &error, limits)) {
            result.error = "response " + std::to_string(id) + ": " + error;
            return result;
        }
        // The wrapper is a plain value beside its struct: the struct's own count is the only one.
        if (result.responses.empty()) result.responses.reserve(static_cast<std::size_t>(count - i));
        result.responses.emplace_back(id, std::move(value));
    }
    return result;
}

}  // namespace com::varn::io
