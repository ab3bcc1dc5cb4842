#pragma once
// The SDK bridge on the desktop, where no platform SDK exists. It knows the SDK class and its
// methods by name and refuses any other; answers from configured values; records every call;
// and delivers callbacks, scripted per method or injected by tests, through the main-thread
// dispatcher. It logs the class and method of each call, never an argument or an answer.

#include "platform/sdk/SdkBridge.h"
#include "platform/thread/MainDispatcher.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace platform::sdk {

class DesktopSdkBridge final : public SdkBridge {
public:
    struct Call {
        enum class Arg { None, Text, Int };
        std::string className;
        std::string method;
        Arg arg = Arg::None;
        std::string text;
        std::int32_t number = 0;
    };

    // The methods the SDK class answers to.
    static const std::set<std::string, std::less<>>& knownMethods();

    explicit DesktopSdkBridge(thread::MainDispatcher& dispatcher);

    SdkCallResult callStatic(std::string_view className, std::string_view method) override;
    SdkCallResult callStatic(std::string_view className, std::string_view method,
                             std::string_view text) override;
    SdkCallResult callStatic(std::string_view className, std::string_view method,
                             std::int32_t value) override;
    SdkCallResult readValue(std::string_view method, std::string_view key,
                            std::string_view className) override;
    void setReceiver(const std::string& name, Receiver receiver) override;
    void removeReceiver(const std::string& name) override;

    // Configuration: what a method returns, what the reader answers, which method fails.
    void setAnswer(const std::string& method, std::optional<std::string> answer);
    void setValue(const std::string& method, const std::string& key, std::string value);
    void setFailure(const std::string& method, std::string error);

    // What a call of method does on the desktop beside answering (for example ending the app
    // where a phone's SDK ends the process).
    void setAction(const std::string& method, std::function<void()> action);
    // Scripting: every call of method is answered by message for receiver.callbackMethod.
    void scriptCallback(const std::string& method, std::string receiver,
                        std::string callbackMethod, std::string message);
    // Delivers a message on the main thread (any thread may call this).
    void deliver(const std::string& receiver, const std::string& callbackMethod,
                 const std::string& message);

    const std::vector<Call>& calls() const { return m_calls; }
    int releasedHandles() const { return m_releasedHandles; }

private:
    struct Scripted {
        std::string receiver;
        std::string callbackMethod;
        std::string message;
    };
    using Receivers = std::map<std::string, Receiver, std::less<>>;
    SdkCallResult invoke(Call call);

    thread::MainDispatcher& m_dispatcher;
    std::shared_ptr<Receivers> m_receivers;
    std::map<std::string, std::optional<std::string>, std::less<>> m_answers;
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> m_values;
    std::map<std::string, std::string, std::less<>> m_failures;
    std::multimap<std::string, Scripted, std::less<>> m_scripted;
    std::map<std::string, std::function<void()>, std::less<>> m_actions;
    std::vector<Call> m_calls;
    int m_releasedHandles = 0;
};

}  // namespace platform::sdk
