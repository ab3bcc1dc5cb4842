// Payments: the channel choice by the server's settings with its fallbacks, the chooser, the
// Apple store, the signed web page, the two gateways (one posted to a loopback server) and
// the allowed payment addresses.

#include <memory>
#include <string>
#include <vector>

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "data/tables/KWConfigures.h"
#include "framework/FrameworkFixture.h"
#include "framework/LoadingViews.h"
#include "framework/ManagerServices.h"
#include "framework/pay/ClientPayServices.h"
#include "framework/pay/PayHooks.h"
#include "platform/http/HttpClient.h"
#include "platform/sdk/DesktopSdkBridge.h"
#include "platform/sdk/DesktopStorePurchase.h"
#include "platform/sdk/DesktopSystemShell.h"
#include "platform/core/Log.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"
#include "protocol/account/Payment.h"
#include "protocol/data/ConfigTables.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/sdk/KWGameSdkPlugin.h"
#include "startup/sdk/SDKInfo.h"
#include "support/Eventually.h"
#include "support/LoopbackHttp.h"
#include "support/ConfigFetches.h"

namespace tk::test {
namespace {

using com::varn::data::cache::GameCache;
namespace pay = com::varn::manager::pay;
using pay::PayHooks;

constexpr const char* kKey = "0123456789abcdefghijklmnopqrs";  // 29 characters

TEST(PaySigning, WebPageAddressIsSignedOverTheOrderPriceAndTime) {
    EXPECT_EQ(pay::webPayUrl("https://pay.example/web", 6, "T20261218-1", "9:07:05", kKey),
              "https://pay.example/web?cpOrderId=T20261218-1&price=6.00&ts=9%3A07%3A05"
              "&sign=241aee40b348c1af1a891294e197d988");
}

TEST(PaySigning, GatewayBAddressCarriesTheUpperCaseSignAndEncodedValues) {
    pay::IpwsfWebObj obj{"https://gw.example/pay", "U77", "https://ret.example/r", "https://notify.example/n", "CK9", "wx"};
    EXPECT_EQ(pay::wsfUrl(obj, 6, "T1", "20261218090705", "4821", "10.0.0.1", "li bei"),
              "https://gw.example/pay?p1_usercode=U77&p2_order=U77-20261218090705-4821&p3_money=6.00"
              "&p4_returnurl=https%3A%2F%2Fret.example%2Fr&p5_notifyurl=https%3A%2F%2Fnotify.example%2Fn"
              "&p6_ordertime=20261218090705&p7_sign=2330E62DFC3C72EF6C37D9BA63C1032B&p8_signtype=1&p9_paymethod=wx"
              "&p14_customname=li+bei&p17_customip=10_0_0_1&p24_remark=T1&p25_terminal=2&p26_iswappay=3");
}

TEST(PaySigning, GatewayAFormKeepsItsOrderAndSkipsEmptyOptionalFields) {
    pay::IpfbWebObj obj{"P1", "A2", "K3", "https://n.example/n", "https://gw.example/o", "t", "", "app", "", "9"};
    const std::string mark = pay::localTimeMark(0);
    EXPECT_EQ(mark, "-8602016068854775808");
    const platform::http::FormFields expected{
        {"body", "元宝充值"}, {"total_fee", "600"}, {"para_id", "P1"}, {"app_id", "A2"}, {"order_no", mark},
        {"notify_url", "https://n.example/n"}, {"attach", "T1"}, {"type", "9"}, {"mch_app_name", "app"},
        {"child_para_id", "1"}, {"mch_create_ip", "10.0.0.1"}, {"device_id", "1"}, {"userIdentity", "dev"},
        {"sign", "abd8052e00e24f4d63a83e8813ca1be3"}};
    EXPECT_EQ(pay::pfbForm(obj, 6, "T1", mark, "10.0.0.1", "dev"), expected);
}

TEST(PaySigning, OnlyHttpsToAListedHostIsAPaymentAddress) {
    PayHooks::settings().hosts = {"pay.example"};
    PayHooks::settings().plainHttpHosts = {"127.0.0.1"};
    const std::pair<const char*, bool> cases[] = {
        {"https://pay.example/web", true},       {"HTTPS://Pay.Example:8443/x?a=1", true},
        {"http://pay.example/web", false},       {"https://evil.example/?pay.example", false},
        {"https://pay.example@evil.example/", false}, {"https://pay.example.evil.example/", false},
        {"javascript:alert(1)", false},          {"", false},
        {"http://127.0.0.1:8080/pfb", true},     {"https://127.0.0.1/", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(PayHooks::allowed(url), ok) << url;
    PayHooks::settings() = {};
}

class PayMethods : public com::varn::manager::IManagerPayMethodHook {
public:
    void loadPayMethodList() override {}
    void setPayCallbackUrl(const std::string&) override {}
    std::optional<std::string> extraProductIdOfGoods(int goodsId) override {
        if (goodsId == 3) return std::string("gold.60");
        return std::nullopt;
    }
    bool IsIOSPublisherID() override { return apple; }
    void ReloadIOSPurchase() override { ++reloads; }
    bool apple = false;
    int reloads = 0;
};

// The client's services with a recording of what the flows ask, and an extra SDK that starts
// when the test says so.
class RecordingPayServices : public pay::IPayServices {
public:
    explicit RecordingPayServices(pay::ClientPayServices& real) : m_real(real) {}
    bool startExtraSdk(const pay::IapSdkObj& keys, const std::string& amount, const std::string& tradeNo) override {
        log.push_back("extra sdk " + keys.appId + " " + amount);
        return extraSdk ? true : m_real.startExtraSdk(keys, amount, tradeNo);
    }
    void post(const std::string& url, const platform::http::FormFields& form, float timeout,
              std::function<void(bool, const std::string&)> done) override {
        log.push_back("post");
        posted = form;
        m_real.post(url, form, timeout, std::move(done));
    }
    void openWebPage(const std::string& url) override { log.push_back("page " + url); }
    std::string deviceAddress() override { return {}; }
    std::string deviceId() override { return "device-1"; }
    platform::sdk::StorePurchase* store() override { return m_real.store(); }
    std::vector<std::string> log;
    platform::http::FormFields posted;
    bool extraSdk = false;

private:
    pay::ClientPayServices& m_real;
};

// The chooser screen.
class Chooser : public FixtureScreen, public pay::IPayModelView {
    TK_MESSAGES(Chooser, FixtureScreen) {}
    static inline pay::SubPayObj* given = nullptr;
    void setPayConfig(const pay::SubPayObj& config) override {
        if (given) *given = config;
    }
};

class Payments : public FrameworkTest {
protected:
    Payments() : http(dispatcher, httpSettings()), pool(http, [this] { return real; }) {}
    static platform::http::HttpSettings httpSettings() {
        platform::http::HttpSettings s;
        s.plainHttpHosts = {"127.0.0.1"};
        return s;
    }
    void SetUp() override {
        FrameworkTest::SetUp();
        Chooser::given = &chosen;
        com::varn::manager::registerLoadingClasses(app->classes());
        app->classes().add<Chooser>("Chooser");
        app->writeAsset("templates/test/Chooser.json", R"({"name": "Chooser", "components": [{"class": "Chooser"}]})");
        SceneManager::dialogQueueSeam.install(&queue);
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        com::oru::data::ScenePrefabManager::Instance().setRows(
            {makeRow({50001, 20, false, false, true}, "Prefabs/lock/Loading"), makeRow({60092, 3}, "test/Chooser"),
             makeRow({60201, 3})});
        auto& components = com::oru::data::ComponentPrefabManager::Instance();
        ASSERT_TRUE(components.LoadBuiltIn()) << components.lastError();
        ASSERT_TRUE(com::oru::data::ConstDict::Instance().LoadData(true));
        bridge = std::make_unique<platform::sdk::DesktopSdkBridge>(app->app().dispatcher());
        shell = std::make_unique<platform::sdk::DesktopSystemShell>(platform::sdk::DesktopShellSettings{{"pay.example"}});
        com::oru::sdk::KWGameSdkPlugin::Services sdk;
        sdk.bridge = bridge.get();
        sdk.shell = shell.get();
        com::oru::sdk::KWGameSdkPlugin::Install(sdk);
        store = std::make_unique<platform::sdk::DesktopStorePurchase>(app->app().dispatcher());
        client = std::make_unique<pay::ClientPayServices>(&pool, nullptr, store.get());
        services = std::make_unique<RecordingPayServices>(*client);
        PayHooks::services.install(services.get());
        com::varn::manager::ManagerHooks::payMethods.install(&methods);
        PayHooks::settings().hosts = {"pay.example"};
        PayHooks::settings().plainHttpHosts = {"127.0.0.1"};
    }
    void TearDown() override {
        PayHooks::settings() = {};
        PayHooks::services.reset();
        GameCache::payResponse = nullptr;
        com::oru::manager::KWConfigures::Instance().reset();
        com::oru::data::ConstDict::Instance().reset();
        com::oru::sdk::KWGameSdkPlugin::Reset();
        SceneManager::dialogQueueSeam.reset();
        Chooser::given = nullptr;
        FrameworkTest::TearDown();
    }
    void settings(std::uint8_t type, const std::string& config) {
        auto r = std::make_shared<com::varn::messages::PayResponse>();
        r->setPay_type(type);
        r->setPay_config(config);
        GameCache::payResponse = r;
    }
    // The platform SDK payments asked for.
    std::vector<std::string> sdkPays() const {
        std::vector<std::string> out;
        for (const auto& c : bridge->calls())
            if (c.method == "pay") out.push_back(c.method);
        return out;
    }
    bool locked() const { return sm->getSceneViewer(50001) != nullptr; }
    // The gateway's answer reaches the main thread (waiting for the I/O, not the clock).
    void answer() {
        frame();
        std::size_t seen = 0;
        ASSERT_TRUE(eventually([&] { return (seen += dispatcher.drain()) >= 1; }));
        for (int i = 0; i < 3; ++i) frame();
    }
    void frame() {
        real += 0.1;
        dispatcher.drain();
        pool.Update();
        app->step();
    }

    SceneManager* sm = nullptr;
    MessageLog queue;
    PayMethods methods;
    pay::SubPayObj chosen;
    std::unique_ptr<platform::sdk::DesktopSdkBridge> bridge;
    std::unique_ptr<platform::sdk::DesktopSystemShell> shell;
    std::unique_ptr<platform::sdk::DesktopStorePurchase> store;
    LoopbackHttp server;
    platform::thread::MainDispatcher dispatcher;
    double real = 100.0;
    platform::http::HttpClient http;
    com::varn::io::KWHttpClient::Pool pool;
    std::unique_ptr<pay::ClientPayServices> client;
    std::unique_ptr<RecordingPayServices> services;
};

TEST_F(Payments, NoAmountOrClosedPaymentsShowATipAndMakeNoOrder) {
    sm->Recharge(0);
    auto rules = std::make_shared<com::oru::data::RuleConfig>();
    rules->setIsOpenPay(false);
    auto& configures = com::oru::manager::KWConfigures::Instance();
    ConfigFetches fetches([rules](std::string_view, std::string_view) {
        return std::optional<std::shared_ptr<protocol::TBase>>(rules);
    });
    ASSERT_TRUE(configures.Regist<com::oru::data::RuleConfig>());
    sm->Recharge(6);
    EXPECT_EQ(queue.messages, (std::vector<std::string>{"请选择充值金额", "充值功能暂未开放"}));
    EXPECT_TRUE(sm->cacheTradeNo.empty());
    EXPECT_TRUE(sdkPays().empty());
}

TEST_F(Payments, RechargeButtonOpensTheRechargeScreenOnlyWithAPlatformPayType) {
    auto& info = com::oru::data::SDKInfo::instance();
    info.PayType();  // read the (absent) settings first
    info.setPayType(0);
    sm->Recharge();
    EXPECT_EQ(queue.messages, std::vector<std::string>{"功能未开放"});
    EXPECT_EQ(sm->getSceneViewer(60201), nullptr);
    info.setPayType(30);
    sm->Recharge();
    EXPECT_NE(sm->getSceneViewer(60201), nullptr);
}

TEST_F(Payments, ChannelsByTheServersSettingsFallBackToThePlatformSdk) {
    struct Case {
        const char* name;
        int payType;  // -1: no settings
        std::string config;
        bool extraSdk, signKey;
        std::vector<std::string> asked;  // what the services were asked
        bool sdkPay;
    };
    const Case cases[] = {
        {"no settings", -1, "", false, false, {}, true},
        {"type 0", 0, "", false, false, {}, true},
        {"sdk without app id", 1, R"({"appId":"","privateKey":"k"})", true, false, {}, true},
        {"sdk that does not start", 1, R"({"appId":"a","privateKey":"k"})", false, false, {"extra sdk a 6"}, true},
        {"sdk that starts", 1, R"({"appId":"a","privateKey":"k"})", true, false, {"extra sdk a 6"}, false},
        {"web page without a sign key", 2, R"({"url":"https://pay.example/web"})", false, false, {}, true},
        {"web page of an unlisted host", 2, R"({"url":"https://evil.example/web"})", false, true, {}, true},
        {"unreadable settings", 1, R"({"appId":"a","privateKey":"SECRET)", false, true, {}, true},
        {"unknown channel", 7, "{}", false, true, {}, true},
        {"chooser without entries", 99, R"({"payType":1})", false, true, {}, true},
    };
    platform::LogCapture logs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameCache::payResponse = nullptr;
        if (c.payType >= 0) settings(static_cast<std::uint8_t>(c.payType), c.config);
        services->log.clear();
        services->extraSdk = c.extraSdk;
        PayHooks::settings().webPaySignKey = c.signKey ? kKey : "";
        const std::size_t paysBefore = sdkPays().size();
        sm->Recharge(6, "", 3);
        EXPECT_EQ(services->log, c.asked);
        EXPECT_EQ(sdkPays().size() - paysBefore, c.sdkPay ? 1u : 0u);
        EXPECT_EQ(sm->cacheExtraProductId, "gold.60") << "the goods' listed product";
        EXPECT_FALSE(sm->cacheTradeNo.empty());
    }
    EXPECT_TRUE(logs.contains("-->P1:not JSON"));
    EXPECT_FALSE(logs.contains("SECRET")) << "a broken setting is not quoted";
}

TEST_F(Payments, WebPageOpensOnTheSignedAddress) {
    settings(2, R"({"url":"https://pay.example/web"})");
    PayHooks::settings().webPaySignKey = kKey;
    sm->Recharge(6);
    ASSERT_EQ(services->log.size(), 1u);
    const std::string& page = services->log[0];
    const std::string prefix = "page https://pay.example/web?cpOrderId=" + sm->cacheTradeNo + "&price=6.00&ts=";
    EXPECT_EQ(page.rfind(prefix, 0), 0u) << page;
    EXPECT_TRUE(sdkPays().empty());
}

TEST_F(Payments, PlatformSdkPaymentLocksForTenSecondsExceptForTwoPublishers) {
    for (auto [publisher, lock] : std::vector<std::pair<std::string, bool>>{{"1062", true}, {"11007", false}, {"1007", false}}) {
        SCOPED_TRACE(publisher);
        sm->RemoveLoadingForce();
        app->advance(12);
        com::oru::data::SDKInfo::resetInstance();
        auto& info = com::oru::data::SDKInfo::instance();
        info.Publisher();  // read the (absent) settings first
        info.setPublisher(std::stoi(publisher));
        sm->Recharge(6);
        EXPECT_EQ(locked(), lock);
    }
}

TEST_F(Payments, ApplePaysWhenThePublisherIsAnAppleOneAndRetriesAStoreNotReady) {
    methods.apple = true;
    settings(0, "");
    store->addProduct("gold.60", true, "receipt");
    sm->Recharge(6, "gold.60", 0);
    EXPECT_EQ(queue.messages, std::vector<std::string>{"StoreKit正在准备,请稍候再试"});
    EXPECT_EQ(methods.reloads, 1);
    EXPECT_TRUE(store->purchases().empty());
    store->setReady(true);
    sm->RechargeByApplePay();
    EXPECT_EQ(store->purchases(), std::vector<std::string>{"gold.60"});
    EXPECT_TRUE(locked());
    EXPECT_TRUE(sdkPays().empty());
}

TEST_F(Payments, ChooserEntryOfGatewayAPostsTheOrderAndOpensTheAnsweredAddress) {
    server.route("/pfb", R"({"status":0,"pay_url":"https://pay.example/cashier?o=1"})");
    server.route("/bad", R"({"status":3})");
    settings(99, R"({"payType":99,"payTypes":{"wx":{"payType":5,"payTypeName":"wx","args":{
        "para_id":"P1","app_id":"A2","key":"K3","notify_url":"https://n.example/n","order_url":")" +
                     server.url("/pfb") + R"(","order_type":"t","mch_app_id":"","mch_app_name":"app"}}}})");
    platform::LogCapture logs;
    sm->Recharge(6);
    ASSERT_TRUE(chosen.payTypes && chosen.payTypes->contains("wx"));
    EXPECT_TRUE(sdkPays().empty()) << "the chooser took the payment";
    for (const auto& line : logs.lines()) EXPECT_EQ(line.find("K3"), std::string::npos) << line;

    sm->PayBySubPay(chosen.payTypes->at("wx"));
    ASSERT_EQ(services->log, std::vector<std::string>{"post"});
    EXPECT_TRUE(locked());
    const auto& form = services->posted;
    ASSERT_GE(form.size(), 3u);
    EXPECT_EQ(form[1], (std::pair<std::string, std::string>{"total_fee", "600"}));
    EXPECT_EQ(form[6], (std::pair<std::string, std::string>{"attach", sm->cacheTradeNo}));
    answer();
    EXPECT_EQ(shell->openedUrls(), std::vector<std::string>{"https://pay.example/cashier?o=1"});
    EXPECT_EQ(server.hits("/pfb"), 1);
    for (const auto& line : logs.lines()) EXPECT_EQ(line.find("K3"), std::string::npos) << line;

    // A refusing gateway shows the payment error.
    auto entry = chosen.payTypes->at("wx");
    entry.args["order_url"] = server.url("/bad");
    sm->PayBySubPay(entry);
    answer();
    EXPECT_EQ(queue.messages, std::vector<std::string>{"支付异常,请重试"});
    // An entry that lacks an argument pays nothing.
    entry.args.erase("key");
    services->log.clear();
    sm->PayBySubPay(entry);
    EXPECT_TRUE(services->log.empty());
}

TEST_F(Payments, GatewayBOpensItsSignedAddressInTheBrowser) {
    shell = std::make_unique<platform::sdk::DesktopSystemShell>(platform::sdk::DesktopShellSettings{{"gw.example"}});
    com::oru::sdk::KWGameSdkPlugin::Services sdk;
    sdk.bridge = bridge.get();
    sdk.shell = shell.get();
    com::oru::sdk::KWGameSdkPlugin::Install(sdk);
    PayHooks::settings().hosts = {"gw.example"};
    settings(4, R"({"order_url":"https://gw.example/pay","p1_usercode":"U77","p4_returnurl":"r","p5_notifyurl":"n","CompKey":"CK9","p9_paymethod":"wx"})");
    platform::LogCapture logs;
    sm->Recharge(6);
    ASSERT_EQ(shell->openedUrls().size(), 1u);
    const std::string& url = shell->openedUrls()[0];
    EXPECT_EQ(url.rfind("https://gw.example/pay?p1_usercode=U77&p2_order=U77-", 0), 0u) << url;
    EXPECT_NE(url.find("&p3_money=6.00&"), std::string::npos);
    EXPECT_NE(url.find("&p24_remark=" + sm->cacheTradeNo + "&"), std::string::npos);
    EXPECT_TRUE(locked());
    EXPECT_TRUE(sdkPays().empty());
    for (const auto& line : logs.lines()) {
        EXPECT_EQ(line.find("CK9"), std::string::npos) << line;
        EXPECT_EQ(line.find("p7_sign"), std::string::npos) << "the address is not logged: " << line;
    }
}

}  // namespace
}  // namespace tk::test

namespace tk::test {
namespace {

TEST_F(Payments, IdentityPageFillsPublisherAndEncodedUserNameOnlyForAListedHost) {
    auto writeFormat = [this](const std::string& format) {
        auto dict = protocol::createStruct("com.oru.data.ConstStringDict");
        dict->fromJson(nlohmann::json::parse(R"({"version": "t", "dicts": [[400010, ")" + format + R"("]]})"));
        auto bytes = protocol::encode(*dict).bytes;
        app->writeAsset("Configure/thrift/ConstStringDict.bytes", std::string(bytes.begin(), bytes.end()));
        com::oru::data::ConstDict::Instance().reset();
        ASSERT_TRUE(com::oru::data::ConstDict::Instance().LoadData(true));
    };
    auto& info = com::oru::data::SDKInfo::instance();
    info.Publisher();
    info.setPublisher(4015);
    GameCache::userName = "li bei&x=1";
    sm->OpenShiMingRenZheng();  // no format in the table: nothing
    writeFormat("https://pay.example/id?p={0}&u={1}");
    sm->OpenShiMingRenZheng();
    writeFormat("https://evil.example/id?u={1}");
    sm->OpenShiMingRenZheng();
    EXPECT_EQ(services->log, std::vector<std::string>{"page https://pay.example/id?p=4015&u=li+bei%26x%3D1"});
    GameCache::userName.reset();
}

}  // namespace
}  // namespace tk::test
