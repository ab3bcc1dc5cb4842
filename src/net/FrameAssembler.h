#pragma once
// Cuts the received byte stream into response frames: each starts with a 4-byte big-endian
// length (frame size - 4). Up to three bytes of a split length are kept for the next read;
// a frame spanning reads is collected in one buffer allocated at its full size.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace com::varn::io {

class FrameAssembler {
public:
    enum class Result { Ok, Overlong, Stopped };
    // Called for every complete frame, in stream order; false stops the feed.
    using OnFrame = std::function<bool(std::span<const std::uint8_t> frame)>;

    explicit FrameAssembler(std::int32_t maxPackageLength) : m_max(maxPackageLength) {}

    // Overlong: a negative length or a frame longer than the limit; the caller resets and the
    // rest of the bytes are dropped.
    Result feed(std::span<const std::uint8_t> data, const OnFrame& onFrame);
    void clear();

    void setMaxPackageLength(std::int32_t max) { m_max = max; }
    // A frame is partly collected, or prefix bytes are kept.
    bool pending() const { return !isNewPackage || !cacheTinyData.empty(); }

private:
    std::int32_t m_max;
    bool isNewPackage = true;
    std::int64_t packageDataLength = 0;
    std::int64_t packageDataOffset = 0;
    std::vector<std::uint8_t> packageData;
    std::vector<std::uint8_t> cacheTinyData;
};

}  // namespace com::varn::io
