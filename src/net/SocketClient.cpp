/*
 * Keeps one TCP connection to the configured address and moves frames between it and the
 * QueueCache. A worker thread repeats runPass, which starts connects, sends, receives and
 * heartbeats, while asio completions on the I/O threads record the outcome and wake the worker.
 * Both sides share the socket and its flags under lockObj, which must be re-entrant because
 * methods holding it call others that lock it again. A failure leads to RetryConnect, and too many
 * in a row lead to reset, after which the client rests until Connect is called again.
 */
#include "net/SocketClient.h"

#include "net/Util.h"
#include "platform/core/Log.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace com::varn::io {

std::atomic<bool> SocketClient::_Debug{false};

const char* netStateName(NetState state) {
    switch (state) {
        case NetState::Waiting: return "Waiting";
        case NetState::Normal: return "Normal";
        case NetState::NoNetwork: return "NoNetwork";
        case NetState::Reset: return "Reset";
        case NetState::Retry: return "Retry";
    }
    return "?";
}

namespace {

enum class Readiness { Ready, NotReady, Error };

// A readiness poll that never blocks.
Readiness pollSocket(asio::ip::tcp::socket& socket, short events) {
    pollfd fd{};
    fd.fd = socket.native_handle();
    fd.events = events;
    int rc = ::poll(&fd, 1, 0);
    if (rc < 0) return Readiness::Error;
    if (rc == 0) return Readiness::NotReady;
    // A hang-up counts as readable so that the read itself runs and reports the end of the stream.
    // Ready is tested before the error bits, so data that arrived ahead of an error is still read.
    const short ready = static_cast<short>(events == POLLIN ? (POLLIN | POLLHUP) : POLLOUT);
    if (fd.revents & ready) return Readiness::Ready;
    if (fd.revents & (POLLERR | POLLNVAL)) return Readiness::Error;
    return Readiness::NotReady;
}

}  // namespace

SocketClient::SocketClient(QueueCache& queue, SocketClientOptions options)
    : m_queue(queue), m_options(std::move(options)) {
    // The default clock is monotonic and counts seconds, so changes to the system time do not
    // disturb the timeouts and pacing computed from now().
    if (!m_options.clock) {
        m_options.clock = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
    }
    errorRetryConnectDelayTime = delay_reconnect_base;
    // The work guard keeps run() from returning while no operation is pending; without it the I/O
    // threads started below could end before the first connect.
    m_work.emplace(m_io.get_executor());
    const int threads = m_options.ioThreads < 1 ? 1 : m_options.ioThreads;
    for (int i = 0; i < threads; ++i) m_ioThreads.emplace_back([this] { m_io.run(); });
    if (!m_options.manualWorker) m_queue.setRequestQueuedHook(this, [this] { wakeWorker(); });
}

// The hook goes first so that the queue no longer calls into this object. Release then ends the
// worker and closes the socket, and the I/O threads are joined last, before the members their
// handlers use are destroyed.
SocketClient::~SocketClient() {
    m_queue.setRequestQueuedHook(this, {});
    Release();
    m_work.reset();
    m_io.stop();
    for (auto& t : m_ioThreads)
        if (t.joinable()) t.join();
}

SocketClient& SocketClient::instance() {
    static SocketClient client;
    return client;
}

double SocketClient::now() const { return m_options.clock(); }

void SocketClient::debugLine(const std::string& line) {
    if (_Debug.load()) platform::Log::warning(line);
}

// The endpoint of the latest connection begun. Disconnect leaves it in place, so a value here does
// not mean that the client is connected.
std::optional<asio::ip::tcp::endpoint> SocketClient::CurrentIPEndPoint() const {
    std::lock_guard lock(lockObj);
    return m_endpoint;
}

// Opens no socket itself: it stores the address and starts the worker, whose later passes connect.
// mIsReseting must be cleared because runPass does nothing while it is set, and the address has
// its own mutex since BeginConnect copies it on another thread.
void SocketClient::Connect(const std::string& url_, int port_) {
    {
        std::lock_guard lock(m_addressMutex);
        mUrl = url_;
        mPort = port_;
    }
    mIsIP = Util::IsIp(url_);
    mIsReseting = false;
    errorRetryConnectDelayTime = delay_reconnect_base;
    startWorker();
}

void SocketClient::CheckState() {
    if (m_options.manualWorker) {
        isRunning = true;
        return;
    }
    if (!isRunning.load() || !m_threadAlive.load()) startWorker();
}

void SocketClient::startWorker() {
    isRunning = true;
    if (m_options.manualWorker) return;
    std::lock_guard lock(m_workerMutex);
    if (m_threadAlive.load()) return;
    // A worker that has ended is still joinable, and assigning over a joinable std::thread
    // terminates the process. The worker clears m_threadAlive after its last use of m_workerMutex,
    // so joining with that mutex held cannot deadlock on it. A thread cannot join itself, hence
    // the detach.
    if (mainThread.joinable()) {
        if (mainThread.get_id() == std::this_thread::get_id())
            mainThread.detach();
        else
            mainThread.join();
    }
    m_threadAlive = true;
    mainThread = std::thread([this] { workerLoop(); });
}

void SocketClient::workerLoop() {
    while (isRunning.load()) {
        try {
            runPass();
        } catch (const std::exception& e) {
            platform::Log::error(std::string("SocketClient pass failed: ") + e.what());
        }
        const auto pause = workerPause();
        std::unique_lock lock(m_workerMutex);
        // A wake-up that came during the pass is kept in the flag: the next pass follows at once.
        m_workerCv.wait_for(lock, pause, [&] { return !isRunning.load() || m_wake.load(); });
        m_wake = false;
    }
    if (_Debug.load()) platform::Log::error("SocketClient abort thread");
    m_threadAlive = false;
}

std::chrono::microseconds SocketClient::workerPause() const {
    // While an answer is still arriving the next pass follows at once.
    if (m_receiveBacklog.load()) return std::chrono::milliseconds(1);
    std::chrono::microseconds pause = kIdlePause;
    // A frame held back only by the send pacing goes out when the pacing allows.
    if (mIsConnected.load() && !mIsSending.load() && !mIsReseting.load() && HasUnsentRequests()) {
        // Time left until the send pacing allows the next frame. Rounding up matters: 0.0012345678
        // s becomes 1235 microseconds, whereas 1234 would wake the worker slightly early, and that
        // pass would find the pacing not yet over.
        const double left = static_cast<double>(duration_send) - (now() - lastestSendTime.load());
        if (left > 0) {
            const auto until = std::chrono::ceil<std::chrono::microseconds>(std::chrono::duration<double>(left));
            pause = std::min(pause, until);
        }
    }
    return pause;
}

void SocketClient::wakeWorker() {
    if (m_options.manualWorker) return;
    {
        // Setting the flag under the mutex closes the gap between the worker's test of its wait
        // condition and its going to sleep, where a notification alone would be lost.
        std::lock_guard lock(m_workerMutex);
        m_wake = true;
    }
    m_workerCv.notify_all();
}

// Closing cancels the pending operations, and their handlers then see that their socket is no
// longer clientSocket and leave the state alone. lastSendData is kept on purpose, so a frame not
// yet written goes out again after a reconnect; only reset drops it.
void SocketClient::Disconnect() {
    std::lock_guard lock(lockObj);
    mIsSent = false;
    mIsConnected = false;
    mIsConnecting = false;
    mIsSending = false;
    mIsReceiving = false;
    if (clientSocket) {
        asio::error_code ec;
        if (clientSocket->is_open()) {
            clientSocket->shutdown(Socket::shutdown_both, ec);
            clientSocket->close(ec);
            if (ec && ec != asio::error::not_connected) platform::Log::error("Disconnect:::error=" + ec.message());
        }
        clientSocket.reset();
    }
}

void SocketClient::Release() {
    {
        std::lock_guard lock(m_workerMutex);
        isRunning = false;
    }
    m_workerCv.notify_all();
    // The thread is moved out under the mutex and joined without it, since the worker needs that
    // mutex to leave its wait. Called on the worker itself, Release does not join, and the loop
    // ends after the current pass.
    std::thread worker;
    {
        std::lock_guard lock(m_workerMutex);
        if (mainThread.joinable() && mainThread.get_id() != std::this_thread::get_id()) worker = std::move(mainThread);
    }
    if (worker.joinable()) worker.join();
    Disconnect();
}

void SocketClient::RetrySend() {
    debugLine("retrySend::::");
    RetryConnect();
}

void SocketClient::RetryReceive() {
    debugLine("retryReceive::::");
    RetryConnect();
}

// Counts as a sign of life: any heartbeat outstanding is taken as answered, and the answer timeout
// starts afresh.
void SocketClient::ResetHeartbeatTime() {
    isSendHeartbeat = false;
    lastestSendHeartbeatTime = now();
}

void SocketClient::clearReassembly() {
    std::lock_guard lock(lockObj);
    isProcessingData = false;
    m_assembler.clear();
}

// The caller holds lockObj. The error code is dropped, as the socket is being given up anyway.
void SocketClient::closeLocked(const SocketPtr& socket) {
    asio::error_code ec;
    if (socket && socket->is_open()) socket->close(ec);
}

bool SocketClient::runPass() {
    // A completion has decided to reconnect and is about to: nothing to do until it has.
    if (mIsReseting.load() || m_reconnectPending.load()) return isRunning.load();
    if (!mIsConnected.load()) {
        // While disconnected, two passes only count and the third looks at the reconnect delay,
        // which is measured from the start of the last attempt.
        if (checkTick >= 2) {
            checkTick = 0;
        } else {
            ++checkTick;
            return isRunning.load();
        }
        bool hasAddress;
        {
            std::lock_guard lock(m_addressMutex);
            hasAddress = !mUrl.empty();
        }
        const float wait = errorRetryConnectDelayTime.load();
        if (hasAddress && now() - lastestConnectTime.load() >= wait) {
            debugLine("retry connect timeout " + std::to_string(wait));
            RetryConnect();
        }
        return isRunning.load();
    }
    const double t = now();
    bool haveFrame;
    {
        std::lock_guard lock(lockObj);
        haveFrame = lastSendData != nullptr;
    }
    // A kept lastSendData counts as work even when the queue is empty, so a frame whose write
    // failed is sent again on the new connection.
    if (!mIsSending.load() && (m_queue.SendRequestFlag() || haveFrame) && t - lastestSendTime.load() >= duration_send)
        BeginSendData();
    if (!mIsReceiving.load() && !isProcessingData.load()) {
        // Woken because the socket became readable: the receive starts without its pacing.
        const bool readable = m_dataReady.exchange(false);
        if (readable || m_receiveBacklog.load() || t - lastestReceiveTime.load() >= duration_receive)
            BeginReceiveData();
    }
    {
        std::lock_guard lock(lockObj);
        armReadWaitLocked();
    }
    // lastestSendTime was set when the write began, so this catches a write that has not completed
    // within timeout_send.
    if (mIsSending.load() && t - lastestSendTime.load() >= timeout_send) RetrySend();
    // Disconnect clears mIsSent but not m_sentSinceReset, so heartbeats go on after a reconnect
    // even before anything is sent on the new socket. Five passes only count and the sixth does
    // the check.
    if (mIsSent.load() || (m_sentSinceReset.load() && mIsConnected.load())) {
        if (checkTick >= 5) {
            checkTick = 0;
        } else {
            ++checkTick;
            return isRunning.load();
        }
        if (!isSendHeartbeat.load()) {
            // A heartbeat is queued after duration_heartbeat without traffic in either direction.
            // isSendHeartbeat then stays set until a decoded frame that is not ignored, or a
            // reconnect, clears it; if neither comes within timeout_receiveHeartbeat, the session
            // is reset.
            if (t - lastestSRTime.load() >= duration_heartbeat) {
                m_queue.Heartbeat();
                lastestSendHeartbeatTime = now();
                isSendHeartbeat = true;
            } else {
                return isRunning.load();
            }
        }
        if (t - lastestSendHeartbeatTime.load() >= timeout_receiveHeartbeat) reset();
    }
    return isRunning.load();
}

// Each call lengthens the delay before the worker's next attempt, and a successful connect
// restores both counter and delay. If retry_max_connect were 5, calls 1 to 4 would connect, with
// Retry announced from the second on, and the fifth would reset.
void SocketClient::RetryConnect() {
    const int count = ++retry_count_connect;
    errorRetryConnectDelayTime = errorRetryConnectDelayTime.load() + delay_reconnect_addition;
    if (_Debug.load())
        platform::Log::info("SocketClient:::retryConnect:::count=" + std::to_string(count) +
                            " / max=" + std::to_string(retry_max_connect));
    if (count < retry_max_connect) {
        ResetHeartbeatTime();
        if (count >= 2) notifyState(NetState::Retry);
        // Part of a frame from the old connection must not be joined to the first bytes of the new
        // one.
        clearReassembly();
        BeginConnect();
    } else {
        debugLine("SocketClient:::::reset::::too much retry times");
        reset();
    }
}

void SocketClient::BeginConnect() {
    std::string url;
    int port;
    {
        std::lock_guard lock(m_addressMutex);
        url = mUrl;
        port = mPort;
    }
    std::uint64_t attempt;
    {
        std::lock_guard lock(lockObj);
        Disconnect();
        debugLine("BeginConnect>>>>>>>>>>>>>>>>>>>>>>>>>>" + url + ":" + std::to_string(port));
        mIsConnecting = true;
        m_reconnectPending = false;
        lastestConnectTime = now();
        // The number identifies this attempt while the lock is released for the lookup; a later
        // BeginConnect raises it, and the older one then gives up without touching the shared
        // state.
        attempt = ++m_attempt;
    }
    // The name lookup may take long: it runs without the socket lock.
    asio::ip::tcp::endpoint endpoint;
    try {
        // Checked before the cast to unsigned short, which would turn 65536 into 0.
        if (port < 0 || port > 65535) throw std::runtime_error("port out of range");
        if (mIsIP.load()) {
            endpoint = asio::ip::tcp::endpoint(asio::ip::make_address_v4(url), static_cast<unsigned short>(port));
        } else {
            asio::ip::tcp::resolver resolver(m_io);
            auto results = resolver.resolve(url, std::to_string(port));
            if (results.empty()) throw std::runtime_error("no address for the host");
            endpoint = results.begin()->endpoint();
        }
    } catch (const std::exception& e) {
        platform::Log::error(e.what());
        std::lock_guard lock(lockObj);
        if (m_attempt.load() == attempt) mIsConnecting = false;
        return;
    }
    std::lock_guard lock(lockObj);
    if (m_attempt.load() != attempt) return;  // a newer attempt has begun meanwhile
    try {
        auto socket = std::make_shared<Socket>(m_io);
        socket->open(endpoint.protocol());
        socket->set_option(asio::socket_base::send_buffer_size(4096));
        // Set before connecting, because TCP agrees on window scaling during the handshake and a
        // larger receive buffer set later may not be fully used.
        socket->set_option(asio::socket_base::receive_buffer_size(kSocketReceiveBuffer));
        socket->set_option(asio::ip::tcp::no_delay(true));
        socket->set_option(asio::socket_base::keep_alive(true));
        socket->set_option(asio::socket_base::linger(false, 0));
        clientSocket = socket;
        // These flags describe the previous socket. A leftover m_readWaitArmed, for example, would
        // keep armReadWaitLocked from ever watching the new one.
        m_peerClosed = false;
        m_readWaitArmed = false;
        m_readPollFailed = false;
        m_dataReady = false;
        m_endpoint = endpoint;
        // The handler's copy of the pointer keeps the socket alive until completion, even if
        // Disconnect has let go of it, and lets EndConnected recognise an outdated attempt.
        socket->async_connect(endpoint, [this, socket](const asio::error_code& ec) { EndConnected(socket, ec); });
    } catch (const std::exception& e) {
        platform::Log::error(e.what());
        clientSocket.reset();
        mIsConnecting = false;
    }
}

void SocketClient::EndConnected(const SocketPtr& socket, const asio::error_code& ec) {
    std::lock_guard lock(lockObj);
    if (socket != clientSocket) {
        closeLocked(socket);
        return;
    }
    // The connecting flag goes last, so whoever sees it cleared also sees the outcome.
    if (ec) {
        closeLocked(socket);
        clientSocket.reset();
        mIsConnected = false;
        mIsConnecting = false;
        return;
    }
    asio::error_code peerError;
    // Asking for the peer confirms the connection; if that fails, the socket counts as not
    // connected and the worker tries again after its delay.
    socket->remote_endpoint(peerError);
    const bool connected = !peerError;
    debugLine(std::string("EndConnected>>>>>>>>>>>>>>>>>>>>>>>>>>Connected:") + (connected ? "True" : "False"));
    if (connected) {
        retry_count_connect = 0;
        notifyState(NetState::Normal);
        errorRetryConnectDelayTime = delay_reconnect_base;
    }
    mIsConnected = connected;
    if (connected) {
        armReadWaitLocked();
        wakeWorker();  // requests queued meanwhile go out now
    }
    mIsConnecting = false;
}

bool SocketClient::HasUnsentRequests() const {
    // A request passes from the queue to lastSendData to a write in progress, and it counts as
    // unsent in each of these stages.
    if (mIsSending.load() || m_queue.SendRequestFlag()) return true;
    std::lock_guard lock(lockObj);
    return lastSendData != nullptr;
}

// Blocks the caller, looking every 2 ms, while the worker does the sending. It returns false at
// the deadline; if the connection or the worker stops first, the result says whether anything was
// left.
bool SocketClient::FlushRequests(double capSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(capSeconds);
    while (IsConnected() && isWorkerRunning() && HasUnsentRequests()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return !HasUnsentRequests();
}

void SocketClient::BeginSendData() {
    bool retry = false;
    try {
        std::shared_ptr<const std::vector<std::uint8_t>> frame;
        {
            std::lock_guard lock(lockObj);
            frame = lastSendData;
        }
        // A frame is encoded once and kept until its write succeeds, so a retry sends the same
        // bytes from the beginning instead of taking the next requests from the queue.
        if (!frame) {
            auto encoded = m_queue.encode();
            if (!encoded) return;
            frame = std::make_shared<const std::vector<std::uint8_t>>(std::move(*encoded));
            std::lock_guard lock(lockObj);
            lastSendData = frame;
        }
        std::lock_guard lock(lockObj);
        auto socket = clientSocket;
        if (!socket) return;
        switch (pollSocket(*socket, POLLOUT)) {
            case Readiness::Ready:
                lastestSendTime = now();
                mIsSending = true;
                // asio does not copy the buffer, so the handler holds the frame: reset may drop
                // lastSendData while the write is still pending.
                asio::async_write(*socket, asio::buffer(*frame),
                                  [this, socket, frame](const asio::error_code& ec, std::size_t) { EndSendData(socket, ec); });
                break;
            case Readiness::Error:
                debugLine("BeginSendData>>>>>>>>>>>>>>>>>>>>>>>>>>clientSocket Poll SelectError");
                break;
            case Readiness::NotReady:
                break;
        }
    } catch (const std::exception& e) {
        platform::Log::error(std::string("BeginSendData:::error=") + e.what());
        platform::Log::error(e.what());
        retry = true;
    }
    // Done after the lock is released, because the reconnect may spend long in the name lookup.
    if (retry) RetrySend();
}

void SocketClient::EndSendData(const SocketPtr& socket, const asio::error_code& ec) {
    {
        std::lock_guard lock(lockObj);
        if (socket != clientSocket) {
            closeLocked(socket);
            return;
        }
        if (!ec) {
            mIsSent = true;
            m_sentSinceReset = true;
            mIsSending = false;
            const double t = now();
            lastestSendTime = t;
            lastestSRTime = t;
            // Only a completed write lets go of the frame; the next BeginSendData then encodes new
            // requests.
            lastSendData.reset();
            wakeWorker();  // the next queued frame follows once the pacing allows
            return;
        }
        // Set before the lock is released, so that no worker pass starts new work on the failed
        // socket before RetrySend reaches BeginConnect, which clears the flag.
        m_reconnectPending = true;
    }
    platform::Log::error("EndSendData:::error=" + ec.message());
    platform::Log::error(ec.message());
    RetrySend();
}

void SocketClient::BeginReceiveData() {
    bool retry = false;
    try {
        std::lock_guard lock(lockObj);
        auto socket = clientSocket;
        if (!socket) return;
        const Readiness readiness = pollSocket(*socket, POLLIN);
        // A failed poll also stops armReadWaitLocked from waiting on this socket, until a later
        // poll succeeds or a new socket is opened.
        m_readPollFailed = readiness == Readiness::Error;
        switch (readiness) {
            case Readiness::Ready:
                lastestReceiveTime = now();
                // Also guards m_receiveBuffer: runPass starts no second read while this is set.
                mIsReceiving = true;
                if (m_peerClosed) {
                    // After the end of the stream the reactor reports no further readiness
                    // edge, so an asynchronous read would wait for ever: read without waiting
                    // and hand the result to an I/O thread like any completion.
                    asio::error_code ec;
                    socket->non_blocking(true, ec);
                    std::size_t n = ec ? 0 : socket->read_some(asio::buffer(m_receiveBuffer), ec);
                    asio::post(m_io, [this, socket, ec, n] { EndReceiveData(socket, ec, n); });
                    break;
                }
                socket->async_read_some(asio::buffer(m_receiveBuffer), [this, socket](const asio::error_code& ec, std::size_t n) {
                    EndReceiveData(socket, ec, n);
                });
                break;
            case Readiness::Error:
                debugLine("BeginReceiveData>>>>>>>>>>>>>>>>>>>>>>>>>>clientSocket Poll SelectError");
                break;
            case Readiness::NotReady:
                break;
        }
    } catch (const std::exception& e) {
        platform::Log::error(std::string("BeginReceiveData:::error=") + e.what());
        retry = true;
    }
    if (retry) RetryReceive();
}

void SocketClient::EndReceiveData(const SocketPtr& socket, const asio::error_code& ec, std::size_t n) {
    bool retryReceive = false;
    bool retryConnect = false;
    {
        std::lock_guard lock(lockObj);
        if (socket != clientSocket) {
            closeLocked(socket);
            return;
        }
        if (ec == asio::error::eof || (!ec && n == 0)) {
            m_peerClosed = true;
            // The old value is compared, so a maximum of 3 would tolerate three empty reads in a
            // row and reconnect on the fourth. A read that brings data sets the count back to
            // zero.
            const int before = nullPackageCount++;
            mIsReceiving = false;
            if (before >= maxNullPackageCount) {
                platform::Log::error("receive data is null");
                retryConnect = true;
            }
        } else if (ec) {
            platform::Log::error("EndReceiveData:::error=" + ec.message());
            retryReceive = true;
        } else {
            nullPackageCount = 0;
            lastestSRTime = now();
            if (_Debug.load()) platform::Log::warning("ReceiveData " + std::to_string(n));
            // The bytes must be consumed before drainLocked runs, since it reads into the same
            // buffer.
            if (!processReceiveData(m_receiveBuffer.data(), 0, n)) {
                retryReceive = true;
            } else {
                // Take what else the socket holds now, within the pass's budget, so that a
                // large answer arrives at the speed of the connection and not one read a pass.
                const DrainOutcome more = drainLocked(*socket, n);
                if (more == DrainOutcome::Failed) retryReceive = true;
                if (more == DrainOutcome::Ended) m_peerClosed = true;
            }
            mIsReceiving = false;
        }
        if (retryConnect || retryReceive)
            m_reconnectPending = true;
        else
            armReadWaitLocked();
    }
    if (retryConnect) RetryConnect();
    if (retryReceive) RetryReceive();
}

SocketClient::DrainOutcome SocketClient::drainLocked(Socket& socket, std::size_t alreadyRead) {
    const auto started = std::chrono::steady_clock::now();
    std::size_t total = alreadyRead;
    // A read that fills the whole buffer suggests that more is on its way, which later helps
    // decide whether the next pass should follow quickly.
    bool filled = alreadyRead == m_receiveBuffer.size();
    asio::error_code ec;
    // Without this, read_some would block the I/O thread, with lockObj held, once the socket ran
    // empty.
    socket.non_blocking(true, ec);
    if (ec) return DrainOutcome::Empty;
    while (total < kReceivePassBytes && std::chrono::steady_clock::now() - started < kReceivePassTime) {
        const std::size_t n = socket.read_some(asio::buffer(m_receiveBuffer), ec);
        if (ec == asio::error::would_block || ec == asio::error::try_again) {
            // A frame begun and not yet whole is still on its way: the next pass follows at once
            // instead of after the idle pause.
            m_receiveBacklog = (filled && total >= m_receiveBuffer.size()) || m_assembler.pending();
            return DrainOutcome::Empty;
        }
        if (ec == asio::error::eof || (!ec && n == 0)) {
            m_receiveBacklog = false;
            return DrainOutcome::Ended;
        }
        if (ec) {
            m_receiveBacklog = false;
            return DrainOutcome::Empty;  // the next read reports it
        }
        total += n;
        filled = filled || n == m_receiveBuffer.size();
        if (_Debug.load()) platform::Log::warning("ReceiveData " + std::to_string(n));
        if (!processReceiveData(m_receiveBuffer.data(), 0, n)) {
            m_receiveBacklog = false;
            return DrainOutcome::Failed;
        }
        // An overlong package makes processReceiveData reset the client and still return true, so
        // the flags have to be looked at here.
        if (m_reconnectPending.load() || mIsReseting.load()) break;
    }
    // The budget ran out with data still waiting.
    m_receiveBacklog = true;
    return DrainOutcome::Empty;
}

// Arms at most one wait per socket. When it fires, EndReadWait sets m_dataReady and wakes the
// worker, runPass starts the read, and EndReceiveData arms the next wait. The caller holds
// lockObj.
void SocketClient::armReadWaitLocked() {
    // After the end of the stream, or with an error pending, the socket is reported readable
    // for good: the reads that notice it keep the receive pacing.
    if (m_options.manualWorker || m_readWaitArmed || m_peerClosed || m_readPollFailed || mIsReceiving.load() ||
        !mIsConnected.load())
        return;
    auto socket = clientSocket;
    if (!socket || !socket->is_open()) return;
    m_readWaitArmed = true;
    socket->async_wait(Socket::wait_read, [this, socket](const asio::error_code& ec) { EndReadWait(socket, ec); });
}

void SocketClient::EndReadWait(const SocketPtr& socket, const asio::error_code& ec) {
    {
        std::lock_guard lock(lockObj);
        if (socket != clientSocket) {
            closeLocked(socket);
            return;
        }
        m_readWaitArmed = false;
        if (ec) return;  // cancelled with the socket; a read reports real errors
        // Set before the worker is woken, so the pass that follows finds it and skips the receive
        // pacing.
        m_dataReady = true;
    }
    wakeWorker();
}

bool SocketClient::processReceiveData(const std::uint8_t* data, std::size_t offset, std::size_t length) {
    std::lock_guard lock(lockObj);
    isProcessingData = true;
    m_assembler.setMaxPackageLength(maxPackageLength);
    std::string failure;
    // Returning false stops the assembler at the first frame that cannot be decoded. Exceptions
    // are turned into the same failure, so they do not leave isProcessingData set, which would
    // block further receives.
    auto onFrame = [&](std::span<const std::uint8_t> frame) {
        QueueCache::DecodeResult result;
        try {
            result = m_queue.decode(frame);
        } catch (const std::exception& e) {
            result.error = e.what();
        }
        if (!result) {
            failure = result.error;
            return false;
        }
        if (!result.ignored) ResetHeartbeatTime();
        return true;
    };
    // length is an end position, not a count: offset 4 and length 10 would feed six bytes.
    auto outcome = m_assembler.feed(std::span<const std::uint8_t>(data + offset, length - offset), onFrame);
    isProcessingData = false;
    // reset has already closed the connection, so true is returned to keep the caller from
    // reconnecting.
    if (outcome == FrameAssembler::Result::Overlong) {
        reset();
        return true;
    }
    if (outcome == FrameAssembler::Result::Stopped) {
        m_assembler.clear();
        platform::Log::error("EndReceiveData:::error=" + failure);
        return false;
    }
    return true;
}

// Ends the session rather than the connection alone: the kept frame, the counters and the queue
// state go too. mIsReseting stays set and the worker loop ends, so nothing reconnects until
// Connect clears the flag and starts a worker again. Reset is announced only when the queue's own
// reset returns true.
void SocketClient::reset() {
    debugLine("SocketClient:::::backToLogin::::");
    bool report;
    {
        std::lock_guard lock(lockObj);
        Disconnect();
        lastSendData.reset();
        retry_count_connect = 0;
        isRunning = false;
        mIsSending = false;
        mIsReceiving = false;
        mIsSent = false;
        m_sentSinceReset = false;
        mIsReseting = true;
        m_reconnectPending = false;
        clearReassembly();
        report = m_queue.reset();
    }
    m_workerCv.notify_all();
    if (report) notifyState(NetState::Reset);
}

// Runs on whichever thread noticed the change, and EndConnected calls it with lockObj held, so a
// listener must not wait for another thread that needs this client's lock.
void SocketClient::notifyState(NetState state) {
    debugLine(std::string("SocketClient:::::notifyState::::state=") + netStateName(state));
    if (auto* listener = m_notify.load()) listener->UpdateNetState(state);
}

}  // namespace com::varn::io
