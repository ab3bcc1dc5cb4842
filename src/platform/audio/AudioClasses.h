#pragma once
// Makes the audio component classes and their fields known to templates.

#include "platform/res/ComponentClasses.h"

namespace platform::audio {

void registerAudioClasses(res::ComponentClasses& classes);

}  // namespace platform::audio
