#pragma once
// The install-attribution and analytics SDK: init, registration, login, payment start and
// success, and its own device id. Nothing leaves the client before the player has accepted
// the privacy notice (setConsent(true)).

#include <string>
#include <string_view>

namespace platform::sdk {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void init(std::string_view appId, std::string_view channel) = 0;
    virtual void registerAccount(std::string_view account) = 0;
    virtual void login(std::string_view account) = 0;
    virtual void paymentStart(std::string_view tradeNo, std::string_view paymentType,
                              std::string_view currency, float amount) = 0;
    virtual void paymentSuccess(std::string_view tradeNo, std::string_view paymentType,
                                std::string_view currency, float amount) = 0;
    // The SDK's own device id; empty before consent.
    virtual std::string deviceId() const = 0;
    virtual void setConsent(bool granted) = 0;
};

// The second monitor of the client: every call does nothing.
class NullAnalytics final : public Analytics {
public:
    void init(std::string_view, std::string_view) override {}
    void registerAccount(std::string_view) override {}
    void login(std::string_view) override {}
    void paymentStart(std::string_view, std::string_view, std::string_view, float) override {}
    void paymentSuccess(std::string_view, std::string_view, std::string_view, float) override {}
    std::string deviceId() const override { return {}; }
    void setConsent(bool) override {}
};

}  // namespace platform::sdk
