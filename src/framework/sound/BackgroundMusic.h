#pragma once
// The background music of the manager object: one track at a time on the
// audio source of this node. A change of track fades the old one out over
// 1.5 s and the new one in over 3 s; the volume tween sits on this node too.
// Whether music plays and how loud comes from AudioController.

#include <array>
#include <memory>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace com::varn::manager {

class BackgroundMusic : public platform::Component {
    TK_MESSAGES(BackgroundMusic, platform::Component) {
        t.on("StopSoundImmediate", &BackgroundMusic::StopSoundImmediate);
        t.on("removeTweenVolume", &BackgroundMusic::removeTweenVolume);
    }

    static constexpr int kTrackCount = 15;
    static const std::array<const char*, kTrackCount> audio_names;

    // Plays track `clipIndex` of the table; another track playing fades out first, the
    // track that plays goes on.
    void PlaySound(int clipIndex, bool loop);
    // Starts a clip with a 3 s fade-in.
    void PlaySound(const std::shared_ptr<platform::audio::AudioClip>& clip, bool loop);
    // Starts a clip at volume 0 (the volume argument is left to the fade).
    void PlaySound(const std::shared_ptr<platform::audio::AudioClip>& clip, float pitch, float volume, bool loop);
    // The music of the live manager, or null.
    static BackgroundMusic* Live() { return s_live; }
    // Fades the music of the live manager out, when there is one.
    static void StopSound();
    // Fades out over 1.5 s and stays silent.
    void stopSound();
    // Stops now; starts the track a change of track asked for, when one waits.
    void StopSoundImmediate();
    // Stops now, without fade, starting nothing.
    void stopAudio();
    // Starts the last clip again ("Audio/conquer" when none was started).
    void replayAudio();
    std::shared_ptr<platform::audio::AudioClip> loadAudioClip(int clipIndex);
    void removeTweenVolume();

    bool IsPlayAudio() const { return mIsPlayAudio; }
    int cachedIndex() const { return cachedAudioClipIndex; }
    platform::audio::AudioSource& source();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void fadeOut();

    static BackgroundMusic* s_live;
    bool mIsPlayAudio = false;
    int cachedAudioClipIndex = -1;
    bool cachedAudioLoop = true;
    // A change of track waits for the fade-out to end.
    bool mSwitchPending = false;
    std::shared_ptr<platform::audio::AudioClip> mAudioClip;
    bool mLoop = false;
};

}  // namespace com::varn::manager
