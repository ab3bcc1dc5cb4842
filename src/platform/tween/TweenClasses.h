#pragma once
// Makes the tween classes and their fields known to templates.

#include "platform/res/ComponentClasses.h"

namespace platform::tween {

void registerTweenClasses(res::ComponentClasses& classes);

}  // namespace platform::tween
