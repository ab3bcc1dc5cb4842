// The two HTTP clients against a loopback HTTP server, with the real-time clock stepped by hand.

#include "NetTestSupport.h"

#include "net/HttpClients.h"
#include "support/LoopbackHttp.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace com::varn::io;

namespace {

// Answers "/ok" with "hello", "/echo" with the request body, "/missing" with 404, and never
// answers anything else.
class LoopbackHttpServer : public tk::test::LoopbackHttp {
public:
    // The time-out tests use "/hold", which must stay without a route here, or their requests
    // would be answered.
    LoopbackHttpServer() {
        route("/ok", "hello");
        echo("/echo");
        route("/missing", "gone", 404);
    }
    int requests() const { return totalHits(); }
};

// Both clients share one HttpClient and read the clock from the field real. Time moves only when
// frame() runs, so a test decides how many seconds pass whatever the speed of the network.
class HttpClientsTest : public ::testing::Test {
protected:
    HttpClientsTest() : http(dispatcher, settings()), handler(http, [this] { return real; }), pool(http, [this] { return real; }) {}
    static platform::http::HttpSettings settings() {
        platform::http::HttpSettings s;
        s.plainHttpHosts = {"127.0.0.1"};
        return s;
    }
    // One frame: completions reach the main thread, then the clients poll.
    void frame(double dt = 0.1) {
        // The clock moves first and finished transfers are drained before the clients poll, so one
        // call can deliver an answer that was waiting.
        real += dt;
        dispatcher.drain();
        handler.Update();
        pool.Update();
    }
    // Waits (without advancing the clock) until n transfers have reached the main thread.
    bool awaitCompletions(std::size_t n) {
        // The count adds up over several polls because transfers may finish at different moments.
        // Completions already drained by frame() are not counted, and the clients are not polled
        // here, so tests call frame() afterwards to see the answers.
        std::size_t seen = 0;
        return nettest::eventually([&] { return (seen += dispatcher.drain()) >= n; });
    }
    // Declaration order matters: the clients use http, which uses the dispatcher, so they are
    // built last and destroyed first.
    LoopbackHttpServer server;
    platform::thread::MainDispatcher dispatcher;
    double real = 100.0;
    platform::http::HttpClient http;
    HttpHandler handler;
    KWHttpClient::Pool pool;
    platform::thread::Liveness owner;
};

// Collects what the callbacks receive. They capture this object's address, so it has to stay in
// place for as long as an answer may arrive.
struct Answers {
    struct Answer {
        bool isError;
        std::string text;
        bool hasBytes;
    };
    std::vector<Answer> list;
    KWHttpClient::OnResponseCallback kw(const platform::thread::Liveness& owner) {
        KWHttpClient::OnResponseCallback cb;
        cb.fn = [this](bool e, const std::string& t, const std::vector<std::uint8_t>* d) { list.push_back({e, t, d != nullptr}); };
        cb.name = "OnAnswer";
        // The token ties the callback to the owner's life: once that Liveness is destroyed, the
        // callback is skipped.
        cb.target = owner.token();
        cb.targetName = "TestScreen";
        return cb;
    }
    HttpHandler::OnResponseCallback handler(const platform::thread::Liveness& owner) {
        HttpHandler::OnResponseCallback cb;
        cb.fn = [this](bool e, const std::string& t) { list.push_back({e, t, false}); };
        cb.name = "OnAnswer";
        cb.target = owner.token();
        return cb;
    }
};

TEST_F(HttpClientsTest, KWHttpClientAnswersEveryRequestExactlyOnce) {
    Answers ok, echo, missing, empty;
    platform::LogCapture log;
    // Answered inside the call itself, so no frame is needed and the pool stays empty.
    KWHttpClient::doGet(pool, "", empty.kw(owner), 5);
    ASSERT_EQ(empty.list.size(), 1u) << "an empty address answers before returning";
    EXPECT_TRUE(empty.list[0].isError);
    EXPECT_EQ(empty.list[0].text, "链接地址错误");
    EXPECT_FALSE(empty.list[0].hasBytes);
    EXPECT_EQ(pool.size(), 0u);

    KWHttpClient::doGet(pool, server.url("/ok?user=a&pass=b"), ok.kw(owner), 0);
    // The expected echo below shows the form encoding: pairs are joined with "&" and the space in
    // "x y" is sent as "+".
    KWHttpClient::doPost(pool, server.url("/echo"), {{"a", "1"}, {"b", "x y"}}, echo.kw(owner), 10);
    KWHttpClient::doGet(pool, server.url("/missing"), missing.kw(owner), 0);
    frame();
    ASSERT_TRUE(awaitCompletions(3));
    // Several frames are needed because a client that has answered leaves the pool only on a later
    // frame.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(pool.size(), 0u) << "answered clients are removed on the next frame";
    ASSERT_EQ(ok.list.size(), 1u);
    EXPECT_FALSE(ok.list[0].isError);
    EXPECT_EQ(ok.list[0].text, "hello");
    EXPECT_TRUE(ok.list[0].hasBytes);
    ASSERT_EQ(echo.list.size(), 1u);
    EXPECT_EQ(echo.list[0].text, "[a=1&b=x+y]");
    ASSERT_EQ(missing.list.size(), 1u);
    EXPECT_TRUE(missing.list[0].isError);
    EXPECT_TRUE(log.contains("mCallback.Target=TestScreen"));
}

TEST_F(HttpClientsTest, TimeOutsUseTheRealTimeClock) {
    Answers bounded, unbounded;
    KWHttpClient::doGet(pool, server.url("/hold"), bounded.kw(owner), 10);
    KWHttpClient::doGet(pool, server.url("/hold"), unbounded.kw(owner), 0);
    frame();
    // Both requests must have reached the server before the clock is stepped, so that the time-out
    // hits a transfer that is really under way.
    ASSERT_TRUE(nettest::eventually([&] { return server.requests() == 2; }));
    // The clock stands at 100.1 here. The answer has to come after 110.1, and the loop gives up at
    // 112.1 so that a time-out that never fires ends in a failure and not in a hang.
    const double started = real;
    while (bounded.list.empty() && real < started + 12) frame();
    ASSERT_EQ(bounded.list.size(), 1u);
    EXPECT_GT(real, started + 10);
    EXPECT_TRUE(bounded.list[0].isError);
    EXPECT_EQ(bounded.list[0].text, "链接超时");
    // 600 frames of 0.1 add another 60 seconds on the clock.
    for (int i = 0; i < 600; ++i) frame();
    EXPECT_TRUE(unbounded.list.empty()) << "time-out 0 waits however long it takes";
    EXPECT_EQ(pool.size(), 1u);

    Answers handled;
    handler.doGet(server.url("/hold"), handled.handler(owner), 3);
    while (handled.list.empty() && real < started + 200) frame();
    ASSERT_EQ(handled.list.size(), 1u);
    EXPECT_EQ(handled.list[0].text, "链接超时");
    EXPECT_FALSE(handler.started());
}

TEST_F(HttpClientsTest, HttpHandlerKeepsOnlyTheLatestRequest) {
    Answers first, second;
    platform::LogCapture log;
    // No frame runs between the two calls, so the second replaces the first before anything is
    // sent and the first callback is never called.
    handler.doGet(server.url("/ok"), first.handler(owner), 30);
    handler.doGet(server.url("/ok?token=abc"), second.handler(owner), 30);
    EXPECT_TRUE(log.contains("mUrl=http://127.0.0.1:"));
    EXPECT_FALSE(log.contains("token=abc")) << "addresses are logged without their query";
    frame();
    ASSERT_TRUE(awaitCompletions(1));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(first.list.empty());
    ASSERT_EQ(second.list.size(), 1u);
    EXPECT_EQ(second.list[0].text, "hello");
    EXPECT_EQ(server.requests(), 1) << "two calls in one frame make one request";

    Answers empty;
    handler.doGet("", empty.handler(owner), 30);
    EXPECT_FALSE(handler.started());
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(empty.list.empty()) << "an empty address starts nothing and never answers";
}

TEST_F(HttpClientsTest, DestroyedTargetSkipsItsCallback) {
    Answers kw, handled;
    {
        // The target dies at the end of this block, after the frame that polls the clients but
        // before their completions are awaited.
        platform::thread::Liveness screen;
        KWHttpClient::doGet(pool, server.url("/ok"), kw.kw(screen), 0);
        handler.doGet(server.url("/ok"), handled.handler(screen), 30);
        frame();
    }
    // Both transfers still finish and are cleaned up as usual; only the callbacks are left out.
    ASSERT_TRUE(awaitCompletions(2));
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(pool.size(), 0u);
    EXPECT_FALSE(handler.started());
    EXPECT_TRUE(kw.list.empty());
    EXPECT_TRUE(handled.list.empty());
}

}  // namespace
