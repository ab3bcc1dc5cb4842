#pragma once
// The login screen (screens::kLogin, its review variant in review mode): the client version,
// one account panel chosen by the channel's login type, the connection to the login server
// for the game's own accounts, and the server panel once the login server has named a server.
// Also help, the privacy texts, the platform's "more games" and share buttons, a reset of
// every saved value, the account deletion and, in builds configured for it, a picker of the
// login server.

#include <memory>
#include <string>

#include "framework/targets/LoginTargets.h"
#include "framework/SceneViewer.h"
#include "framework/SessionHooks.h"
#include "login/account/LoginManagerScript.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace com::varn::login {

class LoginViewScript : public manager::SceneViewer, public manager::targets::ILoginView {
    TK_MESSAGES(LoginViewScript, manager::SceneViewer) {
        t.on("OnAgreement", &LoginViewScript::OnAgreement);
        t.on("OnHelp", &LoginViewScript::OnHelp);
        t.on("OnClearSave", &LoginViewScript::OnClearSave);
        t.on("OnMoreGame", &LoginViewScript::OnMoreGame);
        t.on("OnShare", &LoginViewScript::OnShare);
        t.on("OnDel", &LoginViewScript::OnDel);
        t.on("OnDelConfirmStep2", &LoginViewScript::OnDelConfirmStep2);
        t.on("OnDelConfirmStep3", &LoginViewScript::OnDelConfirmStep3);
        t.on("OnDelConfirmStep4", &LoginViewScript::OnDelConfirmStep4);
        t.on("OnDelCancel", &LoginViewScript::OnDelCancel);
        t.on("OnDelCancel4", &LoginViewScript::OnDelCancel4);
#ifdef TK_TEST_SERVER_PICKER
        t.on("OnSelectionChange", &LoginViewScript::OnSelectionChange);
        t.on("setDefaultPopList", &LoginViewScript::setDefaultPopList);
#endif
    }

    static constexpr const char* POP_LIST_KEY = "SAVE_URL_KEY";
    static constexpr const char* kDeleteWord = "注销账户";
    static constexpr int kMoreGamesUi = 101;
    static constexpr int kLoginMusic = 1;

    // The login screen that is awake, or null; Exit: one is.
    static LoginViewScript* Instance() { return s_instance; }
    static bool Exit() { return s_instance != nullptr; }

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelVersion;
    platform::ComponentRef<platform::ui::Label> labelSoftwareVersion;
    platform::NodeRef loginManagerParent;
    platform::NodeRef objHelp;
    platform::NodeRef privancy;
    platform::NodeRef parentPopList;
    platform::ComponentRef<platform::ui::PopupList> popList;
    platform::ComponentRef<platform::ui::UIInput> inputDelText;

    // The login server's address.
    std::string url;
    int port = 0;

    // Also run by the exit dialog when the player changes account.
    void Init() override;
    void setSResponse(std::shared_ptr<com::varn::messages::ServerResponse> response) override;
    // The panel under the host now, or null.
    LoginManagerScript* currentPanel() const;

    void OnAgreement();
    void OnHelp() override;
    void OnClearSave();
    void OnMoreGame();
    void OnShare(int keyEvent);
    void OnDel();
    void OnDelConfirmStep2();
    void OnDelConfirmStep3();
    void OnDelConfirmStep4();
    void OnDelCancel() {}
    void OnDelCancel4();
#ifdef TK_TEST_SERVER_PICKER
    void OnSelectionChange();
    void setDefaultPopList();
#endif

protected:
    void _OnAwake() override;
    void _OnDisable() override;
    void _OnDestroy() override;

private:
    static inline LoginViewScript* s_instance = nullptr;

    // Replaces the panel under the host with panel `id`.
    LoginManagerScript* showPanel(int id);
    void destroyPanel();
    platform::Node* deletionBox() const;
#ifdef TK_TEST_SERVER_PICKER
    void usePickedAddress(const std::string& text);
#endif
};

// The login screen class as the return to login reaches it.
class LoginScreenRegistry final : public manager::ILoginScreenRegistry {
public:
    manager::SceneViewer* Instance() const override { return LoginViewScript::Instance(); }
};

}  // namespace com::varn::login
