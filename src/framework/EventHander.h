#pragma once
// The event bus keyed by event name. A handler is registered under a name and
// removed by the id that registration returned.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace com::oru::core {

struct EventFunType {
    static constexpr const char* PackageCloseOtherWnd = "PackageViewScriptCloseOtherWnd";
    static constexpr const char* IntensifyCloseOtherWnd = "IntensifyViewScriptCloseOtherWnd";
    static constexpr const char* ExclusiveLevelCloseOtherWnd = "ExclusiveLevelCloseOtherWnd";
};

class EventHander {
public:
    using VoidFun = std::function<void()>;

    static int RegisterVoidFun(const std::string& eventType, VoidFun delegateFun);
    // Removes that registration when the event has it.
    static void RemoveVoidFun(const std::string& eventType, int handlerId);
    // Every handler of the event, in registration order (those registered at
    // the moment of the call; one removed meanwhile is skipped).
    static void RunVoidFun(const std::string& eventType);
    static void ClearVoidFun(const std::string& eventType, bool isNeedClearAll);

    static bool HasEvent(std::string_view eventType);
    static std::size_t HandlerCount(std::string_view eventType);
    // Forgets every event.
    static void reset();

private:
    struct Handler {
        int id;
        VoidFun fun;
    };
    static std::map<std::string, std::vector<Handler>, std::less<>>& voidDelegateDic();
};

}  // namespace com::oru::core
