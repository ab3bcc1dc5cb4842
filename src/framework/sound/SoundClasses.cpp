/*
 * Registers the sound components by name, and for the settings screen also the two references it
 * uses, under the field names a template must give to have them filled.
 */
#include "framework/sound/SoundClasses.h"

#include "framework/sound/AudioSetting.h"
#include "framework/sound/BackgroundMusic.h"
#include "framework/sound/SettingViewScript.h"

namespace com::varn::manager {

void registerSoundClasses(platform::res::ComponentClasses& classes) {
    classes.add<BackgroundMusic>("BackgroundMusic");
    classes.add<AudioSetting>("AudioSetting");
    classes.add<SettingViewScript>("SettingViewScript")
        .field("mslider", &SettingViewScript::mslider)
        .field("mBtnChangeUser", &SettingViewScript::mBtnChangeUser);
}

}  // namespace com::varn::manager
