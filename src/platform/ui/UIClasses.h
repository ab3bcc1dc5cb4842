#pragma once
// Makes the UI's component classes and their fields known to templates.

#include "platform/res/ComponentClasses.h"

namespace platform::ui {

void registerUIClasses(res::ComponentClasses& classes);

}  // namespace platform::ui
