/*
 * Checks how messages from the game SDK turn into calls on the rest of the game. A message goes in
 * through a fake bridge as JSON, the receiver component picks a route by its type, code and the
 * current channel, and a recorder standing behind the host interfaces notes each call as a line of
 * text. Comparing that list shows both which calls were made and in which order. The channel must
 * be set before a message is sent, because the login type, publisher and exit behaviour come from
 * it. Some effects are delayed, so tests step or advance the app's clock before they look.
 */
#include "SdkFixture.h"

#include "startup/sdk/KWGameSdkCallback.h"
#include "startup/sdk/SDKInfo.h"
#include "startup/sdk/TalkingDataMonitor.h"

#include "data/cache/GameCache.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/store/MemoryProtectedStore.h"

namespace {

using com::oru::sdk::KWGameSdkCallback;
using com::oru::sdk::KWGameSdkPlugin;
using com::varn::data::cache::GameCache;

// One object stands behind all four interfaces, so their calls land in one list and the order
// between different hosts can be checked too.
struct Recorder final : com::oru::sdk::ISdkSceneHost, com::oru::sdk::ISdkLoginRoad,
                        com::oru::sdk::ISdkPermissionListener, com::oru::sdk::ISdkStoreHost {
    std::vector<std::string> events;
    void RemoveLoadingForce() override { events.push_back("RemoveLoadingForce"); }
    void ReLogin() override { events.push_back("ReLogin"); }
    void LoadExitView(bool change) override { events.push_back(std::string("LoadExitView ") + (change ? "1" : "0")); }
    void ExitGame() override { events.push_back("ExitGame"); }
    void replayAudio() override { events.push_back("replayAudio"); }
    void stopAudio() override { events.push_back("stopAudio"); }
    void RechargeByApplePay() override { events.push_back("RechargeByApplePay"); }
    void OpenDialog(const std::string& text) override { events.push_back("Dialog " + text); }
    void ConnectToLoginServer() override { events.push_back("Connect"); }
    void SendLoginRequest(std::uint8_t type, const std::string& u, const std::string& p,
                          const std::string& n) override {
        events.push_back("LoginRequest " + std::to_string(type) + " " + u + " " + p + " " + n);
    }
    void OnPermissionSuccess() override { events.push_back("PermissionOk"); }
    void OnPermissionFailure() override { events.push_back("PermissionFail"); }
    void SetAppleId(const std::string& id) override { events.push_back("AppleId " + id); }
    void ReloadPurchaseList() override { events.push_back("ReloadPurchases"); }
};

class KWGameSdkCallbackTest : public sdktest::SdkFixture {
protected:
    // The hosts are installed before the receiver exists, and one step is run so that it is in
    // place before the first message.
    void SetUp() override {
        SdkFixture::SetUp();
        KWGameSdkCallback::sceneHost.install(&rec);
        KWGameSdkCallback::loginRoad.install(&rec);
        // The listener stays registered only while this registration is held; one test releases it
        // to silence the permission calls.
        permission = KWGameSdkCallback::permissionListener.add(rec);
        KWGameSdkCallback::storeHost.install(&rec);
        KWGameSdkCallback::secrets.install(&secrets);
        receiver = &app.scene().createRoot("SdkCallback").addComponent<KWGameSdkCallback>();
        app.step();
    }

    // A message from the SDK, delivered as the platform delivers it.
    void send(const std::string& json, const std::string& method = "OnGameSdkCallback") {
        bridge.deliver(KWGameSdkCallback::kReceiverName, method, json);
        // Delivery only queues the message; the step lets the receiver handle it on the main
        // thread.
        app.step();
    }
    // The data is inserted as raw JSON, so a text must bring its own quotes: R"("")" is an empty
    // JSON string, and null or an object can be passed as they are.
    static std::string msg(const std::string& type, int code, const std::string& data) {
        return R"({"callbackType":")" + type + R"(","code":)" + std::to_string(code) + R"(,"data":)" + data + "}";
    }

    // Declared before the registration, so the registration ends first and never refers to a
    // destroyed recorder.
    Recorder rec;
    platform::Registration permission;
    platform::store::MemoryProtectedStore secrets;
    KWGameSdkCallback* receiver = nullptr;
};

TEST_F(KWGameSdkCallbackTest, LoginOnUcReconnectsAtOnceAndSendsOneSecondLater) {
    // The sixth number of the channel text is the login request type, here 1, which returns as the
    // first value of the login request.
    setChannel("11-1001-0-3-30-1-0-0-0-0");
    // Every value asked for gets this one answer, so the user, password and name of the request
    // are all alike.
    bridge.setAnswer("getExtraValue", std::string("uc-user"));
    send(msg("Login", 10, R"("")"));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"RemoveLoadingForce", "Connect"}));
    // Half a second is too early, so only the first two events are there. The next 0.6 brings the
    // total to 1.1 seconds, past the delay of one.
    app.advance(0.5);
    EXPECT_EQ(rec.events.size(), 2u);
    app.advance(0.6);
    EXPECT_EQ(rec.events.back(), "LoginRequest 1 uc-user uc-user uc-user");
    const auto calls = callTexts();
    // Each value is fetched just once, so the delayed request does not ask the SDK again.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "getExtraValue(101)"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "getExtraValue(103)"), 1);
}

TEST_F(KWGameSdkCallbackTest, YsdkLoginKeepsTheTokenProtectedAndInGameOnlyRenewsIt) {
    setChannel("11-1005-0-3-30-2-0-0-0-0");
    bridge.setAnswer("getExtraValue", std::string("open-1"));
    platform::LogCapture log;
    send(msg("Login", 10, R"("")"));
    // On this channel the login request follows at once, with no wait of a second.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"RemoveLoadingForce", "Connect", "LoginRequest 2 open-1 open-1 open-1"}));
    // Both values must be in the protected store after the login.
    EXPECT_EQ(secrets.get("YSDK_OID").value_or(""), "open-1");
    EXPECT_EQ(secrets.get("YSDK_Token").value_or(""), "open-1");

    rec.events.clear();
    GameCache::setIsInGame(true);
    send(msg("Login", 10, R"("")"));
    // A login that arrives during play closes the loading screen but does not connect again, which
    // would disturb the running session.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"RemoveLoadingForce"}));
}

TEST_F(KWGameSdkCallbackTest, LoginWithExtraDataSendsItsCredentialsWithoutLoggingThem) {
    setChannel("11-4015-0-3-30-3-0-0-0-0");
    platform::LogCapture log;
    // With code 100 the credentials travel in the message itself, so the bridge is not given an
    // answer for them.
    send(msg("Login", 100, R"({"userName":"u","password":"p-secret","extraData":"x-game"})"));
    EXPECT_EQ(rec.events.back(), "LoginRequest 3 u p-secret x-game");
    EXPECT_FALSE(log.contains("p-secret"));
    EXPECT_FALSE(log.contains("x-game"));
    // The user name may appear in the log, which also proves that the capture was working when the
    // two secrets were not found in it.
    EXPECT_TRUE(log.contains("uid=u"));
}

TEST_F(KWGameSdkCallbackTest, LoginCodesWithoutARequestType) {
    // A request type of 0 means that a successful login, code 10, sends no request.
    setChannel("11-4015-0-3-30-0-0-0-0-0");
    struct Case {
        int code;
        std::string data;
        std::vector<std::string> events;
    };
    // Only codes 12 and 14 show the message to the player. Null data turns into an empty dialog
    // text, and the loading screen closes in every case.
    const std::vector<Case> cases = {
        {10, R"("")", {"RemoveLoadingForce"}},  // the channel logs in by other means
        {12, R"("登录失败")", {"RemoveLoadingForce", "Dialog 登录失败"}},
        {14, R"(null)", {"RemoveLoadingForce", "Dialog "}},
        {15, R"("")", {"RemoveLoadingForce"}},
        {11, R"("")", {"RemoveLoadingForce"}},
    };
    for (const auto& c : cases) {
        rec.events.clear();
        send(msg("Login", c.code, c.data));
        EXPECT_EQ(rec.events, c.events) << c.code;
    }
}

TEST_F(KWGameSdkCallbackTest, PayResultsByPublisher) {
    // Events are split into those seen right after the message and those that appear only after
    // the wait.
    struct Case {
        std::int32_t publisher;
        int code;
        std::vector<std::string> now;
        std::vector<std::string> later;
    };
    // The same code can differ by publisher: 11 shows the text for 4015 but stays quiet for 1060,
    // while 12 is quiet for 1024 and shown for 1060. For 1047, code 14 shows its text only later.
    const std::vector<Case> cases = {
        {4015, 10, {"RemoveLoadingForce"}, {}},
        {4015, 11, {"RemoveLoadingForce", "Dialog 已取消"}, {}},
        {1060, 11, {"RemoveLoadingForce"}, {}},
        {1024, 12, {"RemoveLoadingForce"}, {}},
        {1060, 12, {"RemoveLoadingForce", "Dialog 已取消"}, {}},
        {1047, 14, {"RemoveLoadingForce"}, {"Dialog 已取消"}},
        {4015, 13, {"RemoveLoadingForce"}, {}},
    };
    for (const auto& c : cases) {
        // The SDK info is one shared instance, so it is reset before each row; otherwise the
        // channel of the row before could linger.
        com::oru::data::SDKInfo::resetInstance();
        setChannel("11-" + std::to_string(c.publisher) + "-0-3-30-1-0-0-0-0");
        rec.events.clear();
        send(msg("Pay", c.code, R"("已取消")"));
        EXPECT_EQ(rec.events, c.now) << c.publisher << "/" << c.code;
        // Waits past the one-second delay. Rows without later events are checked again too, so a
        // dialog that came late by mistake would show.
        app.advance(1.1);
        auto all = c.now;
        all.insert(all.end(), c.later.begin(), c.later.end());
        EXPECT_EQ(rec.events, all) << c.publisher << "/" << c.code;
    }
}

TEST_F(KWGameSdkCallbackTest, OtherCallbackTypesRouteToTheirTargets) {
    setChannel("11-4015-0-3-30-1-1-0-0-0");  // SDK exit screen on
    // The platform matters for the push token at the end of this test, which gets a prefix for it.
    app.app().setPlatform(platform::PlatformKind::Android);
    struct Case {
        std::string message;
        std::vector<std::string> events;
    };
    // Screen state data is a JSON text inside a JSON string, hence the escaped quotes, and is
    // parsed a second time. State 4 stops the audio and 1 replays it, while other states and
    // unreadable data change nothing, as do unknown types and broken messages.
    const std::vector<Case> cases = {
        {msg("Logout", 10, R"("")"), {"ReLogin"}},
        {msg("Logout", 12, R"("")"), {}},
        {msg("ExitSdk", 13, R"("")"), {"LoadExitView 0"}},
        {msg("ExitSdk", 10, R"("")"), {"ExitGame"}},
        {msg("InitSDK", 12, R"("")"), {"Dialog 初始化SDK失败"}},
        {msg("InitSDK", 10, R"("")"), {}},
        {msg("ChangeScreenState", 10, R"("{\"se\":4}")"), {"stopAudio"}},
        {msg("ChangeScreenState", 10, R"("{\"se\":1}")"), {"replayAudio"}},
        {msg("ChangeScreenState", 10, R"("{\"se\":5}")"), {}},
        {msg("ChangeScreenState", 10, R"("not json")"), {}},
        {msg("CheckPermissions", 10, R"("")"), {"PermissionOk"}},
        {msg("CheckPermissions", 12, R"("")"), {"PermissionFail"}},
        {msg("Dialog", 1, R"("")"), {}},
        {msg("Unknown", 10, R"("")"), {}},
        {"not json at all", {}},
    };
    for (const auto& c : cases) {
        rec.events.clear();
        send(c.message);
        EXPECT_EQ(rec.events, c.events) << c.message;
    }
    send(msg("GetValue", 10, R"("{\"gid\":30001,\"value\":\"cid-9\"}")"));
    // The value is stored as "android#" followed by the id, so the platform can be told from the
    // token.
    EXPECT_EQ(GameCache::PushMsgToken.value_or(""), "android#cid-9");
}

TEST_F(KWGameSdkCallbackTest, CallsAnsweredByTheSdkRouteToLoginPaymentAndExit) {
    setChannel("11-4015-0-3-30-1-1-0-0-0");
    // Each script ties a plugin call to the message that the SDK would answer with, so the full
    // round trip runs without a device.
    bridge.scriptCallback("login", KWGameSdkCallback::kReceiverName, "OnGameSdkCallback",
                          msg("Login", 100, R"({"userName":"u1","password":"s1","extraData":"g1"})"));
    bridge.scriptCallback("pay", KWGameSdkCallback::kReceiverName, "OnGameSdkCallback", msg("Pay", 12, R"("失败")"));
    bridge.scriptCallback("exitSdk", KWGameSdkCallback::kReceiverName, "OnGameSdkCallback",
                          msg("ExitSdk", 13, R"("")"));
    KWGameSdkPlugin::login();
    KWGameSdkPlugin::pay(6, "T-9", 0, 3);
    KWGameSdkPlugin::exitSdk();
    EXPECT_TRUE(rec.events.empty());  // answers arrive later, on the main thread
    app.step();
    // All three answers are handled within one step, in the order of the calls. On this publisher
    // the login request comes straight after the connection, so its lines precede the payment's.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"RemoveLoadingForce", "Connect", "LoginRequest 1 u1 s1 g1",
                                                    "RemoveLoadingForce", "Dialog 失败", "LoadExitView 0"}));
}

TEST_F(KWGameSdkCallbackTest, IosValuesSetTheChannelAndReachLiveListeners) {
    setChannel("11-4015-0-3-30-1-0-0-0-0");
    auto& info = com::oru::data::SDKInfo::instance();
    std::vector<std::string> heard;
    // The listener is tied to a component, and any component will do; its life decides how long
    // the callback is called.
    auto& owner = app.scene().createRoot("Listener").addComponent<com::oru::sdk::TalkingDataMonitor>();
    KWGameSdkCallback::AddGetIOSValueCallback(&owner, [&](std::int32_t code, const std::string& v) {
        heard.push_back(std::to_string(code) + "=" + v);
    });
    // Removed by its returned number before any value arrives, so "removed" must never be heard
    // although both callbacks share an owner.
    const int removed = KWGameSdkCallback::AddGetIOSValueCallback(&owner, [&](std::int32_t, const std::string&) {
        heard.push_back("removed");
    });
    KWGameSdkCallback::RemoveGetIOSValueCallback(removed);

    send(R"({"code":1004,"value":"abc"})", "SetIOSValue");
    // "abc" is not a number, so the type from the channel stays at 1. The listener still hears the
    // raw value.
    EXPECT_EQ(info.LoginRequestType(), 1);
    send(R"({"code":1004,"value":"3"})", "SetIOSValue");
    EXPECT_EQ(info.LoginRequestType(), 3);
    send(R"({"code":1002,"value":"1062"})", "SetIOSValue");
    EXPECT_EQ(info.Publisher(), 1062);
    send(R"({"code":1007,"value":"0"})", "SetIOSValue");
    EXPECT_FALSE(info.UseInnerApplePurchase());
    send(R"({"code":1003,"value":"apple-5"})", "SetIOSValue");
    // The store host gets the id first and reloads its purchases after that.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"AppleId apple-5", "ReloadPurchases"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"1004=abc", "1004=3", "1002=1062", "1007=0", "1003=apple-5"}));

    // With the owner gone its callback must be dropped, because it belongs to a component that no
    // longer exists.
    owner.node().destroyNow();
    app.step();
    send(R"({"code":1001,"value":"2.0.0"})", "SetIOSValue");
    // The value itself is still applied; only the listener falls silent, so the count stays at
    // five.
    EXPECT_EQ(info.ClientVersion(), "2.0.0");
    EXPECT_EQ(heard.size(), 5u);

    send("{}", "CallIOSApplePay");
    EXPECT_EQ(rec.events.back(), "RechargeByApplePay");
}

TEST_F(KWGameSdkCallbackTest, AnOlderReceiverGoingAwayLeavesTheNewOneHooked) {
    // The second receiver takes over the hook while the first is still alive. Destroying the first
    // must not unhook its successor.
    app.scene().createRoot("SdkCallback2").addComponent<KWGameSdkCallback>();
    receiver->node().destroyNow();
    app.step();
    send(msg("Logout", 10, R"("")"));
    // Exactly one event also shows that the message was not handled twice.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"ReLogin"}));
}

TEST_F(KWGameSdkCallbackTest, WithoutTheSceneManagerNothingIsTouched) {
    // Only the scene host and the permission listener are taken away; the login and store hosts
    // stay installed, so a call that went to them by mistake would be recorded.
    KWGameSdkCallback::sceneHost.reset();
    permission.release();
    setChannel("11-4015-0-3-30-1-1-0-0-0");
    // With a scene host in place, each of these messages would produce at least one event on this
    // channel, so the empty list comes from its absence.
    for (const auto& m : {msg("Logout", 10, R"("")"), msg("ExitSdk", 13, R"("")"), msg("Pay", 11, R"("x")"),
                          msg("CheckPermissions", 10, R"("")")})
        send(m);
    EXPECT_TRUE(rec.events.empty());
}

}  // namespace
