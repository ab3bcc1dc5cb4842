/*
 * Checks the desktop versions of analytics, store purchase, web view, movie player and system
 * shell through the state they record. Each test drives one class by hand: consent, store
 * readiness, page messages, time steps and the launcher are all supplied by the test, so nothing
 * here needs a network, a real clock or a browser. Purchase results pass through the dispatcher
 * and appear after drain, while web messages and movie endings are seen as soon as the call that
 * causes them returns.
 */
#include "platform/sdk/DesktopAnalytics.h"
#include "platform/sdk/DesktopMoviePlayer.h"
#include "platform/sdk/DesktopStorePurchase.h"
#include "platform/sdk/DesktopSystemShell.h"
#include "platform/sdk/DesktopWebView.h"

#include <gtest/gtest.h>

using namespace platform::sdk;
using platform::http::UrlPolicy;
using platform::thread::MainDispatcher;

TEST(DesktopAnalytics, NothingIsSentBeforeConsent) {
    DesktopAnalytics analytics("dev-123");
    analytics.init("app", "1001");
    analytics.registerAccount("acc");
    EXPECT_TRUE(analytics.sent().empty());
    EXPECT_EQ(analytics.deviceId(), "");
    EXPECT_EQ(analytics.held(), 2u);

    analytics.setConsent(true);
    analytics.paymentStart("T1", "PublisherSdk", "CNY", 6.5f);
    analytics.paymentSuccess("T1", "PublisherSdk", "CNY", 6.5f);
    // The two events held before consent go out first and the two payments follow: 2 + 2 = 4, with
    // init at index 0 and the payment success at index 3.
    ASSERT_EQ(analytics.sent().size(), 4u);
    EXPECT_EQ(analytics.sent()[0].name, "init");
    EXPECT_EQ(analytics.sent()[1].name, "register");
    EXPECT_EQ(analytics.sent()[3].values,
              (std::vector<std::string>{"T1", "PublisherSdk", "CNY", "6.5"}));
    EXPECT_EQ(analytics.deviceId(), "dev-123");

    DesktopAnalytics refused("dev-9");
    refused.login("acc");
    refused.setConsent(false);
    // Refusal discards the login held before it, and this later one is neither sent nor held, so
    // both counts end at zero.
    refused.login("acc");
    EXPECT_TRUE(refused.sent().empty());
    EXPECT_EQ(refused.held(), 0u);
    EXPECT_EQ(refused.deviceId(), "");
}

TEST(DesktopStorePurchase, ReadyStoreAnswersOnTheMainThread) {
    MainDispatcher dispatcher;
    DesktopStorePurchase store(dispatcher);
    std::vector<PurchaseResult> results;
    auto keep = [&](const PurchaseResult& r) { results.push_back(r); };
    EXPECT_FALSE(store.buy("gold60", keep));  // not ready: no callback ever
    store.setReady(true);
    store.setAppId("app-1");
    store.addProduct("gold60", true, "receipt-1");
    EXPECT_TRUE(store.buy("gold60", keep));
    // An unknown product is still accepted by buy; the failure arrives through the callback. A
    // false return is kept for the store that is not ready.
    EXPECT_TRUE(store.buy("gold999", keep));
    EXPECT_TRUE(results.empty());
    dispatcher.drain();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].success);
    EXPECT_EQ(results[0].detail, "receipt-1");
    EXPECT_FALSE(results[1].success);
    EXPECT_EQ(results[1].detail, "unknown product");
    store.reload();
    EXPECT_EQ(store.reloads(), 1);
    // gold60 was asked for twice but is listed once: the attempt made before the store was ready
    // leaves no record.
    EXPECT_EQ(store.purchases(), (std::vector<std::string>{"gold60", "gold999"}));
}

TEST(DesktopWebView, OnlyListedHttpsPagesAndThePageSide) {
    DesktopWebView view(UrlPolicy::listedOnly({"pay.example.org"}));
    EXPECT_FALSE(view.setUrl("http://pay.example.org/order"));
    EXPECT_FALSE(view.setUrl("https://elsewhere.example.com/"));
    EXPECT_FALSE(view.setUrl("javascript:alert(1)"));
    EXPECT_TRUE(view.setUrl("https://pay.example.org/order?id=1"));
    std::vector<std::string> paths;
    view.setMessageHandler([&](const WebMessage& m) {
        paths.push_back(m.path);
        // Destroys the view from inside its own message handler, so injectMessage must cope with
        // the handler going away while it runs.
        if (m.path == "close") view.destroy();
    });
    bool allowClose = false;
    view.setCloseHandler([&] { return allowClose; });
    view.load();
    view.show(0.4f);
    EXPECT_TRUE(view.isVisible());
    EXPECT_FLOAT_EQ(view.showSeconds(), 0.4f);

    // The close handler decides: false keeps the view visible, true hides it. Hiding is not
    // destroying, which is why the messages injected below still arrive.
    EXPECT_FALSE(view.requestClose());
    EXPECT_TRUE(view.isVisible());
    allowClose = true;
    EXPECT_TRUE(view.requestClose());
    EXPECT_FALSE(view.isVisible());

    view.injectMessage({"paid", {}});
    view.injectMessage({"close", {}});
    view.injectMessage({"late", {}});  // after destroy: nobody hears it
    EXPECT_EQ(paths, (std::vector<std::string>{"paid", "close"}));
    EXPECT_TRUE(view.isDestroyed());
    EXPECT_EQ(view.loads(), 1);

    // An empty list allows no host at all, rather than every host.
    DesktopWebView none(UrlPolicy::listedOnly({}));
    EXPECT_FALSE(none.setUrl("https://pay.example.org/"));
}

TEST(DesktopMoviePlayer, BlackForASetTimeOrUntilATouch) {
    struct Case { double black; std::vector<double> steps; bool touch; int expectedAfter; };
    // expectedAfter: the number of updates after which the movie has ended (-1: by the touch).
    const Case cases[] = {
        {0.0, {0.016}, false, 1},
        {2.0, {1.0, 0.5, 0.6}, false, 3},
        {2.0, {1.0}, true, -1},
    };
    // Time adds up over the updates: with 2.0 seconds of black, steps of 1.0, 0.5 and 0.6 reach
    // 1.0, 1.5 and 2.1, so the third update ends the movie. With 0.0 the end still waits for the
    // first update and does not come from play itself.
    for (const Case& c : cases) {
        DesktopMoviePlayer movie(c.black);
        int done = 0;
        movie.play("m1-3.mp4", [&] { ++done; });
        int endedAt = 0;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            movie.update(c.steps[i]);
            if (!movie.isPlaying() && endedAt == 0) endedAt = static_cast<int>(i) + 1;
        }
        if (c.touch) {
            EXPECT_TRUE(movie.isPlaying());
            movie.touch();
            endedAt = -1;
        }
        // Input and time after the end must not call the finish callback again, so done stays at
        // one.
        movie.touch();
        movie.update(10.0);
        EXPECT_EQ(endedAt, c.expectedAfter) << c.black;
        EXPECT_EQ(done, 1) << c.black;
    }

    DesktopMoviePlayer movie(1.0);
    int first = 0, second = 0;
    movie.play("a.mp4", [&] { ++first; });
    // A second play replaces the first, whose callback is dropped without being called.
    movie.play("b.mp4", [&] { ++second; });
    movie.update(1.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(DesktopSystemShell, OpensOnlyListedHttpsAndNeverThroughAShell) {
    std::vector<std::vector<std::string>> launched;
    auto launcher = [&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    };
    DesktopSystemShell quiet({{"www.example.org"}, false}, launcher);
    EXPECT_TRUE(quiet.openUrl("https://www.example.org/privacy?pub=1001"));
    // The listed host is a mere prefix of this one, so hosts must be compared whole.
    EXPECT_FALSE(quiet.openUrl("https://www.example.org.evil.net/"));
    EXPECT_FALSE(quiet.openUrl("http://www.example.org/"));
    EXPECT_FALSE(quiet.openUrl("file:///etc/passwd"));
    EXPECT_EQ(quiet.openedUrls(), (std::vector<std::string>{"https://www.example.org/privacy?pub=1001"}));
    EXPECT_TRUE(launched.empty());  // recorded, not launched

    DesktopSystemShell loud({{"www.example.org"}, true}, launcher);
    // A shell would act on the semicolon, the ampersand and the $( ) in this address. The launcher
    // must receive it unchanged as a single argument.
    const std::string tricky = "https://www.example.org/a;rm%20-rf%20~&x=$(id)";
    EXPECT_TRUE(loud.openUrl(tricky));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", tricky}));

    loud.showToast("已复制");
    EXPECT_EQ(loud.toasts(), (std::vector<std::string>{"已复制"}));
}
