#pragma once
// One friend row (template 8108): the friend's name, level, sex and online state with a
// selection check box. Turning the box on or off tells the row's owner "SelectionFriend" or
// "UnSelectionFriend" with the row; the row's other box asks for the friend's profile with
// "OnSelectionFriend".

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
        t.on("OnSelect", &FriendItem::OnSelect);
        t.on("OnActivate", &FriendItem::OnActivate);
    }

public:
    static constexpr const char* kMale = "10221";
    static constexpr const char* kFemale = "10222";

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelLevel;
    platform::ComponentRef<platform::ui::Label> labelState;
    platform::ComponentRef<platform::ui::Sprite> spriteSex;
    platform::ComponentRef<platform::ui::UICheckbox> checkSelection;

    // The object that receives the row's messages.
    platform::NodeRef MParnt;

    void setResponse(std::shared_ptr<messages::FriendResponse> value);
    const std::shared_ptr<messages::FriendResponse>& Response() const { return m_response; }

    // The selection box's handler.
    void OnSelect(bool isCheck);
    // The other box's handler: the friend's profile when turned on.
    void OnActivate(bool isCheck);
    // Sets the selection box without raising its events.
    void selection(bool isSelection);

private:
    std::shared_ptr<messages::FriendResponse> m_response;
};

}  // namespace com::varn::social
