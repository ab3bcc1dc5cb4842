/*
 * Ties a check box to the controller's sound switch and passes a change on to the background
 * music.
 */
#include "framework/sound/AudioSetting.h"

#include "framework/sound/AudioController.h"
#include "framework/sound/BackgroundMusic.h"
#include "platform/core/Node.h"
#include "platform/ui/Controls.h"

namespace com::varn::manager {

using platform::ui::UICheckbox;

void AudioSetting::start() {
    AudioController* ac = AudioController::Instance(scene());
    if (auto* box = node().getComponent<UICheckbox>(); box && ac) box->Set(!ac->Sound(), false);
}

void AudioSetting::OnActivate() {
    UICheckbox* box = node().getComponent<UICheckbox>();
    AudioController* ac = AudioController::Instance(scene());
    if (!box || !ac || !box->isChecked()) return;
    ac->Sound(!ac->Sound());
    box->Set(!ac->Sound(), false);
    // The background music is not a registered AudioClient, so Sound(bool) does not reach it. It
    // is told after the switch has changed, because replayAudio() starts nothing while sound is
    // off.
    if (BackgroundMusic* music = BackgroundMusic::Live()) {
        if (ac->Sound())
            music->replayAudio();
        else
            music->stopAudio();
    }
}

}  // namespace com::varn::manager
