#include "SdkFixture.h"

#include "data/cache/GameCache.h"
#include "startup/sdk/SDKInfo.h"

#include "platform/core/Log.h"

namespace {

using com::oru::data::SDKInfo;

class SDKInfoTest : public sdktest::SdkFixture {};

TEST_F(SDKInfoTest, EmptyChannelKeepsTheDefaultsAndTakesTheVersionName) {
    auto& info = SDKInfo::instance();
    EXPECT_EQ(info.ClientType(), 11);
    EXPECT_EQ(info.Publisher(), 4015);
    EXPECT_EQ(info.SdkType(), 0);
    EXPECT_EQ(info.LoginType(), 1);
    EXPECT_EQ(info.PayType(), 10);
    EXPECT_EQ(info.LoginRequestType(), 0);
    EXPECT_FALSE(info.UseSdkExitUI() || info.UserCenter() || info.ChangeUserAccount() || info.LogData());
    EXPECT_EQ(info.ClientVersion(), "1.4.2");
    EXPECT_TRUE(info.isLoaded);
}

TEST_F(SDKInfoTest, ChannelStringFillsTheFieldsInOrder) {
    setChannel("11-1001-0-3-30-1-1-0-0-1-99");
    auto& info = SDKInfo::instance();
    EXPECT_EQ(info.ClientType(), 11);
    EXPECT_EQ(info.Publisher(), 1001);
    EXPECT_EQ(info.LoginType(), 3);
    EXPECT_EQ(info.PayType(), 30);
    EXPECT_EQ(info.LoginRequestType(), 1);
    EXPECT_TRUE(info.UseSdkExitUI());
    EXPECT_FALSE(info.UserCenter());
    EXPECT_FALSE(info.ChangeUserAccount());
    EXPECT_TRUE(info.LogData());
}

TEST_F(SDKInfoTest, KWChannelReplacesThePublisherOfTheListedIds) {
    const std::vector<std::pair<std::string, std::int32_t>> cases = {{"c2005", 2005}, {"cx", 1083}, {"", 1083}};
    for (const auto& [channel, expected] : cases) {
        SDKInfo::resetInstance();
        setChannel("11-1083-0-1-10-0-0-0-0-0");
        bridge.setValue("getApplicationMetaData", "KWChannel", channel);
        EXPECT_EQ(SDKInfo::instance().Publisher(), expected) << channel;
    }
    using com::varn::data::cache::GameCache;
    EXPECT_FALSE(GameCache::IsYSDKPublisher(1083));
    EXPECT_TRUE(GameCache::IsYSDKPublisher(2005));
    EXPECT_TRUE(GameCache::IsYSDKPublisher(1062));
}

TEST_F(SDKInfoTest, ShortOrBadChannelKeepsWhatWasAssignedAndLogs) {
    for (const std::string config : {"11-1001-0", "11-1001-x-3-30-1-1-0-0-1"}) {
        SDKInfo::resetInstance();
        setChannel(config);
        platform::LogCapture log;
        auto& info = SDKInfo::instance();
        EXPECT_EQ(info.Publisher(), 1001) << config;
        EXPECT_EQ(info.LoginType(), 1) << config;
        EXPECT_EQ(info.PayType(), 10) << config;
        EXPECT_TRUE(log.contains("load sdk info error")) << config;
    }
}

TEST_F(SDKInfoTest, LoadRunsOnceAndOverwritesEarlierSetters) {
    setChannel("11-1005-0-1-10-2-0-0-0-0");
    auto& info = SDKInfo::instance();
    info.setPublisher(7);
    info.setLoginRequestType(9);
    EXPECT_EQ(info.Publisher(), 1005);
    EXPECT_EQ(info.LoginRequestType(), 2);
    info.setPublisher(7);  // after the load, setters stand
    setChannel("11-1-0-1-10-0-0-0-0-0");
    EXPECT_EQ(info.Publisher(), 7);
}

TEST_F(SDKInfoTest, MissingSdkLeavesTheDefaults) {
    bridge.setFailure("getActivityMetaData", "java.lang.ClassNotFoundException");
    bridge.setFailure("getVersionName", "java.lang.ClassNotFoundException");
    auto& info = SDKInfo::instance();
    EXPECT_EQ(info.Publisher(), 4015);
    EXPECT_EQ(info.ClientVersion(), "");
}

}  // namespace
