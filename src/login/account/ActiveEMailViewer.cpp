#include "login/account/ActiveEMailViewer.h"

#include "data/tables/ConstDict.h"
#include "framework/Utils.h"
#include "login/account/LoginManagerScript.h"
#include "platform/core/Node.h"

namespace com::varn::login {

void ActiveEMailViewer::showOnly(int index) {
    for (std::size_t i = 0; i < tranEmails.size(); ++i)
        manager::Utils::SetActive(tranEmails[i].get(), static_cast<int>(i) == index);
}

void ActiveEMailViewer::_OnAwake() { showOnly(-1); }

void ActiveEMailViewer::_OnStart() {
    if (isFindPassName) {
        if (labelTitle) labelTitle->setText(com::oru::data::ConstDict::Instance().Get(kRecoveryTitleText));
        showOnly(3);
        return;
    }
    showOnly(0);
    sendLoginRequest(254, savedUserName(), savedPassword(), std::nullopt, 1, std::nullopt);
}

void ActiveEMailViewer::setResponse(std::shared_ptr<com::varn::messages::AccountResponse> response) {
    if (!response) return;
    const int state = response->State();
    showOnly(state);
    if (!inputEmail) return;
    inputEmail->editable = state != 2;
    if (state != 0) inputEmail->setText(response->Email().value_or(std::string{}));
}

void ActiveEMailViewer::OnActiveEMail() {
    const std::string address = inputEmail ? inputEmail->text : std::string{};
    if (address.empty() || address.find('@') == std::string::npos) {
        tipText(kBadAddressText);
        return;
    }
    sendLoginRequest(254, savedUserName(), savedPassword(), std::nullopt, isFindPassName ? 2 : 3, address);
}

}  // namespace com::varn::login
