/*
 * Turns each analytics call into a named event with text values and passes it through one gate,
 * record, which holds, keeps or drops it by the current consent.
 */
#include "platform/sdk/DesktopAnalytics.h"

#include "platform/core/Log.h"
#include "platform/lang/Text.h"

namespace platform::sdk {

DesktopAnalytics::DesktopAnalytics(std::string deviceId) : m_deviceId(std::move(deviceId)) {}

void DesktopAnalytics::record(Event event) {
    switch (m_consent) {
    case Consent::Unknown:
        m_held.push_back(std::move(event));
        break;
    case Consent::Granted:
        // The name has to be read before the next line moves the event away.
        platform::Log::debug("Analytics: " + event.name);
        m_sent.push_back(std::move(event));
        break;
    case Consent::Refused:
        break;
    }
}

void DesktopAnalytics::init(std::string_view appId, std::string_view channel) {
    record({"init", {std::string(appId), std::string(channel)}});
}

void DesktopAnalytics::registerAccount(std::string_view account) {
    record({"register", {std::string(account)}});
}

void DesktopAnalytics::login(std::string_view account) {
    record({"login", {std::string(account)}});
}

void DesktopAnalytics::paymentStart(std::string_view tradeNo, std::string_view paymentType,
                                    std::string_view currency, float amount) {
    record({"paymentStart", {std::string(tradeNo), std::string(paymentType),
                             std::string(currency), lang::shortestText(amount)}});
}

void DesktopAnalytics::paymentSuccess(std::string_view tradeNo, std::string_view paymentType,
                                      std::string_view currency, float amount) {
    record({"paymentSuccess", {std::string(tradeNo), std::string(paymentType),
                               std::string(currency), lang::shortestText(amount)}});
}

std::string DesktopAnalytics::deviceId() const {
    // Consent is read on each call, so a later refusal hides the id again.
    return m_consent == Consent::Granted ? m_deviceId : std::string();
}

void DesktopAnalytics::setConsent(bool granted) {
    // The state must change before the replay: record reads it, and under Unknown each held event
    // would go straight back into m_held.
    m_consent = granted ? Consent::Granted : Consent::Refused;
    std::vector<Event> held;
    // The swap empties m_held on refusal too: with two events waiting, held() drops to 0 either
    // way, but sent() grows by 2 only when granted.
    held.swap(m_held);
    if (granted)
        for (auto& event : held) record(std::move(event));
}

}  // namespace platform::sdk
