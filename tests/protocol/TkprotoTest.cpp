// tkproto as a user runs it: output, exit status and the one error line.

#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>

#include <unistd.h>

#include <gtest/gtest.h>

#include "protocol/Registry.h"

namespace {

// The status is the exit code of tkproto, or -1 when it did not exit by itself or the pipe could
// not be opened.
struct Run {
    int status;
    std::string out;
};

// Arguments are fixed test strings, quoted for the shell; stderr is folded into the output.
Run tkproto(const std::string& args, const std::string& input = "") {
    std::string command = std::string("'") + TKPROTO_PATH + "' " + args + " 2>&1";
    // printf '%s' passes the input on without adding a newline, and the input must hold no single
    // quote, since it is wrapped in them. The shell reports the status of the last command in a
    // pipeline, which stays tkproto. Without input, /dev/null gives an immediate end of file, so a
    // command that reads stdin cannot hang the test.
    if (!input.empty()) command = "printf '%s' '" + input + "' | " + command;
    else command += " </dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 4096> buf{};
    while (pipe) {
        size_t n = fread(buf.data(), 1, buf.size(), pipe);
        if (n == 0) break;
        out.append(buf.data(), n);
    }
    int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(Tkproto, ListsEveryRegisteredClass) {
    auto r = tkproto("classes");
    EXPECT_EQ(r.status, 0);
    std::string expected;
    // The whole output is compared, so the listing must follow the order of the registry with one
    // name on each line.
    for (const auto& entry : protocol::registeredClasses()) expected += std::string(entry.name) + "\n";
    EXPECT_EQ(r.out, expected);
}

class TkprotoOnAClass : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running and returns at once, so front() is
        // never called on an empty table.
        if (protocol::registeredClasses().empty()) GTEST_SKIP() << "no IDL classes";
        // Any class with a field shows the encode/decode path; an empty one is fine too.
        name = std::string(protocol::registeredClasses().front().name);
    }
    std::string name;
};

TEST_F(TkprotoOnAClass, EncodeDecodeAndText) {
    // An empty object sets no field, so whatever class comes first, its encoding is the single
    // stop byte 00.
    auto enc = tkproto("encode " + name + " '{}'");
    EXPECT_EQ(enc.status, 0);
    EXPECT_EQ(enc.out, "00\n");
    auto fromStdin = tkproto("encode " + name, "{}");
    EXPECT_EQ(fromStdin.out, "00\n");
    // Decoding ends at the stop byte, and the ffff after it is ignored.
    auto dec = tkproto("decode " + name + " 00ffff");
    EXPECT_EQ(dec.status, 0);
    EXPECT_EQ(dec.out, "{}\n");
    std::string file = ::testing::TempDir() + "tkproto_body_" + std::to_string(::getpid()) + ".bin";
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // The file holds one raw zero byte, not the two characters "00": the @ form takes binary
        // content where the plain argument takes hex.
        std::fputc(0, f);
        std::fclose(f);
    }
    auto fromFile = tkproto("decode " + name + " @" + file);
    EXPECT_EQ(fromFile.status, 0);
    EXPECT_EQ(fromFile.out, "{}\n");
    std::remove(file.c_str());
    auto text = tkproto("text " + name + " '{}'");
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("("), std::string::npos);
}

TEST(Tkproto, LoginRequestBytesAndMaskedText) {
    const std::string login = "com.varn.messages.LoginRequest";
    if (!protocol::createStruct(login)) GTEST_SKIP() << "LoginRequest is not in the IDL yet";
    EXPECT_EQ(tkproto("encode " + login + " '{\"type\":3}'").out, "0300010300\n");
    // The bytes read as 03 0001 03, a byte field 1 with value 3, and then the stop 00. The rest,
    // 0b0002, looks like the header of a text field 2, but it lies behind the stop and must not be
    // read.
    EXPECT_EQ(tkproto("decode " + login + " 03000103000b0002").out, "{\"type\":3}\n");
    auto text = tkproto("text " + login, R"({"type":254,"userName":"u","password":"pw-secret"})");
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("LoginRequest(Type: 254,UserName: u,Password: "), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("pw-secret"), std::string::npos) << text.out;
}

TEST_F(TkprotoOnAClass, ErrorsAreOneLineAndExitOne) {
    // The case 0b00 breaks off inside a field header: a type byte is followed by only one of the
    // two bytes of the field id. The case zz is not hex at all.
    const std::string cases[] = {
        "encode no.such.Class '{}'",
        "encode " + name + " '{not json'",
        "encode " + name + " '{\"no_such_field_here\":1}'",
        "decode " + name + " 0b00",
        "decode " + name + " zz",
        "decode " + name + " @/nonexistent/file",
        "frobnicate",
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args);
        auto r = tkproto(args);
        EXPECT_EQ(r.status, 1);
        // This has to come first: for an empty output, find gives npos and size() - 1 wraps round
        // to the same value, so the one-line check below would pass.
        ASSERT_FALSE(r.out.empty());
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
        EXPECT_EQ(r.out.rfind("tkproto: ", 0), 0u) << r.out;
    }
}

} // namespace
