#pragma once
// A web page shown over the game: an address (https and listed hosts only), load, show,
// page messages carrying a path, the platform's close request, cache clearing, destruction.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform::sdk {

struct WebMessage {
    std::string path;                          // "close" asks the page to close
    std::map<std::string, std::string> args;
};

class WebView {
public:
    using MessageHandler = std::function<void(const WebMessage&)>;
    // Asked when the platform wants to close the view; true allows it.
    using CloseHandler = std::function<bool()>;

    virtual ~WebView() = default;

    // False (and the address unchanged) when the address is not allowed.
    virtual bool setUrl(std::string_view url) = 0;
    virtual void load() = 0;
    // Shows the view, fading in over seconds, with no sliding edge.
    virtual void show(float seconds) = 0;
    virtual void hide() = 0;
    virtual bool isVisible() const = 0;
    virtual void setMessageHandler(MessageHandler handler) = 0;
    virtual void setCloseHandler(CloseHandler handler) = 0;
    virtual void clearCache() = 0;
    virtual void destroy() = 0;
};

}  // namespace platform::sdk
