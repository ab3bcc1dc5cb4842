/*
 * Drives the e-mail panels: binding an address to the saved account, or recovering a password when
 * isFindPassName is set. Binding starts with a query, and the state in the answer picks the panel;
 * recovery goes straight to entry 3 and sends nothing until the player submits.
 */
#include "login/account/ActiveEMailViewer.h"

#include "data/tables/ConstDict.h"
#include "framework/Utils.h"
#include "login/account/LoginManagerScript.h"
#include "platform/core/Node.h"

namespace com::varn::login {

namespace rules = protocol::rules::account;

// An index that matches no entry hides them all, which is how -1 is used.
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
    sendLogin(rules::makeEmailRequest(rules::kEmailQuery, savedUserName(), savedPassword(), std::nullopt, loginClient()));
}

void ActiveEMailViewer::setResponse(std::shared_ptr<com::varn::messages::AccountResponse> response) {
    if (!response) return;
    const int state = response->State();
    showOnly(state);
    if (!inputEmail) return;
    // State 2 locks the input. State 0 leaves the typed text alone; other states replace it, with
    // an empty text if the answer has no address.
    inputEmail->editable = state != 2;
    if (state != 0) inputEmail->setText(response->Email().value_or(std::string{}));
}

void ActiveEMailViewer::OnActiveEMail() {
    std::optional<std::string> address;
    if (inputEmail) address = inputEmail->text;
    auto request = rules::makeEmailRequest(isFindPassName ? rules::kEmailFindPassword : rules::kEmailBind, savedUserName(), savedPassword(),
                                           std::move(address), loginClient());
    // No request means the address was refused: the tip shows and nothing is sent.
    if (!request) {
        tipText(rules::kBadEmailTip);
        return;
    }
    sendLogin(std::move(request));
}

}  // namespace com::varn::login
