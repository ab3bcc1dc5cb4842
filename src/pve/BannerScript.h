#pragma once
// The marker of an occupied position on a map: an arrow on the player's own position and a
// small flag with the occupant's sign.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"

namespace com::varn::pve {

class BannerScript : public platform::Component {
    TK_MESSAGES(BannerScript, platform::Component) {}

    // Template fields.
    platform::NodeRef arrow;
    platform::NodeRef qizi;  // the flag
    platform::ComponentRef<platform::ui::Label> nl;  // the flag's label

    void setInfo(bool isArrow);
    // Shows or hides the flag and its label together; the label shows the name as plain text.
    void SetQiZhi(bool isActive, const std::string& name);
    void Del();
};

}  // namespace com::varn::pve
