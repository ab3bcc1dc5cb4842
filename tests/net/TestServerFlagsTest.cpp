// The test server's memory: a rule that answers raises its flag for every later connection,
// and rules that ask for a flag up or down answer only then; the values a rule keeps (from the
// request, added to, set) go into its own answer and every later one.

#include "NetTestSupport.h"

#include "net/RequestWrapper.h"
#include "platform/lang/Json.h"
#include "platform/lang/Md5.h"
#include "protocol/account/Session.h"
#include "testserver/TestServer.h"

#include <asio.hpp>
#include <gtest/gtest.h>

namespace {

using com::varn::io::Bytes;
using com::varn::io::RequestWrapper;

// Sends one server request on a connection of its own and gives the session id of the login
// answer, or -1 when no answer came.
int sessionAnswered(std::uint16_t port, int type, const com::oru::data::ResponseProtocolManager& table, int server = 2) {
    // The batch holds a single request wrapped under the number 4, the number the rules in these
    // scripts name in "on". The type and the server id are what the rules then match on or keep.
    auto request = std::make_shared<com::varn::messages::ServerRequest>();
    request->setType(static_cast<std::uint8_t>(type));
    request->setServer_id(server);
    std::vector<std::shared_ptr<RequestWrapper>> batch{std::make_shared<RequestWrapper>(4, request)};
    platform::lang::Md5 md5;
    com::varn::io::RequestFrameOptions options;
    // The digest is made with the same key the tests hand to TestServer, so both ends of the
    // connection agree on it.
    options.digestKey = nettest::kKey;
    auto frame = com::varn::io::encodeRequestFrame(batch, options, md5);
    if (!frame) return -1;
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    socket.connect({asio::ip::make_address("127.0.0.1"), port});
    asio::write(socket, asio::buffer(*frame));
    std::uint8_t head[4];
    asio::read(socket, asio::buffer(head));
    // The four head bytes are a big-endian count of the bytes that follow them: 00 00 01 02 gives
    // 258. Each byte is widened to size_t before its shift, so a high first byte does not run into
    // the sign bit of an int.
    const std::size_t length = (std::size_t{head[0]} << 24) | (std::size_t{head[1]} << 16) | (std::size_t{head[2]} << 8) | head[3];
    // The head stays in front of the body because decodeResponseFrame is given the frame as a
    // whole. The length leaves those four bytes out, hence 4 + length here and the read starting
    // at offset 4.
    Bytes whole(head, head + 4);
    whole.resize(4 + length);
    // The read waits until the whole body is there. A request that no rule answers is therefore
    // sent with sendOnly, which reads nothing.
    asio::read(socket, asio::buffer(whole.data() + 4, length));
    auto decoded = com::varn::io::decodeResponseFrame(whole, table);
    if (!decoded || decoded.responses.empty()) return -1;
    // Only the first response counts. One of another class makes the cast null, so it is reported
    // as -1 just like a frame that did not decode.
    auto* login = dynamic_cast<const com::varn::messages::LoginResponse*>(decoded.responses[0].response.get());
    return login ? login->SessionId() : -1;
}

// Sends one server request on a connection of its own and does not wait for an answer.
void sendOnly(std::uint16_t port, int type) {
    auto request = std::make_shared<com::varn::messages::ServerRequest>();
    request->setType(static_cast<std::uint8_t>(type));
    std::vector<std::shared_ptr<RequestWrapper>> batch{std::make_shared<RequestWrapper>(4, request)};
    platform::lang::Md5 md5;
    com::varn::io::RequestFrameOptions options;
    options.digestKey = nettest::kKey;
    auto frame = com::varn::io::encodeRequestFrame(batch, options, md5);
    // A fatal assertion needs a function that returns void, and it leaves only this helper: the
    // calling test runs on.
    ASSERT_TRUE(frame);
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    socket.connect({asio::ip::make_address("127.0.0.1"), port});
    // The socket closes as soon as the helper returns, perhaps before the server has handled the
    // frame, so a caller has to wait for the request to show up in the log.
    asio::write(socket, asio::buffer(*frame));
}

// Parses a script for tests in which it must be valid. Failures are recorded with EXPECT because
// the function returns a value; the check on json before the dereference keeps a syntax error from
// becoming a null access.
testserver::Script scriptOf(const char* text) {
    std::string error;
    auto json = platform::lang::parseJson(text, nullptr, &error);
    EXPECT_TRUE(json) << error;
    testserver::Script script;
    EXPECT_TRUE(json && testserver::parseScript(*json, script, &error)) << error;
    return script;
}

// Two rules match type 1 and differ only in what they ask of newRole, so the session id shows
// which one answered: 1 while the flag is down, 2 once it is up. Type 2 answers 7 and raises the
// flag.
TEST(TestServerFlags, ARuleThatAnsweredRaisesItsFlagForTheRulesThatAskForIt) {
    const char* text = R"({"rules": [
        {"on": 4, "fields": {"type": 1}, "when": "newRole",
         "send": [{"id": 5, "class": "com.varn.messages.LoginResponse", "fields": {"sessionId": 2}}]},
        {"on": 4, "fields": {"type": 1}, "unless": "newRole",
         "send": [{"id": 5, "class": "com.varn.messages.LoginResponse", "fields": {"sessionId": 1}}]},
        {"on": 4, "fields": {"type": 2}, "sets": "newRole",
         "send": [{"id": 5, "class": "com.varn.messages.LoginResponse", "fields": {"sessionId": 7}}]}
    ]})";
    std::string error;
    auto json = platform::lang::parseJson(text, nullptr, &error);
    ASSERT_TRUE(json) << error;
    testserver::Script script;
    ASSERT_TRUE(testserver::parseScript(*json, script, &error)) << error;
    testserver::TestServer server(std::move(script), nettest::kKey);
    com::oru::data::ResponseProtocolManager table;
    nettest::fillTable(table);

    EXPECT_EQ(sessionAnswered(server.port(), 1, table), 1) << "the flag starts down";
    EXPECT_EQ(sessionAnswered(server.port(), 1, table), 1) << "asking does not raise it";
    EXPECT_EQ(sessionAnswered(server.port(), 2, table), 7);
    EXPECT_EQ(sessionAnswered(server.port(), 1, table), 2) << "raised for a later connection";

    // The log tells a request a rule took from one that none did.
    sendOnly(server.port(), 3);
    // Four answered requests came before, so the one just sent is the fifth entry. Reading the log
    // without this wait could find only four and index past its end.
    ASSERT_TRUE(server.waitFor([&] { return server.requests().size() == 5; }));
    const auto log = server.requests();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(log[i].answered) << i;
    // Entry 4 is the type 3 request, which matches the fields of none of the three rules, yet it
    // is logged all the same.
    EXPECT_FALSE(log[4].answered);
    EXPECT_EQ(log[4].toJson()["answered"], false);
}

}  // namespace

// The session id of the answer is a value of the server: counted up by each answer of type 1,
// taken from the request's server id by type 2, set by type 3.
TEST(TestServerValues, ARuleKeepsItsValuesBeforeItAnswersAndLaterAnswersCarryThem) {
    // The last rule names no fields and so fits any type. Types 1 to 3 still get their own rules,
    // which stand before it; type 0 falls through to it and reads the value without changing it.
    testserver::TestServer server(scriptOf(R"({"values": {"session": 10}, "rules": [
        {"on": 4, "fields": {"type": 1}, "keep": {"session": {"add": 1}},
         "send": [{"id": 5, "class": "com.varn.messages.LoginResponse", "fields": {"sessionId": "${session}"}}]},
        {"on": 4, "fields": {"type": 2}, "keep": {"session": {"from": "server_id"}},
         "send": [{"id": 5, "class": "com.varn.messages.LoginResponse", "fields": {"sessionId": "${session}"}}]},
        {"on": 4, "fields": {"type": 3}, "keep": {"session": 40},
         "send": [{"id": 5, "class": "com.varn.messages.LoginResponse", "fields": {"sessionId": "${session}"}}]},
        {"on": 4, "send": [{"id": 5, "class": "com.varn.messages.LoginResponse", "fields": {"sessionId": "${session}"}}]}
    ]})"),
                                  nettest::kKey);
    com::oru::data::ResponseProtocolManager table;
    nettest::fillTable(table);

    EXPECT_EQ(sessionAnswered(server.port(), 0, table), 10) << "as the script starts";
    EXPECT_EQ(sessionAnswered(server.port(), 1, table), 11) << "the answer carries what its rule kept";
    EXPECT_EQ(sessionAnswered(server.port(), 1, table), 12);
    EXPECT_EQ(sessionAnswered(server.port(), 0, table), 12) << "kept for later connections";
    // Server id 7 differs from the helper's default of 2 and from the 12 held so far, so the
    // answer can only come from this request.
    EXPECT_EQ(sessionAnswered(server.port(), 2, table, 7), 7) << "echoes the request";
    EXPECT_EQ(sessionAnswered(server.port(), 3, table), 40);
    // Adding goes on from the value last set: 40 + 1.
    EXPECT_EQ(sessionAnswered(server.port(), 1, table), 41);
}

// A stage starts from its own values over the script's; the others stay as listed, and a stage the
// script does not name is refused rather than started from the listed values.
TEST(TestServerValues, AServerStartedForAStageAnswersFromThatStagesValues) {
    const char* text = R"({"values": {"session": 10, "serverName": "一区"},
        "stages": {"forge": {"session": 30}, "demo": {}},
        "rules": [{"on": 4, "fields": {"type": 1}, "keep": {"session": {"add": 1}},
                   "send": [{"id": 5, "class": "com.varn.messages.LoginResponse", "fields": {"sessionId": "${session}"}}]}]})";
    testserver::Script script = scriptOf(text);
    std::string error;
    // startStage changes the script's values in place, so it has to run before the server is built
    // from that script.
    ASSERT_TRUE(testserver::startStage(script, "forge", &error)) << error;
    EXPECT_EQ(script.values["serverName"], "一区");
    testserver::TestServer server(script, nettest::kKey);
    com::oru::data::ResponseProtocolManager table;
    nettest::fillTable(table);
    // 30 + 1 from the stage; the listed value would have given 11.
    EXPECT_EQ(sessionAnswered(server.port(), 1, table), 31) << "counted on from the stage's start";
    EXPECT_EQ(server.values().at("session"), 31);

    testserver::Script demo = scriptOf(text);
    // A stage with an empty object is still a named stage: it is accepted and leaves session at
    // 10.
    ASSERT_TRUE(testserver::startStage(demo, "demo", &error)) << error;
    EXPECT_EQ(demo.values["session"], 10);
    testserver::Script none = scriptOf(text);
    EXPECT_FALSE(testserver::startStage(none, "wheels", &error));
    EXPECT_NE(error.find("wheels"), std::string::npos) << error;
}

TEST(TestServerValues, AValueWithinATextIsItsTextAndAWholeMarkKeepsItsType) {
    testserver::ScriptFrame frame;
    // The fields cover a mark inside a text, a mark that is the whole text, two marks in one text,
    // and one nested in a list. "plain" holds near misses: a dollar without braces, an empty name,
    // and a name with a space before it.
    frame.responses.push_back({5, "com.varn.messages.LoginResponse",
                               platform::lang::Json::parse(R"({"leader": "队长：${roleName}", "level": "${level}",
                                  "line": "${roleName} Lv ${level}", "list": [{"name": "${roleName}"}],
                                  "plain": "$5 ${} ${ roleName}", "price": 20})"),
                               std::nullopt});
    // level is the number 18. As the whole of a field it stays a number, while in "line" it is
    // written into the text as "Lv 18". The near misses and the plain number 20 come out
    // unchanged.
    const auto out = testserver::withValues(frame, {{"roleName", "王建国"}, {"level", 18}});
    EXPECT_EQ(out.responses[0].fields, platform::lang::Json::parse(R"({"leader": "队长：王建国", "level": 18,
        "line": "王建国 Lv 18", "list": [{"name": "王建国"}], "plain": "$5 ${} ${ roleName}", "price": 20})"));
}

TEST(TestServerValues, AScriptThatUsesAValueItDoesNotListIsRefused) {
    struct Case {
        const char* script;
        // A piece of text the error has to contain, so that a script refused for some other reason
        // fails the case.
        const char* why;
    };
    // First come marks and kept names that are not listed, in rules and in pushes, then bad ways
    // to keep: adding to a text, adding a text, taking from something that is no field name. The
    // rest are values or stages of the wrong shape, and stage values that are unlisted or differ
    // in type from the listed one, such as "2" for 1.
    const Case cases[] = {
        {R"({"rules": [{"on": 4, "send": [{"id": 5, "fields": {"sessionId": "${session}"}}]}]})", "${session}"},
        {R"({"values": {"n": 1}, "pushes": [{"send": [{"id": 5, "fields": {"serverName": "区${server}"}}]}]})", "${server}"},
        {R"({"values": {"n": 1}, "rules": [{"on": 4, "keep": {"m": 2}}]})", "\"m\""},
        {R"({"values": {"name": "a"}, "rules": [{"on": 4, "keep": {"name": {"add": 1}}}]})", "add"},
        {R"({"values": {"n": 1}, "rules": [{"on": 4, "keep": {"n": {"add": "1"}}}]})", "add"},
        {R"({"values": {"n": 1}, "rules": [{"on": 4, "keep": {"n": {"from": 3}}}]})", "from"},
        {R"({"values": [1], "rules": []})", "values"},
        {R"({"values": {"n": 1}, "stages": [{"n": 2}]})", "stages"},
        {R"({"values": {"n": 1}, "stages": {"forge": 2}})", "forge"},
        {R"({"values": {"n": 1}, "stages": {"forge": {"m": 2}}})", "\"m\""},
        {R"({"values": {"n": 1}, "stages": {"forge": {"n": "2"}}})", "forge: n"},
        {R"({"values": {"name": "a"}, "stages": {"forge": {"name": 2}}})", "forge: name"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto json = platform::lang::parseJson(c.script, nullptr, &error);
        // Each case must be well-formed JSON, so that the refusal below comes from parseScript and
        // not from a slip in the text.
        ASSERT_TRUE(json) << c.script << ": " << error;
        testserver::Script script;
        EXPECT_FALSE(testserver::parseScript(*json, script, &error)) << c.script;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.script << ": " << error;
    }
}
