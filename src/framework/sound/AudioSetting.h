#pragma once
// The sound check box of a settings panel: checked means sound off. It sits
// beside the check box and answers the box's change message.

#include "platform/core/Component.h"

namespace com::varn::manager {

class AudioSetting : public platform::Component {
    TK_MESSAGES(AudioSetting, platform::Component) {
        t.on("OnActivate", &AudioSetting::OnActivate);
    }

    void OnActivate();

protected:
    void start() override;
};

}  // namespace com::varn::manager
