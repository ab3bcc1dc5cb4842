/*
 * Keeps the user's music, sound and volume settings and passes play requests to a player on the
 * target node. A play by id finds the clip, finds or adds the node's AudioClient and ends in its
 * _playAudio(), where the switches decide whether the source starts; an async play gets there
 * through a delayed call to loadAndPlay(). Players register in start() and leave in onDestroy(),
 * so that the controller can reach them by raw pointer when a setting changes. The settings are
 * read from the store on first use, which is why the accessors call loadPrefs() first.
 */
#include "framework/sound/AudioController.h"
#include "framework/TavRuntimeUtils.h"

#include <algorithm>
#include <cmath>

#include "data/cache/CacheHooks.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "startup/ClientApp.h"
#include "startup/ResMgr.h"
#include "startup/ResPathMgr.h"

namespace com::varn::manager {

using platform::audio::AudioClip;
using platform::audio::AudioSource;
namespace cache = com::varn::data::cache;

AudioController* AudioController::_instance = nullptr;
bool AudioController::_destroyed = false;

// The roots are searched before a new object is made, so a controller that is in the scene but has
// not yet set _instance in awake() is reused. After a destruction the first line returns null,
// which keeps late calls from creating a new persistent object.
AudioController* AudioController::Instance(platform::Scene& scene) {
    if (_instance || _destroyed) return _instance;
    for (platform::Node* root : scene.roots()) {
        if (root->name() != ObjectName) continue;
        if (auto* c = root->getComponent<AudioController>()) return c;
    }
    platform::Node& n = scene.createRoot(ObjectName);
    n.setPersistent(true);
    return &n.addComponent<AudioController>();
}

void AudioController::Reset() {
    _instance = nullptr;
    _destroyed = false;
}

void AudioController::awake() {
    if (!_instance) _instance = this;
}

bool AudioSoundSwitch::soundOn() {
    AudioController* a = AudioController::Instance();
    return !a || a->Sound();
}

void AudioController::onDestroy() {
    // Only the controller that claimed _instance may clear it; the end of a duplicate must not set
    // _destroyed and block Instance(scene).
    if (_instance != this) return;
    _instance = nullptr;
    _destroyed = true;
}

// Missing keys mean music on, sound on and full volume. For the two switches only a stored 1
// counts as on. Without a store the defaults stand, and the store is not asked again by this
// controller.
void AudioController::loadPrefs() {
    if (_loadedPrefs) return;
    if (auto* s = cache::CacheHooks::store.get()) {
        _music = s->getInt(GS_Music, 1) == 1;
        _sound = s->getInt(GS_Sound, 1) == 1;
        _volume = s->getFloat(GS_Volume, 1.0f);
    }
    _loadedPrefs = true;
}

bool AudioController::Music() {
    loadPrefs();
    // Volume 0 makes music read as off while _music stays true; Sound() does not look at the
    // volume.
    return _music && _volume > 0;
}

void AudioController::Music(bool on) {
    loadPrefs();
    if (on == _music) return;
    // The flag must change before Replay(), because each player asks it again through switchOn()
    // and would not start while it still read off.
    _music = on;
    if (on)
        Replay(AudioType::Music);
    else
        Stop(AudioType::Music);
    if (auto* s = cache::CacheHooks::store.get()) s->setInt(GS_Music, on ? 1 : 0);
}

bool AudioController::Sound() {
    loadPrefs();
    return _sound;
}

void AudioController::Sound(bool on) {
    loadPrefs();
    if (on == _sound) return;
    _sound = on;
    if (on)
        Replay(AudioType::Sound);
    else
        Stop(AudioType::Sound);
    if (auto* s = cache::CacheHooks::store.get()) s->setInt(GS_Sound, on ? 1 : 0);
}

float AudioController::Volume() {
    loadPrefs();
    return _volume;
}

void AudioController::Volume(float v) {
    loadPrefs();
    if (v == _volume) return;
    _volume = v;
    for (AudioClient* c : mClients) c->Volume(v);
    if (auto* s = cache::CacheHooks::store.get()) s->setFloat(GS_Volume, v);
}

void AudioController::Regist(AudioClient* client) {
    if (!_instance || !client) return;
    auto& list = _instance->mClients;
    // Each player is listed once, so a repeated call cannot make it replay or stop twice.
    if (std::find(list.begin(), list.end(), client) == list.end()) list.push_back(client);
}

void AudioController::Unregist(AudioClient* client) {
    if (!_instance) return;
    auto& list = _instance->mClients;
    list.erase(std::remove(list.begin(), list.end(), client), list.end());
}

void AudioController::Replay(AudioType type) {
    // A player may unregister while it replays; walk a copy.
    const auto list = mClients;
    for (AudioClient* c : list)
        if (c->mAudioType == type) c->Replay();
}

void AudioController::Stop(AudioType type) {
    if (!_instance || _instance->mClients.empty()) return;
    const auto list = _instance->mClients;
    for (AudioClient* c : list)
        if (c->mAudioType == type) c->Stop();
}

void AudioController::Stop(platform::Node& parent) {
    if (!_instance) return;
    if (auto* c = parent.getComponent<AudioClient>()) c->Stop();
}

void AudioController::Play(const std::shared_ptr<AudioClip>& clip, platform::Node& parent, AudioType type, bool loop,
                           bool smooth) {
    if (!clip) return;
    AudioClient* c = parent.getComponent<AudioClient>();
    if (!c) c = &parent.addComponent<AudioClient>();
    c->Play(clip, loop, smooth, type);
}

// The immediate path looks the clip up before touching the node, so a failed lookup adds no player
// and leaves what is playing alone. The async path needs the player at once, since it holds the
// request until the clip is fetched.
void AudioController::Play(int audioId, platform::Node& parent, AudioType type, bool loop, bool smooth, bool isAsync,
                           com::oru::manager::ResourceType resourceType) {
    if (audioId == 0) return;
    if (!isAsync) {
        auto clip = GetAudioClip(audioId, resourceType);
        if (!clip) return;
        AudioClient* c = parent.getComponent<AudioClient>();
        if (!c) c = &parent.addComponent<AudioClient>();
        c->AudioId = audioId;
        c->resourceType = resourceType;
        c->Play(clip, loop, smooth, type);
        return;
    }
    AudioClient* c = parent.getComponent<AudioClient>();
    if (!c) c = &parent.addComponent<AudioClient>();
    // The id stays 0 until loadAndPlay() has found the clip, so GetAudioId() returns 0 in the
    // meantime, and afterwards too if the clip is missing.
    c->AudioId = 0;
    c->resourceType = resourceType;
    c->Play(nullptr, loop, smooth, type, true, audioId);
}

// The audio system is found through the live controller, so without one the result is null for
// every id. In the simulation the path is built from the id alone, 12 giving "Audio/12", and
// ResMgr is not asked.
std::shared_ptr<AudioClip> AudioController::GetAudioClip(int audioId, com::oru::manager::ResourceType resourceType) {
    using com::oru::manager::ResourceDef;
    if (audioId < 1) return nullptr;
    platform::App* app = com::oru::core::clientApp();
    platform::audio::AudioSystem* system = _instance ? platform::audio::AudioSystem::find(*_instance) : nullptr;
    if (!app || !system || !system->clips()) return nullptr;
    if (ResourceDef::IsSimulateFight)
        return system->clips()->get(
            com::oru::manager::ResPathMgr::Instance().GetResPath(app->resources(), "Audio/" + std::to_string(audioId)));
    const int ids[] = {audioId};
    auto item = com::oru::manager::ResMgr::GetItem(ResourceDef::GetResourceID(resourceType, ids));
    return item ? system->clips()->get(item->path) : nullptr;
}

int AudioController::GetAudioId(platform::Node& parent) {
    if (auto* c = parent.getComponent<AudioClient>()) return c->AudioId;
    return -1;
}

bool AudioClient::switchOn() const {
    AudioController* ac = AudioController::Instance();
    if (!ac) return true;
    return mAudioType == AudioType::Sound ? ac->Sound() : ac->Music();
}

void AudioClient::start() { AudioController::Regist(this); }

void AudioClient::onDestroy() { AudioController::Unregist(this); }

void AudioClient::Play(const std::shared_ptr<AudioClip>& clip, bool loop, bool smooth, AudioType type) {
    // An immediate play drops a waiting async request, which would otherwise replace this clip a
    // frame later. This happens for a null clip too, though the old clip then stays.
    mPendingAudioId = 0;
    cancelInvoke("loadAndPlay");
    mLoop = loop;
    mAudioType = type;
    mSmooth = smooth;
    if (!clip) return;
    mClip = clip;
    _playAudio();
}

void AudioClient::Play(const std::shared_ptr<AudioClip>& clip, bool loop, bool smooth, AudioType type, bool isAsync,
                       int audioId) {
    if (!isAsync && clip) {
        Play(clip, loop, smooth, type);
        return;
    }
    mLoop = loop;
    mAudioType = type;
    mSmooth = smooth;
    if (audioId == 0) return;
    // The clip comes after the call, at the start of a later frame; a newer request replaces it.
    mPendingAudioId = audioId;
    cancelInvoke("loadAndPlay");
    invoke("loadAndPlay", 0, [this] { loadAndPlay(mPendingAudioId); });
}

void AudioClient::loadAndPlay(int audioId) {
    // The id was passed by value, so clearing the pending field here does not lose it.
    mPendingAudioId = 0;
    auto clip = AudioController::GetAudioClip(audioId, resourceType);
    if (!clip) return;
    mClip = clip;
    AudioId = audioId;
    _playAudio();
}

// Common end of Play(), loadAndPlay() and Replay(). The source gets clip, loop flag and volume
// even when the switch is off; only the start is skipped, and mClip stays so that Replay() can
// start it once the switch is on. A smooth player fades in from 0 on every replay, because mSmooth
// is kept.
void AudioClient::_playAudio() {
    if (!mClip) return;
    if (!mSource) mSource = &AudioSource::get(node());
    AudioController* ac = AudioController::Instance();
    if (mSmooth) {
        mVolume = 0;
        mUpdateVolume = true;
    } else {
        mVolume = ac ? ac->Volume() : 1.0f;
    }
    mSource->setClip(mClip);
    mSource->loop = mLoop;
    mSource->setVolume(mVolume);
    mSource->playOnAwake = false;
    if (!switchOn()) return;
    mSource->setEnabled(true);
    mSource->play();
}

void AudioClient::update() {
    if (!mUpdateVolume) return;
    AudioController* ac = AudioController::Instance();
    const float target = ac ? ac->Volume() : 1.0f;
    // Each frame closes a share of the remaining gap, twice the frame time. With target 1 and
    // frames of 0.1 s the volume goes 0, 0.2, 0.36. The clamp makes frames of 0.5 s or longer land
    // on the target instead of overshooting it.
    const float t = std::clamp(2.0f * static_cast<float>(clock().deltaTime()), 0.0f, 1.0f);
    const float next = mVolume + (target - mVolume) * t;
    // Steps that shrink with the gap would only creep towards the target, so the last 0.001 is
    // jumped and the fade ends.
    if (std::fabs(target - next) < 0.001f) {
        Volume(target);
        mUpdateVolume = false;
    } else {
        Volume(next);
    }
}

void AudioClient::Volume(float v) {
    if (v == mVolume) return;
    // Recorded before the switch is checked, so a fade run by update() still advances and ends
    // while the player is switched off.
    mVolume = v;
    if (!switchOn()) return;
    if (mSource && mSource->clip()) mSource->setVolume(v);
}

// The clip is left in place, so Replay() can start it again; _playAudio() enables the source once
// more.
void AudioClient::Stop() {
    if (mSource && mSource->clip()) {
        mSource->stop();
        mSource->setEnabled(false);
    }
}

void AudioClient::Replay() { _playAudio(); }

}  // namespace com::varn::manager
