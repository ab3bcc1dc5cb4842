/*
 * Opens an address in a platform web view over the game and takes it down again. LoadUrl takes the
 * focus from the screens first, so a failed open, the page's close message and the back action all
 * end in close, which hands the focus back.
 */
#include "login/boot/WebPageScene.h"

#include "framework/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/http/UrlPolicy.h"

void WebPageScene::LoadUrl(const std::string& url) {
    using com::varn::manager::SceneManager;
    if (auto* sm = SceneManager::Instance()) sm->LostFocus();
    if (Factory* make = webViews; !m_webView && make && *make) m_webView = (*make)();
    if (!m_webView || !m_webView->setUrl(url)) {
        platform::Log::error("WebPageScene:::LoadUrl:::not opened: " + platform::http::urlForLog(url));
        close();
        return;
    }
    // Both callbacks capture a raw this, so they test the handle before they call close.
    const platform::ComponentHandle self = ref();
    m_webView->setMessageHandler([this, self](const platform::sdk::WebMessage& message) {
        platform::Log::info("OnReceivedMessage::::message=" + message.path);
        if (self && message.path == "close") close();
    });
    m_webView->setCloseHandler([this, self] {
        platform::Log::info("OnWebViewShouldClose::::");
        if (self) close();
        return true;
    });
    m_webView->load();
    m_webView->show(kShowSeconds);
}

void WebPageScene::close() {
    if (m_closed) return;
    m_closed = true;
    if (m_webView) {
        m_webView->clearCache();
        m_webView->destroy();
    }
    node().destroy();
    if (auto* sm = com::varn::manager::SceneManager::Instance()) sm->GetFocus(true);
}

void WebPageScene::onDestroy() {
    // After close the web view is already destroyed, so this covers a node that is torn down some
    // other way.
    if (m_webView && !m_closed) m_webView->destroy();
}
