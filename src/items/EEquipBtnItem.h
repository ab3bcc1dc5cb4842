#pragma once
// A tab button of the exclusive equipment screen with a selected and an unselected look.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::items {

class EEquipBtnItem : public platform::Component {
    TK_MESSAGES(EEquipBtnItem, platform::Component) {}

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Label> mLblName;
    platform::ComponentRef<platform::ui::Sprite> mSprSelect;  // the selected marker
    platform::ComponentRef<platform::ui::Sprite> mSprBg;      // the unselected background

    bool Selected() const { return select; }
    void setSelected(bool value);

private:
    bool select = false;
};

}  // namespace com::varn::items
