#pragma once
// The game's only caller of the platform SDK: each operation calls one static method of the
// SDK class by name, with no argument or one text (an integer for "getExtraValue").
// Structured arguments are JSON objects, keys in a fixed order, no white space.
//
// No SDK failure leaves the bridge: a failed call (no SDK, no such method, a failure on the
// SDK's side) is logged and answers empty, so callers such as response handlers go on.

#include "platform/core/Seam.h"
#include "platform/lang/Json.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::sdk {
class SdkBridge;
class SystemShell;
}  // namespace platform::sdk

namespace com::oru::sdk {

class KWGameSdkPlugin {
public:
    // A value of an enterUI pair. 32-bit integers and bytes are written as numbers, texts as
    // strings, bools as bools; an absent value or one of another type is left out.
    using BoxedValue =
        std::variant<std::monostate, bool, std::uint8_t, std::int32_t, std::int64_t, float, double, std::string>;

    struct Services {
        platform::sdk::SdkBridge* bridge = nullptr;
        platform::sdk::SystemShell* shell = nullptr;
        // The engine's unique device identifier.
        std::function<std::string()> deviceId;
        // The extra rule text of an id from the rule table, none when missing.
        std::function<std::optional<std::string>(std::int32_t)> ruleExtraValue;
    };
    static inline platform::Seam<Services> sdkServices{"KWGameSdkPlugin.services"};
    static void Install(Services services);
    // Uninstalls everything (tests).
    static void Reset();
    // The installed bridge, or null.
    static platform::sdk::SdkBridge* bridge();

    static void login();
    static void login(std::int32_t loginType, std::int32_t sendReq);
    static void logout();
    static void pay(std::int32_t mount, const std::string& tradeNo, std::int32_t payType, std::int32_t goodsId);
    static void enterUI(std::int32_t uiType, const std::optional<std::vector<std::string>>& properties = std::nullopt,
                        const std::optional<std::vector<BoxedValue>>& values = std::nullopt);
    static void exitSdk();
    static void exitGame();
    static void CheckPermission(const std::string& permissions);
    static void RequestPermission(const std::string& permissions);
    static void showToast(const std::string& msg);
    static void setJobConfig(const std::string& info);
    // The named method's text; none when it answers nothing or fails.
    static std::optional<std::string> GetPluginValue(const std::string& function);
    // onGetValue is not used here: the SDK answers at once (iOS values come by callback).
    static std::optional<std::string> getExtraValue(std::int32_t valueType,
                                                    const std::function<void(std::string)>& onGetValue = {});
    static void OpenUrl(const std::string& url);
    // Nothing to do on this platform.
    static void init() {}
    static void ExtraInitSDK(const std::string&, const std::string&, const std::string&, const std::string&,
                             const std::string&) {}
    static void ExtraStartSdk(const std::string&, const std::string&) {}

    // The default value reader of SDKInfo: the static method methodName with the one text
    // keyName on the class. None when the call fails (logged).
    static std::optional<std::string> GetSdkInfoValue(const std::string& methodName, const std::string& keyName,
                                                      const std::string& className);

    // The JSON texts as sent (tests and the stand-in's scripts read them).
    static std::string loginJson();
    static std::string payJson(std::int32_t mount, const std::string& tradeNo, std::int32_t payType,
                               std::int32_t goodsId);
    static std::string enterUIJson(std::int32_t uiType, const std::optional<std::vector<std::string>>& properties,
                                   const std::optional<std::vector<BoxedValue>>& values);
    // The enterUI pairs alone, without "uiType".
    static std::string getSetValueParam(const std::optional<std::vector<std::string>>& properties,
                                        const std::optional<std::vector<BoxedValue>>& values);

private:
    static bool ruleFlag(std::int32_t id);
    static void appendLoginKeys(platform::lang::Json& json);
    static void appendPairs(platform::lang::Json& json, const std::optional<std::vector<std::string>>& properties,
                            const std::optional<std::vector<BoxedValue>>& values);
};

}  // namespace com::oru::sdk
