#pragma once
// The settings screen: a volume slider and the switch-account button.

#include "framework/SceneViewer.h"
#include "platform/ui/Controls.h"

namespace com::varn::manager {

class SettingViewScript : public SceneViewer {
    TK_MESSAGES(SettingViewScript, SceneViewer) {
        t.on("SetAudioVolumn", &SettingViewScript::SetAudioVolumn);
    }

    platform::ComponentRef<platform::ui::Slider> mslider;
    platform::NodeRef mBtnChangeUser;

    // The slider's change handler.
    void SetAudioVolumn();

protected:
    void _OnStart() override;

private:
    // Showing the stored volume is not a change by the player.
    bool mShowing = false;
};

}  // namespace com::varn::manager
