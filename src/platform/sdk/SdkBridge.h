#pragma once
// The bridge to the publishing platform's SDK: static calls by class and method name with no
// argument, one text or one integer, answering text or nothing; a value reader by (method,
// key, class); and callbacks that arrive as text for a named receiver on the main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::sdk {

inline constexpr const char* kSdkRootClass = "brightvale.studio.game.sdk.SdkRoot";

// A call's outcome. A failed call (no such class or method, a failure on the SDK's side)
// has ok false and the reason in error; the caller decides what it means.
struct SdkCallResult {
    bool ok = true;
    std::optional<std::string> value;  // nothing for methods that return nothing
    std::string error;
};

class SdkBridge {
public:
    // (method name, message text): for example ("OnGameSdkCallback", "{...}").
    using Receiver = std::function<void(const std::string& method, const std::string& message)>;

    virtual ~SdkBridge() = default;

    virtual SdkCallResult callStatic(std::string_view className, std::string_view method) = 0;
    virtual SdkCallResult callStatic(std::string_view className, std::string_view method,
                                     std::string_view text) = 0;
    virtual SdkCallResult callStatic(std::string_view className, std::string_view method,
                                     std::int32_t value) = 0;

    // Reads a value: calls the static method of className with key ("getVersionName",
    // "versionName"). The class handle is released also when the call fails.
    virtual SdkCallResult readValue(std::string_view method, std::string_view key,
                                    std::string_view className) = 0;

    // The object that receives the SDK's messages, by name. Messages run on the main thread.
    virtual void setReceiver(const std::string& name, Receiver receiver) = 0;
    virtual void removeReceiver(const std::string& name) = 0;
};

}  // namespace platform::sdk
