// Cutting the received stream into frames, wherever the reads split it.

#include "NetTestSupport.h"

#include "net/FrameAssembler.h"
#include "net/Util.h"

#include <gtest/gtest.h>

using namespace com::varn::io;

namespace {

// Feeds the stream to a new assembler in pieces and returns the frames it cut. The cuts are
// offsets from the start of the stream and must ascend, since cut - from is unsigned and would
// wrap. For cuts {3, 5} the pieces are bytes 0-2, 3-4 and the rest.
std::vector<Bytes> feedInPieces(const Bytes& stream, const std::vector<std::size_t>& cuts) {
    FrameAssembler assembler(kMaxPackageLength);
    std::vector<Bytes> frames;
    auto onFrame = [&](std::span<const std::uint8_t> f) {
        // The span only refers to the bytes, so they are copied to outlast the callback.
        frames.emplace_back(f.begin(), f.end());
        return true;
    };
    std::size_t from = 0;
    for (std::size_t cut : cuts) {
        EXPECT_EQ(assembler.feed(std::span(stream).subspan(from, cut - from), onFrame), FrameAssembler::Result::Ok);
        from = cut;
    }
    EXPECT_EQ(assembler.feed(std::span(stream).subspan(from), onFrame), FrameAssembler::Result::Ok);
    // After the last piece nothing may be left over, or a frame would have been cut too short.
    EXPECT_FALSE(assembler.pending());
    return frames;
}

TEST(FrameAssemblerTest, SameFramesWhereverTheStreamIsSplit) {
    // One message, none, and two messages: frames of different lengths, so a wrong boundary cannot
    // go unnoticed by chance.
    std::vector<Bytes> sent = {encodeResponseFrame({{27, nettest::warningBody("one")}}), encodeResponseFrame({}),
                               encodeResponseFrame({{27, nettest::warningBody("three")}, {5, Bytes{0}}}, 1)};
    Bytes stream;
    for (const auto& f : sent) stream.insert(stream.end(), f.begin(), f.end());
    EXPECT_EQ(feedInPieces(stream, {}), sent);
    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        ASSERT_EQ(feedInPieces(stream, {cut}), sent);
    }
    // Moves two one-byte reads along the stream in steps of three. With a = 1 the first three
    // bytes arrive one by one, which splits the four-byte length prefix.
    for (std::size_t a = 1; a + 2 < stream.size(); a += 3) {
        SCOPED_TRACE(a);
        ASSERT_EQ(feedInPieces(stream, {a, a + 1, a + 2}), sent) << "one-byte reads inside a prefix";
    }
}

// The limit applies to the whole frame, prefix included, while the prefix counts only what follows
// it; hence size - 4.
TEST(FrameAssemblerTest, FrameOfExactlyTheLimitIsAcceptedOneMoreIsNot) {
    for (std::int64_t size : {std::int64_t(kMaxPackageLength), std::int64_t(kMaxPackageLength) + 1}) {
        SCOPED_TRACE(size);
        FrameAssembler assembler(kMaxPackageLength);
        // Four bytes of prefix and two of the body, so the length is known while the frame is
        // still incomplete.
        Bytes head(6, 0);
        auto prefix = Util::int2ByteArray(static_cast<std::int32_t>(size - 4));
        std::copy(prefix.begin(), prefix.end(), head.begin());
        int frames = 0;
        auto onFrame = [&](std::span<const std::uint8_t> f) {
            EXPECT_EQ(static_cast<std::int64_t>(f.size()), size);
            ++frames;
            return true;
        };
        auto result = assembler.feed(head, onFrame);
        if (size > kMaxPackageLength) {
            EXPECT_EQ(result, FrameAssembler::Result::Overlong);
            // The overlong frame is refused on its first six bytes, before the rest of its body
            // has been received.
            continue;
        }
        ASSERT_EQ(result, FrameAssembler::Result::Ok);
        Bytes rest(static_cast<std::size_t>(size) - head.size(), 0);
        EXPECT_EQ(assembler.feed(rest, onFrame), FrameAssembler::Result::Ok);
        EXPECT_EQ(frames, 1);
    }
}

// A good frame, a bad length and another good frame arrive in one read. The first is delivered,
// the feed stops at the bad length, and the last frame is not delivered, so the count stays at 1.
TEST(FrameAssemblerTest, NegativeLengthStopsTheFeedAndDropsTheRest) {
    FrameAssembler assembler(kMaxPackageLength);
    Bytes stream = encodeResponseFrame({});
    // The top bit is set, so as a signed 32-bit length this is negative.
    Bytes bad = {0xff, 0xff, 0xff, 0xf0};
    stream.insert(stream.end(), bad.begin(), bad.end());
    Bytes after = encodeResponseFrame({});
    stream.insert(stream.end(), after.begin(), after.end());
    int frames = 0;
    EXPECT_EQ(assembler.feed(stream, [&](std::span<const std::uint8_t>) { return ++frames, true; }),
              FrameAssembler::Result::Overlong);
    EXPECT_EQ(frames, 1);
    // The bytes behind the bad length are discarded, not kept for a later feed.
    EXPECT_FALSE(assembler.pending());
}

}  // namespace
