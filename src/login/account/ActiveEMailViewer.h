#pragma once
// The account e-mail screen (screens::kActiveEMail): asks the login server for the
// e-mail state of the remembered account and binds an address, or, opened from the login
// panel, asks for the password to be sent to an address. One sub-panel per account
// state.

#include <memory>
#include <vector>

#include "framework/targets/LoginTargets.h"
#include "framework/SceneViewer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace com::varn::login {

class ActiveEMailViewer : public manager::SceneViewer, public manager::targets::IActiveEMailView {
    TK_MESSAGES(ActiveEMailViewer, manager::SceneViewer) {
        t.on("OnActiveEMail", &ActiveEMailViewer::OnActiveEMail);
    }

    static constexpr int kRecoveryTitleText = 10141;

    std::vector<platform::NodeRef> tranEmails;
    platform::ComponentRef<platform::ui::UIInput> inputEmail;
    platform::ComponentRef<platform::ui::Label> labelTitle;
    bool isFindPassName = false;

    // An account answer with a non-zero response type: the sub-panel of its state.
    void setResponse(std::shared_ptr<com::varn::messages::AccountResponse> response) override;
    void OnActiveEMail();

protected:
    void _OnAwake() override;
    void _OnStart() override;

private:
    void showOnly(int index);
};

}  // namespace com::varn::login
