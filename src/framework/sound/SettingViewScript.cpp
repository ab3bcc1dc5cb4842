/*
 * Shows the stored volume on the slider and sends slider changes to the controller and to the
 * background music's source.
 */
#include "framework/sound/SettingViewScript.h"

#include "framework/SceneManager.h"
#include "framework/sound/AudioController.h"
#include "framework/sound/BackgroundMusic.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/ui/Events.h"

namespace com::varn::manager {

void SettingViewScript::_OnStart() {
    SceneViewer::_OnStart();
    if (AudioController* ac = AudioController::Instance(scene()); ac && mslider) {
        const float v = ac->Volume();
        // Setting the slider can call SetAudioVolumn(). Without this guard a stored volume of 0,
        // shown as 0.01, would be saved as 0.01 just by opening the screen.
        mShowing = true;
        mslider->setValue(v <= 0 ? 0.01f : v);
        mShowing = false;
    }
    if (platform::Node* btn = mBtnChangeUser.get()) {
        platform::ui::EventListener::get(*btn).onClick = [] {
            if (SceneManager* sm = SceneManager::Instance()) sm->LoadExitView(true);
        };
    }
}

void SettingViewScript::SetAudioVolumn() {
    AudioController* ac = AudioController::Instance(scene());
    if (mShowing || !ac || !mslider) return;
    ac->Volume(mslider->value());
    BackgroundMusic* music = BackgroundMusic::Live();
    // The controller passes its volume only to registered players, and the background music is not
    // one, so its source is set here.
    auto* src = music ? music->node().getComponent<platform::audio::AudioSource>() : nullptr;
    if (!src) return;
    if (ac->Volume() > 0 && ac->Sound() && !src->enabled()) src->setEnabled(true);
    src->setVolume(ac->Volume());
}

}  // namespace com::varn::manager
