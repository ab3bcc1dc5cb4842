/*
 * Cuts reads of any size into whole frames with a loop that is either at a frame boundary
 * (isNewPackage) or filling packageData for a frame begun in an earlier read. Frames that lie
 * whole in the current bytes are handed on as views, without a copy into packageData. State
 * carries over between feed calls, so clear() has to come before bytes of a new stream.
 */
#include "net/FrameAssembler.h"

#include "net/Util.h"

#include <cstring>

namespace com::varn::io {

void FrameAssembler::clear() {
    isNewPackage = true;
    packageDataLength = 0;
    packageDataOffset = 0;
    packageData = {};
    cacheTinyData.clear();
}

FrameAssembler::Result FrameAssembler::feed(std::span<const std::uint8_t> data, const OnFrame& onFrame) {
    std::vector<std::uint8_t> joined;
    std::span<const std::uint8_t> bytes = data;
    if (!cacheTinyData.empty()) {
        // Kept prefix bytes go in front of the new ones, so a length split 2 + 2 is read as one.
        // The loop reads from joined through bytes, which is why joined lives for the whole call.
        joined = std::move(cacheTinyData);
        cacheTinyData.clear();
        joined.insert(joined.end(), data.begin(), data.end());
        bytes = joined;
    }
    std::size_t pos = 0;
    while (true) {
        const std::size_t available = bytes.size() - pos;
        if (!isNewPackage) {
            const auto missing = static_cast<std::size_t>(packageDataLength - packageDataOffset);
            const std::size_t take = available < missing ? available : missing;
            std::memcpy(packageData.data() + packageDataOffset, bytes.data() + pos, take);
            packageDataOffset += static_cast<std::int64_t>(take);
            pos += take;
            if (take < missing) return Result::Ok;
            // The state returns to a frame boundary before the callback runs, and the frame is
            // held in a local, so clear() inside the callback does not destroy it.
            isNewPackage = true;
            packageDataOffset = 0;
            std::vector<std::uint8_t> frame = std::move(packageData);
            packageData = {};
            if (!onFrame(frame)) return Result::Stopped;
            continue;
        }
        if (available == 0) return Result::Ok;
        if (available < 4) {
            cacheTinyData.assign(bytes.begin() + static_cast<std::ptrdiff_t>(pos), bytes.end());
            return Result::Ok;
        }
        const std::int32_t prefix = Util::byteArray2Int(bytes.data() + pos);
        // Widened to 64 bits first, since a prefix near the 32-bit maximum would overflow on + 4.
        // A prefix of 10 means a frame of 14 bytes.
        const std::int64_t length = static_cast<std::int64_t>(prefix) + 4;
        if (prefix < 0 || length > m_max) {
            clear();
            return Result::Overlong;
        }
        packageDataLength = length;
        if (available >= static_cast<std::size_t>(length)) {
            auto frame = bytes.subspan(pos, static_cast<std::size_t>(length));
            pos += static_cast<std::size_t>(length);
            if (!onFrame(frame)) return Result::Stopped;
            continue;
        }
        // With a prefix of 10 and 6 bytes at hand, the buffer gets 14 bytes, the offset becomes 6
        // and the next read has 8 to fill.
        packageData.assign(static_cast<std::size_t>(length), 0);
        std::memcpy(packageData.data(), bytes.data() + pos, available);
        packageDataOffset = static_cast<std::int64_t>(available);
        isNewPackage = false;
        return Result::Ok;
    }
}

}  // namespace com::varn::io
