#pragma once
// Sound on nodes. An AudioSystem component (on a root node, usually a
// persistent one) holds the backend and the clip library; sources and
// listeners find it among the scene's roots.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace platform::audio {

class AudioListener;

class AudioSystem : public Component {
    TK_MESSAGES(AudioSystem, Component) {}

    // Both must outlive the component.
    void attach(AudioBackend* backend, ClipLibrary* clips) {
        m_backend = backend;
        m_clips = clips;
    }
    AudioBackend* backend() const { return m_backend; }
    ClipLibrary* clips() const { return m_clips; }

    // The first enabled listener on an active node, or null.
    AudioListener* listener() const;

    // The system of the scene `c` is in, or null.
    static AudioSystem* find(const Component& c);

private:
    AudioBackend* m_backend = nullptr;
    ClipLibrary* m_clips = nullptr;
};

// The ears of the scene; its volume is the master volume.
class AudioListener : public Component {
    TK_MESSAGES(AudioListener, Component) {}

    float volume() const { return m_volume; }
    void setVolume(float v);

protected:
    void onEnable() override { setVolume(m_volume); }

private:
    float m_volume = 1;
};

class AudioSource : public Component {
    TK_MESSAGES(AudioSource, Component) {}

    // Template fields.
    std::string clipPath;  // a clip by resource name ("Audio/<name>"), loaded on first use
    bool loop = false;
    bool playOnAwake = false;

    std::shared_ptr<AudioClip> clip() const;
    void setClip(std::shared_ptr<AudioClip> clip);
    void clearClip();

    float volume() const { return m_volume; }
    void setVolume(float v);
    float pitch() const { return m_pitch; }
    void setPitch(float p);

    // Plays the clip from the start (stopping what this source played).
    void play();
    void stop();
    bool isPlaying() const;
    // Plays a clip once at a volume beside whatever the source plays.
    void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

    // The node's source, added when missing.
    static AudioSource& get(Node& node);

protected:
    void onEnable() override;
    void onDisable() override { stop(); }

private:
    AudioBackend* backend() const;

    mutable std::shared_ptr<AudioClip> m_clip;
    mutable std::string m_clipFor;
    float m_volume = 1;
    float m_pitch = 1;
    VoiceId m_voice = 0;
};

}  // namespace platform::audio
