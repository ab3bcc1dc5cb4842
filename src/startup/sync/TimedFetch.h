#pragma once
// One HTTP GET of the start-up road with its own time-out (on the app's real-time clock,
// so tests step it) and a bounded number of attempts. Polled from the main thread's frame.
// An address the HTTP policy refuses (plain http to a host that is not listed) fails at once
// without a request. A fetch that is dropped or whose owner went away never reports.

#include "platform/http/HttpClient.h"
#include "platform/thread/Liveness.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace com::oru::manager {

class TimedFetch {
public:
    static inline const std::string TimeoutMessage = "链接超时";
    static inline const std::string NoAddressMessage = "链接地址错误";

    struct Result {
        bool ok = false;
        std::string error;  // the last attempt's, when not ok
        std::string text;
        std::vector<std::uint8_t> bytes;
    };

    // realTime: seconds since start-up, untouched by the time scale.
    explicit TimedFetch(std::function<double()> realTime);
    ~TimedFetch();
    TimedFetch(const TimedFetch&) = delete;
    TimedFetch& operator=(const TimedFetch&) = delete;

    // Starts a GET, dropping a running one. attempts below 1 count as 1. Without an HTTP
    // client or an address the fetch ends at once with an error.
    void start(platform::http::HttpClient* http, std::string url, double timeoutSeconds, int attempts);
    // Once per frame: the time-out of the running attempt.
    void Update();
    void cancel();

    bool running() const { return m_running; }
    // Ended (successfully or not) since the last start.
    bool done() const { return m_done; }
    const Result& result() const { return m_result; }
    // Download progress of the running attempt, 0..1.
    float progress() const;
    int attemptsMade() const { return m_attemptsMade; }
    const std::string& url() const { return m_url; }

private:
    void begin();
    void attemptFailed(const std::string& error);
    void finish(Result result);

    std::function<double()> m_realTime;
    platform::http::HttpClient* m_http = nullptr;
    std::string m_url;
    double m_timeout = 0;
    int m_attempts = 1;
    int m_attemptsMade = 0;
    double m_startedAt = 0;
    bool m_running = false;
    bool m_done = false;
    Result m_result;
    std::shared_ptr<platform::http::HttpRequest> m_request;
    std::unique_ptr<platform::thread::Liveness> m_owner;
};

}  // namespace com::oru::manager
