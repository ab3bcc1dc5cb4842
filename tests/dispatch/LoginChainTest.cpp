// The login chain against two local servers on loopback: the login server answers the login,
// the client moves to the game server it names, enters the game and asks for the bag. The
// socket worker runs on the test's clock; its passes are driven by hand.

#include "DispatchFixture.h"

#include "net/NetTestSupport.h"
#include "platform/lang/Json.h"

#include <atomic>

namespace tk::test {
namespace {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::io::RequestFactory;
using com::varn::io::SocketClient;
namespace msg = com::varn::messages;

// Must equal the sessionId written out as digits in kLoginScript, since a raw string cannot take
// the constant. The first test also searches the log for these digits.
constexpr std::int32_t kSession = 918273645;
constexpr int kLoginScreen = 50101;

// The checks are EXPECT because ASSERT returns without a value and so cannot stand in a function
// with a result.
testserver::Script script(const std::string& json) {
    testserver::Script s;
    std::string error;
    auto parsed = platform::lang::parseJson(json);
    EXPECT_TRUE(parsed.has_value());
    EXPECT_TRUE(testserver::parseScript(parsed.value(), s, &error)) << error;
    return s;
}

// Request 5 is answered by one frame holding messages 4, 3 and 5 in that order, so the account and
// the server list come before the login answer. serverId 7 is the id chooseServer gives its entry.
const std::string kLoginScript = R"({"rules": [{"on": 5, "frames": [{"zip": 0, "send": [
    {"id": 4, "class": "com.varn.messages.AccountResponse", "fields": {"userName": "liubei", "password": "pw-7731", "respType": 0}},
    {"id": 3, "class": "com.varn.messages.ServerListResponse", "fields": {"resType": 0}},
    {"id": 5, "class": "com.varn.messages.LoginResponse", "fields": {"serverId": 7, "sessionId": 918273645}}]}]}]})";

// Answers request 6 only when its type is 0. The values differ so that each can be followed into
// its cache: clan 2 into tempCountryId, opration_id 120 into lastestGuideId. This frame has zip 1
// and the login frame 0, so both settings are used.
const std::string kGameScript = R"({"rules": [{"on": 6, "fields": {"type": 0}, "frames": [{"zip": 1, "send": [
    {"id": 6, "class": "com.varn.messages.EnterGameResponse", "fields": {"ui_id": 3, "opration_id": 120,
      "player": {"user_id": 1001, "account_id": 55, "clan": 2, "userName": "赵云", "gold": 30,
                 "playerResources": {"food": 500}, "playerAttribute": {"tfNum": 4}}}}]}]}]})";

// Fixture with a real SocketClient on the base fixture's queue. Time is the ticks counter, and
// pass() is what moves it, so a test decides how far the client's time runs. The servers are
// locals of each test.
class LoginChainTest : public DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        // Lists just the ids the scripts in this suite send; a script that answers with another id
        // needs its row here.
        table.setRows(nettest::rows({{3, "com.varn.messages.ServerListResponse"},
                                     {4, "com.varn.messages.AccountResponse"},
                                     {5, "com.varn.messages.LoginResponse"},
                                     {6, "com.varn.messages.EnterGameResponse"}}));
        queue.setResponseTable(&table);
        com::varn::io::SocketClientOptions options;
        options.clock = [this] { return now(); };
        options.manualWorker = true;
        client = std::make_unique<SocketClient>(queue, options);
        ResponseParser::connection.install(client.get());
        ResponseParser::requestQueue.install(&queue);
        start();
    }
    void TearDown() override {
        // quietClient goes back in before client is destroyed, or the connection would point to a
        // deleted client during the base TearDown.
        ResponseParser::connection.install(quietClient.get());
        ResponseParser::requestQueue.install(&queue);
        client.reset();
        DispatchTest::TearDown();
    }

    double now() const { return static_cast<double>(ticks.load()) * 0.1; }

    // One worker pass and the I/O it started, then one frame of the app (the dispatcher drains).
    void pass() {
        // The clock moves first, so the worker pass already sees the new time: tick 1001 reads as
        // 100.1 s.
        ++ticks;
        client->runPass();
        // A failed ASSERT leaves pass() alone: this drain is skipped, but a loop in runUntil goes
        // on.
        ASSERT_TRUE(nettest::eventually(
            [&] { return !client->IsConnecting() && !client->IsSending() && !client->IsReceiving(); }));
        drain();
    }
    // Passes until pred holds or `seconds` of test time went by. After each pass the loopback
    // I/O gets a bounded moment to land, so test time does not run ahead of the servers.
    bool runUntil(const std::function<bool()>& pred, double seconds = 20.0) {
        // These are test seconds. At 0.1 s a pass, the default 20 gives about 200 passes and 0.5
        // about 5.
        const double end = now() + seconds;
        while (now() < end) {
            pass();
            // The 20 ms are real time. A pred that is always false makes the whole call a plain
            // wait, which tests use to let late traffic show up.
            if (nettest::eventually(pred, std::chrono::milliseconds(20))) return true;
        }
        return pred();
    }
    static bool has(const testserver::TestServer& server, std::int16_t id) {
        for (const auto& r : server.requests())
            if (r.id == id) return true;
        return false;
    }
    static std::vector<std::int16_t> ids(const testserver::TestServer& server) {
        std::vector<std::int16_t> out;
        // Requests with id 1 are left out, so a test can compare the exact list however many of
        // them were sent meanwhile.
        for (const auto& r : server.requests())
            if (r.id != 1) out.push_back(r.id);
        return out;
    }
    static std::uint16_t closedPort() {
        asio::io_context io;
        // Port 0 lets the system pick a free port. The acceptor closes on return, so the number is
        // left with no listener of ours behind it.
        asio::ip::tcp::acceptor acceptor(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        return acceptor.local_endpoint().port();
    }
    void chooseServer(std::uint16_t port) {
        auto chosen = std::make_shared<msg::ServerResponse>();
        // The id matches serverId in kLoginScript; host and port are where the client should go
        // after the login.
        chosen->setServer_id(7);
        chosen->setRemote_host("127.0.0.1");
        chosen->setRemote_port(port);
        GameCache::sResponse = chosen;
    }
    void login(std::uint16_t port) {
        client->Connect("127.0.0.1", port);
        // The login request is made only once the connection stands. A failed ASSERT returns from
        // login() alone, so the test's next wait fails too.
        ASSERT_TRUE(runUntil([&] { return client->IsConnected(); }, 3.0));
        RequestFactory::GetLoginRequest("liubei", "pw-7731");
    }

    // Starts at 100.0 s, not at zero. Atomic, so that the clock may be read from another thread
    // than the one that runs the passes.
    std::atomic<long> ticks{1000};
    com::oru::data::ResponseProtocolManager table;
    std::unique_ptr<SocketClient> client;
};

TEST_F(LoginChainTest, LoginMovesToTheNamedGameServerEntersTheGameAndAsksForTheBag) {
    testserver::TestServer loginServer(script(kLoginScript), kDigestKey);
    testserver::TestServer gameServer(script(kGameScript), kDigestKey);
    chooseServer(gameServer.port());
    platform::LogCapture log;
    login(loginServer.port());
    // Request 12 is the last step of the chain, so its arrival means that the login, the move and
    // the game entry are done.
    ASSERT_TRUE(runUntil([&] { return has(gameServer, 12); }));

    // On the wire: the login to the login server only, then the game entry and the bag request
    // to the game server, both in the new session.
    EXPECT_EQ(ids(loginServer), std::vector<std::int16_t>{5});
    EXPECT_EQ(loginServer.requests()[0].fields["password"], "******");
    // The server notices the closed connection in its own time, so this waits instead of reading
    // the count once.
    EXPECT_TRUE(loginServer.waitFor([&] { return loginServer.openConnections() == 0; })) << "the login connection is dropped";
    const auto game = gameServer.requests();
    // ASSERT, because game[0] and game.back() below need the requests to be there.
    ASSERT_EQ(ids(gameServer), (std::vector<std::int16_t>{6, 12}));
    EXPECT_EQ(game[0].fields["type"], 0);
    EXPECT_EQ(game[0].fields["generalVersion"], GameCache::generalVersion);
    EXPECT_EQ(game[0].sessionId, kSession);
    EXPECT_TRUE(game[0].digestOk);
    const auto& bag = game.back();
    EXPECT_EQ(bag.fields["type"], 1);
    EXPECT_EQ(bag.sessionId, kSession);

    // The caches.
    EXPECT_EQ(queue.SessionId(), kSession);
    EXPECT_EQ(GameCache::server_id, 7);
    EXPECT_EQ(GameCache::userName, "liubei");
    EXPECT_TRUE(GameCache::IsInGame());
    EXPECT_TRUE(client->IsInGame());
    EXPECT_EQ(GameCache::playerUserid, 1001);
    EXPECT_EQ(GameCache::accountId, 55);
    EXPECT_EQ(GameCache::tempCountryId, 2);
    EXPECT_EQ(GameCache::lastestGuideId, 120);
    EXPECT_FALSE(GameCache::IsFirstRole);
    auto& player = PlayerManager::instance();
    EXPECT_EQ(com::varn::data::cache::PropertyAsText(player.GetProperty(Property::userName)), "赵云");
    EXPECT_EQ(com::varn::data::cache::PropertyAsInt32(player.GetProperty(Property::gold)), 30);
    // The 120 is opration_id from the game script. The order counts: init comes before the two
    // calls that use the id.
    EXPECT_EQ(hooks.without("talk"),
              (std::vector<std::string>{"guide init", "guide functions 120", "guide preId 120"}));
    EXPECT_TRUE(log.contains("error: gid:::120 / 3"));

    // Neither the session id nor the password reaches the log.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find(std::to_string(kSession)), std::string::npos) << line;
        EXPECT_EQ(line.find("pw-7731"), std::string::npos) << line;
    }
}

// With serverId 0 the client keeps its login connection. Both logins reach the device info hook,
// but request 57 goes out for the first one only.
TEST_F(LoginChainTest, LoginWithoutAServerSendsOnlyTheDeviceReportOncePerRun) {
    testserver::TestServer loginServer(script(R"({"rules": [{"on": 5, "send": [
        {"id": 5, "class": "com.varn.messages.LoginResponse", "fields": {"serverId": 0, "sessionId": 4711}}]}]})"),
                                       kDigestKey);
    login(loginServer.port());
    ASSERT_TRUE(runUntil([&] { return has(loginServer, 57); }));
    RequestFactory::GetLoginRequest("liubei", "pw-7731");
    ASSERT_TRUE(runUntil([&] { return hooks.without("talk").size() == 2; }));
    // About five more passes, so that a second 57 would have time to arrive before the list is
    // compared.
    runUntil([] { return false; }, 0.5);

    EXPECT_EQ(ids(loginServer), (std::vector<std::int16_t>{5, 57, 5}));
    EXPECT_EQ(loginServer.connections(), 1) << "the login connection stays";
    EXPECT_TRUE(client->IsConnected());
    EXPECT_EQ(queue.SessionId(), 4711);
    // The second login already carries the session id that the answer to the first one brought.
    EXPECT_EQ(loginServer.requests().back().sessionId, 4711);
    EXPECT_EQ(GameCache::server_id, 0);
    EXPECT_EQ(hooks.without("talk"), (std::vector<std::string>{"device info", "device info"}));
}

TEST_F(LoginChainTest, ReviewModeConnectsToTheReviewGameAddress) {
    testserver::TestServer loginServer(script(kLoginScript), kDigestKey);
    testserver::TestServer gameServer(script(kGameScript), kDigestKey);
    // The chosen entry leads to a port without a listener, so request 6 can reach gameServer only
    // through hooks.gameUrl. The entry's port is then expected to be replaced by the one from that
    // address.
    chooseServer(closedPort());
    GameCache::IsIOSChkMode = true;
    hooks.gameUrl = "127.0.0.1:" + std::to_string(gameServer.port());
    login(loginServer.port());
    ASSERT_TRUE(runUntil([&] { return has(gameServer, 6); }));
    EXPECT_EQ(GameCache::sResponse->Remote_port(), gameServer.port());
}

// A login answer that leaves nothing to connect to, a review address that does not parse or no
// chosen server entry, goes back to the login screen instead of entering the game.
TEST_F(LoginChainTest, ALoginAnswerWithNothingToConnectToGoesBackToTheLoginScreen) {
    // reviewUrl does two jobs: its text becomes hooks.gameUrl, and having a value at all turns
    // IsIOSChkMode on. why is the log text that shows which check stopped the chain.
    struct Case {
        const char* name;
        std::optional<std::string> reviewUrl;
        bool serverChosen;
        const char* why;
    };
    // 70000 is a number but lies above 65535, the highest port, so it tests the range and not just
    // the digits.
    const std::vector<Case> cases = {
        {"review address without a port number", "127.0.0.1:game", true, "bad review game address"},
        {"review address with a port out of range", "127.0.0.1:70000", true, "bad review game address"},
        {"no chosen server entry", std::nullopt, false, "no server chosen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts the app again and gets fresh servers, so connection counts begin at
        // zero.
        start({kLoginScreen});
        testserver::TestServer loginServer(script(kLoginScript), kDigestKey);
        testserver::TestServer gameServer(script(kGameScript), kDigestKey);
        chooseServer(gameServer.port());
        if (!c.serverChosen) GameCache::sResponse = nullptr;
        GameCache::IsIOSChkMode = c.reviewUrl.has_value();
        hooks.gameUrl = c.reviewUrl;
        platform::LogCapture log;
        login(loginServer.port());
        ASSERT_TRUE(runUntil([&] { return log.contains(c.why); }));
        // The log line comes first; these passes then give a wrong connection or request time to
        // appear.
        runUntil([] { return false; }, 0.5);

        EXPECT_NE(manager->getSceneViewer(kLoginScreen), nullptr) << "the login screen is shown";
        EXPECT_EQ(gameServer.connections(), 0);
        EXPECT_FALSE(GameCache::IsInGame());
        EXPECT_TRUE(queue.encode() == std::nullopt) << "no enter-game request waits";
    }
    // The flag is static and would otherwise stay set for tests that run later.
    GameCache::IsIOSChkMode = false;
}

}  // namespace
}  // namespace tk::test
