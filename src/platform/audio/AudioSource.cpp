/*
 * Connects sound components on nodes to the backend held by the scene's AudioSystem. The system is
 * looked up among the scene's roots on each call rather than cached, so without one a component
 * keeps its settings and makes no sound. A source remembers a single voice, the one from play();
 * volume, pitch and stop act on that voice.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace platform::audio {

AudioSystem* AudioSystem::find(const Component& c) {
    for (Node* root : c.scene().roots())
        if (auto* s = root->getComponent<AudioSystem>()) return s;
    return nullptr;
}

AudioListener* AudioSystem::listener() const {
    for (Node* root : scene().roots())
        for (AudioListener* l : root->getComponentsInChildren<AudioListener>(false))
            if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

// The value is kept even when no system is found; onEnable sends it again.
void AudioListener::setVolume(float v) {
    m_volume = std::clamp(v, 0.0f, 1.0f);
    if (auto* sys = AudioSystem::find(*this); sys && sys->backend()) sys->backend()->setMasterVolume(m_volume);
}

AudioBackend* AudioSource::backend() const {
    auto* sys = AudioSystem::find(*this);
    return sys ? sys->backend() : nullptr;
}

std::shared_ptr<AudioClip> AudioSource::clip() const {
    // A held clip wins over clipPath. m_clipFor records the path already tried, so a name that
    // gave null is not looked up on every call.
    if (m_clip || clipPath.empty() || m_clipFor == clipPath) return m_clip;
    m_clipFor = clipPath;
    if (auto* sys = AudioSystem::find(*this); sys && sys->clips()) m_clip = sys->clips()->get(clipPath);
    return m_clip;
}

void AudioSource::setClip(std::shared_ptr<AudioClip> c) {
    m_clip = std::move(c);
    // Marks the present path as handled, so setting a null clip leaves the source silent instead
    // of loading clipPath again.
    m_clipFor = clipPath;
}

void AudioSource::clearClip() {
    stop();
    m_clip.reset();
    clipPath.clear();
    m_clipFor.clear();
}

void AudioSource::setVolume(float v) {
    m_volume = std::clamp(v, 0.0f, 1.0f);
    if (auto* b = backend(); b && m_voice) b->setVolume(m_voice, m_volume);
}

void AudioSource::setPitch(float p) {
    m_pitch = p;
    if (auto* b = backend(); b && m_voice) b->setPitch(m_voice, m_pitch);
}

void AudioSource::play() {
    AudioBackend* b = backend();
    if (!b) return;
    if (m_voice) b->stop(m_voice);
    // Cleared first, so a source without a clip ends with no voice.
    m_voice = 0;
    if (auto c = clip()) m_voice = b->play(c, m_volume, m_pitch, loop);
}

void AudioSource::stop() {
    if (!m_voice) return;
    if (auto* b = backend()) b->stop(m_voice);
    m_voice = 0;
}

bool AudioSource::isPlaying() const {
    auto* b = backend();
    return b && m_voice && b->isPlaying(m_voice);
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    // The voice id is dropped, so stop() and later volume changes do not reach this sound. Volume
    // 0.5 with scale 0.5 plays at 0.25.
    if (auto* b = backend(); b && c) b->play(c, m_volume * std::clamp(volumeScale, 0.0f, 1.0f), m_pitch, false);
}

AudioSource& AudioSource::get(Node& node) {
    if (auto* s = node.getComponent<AudioSource>()) return *s;
    return node.addComponent<AudioSource>();
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

}  // namespace platform::audio
