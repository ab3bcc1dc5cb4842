/*
 * Answers SDK calls from tables filled in beforehand, and logs and records each call. The
 * callStatic overloads and readValue all go through invoke, which checks the class and method,
 * applies a set failure or answer, then posts scripted callbacks and runs the method's action.
 * Callbacks take a separate path: deliver hands them to the dispatcher, and the receiver is looked
 * up by name only when the posted task runs.
 */
#include "platform/sdk/DesktopSdkBridge.h"

#include "platform/core/Log.h"

namespace platform::sdk {

// Names must match exactly, including case: "ShowToast" is accepted, while "showToast" ends in the
// "no such method" error.
const std::set<std::string, std::less<>>& DesktopSdkBridge::knownMethods() {
    static const std::set<std::string, std::less<>> methods = {
        "login",          "logout",           "pay",
        "enterUI",        "exitSdk",          "exitGame",
        "getExtraValue",  "checkPermissions", "requestPermissions",
        "ShowToast",      "SetJobConfig",     "GetDeviceInfo",
        "getVersionName", "getActivityMetaData", "getApplicationMetaData"};
    return methods;
}

// The receiver table is shared so that posted tasks can hold a weak reference to it and notice
// when the bridge has been destroyed.
DesktopSdkBridge::DesktopSdkBridge(thread::MainDispatcher& dispatcher)
    : m_dispatcher(dispatcher), m_receivers(std::make_shared<Receivers>()) {}

SdkCallResult DesktopSdkBridge::invoke(Call call) {
    // The class handle is taken for the call and released on every road out of it.
    struct Handle {
        // A reference, so the destructor raises the bridge's own counter, even when an action
        // throws. While an action runs, its call is not yet counted as released.
        int& released;
        ~Handle() { ++released; }
    } handle{m_releasedHandles};

    platform::Log::info("SdkBridge: " + call.className + "." + call.method);
    // Recorded before the checks, so rejected calls appear in m_calls as well.
    m_calls.push_back(call);
    SdkCallResult result;
    // The first matching case wins: a failure set for a name outside knownMethods never shows,
    // because the unknown method error comes first.
    if (call.className != kSdkRootClass) {
        result.ok = false;
        result.error = "no such class: " + call.className;
    } else if (knownMethods().count(call.method) == 0) {
        result.ok = false;
        result.error = "no such method: " + call.method;
    } else if (auto failure = m_failures.find(call.method); failure != m_failures.end()) {
        result.ok = false;
        result.error = failure->second;
    }
    if (!result.ok) {
        platform::Log::warning("SdkBridge: call failed: " + result.error);
        return result;
    }
    if (auto answer = m_answers.find(call.method); answer != m_answers.end())
        result.value = answer->second;
    // Scripted entries are read and not removed, so two successful calls post each message twice.
    // A failed call has already returned and posts none.
    auto [from, to] = m_scripted.equal_range(call.method);
    for (auto it = from; it != to; ++it)
        deliver(it->second.receiver, it->second.callbackMethod, it->second.message);
    // The action runs inside the call, after the scripted callbacks are posted, and an empty
    // function is skipped.
    if (auto action = m_actions.find(call.method); action != m_actions.end() && action->second) action->second();
    return result;
}

SdkCallResult DesktopSdkBridge::callStatic(std::string_view className, std::string_view method) {
    return invoke({std::string(className), std::string(method), Call::Arg::None, {}, 0});
}

SdkCallResult DesktopSdkBridge::callStatic(std::string_view className, std::string_view method,
                                           std::string_view text) {
    return invoke({std::string(className), std::string(method), Call::Arg::Text,
                   std::string(text), 0});
}

SdkCallResult DesktopSdkBridge::callStatic(std::string_view className, std::string_view method,
                                           std::int32_t value) {
    return invoke({std::string(className), std::string(method), Call::Arg::Int, {}, value});
}

SdkCallResult DesktopSdkBridge::readValue(std::string_view method, std::string_view key,
                                          std::string_view className) {
    // The key travels as the call's text argument. A value stored for this method and key replaces
    // the method's general answer: with answer "a" for the method and value "b" for key "k",
    // reading "k" gives "b" and reading "x" gives "a".
    SdkCallResult result = callStatic(className, method, key);
    if (!result.ok) return result;
    auto it = m_values.find(std::make_pair(std::string(method), std::string(key)));
    if (it != m_values.end()) result.value = it->second;
    return result;
}

void DesktopSdkBridge::setReceiver(const std::string& name, Receiver receiver) {
    (*m_receivers)[name] = std::move(receiver);
}

void DesktopSdkBridge::removeReceiver(const std::string& name) { m_receivers->erase(name); }

void DesktopSdkBridge::setAnswer(const std::string& method, std::optional<std::string> answer) {
    m_answers[method] = std::move(answer);
}

void DesktopSdkBridge::setValue(const std::string& method, const std::string& key,
                                std::string value) {
    m_values[{method, key}] = std::move(value);
}

void DesktopSdkBridge::setFailure(const std::string& method, std::string error) {
    m_failures[method] = std::move(error);
}

void DesktopSdkBridge::setAction(const std::string& method, std::function<void()> action) {
    m_actions[method] = std::move(action);
}

void DesktopSdkBridge::scriptCallback(const std::string& method, std::string receiver,
                                      std::string callbackMethod, std::string message) {
    m_scripted.emplace(method,
                       Scripted{std::move(receiver), std::move(callbackMethod), std::move(message)});
}

void DesktopSdkBridge::deliver(const std::string& receiver, const std::string& callbackMethod,
                               const std::string& message) {
    std::weak_ptr<Receivers> receivers = m_receivers;
    // The strings are captured by value because the task may run after the caller's arguments are
    // gone.
    m_dispatcher.post([receivers, receiver, callbackMethod, message] {
        auto all = receivers.lock();
        if (!all) return;  // the bridge is gone
        // Looking up at this point means a receiver registered after the call can still get the
        // message, while one removed in the meantime leads to the warning.
        auto it = all->find(receiver);
        if (it == all->end() || !it->second) {
            platform::Log::warning("SdkBridge: no receiver named " + receiver);
            return;
        }
        Receiver target = it->second;  // a receiver may replace itself while it runs
        // Exceptions from a receiver are logged and stop here, so they do not reach the
        // dispatcher; the second handler covers thrown types not derived from std::exception.
        try {
            target(callbackMethod, message);
        } catch (const std::exception& e) {
            platform::Log::error("SdkBridge: " + callbackMethod + " failed: " + e.what());
        } catch (...) {
            platform::Log::error("SdkBridge: " + callbackMethod + " failed");
        }
    });
}

}  // namespace platform::sdk
