/*
 * Draws one friend row and passes its check box events to the owner node as messages. setResponse
 * writes a friend's data into the widgets, while the blinking unread mark runs on its own
 * repeating timer and is independent of the friend shown. Widgets and owner are optional
 * references, checked before use.
 */
#include "game/FriendItem.h"

#include <string>

#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "protocol/account/Social.h"

namespace com::varn::social {

// A null friend is stored, but the row keeps its previous look. Name and level share one shade,
// chosen by online state.
void FriendItem::setResponse(std::shared_ptr<messages::FriendResponse> value) {
    m_response = std::move(value);
    if (!m_response) return;
    const bool online = m_response->IsOnLine();
    const platform::Color shade =
        online ? manager::Color_::GetColor(255, 234, 141) : manager::Color_::GetColor(190, 190, 190);
    if (labelName) {
        labelName->markup = false;  // the friend's name as typed
        labelName->setText(m_response->UserName().value_or(""));
        labelName->setColor(shade);
    }
    if (labelLevel) {
        const std::string level = std::to_string(m_response->PlayerLevel());
        labelLevel->setText(levelTextId != 0
                                ? platform::lang::formatComposite(com::oru::data::ConstDict::Instance().Get(levelTextId), {level})
                                : "Lv." + level);
        labelLevel->setColor(shade);
    }
    // Any value other than 1 shows the kFemale sprite.
    if (spriteGender) spriteGender->setSpriteName(m_response->Sex() == 1 ? kMale : kFemale);
    if (labelState) {
        labelState->setText(online ? "在线" : "离线");
        labelState->setColor(online ? manager::Color_::GetColor(0, 255, 0) : manager::Color_::GetColor(158, 158, 158));
    }
}

void FriendItem::setIsChatTip(bool value) {
    if (value) {
        // Repeated calls with true must stop here: another round would flip the mark out of turn
        // and schedule the timer again.
        if (isChatTip) return;
        isChatTip = true;
        ToggleChatTip();
        // The timer finds the method by this string, so it must match the name registered in the
        // message table and the one cancelled below.
        invokeRepeating("ToggleChatTip", kBlinkSeconds, kBlinkSeconds);
    } else {
        cancelInvoke("ToggleChatTip");
        isChatTip = false;
    }
}

void FriendItem::ToggleChatTip() {
    if (spriteChat) spriteChat->node().setActive(!spriteChat->node().activeSelf());
}

void FriendItem::OnSelection(bool isCheck) {
    if (platform::Node* parent = MParnt.get())
        platform::sendMessage(*parent, isCheck ? "SelectionFriend" : "UnSelectionFriend", platform::Arg(this));
}

// Switching off is ignored, so when a radio group moves from one row to another the owner hears
// about the newly chosen row alone.
void FriendItem::OnActivate(bool isCheck) {
    if (!isCheck) return;
    if (platform::Node* parent = MParnt.get()) platform::sendMessage(*parent, "OnSelectionFriend", platform::Arg(this));
}

void FriendItem::selection(bool isSelection) {
    if (selectionCheckbox) selectionCheckbox->Set(isSelection, false);
}

}  // namespace com::varn::social
