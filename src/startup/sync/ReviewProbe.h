#pragma once
// The review-mode probe of Apple builds: asks the probe hosts whether this client version is
// the one under store review. Under review the client uses the review endpoint set (300),
// its login server, and skips the HTTP update steps; a reply that shows this version is not
// under review stores "PF_ICM_Pass" so that the probe never runs again.
//
// The probe configuration is the built-in JSON text "url". Failed probes alternate the hosts
// with a time-out that grows by 1 s per failure, up to kMaxAttempts; then the client starts
// outside review mode (and probes again at the next start).

#include "net/HttpClients.h"
#include "platform/thread/Liveness.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::http {
class HttpClient;
}
namespace platform::res {
class Resources;
}
namespace platform::store {
class KeyValueStore;
}

namespace com::oru::manager {

// The probe configuration.
struct ICMData {
    std::string httpUrlTemplete;  // {0} host, {1} publisher id, {2} five random digits
    std::vector<std::string> hosts;
    std::string loginUrl;  // "address:port"
    std::string payUrl;
    std::string gameUrl;  // "address:port"
    std::string cdnUrl;

    // None when the text is not a JSON object.
    static std::optional<ICMData> parse(std::string_view json);
};

class ReviewProbe {
public:
    static inline const std::string PF_ICM_Pass = "PF_ICM_Pass";
    static inline const std::string kConfigAsset = "url";
    static constexpr double kFirstTimeout = 5.0;
    static constexpr int kMaxAttempts = 8;

    // The probe configuration of this process (none before a probe read one).
    static const std::shared_ptr<ICMData>& IcmData();
    static void resetIcmData();

    explicit ReviewProbe(std::function<double()> realTime);

    // Decides at once when no probe is due, else starts probing. onDecided runs once, when
    // the review-mode flag is settled.
    void CheckIOSRes(platform::res::Resources& resources, platform::http::HttpClient* http,
                     platform::store::KeyValueStore* store, std::function<void()> onDecided);
    // Once per frame while probing.
    void Update();

    bool probing() const { return m_probing; }
    const std::vector<std::string>& urls() const { return m_urls; }
    int urlIndex() const { return m_urlIndex; }
    double chkTimeout() const { return m_chkTimeout; }
    int attempts() const { return m_attempts; }

    // {0}, {1} and {2} of the template replaced.
    static std::string formatUrl(const std::string& templete, const std::string& host, int publisher,
                                 const std::string& digits);

private:
    void checkICMD();
    void onCheckICMDResponse(bool isError, const std::string& reply);
    void decide();

    std::function<double()> m_realTime;
    // The shared GET with a time-out of the version sync's check; made with the HTTP client.
    std::unique_ptr<com::varn::io::HttpHandler> m_handler;
    platform::thread::Liveness m_alive;
    platform::store::KeyValueStore* m_store = nullptr;
    std::function<void()> m_onDecided;
    std::vector<std::string> m_urls;
    int m_urlIndex = 0;
    double m_chkTimeout = kFirstTimeout;
    int m_attempts = 0;
    bool m_probing = false;
};

}  // namespace com::oru::manager
