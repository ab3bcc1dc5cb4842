/*
 * Decides whether an address may be opened and shortens addresses for log lines, with libcurl's
 * URL parser doing the splitting. Both paths start in parseUrl, which hands back lower-case scheme
 * and host, and allows() then applies its checks in order and stops at the first refusal. The port
 * is not read, so the host lists match whatever the port and log text leaves it out.
 */
#include "platform/http/UrlPolicy.h"

#include <curl/curl.h>

#include <algorithm>

namespace platform::http {

namespace {
std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A part the URL lacks makes curl_url_get fail, which becomes an empty string here. The text
// belongs to libcurl, so it is copied and then released with curl_free.
std::string part(CURLU* u, CURLUPart which) {
    char* value = nullptr;
    if (curl_url_get(u, which, &value, 0) != CURLUE_OK || !value) return {};
    std::string out(value);
    curl_free(value);
    return out;
}

// Expects host already in lower case, as parseUrl gives it; just the list entries are lowered
// here.
bool listed(const std::vector<std::string>& hosts, const std::string& host) {
    return std::any_of(hosts.begin(), hosts.end(),
                       [&](const std::string& h) { return lower(h) == host; });
}
}  // namespace

UrlPolicy::UrlPolicy(std::vector<std::string> plainHttpHosts, std::vector<std::string> allowedHosts)
    : m_plainHttpHosts(std::move(plainHttpHosts)), m_allowedHosts(std::move(allowedHosts)) {}

UrlPolicy UrlPolicy::listedOnly(std::vector<std::string> allowedHosts,
                                std::vector<std::string> plainHttpHosts) {
    UrlPolicy policy(std::move(plainHttpHosts), std::move(allowedHosts));
    policy.m_listedOnly = true;
    return policy;
}

bool parseUrl(std::string_view url, UrlParts& parts, bool* hasCredentials) {
    // c_str() ends at the first NUL for libcurl, so the text behind it would go unchecked.
    if (url.find('\0') != std::string_view::npos) return false;
    CURLU* u = curl_url();
    if (!u) return false;
    bool ok = curl_url_set(u, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK;
    if (ok) {
        parts.scheme = lower(part(u, CURLUPART_SCHEME));
        parts.host = lower(part(u, CURLUPART_HOST));
        parts.path = part(u, CURLUPART_PATH);
        std::string query = part(u, CURLUPART_QUERY);
        if (!query.empty()) parts.path += "?" + query;
        // Written after a successful split alone; when libcurl refuses the URL the caller's flag
        // keeps its old value.
        if (hasCredentials)
            *hasCredentials = !part(u, CURLUPART_USER).empty() ||
                              !part(u, CURLUPART_PASSWORD).empty();
        ok = !parts.scheme.empty() && !parts.host.empty();
    }
    curl_url_cleanup(u);
    return ok;
}

bool UrlPolicy::allows(std::string_view url, std::string* reason) const {
    auto refuse = [&](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    UrlParts parts;
    bool credentials = false;
    if (!parseUrl(url, parts, &credentials)) return refuse("not a valid address");
    if (credentials) return refuse("an address may not carry a user name or password");
    if (parts.scheme != "https" && parts.scheme != "http") return refuse("only http(s) addresses");
    if (parts.scheme == "http" && !listed(m_plainHttpHosts, parts.host))
        return refuse("https is required for this host");
    if ((m_listedOnly || !m_allowedHosts.empty()) && !listed(m_allowedHosts, parts.host) &&
        !listed(m_plainHttpHosts, parts.host))
        return refuse("host is not on the allowed list");
    return true;
}

std::string urlForLog(std::string_view url) {
    UrlParts parts;
    if (!parseUrl(url, parts)) return "(invalid address)";
    // Without a '?', find gives npos and substr keeps the whole path.
    std::string path = parts.path.substr(0, parts.path.find('?'));
    return parts.scheme + "://" + parts.host + path;
}

}  // namespace platform::http
