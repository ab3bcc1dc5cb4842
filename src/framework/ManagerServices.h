#pragma once
// What the manager object asks of the network client and the platform SDK at
// wake-up, preload, pause and shutdown. ClientManagerServices talks to the
// real socket client, request queue, response-id table and SDK; tests give
// the manager a recording one.

#include <memory>
#include <string>

namespace platform {
class App;
}

namespace com::varn::manager {

class ManagerServices {
public:
    virtual ~ManagerServices() = default;
    virtual void setSocketTimeouts(int connectSeconds, int sendSeconds, int heartbeatAnswerSeconds) = 0;
    // The socket client's and request queue's debug switches go off.
    virtual void switchNetDiagnosticsOff() = 0;
    // The response-id table: the built-in copy, or the downloaded one when it reads.
    virtual bool loadResponseTable(platform::App& app, bool downloaded) = 0;
    virtual void resetQueue() = 0;
    virtual void disconnect() = 0;
    virtual void release() = 0;
    virtual void showToast(const std::string& text) = 0;
};

class ClientManagerServices final : public ManagerServices {
public:
    void setSocketTimeouts(int connectSeconds, int sendSeconds, int heartbeatAnswerSeconds) override;
    void switchNetDiagnosticsOff() override;
    bool loadResponseTable(platform::App& app, bool downloaded) override;
    void resetQueue() override;
    void disconnect() override;
    void release() override;
    void showToast(const std::string& text) override;
};

}  // namespace com::varn::manager
