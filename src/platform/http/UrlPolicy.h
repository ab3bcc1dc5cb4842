#pragma once
// Which addresses the client may reach: https to any host; plain http only to hosts on a
// configured list (the loopback test servers); no other scheme; no user name or password
// inside the address. Used by HTTP, the web view and the system browser alike.

#include <string>
#include <string_view>
#include <vector>

namespace platform::http {

struct UrlParts {
    std::string scheme;  // lower case
    std::string host;    // lower case
    std::string path;    // path and query, for logging use only the path
};

class UrlPolicy {
public:
    UrlPolicy() = default;
    // plainHttpHosts: hosts reachable without TLS. allowedHosts: when not empty, the only
    // hosts reachable at all (the web view and the browser); empty means any host.
    explicit UrlPolicy(std::vector<std::string> plainHttpHosts,
                       std::vector<std::string> allowedHosts = {});

    // Only https to the listed hosts (plus plain http to plainHttpHosts); an empty list
    // allows nothing. For the web view and the system browser.
    static UrlPolicy listedOnly(std::vector<std::string> allowedHosts,
                                std::vector<std::string> plainHttpHosts = {});

    // True when url may be opened; otherwise false and, when asked, why.
    bool allows(std::string_view url, std::string* reason = nullptr) const;

    const std::vector<std::string>& plainHttpHosts() const { return m_plainHttpHosts; }
    const std::vector<std::string>& allowedHosts() const { return m_allowedHosts; }

private:
    std::vector<std::string> m_plainHttpHosts;
    std::vector<std::string> m_allowedHosts;
    bool m_listedOnly = false;
};

// Splits an absolute URL; false when it is not one.
bool parseUrl(std::string_view url, UrlParts& parts, bool* hasCredentials = nullptr);

// The address without query and fragment, safe to log.
std::string urlForLog(std::string_view url);

}  // namespace platform::http
