#pragma once
// The two small HTTP clients of the game, polled from the main thread's frame update over
// the platform's HTTP client:
// - HttpHandler runs one GET at a time with a time-out; answer (isError, text).
// - KWHttpClient is one object per GET or form POST, polled every 0.1 s, with an optional
//   time-out; answer (isError, text, bytes). A KWHttpClient::Pool owns the live ones.
// A callback runs only while its target lives; the logs name the address without its query.

#include "platform/http/HttpClient.h"
#include "platform/thread/Liveness.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace com::varn::io {

// The address as it may be logged: without its query or fragment, which can carry account data.
std::string loggableUrl(const std::string& url);

class HttpHandler {
public:
    inline static const std::string TimeoutMessage = "链接超时";

    struct OnResponseCallback {
        std::function<void(bool isError, const std::string& response)> fn;
        std::string name;                       // for the log line
        std::optional<platform::thread::LivenessToken> target;  // none: the answer is dropped
        std::string targetName;
    };

    // realTime: seconds since start-up, untouched by the game's time scale.
    HttpHandler(platform::http::HttpClient& http, std::function<double()> realTime);
    ~HttpHandler();

    // Replaces any running request (which then never calls back). An empty address starts nothing.
    void doGet(const std::string& url, OnResponseCallback callback, float timeout);
    // Once per frame.
    void Update();
    bool started() const { return m_started; }

private:
    void abandon();
    void callBack(bool isError, const std::string& text);

    platform::http::HttpClient& m_http;
    std::function<double()> m_realTime;
    std::string mUrl;
    OnResponseCallback mCallback;
    float mTimeout = 0;
    bool init = false;
    bool m_started = false;
    double time = 0;
    std::shared_ptr<platform::http::HttpRequest> www;
};

class KWHttpClient {
public:
    enum class State { NULL_ = 0, Init = 1, Process = 2, Done = 3 };
    enum class RequestType { NULL_ = 0, Get = 1, Post = 2 };

    inline static const std::string ErrorMessage_InvalidUrl = "链接地址错误";
    inline static const std::string ErrorMessage_Timeout = "链接超时";

    struct OnResponseCallback {
        // data is null when the answer carries no bytes (errors and time-outs).
        std::function<void(bool isError, const std::string& response, const std::vector<std::uint8_t>* data)> fn;
        std::string name;
        std::optional<platform::thread::LivenessToken> target;
        std::string targetName;
    };

    // The live clients; Update() once per frame.
    class Pool {
    public:
        Pool(platform::http::HttpClient& http, std::function<double()> realTime);
        ~Pool();
        void Update();
        std::size_t size() const { return m_clients.size(); }

    private:
        friend class KWHttpClient;
        platform::http::HttpClient& m_http;
        std::function<double()> m_realTime;
        std::list<std::shared_ptr<KWHttpClient>> m_clients;
    };

    // timeout: seconds, 0 or less for none. An empty address calls back at once.
    static void doGet(Pool& pool, const std::string& url, OnResponseCallback callback, float timeout);
    static void doPost(Pool& pool, const std::string& url, const platform::http::FormFields& postData,
                       OnResponseCallback callback, float timeout);

    ~KWHttpClient();

private:
    KWHttpClient(Pool& pool, std::string url, OnResponseCallback callback, float timeout, RequestType type);
    static void start(Pool& pool, std::shared_ptr<KWHttpClient> client);
    void update();
    void callBack(bool isError, const std::string& text, const std::vector<std::uint8_t>* data);

    Pool& m_pool;
    std::string mUrl;
    platform::http::FormFields mPostData;
    OnResponseCallback mCallback;
    float mTimeout;
    RequestType mType;
    State mState = State::NULL_;
    double startTime = 0;
    double last = 0;
    double interval = 0.1;
    std::shared_ptr<platform::http::HttpRequest> www;
};

}  // namespace com::varn::io
