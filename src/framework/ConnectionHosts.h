#pragma once
// What the network layer reaches of the manager: the loading overlay a request asks for and
// the news of a connection lost for good. The composition root owns one of each and hands them
// to the request queue and the socket client; each reaches whichever manager is alive.

#include "net/NetState.h"
#include "net/QueueCache.h"

namespace platform {
class App;
}

namespace com::varn::manager {

// A request's loading overlay (its lock-scene row) opens on the live manager.
class ManagerLockHost final : public com::varn::io::ILockSceneHost {
public:
    void AddLockScene(const com::varn::data::cache::lockscene::LockSceneItem& item) override;
};

// Called on the network thread: a reset connection reaches the live manager on the main thread
// (SceneManager::OnConnectionReset); the other states are not followed.
class ConnectionResetNotice final : public com::varn::io::INetStateNotify {
public:
    explicit ConnectionResetNotice(platform::App& app) : m_app(app) {}
    void UpdateNetState(com::varn::io::NetState state) override;

private:
    platform::App& m_app;
};

}  // namespace com::varn::manager
