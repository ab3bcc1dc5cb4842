#pragma once
// Makes the plunder screens and panels known to templates.
#include "platform/res/ComponentClasses.h"

namespace com::varn::pvp::plunder {
void registerPlunderClasses(platform::res::ComponentClasses& classes);
}  // namespace com::varn::pvp::plunder
