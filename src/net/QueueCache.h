#pragma once
// The hand-over point between the game and the connection: the request queue (filled by the
// senders, emptied into frames by the worker) and the response queue (filled by the frame
// decoder on the I/O threads, emptied by the dispatcher on the main thread). One re-entrant
// lock guards both; it is never held while calling the lock table or the scene manager.

#include "net/FrameCodec.h"
#include "data/tables/LockSceneManager.h"
#include "net/NetSettings.h"
#include "net/RequestWrapper.h"
#include "net/ResponseProtocolManager.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace platform::lang {
class Md5;
}

namespace com::varn::io {

// Receives the row of a request that starts a loading overlay (the scene manager).
class ILockSceneHost {
public:
    virtual ~ILockSceneHost() = default;
    virtual void AddLockScene(const com::varn::data::cache::lockscene::LockSceneItem& item) = 0;
};

class QueueCache {
public:
    QueueCache();
    ~QueueCache();
    QueueCache(const QueueCache&) = delete;
    QueueCache& operator=(const QueueCache&) = delete;

    static QueueCache& instance();

    // Collaborators; defaults are the process-wide instances. The host may be none.
    void setResponseTable(const com::oru::data::ResponseProtocolManager* table);
    const com::oru::data::ResponseProtocolManager& responseTable() const { return *m_table; }
    void setLockTable(com::varn::data::cache::lockscene::LockSceneManager* table) { m_lockTable = table; }
    void setLockSceneHost(ILockSceneHost* host) { m_lockHost = host; }
    ILockSceneHost* lockSceneHost() const { return m_lockHost.load(); }

    void applySettings(const NetSettings& settings);

    // Looks the request up in the lock table (when asked and its byte Type is not 99), hands
    // a found row to the lock host, then queues it.
    void sendRequest(std::shared_ptr<RequestWrapper> rw, bool checkLoading);
    // Queues request 1, a heartbeat, without a lock lookup.
    void Heartbeat();

    // Called on the sender's thread after every queued request, with no queue lock held (the
    // connection wakes its worker with it). One hook at a time: a new owner's replaces the
    // last; an empty hook removes owner's own and leaves another owner's in place.
    void setRequestQueuedHook(const void* owner, std::function<void()> hook);

    // Responses are queued and handed out by value: the struct's own count keeps it alive, so
    // a frame of many responses costs no second count per response.
    void enqueueResponse(ResponseWrapper response);
    // The oldest queued response; none when the queue is empty.
    std::optional<ResponseWrapper> dequeue();
    // Takes every queued response of that id, in arrival order; none when the queue is empty.
    std::optional<std::vector<ResponseWrapper>> GetResponse(std::uint8_t msgType);
    // Empties both queues and clears the session id, keeping one waiting lost-connection
    // notice. True when no such notice was waiting.
    bool reset();

    // Up to 255 queued requests as one request frame; none when the queue is empty. Worker
    // thread. A struct that cannot be written throws std::runtime_error (the requests taken
    // are lost, as the frame could never be sent).
    std::optional<Bytes> encode();

    struct DecodeResult {
        bool ignored = false;  // too short to hold anything: no heartbeat answer
        std::string error;     // empty on success; responses before the failure stay queued
        explicit operator bool() const { return error.empty(); }
    };
    // Queues the responses of one complete response frame.
    DecodeResult decode(std::span<const std::uint8_t> array);

    bool SendRequestFlag() const;
    int RequestCount() const;
    int ResponseCount() const;

    std::int32_t SessionId() const { return m_sessionId.load(); }
    void setSessionId(std::int32_t id) { m_sessionId = id; }
    bool AddRandData() const { return m_addRandData.load(); }
    void setAddRandData(bool on) { m_addRandData = on; }
    bool IsDebug() const { return m_debug.load(); }
    void setIsDebug(bool on) { m_debug = on; }
    com::varn::io::IAdapter* Adapter() const { return m_adapter.load(); }
    void setAdapter(com::varn::io::IAdapter* adapter) { m_adapter = adapter; }

    // Back to the first state (tests): queues empty, session 0, no adapter, settings kept.
    void clearForTests();

private:
    void enqueueRequest(std::shared_ptr<RequestWrapper> request);
    std::string digestKey() const;

    mutable std::recursive_mutex lockObj;
    std::deque<std::shared_ptr<RequestWrapper>> requestQueue;
    std::deque<ResponseWrapper> responseQueue;

    std::atomic<std::int32_t> m_sessionId{0};
    std::atomic<bool> m_addRandData{false};
    std::atomic<bool> m_debug{false};
    std::atomic<IAdapter*> m_adapter{nullptr};
    std::atomic<const com::oru::data::ResponseProtocolManager*> m_table;
    std::atomic<com::varn::data::cache::lockscene::LockSceneManager*> m_lockTable;
    std::atomic<ILockSceneHost*> m_lockHost{nullptr};

    // Held while the hook runs, so that removing it waits for a call under way.
    std::mutex m_hookMutex;
    const void* m_hookOwner = nullptr;
    std::function<void()> m_requestQueuedHook;

    mutable std::mutex m_settingsMutex;
    std::string m_digestKey;

    // Worker thread only.
    std::mt19937 rand;
    std::unique_ptr<platform::lang::Md5> _md5;
};

}  // namespace com::varn::io
