/*
 * Fetches one address with a time-out per attempt and a limited number of attempts. start() checks
 * the input and launches the first attempt; the request's callback or Update() then ends it.
 * Failures meet in attemptFailed(), which tries again or passes the last error to finish().
 * Update() has to be called regularly, because the time-out is noticed nowhere else.
 */
#include "startup/sync/TimedFetch.h"

#include "platform/core/Log.h"
#include "platform/http/UrlPolicy.h"

namespace com::oru::manager {

TimedFetch::TimedFetch(std::function<double()> realTime) : m_realTime(std::move(realTime)) {}

// The request callback captures this, so a running request must be dropped before the object goes.
TimedFetch::~TimedFetch() { cancel(); }

void TimedFetch::start(platform::http::HttpClient* http, std::string url, double timeoutSeconds, int attempts) {
    cancel();
    m_http = http;
    m_url = std::move(url);
    m_timeout = timeoutSeconds;
    // Zero or negative counts still give one attempt.
    m_attempts = attempts < 1 ? 1 : attempts;
    m_attemptsMade = 0;
    m_done = false;
    m_result = {};
    m_running = true;
    if (m_http == nullptr || m_url.empty()) {
        finish({false, m_http == nullptr ? "no HTTP client" : NoAddressMessage, {}, {}});
        return;
    }
    std::string reason;
    // The address is checked once, before the first attempt; a refusal ends the fetch as a failed
    // result without using the network.
    if (!platform::http::UrlPolicy(m_http->settings().plainHttpHosts).allows(m_url, &reason)) {
        finish({false, "refused address " + platform::http::urlForLog(m_url) + ": " + reason, {}, {}});
        return;
    }
    begin();
}

void TimedFetch::begin() {
    ++m_attemptsMade;
    // The clock restarts for each attempt: 3 attempts of 5 seconds can take about 15 seconds in
    // all.
    m_startedAt = m_realTime();
    m_owner = std::make_unique<platform::thread::Liveness>();
    m_request = m_http->get(
        m_url,
        [this](const platform::http::HttpRequest& r) {
            if (r.isError()) {
                attemptFailed(r.error());
                return;
            }
            finish({true, {}, r.text(), r.bytes()});
        },
        m_owner->token());
}

void TimedFetch::attemptFailed(const std::string& error) {
    platform::Log::warning("TimedFetch: " + platform::http::urlForLog(m_url) + " attempt " +
                           std::to_string(m_attemptsMade) + " failed: " + error);
    // With 3 attempts, failures 1 and 2 start again and failure 3 finishes with its own error.
    if (m_attemptsMade < m_attempts) {
        begin();
        return;
    }
    finish({false, error, {}, {}});
}

void TimedFetch::finish(Result result) {
    m_running = false;
    m_done = true;
    m_result = std::move(result);
}

void TimedFetch::Update() {
    if (!m_running || !m_request) return;
    // Measures the whole attempt, so a download that is still making progress is cut off as well.
    if (m_realTime() - m_startedAt < m_timeout) return;
    m_request->cancel();
    m_request.reset();
    m_owner.reset();  // a late answer of the abandoned attempt is not delivered
    attemptFailed(TimeoutMessage);
}

// Leaves m_done and m_result alone: a finished result survives, while a fetch stopped midway does
// not count as done.
void TimedFetch::cancel() {
    if (m_request) m_request->cancel();
    m_request.reset();
    m_owner.reset();
    m_running = false;
}

// A finished fetch gives 1 even if it failed, so read the result to learn the outcome.
float TimedFetch::progress() const { return m_running && m_request ? m_request->progress() : (m_done ? 1.0f : 0.0f); }

}  // namespace com::oru::manager
