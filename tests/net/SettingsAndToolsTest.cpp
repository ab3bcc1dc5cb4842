// The digest-key setting, the literal-address test and the frame commands of tkproto.

#include "NetTestSupport.h"

#include "net/NetSettings.h"
#include "net/QueueCache.h"
#include "net/Util.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

using namespace com::varn::io;

namespace {

// Checks the small parts around the connection: where the digest key comes from, how addresses and
// numbers are converted, and whether the command-line tool and the client produce the same bytes.
// The settings are applied in order, configuration first and command line second, and the later
// one wins. The tool is run as a real process through the shell, and its output is compared with
// what QueueCache encodes from the same key and session.
TEST(NetSettingsTest, CommandLineOverridesTheConfigurationAndIsRemoved) {
    NetSettings settings;
    settings.applyConfig({{"digestKey", "from-config-0001"}, {"other", "1"}});
    EXPECT_EQ(settings.digestKey, "from-config-0001");
    settings.applyConfig({{"other", "2"}});
    EXPECT_EQ(settings.digestKey, "from-config-0001") << "a file without the key changes nothing";

    std::vector<std::string> args = {"--headless", "--digest-key", "cli-key-00000001", "--seconds", "3"};
    ASSERT_TRUE(settings.applyCommandLine(args));
    EXPECT_EQ(settings.digestKey, "cli-key-00000001");
    // The option and its value are both taken out and the other arguments keep their order, so
    // later parsers never see the key.
    EXPECT_EQ(args, (std::vector<std::string>{"--headless", "--seconds", "3"}));
    args = {"--digest-key=abc"};
    ASSERT_TRUE(settings.applyCommandLine(args));
    EXPECT_EQ(settings.digestKey, "abc");
    EXPECT_TRUE(args.empty());
    args = {"--digest-key"};
    std::string error;
    EXPECT_FALSE(settings.applyCommandLine(args, &error));
    EXPECT_FALSE(error.empty());
}

TEST(UtilTest, LiteralAddressesAreDigitsBetweenDots) {
    struct Case {
        const char* address;
        bool literal;
    };
    // Neither the range nor the number of groups is checked, so 999.1 and 10 pass; an empty group
    // fails, which rules out 1..2 and 1.2. as well.
    for (const auto& c : {Case{"127.0.0.1", true}, Case{"10", true}, Case{"999.1", true}, Case{"", false},
                          Case{"1..2", false}, Case{"1.2.", false}, Case{"game.example", false}, Case{"::1", false}}) {
        EXPECT_EQ(Util::IsIp(c.address), c.literal) << c.address;
    }
    // Negative values show that the sign survives the trip; the byte order itself is not tested
    // here.
    EXPECT_EQ(Util::byteArray2Int(Util::int2ByteArray(-2).data()), -2);
    EXPECT_EQ(Util::byteArray2Short(Util::short2ByteArray(-300).data()), -300);
}

// Returns what the command prints on standard output, or an empty string if it cannot be started.
// The exit status is dropped, so a caller that needs it has the shell print it.
std::string run(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    pclose(pipe);
    return out;
}

TEST(TkprotoFrames, EncodesRequestFramesAndDecodesResponseFrames) {
    // The session 16909060 is 0x01020304: four different bytes, so a swapped byte order would show
    // in the frame.
    const std::string tool = TKPROTO_PATH;
    std::string hex = run(tool + " frame-encode --session 16909060 --key " + nettest::kKey +
                          " '[{\"id\":1,\"class\":\"com.palomint.wr.framework.messages.HeartBeatRequest\"}]'");
    QueueCache queue;
    NetSettings settings;
    settings.digestKey = nettest::kKey;
    queue.applySettings(settings);
    queue.setSessionId(16909060);
    queue.Heartbeat();
    EXPECT_EQ(hex, protocol::toHex(*queue.encode()) + "\n") << "the same codec as the client";

    Bytes frame = encodeResponseFrame({{1, Bytes{0}}, {999, Bytes{0}}, {27, nettest::warningBody("hi")}}, 1);
    std::string json = run(tool + " frame-decode " + protocol::toHex(frame) + " 2>/dev/null");
    auto parsed = platform::lang::parseJson(json);
    ASSERT_TRUE(parsed) << json;
    // Three messages went in and one comes out: only 27 is listed.
    ASSERT_EQ(parsed->size(), 1u);
    EXPECT_EQ((*parsed)[0]["id"], 27);
    EXPECT_EQ((*parsed)[0]["class"], "com.varn.messages.WarningResponse");
    EXPECT_EQ((*parsed)[0]["fields"]["warningContent"], "hi");
    EXPECT_EQ(run(tool + " frame-decode 0000000300 2>&1; echo rc=$?").find("rc=0"), std::string::npos)
        << "a truncated frame is an error";
}

}  // namespace
