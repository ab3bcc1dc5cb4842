/*
 * Runs the HTTP client against a loopback server in the same process and checks results,
 * callbacks, redirects, limits, cancelling and shutdown. The server's answer depends on the
 * request target alone, so each test picks a behaviour by its path. Transfers progress off the
 * test thread, while results are delivered when the dispatcher is drained, which pumpUntil does in
 * place of a frame loop. Tests about late delivery wait for active() to reach zero without
 * draining, which leaves a finished answer queued. In each test the client is declared after the
 * fixture and so is destroyed before the server, dispatcher and clock it uses.
 */
#include "platform/http/HttpClient.h"

#include "LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace platform::http;
using platform::thread::Liveness;
using platform::thread::MainDispatcher;

namespace {
using Response = LoopbackHttpServer::Response;

// Called on the server's connection threads, possibly several at once; it uses nothing but its
// argument and so needs no lock. The braces fill status, body, headers and hang in that order. An
// unknown target answers 500, so a mistyped path shows up as an error and not as an empty success.
Response route(const LoopbackHttpServer::Seen& seen) {
    const std::string& t = seen.target;
    if (t == "/ok") return {200, "hello 刘备", {}, false};
    if (t == "/missing") return {404, "no such page", {}, false};
    if (t == "/hang") return {200, "", {}, true};
    if (t == "/big") return {200, std::string(100, 'x'), {}, false};
    if (t == "/echo") return {200, seen.method + "|" + seen.contentType + "|" + seen.body, {}, false};
    if (t == "/loop") return {302, "", {{"Location", "/loop"}}, false};
    if (t == "/r2") return {302, "", {{"Location", "/r1"}}, false};
    if (t == "/r1") return {303, "", {{"Location", "/ok"}}, false};
    if (t == "/away") return {302, "", {{"Location", "http://example.com/"}}, false};
    return {500, "unexpected", {}, false};
}

struct Fixture {
    LoopbackHttpServer server{route};
    MainDispatcher dispatcher;
    // Atomic because the client may read the clock from another thread while the test moves it.
    std::atomic<double> clockNow{1000.0};
    HttpSettings settings() {
        HttpSettings s;
        s.connectTimeoutMs = 1000;
        s.totalTimeoutMs = 1500;
        s.maxRedirects = 3;
        // The loopback server speaks plain HTTP, so its host must be listed; other hosts are
        // refused over http.
        s.plainHttpHosts = {"127.0.0.1"};
        // Counts in seconds, unlike the timeouts in milliseconds. The lambda holds this, so the
        // settings must not be used after the fixture is gone.
        s.clock = [this] { return clockNow.load(); };
        return s;
    }

    // Plays frames until pred holds; false after two seconds of real time.
    template <typename Pred>
    bool pumpUntil(Pred pred) {
        // Real time, not clockNow: the injected clock stands still unless a test moves it and
        // could never end this loop.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // The predicate is tested first, so nothing is drained once it holds. A test that
            // wants leftover callbacks delivered has to drain again itself.
            dispatcher.drain();
            std::this_thread::yield();
        }
        return true;
    }
};
}  // namespace

TEST(HttpClient, GetSuccessAndNotFoundCallBackOnceOnTheMainThread) {
    Fixture f;
    HttpClient client(f.dispatcher, f.settings());
    const auto mainId = std::this_thread::get_id();
    struct Outcome { int calls = 0; bool onMain = false; std::string error, text; long status = 0; };
    Outcome ok, missing;
    auto record = [&](Outcome& o) {
        // The outcome is held by reference and must outlive the request; the thread id is copied.
        return [&o, mainId](const HttpRequest& r) {
            ++o.calls;
            o.onMain = std::this_thread::get_id() == mainId;
            o.error = r.error();
            o.text = r.text();
            o.status = r.statusCode();
        };
    };
    auto a = client.get(f.server.url("/ok"), record(ok));
    auto b = client.get(f.server.url("/missing"), record(missing));
    // Holds even if the server has already answered, because completion is delivered by a drain
    // and none has run yet.
    EXPECT_FALSE(a->isDone());
    ASSERT_TRUE(f.pumpUntil([&] { return a->isDone() && b->isDone(); }));
    // With no transfer left and one more drain, a second callback would have shown itself, so a
    // count of 1 means exactly once.
    f.pumpUntil([&] { return client.active() == 0; });
    f.dispatcher.drain();

    EXPECT_EQ(ok.calls, 1);
    EXPECT_TRUE(ok.onMain);
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(ok.text, "hello 刘备");
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(std::string(a->bytes().begin(), a->bytes().end()), "hello 刘备");
    EXPECT_FLOAT_EQ(a->progress(), 1.0f);

    // An HTTP error status sets error() but still keeps the status code and the body.
    EXPECT_EQ(missing.calls, 1);
    EXPECT_EQ(missing.error, "HTTP 404");
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.text, "no such page");
}

TEST(HttpClient, PostSendsTheOrderedFormAndAnEmptyOne) {
    Fixture f;
    HttpClient client(f.dispatcher, f.settings());
    // The keys are out of alphabetical order on purpose, since the form must keep the order given.
    // The space becomes +, the & becomes %26, and 名 becomes its three UTF-8 bytes.
    auto filled = client.post(f.server.url("/echo"), {{"tradeNo", "T 1"}, {"a", "x&y"}, {"名", "值"}});
    auto empty = client.post(f.server.url("/echo"), {});
    ASSERT_TRUE(f.pumpUntil([&] { return filled->isDone() && empty->isDone(); }));
    EXPECT_EQ(filled->text(),
              "POST|application/x-www-form-urlencoded|tradeNo=T+1&a=x%26y&%E5%90%8D=%E5%80%BC");
    EXPECT_EQ(empty->text(), "POST|application/x-www-form-urlencoded|");
    EXPECT_FALSE(empty->isError());
}

TEST(HttpClient, TotalTimeOutOnTheInjectedClock) {
    Fixture f;
    HttpSettings s = f.settings();
    s.totalTimeoutMs = 60000;  // far beyond the test's real time: only the stepped clock ends it
    HttpClient client(f.dispatcher, s);
    int calls = 0;
    auto r = client.get(f.server.url("/hang"), [&](const HttpRequest&) { ++calls; });
    // Time must not move before the request is known to be in flight; the server records it before
    // it starts to hang.
    ASSERT_TRUE(f.pumpUntil([&] { return !f.server.requests().empty(); }));
    // Delivers whatever is queued, so a request that ended too early would be noticed in the next
    // check.
    f.dispatcher.drain();
    EXPECT_FALSE(r->isDone());
    // 61 s on a 60 s limit, without waiting in real time.
    f.clockNow = f.clockNow + 61.0;
    ASSERT_TRUE(f.pumpUntil([&] { return r->isDone(); }));
    EXPECT_EQ(r->error(), "timed out");
    EXPECT_EQ(calls, 1);
}

TEST(HttpClient, RedirectsAreFollowedCappedAndChecked) {
    Fixture f;
    HttpClient client(f.dispatcher, f.settings());
    // Goes from /r2 to /r1 to /ok: two redirects, below the limit of three.
    auto chain = client.get(f.server.url("/r2"));
    auto loop = client.get(f.server.url("/loop"));
    auto away = client.get(f.server.url("/away"));
    ASSERT_TRUE(f.pumpUntil([&] { return chain->isDone() && loop->isDone() && away->isDone(); }));
    EXPECT_EQ(chain->text(), "hello 刘备");
    EXPECT_EQ(chain->statusCode(), 200);
    EXPECT_EQ(loop->error(), "too many redirects");
    // The redirect target is plain http on a host that is not listed, so it is refused under the
    // same address rule as a first request. The message carries more text, hence the search.
    EXPECT_NE(away->error().find("redirect refused"), std::string::npos);
    int loops = 0;
    for (const auto& seen : f.server.requests()) loops += seen.target == "/loop";
    EXPECT_EQ(loops, 4);  // the first request and three redirects
}

TEST(HttpClient, CancelNeverCallsBack) {
    Fixture f;
    HttpClient client(f.dispatcher, f.settings());
    int calls = 0;
    auto count = [&](const HttpRequest&) { ++calls; };

    // Cancelled while the transfer runs.
    auto running = client.get(f.server.url("/hang"), count);
    ASSERT_TRUE(f.pumpUntil([&] { return !f.server.requests().empty(); }));
    running->cancel();
    // The server never answers /hang, so it is the cancel that ends this transfer.
    ASSERT_TRUE(f.pumpUntil([&] { return client.active() == 0; }));

    // Cancelled after the answer reached the worker but before the frame that delivers it.
    auto answered = client.get(f.server.url("/ok"), count);
    while (client.active() != 0) std::this_thread::yield();
    // The loop above did not drain, so the answer is in but undelivered; cancelling must still
    // suppress it.
    answered->cancel();
    f.dispatcher.drain();

    EXPECT_EQ(calls, 0);
    // A cancelled request does not become done, so code that polls isDone() must not wait on one
    // it has cancelled.
    EXPECT_FALSE(running->isDone());
    EXPECT_FALSE(answered->isDone());
}

TEST(HttpClient, DeadOwnerIsNotCalledAndClientShutdownIsSilent) {
    Fixture f;
    int calls = 0;
    {
        // The inner scope destroys the client while its /hang transfer is still running.
        HttpClient client(f.dispatcher, f.settings());
        auto owner = std::make_unique<Liveness>();
        auto r = client.get(f.server.url("/ok"), [&](const HttpRequest&) { ++calls; },
                            owner->token());
        while (client.active() != 0) std::this_thread::yield();
        owner.reset();  // the screen closed before its answer arrived
        f.dispatcher.drain();
        EXPECT_TRUE(r->isDone());  // still there for polling
        EXPECT_EQ(calls, 0);

        client.get(f.server.url("/hang"), [&](const HttpRequest&) { ++calls; });
        // Two requests seen, /ok and /hang, so the second is in flight when the scope ends.
        ASSERT_TRUE(f.pumpUntil([&] { return f.server.requests().size() == 2; }));
    }
    // Anything the client left in the dispatcher would run here, after its destruction.
    f.dispatcher.drain();
    EXPECT_EQ(calls, 0);
}

TEST(HttpClient, RefusedAddressesAndOversizedAnswersFailThroughTheCallback) {
    Fixture f;
    HttpSettings s = f.settings();
    s.maxResponseBytes = 10;
    HttpClient client(f.dispatcher, s);
    std::vector<std::string> errors;
    auto keep = [&](const HttpRequest& r) { errors.push_back(r.error()); };
    // Three kinds of refusal: plain http to a host not listed, an unsupported scheme, and an empty
    // address.
    client.get("http://example.com/plain", keep);
    client.get("ftp://127.0.0.1/x", keep);
    client.get("", keep);
    EXPECT_TRUE(errors.empty());  // never before the caller's frame ends
    auto big = client.get(f.server.url("/big"), keep);
    ASSERT_TRUE(f.pumpUntil([&] { return errors.size() == 4; }));
    // The refusals were requested first and are expected first, ahead of the real transfer. A
    // result of 0 from rfind at position 0 means the text starts with the prefix.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(errors[i].rfind("address refused", 0), 0u) << errors[i];
    EXPECT_EQ(errors[3], "response too large");
    EXPECT_TRUE(big->isError());
    for (const auto& seen : f.server.requests()) EXPECT_EQ(seen.target, "/big");
}
