/*
 * Polls platform HTTP requests from a per-frame Update and hands the outcome to a callback,
 * provided its target is alive. HttpHandler keeps its single request in its own fields, so a new
 * doGet replaces the old one; KWHttpClient objects live in a Pool list and step through Init,
 * Process and Done. Both test for an error, then a finished answer, then the time-out, so an
 * answer that is in when polled wins over an expired limit. The pool must outlive its clients,
 * which reach the HTTP client and the clock through it.
 */
#include "net/HttpClients.h"

#include "platform/core/Log.h"

namespace com::varn::io {

// Cuts at whichever of ? and # comes first: "a/b?x=1#y" is cut at index 3 and gives "a/b".
std::string loggableUrl(const std::string& url) {
    auto cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut);
}

namespace {

template <class Callback>
bool targetLives(const Callback& cb) {
    return cb.fn && cb.target && cb.target->alive();
}

template <class Callback>
void logCallback(const Callback& cb) {
    platform::Log::info("mCallback=" + (cb.name.empty() ? std::string("null") : cb.name));
    platform::Log::info("mCallback.Target=" +
                        (cb.target && cb.target->alive() && !cb.targetName.empty() ? cb.targetName : std::string("null")));
}

}  // namespace

HttpHandler::HttpHandler(platform::http::HttpClient& http, std::function<double()> realTime)
    : m_http(http), m_realTime(std::move(realTime)) {}

HttpHandler::~HttpHandler() { abandon(); }

void HttpHandler::abandon() {
    if (www) www->cancel();
    www.reset();
    m_started = false;
    init = false;
}

void HttpHandler::doGet(const std::string& url, OnResponseCallback callback, float timeout) {
    // The earlier request, if any, is abandoned: its answer must not reach the new callback.
    abandon();
    mUrl = url;
    mCallback = std::move(callback);
    mTimeout = timeout;
    platform::Log::info("mUrl=" + loggableUrl(mUrl));
    if (mUrl.empty()) return;
    init = true;
    m_started = true;
    time = m_realTime();
}

void HttpHandler::Update() {
    if (!m_started) return;
    // The request goes out on the first Update after doGet, but the time-out counts from doGet
    // itself.
    if (init) {
        init = false;
        www = m_http.get(mUrl);
    }
    if (www->isError()) {
        std::string error = www->error();
        m_started = false;
        www.reset();
        callBack(true, error);
    } else if (www->isDone()) {
        std::string text = www->text();
        m_started = false;
        www.reset();
        callBack(false, text);
    } else if (m_realTime() > time + mTimeout) {
        // Started at 10.0 with a timeout of 5, a frame at 15.0 still waits and the first one after
        // it ends here. Zero is no exemption, unlike in KWHttpClient.
        abandon();
        callBack(true, TimeoutMessage);
    }
}

void HttpHandler::callBack(bool isError, const std::string& text) {
    logCallback(mCallback);
    if (targetLives(mCallback)) mCallback.fn(isError, text);
}

KWHttpClient::Pool::Pool(platform::http::HttpClient& http, std::function<double()> realTime)
    : m_http(http), m_realTime(std::move(realTime)) {}

KWHttpClient::Pool::~Pool() { m_clients.clear(); }

void KWHttpClient::Pool::Update() {
    // A client that answered in the last frame is removed now; the others take their step.
    auto clients = m_clients;
    // The loop walks a copy: remove() and a callback that starts another client both change
    // m_clients, and the copied pointers keep each client alive through its step. Clients added
    // meanwhile wait for the next Update.
    for (auto& client : clients) {
        if (client->mState == State::Done)
            m_clients.remove(client);
        else
            client->update();
    }
}

KWHttpClient::KWHttpClient(Pool& pool, std::string url, OnResponseCallback callback, float timeout, RequestType type)
    : m_pool(pool), mUrl(std::move(url)), mCallback(std::move(callback)), mTimeout(timeout), mType(type) {}

KWHttpClient::~KWHttpClient() {
    if (www) www->cancel();
}

void KWHttpClient::doGet(Pool& pool, const std::string& url, OnResponseCallback callback, float timeout) {
    start(pool, std::shared_ptr<KWHttpClient>(new KWHttpClient(pool, url, std::move(callback), timeout, RequestType::Get)));
}

void KWHttpClient::doPost(Pool& pool, const std::string& url, const platform::http::FormFields& postData,
                          OnResponseCallback callback, float timeout) {
    auto client = std::shared_ptr<KWHttpClient>(new KWHttpClient(pool, url, std::move(callback), timeout, RequestType::Post));
    client->mPostData = postData;
    start(pool, std::move(client));
}

void KWHttpClient::start(Pool& pool, std::shared_ptr<KWHttpClient> client) {
    if (client->mUrl.empty()) {
        client->mState = State::Done;
        // Runs before doGet or doPost returns, so the caller must be ready for the answer by then.
        client->callBack(true, ErrorMessage_InvalidUrl, nullptr);
        return;  // never joins the pool
    }
    client->mState = State::Init;
    pool.m_clients.push_back(std::move(client));
}

void KWHttpClient::update() {
    const double now = m_pool.m_realTime();
    switch (mState) {
        case State::Init:
            startTime = now;
            www = mType == RequestType::Post ? m_pool.m_http.post(mUrl, mPostData) : m_pool.m_http.get(mUrl);
            mState = State::Process;
            break;
        case State::Process:
            // Polls are at least interval apart: after one at 20.02 the next falls on the first
            // frame from about 20.12. The time-out is checked only on these polls, so it can fire
            // slightly late.
            if (now - last < interval) break;
            last = now;
            if (www->isError()) {
                mState = State::Done;
                std::string error = www->error();
                callBack(true, error, nullptr);
            } else if (www->isDone()) {
                // www is kept, not reset, because the callback gets a pointer to its bytes; the
                // client itself goes on the pool's next pass.
                mState = State::Done;
                callBack(false, www->text(), &www->bytes());
            } else if (mTimeout > 0 && now > startTime + mTimeout) {
                mState = State::Done;
                www->cancel();
                callBack(true, ErrorMessage_Timeout, nullptr);
            }
            break;
        case State::NULL_:
        case State::Done:
            break;
    }
}

void KWHttpClient::callBack(bool isError, const std::string& text, const std::vector<std::uint8_t>* data) {
    logCallback(mCallback);
    if (targetLives(mCallback)) mCallback.fn(isError, text, data);
}

}  // namespace com::varn::io
