/*
 * Drives audio sources on scene nodes and reads the outcome from a recording backend. A source
 * finds its way to the backend through the AudioSystem component on another node, which the
 * fixture attaches before each test. The tests follow a source through play, stop, one-shots and
 * deactivation, then the listener's volume, a scene without an audio system, and a source built
 * from a template.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/AudioClasses.h"
#include "platform/audio/AudioSource.h"
#include "support/TestApp.h"

using namespace platform;
using namespace platform::audio;

namespace {
// Member order matters: clips is built on backend, and the two nodes come from the scene of t, so
// each must be declared after what it uses. The constructor body runs once they all exist.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        backend.setAcceptAll(true);
        system.addComponent<AudioSystem>().attach(&backend, &clips);
    }
    NullAudio backend;
    ClipLibrary clips{backend, {}};
    tk::test::TestApp t;
    Node& system = t.scene().createRoot("Audio");
    Node& player = t.scene().createRoot("Player");
};
}  // namespace

TEST_F(AudioSourceTest, PlaysLoopsAndStopsItsClip) {
    auto& src = AudioSource::get(player);
    EXPECT_EQ(&AudioSource::get(player), &src);  // one per node
    src.setClip(backend.loadClip("Audio/bgm1.ogg"));
    src.loop = true;
    src.setVolume(0.6f);
    src.setPitch(1.2f);
    src.play();
    EXPECT_TRUE(src.isPlaying());
    ASSERT_EQ(backend.playingVoices().size(), 1u);
    const auto& play = backend.calls().back();
    EXPECT_EQ(play.op, "play");
    EXPECT_TRUE(play.loop);
    EXPECT_FLOAT_EQ(play.volume, 0.6f);
    EXPECT_FLOAT_EQ(play.pitch, 1.2f);

    src.play();  // again from the start: still one voice
    EXPECT_EQ(backend.playingVoices().size(), 1u);
    src.stop();
    EXPECT_FALSE(src.isPlaying());

    src.clearClip();
    src.play();
    EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsDoNotInterruptAndSourcesStopWithTheirNode) {
    auto& src = AudioSource::get(player);
    src.setClip(backend.loadClip("Audio/bgm1.ogg"));
    src.loop = true;
    src.play();
    src.playOneShot(backend.loadClip("Audio/click.ogg"), 0.5f);
    EXPECT_TRUE(src.isPlaying());
    EXPECT_EQ(backend.playingVoices().size(), 2u);
    EXPECT_FLOAT_EQ(backend.calls().back().volume, 0.5f);
    // Deactivating the node stops the source's own voice only, so of the two voices the click
    // remains.
    player.setActive(false);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(backend.playingVoices().size(), 1u);  // the one-shot plays on
}

TEST_F(AudioSourceTest, ListenerVolumeIsTheMasterVolume) {
    // No listener exists until a component is added; disabling it later brings the answer back to
    // null.
    EXPECT_EQ(system.getComponent<AudioSystem>()->listener(), nullptr);
    auto& ears = t.scene().createRoot("Camera").addComponent<AudioListener>();
    EXPECT_EQ(system.getComponent<AudioSystem>()->listener(), &ears);
    ears.setVolume(0.3f);
    EXPECT_FLOAT_EQ(backend.masterVolume(), 0.3f);
    ears.setEnabled(false);
    EXPECT_EQ(system.getComponent<AudioSystem>()->listener(), nullptr);
}

TEST_F(AudioSourceTest, WithoutAnAudioSystemNothingPlaysAndNothingBreaks) {
    // Removes the node that carries the AudioSystem, so the source has neither a backend nor a
    // library to resolve its clipPath with.
    system.destroyNow();
    auto& src = AudioSource::get(player);
    src.clipPath = "Audio/bgm1";
    src.play();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_FALSE(src.clip());
}

TEST_F(AudioSourceTest, TemplatesPlaceSourcesThatPlayOnAwakeByClipName) {
    const auto root = t.assetFolder() / "sounds";
    std::filesystem::create_directories(root / "Audio");
    std::ofstream(root / "Audio" / "bgm4.ogg") << "x";
    ClipLibrary named(backend, {root.string()});
    // The fixture's library has no roots and could not find the clip by name, so one rooted at the
    // test folder takes its place before the template is built.
    system.getComponent<AudioSystem>()->attach(&backend, &named);
    // The template names its component by class, so the class has to be registered before
    // instantiate.
    registerAudioClasses(t.classes());
    t.writeAsset("templates/test/Music.json",
                 R"({"components": [{"class": "AudioSource",
                     "fields": {"clipPath": "Audio/bgm4", "loop": true, "playOnAwake": true}}]})");
    Node* music = t.templates().instantiate("test/Music", nullptr);
    ASSERT_TRUE(music) << t.templates().lastError();
    // Nothing calls play here: playOnAwake alone starts the voice during instantiate.
    EXPECT_TRUE(music->getComponent<AudioSource>()->isPlaying());
    EXPECT_TRUE(backend.calls().back().loop);
}
