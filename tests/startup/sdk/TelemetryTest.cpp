#include "SdkFixture.h"

#include "startup/sdk/SdkCacheHooks.h"
#include "startup/sdk/TrakingIOMonitor.h"

#include "data/cache/CacheHooks.h"
#include "data/cache/PlayerManager.h"
#include "platform/core/Node.h"
#include "platform/sdk/DesktopAnalytics.h"

namespace {

using com::oru::sdk::TrakingIOMonitor;
using namespace com::varn::data::cache;
using Event = platform::sdk::DesktopAnalytics::Event;

class TelemetryTest : public sdktest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        TrakingIOMonitor::analytics.install(&analytics);
        CacheHooks::telemetry.install(&hooks);
        CacheHooks::sdk.install(&hooks);
    }
    void TearDown() override {
        TrakingIOMonitor::analytics.reset();
        SdkFixture::TearDown();
    }
    // The monitor's object waking in the first scene with the template's app id.
    void wake(const std::string& appId) { app.scene().createRoot("Tracking").addComponent<TrakingIOMonitor>(appId); }

    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const auto& e : analytics.sent()) {
            std::string line = e.name;
            for (const auto& v : e.values) line += " " + v;
            out.push_back(line);
        }
        return out;
    }
    // A recharge the server reports: the player's paid gold changes.
    static void paidGold(std::int32_t total) { PlayerManager::instance().SetProperty(Property::pay_gold, total); }

    com::oru::sdk::SdkCacheHooks hooks;
    platform::sdk::DesktopAnalytics analytics{"trk-device"};
};

TEST_F(TelemetryTest, NothingStartsBeforeConsentAndThePublisherIsTheChannel) {
    setChannel("11-1001-0-1-10-0-0-0-0-0");
    wake("app-1");
    TrakingIOMonitor::Register();
    TrakingIOMonitor::RechareRequest("T-0", 6.0f, "PublisherSdk");
    EXPECT_EQ(analytics.held(), 0u);
    EXPECT_TRUE(analytics.sent().empty());

    TrakingIOMonitor::SetConsent(true);
    EXPECT_EQ(sent(), (std::vector<std::string>{"init app-1 1001"}));
    for (const auto& c : callTexts()) EXPECT_EQ(c.rfind("getExtraValue", 0), std::string::npos) << c;

    TrakingIOMonitor::Register();
    TrakingIOMonitor::Login("acc-1");
    EXPECT_EQ(sent().at(1), "register trk-device");
    EXPECT_EQ(sent().at(2), "login acc-1");
}

// Started without a channel, the monitor takes the first publisher value it is told and starts
// TrackingIO with it; later values and other value types change nothing.
TEST_F(TelemetryTest, AChannelValueStartsAMonitorThatHadNone) {
    setChannel("11-0-0-1-10-0-0-0-0-0");  // no publisher
    app.scene().createRoot("Tracking").addComponent<TrakingIOMonitor>("app-1");
    TrakingIOMonitor::SetConsent(true);
    ASSERT_EQ(TrakingIOMonitor::channel, "");
    EXPECT_TRUE(sent().empty()) << "no channel, no start";
    auto* monitor = app.scene().find("Tracking")->getComponent<TrakingIOMonitor>();
    monitor->OnGetChannelValue(1001, "5");
    EXPECT_TRUE(sent().empty());
    monitor->OnGetChannelValue(1002, "2020");
    monitor->OnGetChannelValue(1002, "3030");
    EXPECT_EQ(sent(), (std::vector<std::string>{"init app-1 2020"}));
    EXPECT_EQ(TrakingIOMonitor::channel, "2020");
}

TEST_F(TelemetryTest, RefusedConsentOrNoAppIdLeavesTrackingOff) {
    for (const std::string appId : {"app-1", ""}) {
        TrakingIOMonitor::Reset();
        wake(appId);
        TrakingIOMonitor::SetConsent(appId.empty());  // no app id: off even with consent
        TrakingIOMonitor::Register();
        TrakingIOMonitor::Login();
        TrakingIOMonitor::RechareRequest("T-1", 6.0f, "PublisherSdk");
        paidGold(60);
        EXPECT_TRUE(analytics.sent().empty()) << appId;
    }
}

TEST_F(TelemetryTest, WithdrawnConsentStopsCollection) {
    wake("app-1");
    TrakingIOMonitor::SetConsent(true);
    TrakingIOMonitor::SetConsent(false);
    TrakingIOMonitor::Login("acc-1");
    EXPECT_EQ(sent(), (std::vector<std::string>{"init app-1 4015"}));
}

TEST_F(TelemetryTest, PaymentSuccessIsReportedOncePerOrder) {
    wake("app-1");
    TrakingIOMonitor::SetConsent(true);
    paidGold(0);
    paidGold(10);  // a change before any order reports nothing
    TrakingIOMonitor::RechareRequest("T-1", 6.0f, "PublisherSdk");
    paidGold(70);
    paidGold(80);  // the same order is not reported again
    TrakingIOMonitor::RechareRequest("T-2", 0.5f, "IapWeb");
    paidGold(85);
    const auto events = sent();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[1], "paymentStart T-1 PublisherSdk CNY 6");
    EXPECT_EQ(events[2], "paymentSuccess T-1 PublisherSdk CNY 6");
    EXPECT_EQ(events[3], "paymentStart T-2 IapWeb CNY 0.5");
    EXPECT_EQ(events[4], "paymentSuccess T-2 IapWeb CNY 0.5");
}

TEST_F(TelemetryTest, CacheRoleLogsReachTheSdk) {
    setChannel("11-4015-0-1-10-0-0-0-0-1");  // role logs on
    PlayerManager::instance().SendLogData(1);
    EXPECT_EQ(lastText("enterUI").value_or("").rfind(R"({"uiType":1000,"logType":1,"uid":0,)", 0), 0u);
}

}  // namespace
