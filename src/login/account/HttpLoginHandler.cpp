/*
 * Registers and logs in at the HTTP account service, then carries the login over to the game's
 * login server. A registration that succeeds goes straight on to a login with the same account.
 * Both requests pass through one GET routine, which checks the address, shows failures as a tip
 * and calls the continuation only for a reply marked as a success. The login's continuation stores
 * the account, reconnects to the login server and sends the token there.
 */
#include "login/account/HttpLoginHandler.h"

#include <algorithm>
#include <cctype>

#include "data/cache/GameCache.h"
#include "framework/dialog/DialogManager.h"
#include "login/account/AccountServices.h"
#include "login/account/LoginManagerScript.h"
#include "platform/core/Log.h"
#include "platform/http/UrlEncoding.h"
#include "platform/lang/Md5.h"
#include "startup/sdk/DeviceInfo.h"
#include "startup/sdk/SDKInfo.h"

namespace com::varn::login {

using com::varn::data::cache::GameCache;
using platform::lang::Json;

namespace {

bool isHttps(const std::string& url) {
    static constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// An empty base stays empty, so a missing setting leaves a bare path that isHttps refuses in
// doGet.
std::string withSlash(std::string base) {
    if (!base.empty() && base.back() != '/') base.push_back('/');
    return base;
}

void addTip(const std::string& text) { manager::dialog::DialogManager::instance().OpenMessage(text); }

}  // namespace

// Adapts the pool client's callback to Done; the third argument, a byte vector, is not passed on.
void KWHttpAccountTransport::get(const std::string& url, float timeoutSeconds, Done done) {
    io::KWHttpClient::OnResponseCallback cb;
    cb.name = "OnLoginResponseCallback";
    cb.target = m_alive.token();
    cb.targetName = HttpLoginHandler::kObjectName;
    cb.fn = [done = std::move(done)](bool isError, const std::string& text, const std::vector<std::uint8_t>*) {
        done(isError, text);
    };
    io::KWHttpClient::doGet(m_pool, url, std::move(cb), timeoutSeconds);
}

// The label alone decides, in any mixture of case; msg plays no part in it.
bool HttpResponseData::success() const {
    std::string l = label;
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return l == "success";
}

// A body that is not a JSON object yields no reply at all. Otherwise msg carries the error text of
// a refusal or, after a login, the token.
std::optional<HttpResponseData> HttpResponseData::parse(const std::string& body) {
    auto json = platform::lang::parseJson(body);
    if (!json || !json->is_object()) return std::nullopt;
    HttpResponseData d;
    d.label = platform::lang::jsonText(*json, "label", {});
    d.msg = platform::lang::jsonText(*json, "msg", {});
    return d;
}

std::string HttpLoginHandler::URL_Regist() {
    return withSlash(AccountServices::instance().setting(AccountServices::kAccountServiceSetting)) + kRegistPath;
}

std::string HttpLoginHandler::URL_Login() {
    return withSlash(AccountServices::instance().setting(AccountServices::kAccountServiceSetting)) + kLoginPath;
}

// The parts are joined without a separator in this fixed order; any other order gives a different
// digest.
std::string HttpLoginHandler::sign(const std::string& userName, const std::string& password, const std::string& key) {
    return platform::lang::md5Hex(userName + password + key);
}

std::string HttpLoginHandler::registrationData(const std::string& userName, const std::string& password) {
    Json j = Json::object();
    j["username"] = userName;
    j["passwd"] = password;
    j["ver"] = com::oru::data::SDKInfo::instance().ClientVersion();
    // The device's identifier and name go only with the player's consent to data collection;
    // without it the service gets the keys empty.
    const bool consent = com::oru::sdk::DeviceInfo::consent();
    j["dev_id"] = consent ? AccountServices::instance().deviceId() : std::string();
    j["dev_name"] = consent ? AccountServices::instance().deviceModel() : std::string();
    j["os"] = "1";
    return platform::lang::writeJson(j);
}

std::string HttpLoginHandler::loginData(const std::string& userName, const std::string& password,
                                        const std::string& signature) {
    Json j = Json::object();
    j["act"] = "1";
    j["username"] = userName;
    j["passwd"] = password;
    j["sign"] = signature;
    return platform::lang::writeJson(j);
}

// The success reply itself is not used. The continuation holds copies of the name and password
// because the cached fields change with the next request.
void HttpLoginHandler::SendRegist(const std::string& userName, const std::string& password) {
    cacheUserName = userName;
    cachePassword = password;
    doGet(URL_Regist(), registrationData(userName, password),
          [this, userName, password](const HttpResponseData&) { SendLogin(userName, password); });
}

void HttpLoginHandler::SendLogin(const std::string& userName, const std::string& password) {
    cacheUserName = userName;
    cachePassword = password;
    const std::string key = AccountServices::instance().setting(AccountServices::kAccountSignSetting);
    // The key is checked before anything is sent: one of any length but 41 characters ends the
    // login with a tip and no GET goes out.
    if (key.size() != kSignKeyLength) {
        platform::Log::error("HttpLoginHandler:::SendLogin::: the signing constant is not configured");
        addTip(io::KWHttpClient::ErrorMessage_InvalidUrl);
        return;
    }
    doGet(URL_Login(), loginData(userName, password, sign(userName, password, key)),
          [this, userName, password](const HttpResponseData& reply) { OnLoginSucceeded(reply, userName, password); });
}

void HttpLoginHandler::doGet(const std::string& base, const std::string& data,
                             std::function<void(const HttpResponseData&)> onSuccess) {
    // The password travels in the query: only over TLS.
    if (!isHttps(base) || !transport) {
        platform::Log::error("HttpLoginHandler:::doGet::: the account service needs an https address");
        addTip(io::KWHttpClient::ErrorMessage_InvalidUrl);
        return;
    }
    // The continuations passed in capture the handler directly, so this reference is checked
    // before any of them may run.
    platform::ComponentRef<HttpLoginHandler> self(this);
    // Only the JSON is percent-encoded; the base already ends in "?data=" and must stay as it is.
    transport->get(base + platform::http::percentEncode(data), kTimeoutSeconds,
                     [self, onSuccess = std::move(onSuccess)](bool isError, const std::string& text) {
                         // The body is not logged: it can carry the token.
                         platform::Log::info(std::string("OnLoginResponseCallback:::::isError=") +
                                             (isError ? "True" : "False"));
                         if (!self.get()) return;
                         // The client's own error text is shown for a failed transfer, the
                         // service's msg for a refused request.
                         if (isError) {
                             addTip(text);
                             return;
                         }
                         auto reply = HttpResponseData::parse(text);
                         if (!reply) return;
                         if (!reply->success()) {
                             addTip(reply->msg);
                             return;
                         }
                         onSuccess(*reply);
                     });
}

void HttpLoginHandler::OnLoginSucceeded(const HttpResponseData& reply, const std::string& userName,
                                        const std::string& password) {
    // The password entered is remembered, not the token, so that the login panel can fill it in
    // again and a later login can be signed with it.
    GameCache::RememberLogin(userName, password);
    AccountServices& services = AccountServices::instance();
    // The old connection is closed before the new one is opened, and the request follows last. The
    // token travels in the password field of the type 30 request.
    services.disconnect();
    if (auto address = services.loginServer()) services.connect(address->host, address->port);
    sendLoginRequest(30, userName, reply.msg, std::nullopt, 0, std::nullopt);
}

}  // namespace com::varn::login
