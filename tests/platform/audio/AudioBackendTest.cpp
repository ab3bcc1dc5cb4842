/*
 * Checks the audio layer from the bottom up: a recording backend without sound, the library that
 * turns clip names into files, and the SDL mixer backend on a dummy driver. Clips are loaded
 * first, and playing one gives a voice id through which it is then changed, queried and stopped.
 * The library is tested over the recording backend, while the mixer test writes a real WAV file to
 * load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/AudioBackend.h"

using namespace platform::audio;

TEST(NullAudio, RecordsPlaysAndTracksVoices) {
    NullAudio audio;
    audio.addClip("music.ogg");
    EXPECT_FALSE(audio.loadClip("missing.ogg"));
    auto clip = audio.loadClip("music.ogg");
    ASSERT_TRUE(clip);
    const VoiceId looped = audio.play(clip, 0.8f, 1, true);
    const VoiceId once = audio.play(clip, 2.0f, 1.5f, false);
    EXPECT_NE(looped, once);
    EXPECT_FLOAT_EQ(audio.voiceVolume(once), 1.0f);  // clamped
    audio.finish(looped);                           // a looping voice does not run out
    audio.finish(once);
    EXPECT_TRUE(audio.isPlaying(looped));
    EXPECT_FALSE(audio.isPlaying(once));
    audio.setVolume(looped, 0.25f);
    audio.stop(looped);
    audio.stop(looped);  // twice is harmless
    EXPECT_FALSE(audio.isPlaying(looped));
    EXPECT_EQ(audio.play(nullptr, 1, 1, false), 0);

    std::vector<std::string> ops;
    for (const auto& c : audio.calls()) ops.push_back(c.op);
    // The failed load is logged too. The second stop, the play without a clip and both finish
    // calls leave no entry.
    EXPECT_EQ(ops, (std::vector<std::string>{"load", "load", "play", "play", "volume", "stop"}));
}

TEST(ClipLibrary, FindsClipsUnderTheRootsByNameOnly) {
    const auto root = std::filesystem::temp_directory_path() / "tk_cliplib";
    std::filesystem::create_directories(root / "Audio");
    std::ofstream(root / "Audio" / "bgm4.ogg") << "x";
    NullAudio audio;
    // The backend now takes any path, so the lookups that fail below are refused by the library
    // itself.
    audio.setAcceptAll(true);
    ClipLibrary clips(audio, {root.string()});
    auto a = clips.get("Audio/bgm4");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->path(), (root / "Audio" / "bgm4.ogg").string());
    EXPECT_EQ(clips.get("Audio/bgm4"), a);  // shared while held
    EXPECT_FALSE(clips.get("Audio/none"));
    // This path leads out of the root and back to the very file found above, and is still refused.
    EXPECT_FALSE(clips.get("../tk_cliplib/Audio/bgm4"));
    std::filesystem::remove_all(root);
}

namespace {
// A short mono 16-bit WAV of silence.
void writeWav(const std::filesystem::path& path, int samples) {
    // Writes the lowest byte first, as WAV needs whatever the host's byte order: 44100 in four
    // bytes goes out as 44 AC 00 00.
    auto le = [](std::ofstream& o, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    std::ofstream o(path, std::ios::binary);
    const std::uint32_t data = static_cast<std::uint32_t>(samples) * 2;
    o << "RIFF";
    le(o, 36 + data, 4);
    o << "WAVEfmt ";
    // Chunk size 16, PCM, one channel, 22050 samples a second, 44100 bytes a second (two per
    // sample), two bytes per block, 16 bits.
    le(o, 16, 4), le(o, 1, 2), le(o, 1, 2), le(o, 22050, 4), le(o, 44100, 4), le(o, 2, 2), le(o, 16, 2);
    o << "data";
    le(o, data, 4);
    for (int i = 0; i < samples; ++i) le(o, 0, 2);
}
}  // namespace

TEST(SdlMixerAudio, PlaysAndStopsOnTheDummyDriver) {
    // SDL reads the variable when audio is opened, so it must be set before open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto audio = SdlMixerAudio::open(&error);
    if (!audio) GTEST_SKIP() << error;
    const auto path = std::filesystem::temp_directory_path() / "tk_mixer_test.wav";
    writeWav(path, 22050);
    EXPECT_FALSE(audio->loadClip((path.string() + ".missing")));
    auto clip = audio->loadClip(path.string());
    ASSERT_TRUE(clip);
    const VoiceId voice = audio->play(clip, 0.5f, 1, true);
    EXPECT_NE(voice, 0);
    EXPECT_TRUE(audio->isPlaying(voice));
    audio->setMasterVolume(0.2f);
    EXPECT_FLOAT_EQ(audio->masterVolume(), 0.2f);
    audio->stop(voice);
    EXPECT_FALSE(audio->isPlaying(voice));
    EXPECT_FALSE(audio->isPlaying(voice + 100));
    std::filesystem::remove(path);
}
