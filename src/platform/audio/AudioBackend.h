#pragma once
// Sound output behind one interface: SDL2_mixer on the desktop, and a null
// backend that records every call for tests. A voice is one playing clip.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform::audio {

// A loaded sound. Backends hang their own data off it.
class AudioClip {
public:
    explicit AudioClip(std::string path) : m_path(std::move(path)) {}
    virtual ~AudioClip() = default;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

using VoiceId = int;  // 0 is no voice

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Null when the file is missing or cannot be decoded.
    virtual std::shared_ptr<AudioClip> loadClip(const std::string& path) = 0;
    // Volume 0..1, pitch 1 is normal speed. 0 when nothing could play.
    virtual VoiceId play(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void setPitch(VoiceId voice, float pitch) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    // The listener's volume over every voice.
    virtual void setMasterVolume(float volume) = 0;
    virtual float masterVolume() const = 0;
};

class NullAudio final : public AudioBackend {
public:
    struct Call {
        std::string op;  // "load", "play", "stop", "volume", "pitch", "master"
        std::string clip;
        float volume = 0;
        float pitch = 0;
        bool loop = false;
        VoiceId voice = 0;
    };

    // Paths that load; with `acceptAll` every path loads.
    void addClip(const std::string& path) { m_known.insert(path); }
    void setAcceptAll(bool on) { m_acceptAll = on; }
    // A voice that is not looping ends (as if its clip ran out).
    void finish(VoiceId voice);

    std::shared_ptr<AudioClip> loadClip(const std::string& path) override;
    VoiceId play(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void setPitch(VoiceId voice, float pitch) override;
    bool isPlaying(VoiceId voice) const override;
    void setMasterVolume(float volume) override;
    float masterVolume() const override { return m_master; }

    const std::vector<Call>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    // Current volume of a playing voice (0 when it does not play).
    float voiceVolume(VoiceId voice) const;
    std::vector<VoiceId> playingVoices() const;

private:
    struct Voice {
        std::string clip;
        float volume = 0;
        float pitch = 1;
        bool loop = false;
    };
    std::set<std::string> m_known;
    bool m_acceptAll = false;
    std::vector<Call> m_calls;
    std::map<VoiceId, Voice> m_voices;
    VoiceId m_next = 1;
    float m_master = 1;
};

// SDL2_mixer. Pitch is kept per voice but SDL2_mixer plays every clip at its
// own speed.
class SdlMixerAudio final : public AudioBackend {
public:
    // Opens the default output device; fails (with the reason) when there is none.
    static std::unique_ptr<SdlMixerAudio> open(std::string* error);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    std::shared_ptr<AudioClip> loadClip(const std::string& path) override;
    VoiceId play(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void setPitch(VoiceId voice, float pitch) override {}
    bool isPlaying(VoiceId voice) const override;
    void setMasterVolume(float volume) override;
    float masterVolume() const override { return m_master; }

private:
    SdlMixerAudio() = default;
    int channelOf(VoiceId voice) const;
    void applyVolume(int channel);

    static constexpr int kChannels = 32;
    VoiceId m_voiceOf[kChannels] = {};
    float m_volume[kChannels] = {};
    // Clips stay alive while a channel plays them.
    std::shared_ptr<AudioClip> m_playing[kChannels];
    VoiceId m_next = 1;
    float m_master = 1;
};

// Clips by resource name ("Audio/<name>"), looked for under the resource
// folders with the usual sound extensions; shared while anyone holds them.
class ClipLibrary {
public:
    ClipLibrary(AudioBackend& backend, std::vector<std::string> roots);
    // Null when no such clip exists or the name is not a safe resource name.
    std::shared_ptr<AudioClip> get(const std::string& name);

private:
    AudioBackend& m_backend;
    std::vector<std::string> m_roots;
    std::map<std::string, std::weak_ptr<AudioClip>> m_live;
};

}  // namespace platform::audio
