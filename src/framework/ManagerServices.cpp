/*
 * Forwards the manager's requests to process-wide singletons: the socket client, the request
 * queue, the response-id table and the SDK plugin. The service object holds no state of its own,
 * so two instances act on the same connection and queue. Failures are logged here, and only
 * loading the response table reports its outcome to the caller.
 */
#include "framework/ManagerServices.h"


#include "net/QueueCache.h"
#include "net/ResponseProtocolManager.h"
#include "net/SocketClient.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "startup/sdk/KWGameSdkPlugin.h"

namespace com::varn::manager {

void ClientManagerServices::setSocketTimeouts(int connectSeconds, int sendSeconds, int heartbeatAnswerSeconds) {
    auto& socket = com::varn::io::SocketClient::instance();
    socket.timeout_connect = connectSeconds;
    socket.timeout_send = sendSeconds;
    socket.timeout_receiveHeartbeat = heartbeatAnswerSeconds;
}

void ClientManagerServices::switchNetDiagnosticsOff() {
    com::varn::io::SocketClient::_Debug = false;
    com::varn::io::QueueCache::instance().setIsDebug(false);
}

// A downloaded file that is absent is skipped without a log line; one that fails to load is
// logged. Both cases go on to the built-in table, so true does not tell which copy was loaded.
bool ClientManagerServices::loadResponseTable(platform::App& app, bool downloaded) {
    auto& table = com::oru::data::ResponseProtocolManager::Instance();
    if (downloaded) {
        if (auto path = app.files().join("Configure/thrift/ResponseItemList.bytes"); path && app.files().exists("Configure/thrift/ResponseItemList.bytes")) {
            std::string error;
            if (table.LoadData(path->string(), &error)) return true;
            platform::Log::error("SceneManager: downloaded response table not read: " + error);
        }
    }
    std::string error;
    if (table.loadBuiltin(&error)) return true;
    platform::Log::error("SceneManager: built-in response table not read: " + error);
    return false;
}

void ClientManagerServices::resetQueue() { com::varn::io::QueueCache::instance().reset(); }
void ClientManagerServices::disconnect() { com::varn::io::SocketClient::instance().Disconnect(); }
void ClientManagerServices::release() { com::varn::io::SocketClient::instance().Release(); }

// The hooks are static members, so this clears them for the whole process, not for one manager.
void ManagerHooks::ResetAll() {
    guide.reset();
    payMethods.reset();
    configs.reset();
    functions.reset();
}

void ClientManagerServices::flushRequests(double capSeconds) {
    // A false result is only logged; the caller cannot tell that requests were left behind.
    if (!com::varn::io::SocketClient::instance().FlushRequests(capSeconds))
        platform::Log::warning("SceneManager: requests still unsent when leaving");
}

void ClientManagerServices::showToast(const std::string& text) { com::oru::sdk::KWGameSdkPlugin::showToast(text); }

}  // namespace com::varn::manager
