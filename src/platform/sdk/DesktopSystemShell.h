#pragma once
// The desktop shell. Addresses must be https to a listed host. By default an allowed address
// is only logged and recorded; with launching allowed it is handed to xdg-open directly
// (no shell in between). Toasts are logged and recorded.

#include "platform/http/UrlPolicy.h"
#include "platform/sdk/SystemShell.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::sdk {

struct DesktopShellSettings {
    std::vector<std::string> allowedHosts;
    bool launchBrowser = false;  // run xdg-open for allowed addresses
};

class DesktopSystemShell final : public SystemShell {
public:
    // Starts a program with arguments, no shell; true when it started. Replaceable in tests.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    explicit DesktopSystemShell(DesktopShellSettings settings, Launcher launcher = {});

    bool openUrl(std::string_view url) override;
    void showToast(std::string_view text) override;

    const std::vector<std::string>& openedUrls() const { return m_opened; }
    const std::vector<std::string>& toasts() const { return m_toasts; }

    // The default launcher: posix_spawnp of argv[0], the child reaped in the background.
    static bool spawnDetached(const std::vector<std::string>& argv);

private:
    DesktopShellSettings m_settings;
    http::UrlPolicy m_policy;
    Launcher m_launcher;
    std::vector<std::string> m_opened;
    std::vector<std::string> m_toasts;
};

}  // namespace platform::sdk
