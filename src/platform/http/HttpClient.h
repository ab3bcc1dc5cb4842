#pragma once
// HTTP requests on one worker thread (libcurl multi). Every transfer has a connect and a
// total time-out, verifies certificates, follows at most a set number of redirects, and may
// use plain http only for listed hosts. Results reach the main thread through the
// dispatcher: the request is filled in there and its callback runs there exactly once,
// also on failure, and only while its owner lives. A cancelled request never calls back.

#include "platform/http/HttpRequest.h"
#include "platform/http/UrlEncoding.h"
#include "platform/http/UrlPolicy.h"
#include "platform/thread/Liveness.h"
#include "platform/thread/MainDispatcher.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::http {

struct HttpSettings {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;  // whole transfer, redirects included
    int maxRedirects = 5;
    std::vector<std::string> plainHttpHosts;  // e.g. {"127.0.0.1"} for test servers
    std::size_t maxResponseBytes = 64u << 20;
    std::string caBundlePath;  // empty: the system's certificates
    // Real seconds for the total time-out, read on the worker thread (so it must be safe to
    // call from there); tests pass a clock they step. Empty: the steady clock.
    std::function<double()> clock;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpRequest&)>;

    HttpClient(thread::MainDispatcher& dispatcher, HttpSettings settings);
    // Stops every transfer (none of them calls back) and joins the worker.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // owner: when given, the callback runs only while it is alive.
    std::shared_ptr<HttpRequest> get(const std::string& url, Callback callback = {},
                                     std::optional<thread::LivenessToken> owner = {});
    // The form is sent as application/x-www-form-urlencoded in its order; empty is allowed.
    std::shared_ptr<HttpRequest> post(const std::string& url, const FormFields& form,
                                      Callback callback = {},
                                      std::optional<thread::LivenessToken> owner = {});

    // Transfers the worker has not finished yet.
    std::size_t active() const;

    const HttpSettings& settings() const { return m_settings; }

private:
    struct Worker;
    std::shared_ptr<HttpRequest> start(HttpRequest::Method method, const std::string& url,
                                       std::string body, Callback callback,
                                       std::optional<thread::LivenessToken> owner);

    HttpSettings m_settings;
    std::unique_ptr<Worker> m_worker;
};

}  // namespace platform::http
