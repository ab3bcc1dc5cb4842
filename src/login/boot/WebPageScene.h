#pragma once
// A web page over all screens (the web payment and the real-name page): it takes the input
// focus from the screens, loads the address in the platform's web view and closes itself
// when the page sends the message "close" or the platform's back action asks for it.
//
// The web view comes from a factory that the client's start installs; it only opens the
// hosts its policy lists.

#include "platform/core/Seam.h"
#include "platform/core/Component.h"
#include "platform/sdk/WebView.h"

#include <functional>
#include <memory>
#include <string>

class WebPageScene : public platform::Component {
    TK_MESSAGES(WebPageScene, platform::Component) {
        t.on("OnConfirmBack", &WebPageScene::OnConfirmBack);
        t.on("OnCancelBack", &WebPageScene::OnCancelBack);
    }

    using Factory = std::function<std::unique_ptr<platform::sdk::WebView>()>;
    // Makes the page's web view.
    static inline platform::Seam<Factory> webViews{"WebPageScene.webViews"};

    static constexpr float kShowSeconds = 0.4f;

    void LoadUrl(const std::string& url);
    void OnConfirmBack() { close(); }
    void OnCancelBack() {}

    platform::sdk::WebView* webView() const { return m_webView.get(); }

protected:
    void onDestroy() override;

private:
    void close();

    std::unique_ptr<platform::sdk::WebView> m_webView;
    bool m_closed = false;
};
