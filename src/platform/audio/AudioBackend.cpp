#include "platform/audio/AudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/Atlas.h"

namespace platform::audio {

namespace {
float unit(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// ---- null backend ----

std::shared_ptr<AudioClip> NullAudio::loadClip(const std::string& path) {
    // Recorded before the known-clip test, so a load that returns null still shows up in the call
    // list.
    m_calls.push_back({"load", path});
    if (!m_acceptAll && !m_known.count(path)) return nullptr;
    return std::make_shared<AudioClip>(path);
}

VoiceId NullAudio::play(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) {
    if (!clip) return 0;
    const VoiceId id = m_next++;
    m_voices[id] = {clip->path(), unit(volume), pitch, loop};
    m_calls.push_back({"play", clip->path(), unit(volume), pitch, loop, id});
    return id;
}

void NullAudio::stop(VoiceId voice) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return;
    m_calls.push_back({"stop", it->second.clip, 0, 0, false, voice});
    m_voices.erase(it);
}

// Ends a voice as if its clip had run out: a looping voice stays, and unlike stop no call is
// recorded.
void NullAudio::finish(VoiceId voice) {
    auto it = m_voices.find(voice);
    if (it != m_voices.end() && !it->second.loop) m_voices.erase(it);
}

void NullAudio::setVolume(VoiceId voice, float volume) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return;
    it->second.volume = unit(volume);
    m_calls.push_back({"volume", it->second.clip, it->second.volume, it->second.pitch, it->second.loop, voice});
}

void NullAudio::setPitch(VoiceId voice, float pitch) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return;
    it->second.pitch = pitch;
    m_calls.push_back({"pitch", it->second.clip, it->second.volume, pitch, it->second.loop, voice});
}

bool NullAudio::isPlaying(VoiceId voice) const { return m_voices.count(voice) > 0; }

// Kept apart from the voices: their stored volumes stay unscaled.
void NullAudio::setMasterVolume(float volume) {
    m_master = unit(volume);
    m_calls.push_back({"master", {}, m_master});
}

float NullAudio::voiceVolume(VoiceId voice) const {
    auto it = m_voices.find(voice);
    return it == m_voices.end() ? 0.0f : it->second.volume;
}

std::vector<VoiceId> NullAudio::playingVoices() const {
    std::vector<VoiceId> ids;
    for (const auto& [id, v] : m_voices) ids.push_back(id);
    return ids;
}

// ---- SDL2_mixer ----

namespace {
// Ties the chunk's lifetime to the shared clip, so it is freed when the last holder lets go.
class MixerClip final : public AudioClip {
public:
    MixerClip(std::string path, Mix_Chunk* chunk) : AudioClip(std::move(path)), m_chunk(chunk) {}
    ~MixerClip() override { Mix_FreeChunk(m_chunk); }
    Mix_Chunk* chunk() const { return m_chunk; }

private:
    Mix_Chunk* m_chunk;
};
}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("cannot start SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = std::string("cannot open the audio device: ") + Mix_GetError();
        // A failure here undoes the earlier steps in reverse, leaving the audio subsystem as it
        // was before the call.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio());
}

SdlMixerAudio::~SdlMixerAudio() {
    Mix_HaltChannel(-1);
    // Clip references go after playback has halted and before the mixer closes, so a chunk held
    // only here is freed while the mixer is still open.
    for (auto& c : m_playing) c.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlMixerAudio::loadClip(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        Log::warning("SdlMixerAudio: cannot load " + path + ": " + Mix_GetError());
        return nullptr;
    }
    return std::make_shared<MixerClip>(path, chunk);
}

int SdlMixerAudio::channelOf(VoiceId voice) const {
    // A stopped channel has 0 in its slot, so without this test id 0 would match it.
    if (voice <= 0) return -1;
    for (int ch = 0; ch < kChannels; ++ch)
        if (m_voiceOf[ch] == voice) return ch;
    return -1;
}

void SdlMixerAudio::applyVolume(int channel) {
    // Voice and master volume multiply before scaling to the mixer's 0 to 128: 0.5 and 0.5 give
    // 32.
    Mix_Volume(channel, static_cast<int>(std::lround(unit(m_volume[channel] * m_master) * MIX_MAX_VOLUME)));
}

VoiceId SdlMixerAudio::play(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) {
    // A null clip, or one made by another backend, fails the cast and yields 0.
    auto* mc = dynamic_cast<MixerClip*>(clip.get());
    if (!mc) return 0;
    // The first -1 takes any free channel; the last argument counts extra repeats, with -1 looping
    // without end. With no channel free the call returns -1.
    const int ch = Mix_PlayChannel(-1, mc->chunk(), loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return 0;
    const VoiceId id = m_next++;
    m_voiceOf[ch] = id;
    m_volume[ch] = unit(volume);
    // Keeps the chunk alive while it plays, even if the caller drops the clip. The reference stays
    // until stop, the channel's next play or destruction.
    m_playing[ch] = clip;
    applyVolume(ch);
    return id;
}

void SdlMixerAudio::stop(VoiceId voice) {
    const int ch = channelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    m_voiceOf[ch] = 0;
    m_playing[ch].reset();
}

void SdlMixerAudio::setVolume(VoiceId voice, float volume) {
    const int ch = channelOf(voice);
    if (ch < 0) return;
    m_volume[ch] = unit(volume);
    applyVolume(ch);
}

bool SdlMixerAudio::isPlaying(VoiceId voice) const {
    const int ch = channelOf(voice);
    // A clip that runs out leaves its id on the channel, so the mixer must be asked as well. Once
    // the channel is reused, the old id is no longer found.
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlMixerAudio::setMasterVolume(float volume) {
    m_master = unit(volume);
    // Reapplies each channel's own stored volume, so lowering the master to 0 and raising it again
    // restores the balance between voices.
    for (int ch = 0; ch < kChannels; ++ch) applyVolume(ch);
}

// ---- clips by name ----

ClipLibrary::ClipLibrary(AudioBackend& backend, std::vector<std::string> roots)
    : m_backend(backend), m_roots(std::move(roots)) {}

std::shared_ptr<AudioClip> ClipLibrary::get(const std::string& name) {
    auto it = m_live.find(name);
    if (it != m_live.end())
        if (auto clip = it->second.lock()) return clip;
    if (!render::isSafeResourceName(name)) {
        Log::warning("ClipLibrary: refused clip name " + name);
        return nullptr;
    }
    std::error_code ec;
    for (const auto& root : m_roots) {
        // Earlier roots win, and within a root the bare name comes first, so a name that already
        // carries its extension matches directly.
        for (const char* ext : {"", ".ogg", ".wav", ".mp3"}) {
            const auto path = (std::filesystem::path(root) / (name + ext)).string();
            // With the error code passed in, a path that cannot be examined counts as absent
            // instead of throwing.
            if (!std::filesystem::is_regular_file(path, ec)) continue;
            auto clip = m_backend.loadClip(path);
            if (clip) m_live[name] = clip;
            // The first file found decides: if it fails to load, null is returned without trying
            // further extensions or roots, and nothing is remembered, so the next call tries
            // again.
            return clip;
        }
    }
    return nullptr;
}

}  // namespace platform::audio
