#pragma once
// One HTTP request as its caller sees it. Created by HttpClient; the transfer runs on the
// client's worker thread and its result is handed to the main thread, where this object is
// filled in and the callback (if any) runs. Poll it from the main thread only, except
// progress(), which any thread may read.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::http {

class HttpRequest {
public:
    enum class Method { Get, Post };

    HttpRequest(Method method, std::string url) : m_method(method), m_url(std::move(url)) {}

    Method method() const { return m_method; }
    const std::string& url() const { return m_url; }

    // Download progress 0..1 while running (0 while the size is unknown), 1 once done.
    float progress() const { return m_progress.load(); }

    // Set on the main thread once the answer (or failure) has arrived.
    bool isDone() const { return m_done; }
    // Empty on success. Network failures, time-outs, refused addresses and statuses of 400
    // and above ("HTTP 404") all set it; the body of an error status is still in text().
    const std::string& error() const { return m_error; }
    bool isError() const { return !m_error.empty(); }
    const std::string& text() const { return m_text; }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    // 0 when no response arrived.
    long statusCode() const { return m_status; }

    // Abandons the request: the transfer stops, the callback is never called and the request
    // never becomes done. Main thread.
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled.load(); }

    // The client's side: progress from the worker, the result on the main thread.
    void setProgress(float p) { m_progress = p; }
    void complete(long status, std::string error, std::vector<std::uint8_t> bytes);

private:
    Method m_method;
    std::string m_url;
    std::atomic<float> m_progress{0.0f};
    std::atomic<bool> m_cancelled{false};
    bool m_done = false;
    long m_status = 0;
    std::string m_error;
    std::string m_text;
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace platform::http
