#pragma once
// The account panels of the login screen. Exactly one lives under the screen's host object;
// each replaces itself with the next through LoadNextView(id) followed by Back(). Panel ids
// take their review variant (screens::reviewId) in review mode.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/account/SessionRules.h"

namespace com::varn::login {

// Component ids of the panels.
inline constexpr int kFastGamePanel = 1020;
inline constexpr int kServerPanel = 1021;
inline constexpr int kLoginPanel = 1023;
inline constexpr int kModifyPasswordPanel = 1024;
inline constexpr int kRegistrationPanel = 1025;
inline constexpr int kSdkPanel = 1027;
inline constexpr int kYsdkPanel = 1030;

// The id a panel opens under: 1020 to 1025 take their review variant in review mode.
int panelId(int baseId);
// The login type of the channel (SDKInfo.LoginType).
std::int32_t loginType();
// Whether the channel's publisher is a YSDK publisher.
bool isYsdkPublisher();

// The client's identity that every LoginRequest carries.
protocol::rules::account::LoginClientInfo loginClient();
// Queues a LoginRequest (5) built by the session rules.
void sendLogin(std::shared_ptr<com::varn::messages::LoginRequest> request);
// LoginRequest (5) with the client's identity; a text given as none stays off the wire.
void sendLoginRequest(std::uint8_t type, std::optional<std::string> userName, std::optional<std::string> password,
                      std::optional<std::string> newPassword, std::int32_t reqType, std::optional<std::string> email);
// ServerRequest (4); user_id only for type 4.
void sendServerRequest(std::uint8_t type, std::int32_t serverId, std::optional<std::string> nickName, std::uint8_t sex,
                       std::uint8_t headIcon, std::optional<std::int32_t> userId = std::nullopt);
// The remembered account: the name from the key-value store, the password from the protected store.
std::string savedUserName();
std::string savedPassword();
// A message dialog that closes by itself with the text of a text id.
void tipText(int textId);

class LoginManagerScript : public platform::Component {
    TK_MESSAGES(LoginManagerScript, platform::Component) {}

    // The login screen (set on the first panel only) and the object the panels live under.
    platform::NodeRef Parent;
    platform::NodeRef LoginParent;

    // Hides and destroys this panel's object.
    void Back();
    // Creates panel `id` under LoginParent and hands it the same LoginParent; null when the
    // panel has no row or template.
    virtual LoginManagerScript* LoadNextView(int id);

protected:
    // LoadNextView(panelId(baseId)) then Back().
    void replaceWith(int baseId);
};

// Login with user name and password (1023); also the YSDK login panel (1030).
class StartGameScript : public LoginManagerScript {
    TK_MESSAGES(StartGameScript, LoginManagerScript) {
        t.on("OnLogin", &StartGameScript::OnLogin);
        t.on("OnToLogin", &StartGameScript::OnToLogin);
        t.on("OnToRegristration", &StartGameScript::OnToRegristration);
        t.on("OnToModifyPassword", &StartGameScript::OnToModifyPassword);
        t.on("OnBackView", &StartGameScript::OnBackView);
        t.on("OnActiveEMail", &StartGameScript::OnActiveEMail);
        t.on("OnReset", &StartGameScript::OnReset);
    }

    platform::ComponentRef<platform::ui::UIInput> inputUserName;
    platform::ComponentRef<platform::ui::UIInput> inputPassWord;

    void GetUser();
    void OnLogin();
    void OnToLogin(int keyEvent);
    void OnToRegristration() { replaceWith(kRegistrationPanel); }
    void OnToModifyPassword() { replaceWith(kModifyPasswordPanel); }
    void OnBackView() { replaceWith(kLoginPanel); }
    void OnActiveEMail();
    void OnReset() { GetUser(); }

protected:
    void start() override { GetUser(); }
};

// Quick start (1020); also the SDK login panel (1027).
class FastGameScript : public LoginManagerScript {
    TK_MESSAGES(FastGameScript, LoginManagerScript) {
        t.on("ToLogin", &FastGameScript::ToLogin);
        t.on("OnToRegristration", &FastGameScript::OnToRegristration);
        t.on("OnToLogin", &FastGameScript::OnToLogin);
    }

    void ToLogin();
    void OnToRegristration() { replaceWith(kRegistrationPanel); }
    void OnToLogin();
};

// Registration (1025).
class RegristrationScript : public LoginManagerScript {
    TK_MESSAGES(RegristrationScript, LoginManagerScript) {
        t.on("OnRegistration", &RegristrationScript::OnRegistration);
        t.on("OnBackView", &RegristrationScript::OnBackView);
    }

    platform::ComponentRef<platform::ui::UIInput> inputUserName;
    platform::ComponentRef<platform::ui::UIInput> inputPassWord;

    void OnRegistration();
    void OnBackView() { replaceWith(kLoginPanel); }
};

// Password change (1024) for the account remembered when the panel opened.
class ModifyPasswordScript : public LoginManagerScript {
    TK_MESSAGES(ModifyPasswordScript, LoginManagerScript) {
        t.on("OnModifyPassword", &ModifyPasswordScript::OnModifyPassword);
        t.on("OnBackView", &ModifyPasswordScript::OnBackView);
    }

    platform::ComponentRef<platform::ui::UIInput> inputPassWord1;
    platform::ComponentRef<platform::ui::UIInput> inputPassWord2;

    void OnModifyPassword();
    void OnBackView() { replaceWith(kLoginPanel); }

protected:
    void start() override { m_userName = savedUserName(); }

private:
    std::string m_userName;
};

}  // namespace com::varn::login
