/*
 * Plays one music track at a time and moves between tracks with volume tweens. A request while
 * music plays is stored and a fade-out begins; the tween's end message calls StopSoundImmediate(),
 * which starts the stored track, and a second tween raises its volume. mIsPlayAudio decides
 * between starting at once and switching, and mSwitchPending tells a fade-out that leads to a new
 * track from a plain stop.
 */
#include "framework/sound/BackgroundMusic.h"

#include "framework/sound/AudioController.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace com::varn::manager {

using platform::audio::AudioClip;
using platform::audio::AudioSource;
using platform::tween::TweenVolume;

// The position is the track number callers pass, so new entries must not shift old ones;
// kReplayTrack relies on position 4. A table shorter than kTrackCount would end in null names,
// which loadAudioClip() cannot turn into strings.
const std::array<const char*, BackgroundMusic::kTrackCount> BackgroundMusic::audio_names = {
    "Audio/war_road3", "Audio/login", "Audio/open_catoon", "Audio/dungeon", "Audio/conquer",
    "Audio/worldboss", "Audio/6",     "Audio/7",           "Audio/8",       "Audio/9",
    "Audio/10",        "Audio/11",    "Audio/12",          "Audio/unionbattle", "Audio/countryFight"};

BackgroundMusic* BackgroundMusic::s_live = nullptr;

namespace {
// The track a replay starts when no clip was started before ("Audio/conquer").
constexpr int kReplayTrack = 4;
}  // namespace

void BackgroundMusic::awake() { s_live = this; }

void BackgroundMusic::onDestroy() {
    // If a newer instance has taken over s_live in awake(), the end of the older one must leave it
    // alone.
    if (s_live == this) s_live = nullptr;
}

AudioSource& BackgroundMusic::source() { return AudioSource::get(node()); }

namespace {
// Creates the controller when needed, so null means it was destroyed; that counts as sound off and
// no music starts.
bool soundOn(platform::Scene& scene) {
    AudioController* ac = AudioController::Instance(scene);
    return ac && ac->Sound();
}
float settingsVolume(platform::Scene& scene) {
    AudioController* ac = AudioController::Instance(scene);
    return ac ? ac->Volume() : 1.0f;
}
}  // namespace

std::shared_ptr<AudioClip> BackgroundMusic::loadAudioClip(int clipIndex) {
    if (clipIndex < 0 || clipIndex >= kTrackCount) return nullptr;
    auto* sys = platform::audio::AudioSystem::find(*this);
    std::shared_ptr<AudioClip> clip = sys && sys->clips() ? sys->clips()->get(audio_names[clipIndex]) : nullptr;
    if (!clip) platform::Log::warning(std::string("BackgroundMusic: no clip ") + audio_names[clipIndex]);
    return clip;
}

void BackgroundMusic::PlaySound(int clipIndex, bool loop) {
    if (!soundOn(scene())) return;
    if (clipIndex < 0 || clipIndex >= kTrackCount) return;
    if (!mIsPlayAudio) {
        if (auto clip = loadAudioClip(clipIndex)) PlaySound(clip, loop);
        return;
    }
    // The track last switched to is not switched to again; any other, the one that plays
    // included when nothing was switched to yet, fades the music out and then starts.
    if (clipIndex == cachedAudioClipIndex) return;
    cachedAudioClipIndex = clipIndex;
    cachedAudioLoop = loop;
    fadeOut();
    mSwitchPending = true;
}

void BackgroundMusic::PlaySound(const std::shared_ptr<AudioClip>& clip, bool loop) {
    if (!clip || !soundOn(scene())) return;
    PlaySound(clip, 1.0f, 0.0f, loop);
    TweenVolume& t = platform::tween::beginTween<TweenVolume>(node(), 3.0f, settingsVolume(scene()));
    t.from = 0;
    // Sent by name when the tween ends, so the text must match the name registered in the class's
    // TK_MESSAGES block.
    t.callWhenFinished = "removeTweenVolume";
}

void BackgroundMusic::PlaySound(const std::shared_ptr<AudioClip>& clip, float pitch, float, bool loop) {
    // Kept before the sound check, so a direct call to this overload while sound is off still sets
    // what replayAudio() will start. A null clip clears the memory, and the replay falls back to
    // kReplayTrack.
    mAudioClip = clip;
    mLoop = loop;
    if (!clip || !soundOn(scene())) return;
    AudioSource& src = source();
    src.setPitch(pitch);
    src.loop = loop;
    src.setClip(clip);
    src.setVolume(0);
    src.setEnabled(true);
    src.play();
    mIsPlayAudio = true;
}

void BackgroundMusic::StopSound() {
    if (s_live) s_live->stopSound();
}

void BackgroundMusic::stopSound() {
    // A plain stop stays silent, also when it cuts short a change of track.
    mSwitchPending = false;
    fadeOut();
}

void BackgroundMusic::fadeOut() {
    TweenVolume& t = platform::tween::beginTween<TweenVolume>(node(), 1.5f, 0.0f);
    t.from = settingsVolume(scene());
    t.callWhenFinished = "StopSoundImmediate";
}

void BackgroundMusic::StopSoundImmediate() {
    AudioSource& src = source();
    src.clearClip();
    src.stop();
    // Must be false before PlaySound() below. Otherwise the call would take the switching branch,
    // find the index equal to cachedAudioClipIndex and return, leaving silence.
    mIsPlayAudio = false;
    if (mSwitchPending && cachedAudioClipIndex != -1) {
        mSwitchPending = false;
        PlaySound(cachedAudioClipIndex, cachedAudioLoop);
    }
}

void BackgroundMusic::removeTweenVolume() {
    // A tween already being destroyed can still be found on the node, hence the check before
    // destroying it.
    if (auto* t = node().getComponentExact<TweenVolume>(); t && !t->isDestroying()) {
        t->setEnabled(false);
        t->destroy();
    }
}

void BackgroundMusic::stopAudio() {
    // The tween goes first, so that a running fade-out does not later reach StopSoundImmediate()
    // and clear the clip. mAudioClip stays for replayAudio().
    removeTweenVolume();
    mSwitchPending = false;
    AudioSource& src = source();
    platform::Log::info("stopAudio::::source=" + node().name());
    src.stop();
    src.setEnabled(false);
    mIsPlayAudio = false;
    platform::Log::info(std::string("stopAudio::::2 ") + (src.enabled() ? "True" : "False"));
}

void BackgroundMusic::replayAudio() {
    // With no earlier clip mLoop still has its initial false, so the fallback track plays once.
    if (!mAudioClip) mAudioClip = loadAudioClip(kReplayTrack);
    PlaySound(mAudioClip, mLoop);
}

}  // namespace com::varn::manager
