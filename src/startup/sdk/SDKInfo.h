#pragma once
// The publishing channel the client runs under: account and payment roads, the SDK's exit
// screen and user centre, and the numbers that identify the client to the game server.
// Read once, on the first getter call, from the platform SDK through its bridge's value reader
// (KWGameSdkPlugin::GetSdkInfoValue): the version name, then the channel string "sdkConfig" of
// ten '-'-joined integers.

#include <cstdint>
#include <optional>
#include <string>

namespace com::oru::data {

class SDKInfo {
public:
    static constexpr std::int32_t SdkType_Self = 0;
    static constexpr std::int32_t LoginType_Self = 1;
    static constexpr std::int32_t LoginType_QuickSdk = 2;
    static constexpr std::int32_t LoginType_Sdk = 3;
    static constexpr std::int32_t LoginType_DoubleSdk = 4;
    static constexpr std::int32_t LoginType_Http = 5;
    static constexpr std::int32_t LoginType_QQ = 5;
    static constexpr std::int32_t LoginType_WX = 6;
    static constexpr std::int32_t PayType_Close = 0;
    static constexpr std::int32_t PayType_Self = 10;
    static constexpr std::int32_t PayType_SdkFixed = 20;
    static constexpr std::int32_t PayType_Sdk = 30;

    static SDKInfo& instance();
    // Back to the first state: defaults, not loaded, no reader (tests).
    static void resetInstance();

    std::uint8_t ClientType();
    std::int32_t Publisher();
    std::int32_t SdkType();
    std::int32_t LoginType();
    std::int32_t PayType();
    std::int32_t LoginRequestType();
    bool UseSdkExitUI();
    bool UserCenter();
    bool ChangeUserAccount();
    bool LogData();
    std::string ClientVersion();
    bool UseInnerApplePurchase() const { return mUseInnerApplePurchase; }

    void setPublisher(std::int32_t v) { mPublisher = v; }
    void setClientVersion(std::string v) { mClientVersion = std::move(v); }
    void setLoginType(std::int32_t v) { mLoginType = v; }
    void setPayType(std::int32_t v) { mPayType = v; }
    void setLoginRequestType(std::int32_t v) { mLoginRequestType = v; }
    void setUseInnerApplePurchase(bool v) { mUseInnerApplePurchase = v; }
    void setSdkType(std::int32_t v) { mSdkType = v; }
    void setUseSdkExitUI(bool v) { mUseSdkExitUI = v; }
    void setUserCenter(bool v) { mUserCenter = v; }
    void setChangeUserAccount(bool v) { mChangeUserAccount = v; }
    void setLogData(bool v) { mIsLogData = v; }

    bool isLoaded = false;

private:
    void load();

    std::uint8_t mClientType = 11;
    std::int32_t mPublisher = 4015;
    std::int32_t mSdkType = 0;
    std::int32_t mLoginType = 1;
    std::int32_t mPayType = 10;
    std::int32_t mLoginRequestType = 0;
    bool mUseSdkExitUI = false;
    bool mUserCenter = false;
    bool mChangeUserAccount = false;
    bool mIsLogData = false;
    std::string mClientVersion;
    bool mUseInnerApplePurchase = true;
};

}  // namespace com::oru::data
