/*
 * Follows the background music through its fades: tracks are asked for by index, time is advanced
 * by hand, and the source volume is compared with the point the fade should have reached. A fade
 * in takes 3 s and a fade out 1.5 s, so advances of 3.1 and 1.6 land just past the end of each.
 * The call log tells which clip was started and whether anything started again. Stops, replays and
 * requests made while sound is off are checked in the same way.
 */
#include "SoundFixture.h"
#include "framework/sound/BackgroundMusic.h"
#include "platform/tween/Tweens.h"

namespace tk::test {
namespace {

using com::varn::manager::AudioController;
using com::varn::manager::BackgroundMusic;
using platform::tween::TweenVolume;

class BackgroundMusicTest : public SoundTest {
protected:
    BackgroundMusicTest() {
        // Stored before the music component exists. Half volume also tells the settings value
        // apart from a plain full volume of 1.
        store.setFloat(AudioController::GS_Volume, 0.5f);
        music = &t.scene().createRoot("Manager").addComponent<BackgroundMusic>();
    }
    TweenVolume* tween() {
        auto* tw = music->node().getComponentExact<TweenVolume>();
        // A tween that is being destroyed can still be found on its node, so it is counted as
        // gone.
        return tw && !tw->isDestroying() ? tw : nullptr;
    }
    float volume() { return music->source().volume(); }

    BackgroundMusic* music = nullptr;
};

TEST_F(BackgroundMusicTest, FirstTrackFadesInToSettingsVolume) {
    music->PlaySound(4, true);
    EXPECT_EQ(played(), (std::vector<std::string>{"conquer"}));
    EXPECT_TRUE(music->IsPlayAudio());
    EXPECT_FLOAT_EQ(volume(), 0.0f);
    EXPECT_EQ(music->cachedIndex(), -1);
    // Halfway through the 3 s fade to 0.5 the volume is 0.25. The further 1.6 s makes 3.1 s, past
    // the end, where the tween has removed itself.
    t.advance(1.5);
    EXPECT_NEAR(volume(), 0.25f, 0.02f);
    t.advance(1.6);
    EXPECT_FLOAT_EQ(volume(), 0.5f);
    EXPECT_EQ(tween(), nullptr);
    EXPECT_TRUE(music->source().loop);
}

TEST_F(BackgroundMusicTest, TrackChangeFadesOutThenStartsNewTrack) {
    music->PlaySound(4, true);
    t.advance(3.1);
    music->PlaySound(3, true);
    EXPECT_EQ(music->cachedIndex(), 3);
    // Half of the 1.5 s fade out takes 0.5 down to 0.25 with the old clip still playing. After 0.8
    // s more, 1.55 s in all, the new clip is about 0.05 s into its own fade, at roughly 0.01.
    t.advance(0.75);
    EXPECT_NEAR(volume(), 0.25f, 0.02f);
    EXPECT_EQ(playing(), (std::vector<std::string>{"conquer"}));
    t.advance(0.8);
    EXPECT_EQ(playing(), (std::vector<std::string>{"dungeon"}));
    EXPECT_LT(volume(), 0.05f);
    t.advance(3.1);
    EXPECT_FLOAT_EQ(volume(), 0.5f);

    audio.clearCalls();
    music->PlaySound(3, true);  // the same track again
    t.advance(2);
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_EQ(tween(), nullptr);
}

// Nothing was switched to yet: asking again for the track that plays fades it out and starts it
// again; from then on it is the remembered track, and asking for it changes nothing.
TEST_F(BackgroundMusicTest, AskingAgainForTheFirstTrackStartsItAgainOnce) {
    music->PlaySound(4, true);
    t.advance(3.1);
    audio.clearCalls();
    music->PlaySound(4, true);
    EXPECT_EQ(music->cachedIndex(), 4);
    t.advance(0.75);
    EXPECT_NEAR(volume(), 0.25f, 0.02f);
    t.advance(0.8);
    EXPECT_EQ(played(), (std::vector<std::string>{"conquer"})) << "started again after the fade-out";
    EXPECT_LT(volume(), 0.05f);
    t.advance(3.1);
    EXPECT_FLOAT_EQ(volume(), 0.5f);

    audio.clearCalls();
    music->PlaySound(4, true);
    t.advance(2);
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_EQ(tween(), nullptr);
}

TEST_F(BackgroundMusicTest, PlainStopAfterTrackChangeStaysSilent) {
    music->PlaySound(4, true);
    t.advance(3.1);
    music->PlaySound(3, true);
    t.advance(5);
    ASSERT_EQ(playing(), (std::vector<std::string>{"dungeon"}));

    audio.clearCalls();
    BackgroundMusic::StopSound();
    // The fade out is over after 1.6 s. The extra 5 s below would bring to light a track change
    // still waiting to start "dungeon" again.
    t.advance(1.6);
    EXPECT_FALSE(music->IsPlayAudio());
    EXPECT_TRUE(playing().empty());
    t.advance(5);
    EXPECT_TRUE(played().empty());

    // A later request starts the track again.
    music->PlaySound(3, true);
    // No time is advanced here: with nothing playing there is nothing to fade out, so the track
    // starts inside the call, although 3 is still the remembered index.
    EXPECT_EQ(playing(), (std::vector<std::string>{"dungeon"}));
}

TEST_F(BackgroundMusicTest, PlainStopDuringTrackChangeCancelsTheChange) {
    music->PlaySound(4, true);
    t.advance(3.1);
    music->PlaySound(3, true);
    // Stops the change a third of the way through the fade out, before "dungeon" has started. The
    // log was never cleared, so "conquer" alone proves that the new track was dropped.
    t.advance(0.5);
    music->stopSound();
    t.advance(5);
    EXPECT_TRUE(playing().empty());
    EXPECT_EQ(played(), (std::vector<std::string>{"conquer"}));
}

TEST_F(BackgroundMusicTest, StopAudioDuringFadeInStopsAtOnce) {
    music->PlaySound(1, true);
    t.advance(1);
    // Unlike the plain stop, this one does not fade: a single step later the clip is silent, the
    // source disabled and the tween gone.
    music->stopAudio();
    t.step();
    EXPECT_TRUE(playing().empty());
    EXPECT_FALSE(music->IsPlayAudio());
    EXPECT_FALSE(music->source().enabled());
    EXPECT_EQ(tween(), nullptr);
    t.advance(5);
    EXPECT_EQ(played(), (std::vector<std::string>{"login"}));

    music->replayAudio();  // the last clip, source enabled again
    EXPECT_EQ(playing(), (std::vector<std::string>{"login"}));
    EXPECT_TRUE(music->source().enabled());
}

TEST_F(BackgroundMusicTest, ReplayBeforeAnyMusicPlaysConquer) {
    music->replayAudio();
    EXPECT_EQ(playing(), (std::vector<std::string>{"conquer"}));
}

TEST_F(BackgroundMusicTest, NothingPlaysWithSoundOffOrNoTrack) {
    // Three ways to have no track: an index below the range, one above it, and a valid one whose
    // clip file is absent. None may leave a tween behind.
    music->PlaySound(-1, true);
    music->PlaySound(15, true);
    music->PlaySound(5, true);  // "Audio/worldboss" is not among the clips
    t.advance(1);
    EXPECT_FALSE(music->IsPlayAudio());
    EXPECT_EQ(tween(), nullptr);

    controller().Sound(false);
    music->PlaySound(4, true);
    // Sound is off, so neither request is heard, but the last clip is still recorded. That is why
    // the replay below gives "login" and not the "conquer" used when nothing was asked for.
    music->PlaySound(clip("login"), 1.0f, 0.0f, false);
    EXPECT_TRUE(played().empty());
    controller().Sound(true);
    music->replayAudio();  // the clip recorded while sound was off
    EXPECT_EQ(playing(), (std::vector<std::string>{"login"}));
}

}  // namespace
}  // namespace tk::test
