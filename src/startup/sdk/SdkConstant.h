/*
 * Holds constants for the messages exchanged with the platform SDK and has no state or behaviour.
 * The string constants are JSON keys, callback names, a method or function name, or store keys;
 * the integers are values whose meaning depends on the group they belong to. TrakingIOMonitor, for
 * instance, asks the bridge for ExtraValueType_Publisher and uses the answer as its analytics
 * channel. Both sides of the bridge must agree on these literals, so changing one here alone
 * breaks the exchange without a compile error.
 */
#pragma once
// The vocabulary of the platform SDK bridge: JSON keys, callback types, result codes, ui and
// value types, publisher ids and the key-value store keys of the bridge.

#include <cstdint>

namespace com::oru::sdk {

// Needs no instance, as the members are static constexpr and, from C++17 on, implicitly inline.
// The strings are plain const char pointers: comparing two of them with == compares addresses, so
// compare received text through std::string or std::string_view.
struct SdkConstant {
    // Calls.
    static constexpr const char* TAG_DeviceId = "deviceId";
    static constexpr const char* TAG_LoginType = "loginType";
    static constexpr const char* Tag_Mount = "mount";
    static constexpr const char* Tag_TradeNo = "tradeNo";
    static constexpr const char* Tag_PayType = "payType";
    static constexpr const char* Tag_GoodsId = "goodsId";
    static constexpr const char* Tag_ProductName = "productName";
    // The key text is not always the constant's name: this one is "uid" and Tag_RoleCreateTime is
    // "roleCTime". Search for the literal as well when tracing a key across the bridge.
    static constexpr const char* Tag_UserId = "uid";
    static constexpr const char* Tag_Account = "account";
    static constexpr const char* Tag_RoleName = "roleName";
    static constexpr const char* Tag_Level = "level";
    static constexpr const char* Tag_ServerId = "serverId";
    static constexpr const char* Tag_ServerName = "serverName";
    static constexpr const char* Tag_Vip = "vip";
    static constexpr const char* Tag_Money = "money";
    static constexpr const char* Tag_Gold = "gold";
    static constexpr const char* Tag_PartyName = "partyName";
    static constexpr const char* Tag_RoleCreateTime = "roleCTime";
    // This is the key; the four integers below, 1 to 4, are values and not keys, although they
    // share the Tag_ prefix.
    static constexpr const char* Tag_LogType = "logType";
    static constexpr std::int32_t Tag_LogType_Login = 1;
    static constexpr std::int32_t Tag_LogType_CreateRole = 2;
    static constexpr std::int32_t Tag_LogType_LevelUp = 3;
    static constexpr std::int32_t Tag_LogType_Exit = 4;
    static constexpr const char* JSON_TAG_EnterUIType = "uiType";
    // The EnterUIType numbers are not contiguous (1003 and 1004 are not defined here), so do not
    // loop over them as a range.
    static constexpr std::int32_t EnterUIType_Log = 1000;
    static constexpr std::int32_t EnterUIType_UserCenter = 1001;
    static constexpr std::int32_t EnterUIType_Toolbar = 1002;
    static constexpr std::int32_t EnterUIType_ChangeAccount = 1005;
    static constexpr std::int32_t EnterUIType_RealNameRegist = 1006;
    static constexpr std::int32_t EnterUIType_AntiAddictionQuery = 1007;
    static constexpr std::int32_t EnterUIType_PayQuery = 1008;
    static constexpr const char* Func_GetDeviceInfo = "GetDeviceInfo";
    static constexpr const char* METHOD_RequestPermission = "requestPermissions";
    // Value types form two number ranges here: 101 to 103 for the login fields and 1001 to 1007
    // for the client and channel settings.
    static constexpr std::int32_t ExtraValueType_UserName = 101;
    static constexpr std::int32_t ExtraValueType_Password = 102;
    static constexpr std::int32_t ExtraValueType_LoginExtraData = 103;
    // The numbers from 1001 on also occur as EnterUIType and PublisherID values: 1005 is
    // ExtraValueType_LoginType, EnterUIType_ChangeAccount and PublisherID_YSDK. The integers share
    // one plain type, so the compiler does not notice a constant taken from the wrong group.
    static constexpr std::int32_t ExtraValueType_ClientVersion = 1001;
    // TrakingIOMonitor uses this type both to ask for the channel and to recognise it in
    // OnGetChannelValue.
    static constexpr std::int32_t ExtraValueType_Publisher = 1002;
    static constexpr std::int32_t ExtraValueType_AppleId = 1003;
    static constexpr std::int32_t ExtraValueType_LoginRequestType = 1004;
    static constexpr std::int32_t ExtraValueType_LoginType = 1005;
    static constexpr std::int32_t ExtraValueType_PayType = 1006;
    static constexpr std::int32_t ExtraValueType_UseInnerApplePurchase = 1007;

    // Callbacks.
    static constexpr const char* JSON_TAG_CallbackType = "callbackType";
    static constexpr const char* JSON_TAG_Code = "code";
    static constexpr const char* JSON_TAG_Data = "data";
    static constexpr const char* JSON_TAG_SdkType = "sdkType";
    static constexpr const char* CALLBACK_TYPE_Dialog = "Dialog";
    static constexpr const char* CALLBACK_TYPE_InitSDK = "InitSDK";
    static constexpr const char* CALLBACK_TYPE_Login = "Login";
    static constexpr const char* CALLBACK_TYPE_Logout = "Logout";
    static constexpr const char* CALLBACK_TYPE_Pay = "Pay";
    static constexpr const char* CALLBACK_TYPE_EnterUI = "EnterUI";
    static constexpr const char* CALLBACK_TYPE_ExitSdk = "ExitSdk";
    static constexpr const char* CALLBACK_TYPE_GetValue = "GetValue";
    static constexpr const char* CALLBACK_TYPE_SCREENSTATEC = "ChangeScreenState";
    // Named without TYPE, unlike the other callback names above.
    static constexpr const char* CALLBACK_CheckPermissions = "CheckPermissions";
    // General result codes start at 10, apart from the dialog codes 1 to 3 below, so the two
    // groups do not overlap.
    static constexpr std::int32_t CODE_Success = 10;
    static constexpr std::int32_t CODE_Cancel = 11;
    static constexpr std::int32_t CODE_Error = 12;
    static constexpr std::int32_t CODE_Exit = 13;
    static constexpr std::int32_t CODE_Unknow = 14;
    static constexpr std::int32_t CODE_ReLogin = 15;
    static constexpr std::int32_t CODE_SuccessExtraData = 100;
    // Dialog codes share their numbers with the screen events and log types: 1 is also
    // ScreenEvent_UserPresent and Tag_LogType_Login. Look at the callback type before interpreting
    // the number.
    static constexpr std::int32_t CODE_DIALOG_Process = 1;
    static constexpr std::int32_t CODE_DIALOG_CloseProcess = 2;
    static constexpr std::int32_t CODE_DIALOG_Error = 3;
    static constexpr const char* Tag_UserName = "userName";
    static constexpr const char* Tag_Password = "password";
    static constexpr const char* Tag_ExtraData = "extraData";
    static constexpr const char* JSON_TAG_Gid = "gid";
    static constexpr const char* JSON_TAG_GValue = "value";
    static constexpr std::int32_t GET_VALUE_GeTui_CID = 30001;
    static constexpr const char* Tag_ScreenEvent = "se";
    static constexpr std::int32_t ScreenEvent_UserPresent = 1;
    static constexpr std::int32_t ScreenEvent_ScreenOn = 2;
    static constexpr std::int32_t ScreenEvent_ScreenOff = 3;
    static constexpr std::int32_t ScreenEvent_HomePress = 4;
    static constexpr const char* PP_YSDK_OpenId = "YSDK_OID";
    static constexpr const char* PP_YSDK_Token = "YSDK_Token";
    // Three separate ids carry the YSDK name (1005, 1062 and 4005), so a test for that channel has
    // to cover all three.
    static constexpr std::int32_t PublisherID_UC = 1001;
    static constexpr std::int32_t PublisherID_YSDK = 1005;
    static constexpr std::int32_t PublisherID_YSDK2 = 1062;
    static constexpr std::int32_t PublisherID_YSDK3 = 4005;
    static constexpr std::int32_t PublisherID_FengHuang = 1034;
};

}  // namespace com::oru::sdk
