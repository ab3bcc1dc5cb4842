#include "SdkFixture.h"

#include "startup/sdk/SDKInfo.h"

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "platform/core/Log.h"
#include "protocol/account/Session.h"

#include <functional>

namespace {

using com::oru::sdk::KWGameSdkPlugin;
using Boxed = KWGameSdkPlugin::BoxedValue;
using namespace com::varn::data::cache;

class KWGameSdkPluginTest : public sdktest::SdkFixture {
protected:
    // Only the bridge's calls, without the channel readers of the first SDKInfo getter.
    std::vector<std::string> sdkCalls() const {
        std::vector<std::string> out;
        for (auto& c : callTexts())
            if (c.rfind("get", 0) != 0 || c.rfind("getExtraValue", 0) == 0) out.push_back(c);
        return out;
    }
};

TEST_F(KWGameSdkPluginTest, CallsSendTheJsonOfTheTable) {
    setChannel("11-1001-0-3-30-1-1-0-0-1");
    rules[101] = "True";
    rules[100] = "false";
    GameCache::userName = "acc";
    GameCache::playerUserid = 77;
    GameCache::server_id = 9;
    GameCache::sResponse = std::make_shared<com::varn::messages::ServerResponse>();
    GameCache::sResponse->setServer_name(std::string("赤壁"));
    auto& pm = PlayerManager::instance();
    pm.SetProperty(Property::userName, std::string("刘备"));
    pm.SetProperty(Property::playerLevel, std::int32_t{12});
    pm.SetProperty(Property::vipLvl, std::int32_t{3});
    pm.SetProperty(Property::money, std::int32_t{500});
    pm.SetProperty(Property::gold, std::int32_t{40});
    pm.SetProperty(Property::roleCreateTime, std::string("1700000000"));
    pm.SetProperty(Property::payToken, std::string("tok"));

    const std::string loginJson = R"({"deviceId":"dev-7","needSendUserInfo":true,"publisher":1001})";
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"login", [] { KWGameSdkPlugin::login(); }, "login(" + loginJson + ")"},
        {"login by type", [] { KWGameSdkPlugin::login(6, 1); },
         R"(login({"loginType":6,"SendReq":1,"deviceId":"dev-7","needSendUserInfo":true,"publisher":1001}))"},
        {"logout", [] { KWGameSdkPlugin::logout(); }, "logout"},
        {"pay", [] { KWGameSdkPlugin::pay(6, "T-1", 0, 101); },
         R"(pay({"mount":6,"tradeNo":"T-1","payType":0,"goodsId":"101","uid":"77","account":"acc",)"
         R"("roleName":"刘备","level":"12","serverId":"9","serverName":"赤壁","vip":"3","money":"500",)"
         R"("gold":"40","partyName":"军团名","roleCTime":"1700000000","accountName":"acc","payToken":"tok",)"
         R"("publisher":1001,"needPayOrder":false}))"},
        {"user centre", [] { KWGameSdkPlugin::enterUI(1001); }, R"(enterUI({"uiType":1001}))"},
        {"pairs of every kind",
         [] {
             KWGameSdkPlugin::enterUI(1000, std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"},
                                      std::vector<Boxed>{std::int32_t{1}, std::int64_t{2}, std::string("x"), 1.5f,
                                                         true, Boxed{}, std::uint8_t{7}});
         },
         R"(enterUI({"uiType":1000,"a":1,"c":"x","e":true,"g":7}))"},
        {"names without values", [] {
             KWGameSdkPlugin::enterUI(201, std::vector<std::string>{"a", "b", "c"},
                                      std::vector<Boxed>{std::int32_t{1}, std::int32_t{2}});
         },
         R"(enterUI({"uiType":201}))"},
        {"exit sdk", [] { KWGameSdkPlugin::exitSdk(); }, "exitSdk"},
        {"exit game", [] { KWGameSdkPlugin::exitGame(); }, "exitGame"},
        {"check", [] { KWGameSdkPlugin::CheckPermission("a#b"); }, "checkPermissions(a#b)"},
        {"request", [] { KWGameSdkPlugin::RequestPermission("a#b"); }, "requestPermissions(a#b)"},
        {"toast", [] { KWGameSdkPlugin::showToast("游戏已退到后台,请谨慎操作"); }, "ShowToast(游戏已退到后台,请谨慎操作)"},
        {"job", [] { KWGameSdkPlugin::setJobConfig("job-1"); }, "SetJobConfig(job-1)"},
        {"device info", [] { KWGameSdkPlugin::GetPluginValue("GetDeviceInfo"); }, "GetDeviceInfo"},
        {"extra value", [] { KWGameSdkPlugin::getExtraValue(101); }, "getExtraValue(101)"},
    };
    for (const auto& c : cases) {
        const std::size_t before = sdkCalls().size();
        c.call();
        const auto calls = sdkCalls();
        ASSERT_EQ(calls.size(), before + 1) << c.what;
        EXPECT_EQ(calls.back(), c.expected) << c.what;
    }
}

TEST_F(KWGameSdkPluginTest, SetValueParamWritesThePairsWithoutTheUiType) {
    using Boxed = KWGameSdkPlugin::BoxedValue;
    EXPECT_EQ(KWGameSdkPlugin::getSetValueParam(std::vector<std::string>{"level", "skip", "serverId"},
                                                std::vector<Boxed>{std::int32_t{1}, 2.5f, std::string("9")}),
              R"({"level":1,"serverId":"9"})");
    EXPECT_EQ(KWGameSdkPlugin::getSetValueParam(std::vector<std::string>{"a"}, std::nullopt), "{}");
    EXPECT_TRUE(sdkCalls().empty()) << "it only writes the text";
}

TEST_F(KWGameSdkPluginTest, NeedSendUserInfoOnlyForTheBooleanTrue) {
    const std::vector<std::pair<std::optional<std::string>, bool>> cases = {
        {std::nullopt, false}, {"yes", false}, {"false", false}, {"1", false}, {"True", true}, {"TRUE", true},
        {"true", true}};
    for (const auto& [rule, expected] : cases) {
        rules.clear();
        if (rule) rules[101] = *rule;
        KWGameSdkPlugin::login();
        const std::string json = *lastText("login");
        EXPECT_NE(json.find(std::string("\"needSendUserInfo\":") + (expected ? "true" : "false")), std::string::npos)
            << rule.value_or("(absent)");
    }
}

TEST_F(KWGameSdkPluginTest, ExtraValueShortCutsForPublisherAndVersion) {
    setChannel("11-1001-0-1-10-0-0-0-0-0");
    bridge.setAnswer("getExtraValue", std::string("from-sdk"));
    EXPECT_EQ(KWGameSdkPlugin::getExtraValue(1002).value_or(""), "1001");
    EXPECT_EQ(KWGameSdkPlugin::getExtraValue(1001).value_or(""), "1.4.2");
    EXPECT_TRUE(sdkCalls().empty());

    com::oru::data::SDKInfo::resetInstance();
    setChannel("11-0-0-1-10-0-0-0-0-0");
    bridge.setValue("getVersionName", "versionName", "");
    EXPECT_EQ(KWGameSdkPlugin::getExtraValue(1002).value_or(""), "from-sdk");
    EXPECT_EQ(KWGameSdkPlugin::getExtraValue(1001).value_or(""), "from-sdk");
    EXPECT_EQ(sdkCalls(), (std::vector<std::string>{"getExtraValue(1002)", "getExtraValue(1001)"}));
}

TEST_F(KWGameSdkPluginTest, SdkFailuresAreLoggedAndAnswerEmpty) {
    platform::LogCapture log;
    bridge.setFailure("pay", "java.lang.NoSuchMethodError");
    bridge.setFailure("getExtraValue", "java.lang.RuntimeException");
    EXPECT_NO_THROW(KWGameSdkPlugin::pay(6, "T-2", 0, 1));
    EXPECT_FALSE(KWGameSdkPlugin::getExtraValue(101).has_value());
    EXPECT_FALSE(KWGameSdkPlugin::GetPluginValue("NoSuchMethod").has_value());
    EXPECT_TRUE(log.contains("KWGameSdkPlugin:::pay:::java.lang.NoSuchMethodError"));
    EXPECT_FALSE(log.contains("T-2"));  // arguments stay out of the log

    KWGameSdkPlugin::Reset();  // a platform without the SDK
    EXPECT_NO_THROW(KWGameSdkPlugin::exitGame());
    EXPECT_FALSE(KWGameSdkPlugin::getExtraValue(101).has_value());
}

TEST_F(KWGameSdkPluginTest, OpenUrlGoesToTheSystemBrowser) {
    KWGameSdkPlugin::OpenUrl("https://pay.example.com/o?id=1");
    EXPECT_EQ(shell.urls, (std::vector<std::string>{"https://pay.example.com/o?id=1"}));
    EXPECT_TRUE(sdkCalls().empty());
}

}  // namespace
