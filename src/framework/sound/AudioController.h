#pragma once
// The sound switchboard and its players. AudioController holds the three user
// settings (music on/off, sound on/off, volume), keeps them in the persistent
// key-value store and knows every player. AudioClient plays one clip on its
// node's audio source and follows the settings.

#include <memory>
#include <string>
#include <vector>

#include "framework/TavRuntimeUtils.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "startup/ResourceDef.h"

namespace platform {
class Scene;
}

namespace com::varn::manager {

enum class AudioType : std::int32_t { Music = 0, Sound = 1 };

class AudioClient;

// The one-shot sounds of the framework follow the controller's sound setting; on while there
// is no controller.
class AudioSoundSwitch final : public com::oru::core::ISoundSwitch {
public:
    bool soundOn() override;
};

class AudioController : public platform::Component {
    TK_MESSAGES(AudioController, platform::Component) {}

    static constexpr const char* ObjectName = "_AudioController";
    static constexpr const char* GS_Music = "_GS_Music";
    static constexpr const char* GS_Sound = "_GS_Sound";
    static constexpr const char* GS_Volume = "_GS_Volume";

    // The controller, or null when none exists.
    static AudioController* Instance() { return _instance; }
    // The controller, taken from the "_AudioController" object or created on a
    // persistent one of that name; null once the controller has been destroyed.
    static AudioController* Instance(platform::Scene& scene);
    // Forgets that a controller was destroyed, for a new run of the app.
    static void Reset();

    bool Music();
    void Music(bool on);
    bool Sound();
    void Sound(bool on);
    float Volume();
    void Volume(float v);

    static void Regist(AudioClient* client);
    static void Unregist(AudioClient* client);
    void Replay(AudioType type);
    static void Stop(AudioType type);
    static void Stop(platform::Node& parent);
    // Plays a loaded clip on the node's player (added when missing).
    void Play(const std::shared_ptr<platform::audio::AudioClip>& clip, platform::Node& parent, AudioType type,
              bool loop, bool smooth);
    // Plays the clip of an audio id on the node's player (added when missing): loaded now, or
    // with isAsync by the player after the call, which starts it when it has it. Audio id 0,
    // or a clip that cannot be found, plays nothing.
    void Play(int audioId, platform::Node& parent, AudioType type, bool loop, bool smooth, bool isAsync,
              com::oru::manager::ResourceType resourceType);
    // The clip of an audio id: in the battle simulation the built-in "Audio/<id>", else the
    // file the resource manager has for the id under resourceType; none below 1 or when missing.
    static std::shared_ptr<platform::audio::AudioClip> GetAudioClip(int audioId,
                                                                    com::oru::manager::ResourceType resourceType);
    // The audio id of the node's player, -1 when the node has none.
    static int GetAudioId(platform::Node& parent);

    const std::vector<AudioClient*>& clients() const { return mClients; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void loadPrefs();

    static AudioController* _instance;
    static bool _destroyed;
    std::vector<AudioClient*> mClients;
    bool _loadedPrefs = false;
    bool _music = true;
    bool _sound = true;
    float _volume = 1.0f;
};

class AudioClient : public platform::Component {
    TK_MESSAGES(AudioClient, platform::Component) {}

    AudioType mAudioType = AudioType::Sound;
    int AudioId = 0;
    com::oru::manager::ResourceType resourceType = com::oru::manager::ResourceType::UIAudio;

    void Play(const std::shared_ptr<platform::audio::AudioClip>& clip, bool loop, bool smooth, AudioType type);
    // With isAsync (or without a clip) the clip of audioId is fetched after the call and then
    // started, and AudioId becomes that id; audio id 0 then does nothing.
    void Play(const std::shared_ptr<platform::audio::AudioClip>& clip, bool loop, bool smooth, AudioType type,
              bool isAsync, int audioId);
    void Replay();
    void Stop();
    float Volume() const { return mVolume; }
    void Volume(float v);
    bool fading() const { return mUpdateVolume; }
    platform::audio::AudioSource* source() const { return mSource.get(); }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void _playAudio();
    // The switch this player follows is on.
    bool switchOn() const;

    void loadAndPlay(int audioId);

    platform::ComponentRef<platform::audio::AudioSource> mSource;
    std::shared_ptr<platform::audio::AudioClip> mClip;
    int mPendingAudioId = 0;
    bool mLoop = false;
    bool mSmooth = false;
    float mVolume = 1.0f;
    bool mUpdateVolume = false;
};

}  // namespace com::varn::manager
