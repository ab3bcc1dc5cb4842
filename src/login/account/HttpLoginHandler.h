#pragma once
// Registration and login at the HTTP account service of channels with login type 5. A
// successful login yields a token, with which the client logs in to the game's login server
// (LoginRequest type 30). The requests keep the service's shape, a GET with one URL-encoded
// JSON parameter "data", but go only to https addresses, never reach a log with their query
// and give up after a time-out.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Seam.h"
#include "net/HttpClients.h"
#include "platform/lang/Json.h"
#include "platform/thread/Liveness.h"
#include "startup/SigletonManager.h"

namespace com::varn::login {

// One GET to the account service; `done(isError, text)` runs once on the main thread, with
// the body on success and the client's error text otherwise.
class AccountHttpTransport {
public:
    using Done = std::function<void(bool isError, const std::string& text)>;
    virtual ~AccountHttpTransport() = default;
    virtual void get(const std::string& url, float timeoutSeconds, Done done) = 0;
};

// The transport over the game's HTTP client pool.
class KWHttpAccountTransport final : public AccountHttpTransport {
public:
    explicit KWHttpAccountTransport(io::KWHttpClient::Pool& pool) : m_pool(pool) {}
    void get(const std::string& url, float timeoutSeconds, Done done) override;

private:
    io::KWHttpClient::Pool& m_pool;
    // Answers arriving after the transport is gone are dropped.
    platform::thread::Liveness m_alive;
};

// The service's JSON reply.
struct HttpResponseData {
    std::string label;
    std::string msg;
    bool success() const;
    static std::optional<HttpResponseData> parse(const std::string& body);
};

class HttpLoginHandler : public com::oru::core::SigletonManager<HttpLoginHandler> {
    TK_MESSAGES(HttpLoginHandler, platform::Component) {}

    static constexpr const char* kObjectName = "HttpLoginHandler";
    static constexpr const char* kRegistPath = "api/reg.php?data=";
    static constexpr const char* kLoginPath = "api/app.php?data=";
    static constexpr float kTimeoutSeconds = 15;
    static constexpr std::size_t kSignKeyLength = 41;

    // Where the GETs go; none installed: every request fails with the invalid-address text.
    static inline platform::Seam<AccountHttpTransport> transport{"HttpLoginHandler.transport"};

    std::string cacheUserName;
    std::string cachePassword;

    // The endpoints: the base address (setting "accountServiceUrl") and the path.
    static std::string URL_Regist();
    static std::string URL_Login();
    // MD5 of name + password + signing constant, 32 lower-case hex digits.
    static std::string sign(const std::string& userName, const std::string& password, const std::string& key);
    static std::string registrationData(const std::string& userName, const std::string& password);
    static std::string loginData(const std::string& userName, const std::string& password, const std::string& sign);

    void SendRegist(const std::string& userName, const std::string& password);
    void SendLogin(const std::string& userName, const std::string& password);

private:
    void doGet(const std::string& base, const std::string& data, std::function<void(const HttpResponseData&)> onSuccess);
    // The name and password are those of the request answered: with two requests in flight
    // each answer goes on with its own account.
    void OnLoginSucceeded(const HttpResponseData& reply, const std::string& userName, const std::string& password);
};

}  // namespace com::varn::login
