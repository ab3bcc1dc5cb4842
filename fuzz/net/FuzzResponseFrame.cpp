// The response-frame road: the byte stream cut into frames by the assembler (fed whole and
// fed in two pieces, which must give the same frames), each frame's layout, gzip or plain
// bodies, and each message decoded under the frame's memory budget.
//
// Input: mode byte, split byte, then either the raw stream (mode bit 0 clear) or a frame body
// that is wrapped into a frame here, gzip-compressed when mode bit 1 is set.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "net/FrameAssembler.h"
#include "net/FrameCodec.h"
#include "net/ResponseProtocolManager.h"
#include "net/Util.h"
#include "platform/core/Log.h"

namespace {

using com::varn::io::Bytes;

// A few rows of the login road and the lists that amplify most.
const com::oru::data::ResponseProtocolManager& table() {
    static const auto* manager = [] {
        auto* m = new com::oru::data::ResponseProtocolManager();
        auto items = std::make_shared<std::vector<std::shared_ptr<com::oru::data::ResponseItem>>>();
        const std::pair<int, const char*> rows[] = {
            {2, "com.varn.messages.ServerResponse"},       {3, "com.varn.messages.ServerListResponse"},
            {4, "com.varn.messages.AccountResponse"},      {5, "com.varn.messages.LoginResponse"},
            {6, "com.varn.messages.EnterGameResponse"},    {10, "com.varn.messages.GeneralResponse"},
            {11, "com.varn.messages.GeneralListResponse"}, {27, "com.varn.messages.WarningResponse"},
            {35, "com.varn.messages.ConfirmmationResponse"},
        };
        for (const auto& [id, cls] : rows) {
            auto row = std::make_shared<com::oru::data::ResponseItem>();
            row->setId(id);
            row->setClsName(cls);
            items->push_back(row);
        }
        auto list = std::make_shared<com::oru::data::ResponseItemList>();
        list->setItems(items);
        m->setRows(list);
        return m;
    }();
    return *manager;
}

// Small caps keep every input fast; the paths are those of the real caps.
com::varn::io::ResponseDecodeOptions options() {
    com::varn::io::ResponseDecodeOptions o;
    o.maxFrameMemoryBytes = 1 << 20;
    o.maxInflatedBytes = 1 << 20;
    return o;
}

constexpr std::int32_t kMaxFrame = 1 << 20;

std::vector<Bytes> assemble(std::span<const std::uint8_t> stream, std::size_t split, bool& overlong) {
    com::varn::io::FrameAssembler assembler(kMaxFrame);
    std::vector<Bytes> frames;
    auto onFrame = [&](std::span<const std::uint8_t> f) {
        frames.emplace_back(f.begin(), f.end());
        return true;
    };
    overlong = false;
    if (split > stream.size()) split = stream.size();
    using Result = com::varn::io::FrameAssembler::Result;
    if (assembler.feed(stream.first(split), onFrame) == Result::Overlong) {
        overlong = true;
        return frames;
    }
    if (assembler.feed(stream.subspan(split), onFrame) == Result::Overlong) overlong = true;
    return frames;
}

}  // namespace

// Unknown ids cost one log line each: the console is off, the paths run as in the client.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto kOptions = options();
    if (size < 2) return 0;
    const std::uint8_t mode = data[0];
    const std::size_t split = data[1] * (size / 256 + 1);
    std::span<const std::uint8_t> rest(data + 2, size - 2);

    Bytes stream;
    if (mode & 1) {
        // rest: count byte, then the body of the messages
        Bytes body;
        if (!rest.empty()) body.assign(rest.begin() + 1, rest.end());
        if (mode & 2) body = com::varn::io::gzip(body);
        stream.resize(4);
        stream.push_back((mode & 2) ? 1 : 0);
        stream.push_back(rest.empty() ? 0 : rest[0]);
        stream.insert(stream.end(), body.begin(), body.end());
        const auto length = com::varn::io::Util::int2ByteArray(static_cast<std::int32_t>(stream.size() - 4));
        std::copy(length.begin(), length.end(), stream.begin());
    } else {
        stream.assign(rest.begin(), rest.end());
    }

    bool overlongWhole = false;
    bool overlongSplit = false;
    const auto whole = assemble(stream, stream.size(), overlongWhole);
    const auto pieces = assemble(stream, split, overlongSplit);
    // The pieces a stream arrives in never change the frames cut from it.
    if (overlongWhole != overlongSplit || whole != pieces) std::abort();

    for (const auto& frame : whole) {
        if (frame.size() > static_cast<std::size_t>(kMaxFrame)) std::abort();
        auto result = com::varn::io::decodeResponseFrame(frame, table(), kOptions);
        if (!result && result.error.empty()) std::abort();
        for (const auto& r : result.responses)
            if (!r.response) std::abort();
    }
    return 0;
}
