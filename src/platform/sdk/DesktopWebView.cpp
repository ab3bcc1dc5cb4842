/*
 * Keeps the state of a web view without drawing one: setUrl stores an address the policy allows,
 * load counts and logs it, and show and hide switch visibility. destroy is final: from then on
 * setUrl and requestClose return false, and load, show and injectMessage do nothing.
 */
#include "platform/sdk/DesktopWebView.h"

#include "platform/core/Log.h"

namespace platform::sdk {

DesktopWebView::DesktopWebView(http::UrlPolicy policy) : m_policy(std::move(policy)) {}

bool DesktopWebView::setUrl(std::string_view url) {
    std::string reason;
    if (m_destroyed || !m_policy.allows(url, &reason)) {
        platform::Log::warning("WebView: address refused: " +
                               (m_destroyed ? std::string("view destroyed") : reason));
        return false;
    }
    m_url = std::string(url);
    return true;
}

void DesktopWebView::load() {
    if (m_destroyed || m_url.empty()) return;
    ++m_loads;
    platform::Log::info("WebView: load " + http::urlForLog(m_url));
}

void DesktopWebView::show(float seconds) {
    if (m_destroyed) return;
    m_visible = true;
    m_showSeconds = seconds;
}

void DesktopWebView::destroy() {
    m_destroyed = true;
    m_visible = false;
    // Dropping the handlers also releases whatever they captured.
    m_onMessage = nullptr;
    m_onClose = nullptr;
}

void DesktopWebView::injectMessage(const WebMessage& message) {
    if (m_destroyed || !m_onMessage) return;
    MessageHandler handler = m_onMessage;  // the handler may destroy the view
    handler(message);
}

bool DesktopWebView::requestClose() {
    if (m_destroyed) return false;
    bool allowed = true;
    if (m_onClose) {
        // Called through a copy, because the handler may call destroy, which clears m_onClose
        // while it is still running.
        CloseHandler handler = m_onClose;
        allowed = handler();
    }
    if (allowed) m_visible = false;
    return allowed;
}

}  // namespace platform::sdk
