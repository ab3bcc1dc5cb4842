// The test server's flags: a rule that answers raises its flag for every later connection,
// and rules that ask for a flag up or down answer only then.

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
int sessionAnswered(std::uint16_t port, int type, const com::oru::data::ResponseProtocolManager& table) {
    auto request = std::make_shared<com::varn::messages::ServerRequest>();
    request->setType(static_cast<std::uint8_t>(type));
    request->setServer_id(2);
    std::vector<std::shared_ptr<RequestWrapper>> batch{std::make_shared<RequestWrapper>(4, request)};
    platform::lang::Md5 md5;
    com::varn::io::RequestFrameOptions options;
    options.digestKey = nettest::kKey;
    auto frame = com::varn::io::encodeRequestFrame(batch, options, md5);
    if (!frame) return -1;
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    socket.connect({asio::ip::make_address("127.0.0.1"), port});
    asio::write(socket, asio::buffer(*frame));
    std::uint8_t head[4];
    asio::read(socket, asio::buffer(head));
    const std::size_t length = (std::size_t{head[0]} << 24) | (std::size_t{head[1]} << 16) | (std::size_t{head[2]} << 8) | head[3];
    Bytes whole(head, head + 4);
    whole.resize(4 + length);
    asio::read(socket, asio::buffer(whole.data() + 4, length));
    auto decoded = com::varn::io::decodeResponseFrame(whole, table);
    if (!decoded || decoded.responses.empty()) return -1;
    auto* login = dynamic_cast<const com::varn::messages::LoginResponse*>(decoded.responses[0].response.get());
    return login ? login->SessionId() : -1;
}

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
}

}  // namespace
