#pragma once
// Makes the main screen, its HUDs and the start scenes' components known to templates.
#include "platform/res/ComponentClasses.h"

namespace com::varn::manager::mainui {
void registerMainClasses(platform::res::ComponentClasses& classes);
}  // namespace com::varn::manager::mainui
