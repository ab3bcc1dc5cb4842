#include "game/FriendItem.h"

#include <string>

#include "framework/Color_.h"
#include "platform/core/Node.h"
#include "protocol/account/Social.h"

namespace com::varn::social {

void FriendItem::setResponse(std::shared_ptr<messages::FriendResponse> value) {
    m_response = std::move(value);
    if (!m_response) return;
    if (labelName) {
        labelName->markup = false;  // the friend's name as typed
        labelName->setText(m_response->UserName().value_or(""));
    }
    if (labelLevel) labelLevel->setText("Lv." + std::to_string(m_response->PlayerLevel()));
    if (spriteSex) spriteSex->setSpriteName(m_response->Sex() == 1 ? kMale : kFemale);
    if (labelState) {
        const bool online = m_response->IsOnLine();
        labelState->setText(online ? "在线" : "离线");
        labelState->setColor(online ? manager::Color_::GetColor(0, 255, 0) : manager::Color_::GetColor(158, 158, 158));
    }
}

void FriendItem::OnSelect(bool isCheck) {
    if (platform::Node* parent = MParnt.get())
        platform::sendMessage(*parent, isCheck ? "SelectionFriend" : "UnSelectionFriend", platform::Arg(this));
}

void FriendItem::OnActivate(bool isCheck) {
    if (!isCheck) return;
    if (platform::Node* parent = MParnt.get()) platform::sendMessage(*parent, "OnSelectionFriend", platform::Arg(this));
}

void FriendItem::selection(bool isSelection) {
    if (checkSelection) checkSelection->Set(isSelection, false);
}

}  // namespace com::varn::social
