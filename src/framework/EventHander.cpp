/*
 * Keeps handlers in one static map by event name and runs them in registration order. Registration
 * hands out an id, and removal needs both that id and the event name. A handler may register,
 * remove or clear handlers while it runs, since the run walks a copy and checks the live map
 * before each call.
 */
#include "framework/EventHander.h"

#include <algorithm>

namespace com::oru::core {
namespace {
// Shared by all events and left alone by reset, so an id from before a reset matches no later
// handler.
int g_nextId = 1;
}

std::map<std::string, std::vector<EventHander::Handler>, std::less<>>& EventHander::voidDelegateDic() {
    static std::map<std::string, std::vector<Handler>, std::less<>> dic;
    return dic;
}

int EventHander::RegisterVoidFun(const std::string& eventType, VoidFun delegateFun) {
    int id = g_nextId++;
    voidDelegateDic()[eventType].push_back(Handler{id, std::move(delegateFun)});
    return id;
}

void EventHander::RemoveVoidFun(const std::string& eventType, int handlerId) {
    auto it = voidDelegateDic().find(eventType);
    if (it == voidDelegateDic().end()) return;
    auto& list = it->second;
    auto h = std::find_if(list.begin(), list.end(), [&](const Handler& x) { return x.id == handlerId; });
    if (h != list.end()) list.erase(h);
}

void EventHander::RunVoidFun(const std::string& eventType) {
    auto it = voidDelegateDic().find(eventType);
    if (it == voidDelegateDic().end()) return;
    const std::vector<Handler> snapshot = it->second;
    for (const Handler& h : snapshot) {
        // Looked up afresh for each handler, as the one before may have erased the event.
        auto now = voidDelegateDic().find(eventType);
        if (now == voidDelegateDic().end()) return;
        bool still = std::any_of(now->second.begin(), now->second.end(), [&](const Handler& x) { return x.id == h.id; });
        if (still && h.fun) h.fun();
    }
}

void EventHander::ClearVoidFun(const std::string& eventType, bool isNeedClearAll) {
    auto it = voidDelegateDic().find(eventType);
    if (it == voidDelegateDic().end()) return;
    // Erasing makes HasEvent false; emptying the list keeps it true with a HandlerCount of 0.
    if (isNeedClearAll)
        voidDelegateDic().erase(it);
    else
        it->second.clear();
}

bool EventHander::HasEvent(std::string_view eventType) { return voidDelegateDic().find(eventType) != voidDelegateDic().end(); }

std::size_t EventHander::HandlerCount(std::string_view eventType) {
    auto it = voidDelegateDic().find(eventType);
    return it == voidDelegateDic().end() ? 0 : it->second.size();
}

void EventHander::reset() { voidDelegateDic().clear(); }

}  // namespace com::oru::core
