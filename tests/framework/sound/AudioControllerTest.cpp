/*
 * Checks how audio settings, the controller and its per-object players act on each other, with the
 * null backend's call log as the witness. Each test starts players through the controller, steps
 * the app so that they register, then writes a setting and looks at the store, the sources and the
 * log. Settings are placed in the store before the first read where a test depends on them. The
 * last test takes the longer way, from a numeric id through the resource rows to a clip, both
 * within the call and some frames later.
 */
#include <cmath>

#include "SoundFixture.h"
#include "startup/ClientApp.h"
#include "startup/ResMgr.h"

namespace tk::test {
namespace {

using com::varn::manager::AudioClient;
using com::varn::manager::AudioController;
using com::varn::manager::AudioType;

class AudioControllerTest : public SoundTest {
protected:
    // The name serves as both the object's name and the clip's, so it must be one of the clips the
    // fixture writes. Play adds no AudioClient for a null clip, and the dereference at the end
    // relies on one being there.
    AudioClient& player(const std::string& name, AudioType type, bool loop = false, bool smooth = false) {
        platform::Node& n = t.scene().createRoot(name);
        controller().Play(clip(name), n, type, loop, smooth);
        t.step();  // the player registers when it starts
        return *n.getComponent<AudioClient>();
    }
};

TEST_F(AudioControllerTest, SettingsReadFromStore) {
    struct Case {
        const char* name;
        int music;  // -1: key absent
        int sound;
        float volume;  // < 0: key absent
        bool wantMusic, wantSound;
        float wantVolume;
    };
    // Minus one leaves a key out, while 0 is a real value and is stored. The last row needs that
    // difference: volume 0.0 passes the >= 0 test, is written, and makes Music() false although
    // its own key says 1.
    const Case cases[] = {
        {"first run", -1, -1, -1, true, true, 1.0f},
        {"music stored as 2 is off", 2, 1, 0.5f, false, true, 0.5f},
        {"sound stored as 0 is off", 1, 0, 0.8f, true, false, 0.8f},
        {"volume 0 turns music off but not sound", 1, 1, 0.0f, false, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.removeAll();
        if (c.music >= 0) store.setInt(AudioController::GS_Music, c.music);
        if (c.sound >= 0) store.setInt(AudioController::GS_Sound, c.sound);
        if (c.volume >= 0) store.setFloat(AudioController::GS_Volume, c.volume);
        // A new component for each row, so that nothing an earlier row's controller has read can
        // answer for this one.
        auto& ac = t.scene().createRoot(c.name).addComponent<AudioController>();
        EXPECT_EQ(ac.Music(), c.wantMusic);
        EXPECT_EQ(ac.Sound(), c.wantSound);
        EXPECT_FLOAT_EQ(ac.Volume(), c.wantVolume);
    }
}

TEST_F(AudioControllerTest, InstanceLivesOnPersistentObjectAndStaysGoneAfterDestroy) {
    AudioController* ac = AudioController::Instance(t.scene());
    ASSERT_NE(ac, nullptr);
    EXPECT_EQ(ac->node().name(), AudioController::ObjectName);
    EXPECT_EQ(AudioController::Instance(t.scene()), ac);
    t.scene().loadScene("Other");
    t.step();
    EXPECT_EQ(AudioController::Instance(), ac);
    // Destroying the object is final: even the call that passes a scene, which made the controller
    // at the top, now returns null. The fixture's Reset is what lets the next test have one again.
    ac->node().destroy();
    t.step();
    EXPECT_EQ(AudioController::Instance(t.scene()), nullptr);
}

TEST_F(AudioControllerTest, WritingSameSoundStoresAndReplaysNothing) {
    AudioClient& hit = player("hit", AudioType::Sound);
    audio.clearCalls();
    // The store starts empty and sound defaults to on, so this writes true over true. The key
    // stays absent, which shows that an unchanged value is dropped before it reaches the store or
    // the players.
    controller().Sound(controller().Sound());
    EXPECT_FALSE(store.has(AudioController::GS_Sound));
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_TRUE(hit.source()->isPlaying());
}

TEST_F(AudioControllerTest, WriteBeforeAnyReadComparesWithStoredValue) {
    // The stored 0 differs from the default of on. Were the write compared with the default, true
    // would look unchanged and the store would keep 0.
    store.setInt(AudioController::GS_Sound, 0);
    auto& ac = t.scene().createRoot("Fresh").addComponent<AudioController>();
    ac.Sound(true);
    EXPECT_EQ(store.getInt(AudioController::GS_Sound, -1), 1);
    EXPECT_TRUE(ac.Sound());
}

TEST_F(AudioControllerTest, SoundSwitchStopsAndRestartsOnlySoundPlayers) {
    AudioClient& hit = player("hit", AudioType::Sound, false);
    AudioClient& login = player("login", AudioType::Sound, true);
    AudioClient& theme = player("theme", AudioType::Music, true);
    // Drops the three starts, so the log from here on holds just what the switch causes.
    audio.clearCalls();

    controller().Sound(false);
    EXPECT_EQ(store.getInt(AudioController::GS_Sound, -1), 0);
    EXPECT_FALSE(hit.source()->isPlaying());
    EXPECT_FALSE(hit.source()->enabled());
    EXPECT_FALSE(login.source()->isPlaying());
    EXPECT_TRUE(theme.source()->isPlaying());

    audio.clearCalls();
    controller().Sound(true);
    EXPECT_EQ(store.getInt(AudioController::GS_Sound, -1), 1);
    // Both sound players start again in the order they registered, the one-shot "hit" as well as
    // the looping "login". "theme" is missing because it is music and was never stopped.
    EXPECT_EQ(played(), (std::vector<std::string>{"hit", "login"}));
    EXPECT_TRUE(hit.source()->isPlaying());
    EXPECT_TRUE(login.source()->isPlaying());
}

// Volume 0 counts as music off, so the player gets its source and clip but no play call. That
// preparation is what lets a later switch to on start it without another Play.
TEST_F(AudioControllerTest, MusicPlayerAtVolumeZeroIsPreparedButSilent) {
    store.setFloat(AudioController::GS_Volume, 0.0f);
    AudioClient& theme = player("theme", AudioType::Music, true);
    ASSERT_NE(theme.source(), nullptr);
    EXPECT_NE(theme.source()->clip(), nullptr);
    EXPECT_TRUE(played().empty());

    controller().Volume(0.6f);
    controller().Music(false);
    controller().Music(true);  // replays the music players
    EXPECT_EQ(played(), (std::vector<std::string>{"theme"}));
    EXPECT_FLOAT_EQ(audio.voiceVolume(audio.playingVoices().at(0)), 0.6f);
}

TEST_F(AudioControllerTest, FadeInReachesControllerVolumeThenStops) {
    AudioClient& login = player("login", AudioType::Sound, true, true);
    int frames = 1;  // the start-up step above ran one fade frame
    // The limit of 300 ends the loop should the fade never finish; the count would then miss 101
    // by far and fail the check below. At 1/30 s a step, 101 frames are about 3.4 s.
    while (login.fading() && frames < 300) {
        t.step(1.0 / 30);
        ++frames;
    }
    EXPECT_NEAR(frames, 101, 2);
    EXPECT_FLOAT_EQ(login.Volume(), 1.0f);
    EXPECT_FLOAT_EQ(login.source()->volume(), 1.0f);
}

TEST_F(AudioControllerTest, VolumeWriteDuringFadeAppliesAtOnceAndEndsFade) {
    AudioClient& login = player("login", AudioType::Sound, true, true);
    // Ten frames are well inside a fade of about 101, so the write below meets a fade in progress.
    t.stepFrames(10);
    ASSERT_TRUE(login.fading());
    controller().Volume(0.3f);
    EXPECT_FLOAT_EQ(login.source()->volume(), 0.3f);
    EXPECT_FLOAT_EQ(store.getFloat(AudioController::GS_Volume, -1), 0.3f);
    // The new volume is on the source at once, but fading() is only checked after another frame.
    // The second volume check shows that this frame does not put a fade value back over 0.3.
    t.step();
    EXPECT_FALSE(login.fading());
    EXPECT_FLOAT_EQ(login.source()->volume(), 0.3f);
}

TEST_F(AudioControllerTest, PlayersAndAudioIds) {
    platform::Node& bare = t.scene().createRoot("Bare");
    // Three answers are told apart in these tests: -1 for an object without a player, 0 for a clip
    // handed over directly, and the id itself for a clip played by id.
    EXPECT_EQ(AudioController::GetAudioId(bare), -1);
    controller().Play(nullptr, bare, AudioType::Sound, false, false);
    EXPECT_EQ(bare.getComponent<AudioClient>(), nullptr);

    AudioClient& hit = player("hit", AudioType::Sound);
    EXPECT_EQ(AudioController::GetAudioId(hit.node()), 0);
    EXPECT_EQ(controller().clients().size(), 1u);
    // Playing again on the same object reuses its player, so the count stays at 1 instead of
    // growing with each call.
    controller().Play(clip("hit"), hit.node(), AudioType::Sound, false, false);
    t.step();
    EXPECT_EQ(controller().clients().size(), 1u);

    AudioController::Stop(hit.node());
    EXPECT_FALSE(hit.source()->isPlaying());
    hit.node().destroy();
    t.step();
    EXPECT_TRUE(controller().clients().empty());
}

// The resource manager's rows: UI sound 5 is the clip "hit".
class SoundRows final : public com::oru::manager::IResItemSource {
public:
    std::optional<com::oru::manager::ResItem> GetItem(std::int64_t id) override {
        using com::oru::manager::ResourceDef;
        const int five[] = {5};
        // Only the id built from UIAudio and 5 has a row. Any other, such as the one for 6, gives
        // nullopt, which the test below sees as no clip and no player.
        if (id != ResourceDef::GetResourceID(com::oru::manager::ResourceType::UIAudio, five)) return std::nullopt;
        return com::oru::manager::ResMgr::CreateResItem(id, "Audio/hit");
    }
};

TEST_F(AudioControllerTest, PlayByAudioIdNowOrAfterTheCall) {
    using com::oru::manager::ResourceType;
    com::oru::core::ClientApp::app.install(&t.app());
    SoundRows rows;
    com::oru::manager::ResMgr::items.install(&rows);
    controller();

    platform::Node& now = t.scene().createRoot("Now");
    controller().Play(0, now, AudioType::Sound, false, false, false, ResourceType::UIAudio);
    controller().Play(6, now, AudioType::Sound, false, false, false, ResourceType::UIAudio);
    EXPECT_EQ(now.getComponent<AudioClient>(), nullptr) << "id 0 and an id without a clip play nothing";
    EXPECT_EQ(AudioController::GetAudioClip(-1, ResourceType::UIAudio), nullptr);
    // With the sixth argument false the clip is fetched and started inside the call: the log shows
    // "hit" before any step.
    controller().Play(5, now, AudioType::Sound, false, false, false, ResourceType::UIAudio);
    EXPECT_EQ(played(), std::vector<std::string>{"hit"});
    EXPECT_EQ(AudioController::GetAudioId(now), 5);

    platform::Node& later = t.scene().createRoot("Later");
    // The sixth argument true puts the start off. The player exists at once with id 0, the log
    // still holds one start, and two steps later the second "hit" and id 5 appear.
    controller().Play(5, later, AudioType::Sound, true, false, true, ResourceType::UIAudio);
    EXPECT_EQ(AudioController::GetAudioId(later), 0) << "the id is the clip's once it has come";
    EXPECT_EQ(played().size(), 1u);
    t.step();
    t.step();
    EXPECT_EQ(played(), (std::vector<std::string>{"hit", "hit"}));
    EXPECT_EQ(AudioController::GetAudioId(later), 5);
    EXPECT_TRUE(later.getComponent<AudioClient>()->source()->loop);

    // Both hooks hold plain pointers, one to the local rows and one to the fixture's app, so they
    // are cleared before either object goes away.
    com::oru::manager::ResMgr::items.reset();
    com::oru::core::ClientApp::app.reset();
}

}  // namespace
}  // namespace tk::test
