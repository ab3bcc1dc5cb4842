#pragma once
// Makes the 3D view's component classes and their fields known to templates.

#include "platform/res/ComponentClasses.h"

namespace platform::world {

void registerWorldClasses(res::ComponentClasses& classes);

}  // namespace platform::world
