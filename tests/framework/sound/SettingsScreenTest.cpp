/*
 * Opens the settings screen from its template and works its slider and sound box as a player
 * would. Each change is followed to three places: the controller, the stored settings and the
 * source of the background music. The music component is made in the fixture before the screen is
 * opened, so the controls have something to act on.
 */
#include "SoundFixture.h"
#include "framework/sound/AudioSetting.h"
#include "framework/sound/BackgroundMusic.h"
#include "framework/sound/SettingViewScript.h"
#include "framework/sound/SoundClasses.h"
#include "platform/audio/AudioClasses.h"
#include "platform/core/App.h"
#include "platform/ui/UIClasses.h"

namespace tk::test {
namespace {

using com::varn::manager::AudioController;
using com::varn::manager::AudioSetting;
using com::varn::manager::BackgroundMusic;
using com::varn::manager::SettingViewScript;
using platform::ui::Slider;
using platform::ui::UICheckbox;

class SettingsScreenTest : public SoundTest {
protected:
    SettingsScreenTest() {
        // Both sets of classes are registered before open() is called, because the template is
        // built from components of both.
        platform::ui::registerUIClasses(t.app().classes());
        com::varn::manager::registerSoundClasses(t.app().classes());
        music = &t.scene().createRoot("Manager").addComponent<BackgroundMusic>();
    }
    // The settings screen from its template, started.
    SettingViewScript& open() {
        // A template that cannot be built gives null, and lastError() then puts the reason in the
        // test output. The step lets the new components start before a test reads them.
        platform::Node* n = t.app().templates().instantiate("Prefabs/settings/SettingView", nullptr, {});
        EXPECT_NE(n, nullptr) << t.app().templates().lastError();
        t.step();
        return *n->getComponent<SettingViewScript>();
    }
    Slider& slider(SettingViewScript& s) { return *s.mslider; }
    UICheckbox& soundBox(SettingViewScript& s) { return *s.node().find("SoundSwitch")->getComponent<UICheckbox>(); }

    BackgroundMusic* music = nullptr;
};

TEST_F(SettingsScreenTest, StoredZeroVolumeShowsSliderAtMinimumWithoutStoring) {
    store.setFloat(AudioController::GS_Volume, 0.0f);
    SettingViewScript& s = open();
    // The slider cannot go below 0.01, so it shows that for a stored 0. Opening the screen must
    // not pass the clamped value on, or a muted player would find 0.01 stored just for having
    // looked.
    EXPECT_FLOAT_EQ(slider(s).value(), 0.01f);
    EXPECT_FLOAT_EQ(store.getFloat(AudioController::GS_Volume, -1), 0.0f);
    EXPECT_FLOAT_EQ(controller().Volume(), 0.0f);

    slider(s).setValue(0.4f);
    EXPECT_FLOAT_EQ(store.getFloat(AudioController::GS_Volume, -1), 0.4f);
}

TEST_F(SettingsScreenTest, SliderDrivesMusicSourceVolume) {
    music->PlaySound(4, true);
    t.advance(3.1);
    SettingViewScript& s = open();
    EXPECT_FLOAT_EQ(slider(s).value(), 1.0f);

    slider(s).setValue(0.0f);
    EXPECT_FLOAT_EQ(music->source().volume(), 0.0f);
    EXPECT_TRUE(music->source().enabled());

    // With sound off, a move of the slider sets the volume but leaves the source disabled. With
    // sound on again, the next move to 0.7 enables it as well.
    music->source().setEnabled(false);
    controller().Sound(false);
    slider(s).setValue(0.5f);
    EXPECT_FALSE(music->source().enabled());  // sound is off
    EXPECT_FLOAT_EQ(music->source().volume(), 0.5f);

    controller().Sound(true);
    slider(s).setValue(0.7f);
    EXPECT_TRUE(music->source().enabled());
    EXPECT_FLOAT_EQ(music->source().volume(), 0.7f);
}

TEST_F(SettingsScreenTest, SoundBoxTogglesSoundAndMusic) {
    music->PlaySound(1, true);
    t.advance(3.1);
    SettingViewScript& s = open();
    UICheckbox& box = soundBox(s);
    // The box is inverted: unchecked means sound on, checked means muted.
    EXPECT_FALSE(box.isChecked());  // sound on

    box.OnClick();
    EXPECT_FALSE(controller().Sound());
    EXPECT_EQ(store.getInt(AudioController::GS_Sound, -1), 0);
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(playing().empty());
    EXPECT_FALSE(music->IsPlayAudio());

    audio.clearCalls();
    // The second click brings back the track that was playing, index 1 or "login", without another
    // PlaySound from the test.
    box.OnClick();
    EXPECT_TRUE(controller().Sound());
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(playing(), (std::vector<std::string>{"login"}));
}

}  // namespace
}  // namespace tk::test
