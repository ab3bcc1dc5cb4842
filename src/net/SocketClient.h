#pragma once
// The single TCP connection to the game server and the worker that paces it: connect
// attempts with a growing wait, one frame of queued requests at a time, receives, heartbeats
// and the decision to give the connection up. Connect, send and receive complete on asio's
// I/O threads; complete frames go to the queue's decoder.
//
// The worker thread sleeps between passes until there is work: a request queued, the socket
// readable (a readiness wait is kept armed while connected and not reading), a send or a
// connect completed, the send pacing run out, or its idle tick.
//
// Every time is read from one injectable clock (seconds), so a test can step it and call
// runPass() by hand instead of running the worker thread.

#include "net/FrameAssembler.h"
#include "net/NetState.h"
#include "net/QueueCache.h"

#include <asio.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace com::varn::io {

struct SocketClientOptions {
    std::function<double()> clock;  // seconds with fractions; empty: the steady clock
    bool manualWorker = false;      // no worker thread: the owner calls runPass()
    int ioThreads = 1;
};

class SocketClient {
public:
    explicit SocketClient(QueueCache& queue = QueueCache::instance(), SocketClientOptions options = {});
    ~SocketClient();  // Release(), then the I/O threads end
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    static SocketClient& instance();

    // Settings; set them before the first Connect.
    int retry_max_connect = 10;
    int timeout_send = 5;
    int timeout_receiveHeartbeat = 10;
    int timeout_connect = 5;  // kept as a setting: an attempt is bounded by the reconnect wait
    float delay_reconnect_base = 3.0f;
    float delay_reconnect_addition = 1.0f;
    float duration_send = 0.1f;
    float duration_receive = 0.2f;
    float duration_heartbeat = 8.0f;
    std::int32_t maxPackageLength = kMaxPackageLength;
    int maxNullPackageCount = 5;

    static std::atomic<bool> _Debug;

    // Stores the address and starts the worker; the worker connects on its next check.
    void Connect(const std::string& url_, int port_);
    // Starts the worker when it is not running (the dispatcher calls this every 0.1 s).
    void CheckState();
    void Disconnect();
    void Release();
    void RetrySend();
    void RetryReceive();
    void ResetHeartbeatTime();

    // One pass of the worker loop. True while the worker is to go on.
    bool runPass();
    // Reassembles received bytes (I/O thread, socket lock). False when a frame failed to decode.
    bool processReceiveData(const std::uint8_t* data, std::size_t offset, std::size_t length);

    bool IsConnected() const { return mIsConnected.load(); }
    // Also true while a completion is on its way to start a reconnect.
    bool IsConnecting() const { return mIsConnecting.load() || m_reconnectPending.load(); }
    bool IsResetting() const { return mIsReseting.load(); }
    bool IsSending() const { return mIsSending.load(); }
    bool IsReceiving() const { return mIsReceiving.load(); }
    // Requests wait in the queue, or a frame has not been written to the socket yet.
    bool HasUnsentRequests() const;
    // Waits (real time, at most capSeconds) until the worker has written what is queued; true
    // when nothing is left unsent. Returns at once without a connection or a worker thread.
    bool FlushRequests(double capSeconds);
    bool isWorkerRunning() const { return isRunning.load(); }
    std::optional<asio::ip::tcp::endpoint> CurrentIPEndPoint() const;
    INetStateNotify* NsNotify() const { return m_notify.load(); }
    void setNsNotify(INetStateNotify* notify) { m_notify = notify; }
    bool IsInGame() const { return m_inGame.load(); }
    void setIsInGame(bool on) { m_inGame = on; }

private:
    using Socket = asio::ip::tcp::socket;
    using SocketPtr = std::shared_ptr<Socket>;

    double now() const;
    void startWorker();
    void workerLoop();
    // How long the worker sleeps after a pass unless woken.
    std::chrono::microseconds workerPause() const;
    // Ends the worker's sleep (no effect without a worker thread).
    void wakeWorker();
    // Arms the readiness wait on the current socket unless it is armed, a read is under way,
    // the stream has ended, the socket is in error or there is no worker to wake. Socket lock.
    void armReadWaitLocked();
    void EndReadWait(const SocketPtr& socket, const asio::error_code& ec);
    void RetryConnect();
    void BeginConnect();
    void EndConnected(const SocketPtr& socket, const asio::error_code& ec);
    void BeginSendData();
    void EndSendData(const SocketPtr& socket, const asio::error_code& ec);
    void BeginReceiveData();
    void EndReceiveData(const SocketPtr& socket, const asio::error_code& ec, std::size_t n);
    enum class DrainOutcome { Empty, Ended, Failed };
    // After a read: reads on without waiting until the socket is empty, the stream ends or the
    // pass's budget is spent; every chunk goes through the frame assembler in order.
    DrainOutcome drainLocked(Socket& socket, std::size_t alreadyRead);
    // What one receive pass may take: bounded so that decoding never holds the socket for long.
    static constexpr std::size_t kReceivePassBytes = 8u * 1024 * 1024;
    static constexpr std::chrono::milliseconds kReceivePassTime{20};
    static constexpr int kSocketReceiveBuffer = 1024 * 1024;
    void reset();
    void notifyState(NetState state);
    void clearReassembly();
    void closeLocked(const SocketPtr& socket);
    static void debugLine(const std::string& line);

    QueueCache& m_queue;
    SocketClientOptions m_options;

    // Socket lock: socket operations and reassembly. May be held when the queue lock is taken.
    mutable std::recursive_mutex lockObj;

    asio::io_context m_io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> m_work;
    std::vector<std::thread> m_ioThreads;

    SocketPtr clientSocket;                   // socket lock
    bool m_peerClosed = false;                // socket lock: the current socket has read its end
    bool m_readWaitArmed = false;             // socket lock: a readiness wait on the current socket
    bool m_readPollFailed = false;            // socket lock: the last poll before a read found an error
    std::optional<asio::ip::tcp::endpoint> m_endpoint;  // socket lock
    std::shared_ptr<const std::vector<std::uint8_t>> lastSendData;  // socket lock
    // One read's worth; a pass reads again until the socket is empty or its budget is spent.
    std::array<std::uint8_t, 64 * 1024> m_receiveBuffer{};
    // The last pass left data behind (or read a lot): the next one starts without waiting.
    std::atomic<bool> m_receiveBacklog{false};
    // The readiness wait completed: the next pass starts a receive at once.
    std::atomic<bool> m_dataReady{false};
    FrameAssembler m_assembler{kMaxPackageLength};  // socket lock

    mutable std::mutex m_addressMutex;
    std::string mUrl;
    int mPort = 0;
    std::atomic<bool> mIsIP{false};
    std::atomic<std::uint64_t> m_attempt{0};

    std::atomic<bool> mIsConnected{false}, mIsConnecting{false}, mIsSending{false}, mIsReceiving{false};
    std::atomic<bool> mIsSent{false}, mIsReseting{false}, isSendHeartbeat{false}, isRunning{false};
    // A frame went out since the last reset: later connections keep the heartbeat and the
    // dead-server time-out even before their own first send.
    std::atomic<bool> m_sentSinceReset{false};
    std::atomic<bool> isProcessingData{false};
    std::atomic<bool> m_reconnectPending{false};
    std::atomic<bool> m_inGame{false};

    static constexpr double kLongAgo = -1.0e12;
    std::atomic<double> lastestConnectTime{kLongAgo}, lastestSendTime{kLongAgo}, lastestReceiveTime{kLongAgo};
    std::atomic<double> lastestSendHeartbeatTime{kLongAgo}, lastestSRTime{kLongAgo};

    std::atomic<int> retry_count_connect{0};
    std::atomic<float> errorRetryConnectDelayTime{3.0f};
    std::atomic<int> nullPackageCount{0};
    int checkTick = 0;  // worker only

    std::atomic<INetStateNotify*> m_notify{nullptr};

    // Worker thread.
    std::mutex m_workerMutex;
    std::condition_variable m_workerCv;
    std::atomic<bool> m_wake{false};  // set under the worker mutex
    static constexpr std::chrono::milliseconds kIdlePause{100};
    std::thread mainThread;
    std::atomic<bool> m_threadAlive{false};
};

}  // namespace com::varn::io
