#pragma once
// The web view on the desktop shows nothing; it keeps the state a screen would see and lets
// tests play the page's side: messages and the platform's close request.

#include "platform/http/UrlPolicy.h"
#include "platform/sdk/WebView.h"

namespace platform::sdk {

class DesktopWebView final : public WebView {
public:
    // policy: normally UrlPolicy::listedOnly({...hosts...}).
    explicit DesktopWebView(http::UrlPolicy policy);

    bool setUrl(std::string_view url) override;
    void load() override;
    void show(float seconds) override;
    void hide() override { m_visible = false; }
    bool isVisible() const override { return m_visible; }
    void setMessageHandler(MessageHandler handler) override { m_onMessage = std::move(handler); }
    void setCloseHandler(CloseHandler handler) override { m_onClose = std::move(handler); }
    void clearCache() override { ++m_cacheClears; }
    void destroy() override;

    // The page's side (main thread).
    void injectMessage(const WebMessage& message);
    // The platform's back action: closes the view when the handler allows it (or has none).
    bool requestClose();

    const std::string& url() const { return m_url; }
    int loads() const { return m_loads; }
    float showSeconds() const { return m_showSeconds; }
    int cacheClears() const { return m_cacheClears; }
    bool isDestroyed() const { return m_destroyed; }

private:
    http::UrlPolicy m_policy;
    std::string m_url;
    MessageHandler m_onMessage;
    CloseHandler m_onClose;
    bool m_visible = false;
    bool m_destroyed = false;
    int m_loads = 0;
    float m_showSeconds = 0;
    int m_cacheClears = 0;
};

}  // namespace platform::sdk
