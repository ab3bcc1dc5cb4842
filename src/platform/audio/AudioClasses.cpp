/*
 * Registers the two audio components by class name, so that templates can set a source's clipPath,
 * loop and playOnAwake; a listener exposes no fields.
 */
#include "platform/audio/AudioClasses.h"

#include "platform/audio/AudioSource.h"

namespace platform::audio {

void registerAudioClasses(res::ComponentClasses& classes) {
    classes.add<AudioSource>("AudioSource")
        .field("clipPath", &AudioSource::clipPath)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake);
    classes.add<AudioListener>("AudioListener");
}

}  // namespace platform::audio
