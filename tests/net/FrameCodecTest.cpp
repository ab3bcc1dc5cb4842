// Both frame formats byte by byte, and the response decoder's malformed input.

#include "NetTestSupport.h"

#include "net/QueueCache.h"
#include "net/Util.h"
#include "platform/core/Log.h"
#include "platform/lang/Md5.h"
#include "protocol/account/Heartbeat.h"
#include "protocol/account/Session.h"

#include <gtest/gtest.h>

using namespace com::varn::io;

namespace {

// Each call builds a new struct with the same fields, so a test can queue one wrapper and encode a
// second one to get the body bytes it expects in the frame.
std::shared_ptr<RequestWrapper> loginRequest(const std::string& user) {
    auto r = std::make_shared<com::varn::messages::LoginRequest>();
    r->setType(3);
    r->setUserName(user);
    return std::make_shared<RequestWrapper>(5, r);
}

// The hex form of an MD5 digest is 32 characters long, which is the 32 in the offsets and sizes
// below.
std::string digestOfText(const std::string& text) {
    platform::lang::Md5 md5;
    md5.update(text);
    return md5.finishHex();
}

// Holds a queue that encodes with the test key and a fixed session id, so the expected bytes can
// be written out by hand.
class RequestFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetSettings settings;
        settings.digestKey = nettest::kKey;
        queue.applySettings(settings);
        // Four different bytes make the byte order visible: the id has to appear in the frame as
        // 1, 2, 3, 4.
        queue.setSessionId(0x01020304);
    }
    QueueCache queue;
};

// Pins the whole request layout: a four-byte length, the four-byte session id and a one-byte
// count, then for each message a two-byte id, a four-byte body length, the body and its digest.
TEST_F(RequestFrameTest, HeartbeatMessageIsIdOneWithStopByteAndDigestOfZeroPlusKey) {
    queue.Heartbeat();
    auto frame = queue.encode();
    ASSERT_TRUE(frame);
    // The first four zeros hold the place of the length. After the session id come count 1, id 1,
    // body length 1 and the single stop byte, 16 bytes in all before the digest.
    Bytes expected = {0, 0, 0, 0, 1, 2, 3, 4, 1, 0, 1, 0, 0, 0, 1, 0};
    // The digest covers the body bytes written as decimal text with the key appended, so a body of
    // one zero byte contributes just "0".
    std::string digest = digestOfText("0" + nettest::kKey);
    expected.insert(expected.end(), digest.begin(), digest.end());
    // The length field does not count its own four bytes: 16 + 32 bytes in the frame give 48 - 4 =
    // 44.
    auto len = Util::int2ByteArray(static_cast<std::int32_t>(expected.size() - 4));
    std::copy(len.begin(), len.end(), expected.begin());
    EXPECT_EQ(protocol::toHex(*frame), protocol::toHex(expected));
    EXPECT_FALSE(queue.encode()) << "the queue is empty afterwards";
}

// Walks the frame with a running offset, so each message is checked at the place where the one
// before it ended. A wrong size in the first message shows up as a wrong id in the second.
TEST_F(RequestFrameTest, TwoRequestsShareOneFrameInQueueOrder) {
    queue.sendRequest(loginRequest("liubei"), false);
    queue.Heartbeat();
    auto frame = queue.encode();
    ASSERT_TRUE(frame);
    const Bytes& f = *frame;
    EXPECT_EQ(Util::byteArray2Int(f.data()), static_cast<std::int32_t>(f.size() - 4));
    EXPECT_EQ(f[8], 2);
    Bytes body = protocol::encode(*loginRequest("liubei")->request).bytes;
    std::size_t pos = 9;
    EXPECT_EQ(Util::byteArray2Short(f.data() + pos), 5);
    // This has to be an ASSERT: the comparison of the body and the later offsets read as many
    // bytes as the expected body has.
    ASSERT_EQ(Util::byteArray2Int(f.data() + pos + 2), static_cast<std::int32_t>(body.size()));
    EXPECT_TRUE(std::equal(body.begin(), body.end(), f.begin() + static_cast<std::ptrdiff_t>(pos + 6)));
    // Bytes are joined without padding or separators, so 11, 0, 1 would become "1101". The digest
    // has to be built from exactly this text.
    std::string decimal;
    for (auto b : body) decimal += std::to_string(b);
    pos += 6 + body.size();
    EXPECT_EQ(std::string(f.begin() + static_cast<std::ptrdiff_t>(pos), f.begin() + static_cast<std::ptrdiff_t>(pos + 32)),
              digestOfText(decimal + nettest::kKey));
    pos += 32;
    EXPECT_EQ(Util::byteArray2Short(f.data() + pos), 1);
    EXPECT_EQ(Util::byteArray2Int(f.data() + pos + 2), 1);
    EXPECT_EQ(f[pos + 6], 0);
    // The heartbeat takes 6 + 1 + 32 = 39 bytes and must end exactly at the end of the frame, so
    // nothing may follow the last digest.
    EXPECT_EQ(pos + 6 + 1 + 32, f.size());
}

// With filler on, a four-byte n follows the session id at offset 8, then n filler bytes, and only
// then the count. The messages keep their usual form after it.
TEST_F(RequestFrameTest, ReviewModeFillerMovesTheCountByte) {
    queue.setAddRandData(true);
    // One frame shows only one value of n, so the check is repeated to see the range hold over
    // several frames.
    for (int round = 0; round < 20; ++round) {
        queue.Heartbeat();
        auto frame = queue.encode();
        ASSERT_TRUE(frame);
        const Bytes& f = *frame;
        const std::int32_t n = Util::byteArray2Int(f.data() + 8);
        // The bounds are asserted before n is used as an index into the frame below.
        ASSERT_GE(n, 100);
        ASSERT_LE(n, 200);
        // For n = 100 this is 12 + 100 + 1 + 39 = 152 bytes: header with n, filler, count byte and
        // one heartbeat.
        ASSERT_EQ(f.size(), static_cast<std::size_t>(12 + n + 1 + 6 + 1 + 32));
        for (int i = 0; i < n; ++i) ASSERT_LE(f[static_cast<std::size_t>(12 + i)], 9);
        EXPECT_EQ(f[static_cast<std::size_t>(12 + n)], 1) << "count byte at 12 + n";
        EXPECT_EQ(Util::byteArray2Int(f.data()), static_cast<std::int32_t>(f.size() - 4));
    }
}

// The count is a single byte, so one frame carries at most 255 messages. The other 300 - 255 = 45
// stay queued for the next encode().
TEST_F(RequestFrameTest, ThreeHundredRequestsGiveFramesOf255And45) {
    for (int i = 0; i < 300; ++i) queue.Heartbeat();
    auto first = queue.encode();
    auto second = queue.encode();
    ASSERT_TRUE(first && second);
    EXPECT_EQ((*first)[8], 255);
    EXPECT_EQ((*second)[8], 45);
    // A 9-byte header and 39 bytes for each heartbeat give 9 + 9945 = 9954.
    EXPECT_EQ(first->size(), 9u + 255u * 39u);
    EXPECT_FALSE(queue.encode());
}

// Decodes against the small table from fillTable, so which ids are known depends on that helper
// and not on the built-in rows.
class ResponseFrameTest : public ::testing::Test {
protected:
    void SetUp() override { nettest::fillTable(table); }
    ResponseFrame decode(const Bytes& frame) { return decodeResponseFrame(frame, table); }
    com::oru::data::ResponseProtocolManager table;
};

TEST_F(ResponseFrameTest, PlainAndGzipFramesGiveTheSameResponses) {
    std::vector<std::pair<std::int16_t, Bytes>> messages = {{27, nettest::warningBody("a")}, {27, nettest::warningBody("b")}};
    for (std::uint8_t flag : {0, 1, 2}) {
        SCOPED_TRACE(int(flag));
        Bytes frame = encodeResponseFrame(messages, flag);
        // Checked apart from the round trip: an encoder that wrote 0 for every flag would still
        // decode to the same responses.
        EXPECT_EQ(frame[4], flag);
        auto result = decode(frame);
        ASSERT_TRUE(result) << result.error;
        ASSERT_EQ(result.responses.size(), 2u);
        EXPECT_EQ(nettest::warningText(result.responses[0]), "a");
        EXPECT_EQ(nettest::warningText(result.responses[1]), "b");
        EXPECT_EQ(result.responses[0].responseType, 27);
    }
}

// A frame's structs are carved from shared chunks: a response kept alone outlives the frame and
// its neighbours, and one nobody keeps goes with the frame.
TEST_F(ResponseFrameTest, ResponsesKeptAloneOutliveTheFrame) {
    std::vector<std::pair<std::int16_t, Bytes>> messages;
    for (int i = 0; i < 250; ++i) {
        std::string text = "w";
        text += std::to_string(i);
        messages.emplace_back(27, nettest::warningBody(text));
    }
    // The encoded frame is a temporary that is gone after this statement, so nothing checked below
    // can still depend on its bytes.
    auto result = decode(encodeResponseFrame(messages, 1));
    ASSERT_TRUE(result) << result.error;
    ASSERT_EQ(result.responses.size(), 250u);
    // Copying the shared pointer gives this wrapper its own reference, which is what keeps the
    // struct alive once the list is cleared.
    ResponseWrapper first{27, result.responses[0].response};
    ResponseWrapper last{27, result.responses[249].response};
    // A weak pointer does not keep the struct alive, so its expiry after clear() shows that an
    // unkept response is really released even while others from the same frame live on.
    const std::weak_ptr<protocol::TBase> middle = result.responses[150].response;
    result.responses.clear();
    EXPECT_TRUE(middle.expired());
    EXPECT_EQ(nettest::warningText(first), "w0");
    EXPECT_EQ(nettest::warningText(last), "w249");
}

// Each response keeps its own id and struct in frame order whatever the count, skipped
// messages included, and a wrapper kept alone outlives the frame.
TEST_F(ResponseFrameTest, EveryResponseKeepsItsOwnWrapperInFrameOrder) {
    // The largest case sends 200 messages and one heartbeat answer, 201 in all, which still fits
    // the one-byte count.
    for (int n : {1, 2, 3, 5, 9, 17, 200}) {
        SCOPED_TRACE(n);
        std::vector<std::pair<std::int16_t, Bytes>> messages;
        for (int i = 0; i < n; ++i) {
            // Even places carry a warning with its own text and odd places an empty login
            // response. For n = 3 the frame holds w0, the heartbeat answer, a login and w2, and
            // the decoded ids are 27, 5, 27.
            if (i % 2 == 0)
                messages.emplace_back(27, nettest::warningBody("w" + std::to_string(i)));
            else
                messages.emplace_back(5, Bytes{0});
            if (i == 0) messages.emplace_back(1, Bytes{0});  // a heartbeat answer after the first
        }
        auto result = decode(encodeResponseFrame(messages));
        ASSERT_TRUE(result) << result.error;
        ASSERT_EQ(result.responses.size(), static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const auto& r = result.responses[static_cast<std::size_t>(i)];
            if (i % 2 == 0) {
                EXPECT_EQ(r.responseType, 27) << i;
                EXPECT_EQ(nettest::warningText(r), "w" + std::to_string(i));
            } else {
                EXPECT_EQ(r.responseType, 5) << i;
                EXPECT_EQ(std::string(r.response->className()), "com.varn.messages.LoginResponse");
            }
        }
        // Taken by value on purpose: references into the list would dangle after clear(). For n =
        // 1 both copies share the same response.
        const auto first = result.responses.front();
        const auto last = result.responses.back();
        result.responses.clear();
        EXPECT_EQ(nettest::warningText(first), "w0");
        EXPECT_EQ(last.responseType, (n - 1) % 2 == 0 ? 27 : 5);
        EXPECT_NE(last.response, nullptr);
    }
}

// Id 5 comes last so that the test also shows decoding goes on behind a dropped and a skipped
// message.
TEST_F(ResponseFrameTest, HeartbeatAnswerIsDroppedAndUnknownIdSkipped) {
    platform::LogCapture log;
    auto result = decode(encodeResponseFrame({{1, Bytes{0}}, {999, Bytes{0}}, {5, Bytes{0}}}));
    ASSERT_TRUE(result) << result.error;
    ASSERT_EQ(result.responses.size(), 1u);
    EXPECT_EQ(result.responses[0].responseType, 5);
    EXPECT_EQ(std::string(result.responses[0].response->className()), "com.varn.messages.LoginResponse");
    EXPECT_TRUE(log.contains("InstanceProtocol:::error="));
    EXPECT_TRUE(log.contains("/id=999"));
}

// A frame of four bytes is marked as ignored, while a complete header with count 0 is a successful
// result with no responses. Callers can tell the two apart only by the ignored flag.
TEST_F(ResponseFrameTest, ShortFramesAreIgnoredAndEmptyFramesRead) {
    EXPECT_TRUE(decode(Bytes{0, 0, 0, 0}).ignored);
    auto empty = decode(encodeResponseFrame({}));
    EXPECT_TRUE(empty);
    EXPECT_FALSE(empty.ignored) << "a count-0 frame still answers a heartbeat";
    EXPECT_TRUE(empty.responses.empty());
}

TEST_F(ResponseFrameTest, MalformedFramesAreErrorsThatKeepEarlierResponses) {
    const Bytes good = encodeResponseFrame({{27, nettest::warningBody("first")}});
    struct Case {
        const char* name;
        Bytes frame;
    };
    // Appends raw bytes behind one good message. The count at offset 5 is raised with them so that
    // the decoder goes on to read the tail as a further message.
    auto withTail = [&](Bytes tail, int count) {
        Bytes f = good;
        f[5] = static_cast<std::uint8_t>(count);
        f.insert(f.end(), tail.begin(), tail.end());
        return f;
    };
    Bytes corruptGzip = encodeResponseFrame({{27, nettest::warningBody("x")}}, 1);
    // Offset 16 is the six-byte frame header plus the ten-byte gzip header.
    corruptGzip[16] = 0xff;  // first deflate byte: a block of the reserved type
    Bytes cutGzip = encodeResponseFrame({{27, nettest::warningBody("x")}}, 1);
    // Gzip ends with a four-byte checksum and a four-byte size. Cutting six bytes leaves the
    // deflate data whole but only half of the checksum.
    cutGzip.resize(cutGzip.size() - 6);
    // In the tails, 50 is a body length with only two bytes left, ff ff ff fe is -2, and the body
    // 11, 0 starts a string field but stops in the middle of its field id. "Header cut" has five
    // bytes, one more than an ignored frame and one less than a header.
    const Case cases[] = {
        {"header cut", Bytes{0, 0, 0, 1, 0}},
        {"message header cut", withTail({0, 27, 0}, 2)},
        {"body runs past the end", withTail({0, 27, 0, 0, 0, 50, 1, 2}, 2)},
        {"negative length", withTail({0, 27, 0xff, 0xff, 0xff, 0xfe}, 2)},
        {"more messages than bytes", withTail({}, 9)},
        {"thrift read error", withTail({0, 27, 0, 0, 0, 2, 11, 0}, 2)},
        {"corrupt gzip", corruptGzip},
        {"cut gzip", cutGzip},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = decode(c.frame);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error.empty());
        // Selects the plain frames that had bytes appended. "More messages than bytes" has the
        // same size as the good frame, so for it only the error is checked.
        if (c.frame.size() > good.size() && c.frame[4] == 0) {
            ASSERT_EQ(result.responses.size(), 1u);
            EXPECT_EQ(nettest::warningText(result.responses[0]), "first");
        }
    }
}

// A list of n empty structs as field 1 of a response body: one wire byte per struct.
Bytes emptyStructList(std::uint32_t n) {
    // Type 0x0f is a list, 00 01 the field id and 0x0c the struct element type. The element count
    // follows in big-endian order, then one stop byte per struct and a last one for the outer
    // struct, n + 9 bytes in all.
    Bytes body = {0x0f, 0x00, 0x01, 0x0c};
    for (int shift = 24; shift >= 0; shift -= 8) body.push_back(static_cast<std::uint8_t>(n >> shift));
    body.insert(body.end(), n, 0);
    body.push_back(0);
    return body;
}

// Each message alone is within the caps; memory is bounded per frame.
TEST_F(ResponseFrameTest, DecodingIsBoundedByTheFrameMemoryBudget) {
    // The rows of fillTable have no id 11, and an unknown id is skipped without being decoded, so
    // the list response needs a table of its own.
    table.setRows(nettest::rows({{11, "com.varn.messages.GeneralListResponse"}, {27, "com.varn.messages.WarningResponse"}}));
    const Bytes million = emptyStructList(1000000);
    const Bytes tenThousand = emptyStructList(10000);
    const Bytes overCap = emptyStructList(static_cast<std::uint32_t>(kResponseLimits.maxContainerCount) + 1);
    // The container cap case gets a budget of 2^40 bytes so that only the cap can stop it. In the
    // last case 17,500,000 bytes hold 25,000 structs at 700 bytes each: two lists of 10,000 fit
    // and the third fails. A struct cost below about 583 or above 875 bytes would change that
    // result.
    const struct {
        const char* name;
        std::vector<std::pair<std::int16_t, Bytes>> messages;
        std::uint8_t zip;
        std::size_t budget;
        std::size_t decoded;  // responses read before the error, or all of them
        bool ok;
    } cases[] = {
        {"a million empty structs, gzip", {{11, million}}, 1, kMaxFrameMemoryBytes, 0, false},
        {"four of them in one frame", {{11, million}, {11, million}, {11, million}, {11, million}}, 1, kMaxFrameMemoryBytes, 0, false},
        {"over the response container cap", {{11, overCap}}, 1, std::size_t{1} << 40, 0, false},
        {"ten thousand, plain", {{27, nettest::warningBody("w")}, {11, tenThousand}}, 0, kMaxFrameMemoryBytes, 2, true},
        {"the budget is the frame's, not each message's", {{11, tenThousand}, {11, tenThousand}, {11, tenThousand}},
         0, 25000 * 700, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResponseDecodeOptions options;
        options.maxFrameMemoryBytes = c.budget;
        auto result = decodeResponseFrame(encodeResponseFrame(c.messages, c.zip), table, options);
        EXPECT_EQ(static_cast<bool>(result), c.ok) << result.error;
        EXPECT_EQ(result.responses.size(), c.decoded);
        if (!c.ok) {
            EXPECT_NE(result.error.find("response 11"), std::string::npos) << result.error;
        }
    }
}

// The limit is inclusive: 100000 bytes pass a limit of 100000 and fail one of 99999.
TEST(GzipTest, InflatedSizeIsCappedAtTheLimit) {
    Bytes zeros(100000, 0);
    Bytes packed = gzip(zeros);
    std::string error;
    EXPECT_TRUE(gunzip(packed, zeros.size(), &error));
    EXPECT_FALSE(gunzip(packed, zeros.size() - 1, &error));
    EXPECT_NE(error.find("too large"), std::string::npos);
}

}  // namespace
