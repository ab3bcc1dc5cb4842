/*
 * Opens addresses and records toasts: openUrl asks the host policy, then records and logs the
 * address, and starts a program only when the settings allow launching. That goes through the
 * launcher, which is spawnDetached unless the constructor was given another.
 */
#include "platform/sdk/DesktopSystemShell.h"

#include "platform/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace platform::sdk {

// The policy reads m_settings, not the moved-from parameter, so m_settings has to stay declared
// before m_policy.
DesktopSystemShell::DesktopSystemShell(DesktopShellSettings settings, Launcher launcher)
    : m_settings(std::move(settings)),
      m_policy(http::UrlPolicy::listedOnly(m_settings.allowedHosts)),
      m_launcher(launcher ? std::move(launcher) : Launcher(&DesktopSystemShell::spawnDetached)) {}

bool DesktopSystemShell::openUrl(std::string_view url) {
    std::string reason;
    if (!m_policy.allows(url, &reason)) {
        platform::Log::warning("SystemShell: address refused: " + reason);
        return false;
    }
    m_opened.emplace_back(url);
    platform::Log::info("SystemShell: open " + http::urlForLog(url));
    if (!m_settings.launchBrowser) return true;
    return m_launcher({"xdg-open", std::string(url)});
}

void DesktopSystemShell::showToast(std::string_view text) {
    m_toasts.emplace_back(text);
    platform::Log::info("Toast: " + std::string(text));
}

bool DesktopSystemShell::spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // The null marks the end of the arguments for posix_spawnp.
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
        platform::Log::warning("SystemShell: cannot start " + argv[0]);
        return false;
    }
    // Waiting on this thread would block the caller until the program ends; with no wait the ended
    // child would stay a zombie.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace platform::sdk
