/*
 * Builds the JSON arguments for the platform SDK and passes each call through one guarded helper,
 * so a missing bridge or a failed call ends as a log line and an empty answer. Login and pay texts
 * gather their data at call time from the installed services, the player caches and SDKInfo.
 * SDKInfo in turn reads its own values back through GetSdkInfoValue, so the first use of the
 * publisher number can itself cause SDK reads. The services therefore have to be installed before
 * the first login, pay or SDKInfo getter. Opening a URL goes through the system shell instead of
 * the bridge.
 */
#include "startup/sdk/KWGameSdkPlugin.h"

#include "startup/sdk/SDKInfo.h"
#include "startup/sdk/SdkConstant.h"

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "platform/core/Log.h"
#include "platform/lang/Json.h"
#include "platform/lang/Text.h"
#include "platform/sdk/SdkBridge.h"
#include "platform/sdk/SystemShell.h"
#include "protocol/account/Session.h"

namespace com::oru::sdk {

namespace {

using platform::lang::Json;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyAsText;

// Falls back to a static Services with null pointers and empty functions, so callers test single
// members and never the whole set. The reference points into the installed object and is good only
// while that stays installed, so fetch it anew for each use.
const KWGameSdkPlugin::Services& services() {
    static const KWGameSdkPlugin::Services none;
    const KWGameSdkPlugin::Services* installed = KWGameSdkPlugin::sdkServices;
    return installed ? *installed : none;
}

// Selects the callStatic overload: the SDK method is looked up with no argument, one text or one
// integer. An empty text sent as Text is still an argument, which is why the kind is passed
// explicitly and not inferred from the values.
enum class ArgKind { None, Text, Int };

// One static call on the SDK class. Failures are logged (method and reason, never the
// argument) and answer none.
std::optional<std::string> call(const std::string& method, ArgKind kind = ArgKind::None,
                                const std::string& text = {}, std::int32_t number = 0) {
    auto* bridge = services().bridge;
    if (bridge == nullptr) {
        platform::Log::warning("KWGameSdkPlugin:::" + method + ":::no platform SDK");
        return std::nullopt;
    }
    // Failure arrives in two ways, as a result with ok unset or as an exception. Both are logged
    // and end in nullopt, so a caller can't tell them from a method that answered nothing.
    try {
        platform::sdk::SdkCallResult result;
        switch (kind) {
        case ArgKind::None: result = bridge->callStatic(platform::sdk::kSdkRootClass, method); break;
        case ArgKind::Text: result = bridge->callStatic(platform::sdk::kSdkRootClass, method, text); break;
        case ArgKind::Int: result = bridge->callStatic(platform::sdk::kSdkRootClass, method, number); break;
        }
        if (!result.ok) {
            platform::Log::error("KWGameSdkPlugin:::" + method + ":::" + result.error);
            return std::nullopt;
        }
        return result.value;
    } catch (const std::exception& e) {
        platform::Log::error("KWGameSdkPlugin:::" + method + ":::" + e.what());
    } catch (...) {
        platform::Log::error("KWGameSdkPlugin:::" + method + ":::failed");
    }
    return std::nullopt;
}

// Gives the property as text, so values such as the level or the gold enter the pay JSON as
// strings and not as numbers.
std::string propertyText(Property p) { return PropertyAsText(PlayerManager::instance().GetProperty(p)); }

}  // namespace

// The Services struct moves into shared ownership, but bridge and shell inside it are raw
// pointers: their owners must keep them alive until Reset or another Install.
void KWGameSdkPlugin::Install(Services s) { sdkServices.install(std::make_shared<Services>(std::move(s))); }
void KWGameSdkPlugin::Reset() { sdkServices.reset(); }
platform::sdk::SdkBridge* KWGameSdkPlugin::bridge() { return services().bridge; }

// True only if the rule table has a text for the id and it parses as true. No reader installed, no
// text and unparsable text all count as false.
bool KWGameSdkPlugin::ruleFlag(std::int32_t id) {
    if (!services().ruleExtraValue) return false;
    const auto text = services().ruleExtraValue(id);
    return text && platform::lang::tryParseBool(*text).value_or(false);
}

// Shared by both login forms, so they send the same device id, flag and publisher. Without a
// deviceId function the key is still written, with an empty text. Publisher() may load SDKInfo
// here, which is no loop because that load goes through GetSdkInfoValue and not through this
// method.
void KWGameSdkPlugin::appendLoginKeys(Json& j) {
    j[SdkConstant::TAG_DeviceId] = services().deviceId ? services().deviceId() : std::string();
    j["needSendUserInfo"] = ruleFlag(101);
    j["publisher"] = data::SDKInfo::instance().Publisher();
}

std::string KWGameSdkPlugin::loginJson() {
    Json j = Json::object();
    appendLoginKeys(j);
    return platform::lang::writeJson(j);
}

// Mixes number and string values on purpose of the keys' formats: mount and payType stay numbers,
// while goodsId, user id and server id become strings, so goodsId 12 is sent as "12". Changing a
// type here changes what the SDK receives.
std::string KWGameSdkPlugin::payJson(std::int32_t mount, const std::string& tradeNo, std::int32_t payType,
                                     std::int32_t goodsId) {
    const std::string account = GameCache::userName.value_or(std::string());
    std::string serverName;
    // No server response may be held yet; the server name is then sent as an empty text and the
    // key stays present.
    if (GameCache::sResponse) serverName = GameCache::sResponse->Server_name().value_or(std::string());
    Json j = Json::object();
    j[SdkConstant::Tag_Mount] = mount;
    j[SdkConstant::Tag_TradeNo] = tradeNo;
    j[SdkConstant::Tag_PayType] = payType;
    j[SdkConstant::Tag_GoodsId] = std::to_string(goodsId);
    j[SdkConstant::Tag_UserId] = std::to_string(GameCache::playerUserid);
    j[SdkConstant::Tag_Account] = account;
    j[SdkConstant::Tag_RoleName] = propertyText(Property::userName);
    j[SdkConstant::Tag_Level] = propertyText(Property::playerLevel);
    j[SdkConstant::Tag_ServerId] = std::to_string(GameCache::server_id);
    j[SdkConstant::Tag_ServerName] = serverName;
    j[SdkConstant::Tag_Vip] = propertyText(Property::vipLvl);
    j[SdkConstant::Tag_Money] = propertyText(Property::money);
    j[SdkConstant::Tag_Gold] = propertyText(Property::gold);
    j[SdkConstant::Tag_PartyName] = "军团名";
    j[SdkConstant::Tag_RoleCreateTime] = propertyText(Property::roleCreateTime);
    j["accountName"] = account;
    j["payToken"] = propertyText(Property::payToken);
    j["publisher"] = data::SDKInfo::instance().Publisher();
    j["needPayOrder"] = ruleFlag(100);
    return platform::lang::writeJson(j);
}

// The type is written before the pairs, so a pair with the same key would replace it. With no
// pairs the object holds the type alone.
std::string KWGameSdkPlugin::enterUIJson(std::int32_t uiType, const std::optional<std::vector<std::string>>& properties,
                                         const std::optional<std::vector<BoxedValue>>& values) {
    Json j = Json::object();
    j[SdkConstant::JSON_TAG_EnterUIType] = uiType;
    appendPairs(j, properties, values);
    return platform::lang::writeJson(j);
}

std::string KWGameSdkPlugin::getSetValueParam(const std::optional<std::vector<std::string>>& properties,
                                              const std::optional<std::vector<BoxedValue>>& values) {
    Json j = Json::object();
    appendPairs(j, properties, values);
    return platform::lang::writeJson(j);
}

void KWGameSdkPlugin::appendPairs(Json& j, const std::optional<std::vector<std::string>>& properties,
                                  const std::optional<std::vector<BoxedValue>>& values) {
    // Names and values are matched by index, so lists of different length are dropped as a whole
    // and none of their pairs is written. The object keeps what it already had.
    if (!properties || !values || properties->size() != values->size()) return;
    for (std::size_t i = 0; i < properties->size(); ++i) {
        const std::string& name = (*properties)[i];
        const BoxedValue& v = (*values)[i];
        // The alternatives are tried one by one, and a value that matches none adds no key. Names
        // {"a", "b"} with an int32 5 and an empty value give only "a": 5. A repeated name keeps
        // its last written value.
        if (const auto* n = std::get_if<std::int32_t>(&v)) j[name] = *n;
        else if (const auto* s = std::get_if<std::string>(&v)) j[name] = *s;
        else if (const auto* b = std::get_if<bool>(&v)) j[name] = *b;
        else if (const auto* u = std::get_if<std::uint8_t>(&v)) j[name] = static_cast<int>(*u);
    }
}

void KWGameSdkPlugin::login() { call("login", ArgKind::Text, loginJson()); }

// Puts the two request fields first and then the common login keys, all in one object, as the SDK
// method takes a single text.
void KWGameSdkPlugin::login(std::int32_t loginType, std::int32_t sendReq) {
    Json j = Json::object();
    j[SdkConstant::TAG_LoginType] = loginType;
    j["SendReq"] = sendReq;
    appendLoginKeys(j);
    call("login", ArgKind::Text, platform::lang::writeJson(j));
}

void KWGameSdkPlugin::logout() { call("logout"); }

void KWGameSdkPlugin::pay(std::int32_t mount, const std::string& tradeNo, std::int32_t payType,
                          std::int32_t goodsId) {
    call("pay", ArgKind::Text, payJson(mount, tradeNo, payType, goodsId));
}

void KWGameSdkPlugin::enterUI(std::int32_t uiType, const std::optional<std::vector<std::string>>& properties,
                              const std::optional<std::vector<BoxedValue>>& values) {
    call("enterUI", ArgKind::Text, enterUIJson(uiType, properties, values));
}

void KWGameSdkPlugin::exitSdk() { call("exitSdk"); }
void KWGameSdkPlugin::exitGame() { call("exitGame"); }
void KWGameSdkPlugin::CheckPermission(const std::string& permissions) {
    call("checkPermissions", ArgKind::Text, permissions);
}
void KWGameSdkPlugin::RequestPermission(const std::string& permissions) {
    call(SdkConstant::METHOD_RequestPermission, ArgKind::Text, permissions);
}
void KWGameSdkPlugin::showToast(const std::string& msg) { call("ShowToast", ArgKind::Text, msg); }
void KWGameSdkPlugin::setJobConfig(const std::string& info) { call("SetJobConfig", ArgKind::Text, info); }

// Suits only SDK methods without an argument, since the name is passed on with ArgKind::None.
std::optional<std::string> KWGameSdkPlugin::GetPluginValue(const std::string& function) { return call(function); }

std::optional<std::string> KWGameSdkPlugin::getExtraValue(std::int32_t valueType,
                                                          const std::function<void(std::string)>&) {
    auto& info = data::SDKInfo::instance();
    // Publisher and client version are answered from SDKInfo if it has them. A publisher of 0 or
    // an empty version counts as unknown and falls through to the SDK call below, as does every
    // other value type.
    if (valueType == SdkConstant::ExtraValueType_Publisher) {
        if (const auto publisher = info.Publisher(); publisher != 0) return std::to_string(publisher);
    } else if (valueType == SdkConstant::ExtraValueType_ClientVersion) {
        if (auto version = info.ClientVersion(); !version.empty()) return version;
    }
    return call("getExtraValue", ArgKind::Int, {}, valueType);
}

void KWGameSdkPlugin::OpenUrl(const std::string& url) {
    auto* shell = services().shell;
    // A missing shell and a refused URL give the same warning; the URL itself is left out of the
    // log.
    if (shell == nullptr || !shell->openUrl(url)) platform::Log::warning("KWGameSdkPlugin:::OpenUrl:::not opened");
}

// Takes the class name from the caller and uses the bridge's readValue, unlike the other calls,
// which go to the root class. A missing bridge answers none without a log line.
std::optional<std::string> KWGameSdkPlugin::GetSdkInfoValue(const std::string& methodName, const std::string& keyName,
                                                            const std::string& className) {
    auto* bridge = services().bridge;
    if (bridge == nullptr) return std::nullopt;
    try {
        auto result = bridge->readValue(methodName, keyName, className);
        if (!result.ok) {
            platform::Log::error("KWGameSdkPlugin:::GetSdkInfoValue:::" + methodName + ":::" + result.error);
            return std::nullopt;
        }
        return result.value;
    } catch (const std::exception& e) {
        platform::Log::error("KWGameSdkPlugin:::GetSdkInfoValue:::" + methodName + ":::" + e.what());
    }
    return std::nullopt;
}

}  // namespace com::oru::sdk
