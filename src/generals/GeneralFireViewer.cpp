/*
 * Fills the dialog for dismissing a general from a server offer and sends the chosen option back.
 * setResponse stores the offer and draws it; OnItemOp later needs that stored offer for its
 * function id, then closes the dialog.
 */
#include "generals/GeneralFireViewer.h"

#include <string>

#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "protocol/account/PublicCall.h"
#include "protocol/rules/account/PublicCallRules.h"

namespace com::varn::generals {

namespace {

namespace rules = ::protocol::rules::account;

void show(const std::vector<platform::ComponentRef<platform::ui::Label>>& labels, std::size_t i, const std::string& text) {
    if (i >= labels.size() || !labels[i]) return;
    // Markup is off before the text is set, so tags in a name or description appear as plain
    // characters.
    labels[i]->markup = false;
    labels[i]->setText(text);
}

void showOnButton(const std::vector<platform::ComponentRef<com::varn::manager::UIButtonEventScript>>& buttons,
                  std::size_t i, const std::string& text) {
    if (i >= buttons.size() || !buttons[i]) return;
    platform::ui::Label* label = buttons[i]->labelButtonName.get();
    // Falls back to a child node named "Label" when the button has no label assigned.
    if (!label) {
        platform::Node* child = buttons[i]->node().findChild("Label");
        label = child ? child->getComponent<platform::ui::Label>() : nullptr;
    }
    if (label) label->setText(text);
}

}  // namespace

void GeneralFireViewer::setResponse(std::shared_ptr<messages::PublicResponse> value) {
    response = std::move(value);
    if (response) Init(*response);
}

void GeneralFireViewer::Init(const messages::PublicResponse& offer) {
    const auto dialog = rules::dismissalDialog(offer);
    // An offer missing a key changes no widget at all, so the dialog is never half filled.
    if (!dialog) {
        platform::Log::error("GeneralFireViewer:::Init:::the offer lacks a key the dialog reads");
        return;
    }
    // Texts start at label 1; label 0 is not written here.
    show(labelInfo, 1, dialog->name);
    show(labelInfo, 2, dialog->description);
    show(labelInfo, 3, dialog->refundText);
    showOnButton(buttonFunctions, 0, dialog->ordinaryButton);
    showOnButton(buttonFunctions, 1, dialog->perfectButton);
    if (platform::ui::Texture* icon = textureIcon.get()) icon->texturePath = dialog->imageTexture;
}

void GeneralFireViewer::OnItemOp(int keyEvent) {
    if (!response) return;
    // Key events count from 1 and the option from 0: key 1 sends "type,0", key 2 sends "type,1".
    com::varn::io::RequestFactory::SendPublicRequest(response->FunctionId(), "type," + std::to_string(keyEvent - 1),
                                                     std::nullopt);
    OnBack();
}

}  // namespace com::varn::generals
