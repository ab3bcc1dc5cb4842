// The connection against the local test server on loopback, with a virtual clock and the
// worker's passes run by hand.

#include "NetTestSupport.h"

#include "net/SocketClient.h"
#include "platform/core/Log.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/Session.h"
#include "testserver/TestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

using namespace com::varn::io;

namespace {

// Drives SocketClient through connecting, sending, receiving, heartbeats and resets, and checks
// what reaches the server, the queue and the listener. Most tests use the fixture: a pass moves
// the virtual clock one step, runs the worker once by hand and waits for the I/O it started, so
// timeouts of many seconds take little real time. Listener stamps each state change with that same
// clock, which lets the tests compare events to within a few passes. The last tests start the real
// worker thread instead and wait in real time.
struct Listener : INetStateNotify {
    // Plays the scene manager: a Reset queues the local lost-connection notice.
    QueueCache* queue = nullptr;
    std::function<double()> clock;
    mutable std::mutex mutex;
    std::vector<std::pair<NetState, double>> states;

    void UpdateNetState(NetState state) override {
        {
            std::lock_guard lock(mutex);
            states.emplace_back(state, clock());
        }
        // Without a queue the listener only records. With one, every reported Reset adds one
        // response, so ResponseCount also shows how often a reset was reported.
        if (state == NetState::Reset && queue) {
            auto notice = std::make_shared<com::varn::messages::ConfirmmationResponse>();
            notice->setRequestType(253);
            notice->setType(0);
            notice->setUiID(50101);
            queue->enqueueResponse(ResponseWrapper(35, notice));
        }
    }
    int count(NetState state) const {
        std::lock_guard lock(mutex);
        int n = 0;
        for (const auto& s : states) n += s.first == state;
        return n;
    }
    // Returns the moments in the order they were reported, as a copy that stays valid while new
    // states come in.
    std::vector<double> times(NetState state) const {
        std::lock_guard lock(mutex);
        std::vector<double> out;
        for (const auto& s : states)
            if (s.first == state) out.push_back(s.second);
        return out;
    }
};

class SocketClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        nettest::fillTable(table);
        queue.setResponseTable(&table);
        NetSettings settings;
        settings.digestKey = nettest::kKey;
        queue.applySettings(settings);
        SocketClientOptions options;
        // The client and the listener read the same clock, so their times can be subtracted from
        // each other.
        options.clock = [this] { return now(); };
        // Keeps the worker's work on the test thread: it advances only when pass() calls
        // runPass().
        options.manualWorker = true;
        client = std::make_unique<SocketClient>(queue, options);
        // Given here so the tests can count on them: a heartbeat 8 seconds after a send, a reset
        // 15 seconds after an unanswered heartbeat.
        client->timeout_send = 8;
        client->timeout_receiveHeartbeat = 15;
        client->timeout_connect = 10;
        listener.queue = &queue;
        listener.clock = [this] { return now(); };
        client->setNsNotify(&listener);
        SocketClient::_Debug = true;
    }
    void TearDown() override {
        // The client goes first, while the queue, the table and the listener it was given still
        // exist.
        client.reset();
        // The flag is static and would otherwise stay on for tests outside this fixture.
        SocketClient::_Debug = false;
    }

    // The time is worked out from a whole count and not summed up step by step, so rounding errors
    // do not grow: 10000 ticks of 0.1 are 1000 seconds.
    double now() const { return static_cast<double>(ticks.load()) * step; }

    // One worker pass, step seconds after the last, then the I/O it started.
    void pass() {
        ++ticks;
        client->CheckState();
        client->runPass();
        // The clock stands still during this wait, so I/O costs no virtual time however slow the
        // machine is. A failed ASSERT leaves only pass(), not the test that called it.
        ASSERT_TRUE(nettest::eventually([&] { return !client->IsConnecting() && !client->IsSending() && !client->IsReceiving(); }));
    }
    // Runs passes until the time is up or the condition holds. The condition is tested after each
    // pass, so on an early return now() is the time of the pass that met it. Running out of time
    // is not reported; callers assert the result themselves.
    void runFor(double seconds, const std::function<bool()>& until = {}) {
        const double end = now() + seconds;
        while (now() < end) {
            pass();
            if (until && until()) return;
        }
    }
    // Binds to port 0 so that the system picks a free port, then closes the acceptor on return.
    // Nothing listens there any more, so a connect is refused at once and does not have to time
    // out.
    static std::uint16_t closedPort() {
        asio::io_context io;
        asio::ip::tcp::acceptor acceptor(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        return acceptor.local_endpoint().port();
    }

    std::atomic<long> ticks{10000};
    // Scales the whole clock, not just the next step: going from 0.1 to 0.125 at tick 10000 moves
    // now() from 1000 to 1250. Change it only at the start of a test, before times are taken.
    double step = 0.1;
    com::oru::data::ResponseProtocolManager table;
    QueueCache queue;
    Listener listener;
    // Declared last and so destroyed first, before the objects it points to.
    std::unique_ptr<SocketClient> client;
};

// Counts lines and not occurrences: a line that holds the text twice counts once.
std::size_t countLines(const platform::LogCapture& log, const std::string& needle) {
    std::size_t n = 0;
    for (const auto& line : log.lines()) n += line.find(needle) != std::string::npos;
    return n;
}

TEST_F(SocketClientTest, RefusedConnectsRetryOnScheduleThenResetOnce) {
    platform::LogCapture log;
    runFor(3.0);
    EXPECT_EQ(countLines(log, "BeginConnect>>>"), 0u) << "no attempt before an address is given";

    client->Connect("127.0.0.1", closedPort());
    std::vector<double> attempts;
    runFor(90.0, [&] {
        // Looked at after every pass, so an attempt is stamped with the time of the pass that
        // logged it.
        if (countLines(log, "BeginConnect>>>") > attempts.size()) attempts.push_back(now());
        return listener.count(NetState::Reset) > 0;
    });
    ASSERT_EQ(attempts.size(), 9u);
    // The wait grows by one second each time: 4, 5, 6 and so on up to 11 seconds before the ninth
    // attempt.
    const double expected[] = {0, 4, 9, 15, 22, 30, 39, 49, 60};
    for (std::size_t k = 1; k < attempts.size(); ++k) {
        // Gaps are compared instead of times since the start, because each attempt may be a few
        // passes late and that delay would add up. The 0.31 allows three passes of 0.1 each.
        const double gap = attempts[k] - attempts[k - 1];
        const double want = expected[k] - expected[k - 1];
        EXPECT_GE(gap, want - 1e-6) << "attempt " << k;
        EXPECT_LE(gap, want + 0.31) << "attempt " << k;
    }
    auto retries = listener.times(NetState::Retry);
    ASSERT_EQ(retries.size(), 8u) << "Retry from the second attempt on";
    // Equal times mean that Retry is reported in the same pass that starts the second attempt.
    EXPECT_DOUBLE_EQ(retries.front(), attempts[1]);
    auto resets = listener.times(NetState::Reset);
    ASSERT_EQ(resets.size(), 1u);
    // The next wait in the series is 12 seconds, and 60 + 12 = 72: when it runs out the client
    // resets and makes no tenth attempt. Nine waits up to 0.31 late come to 74.79, which is under
    // the upper bound.
    EXPECT_GE(resets[0] - attempts[0], 72.0 - 1e-6);
    EXPECT_LE(resets[0] - attempts[0], 75.0);
    EXPECT_EQ(listener.count(NetState::Normal), 0);
    EXPECT_TRUE(client->IsResetting());
    EXPECT_EQ(queue.ResponseCount(), 1) << "the notice waits in the queue";

    // The player has not confirmed yet; a second run of failures reports nothing new.
    client->Connect("127.0.0.1", closedPort());
    runFor(90.0, [&] { return client->IsResetting(); });
    EXPECT_TRUE(client->IsResetting());
    EXPECT_EQ(listener.count(NetState::Reset), 1);
    EXPECT_EQ(queue.ResponseCount(), 1);
}

TEST_F(SocketClientTest, HeartbeatOnlyAfterASendAndResetWhenUnanswered) {
    testserver::Script script;
    // The server keeps quiet so that the test decides which heartbeat is answered and when.
    script.answerHeartbeats = false;
    testserver::TestServer server(script, nettest::kKey);
    queue.setIsDebug(true);
    platform::LogCapture log;
    client->Connect("127.0.0.1", server.port());
    runFor(2.0, [&] { return client->IsConnected(); });
    ASSERT_TRUE(client->IsConnected());
    EXPECT_EQ(listener.count(NetState::Normal), 1);

    // Well over the 8 seconds of timeout_send: a timer that started with the connection would have
    // sent a heartbeat by now.
    runFor(20.0);
    EXPECT_TRUE(server.requests().empty()) << "no heartbeat before the first completed send";

    auto login = std::make_shared<com::varn::messages::LoginRequest>();
    login->setUserName("liubei");
    login->setPassword("secret-password");
    queue.sendRequest(std::make_shared<RequestWrapper>(5, login), false);
    pass();
    // pass() returns once the send is done, so this is the time from which the 8 seconds are
    // counted.
    const double sent = now();
    ASSERT_TRUE(server.waitFor([&] { return server.requests().size() == 1; }));
    auto first = server.requests()[0];
    EXPECT_EQ(first.id, 5);
    EXPECT_TRUE(first.digestOk);
    EXPECT_EQ(first.fields["userName"], "liubei");
    EXPECT_EQ(first.fields["password"], "******") << "the server's log masks secrets";

    // Phase 1: the heartbeat is answered by a frame with no messages.
    std::vector<double> heartbeats;
    // Called after each pass, it adds at most one time per call, the current one. The conditions
    // below use the comma operator to run it first and then return the test on its right.
    auto trackHeartbeats = [&] {
        if (countLines(log, "HeartBeatRequest requestType:1") > heartbeats.size()) heartbeats.push_back(now());
    };
    runFor(10.0, [&] { return trackHeartbeats(), !heartbeats.empty(); });
    ASSERT_EQ(heartbeats.size(), 1u);
    EXPECT_GE(heartbeats[0] - sent, 8.0 - 1e-6);
    EXPECT_LE(heartbeats[0] - sent, 8.7);
    // One more pass, so that a heartbeat already logged but not yet written can still go out.
    pass();
    ASSERT_TRUE(server.waitFor([&] { return server.requests().size() == 2; }));
    EXPECT_EQ(server.requests()[1].id, 1);
    EXPECT_TRUE(server.requests()[1].digestOk);
    server.pushFrame(encodeResponseFrame({}));
    runFor(12.0, [&] { return trackHeartbeats(), heartbeats.size() == 2; });
    ASSERT_EQ(heartbeats.size(), 2u) << "the empty frame answered the first heartbeat";
    EXPECT_EQ(listener.count(NetState::Reset), 0);

    // Phase 2: no answer at all.
    runFor(20.0, [&] { return listener.count(NetState::Reset) > 0; });
    auto resets = listener.times(NetState::Reset);
    ASSERT_EQ(resets.size(), 1u);
    // Counted from the second heartbeat. The first was sent at least 8 seconds earlier, so if its
    // timer were still running the reset would come no more than 7 seconds after the second.
    EXPECT_GE(resets[0] - heartbeats[1], 15.0 - 1e-6);
    EXPECT_LE(resets[0] - heartbeats[1], 15.7);
    EXPECT_FALSE(client->IsConnected());
    EXPECT_FALSE(log.contains("secret-password"));
}

TEST_F(SocketClientTest, FrameWhoseSendFailedGoesFirstAfterTheReconnect) {
    step = 0.125;  // exact in binary: every pass is past the send and receive pacing
    testserver::TestServer server(testserver::Script{}, nettest::kKey);
    client->Connect("127.0.0.1", server.port());
    runFor(2.0, [&] { return client->IsConnected(); });
    ASSERT_TRUE(client->IsConnected());

    // A first request that does arrive, so the requests checked below start at index 1.
    queue.sendRequest(std::make_shared<RequestWrapper>(5, std::make_shared<com::varn::messages::LoginRequest>()), false);
    pass();
    ASSERT_TRUE(server.waitFor([&] { return server.requests().size() == 1; }));
    server.abortConnections();

    // The id field is only a mark that tells the two requests apart on the server.
    auto cd = [](int id) {
        auto r = std::make_shared<com::varn::messages::CDTimeRequest>();
        r->setType(1);
        r->setId(id);
        return std::make_shared<RequestWrapper>(28, r);
    };
    queue.sendRequest(cd(1), false);
    pass();  // the send fails on the reset connection and the client reconnects
    // No pass runs in this wait, so the reconnect must follow from the failed send itself and not
    // from a later turn of the worker.
    ASSERT_TRUE(nettest::eventually([&] { return listener.count(NetState::Normal) == 2 && client->IsConnected(); }));
    queue.sendRequest(cd(2), false);
    runFor(2.0, [&] { return server.requests().size() >= 3; });
    ASSERT_TRUE(server.waitFor([&] { return server.requests().size() == 3; }));
    auto requests = server.requests();
    // Connections and the frames on each are counted from 1. Frames 1 and 2 show that the kept
    // request was not packed together with the one queued after it.
    EXPECT_EQ(requests[1].connection, 2);
    EXPECT_EQ(requests[1].frame, 1);
    EXPECT_EQ(requests[1].fields["id"], 1) << "the kept frame goes first, alone";
    EXPECT_EQ(requests[2].connection, 2);
    EXPECT_EQ(requests[2].frame, 2);
    EXPECT_EQ(requests[2].fields["id"], 2);
}

TEST_F(SocketClientTest, ScriptedAnswersReachTheQueueAndOverlongFramesReset) {
    testserver::Script script;
    std::string error;
    ASSERT_TRUE(testserver::parseScript(platform::lang::parseJson(R"({"rules": [
        {"on": 5, "fields": {"userName": "liubei"}, "frames": [
            {"zip": 1, "send": [{"id": 5, "class": "com.varn.messages.LoginResponse", "fields": {"serverId": 3}},
                                {"id": 999, "class": "com.varn.messages.LoginResponse"},
                                {"id": 27, "class": "com.varn.messages.WarningResponse", "fields": {"warningContent": "hi"}}]}]}]})")
                                            .value(),
                                        script, &error))
        << error;
    testserver::TestServer server(script, nettest::kKey);
    client->Connect("127.0.0.1", server.port());
    runFor(2.0, [&] { return client->IsConnected(); });
    auto login = std::make_shared<com::varn::messages::LoginRequest>();
    // The rule matches on the user name as well as the id; without it the server would not send
    // the scripted frame.
    login->setUserName("liubei");
    queue.sendRequest(std::make_shared<RequestWrapper>(5, login), false);
    pass();
    ASSERT_TRUE(server.waitFor([&] { return server.requests().size() == 1; }));
    runFor(1.0, [&] { return queue.ResponseCount() == 2; });
    ASSERT_EQ(queue.ResponseCount(), 2) << "the unknown id costs only its message";
    // Id 999 stands between the two good messages, so getting both in order shows that reading
    // goes on behind a message that cannot be decoded.
    EXPECT_EQ(queue.dequeue()->responseType, 5);
    EXPECT_EQ(nettest::warningText(*queue.dequeue()), "hi");

    Bytes overlong = {0x02, 0x00, 0x00, 0x00, 0, 0};  // 32 MiB + 4
    // The bytes are handed straight to the frame reader, so no server has to send them. The call
    // returns true even though the frame is refused; the refusal shows in the state, with one
    // reset and a closed connection.
    EXPECT_TRUE(client->processReceiveData(overlong.data(), 0, overlong.size()));
    EXPECT_EQ(listener.count(NetState::Reset), 1);
    EXPECT_TRUE(client->IsResetting());
    EXPECT_FALSE(client->IsConnected());
}

// A pass takes everything the socket holds: a large answer does not arrive one small read a
// pass (4 MiB at 8 KiB a pass would take hundreds of passes).
TEST_F(SocketClientTest, ALargeAnswerArrivesInAFewPasses) {
    // Made of plain letters, so it can be pasted into the JSON below without escaping.
    const std::string text(4 * 1024 * 1024, 'x');
    testserver::Script script;
    std::string error;
    ASSERT_TRUE(testserver::parseScript(platform::lang::parseJson(R"({"rules": [
        {"on": 5, "frames": [{"send": [{"id": 27, "class": "com.varn.messages.WarningResponse",
                                        "fields": {"warningContent": ")" + text + R"("}},
                                       {"id": 5, "class": "com.varn.messages.LoginResponse"}]}]}]})")
                                            .value(),
                                        script, &error))
        << error;
    testserver::TestServer server(script, nettest::kKey);
    client->Connect("127.0.0.1", server.port());
    runFor(2.0, [&] { return client->IsConnected(); });
    queue.sendRequest(std::make_shared<RequestWrapper>(5, std::make_shared<com::varn::messages::LoginRequest>()), false);
    // Until the server has written the whole answer (the passes read meanwhile)...
    const bool written = server.waitFor([&] {
        pass();
        return server.requests().size() == 1;
    });
    // ...then what is left in the socket takes a pass or two.
    int passes = 0;
    // The limit of 50 ends the loop if the answer never becomes complete, so the test fails and
    // does not hang.
    while (written && queue.ResponseCount() < 2 && passes < 50) {
        pass();
        ++passes;
    }
    // The server is a local and is destroyed before TearDown runs, so the client has to go here,
    // ahead of the asserts that may leave the test early.
    client.reset();  // a server still writing to a reader that stopped ends with the connection
    ASSERT_TRUE(written);
    ASSERT_EQ(queue.ResponseCount(), 2);
    EXPECT_LE(passes, 5);
    EXPECT_EQ(nettest::warningText(*queue.dequeue()), text) << "the answer arrives whole";
    EXPECT_EQ(queue.dequeue()->responseType, 5) << "and the answers keep their order";
}

TEST_F(SocketClientTest, SixthEmptyReadAfterThePeerClosedReconnects) {
    testserver::Script script;
    testserver::Rule close;
    close.on = 5;
    close.close = true;
    script.rules.push_back(close);
    testserver::TestServer server(script, nettest::kKey);
    platform::LogCapture log;
    client->Connect("127.0.0.1", server.port());
    runFor(2.0, [&] { return client->IsConnected(); });
    queue.sendRequest(std::make_shared<RequestWrapper>(5, std::make_shared<com::varn::messages::LoginRequest>()), false);
    pass();
    // The server has closed its side before any further pass runs, so the reads that follow find
    // an empty, closed connection.
    ASSERT_TRUE(server.waitFor([&] { return server.requests().size() == 1 && server.openConnections() == 0; }));
    const double closed = now();
    runFor(5.0, [&] { return listener.count(NetState::Normal) == 2; });
    ASSERT_EQ(listener.count(NetState::Normal), 2);
    // The whole series of empty reads logs one line, not one per read.
    EXPECT_EQ(countLines(log, "receive data is null"), 1u);
    EXPECT_GE(now() - closed, 1.0) << "five empty reads are tolerated";
    EXPECT_LE(now() - closed, 2.0);
    EXPECT_TRUE(server.waitFor([&] { return server.connections() == 2; }));
}

// A server that drops the connection and then falls silent: the connection that follows is
// idle (nothing left to send), yet its heartbeat goes out and its silence ends in a reset.
TEST_F(SocketClientTest, ADeadServerIsNoticedOnTheConnectionAfterAReconnect) {
    testserver::Script script;
    script.answerHeartbeats = false;
    testserver::Rule close;
    close.on = 5;
    close.close = true;
    script.rules.push_back(close);
    testserver::TestServer server(script, nettest::kKey);
    client->Connect("127.0.0.1", server.port());
    runFor(2.0, [&] { return client->IsConnected(); });
    queue.sendRequest(std::make_shared<RequestWrapper>(5, std::make_shared<com::varn::messages::LoginRequest>()), false);
    pass();
    ASSERT_TRUE(server.waitFor([&] { return server.requests().size() == 1 && server.openConnections() == 0; }));
    runFor(5.0, [&] { return listener.count(NetState::Normal) == 2; });
    ASSERT_EQ(listener.count(NetState::Normal), 2);
    const double reconnected = now();

    runFor(40.0, [&] { return listener.count(NetState::Reset) > 0; });
    ASSERT_EQ(listener.count(NetState::Reset), 1) << "the silent server is noticed";
    // 8 seconds until the heartbeat, 15 of silence after it and 1 to spare for the passes: 24 in
    // all, well inside the 40 seconds allowed above.
    EXPECT_LE(listener.times(NetState::Reset)[0] - reconnected, 8.0 + 15.0 + 1.0);
    // Exactly two requests: the login that reached the server is not sent again on the new
    // connection.
    ASSERT_TRUE(server.waitFor([&] { return server.requests().size() == 2; }));
    EXPECT_EQ(server.requests()[1].id, 1) << "the heartbeat went out on the new connection";
    EXPECT_FALSE(client->IsConnected());
}

TEST_F(SocketClientTest, NewAddressTakesEffectOnlyAfterADisconnect) {
    testserver::TestServer login(testserver::Script{}, nettest::kKey);
    testserver::TestServer game(testserver::Script{}, nettest::kKey);
    client->Connect("127.0.0.1", login.port());
    runFor(2.0, [&] { return client->IsConnected(); });
    ASSERT_TRUE(client->IsConnected());
    // Only the address changes here. The passes that follow leave the connection alone because it
    // is still up.
    client->Connect("127.0.0.1", game.port());
    runFor(5.0);
    EXPECT_TRUE(client->IsConnected()) << "Connect alone keeps the current connection";
    EXPECT_EQ(client->CurrentIPEndPoint()->port(), login.port());
    EXPECT_EQ(game.connections(), 0);

    // There is no new Connect call: the next passes find the connection gone and open one to the
    // address given last.
    client->Disconnect();
    runFor(5.0, [&] { return client->IsConnected(); });
    ASSERT_TRUE(client->IsConnected());
    EXPECT_EQ(client->CurrentIPEndPoint()->port(), game.port());
    EXPECT_TRUE(game.waitFor([&] { return game.connections() == 1; }));
}

// The worker thread itself, on the steady clock: it connects, sends and stops on Release.
TEST(SocketClientThreadTest, WorkerThreadConnectsAndSends) {
    QueueCache queue;
    NetSettings settings;
    settings.digestKey = nettest::kKey;
    queue.applySettings(settings);
    testserver::TestServer server(testserver::Script{}, nettest::kKey);
    SocketClient client(queue);
    // With default options this starts the worker thread, so from here on the client works without
    // calls to runPass().
    client.CheckState();
    EXPECT_TRUE(client.isWorkerRunning());
    client.Connect("127.0.0.1", server.port());
    // May be queued before the connection is up; the request then waits in the queue until the
    // worker can send it.
    queue.Heartbeat();
    ASSERT_TRUE(server.waitFor([&] { return server.requests().size() == 1; }));
    EXPECT_EQ(server.requests()[0].id, 1);
    EXPECT_TRUE(server.requests()[0].digestOk);
    // Ends both the thread and the connection, so the two checks below need no waiting.
    client.Release();
    EXPECT_FALSE(client.isWorkerRunning());
    EXPECT_FALSE(client.IsConnected());
}

// The running worker reads as soon as the socket holds an answer. The clock stands still, so
// the receive pacing never runs out after the first read: only the socket's readiness can
// start the reads that follow.
TEST(SocketClientThreadTest, AnswersAreReadWhenTheyArriveNotOnTheReceivePacing) {
    com::oru::data::ResponseProtocolManager table;
    nettest::fillTable(table);
    QueueCache queue;
    queue.setResponseTable(&table);
    NetSettings settings;
    settings.digestKey = nettest::kKey;
    queue.applySettings(settings);
    testserver::Script script;
    std::string error;
    ASSERT_TRUE(testserver::parseScript(platform::lang::parseJson(R"({"rules": [
        {"on": 5, "frames": [{"send": [{"id": 5, "class": "com.varn.messages.LoginResponse"}]}]}]})")
                                            .value(),
                                        script, &error))
        << error;
    testserver::TestServer server(script, nettest::kKey);
    SocketClientOptions options;
    options.clock = [] { return 5000.0; };
    SocketClient client(queue, options);
    // Set before CheckState starts the thread, so the worker does not read it while it is being
    // written. An hour on a clock that stands still can never run out.
    client.duration_receive = 3600.0f;
    client.CheckState();
    client.Connect("127.0.0.1", server.port());
    // Real time, because the client's own clock does not move. It only limits a failing run; a
    // good one ends as soon as the condition holds.
    const auto cap = std::chrono::seconds(20);
    ASSERT_TRUE(nettest::eventually([&] { return client.IsConnected(); }, cap));

    queue.sendRequest(std::make_shared<RequestWrapper>(5, std::make_shared<com::varn::messages::LoginRequest>()), false);
    ASSERT_TRUE(nettest::eventually([&] { return queue.ResponseCount() == 1; }, cap));
    EXPECT_EQ(queue.dequeue()->responseType, 5);

    // Frames the server sends on its own: a large one that takes many reads, then a small one.
    const std::string large(3 * 1024 * 1024, 'x');
    // Both frames are sent back to back, so the end of the large one and the start of the small
    // one may arrive in the same read and have to be taken apart.
    server.pushFrame(encodeResponseFrame({{27, nettest::warningBody(large)}}));
    server.pushFrame(encodeResponseFrame({{27, nettest::warningBody("after")}}));
    ASSERT_TRUE(nettest::eventually([&] { return queue.ResponseCount() == 2; }, cap));
    EXPECT_EQ(nettest::warningText(*queue.dequeue()), large) << "the large answer arrives whole";
    EXPECT_EQ(nettest::warningText(*queue.dequeue()), "after") << "and before the one sent after it";

    // Idle again: the next answer still wakes the worker.
    server.pushFrame(encodeResponseFrame({{27, nettest::warningBody("later")}}));
    ASSERT_TRUE(nettest::eventually([&] { return queue.ResponseCount() == 1; }, cap));
    EXPECT_EQ(nettest::warningText(*queue.dequeue()), "later");
    client.Release();
}

// Leaving the game: the exit request is written before the process may end.
TEST(SocketClientThreadTest, FlushWaitsUntilTheQueuedRequestIsWritten) {
    QueueCache queue;
    NetSettings settings;
    settings.digestKey = nettest::kKey;
    queue.applySettings(settings);
    SocketClient client(queue);
    // Puts a full second between sends, long enough for the second exit request to be still queued
    // when it is checked.
    client.duration_send = 1.0f;
    client.CheckState();
    queue.sendRequest(std::make_shared<RequestWrapper>(9, std::make_shared<com::varn::messages::ExitGameRequest>()), false);
    // Returns false although 5 seconds were allowed, and the request is kept: it is the one the
    // server receives first below.
    EXPECT_FALSE(client.FlushRequests(5.0)) << "no connection: nothing to wait for, the request stays";

    testserver::TestServer server(testserver::Script{}, nettest::kKey);
    client.Connect("127.0.0.1", server.port());
    ASSERT_TRUE(nettest::eventually([&] { return client.IsConnected(); }));
    // The request that waited goes out on the connection; the next one waits for the send
    // pacing, so the flush has something to wait for.
    ASSERT_TRUE(server.waitFor([&] { return server.requests().size() == 1; }));
    queue.sendRequest(std::make_shared<RequestWrapper>(9, std::make_shared<com::varn::messages::ExitGameRequest>()), false);
    EXPECT_TRUE(client.HasUnsentRequests());
    // True means the queue was emptied within the limit; the pacing holds the request back for
    // about a second at most, far less than 5.
    EXPECT_TRUE(client.FlushRequests(5.0));
    EXPECT_FALSE(client.HasUnsentRequests());
    ASSERT_TRUE(server.waitFor([&] { return server.requests().size() == 2; }));
    EXPECT_EQ(server.requests().back().id, 9);
    // The server is declared after the client here and so is destroyed first; releasing by hand
    // stops the worker before its peer goes away.
    client.Release();
}

}  // namespace
