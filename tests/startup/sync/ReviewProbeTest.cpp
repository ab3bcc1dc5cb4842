// The review-mode probe: what each reply decides, the pass that ends probing, and the
// bounded, alternating retries when no probe host answers.

#include "startup/sync/SyncFixture.h"

#include "data/tables/DataSources.h"
#include "platform/core/Log.h"

namespace tk::test {
namespace {

using com::oru::manager::ReviewProbe;
using com::oru::data::URLSelector;
using com::varn::data::cache::GameCache;

class Probe : public SyncFixture {
protected:
    void configure(const std::string& hostsJson, const std::string& loginUrl = "") {
        assets["url.txt"] = R"({"httpUrlTemplete": ")" + server.base() + R"(/{0}/{1}?r={2}", "hosts": )" + hostsJson +
                            R"(, "loginUrl": ")" + loginUrl + R"(", "payUrl": "https://pay.example/cb"})";
        com::oru::data::URLItemList list;
        auto items = std::make_shared<std::vector<std::shared_ptr<com::oru::data::URLItem>>>();
        for (int id : {1, 300}) {
            auto row = std::make_shared<com::oru::data::URLItem>();
            row->setId(id);
            row->setLoginIp("set" + std::to_string(id));
            row->setLoginPort(id);
            items->push_back(row);
        }
        list.setItems(items);
        list.setDefaultId(1);
        assets["Configure/thrift/URLItemList.bytes"] = encoded(list);
    }
    // Runs the probe until it decides; frames of dt, waiting for HTTP unless held.
    void run(double dt = TestApp::kFrame, bool waitForHttp = true, int maxFrames = 600) {
        decided = 0;
        timeouts.clear();
        probe = std::make_unique<ReviewProbe>([this] { return app->clock().realtimeSinceStartup(); });
        probe->CheckIOSRes(app->resources(), http.get(), &store, [this] { ++decided; });
        for (int i = 0; i < maxFrames && decided == 0; ++i) {
            if (waitForHttp) eventually([&] { return http->active() == 0; }, std::chrono::seconds(2));
            app->step(dt);
            probe->Update();
            if (probe->probing()) timeouts.push_back({probe->urlIndex(), probe->chkTimeout()});
        }
    }
    std::unique_ptr<ReviewProbe> probe;
    int decided = 0;
    std::vector<std::pair<int, double>> timeouts;
};

TEST_F(Probe, EachReplyDecidesReviewModeAndWhetherTheProbeEverRunsAgain) {
    struct Case {
        std::string reply;
        bool review;
        bool pass;
        std::string client = kClientVersion;
    } cases[] = {
        {kClientVersion, true, false}, {"-1", true, false},  {"1", false, true},  {"1.3.0", false, true},
        {"1.1.0", false, false},       {"", false, false},   {"<html>", false, false},
        // A client that does not know its version yet is no match, and stores no pass.
        {"", false, false, ""},        {"1.3.0", false, false, ""}, {"1", false, false, ""},
    };
    for (const auto& c : cases) {
        store.removeAll();
        configure(R"(["a"])");
        server.route("/a/4015", c.reply);
        startApp();
        com::oru::data::SDKInfo::instance().setClientVersion(c.client);
        run();
        ASSERT_EQ(decided, 1) << c.reply;
        EXPECT_EQ(GameCache::IsIOSChkMode, c.review) << c.reply;
        EXPECT_EQ(store.getInt(ReviewProbe::PF_ICM_Pass, 0), c.pass ? 1 : 0) << c.reply;
        EXPECT_EQ(URLSelector::Instance().Current()->Id(), c.review ? 300 : 1) << c.reply;
    }
}

TEST_F(Probe, ReviewModeTakesTheProbeLoginServerAndAnEmptyOneKeepsTheTables) {
    configure(R"(["a"])", "10.1.1.1:9001");
    server.route("/a/4015", "-1");
    startApp();
    platform::LogCapture log;
    run();
    EXPECT_TRUE(log.contains("mCallback=onCheckICMDResponse")) << "the answer comes through the shared GET handler";
    auto current = URLSelector::Instance().Current();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->LoginIp(), "10.1.1.1");
    EXPECT_EQ(current->LoginPort(), 9001);
    ASSERT_TRUE(ReviewProbe::IcmData());
    EXPECT_EQ(ReviewProbe::IcmData()->payUrl, "https://pay.example/cb");

    configure(R"(["a"])", "");
    startApp();
    run();
    EXPECT_EQ(URLSelector::Instance().Current()->LoginIp(), "set300");
}

TEST_F(Probe, TheBuiltInTableKeepsALoginServerForReviewMode) {
    configure(R"(["a"])");
    assets.erase("Configure/thrift/URLItemList.bytes");
    server.route("/a/4015", "-1");
    startApp([](platform::AppSettings& s) { s.assetRoots.push_back(com::oru::manager::DataSources::builtinDataRoot()); });
    run();
    ASSERT_TRUE(GameCache::IsIOSChkMode);
    auto current = URLSelector::Instance().Current();
    ASSERT_TRUE(current) << "the review set is in the built-in table";
    EXPECT_EQ(current->Id(), URLSelector::kReviewSetId);
    EXPECT_FALSE(current->LoginIp().value_or("").empty());
    EXPECT_GT(current->LoginPort(), 0);
}

TEST_F(Probe, SilentHostsAlternateWithGrowingTimeOutsUpToTheLimit) {
    configure(R"(["a", "b"])");  // no routes: held without an answer
    startApp();
    run(0.5, false, 2000);
    ASSERT_EQ(decided, 1) << "the start goes on once the attempts are used up";
    EXPECT_FALSE(GameCache::IsIOSChkMode);
    EXPECT_EQ(store.getInt(ReviewProbe::PF_ICM_Pass, 0), 0) << "the next start probes again";
    std::vector<std::pair<int, double>> seen;
    for (const auto& t : timeouts)
        if (seen.empty() || seen.back() != t) seen.push_back(t);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(ReviewProbe::kMaxAttempts));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, static_cast<int>(i % 2));
        EXPECT_DOUBLE_EQ(seen[i].second, 5.0 + i);
    }
    // 5 + 6 + ... + 12 s of time-outs, each noticed on the first 0.5 s frame past it, then the
    // start goes on.
    const double timeouts = ReviewProbe::kMaxAttempts * (5.0 + 5.0 + ReviewProbe::kMaxAttempts - 1) / 2;
    EXPECT_GE(app->clock().realtimeSinceStartup(), timeouts);
    EXPECT_LE(app->clock().realtimeSinceStartup(), timeouts + ReviewProbe::kMaxAttempts * 0.5 + 0.5);
}

TEST_F(Probe, NoProbeIsDueWithThePassAnEmptyHostListOrNoConfiguration) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
    } cases[] = {
        {"pass stored", [&] { configure(R"(["a"])"), store.setInt(ReviewProbe::PF_ICM_Pass, 1); }},
        {"no hosts", [&] { configure("[]"); }},
        {"no configuration", [&] { assets.erase("url.txt"); }},
        {"not JSON", [&] { assets["url.txt"] = "hosts=a"; }},
    };
    server.route("/a/4015", "-1");
    for (const auto& c : cases) {
        store.removeAll();
        c.prepare();
        startApp();
        GameCache::IsIOSChkMode = true;
        decided = 0;
        probe = std::make_unique<ReviewProbe>([this] { return app->clock().realtimeSinceStartup(); });
        probe->CheckIOSRes(app->resources(), http.get(), &store, [this] { ++decided; });
        EXPECT_EQ(decided, 1) << c.name << ": decided at once";
        EXPECT_FALSE(GameCache::IsIOSChkMode) << c.name;
    }
    EXPECT_EQ(server.hits("/a/4015"), 0);
}

}  // namespace
}  // namespace tk::test
