#pragma once
// One friend row: the friend's name, level, gender and online state, an unread mark that
// blinks while his private lines wait, and a check box. The friends panel (40041) and the
// blacklist put the box in a radio group and hear "OnSelectionFriend" when it turns on;
// friend pickers (8108) hear "SelectionFriend" or "UnSelectionFriend" from their own box.

#include <memory>

#include "platform/core/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class FriendResponse;
}

namespace com::varn::social {

class FriendItem : public platform::Component {
    TK_MESSAGES(FriendItem, platform::Component) {
        t.on("OnSelection", &FriendItem::OnSelection);
        t.on("OnActivate", &FriendItem::OnActivate);
        t.on("ToggleChatTip", &FriendItem::ToggleChatTip);
    }

public:
    static constexpr const char* kMale = "10221";
    static constexpr const char* kFemale = "10222";
    static constexpr int kLevelTextId = 10005;
    static constexpr double kBlinkSeconds = 0.2;

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> spriteBackground;
    platform::ComponentRef<platform::ui::Sprite> spriteGender;
    platform::ComponentRef<platform::ui::Sprite> spriteChat;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelLevel;
    platform::ComponentRef<platform::ui::Label> labelState;
    platform::ComponentRef<platform::ui::UICheckbox> selectionCheckbox;
    // The caption of the level: a text id with the level as its argument, or 0 for "Lv." and
    // the level (the pickers' short form).
    int levelTextId = kLevelTextId;

    // The object that receives the row's messages.
    platform::NodeRef MParnt;

    // Setting the friend redraws the row.
    void setResponse(std::shared_ptr<messages::FriendResponse> value);
    const std::shared_ptr<messages::FriendResponse>& Response() const { return m_response; }

    // The unread mark: on, it toggles the mark at once and then every 0.2 s; off, the mark
    // stops where it is.
    void setIsChatTip(bool value);
    bool IsChatTip() const { return isChatTip; }
    void ToggleChatTip();

    // The picker box's handler.
    void OnSelection(bool isCheck);
    // The row box's handler: tells the owner the row was chosen.
    void OnActivate(bool isCheck);
    // Sets the box without raising its events.
    void selection(bool isSelection);

private:
    std::shared_ptr<messages::FriendResponse> m_response;
    bool isChatTip = false;
};

}  // namespace com::varn::social
