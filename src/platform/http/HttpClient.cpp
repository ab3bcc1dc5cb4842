/*
 * Runs HTTP transfers on a worker thread that drives one curl multi handle, and posts their
 * results to the main thread. start() checks the address, then either answers with a refusal or
 * queues a Transfer. The loop takes it from the queue, begins it and passes its end to ended(),
 * which follows a redirect, finishes it or drops it. The mutex guards the queue, while the running
 * list is left to the worker thread. A Transfer whose request pointer is null is over and gets
 * swept from that list.
 */
#include "platform/http/HttpClient.h"

#include "platform/core/Log.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace platform::http {

namespace {
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

const char* methodName(HttpRequest::Method m) {
    return m == HttpRequest::Method::Get ? "GET" : "POST";
}
}  // namespace

// One transfer as the worker thread sees it.
struct Transfer {
    std::shared_ptr<HttpRequest> request;
    HttpClient::Callback callback;
    std::optional<thread::LivenessToken> owner;
    HttpRequest::Method method = HttpRequest::Method::Get;
    std::string url;
    std::string body;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::vector<std::uint8_t> data;
    std::size_t limit = 0;
    bool tooLarge = false;
    int redirects = 0;
    // Set when the worker takes the transfer, so time spent queued does not count, and kept across
    // redirects.
    double startedAt = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

struct HttpClient::Worker {
    thread::MainDispatcher& dispatcher;
    const HttpSettings& settings;
    UrlPolicy policy;
    CURLM* multi = nullptr;

    mutable std::mutex mutex;
    std::deque<std::unique_ptr<Transfer>> incoming;
    std::atomic<std::size_t> activeCount{0};
    std::atomic<bool> stopping{false};
    std::list<std::unique_ptr<Transfer>> running;
    std::thread thread;

    Worker(thread::MainDispatcher& d, const HttpSettings& s)
        : dispatcher(d), settings(s), policy(s.plainHttpHosts) {
        globalInit();
        multi = curl_multi_init();
        thread = std::thread([this] { loop(); });
    }

    // The flag is set before the wake-up, so a sleeping loop sees it without waiting out its poll.
    // The join must come before the clean-up, since the thread uses the multi handle until it
    // returns.
    ~Worker() {
        stopping = true;
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
    }

    double now() const { return settings.clock ? settings.clock() : steadySeconds(); }

    void enqueue(std::unique_ptr<Transfer> t) {
        // Counted before it is queued, so the worker's decrement cannot come first and wrap the
        // unsigned count below zero.
        ++activeCount;
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(t));
        }
        curl_multi_wakeup(multi);
    }

    // libcurl calls this during a transfer; a non-zero return aborts it, which is how a cancel
    // stops one in progress. The total is 0 while the size is unknown, so the check also prevents
    // a division by zero. With 256 of 1024 bytes received, progress is 0.25.
    static int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto* t = static_cast<Transfer*>(user);
        if (t->request->isCancelled()) return 1;
        if (total > 0 && now >= 0)
            t->request->setProgress(static_cast<float>(static_cast<double>(now) /
                                                       static_cast<double>(total)));
        return 0;
    }

    // Builds a fresh easy handle from the current method, address and body, for the first request
    // and again for each redirect. libcurl keeps plain pointers to the transfer, header list,
    // error buffer and POST body, so these must stay in place until release(). On false a handle
    // may already exist; callers then use finish(), which frees it.
    bool begin(Transfer& t) {
        t.easy = curl_easy_init();
        if (!t.easy) return false;
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);  // redirects are checked one by one
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!settings.caBundlePath.empty())
            curl_easy_setopt(e, CURLOPT_CAINFO, settings.caBundlePath.c_str());
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
        // This limit starts anew with each redirect's handle; the loop's own check bounds the
        // whole chain.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(settings.maxResponseBytes));
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Worker::onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Worker::onProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
        if (t.method == HttpRequest::Method::Post) {
            t.headers = curl_slist_append(
                nullptr, "Content-Type: application/x-www-form-urlencoded");
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(t.body.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.c_str());
        } else {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        }
        return curl_multi_add_handle(multi, e) == CURLM_OK;
    }

    // Writes the body; past the size limit the transfer is stopped.
    static size_t onBody(char* ptr, size_t size, size_t count, void* user);

    // The easy handle must leave the multi handle before it is destroyed, and the header list may
    // go only after the handle that points to it. Both pointers are nulled, so a second call, or
    // one for a transfer never begun, does nothing.
    void release(Transfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        curl_slist_free_all(t.headers);
        t.headers = nullptr;
    }

    // Hands the result to the main thread. The request is filled in and the callback runs
    // there, unless the request was cancelled meanwhile or its owner is gone.
    void finish(std::unique_ptr<Transfer>& t, long status, std::string error) {
        release(*t);
        if (!error.empty())
            platform::Log::warning(std::string("HttpClient: ") + methodName(t->method) + " " +
                                   urlForLog(t->url) + " failed: " + error);
        auto request = t->request;
        auto callback = std::move(t->callback);
        auto data = std::move(t->data);
        // What the main thread needs travels inside the task, because the Transfer may be gone by
        // the time it runs.
        dispatcher.post([request, callback, owner = std::move(t->owner), status, error = std::move(error),
                         data = std::move(data)]() mutable {
            // Checked again here because the caller may cancel between the post and this task.
            if (request->isCancelled()) return;
            request->complete(status, std::move(error), std::move(data));
            if (!callback) return;
            if (owner && !owner->alive()) return;
            try {
                callback(*request);
            } catch (const std::exception& e) {
                platform::Log::error(std::string("HttpClient: callback failed: ") + e.what());
            } catch (...) {
                platform::Log::error("HttpClient: callback failed");
            }
        });
        t->request.reset();
        --activeCount;
    }

    // A transfer ended in libcurl: a redirect to follow, a result, or a failure.
    // False when the transfer goes on (a redirect was started).
    bool ended(std::unique_ptr<Transfer>& t, CURLcode code) {
        if (t->request->isCancelled()) {
            drop(t);
            return true;
        }
        // Tested before the general curl error, because a transfer stopped by onBody() ends with a
        // plain write error that would hide the cause.
        if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            finish(t, 0, "response too large");
            return true;
        }
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        if (code != CURLE_OK) {
            std::string error = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
            if (code == CURLE_OPERATION_TIMEDOUT) error = "timed out: " + error;
            finish(t, status, error);
            return true;
        }
        char* location = nullptr;
        curl_easy_getinfo(t->easy, CURLINFO_REDIRECT_URL, &location);
        if (status >= 300 && status < 400 && location && *location) {
            // Copied now, because libcurl owns the location text and release() frees it with the
            // handle.
            std::string target(location);
            // With the default of 5, five redirects are followed and the sixth fails.
            if (t->redirects >= settings.maxRedirects) {
                finish(t, status, "too many redirects");
                return true;
            }
            std::string reason;
            // Each hop passes the same policy as the first address, so a redirect cannot lead to
            // one that start() would refuse.
            if (!policy.allows(target, &reason)) {
                finish(t, status, "redirect refused: " + reason);
                return true;
            }
            ++t->redirects;
            // A 303 turns into a GET, as does a POST answered by 301 or 302; other statuses, such
            // as 307, repeat the same method and body.
            if (status == 303 || ((status == 301 || status == 302) &&
                                  t->method == HttpRequest::Method::Post)) {
                t->method = HttpRequest::Method::Get;
                t->body.clear();
            }
            release(*t);
            t->url = target;
            // The redirect's own body is discarded, so the size limit and the result cover only
            // the final answer.
            t->data.clear();
            t->errorBuffer[0] = '\0';
            if (!begin(*t)) {
                finish(t, 0, "cannot start the transfer");
                return true;
            }
            return false;
        }
        if (status >= 400) {
            finish(t, status, "HTTP " + std::to_string(status));
            return true;
        }
        finish(t, status, {});
        return true;
    }

    // Ends a transfer without posting anything, so no callback runs. It leaves the request pointer
    // set; the loop resets it where the entry must be swept.
    void drop(std::unique_ptr<Transfer>& t) {
        release(*t);
        --activeCount;
    }

    void loop() {
        while (!stopping) {
            {
                std::deque<std::unique_ptr<Transfer>> fresh;
                {
                    std::lock_guard lock(mutex);
                    fresh.swap(incoming);
                }
                for (auto& t : fresh) {
                    t->startedAt = now();
                    running.push_back(std::move(t));
                    if (!begin(*running.back())) finish(running.back(), 0, "cannot start the transfer");
                }
                running.remove_if([](const auto& t) { return !t->request; });
            }
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                for (auto& t : running)
                    if (t && t->easy == msg->easy_handle) {
                        // The message is not read again after this, since releasing the handle
                        // invalidates it.
                        if (ended(t, msg->data.result)) t->request.reset();
                        break;
                    }
            }
            // One clock reading serves the whole sweep. With the default 30000 ms, a transfer
            // fails once more than 30.0 seconds have passed, redirects included.
            const double at = now();
            for (auto& t : running) {
                if (!t->request) continue;
                if (t->request->isCancelled()) {
                    drop(t);
                    t->request.reset();
                } else if (at - t->startedAt > settings.totalTimeoutMs / 1000.0) {
                    finish(t, 0, "timed out");
                    t->request.reset();
                }
            }
            running.remove_if([](const auto& t) { return !t->request; });
            // Idle, the worker sleeps until woken by a new request or the shutdown; busy, it
            // looks at the clock often enough for the time-outs.
            curl_multi_poll(multi, nullptr, 0, running.empty() ? 1000 : 20, nullptr);
        }
        for (auto& t : running)
            if (t->request) drop(t);
        running.clear();
        std::lock_guard lock(mutex);
        activeCount -= incoming.size();
        incoming.clear();
    }
};

// Returning fewer bytes than were offered makes libcurl abort the transfer. A chunk that would
// pass the limit is refused whole: with a limit of 10 and 8 bytes held, a chunk of 3 is dropped,
// while one of 2 still fits.
size_t HttpClient::Worker::onBody(char* ptr, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (t->request->isCancelled()) return 0;
    if (t->data.size() + bytes > t->limit) {
        t->tooLarge = true;
        return 0;
    }
    t->data.insert(t->data.end(), ptr, ptr + bytes);
    return bytes;
}

HttpClient::HttpClient(thread::MainDispatcher& dispatcher, HttpSettings settings)
    : m_settings(std::move(settings)) {
    m_worker = std::make_unique<Worker>(dispatcher, m_settings);
}

// Defined here, where Worker is a complete type. m_worker is declared after m_settings, so it is
// destroyed first and its thread has joined before the settings it refers to go.
HttpClient::~HttpClient() = default;

std::size_t HttpClient::active() const { return m_worker->activeCount.load(); }

std::shared_ptr<HttpRequest> HttpClient::get(const std::string& url, Callback callback,
                                             std::optional<thread::LivenessToken> owner) {
    return start(HttpRequest::Method::Get, url, {}, std::move(callback), std::move(owner));
}

std::shared_ptr<HttpRequest> HttpClient::post(const std::string& url, const FormFields& form,
                                              Callback callback,
                                              std::optional<thread::LivenessToken> owner) {
    return start(HttpRequest::Method::Post, url, encodeForm(form), std::move(callback),
                 std::move(owner));
}

std::shared_ptr<HttpRequest> HttpClient::start(HttpRequest::Method method, const std::string& url,
                                               std::string body, Callback callback,
                                               std::optional<thread::LivenessToken> owner) {
    auto request = std::make_shared<HttpRequest>(method, url);
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->callback = std::move(callback);
    t->owner = std::move(owner);
    t->method = method;
    t->url = url;
    t->body = std::move(body);
    t->limit = m_settings.maxResponseBytes;
    std::string reason;
    if (!m_worker->policy.allows(url, &reason)) {
        // Refused before any byte goes out; still answered on the main thread, like any failure.
        m_worker->activeCount++;
        m_worker->finish(t, 0, "address refused: " + reason);
        return request;
    }
    platform::Log::info(std::string("HttpClient: ") + methodName(method) + " " + urlForLog(url));
    m_worker->enqueue(std::move(t));
    return request;
}

}  // namespace platform::http
