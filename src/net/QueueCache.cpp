/*
 * Holds requests until the worker turns them into frames, and decoded responses until the
 * dispatcher takes them. Senders go through enqueueRequest, which queues under lockObj and then
 * calls the hook; encode takes a batch off under the lock and builds the frame outside it. decode
 * feeds the other queue through enqueueResponse, which also tells the adapter. The session id,
 * flags and collaborator pointers are atomics read at the moment of use, while the digest key and
 * the hook each have a mutex of their own.
 */
#include "net/QueueCache.h"

#include "platform/core/Log.h"
#include "platform/lang/Md5.h"
#include "protocol/account/Confirmation.h"
#include "protocol/account/Heartbeat.h"
#include "protocol/rules/RequestIds.h"

#include <stdexcept>

namespace com::varn::io {

namespace {
constexpr std::uint8_t kNoLoading = 99;
constexpr std::uint8_t kConfirmationId = 35;
constexpr std::uint8_t kLostConnectionRequestType = 253;
}  // namespace

QueueCache::QueueCache()
    : m_table(&com::oru::data::ResponseProtocolManager::Instance()),
      m_lockTable(&com::varn::data::cache::lockscene::LockSceneManager::instance()),
      rand(std::random_device{}()),
      _md5(std::make_unique<platform::lang::Md5>()) {}

QueueCache::~QueueCache() = default;

QueueCache& QueueCache::instance() {
    static QueueCache cache;
    return cache;
}

// Null selects the process-wide table, so m_table is never null and decode can dereference it
// unchecked.
void QueueCache::setResponseTable(const com::oru::data::ResponseProtocolManager* table) {
    m_table = table ? table : &com::oru::data::ResponseProtocolManager::Instance();
}

void QueueCache::applySettings(const NetSettings& settings) {
    std::lock_guard lock(m_settingsMutex);
    m_digestKey = settings.digestKey;
}

std::string QueueCache::digestKey() const {
    std::lock_guard lock(m_settingsMutex);
    return m_digestKey;
}

void QueueCache::sendRequest(std::shared_ptr<RequestWrapper> rw, bool checkLoading) {
    if (!rw) return;
    if (checkLoading && rw->request) {
        if (auto type = rw->request->requestTypeByte(); type && *type != kNoLoading) {
            // Table and host are both optional: without either, or without a matching row, the
            // request is still queued.
            auto* table = m_lockTable.load();
            if (auto row = table ? table->GetLockSceneItem(rw->requestType, *type) : nullptr) {
                if (auto* host = m_lockHost.load()) host->AddLockScene(*row);
            }
        }
    }
    enqueueRequest(std::move(rw));
}

void QueueCache::Heartbeat() {
    enqueueRequest(std::make_shared<RequestWrapper>(
        requests::kHeartBeat, std::make_shared<com::palomint::wr::framework::messages::HeartBeatRequest>()));
}

void QueueCache::setRequestQueuedHook(const void* owner, std::function<void()> hook) {
    std::lock_guard lock(m_hookMutex);
    if (hook) {
        m_hookOwner = owner;
        m_requestQueuedHook = std::move(hook);
    } else if (m_hookOwner == owner) {
        m_hookOwner = nullptr;
        m_requestQueuedHook = nullptr;
    }
}

void QueueCache::enqueueRequest(std::shared_ptr<RequestWrapper> request) {
    if (IsDebug()) platform::Log::warning("request=" + request->ToString());
    {
        std::lock_guard lock(lockObj);
        requestQueue.push_back(std::move(request));
    }
    // m_hookMutex is not re-entrant and is held through the call, so a hook must not queue a
    // request or set a hook itself. lockObj is already released here, so other threads can use the
    // queues while the hook runs.
    std::lock_guard lock(m_hookMutex);
    if (m_requestQueuedHook) m_requestQueuedHook();
}

void QueueCache::enqueueResponse(ResponseWrapper response) {
    if (IsDebug()) platform::Log::warning("response=" + response.ToString() + " / " + (Adapter() ? "adapter" : "null"));
    std::lock_guard lock(lockObj);
    // The id is read before the move empties the wrapper. The adapter runs with lockObj held and
    // the response already queued; it may call back into the queue, as the lock is re-entrant, but
    // other threads wait for it.
    const std::int16_t id = response.responseType;
    responseQueue.push_back(std::move(response));
    if (auto* adapter = Adapter()) adapter->adapterTBase(id);
}

std::optional<ResponseWrapper> QueueCache::dequeue() {
    std::lock_guard lock(lockObj);
    if (responseQueue.empty()) return std::nullopt;
    std::optional<ResponseWrapper> front(std::move(responseQueue.front()));
    responseQueue.pop_front();
    return front;
}

std::optional<std::vector<ResponseWrapper>> QueueCache::GetResponse(std::uint8_t msgType) {
    std::lock_guard lock(lockObj);
    if (responseQueue.empty()) return std::nullopt;
    // With ids 35, 7, 35 queued, asking for 35 takes two and keeps 7. If none match, the result is
    // an empty vector, not none.
    std::vector<ResponseWrapper> taken;
    std::deque<ResponseWrapper> kept;
    for (auto& r : responseQueue) {
        if (IsDebug()) platform::Log::warning("response=" + r.ToString() + " / " + (Adapter() ? "adapter" : "null"));
        if (r.responseType == msgType)
            taken.push_back(std::move(r));
        else
            kept.push_back(std::move(r));
    }
    responseQueue = std::move(kept);
    return taken;
}

bool QueueCache::reset() {
    std::lock_guard lock(lockObj);
    m_sessionId = 0;
    requestQueue.clear();
    // The confirmations are pulled out before the clear, then the first lost-connection notice is
    // put back alone; further ones are dropped. GetResponse takes lockObj again, which only a
    // re-entrant lock permits.
    auto confirmations = GetResponse(kConfirmationId);
    responseQueue.clear();
    if (confirmations) {
        for (auto& r : *confirmations) {
            auto* notice = dynamic_cast<const com::varn::messages::ConfirmmationResponse*>(r.response.get());
            if (notice && notice->RequestType() == kLostConnectionRequestType) {
                responseQueue.push_back(std::move(r));
                return false;
            }
        }
    }
    return true;
}

std::optional<Bytes> QueueCache::encode() {
    std::vector<std::shared_ptr<RequestWrapper>> taken;
    {
        std::lock_guard lock(lockObj);
        if (requestQueue.empty()) return std::nullopt;
        // With 300 waiting and a limit of 255, this frame takes 255 and the next 45.
        while (!requestQueue.empty() && taken.size() < static_cast<std::size_t>(kMaxRequestsPerFrame)) {
            taken.push_back(std::move(requestQueue.front()));
            requestQueue.pop_front();
        }
    }
    // A local copy, so a concurrent applySettings cannot change the key while the frame is built.
    const std::string key = digestKey();
    RequestFrameOptions options;
    options.sessionId = SessionId();
    options.digestKey = key;
    if (AddRandData())
        options.filler = [this](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rand); };
    std::string error;
    auto frame = encodeRequestFrame(taken, options, *_md5, &error);
    if (!frame) throw std::runtime_error("encode: " + error);
    return frame;
}

QueueCache::DecodeResult QueueCache::decode(std::span<const std::uint8_t> array) {
    ResponseDecodeOptions options;
    options.debug = IsDebug();
    auto frame = decodeResponseFrame(array, *m_table.load(), options);
    // Queued before the error is returned, each under its own lock, so the dispatcher may take
    // early ones while later ones are being added.
    for (auto& r : frame.responses) enqueueResponse(std::move(r));
    return {frame.ignored, std::move(frame.error)};
}

bool QueueCache::SendRequestFlag() const {
    std::lock_guard lock(lockObj);
    return !requestQueue.empty();
}

int QueueCache::RequestCount() const {
    std::lock_guard lock(lockObj);
    return static_cast<int>(requestQueue.size());
}

int QueueCache::ResponseCount() const {
    std::lock_guard lock(lockObj);
    return static_cast<int>(responseQueue.size());
}

void QueueCache::clearForTests() {
    // The hook, the tables, the lock host and the digest key are left as they are.
    std::lock_guard lock(lockObj);
    requestQueue.clear();
    responseQueue.clear();
    m_sessionId = 0;
    m_adapter = nullptr;
    m_addRandData = false;
    m_debug = false;
}

}  // namespace com::varn::io
