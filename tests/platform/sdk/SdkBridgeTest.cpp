/*
 * Checks how the desktop SDK bridge answers calls from configured values and failures, and how
 * callbacks travel to a receiver looked up by name. A callback goes from deliver, or from a call
 * with a script, into the dispatcher's queue and reaches the receiver when drain runs. The tests
 * declare the dispatcher ahead of the bridge: locals are destroyed in reverse, so the queue
 * outlives the bridge that posts to it.
 */
#include "platform/sdk/DesktopSdkBridge.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

using namespace platform::sdk;
using platform::thread::MainDispatcher;

namespace {
using Arg = DesktopSdkBridge::Call::Arg;
}

TEST(DesktopSdkBridge, RecordsCallsAndAnswersFromConfiguration) {
    MainDispatcher dispatcher;
    DesktopSdkBridge sdk(dispatcher);
    sdk.setAnswer("GetDeviceInfo", std::string("desktop-device"));
    sdk.setValue("getActivityMetaData", "sdkConfig", "11-1001-0-3-30-1-1-0-0-1");
    platform::LogCapture log;

    EXPECT_EQ(sdk.callStatic(kSdkRootClass, "GetDeviceInfo").value, "desktop-device");
    auto pay = sdk.callStatic(kSdkRootClass, "pay", R"({"mount":6,"tradeNo":"T-secret-1"})");
    EXPECT_TRUE(pay.ok);
    EXPECT_FALSE(pay.value);  // returns nothing
    EXPECT_TRUE(sdk.callStatic(kSdkRootClass, "getExtraValue", 1002).ok);
    EXPECT_EQ(sdk.readValue("getActivityMetaData", "sdkConfig", kSdkRootClass).value,
              "11-1001-0-3-30-1-1-0-0-1");
    EXPECT_FALSE(sdk.readValue("getVersionName", "versionName", kSdkRootClass).value);

    // Three callStatic and two readValue calls share one list in call order, so index 3 is the
    // first readValue, recorded with its key as text. The versionName read counts too, although
    // nothing was configured for it.
    ASSERT_EQ(sdk.calls().size(), 5u);
    EXPECT_EQ(sdk.calls()[0].arg, Arg::None);
    EXPECT_EQ(sdk.calls()[1].method, "pay");
    EXPECT_EQ(sdk.calls()[1].arg, Arg::Text);
    EXPECT_EQ(sdk.calls()[1].text, R"({"mount":6,"tradeNo":"T-secret-1"})");
    EXPECT_EQ(sdk.calls()[2].arg, Arg::Int);
    EXPECT_EQ(sdk.calls()[2].number, 1002);
    EXPECT_EQ(sdk.calls()[3].text, "sdkConfig");
    EXPECT_FALSE(log.contains("T-secret-1"));  // arguments are never logged
    EXPECT_TRUE(log.contains("SdkBridge: brightvale.studio.game.sdk.SdkRoot.pay"));
}

TEST(DesktopSdkBridge, FailuresReachTheCallerAndHandlesAreReleased) {
    MainDispatcher dispatcher;
    DesktopSdkBridge sdk(dispatcher);
    sdk.setFailure("login", "SDK not initialised");
    struct Case { const char* cls; const char* method; const char* error; };
    // The first row calls login, which has a configured failure, yet expects the class error: the
    // class check comes before the method's configuration.
    const Case cases[] = {
        {"com.other.Sdk", "login", "no such class: com.other.Sdk"},
        {kSdkRootClass, "Runtime.exec", "no such method: Runtime.exec"},
        {kSdkRootClass, "login", "SDK not initialised"},
    };
    for (const Case& c : cases) {
        SdkCallResult r = sdk.callStatic(c.cls, c.method, "x");
        EXPECT_FALSE(r.ok) << c.method;
        EXPECT_EQ(r.error, c.error);
    }
    EXPECT_FALSE(sdk.readValue("getVersionName", "versionName", "com.other.Sdk").ok);
    // Three failing callStatic calls plus one failing readValue make four, so a handle is released
    // on the failure path too.
    EXPECT_EQ(sdk.releasedHandles(), 4);
}

TEST(DesktopSdkBridge, CallbacksReachTheNamedReceiverOnTheMainThreadOnly) {
    MainDispatcher dispatcher;
    DesktopSdkBridge sdk(dispatcher);
    std::vector<std::string> got;
    sdk.setReceiver("KWGameSdkCallback", [&](const std::string& method, const std::string& msg) {
        got.push_back(method + ":" + msg);
    });
    const std::string login = R"({"callbackType":"Login","code":10,"data":""})";
    sdk.scriptCallback("login", "KWGameSdkCallback", "OnGameSdkCallback", login);

    sdk.callStatic(kSdkRootClass, "login", "{}");
    EXPECT_TRUE(got.empty());  // not inside the call: on the next frame
    // Queued behind the login callback scripted above, so after the drain the login message must
    // come first.
    sdk.deliver("KWGameSdkCallback", "SetIOSValue", R"({"code":1001,"value":"1.2.3"})");
    sdk.deliver("NoSuchObject", "OnGameSdkCallback", "{}");  // logged and dropped
    dispatcher.drain();
    EXPECT_EQ(got, (std::vector<std::string>{"OnGameSdkCallback:" + login,
                                             R"(SetIOSValue:{"code":1001,"value":"1.2.3"})"}));

    sdk.removeReceiver("KWGameSdkCallback");
    // The script for login is still set, but its receiver is gone, so got stays at two entries.
    sdk.callStatic(kSdkRootClass, "login", "{}");
    dispatcher.drain();
    EXPECT_EQ(got.size(), 2u);
}

TEST(DesktopSdkBridge, ADeliveryOutlivingTheBridgeIsDropped) {
    MainDispatcher dispatcher;
    int calls = 0;
    {
        DesktopSdkBridge sdk(dispatcher);
        sdk.setReceiver("R", [&](const std::string&, const std::string&) { ++calls; });
        sdk.deliver("R", "OnGameSdkCallback", "{}");
    }
    // The delivery was queued while the bridge lived and comes up after its destruction; the
    // receiver must not run.
    dispatcher.drain();
    EXPECT_EQ(calls, 0);
}
