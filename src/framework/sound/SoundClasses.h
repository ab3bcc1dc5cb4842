#pragma once
// Makes the sound components and the settings screen known to templates.
#include "platform/res/ComponentClasses.h"

namespace com::varn::manager {
void registerSoundClasses(platform::res::ComponentClasses& classes);
}  // namespace com::varn::manager
