/*
 * Turns one struct into bytes and back, and bytes into hex text and back. The struct does its own
 * field work through writeTo and readFrom; these functions set up the writer or reader and turn
 * exceptions into error text.
 */
#include "protocol/Codec.h"
#include "protocol/FieldCodec.h"

#include <exception>
#include <limits>
#include <new>

namespace protocol {

Encoded encode(const TBase& value) {
    Encoded result;
    try {
        wire::Writer writer(result.bytes);
        value.writeTo(writer);
    } catch (const std::exception& e) {
        // The writer fills result.bytes directly, so a failure midway leaves a partial encoding
        // that must be dropped.
        result.bytes.clear();
        result.error = std::string("cannot encode ") + std::string(value.className()) + ": " + e.what();
    }
    return result;
}

bool decodeInto(TBase& target, ByteView bytes, std::string* error, const DecodeLimits& limits) {
    auto fail = [&](const std::string& why) {
        if (error) *error = std::string("cannot decode ") + std::string(target.className()) + ": " + why;
        return false;
    };
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return fail("input too large");
    try {
        DecodeBudget own{limits.maxMemoryBytes};
        // A shared budget is passed by reference, so what this decode uses is gone for the next
        // one; otherwise the local budget lasts for this call.
        wire::Reader reader(bytes, limits, limits.budget ? *limits.budget : own);
        target.readFrom(reader);
        return true;
    } catch (const std::bad_alloc&) {
        return fail("out of memory");
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

std::string toHex(ByteView bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0f];
    }
    return out;
}

std::optional<std::vector<uint8_t>> fromHex(std::string_view text) {
    std::vector<uint8_t> out;
    // -1 means no half byte is waiting. "3 F" stores 3, skips the space, then pushes 3 << 4 | 15 =
    // 63.
    int high = -1;
    for (char c : text) {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        else
            return std::nullopt;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<uint8_t>(high << 4 | v));
            high = -1;
        }
    }
    // An odd number of digits is refused; empty text gives an empty vector, not nullopt.
    if (high >= 0) return std::nullopt;
    return out;
}

} // namespace protocol
