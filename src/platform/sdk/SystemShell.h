#pragma once
// What the operating system offers outside the game window: opening an address in the
// system browser, and toast texts.

#include <string_view>

namespace platform::sdk {

class SystemShell {
public:
    virtual ~SystemShell() = default;

    // False when the address is refused or nothing could open it.
    virtual bool openUrl(std::string_view url) = 0;
    virtual void showToast(std::string_view text) = 0;
};

}  // namespace platform::sdk
