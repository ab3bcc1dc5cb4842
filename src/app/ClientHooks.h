#pragma once
// What the app plugs into the layers that reach beside themselves: the response
// dispatcher's device report and review game address, and the HTTP account login's
// transport. Installed after the manager object wakes, removed before the App goes.

#include <memory>

namespace platform {
class App;
}

namespace app {

class ClientHooks {
public:
    explicit ClientHooks(platform::App& app);
    ~ClientHooks();
    ClientHooks(const ClientHooks&) = delete;
    ClientHooks& operator=(const ClientHooks&) = delete;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace app
