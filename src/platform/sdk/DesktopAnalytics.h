#pragma once
// Analytics on the desktop: "sending" an event records it (and logs its name only). Events
// made before consent are held, not sent; consent sends them in order, refusal drops them
// and everything after.

#include "platform/sdk/Analytics.h"

#include <vector>

namespace platform::sdk {

class DesktopAnalytics final : public Analytics {
public:
    struct Event {
        std::string name;  // "init", "register", "login", "paymentStart", "paymentSuccess"
        std::vector<std::string> values;
    };

    explicit DesktopAnalytics(std::string deviceId);

    void init(std::string_view appId, std::string_view channel) override;
    void registerAccount(std::string_view account) override;
    void login(std::string_view account) override;
    void paymentStart(std::string_view tradeNo, std::string_view paymentType,
                      std::string_view currency, float amount) override;
    void paymentSuccess(std::string_view tradeNo, std::string_view paymentType,
                        std::string_view currency, float amount) override;
    std::string deviceId() const override;
    void setConsent(bool granted) override;

    const std::vector<Event>& sent() const { return m_sent; }
    std::size_t held() const { return m_held.size(); }

private:
    enum class Consent { Unknown, Granted, Refused };
    void record(Event event);

    std::string m_deviceId;
    Consent m_consent = Consent::Unknown;
    std::vector<Event> m_held;
    std::vector<Event> m_sent;
};

}  // namespace platform::sdk
